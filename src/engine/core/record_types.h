// Names every record type that saves may contain, so a saved "$type" can be built again.
// Filled once at start-up by each layer's registration function; owned by the service registry.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/record.h"

namespace engine {

class RecordTypes {
public:
    template <class R>
    void add() {
        factories_[R::static_class_info().name()] = [] { return std::make_shared<R>(); };
    }
    // Nothing for an unknown name.
    std::shared_ptr<Record> create(const std::string& name) const;
    bool knows(const std::string& name) const { return factories_.contains(name); }

private:
    std::map<std::string, std::function<std::shared_ptr<Record>()>> factories_;
};

}  // namespace engine
