// TesselBaseBuff: a buff, i.e. a list of stat modifications with a timing (prepare, active, cooldown,
// repeats). Shared records: an affix or a skill owns its buff, a buff manager refers to the ones attached.
// Subclasses may override take_effect / un_take_effect for side effects beyond the stat modifications.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/record.h"
#include "game/tessel/tessel_compute_data.h"

namespace game {

class TesselBuffManager;

class TesselBaseBuff : public engine::RecordOf<TesselBaseBuff> {
public:
    static constexpr const char* COMPUTE_VALUES_TYPE = "TesselComputeData";

    std::string name;
    std::string desc;
    bool repeat = false;
    // Unless a buff says otherwise it lasts until removed: an affix must never fall off by accident.
    bool infinite = true;
    std::int64_t repeat_count = 0;  // active periods in all for a repeating buff; 0 repeats forever
    std::int64_t prepare_time = 0;  // game seconds before the first active period
    std::int64_t active_time = 0;
    std::int64_t cooldown_time = 0;  // gap between two active periods of a repeating buff
    engine::ListPtr compute_values = engine::make_list({}, COMPUTE_VALUES_TYPE);

    ~TesselBaseBuff() override = default;

    static const engine::ClassInfo& static_class_info();

    // Called by the manager when the buff's modifications start and stop counting, before it recomputes.
    virtual void take_effect(TesselBuffManager& /*manager*/) {}
    virtual void un_take_effect(TesselBuffManager& /*manager*/) {}

    // The compute values that are TesselComputeData records, in order.
    std::vector<TesselComputeDataPtr> compute_value_list() const;
    // The first compute value; nullptr when there is none.
    TesselComputeDataPtr first_compute_value() const;
    void add_compute_value(TesselComputeDataPtr value);

    // Same type and fields, compute values compared one by one; identity does not matter. A buff loaded from
    // a save is a new object equal in content to the one its item holds.
    bool same_content(const TesselBaseBuff& other) const;
};

using TesselBaseBuffPtr = std::shared_ptr<TesselBaseBuff>;

}  // namespace game
