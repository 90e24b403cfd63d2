// Record: a shared data object of the game (stat block, item, buff, time point) whose fields are
// declared once in its ClassInfo. Records are held through std::shared_ptr; identity is the pointer.
#pragma once

#include <memory>
#include <string_view>

#include "engine/core/class_info.h"

namespace engine {

class Record : public Object {
public:
    virtual const ClassInfo& class_info() const = 0;
    // A new record of the same type with every field at its default.
    virtual std::shared_ptr<Record> create_empty() const = 0;

    bool has(std::string_view field) const { return class_info().find(field) != nullptr; }
    // Nothing for an unknown field.
    Variant get(std::string_view field) const;
    // Applies the field's assignment rule; false (and a log line) for an unknown field.
    bool set(std::string_view field, const Variant& value);
    // Stores without the rule: used by copies and loads, which restore a state that already obeyed it.
    bool set_raw(std::string_view field, const Variant& value);

    // Every field copied, nested lists, maps and records included.
    std::shared_ptr<Record> deep_copy() const;
};

// Gives a record type its create_empty() and deep_copy() result type.
template <class Derived, class Base = Record>
class RecordOf : public Base {
public:
    std::shared_ptr<Record> create_empty() const override { return std::make_shared<Derived>(); }
    std::shared_ptr<Derived> copy() const { return std::static_pointer_cast<Derived>(this->deep_copy()); }
    const ClassInfo& class_info() const override { return Derived::static_class_info(); }
};

}  // namespace engine
