// Callables: methods a node offers by name, so data (an animation's call track) can call them. A node class
// mixes this in next to Node and registers its methods, usually in its constructor; the table belongs to the
// node. Arguments arrive as Variants, as the clip file wrote them.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/variant.h"

namespace engine {

class Callables {
public:
    using Method = std::function<void(const std::vector<Variant>& args)>;

    virtual ~Callables() = default;

    // A later registration under the same name replaces the earlier one.
    void register_callable(std::string name, Method method) { methods_[std::move(name)] = std::move(method); }
    bool has_callable(std::string_view name) const { return methods_.find(name) != methods_.end(); }
    // False when nothing is registered under the name.
    bool call(std::string_view name, const std::vector<Variant>& args) const {
        const auto it = methods_.find(name);
        if (it == methods_.end()) return false;
        const Method method = it->second;  // the method may replace or drop its own entry
        method(args);
        return true;
    }

private:
    std::map<std::string, Method, std::less<>> methods_;
};

}  // namespace engine
