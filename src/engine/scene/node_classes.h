// NodeClasses: the node classes a scene file may name, built-in classes and behaviour classes alike.
// A service object (no global): each layer registers its classes at start-up; tests make their own.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/scene/node.h"

namespace engine {

class NodeClasses {
public:
    // Node, Node2D and Timer are always known.
    NodeClasses();

    // A behaviour class that declares no ClassInfo of its own reports its base's, which is what the scene
    // loader compares against a file's "class".
    template <class T>
    requires std::is_base_of_v<Node, T>
    void add(const std::string& name) {
        entries_[name] = Entry{[] { return std::unique_ptr<Node>(std::make_unique<T>()); }, &T::static_class_info()};
    }

    bool knows(const std::string& name) const { return entries_.contains(name); }
    // nullptr for an unknown name.
    std::unique_ptr<Node> create(const std::string& name) const;
    const ClassInfo* class_info_of(const std::string& name) const;
    std::vector<std::string> names() const;

private:
    struct Entry {
        std::function<std::unique_ptr<Node>()> create;
        const ClassInfo* info = nullptr;
    };
    std::map<std::string, Entry> entries_;
};

}  // namespace engine
