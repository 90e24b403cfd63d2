/*
 * Finds a property's display label, falling back to the property's own name.
 */
#include "game/global/const.h"

namespace game::Const {

std::string property_label(std::string_view property) {
    const TextEntry* entry = PROPERTY_INFO.find(property);
    return std::string(entry ? entry->value : property);
}

}  // namespace game::Const
