// DamageLable: one floating damage number on the interface layer (prefab "Scene/UI/DamageLable", made by the
// HUD for EventBus.show_damage_number). The node stays at the hit's point; its `Float` carries the text, which
// pops above the point, shifted sideways by a jitter that is a function of the hit (never the game's random
// source, of which each reported hit takes the one draw it always took, so seeded games run as before), rises a
// short way, holds, fades, and the number removes itself. A critical hit is red, in the larger critical size and scaled
// up. A hit that lands where a number of the same kind started a moment ago adds its value to that number, which shows
// the sum and plays again, so fast repeats on one target read as one growing number instead of a column. Owned by the
// node it is added to (the HUD).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/scene/tween.h"
#include "engine/ui/control.h"

namespace game {

class DamageLable : public engine::Control {
public:
    // The text starts LIFT above the hit's point (an enemy's feet: on its chest), shifted sideways by at most
    // JITTER either way, and rises straight up, ending below the hero's name beside it.
    static constexpr double LIFT = 80;
    static constexpr double JITTER = 56;
    static constexpr double RISE = 80;
    static constexpr double POP_SECONDS = 0.12;
    static constexpr double RISE_SECONDS = 0.45;
    static constexpr double HOLD_SECONDS = 0.35;
    static constexpr double FADE_SECONDS = 0.3;
    static constexpr double LIFETIME = RISE_SECONDS + HOLD_SECONDS + FADE_SECONDS;
    // Scale at the pop and at rest; a critical hit stays larger.
    static constexpr double POP_SCALE = 1.35;
    static constexpr double CRIT_POP_SCALE = 1.7;
    static constexpr double CRIT_SCALE = 1.25;
    // A hit within this time of a number's last value, this close to where it started, joins that number.
    static constexpr double MERGE_SECONDS = 0.4;
    static constexpr double MERGE_DISTANCE = 40;

    static const engine::ClassInfo& static_class_info();
    const engine::ClassInfo& class_info() const override { return static_class_info(); }

    // Before it is added: where the hit is (screen layer) and what it says.
    void set_up(engine::Vec2 pos, const std::string& text, bool crit);
    bool is_crit() const { return crit_; }
    const std::string& get_text() const { return text_; }
    // Where the text starts (above the hit's point, with its jitter) and where its rise ends, on the screen.
    engine::Vec2 get_start() const { return get_global_position() + start_; }
    engine::Vec2 get_target() const { return get_start() + engine::Vec2{0, -RISE}; }

    // The sideways shift of a hit, in [−JITTER, JITTER], given how many numbers already show near its point:
    // the same hit in the same crowd always lands in the same place.
    static double jitter_of(engine::Vec2 hit, const std::string& text, int crowd);
    // The one draw from the game's random source that every reported hit takes, shown or not.
    static void take_hit_draw();

    void ready() override;

private:
    // Takes `other`'s value when it is a fast repeat at this number's place; false leaves both alone.
    bool absorb(const DamageLable& other, double now);
    void show_text();
    void play();

    std::string text_;
    bool crit_ = false;
    engine::Vec2 start_{0, 0};           // of the Float, in this node's coordinates
    std::optional<std::int64_t> value_;  // the number shown, when the text is one
    double last_hit_at_ = 0;
    std::shared_ptr<engine::Tween> motion_;
};

}  // namespace game
