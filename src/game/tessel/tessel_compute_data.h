// TesselComputeData: one stat modification of a buff (which property, how, by how much).
// Shared records owned by the buff whose compute_values list holds them.
#pragma once

#include <memory>
#include <string>

#include "engine/core/record.h"
#include "game/tessel/tessel_const.h"

namespace game {

class TesselComputeData : public engine::RecordOf<TesselComputeData> {
public:
    std::string id;  // "temp" for buffs made in code
    TesselConst::COMPUTE_TYPE type = TesselConst::COMPUTE_TYPE::MORE;
    double value = 0;
    // Carried and saved for the tables' sake; the runtime never evaluates it.
    std::string formual;
    std::string target_property;  // a CharacterData property name

    static const engine::ClassInfo& static_class_info();

    // Same fields, whatever the identity.
    bool same_content(const TesselComputeData& other) const;
};

using TesselComputeDataPtr = std::shared_ptr<TesselComputeData>;

}  // namespace game
