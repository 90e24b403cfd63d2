/*
 * Follows one boss record at a time, driven by EventBus signals. boss_appear() keeps a shared hold
 * on the record and fades the bar in, physics_process() reads the health from it each step, and
 * stop() lets go of it and hides the bar.
 */
#include "game/ui/hud/boss_hp_bar.h"

#include "engine/core/services.h"
#include "engine/scene/tween.h"
#include "engine/ui/label.h"
#include "engine/ui/progress_bar.h"
#include "game/global/event_bus.h"
#include "game/resources/character_data.h"

namespace game {

const engine::ClassInfo& BossHpBar::static_class_info() {
    static const engine::ClassInfo info("BossHpBar", &engine::Control::static_class_info());
    return info;
}

void BossHpBar::ready() {
    auto& bus = engine::service<EventBus>();
    bus.boss_appear.connect(*this, [this](const CharacterDataPtr& data) { boss_appear(data); });
    bus.boss_dead.connect(*this, [this] { stop(); });
    bus.exit_dungeon.connect(*this, [this] { stop(); });
    stop();
}

void BossHpBar::boss_appear(const CharacterDataPtr& boss_data) {
    if (!boss_data) return;
    boss_data_ = boss_data;
    if (auto* label = get_node_as<engine::Label>("%TitleLabel")) label->set_text(boss_data->name());
    refreshing_ = true;
    // Filled before it is shown, so the bar does not open with the previous boss's health.
    refresh();
    set_visible(true);
    set_modulate({1, 1, 1, 0});
    create_tween()->tween_property(*this, "modulate", engine::Color{1, 1, 1, 1}, FADE_SECONDS);
}

void BossHpBar::stop() {
    refreshing_ = false;
    boss_data_.reset();
    set_visible(false);
}

void BossHpBar::physics_process(double) {
    if (refreshing_) refresh();
}

void BossHpBar::refresh() {
    auto* bar = get_node_as<engine::ProgressBar>("%Bar");
    if (!bar || !boss_data_) return;
    const double max_hp = boss_data_->max_hp();
    // The value is a percentage: 150 of 600 gives 25. A maximum of zero or less gives an empty bar
    // instead of a division by zero.
    bar->set_value(max_hp > 0 ? boss_data_->hp() / max_hp * 100.0 : 0.0);
}

}  // namespace game
