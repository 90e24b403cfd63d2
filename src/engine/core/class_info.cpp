/*
 * Answers questions about class names and properties by following base_ from a class up to its
 * root.
 */
#include "engine/core/class_info.h"

namespace engine {

bool ClassInfo::is_a(std::string_view class_name) const {
    for (const ClassInfo* c = this; c; c = c->base_)
        if (c->name_ == class_name) return true;
    return false;
}

const Property* ClassInfo::find(std::string_view property) const {
    for (const ClassInfo* c = this; c; c = c->base_)
        for (const auto& p : c->own_)
            if (p.name == property) return &p;
    return nullptr;
}

std::vector<const Property*> ClassInfo::properties() const {
    std::vector<const Property*> out;
    // A name redeclared in a subclass is listed once per declaring class, while find() returns the
    // subclass's.
    if (base_) out = base_->properties();
    for (const auto& p : own_) out.push_back(&p);
    return out;
}

}  // namespace engine
