/*
 * Runs a free draw as a coroutine spread over many frames. When ready, it lays a ring of lights
 * and previews the pool's first reward; pull then starts the spin, which shows weighted picks at
 * growing intervals and grants the last one. spinning_ is set once and not cleared, since the
 * panel queues itself for freeing when the spin ends.
 */
#include "game/calendar/every_day_reward.h"

#include <cmath>
#include <memory>
#include <numbers>
#include <optional>

#include "engine/core/random.h"
#include "engine/core/services.h"
#include "engine/ui/base_button.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "game/global/event_bus.h"
#include "game/global/master.h"
#include "game/global/sound_manager.h"
#include "game/items/chooser.h"
#include "game/records/gacha_pool.h"
#include "game/ui/interface_click.h"
#include "game/ui/widgets/reward_item_ui.h"

namespace game {

namespace {

constexpr double FIRST_WAIT = 0.03;
constexpr double SLOWING = 0.21;  // added to the wait, growing with the square of the pick's share
constexpr double LIGHT_SIZE = 36;
const engine::Color LIGHT_ON = engine::Color::from_hex("E0C25A");
const engine::Color LIGHT_OFF = engine::Color::from_hex("3A4670");

}  // namespace

const engine::ClassInfo& EveryDayReward::static_class_info() {
    static const engine::ClassInfo info("EveryDayReward", &engine::Control::static_class_info());
    return info;
}

double EveryDayReward::pick_wait(int i) {
    // Dividing by PICKS - 1 makes the share run from exactly 0 to 1: pick 0 waits 0.03 s, pick 7
    // about 0.034 s and pick 49 waits 0.24 s. The fifty waits add up to about 5.04 s.
    const double share = static_cast<double>(i) / (PICKS - 1);
    return FIRST_WAIT + SLOWING * share * share;
}

void EveryDayReward::ready() {
    build_wheel();
    if (auto* button = get_node_as<engine::BaseButton>("%YesBtn")) button->pressed.connect(*this, [this] { pull(); });
    // Before the spin the wheel shows what it may stop on.
    if (const GachaPoolPtr pool = engine::service<Master>().get_base_gacha_pool()) {
        const auto rewards = pool->rewards();
        // Index -1 stands for no pick yet and leaves all the lights dark.
        if (!rewards.empty() && rewards.front()) show_pick(*rewards.front(), -1);
    }
}

void EveryDayReward::build_wheel() {
    auto* wheel = get_node_as<engine::Control>("%Wheel");
    if (!wheel) return;
    const engine::Vec2 size = wheel->get_size();
    // Light centres sit one full light size inside the edge: a wheel of 360 by 360 gives a radius
    // of 144, so the lights reach out to 162 of the 180 available.
    const double radius = std::min(size.x, size.y) / 2 - LIGHT_SIZE;
    for (int i = 0; i < WHEEL_LIGHTS; ++i) {
        // Starts a quarter turn back, so light 0 has the smallest y and light 3, at angle 0, the
        // largest x. The position below subtracts half a light to get from its centre to its
        // corner.
        const double angle = 2 * std::numbers::pi * i / WHEEL_LIGHTS - std::numbers::pi / 2;
        // show_pick finds the lights by this name, so the two must stay alike.
        auto light = std::make_unique<engine::Panel>("Light" + std::to_string(i));
        light->set_fill_color(LIGHT_OFF);
        light->set_border_color(LIGHT_ON);
        light->set_corner_radius(LIGHT_SIZE / 2);
        light->set_mouse_filter(engine::MouseFilter::IGNORE);
        light->set_size({LIGHT_SIZE, LIGHT_SIZE});
        light->set_position({size.x / 2 + radius * std::cos(angle) - LIGHT_SIZE / 2,
                             size.y / 2 + radius * std::sin(angle) - LIGHT_SIZE / 2});
        wheel->add_child(std::move(light));
    }
}

void EveryDayReward::pull() {
    if (spinning_) return;
    play_interface_click();
    const GachaPoolPtr pool = engine::service<Master>().get_base_gacha_pool();
    // Comes before spinning_ is set, so without a pool the button can be pressed again. spin uses
    // the pool with no null check of its own and relies on this one.
    if (!pool) return;
    spinning_ = true;
    if (auto* button = get_node_as<engine::BaseButton>("%YesBtn")) button->set_disabled(true);
    start(spin());
}

engine::Task EveryDayReward::spin() {
    Chooser<RewardPtr> chooser(engine::service<engine::Random>());
    for (const RewardPtr& reward : engine::service<Master>().get_base_gacha_pool()->rewards())
        if (reward) chooser.add_item(reward, reward->weight);
    RewardPtr last;
    for (int i = 0; i < PICKS; ++i) {
        // An empty pick keeps the one before. If none ever succeeds, the waits and sounds still
        // run, the pending flag is cleared and nothing is granted.
        if (std::optional<RewardPtr> pick = chooser.pick()) last = *pick;
        if (last) show_pick(*last, i);
        engine::service<SoundManager>().play_sound(Master::sound("Forge"));
        co_await wait(pick_wait(i));
    }
    // No longer pending before it is granted: the two are written in the same frame, so no save holds one
    // without the other.
    engine::service<EventBus>().set_should_show_reward_day_reward.emit(false);
    if (last) last->get_reward(true);
    queue_free();
}

void EveryDayReward::show_pick(const Reward& reward, int i) {
    if (auto* widget = get_node_as<RewardItemUi>("%RewardItemUi")) widget->update_ui(reward);
    // The lit light follows the pick's number, not the reward: pick 13 lights 13 % 12 = 1, and the
    // last pick, 49, also ends on light 1. All the lights are set each time, which darkens the one
    // lit before.
    if (auto* wheel = get_node_as<engine::Control>("%Wheel"))
        for (int k = 0; k < WHEEL_LIGHTS; ++k)
            if (auto* light = wheel->get_node_as<engine::Panel>("Light" + std::to_string(k)))
                light->set_fill_color(i >= 0 && k == i % WHEEL_LIGHTS ? LIGHT_ON : LIGHT_OFF);
}

}  // namespace game
