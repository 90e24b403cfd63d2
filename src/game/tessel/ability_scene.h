// AbilityScene: the root node of an active skill's prefab. The activation builds it, sets `actor` and
// `ability_data`, places it (under the caster, or under the current scene for a global skill) and calls
// timeout() once the skill's running_time has passed. Owned by its parent like any node.
#pragma once

#include <memory>

#include "engine/core/object.h"
#include "engine/scene/node2d.h"

namespace game {

class TesselAbility;

class AbilityScene : public engine::Node2D {
public:
    // The caster; a test, because the caster may die while a global skill still runs.
    engine::WeakRef<engine::Node> actor;
    std::shared_ptr<TesselAbility> ability_data;

    // The skill's time is up. By default the effect ends.
    virtual void timeout() { queue_free(); }

    // Calls timeout() after `seconds` of game time, unless this node is freed first. Needs a tree.
    void start_countdown(double seconds);

private:
    engine::Task count_down(double seconds);
};

}  // namespace game
