/*
 * Shows one ability record and turns a press into a cast request on the event bus. Both ready()
 * and set_ability() end in redraw(), which fills in the name, icon and bar once there is an
 * ability. After that physics_process() only moves the bar, while press() checks the cooldown and
 * the cost.
 */
#include "game/ui/hud/skill_item.h"

#include "engine/core/services.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/progress_bar.h"
#include "engine/ui/texture_rect.h"
#include "game/global/event_bus.h"
#include "game/global/master.h"
#include "game/resources/character_data.h"

namespace game {

const engine::ClassInfo& SkillItem::static_class_info() {
    static const engine::ClassInfo info("SkillItem", &engine::Control::static_class_info());
    return info;
}

void SkillItem::ready() {
    if (auto* button = get_node_as<engine::Button>("%Button")) button->pressed.connect(*this, [this] { press(); });
    redraw();
}

void SkillItem::set_ability(TesselAbilityPtr ability) {
    ability_ = std::move(ability);
    redraw();
}

void SkillItem::redraw() {
    if (!ability_) return;
    if (auto* label = get_node_as<engine::Label>("%TitleLabel")) label->set_text(ability_->name);
    if (auto* icon = get_node_as<engine::TextureRect>("%Icon")) icon->set_texture(ability_->icon_path);
    if (auto* bar = get_node_as<engine::TextureProgressBar>("%ProgressBar")) {
        bar->set_texture_progress(ability_->icon_path);
        // With a cooldown of 8 and 3 left the bar stands at 3 of 8, reaching 0 when the skill is
        // ready.
        bar->set_max(ability_->cooldown);
        bar->set_value(ability_->get_cooldown_left());
    }
}

void SkillItem::physics_process(double) {
    if (!ability_) return;
    if (auto* bar = get_node_as<engine::TextureProgressBar>("%ProgressBar"))
        bar->set_value(ability_->get_cooldown_left());
}

void SkillItem::press() {
    if (!ability_ || ability_->get_cooldown_left() > 0) return;
    const CharacterDataPtr& hero = engine::service<Master>().player_output_data;
    if (!hero) return;
    auto& bus = engine::service<EventBus>();
    using COST = TesselAbility::COST_TYPE;
    // Having exactly the cost is enough: 30 hp pays for a cost of 30, 29 gives the tip.
    if (ability_->cost_type == COST::HP && hero->hp() < ability_->cost_value) {
        bus.new_tips.emit(LOW_HP_TIP);
        return;
    }
    if (ability_->cost_type == COST::MAGIC && hero->magic() < ability_->cost_value) {
        bus.new_tips.emit(LOW_MAGIC_TIP);
        return;
    }
    // Nothing is deducted and no cooldown starts in this method; it only emits the request.
    bus.player_ability_activate.emit(ability_);
}

}  // namespace game
