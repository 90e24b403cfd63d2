/*
 * Fills the table with the three built-in classes and answers lookups by exact name. Both lookups
 * return nullptr for a name that was not added, and names() comes out sorted because the table is
 * a std::map.
 */
#include "engine/scene/node_classes.h"

#include "engine/scene/node2d.h"
#include "engine/scene/timer.h"

namespace engine {

NodeClasses::NodeClasses() {
    add<Node>("Node");
    add<Node2D>("Node2D");
    add<Timer>("Timer");
}

std::unique_ptr<Node> NodeClasses::create(const std::string& name) const {
    auto it = entries_.find(name);
    return it == entries_.end() ? nullptr : it->second.create();
}

const ClassInfo* NodeClasses::class_info_of(const std::string& name) const {
    auto it = entries_.find(name);
    return it == entries_.end() ? nullptr : it->second.info;
}

std::vector<std::string> NodeClasses::names() const {
    std::vector<std::string> out;
    for (const auto& [name, entry] : entries_) out.push_back(name);
    return out;
}

}  // namespace engine
