/*
 * Tells the player where the current fight takes place, through a lasting strip and a passing
 * title. ready() subscribes to the event bus and to Master's field changes; from then on signals
 * drive everything. The strip is worked out afresh from Master's location and the stored dungeon
 * record at each refresh, while a title is pushed with its own text and runs on one tween that
 * hides it at the end.
 */
#include "game/challenges/challenge_banner.h"

#include "engine/core/services.h"
#include "engine/scene/tween.h"
#include "engine/ui/label.h"
#include "game/dungeons/dungeon_boss.h"
#include "game/global/event_bus.h"
#include "game/global/master.h"
#include "game/records/dungeon_data.h"

namespace game {

namespace {

std::string floor_title(std::int64_t floor) { return "第 " + std::to_string(floor) + " 层"; }

}  // namespace

const engine::ClassInfo& ChallengeBanner::static_class_info() {
    static const engine::ClassInfo info("ChallengeBanner", &engine::Control::static_class_info());
    return info;
}

void ChallengeBanner::ready() {
    auto& bus = engine::service<EventBus>();
    auto& master = engine::service<Master>();
    bus.enter_dungeon.connect(*this, [this](const DungeonDataPtr& dungeon) {
        // Stored before show_place(), since place_text() reads the name and level from it. A null
        // dungeon clears the record, so the strip falls back to the bare word, and no title is
        // raised.
        dungeon_ = dungeon;
        show_place();
        if (!dungeon) return;
        show_title(dungeon->name,
                   "Lv. " + std::to_string(dungeon->current_level) + " · 击败首领 " + boss_of(*dungeon).name,
                   TITLE_SECONDS);
    });
    bus.start_climb_tower.connect(*this, [this, &master] {
        show_title("爬塔开始", floor_title(master.current_tower_level()) + " · 倒下时按层数结算奖励", TITLE_SECONDS);
    });
    bus.go_to_next_tower_level.connect(*this, [this, &master] {
        show_title(floor_title(master.current_tower_level()), "继续向上", FLOOR_TITLE_SECONDS);
    });
    // Only the record is dropped here; the strip changes when Master reports a new
    // current_location.
    bus.exit_dungeon.connect(*this, [this] { dungeon_.reset(); });
    // Master moves the hero first; the strip follows whatever moved it.
    master.field_changed.connect(*this, [this](std::string_view field) {
        if (field == "current_location" || field == "current_tower_level") show_place();
    });
    if (auto* title = get_node_as<engine::Control>("%Title")) title->hide();
    show_place();
}

std::string ChallengeBanner::place_text() const {
    const Master& master = engine::service<Master>();
    switch (master.current_location()) {
        case Const::LOCATIONS::DUNGEON:
            return dungeon_ ? "副本 · " + dungeon_->name + "  Lv. " + std::to_string(dungeon_->current_level) : "副本";
        case Const::LOCATIONS::TOWER:
            return "爬塔 · " + floor_title(master.current_tower_level());
        default:
            return {};
    }
}

void ChallengeBanner::show_place() {
    auto* strip = get_node_as<engine::Control>("%Strip");
    if (!strip) return;
    const std::string text = place_text();
    strip->set_visible(!text.empty());
    if (auto* label = get_node_as<engine::Label>("%PlaceLabel")) label->set_text(text);
}

void ChallengeBanner::show_title(const std::string& title, const std::string& subtitle, double seconds) {
    auto* box = get_node_as<engine::Control>("%Title");
    if (!box) return;
    if (auto* label = get_node_as<engine::Label>("%TitleLabel")) label->set_text(title);
    if (auto* label = get_node_as<engine::Label>("%SubtitleLabel")) label->set_text(subtitle);
    // A new title takes the place of one still showing.
    if (title_motion_) title_motion_->kill();
    box->show();
    // Starts from transparent even when the previous title was cut off half faded.
    box->set_modulate({1, 1, 1, 0});
    title_motion_ = box->create_tween();
    title_motion_->tween_property(*box, "modulate", engine::Color{1, 1, 1, 1}, FADE_SECONDS);
    // The hold is what both fades leave over: 2.4 - 2 x 0.25 = 1.9 seconds for a dungeon, 0.9 for
    // a floor. A duration under 0.5 would make it negative.
    title_motion_->tween_interval(seconds - 2 * FADE_SECONDS);
    title_motion_->tween_property(*box, "modulate", engine::Color{1, 1, 1, 0}, FADE_SECONDS);
    title_motion_->tween_callback([box] { box->hide(); });
}

}  // namespace game
