// ChallengeBanner: where the hero fights, over the battle field (prefab "Scene/UI/ChallengeBanner", a child of
// the HUD under its pages). While in a dungeon or the tower a strip beside the potions names the dungeon and its
// level or the floor (below the pages, so it shows while one is open); entering a dungeon, starting a climb and
// each new floor also raise a short title across the field. On the ordinary field it shows nothing. Owned by the
// HUD.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/ui/control.h"
#include "game/global/game_records.h"

namespace engine {
class Tween;
}  // namespace engine

namespace game {

class ChallengeBanner : public engine::Control {
public:
    static constexpr std::string_view SCENE = "Scene/UI/ChallengeBanner";
    // A title fades in, holds and fades out in this time; a floor's is shorter, since floors come quickly.
    static constexpr double TITLE_SECONDS = 2.4;
    static constexpr double FLOOR_TITLE_SECONDS = 1.4;
    static constexpr double FADE_SECONDS = 0.25;

    static const engine::ClassInfo& static_class_info();
    const engine::ClassInfo& class_info() const override { return static_class_info(); }

    // What the strip says; empty on the ordinary field.
    std::string place_text() const;

    void ready() override;

private:
    void show_place();
    void show_title(const std::string& title, const std::string& subtitle, double seconds);

    DungeonDataPtr dungeon_;
    std::shared_ptr<engine::Tween> title_motion_;
};

}  // namespace game
