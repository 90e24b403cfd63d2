// What the HUD asks of the panels and pages of later screens that it opens or drives: a panel's class derives
// from the face the HUD needs. The objects stay owned by the tree like any node; these are only their faces.
#pragma once

#include "engine/scene/node.h"
#include "game/global/game_records.h"

namespace game {

// The skill-selection panel ("Scene/UI/SelectSkillsPanel"): the slot it fills.
class SkillSlotChooser {
public:
    virtual ~SkillSlotChooser() = default;
    virtual void set_target_skill_panel(engine::WeakRef<engine::Node> slot) = 0;
};

// The companion panel ("Scene/UI/FriendPanel"): the companion it shows.
class FriendInfoPanel {
public:
    virtual ~FriendInfoPanel() = default;
    virtual void set_data(const FriendDataPtr& friend_data) = 0;
};

// The talent-tree page: grows its trees again once the talent tree is unlocked.
class TalentTreePage {
public:
    virtual ~TalentTreePage() = default;
    virtual void gen_trees_by_walker() = 0;
};

}  // namespace game
