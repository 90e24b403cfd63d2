/*
 * Looks a type name up among the registered factories and runs the match.
 */
#include "engine/core/record_types.h"

namespace engine {

std::shared_ptr<Record> RecordTypes::create(const std::string& name) const {
    auto it = factories_.find(name);
    return it == factories_.end() ? nullptr : it->second();
}

}  // namespace engine
