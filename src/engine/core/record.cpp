/*
 * Reaches a record's fields by name through its ClassInfo, so reading, writing and copying need no
 * code per record type.
 */
#include "engine/core/record.h"

#include "engine/core/log.h"

namespace engine {

Variant Record::get(std::string_view field) const {
    const Property* p = class_info().find(field);
    return p ? p->get(*this) : Variant();
}

bool Record::set(std::string_view field, const Variant& value) {
    const Property* p = class_info().find(field);
    if (!p) {
        log_info("{} 没有字段 {}", class_info().name(), field);
        return false;
    }
    p->assign(*this, value);
    return true;
}

bool Record::set_raw(std::string_view field, const Variant& value) {
    const Property* p = class_info().find(field);
    if (!p) return false;
    p->set_raw(*this, value);
    return true;
}

std::shared_ptr<Record> Record::deep_copy() const {
    auto copy = create_empty();
    // Raw storing skips the assignment rule, which the source values already went through. The
    // engine:: prefix is needed because the member deep_copy hides the free function.
    for (const Property* p : class_info().properties()) p->set_raw(*copy, engine::deep_copy(p->get(*this)));
    return copy;
}

}  // namespace engine
