/*
 * Binds the shared tree page to the talent tree's saved state and to the hero. TreePage::unlock()
 * calls grant(), which changes the hero's stored record, recomputes a live Player and then
 * announces the change.
 */
#include "game/talent_tree/skill_tree.h"

#include "engine/core/log.h"
#include "engine/core/services.h"
#include "game/characters/player.h"
#include "game/global/event_bus.h"
#include "game/global/master.h"
#include "game/talent_tree/tree_state.h"

namespace game {

const engine::ClassInfo& SkillTree::static_class_info() {
    static const engine::ClassInfo info = [] {
        engine::ClassInfo i("SkillTree", &TreePage::static_class_info());
        add_walker_properties<SkillTree>(i);
        return i;
    }();
    return info;
}

TreeState& SkillTree::tree_state() const { return engine::service<TalentTreeState>(); }

void SkillTree::grant(const TalentGain& gain) {
    Master& master = engine::service<Master>();
    if (!master.player_data || !add_to_stat(*master.player_data, gain.property, gain.value)) {
        engine::log_warn("天赋属性 {} 无法加到角色上", gain.property);
        return;
    }
    // The computed stats follow now, so the character page shows the gain.
    if (auto* hero = dynamic_cast<Player*>(master.player.get())) hero->compute();
    // Emitted last, so listeners find the gain in the record and in the computed stats.
    engine::service<EventBus>().player_data_change.emit();
}

}  // namespace game
