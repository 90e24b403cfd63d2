/*
 * Registers the fields of one stat modification by name and compares two modifications field by
 * field; TesselBaseBuff::same_content uses this to match buffs by content.
 */
#include "game/tessel/tessel_compute_data.h"

namespace game {

const engine::ClassInfo& TesselComputeData::static_class_info() {
    static const engine::ClassInfo info = [] {
        engine::ClassInfo i("TesselComputeData");
        i.field("id", &TesselComputeData::id)
            .field("type", &TesselComputeData::type)
            .field("value", &TesselComputeData::value)
            .field("formual", &TesselComputeData::formual)
            .field("target_property", &TesselComputeData::target_property);
        return i;
    }();
    return info;
}

bool TesselComputeData::same_content(const TesselComputeData& other) const {
    // value is compared exactly, without tolerance, so 0.1 + 0.2 does not match 0.3.
    return id == other.id && type == other.type && value == other.value && formual == other.formual &&
           target_property == other.target_property;
}

}  // namespace game
