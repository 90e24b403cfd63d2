// BossHpBar: the dungeon boss's health under the stage strip (prefab "Scene/UI/BossHpBar"). Hidden until a
// boss appears; while shown it follows the boss's live stat record every physics step. It shares that record
// with the boss. Owned by the HUD that holds it.
#pragma once

#include "engine/ui/control.h"
#include "game/global/game_records.h"

namespace game {

class BossHpBar : public engine::Control {
public:
    static constexpr double FADE_SECONDS = 0.25;

    static const engine::ClassInfo& static_class_info();
    const engine::ClassInfo& class_info() const override { return static_class_info(); }

    void boss_appear(const CharacterDataPtr& boss_data);
    // Stops following and hides (the boss died or the dungeon was left).
    void stop();
    bool is_refreshing() const { return refreshing_; }

    void ready() override;
    void physics_process(double delta) override;

private:
    void refresh();

    CharacterDataPtr boss_data_;
    bool refreshing_ = false;
};

}  // namespace game
