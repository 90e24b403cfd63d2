// The standard humanoid rig as the game ships it (res/Scene/Perfabs/Rigs): every named clip binds to the rig
// with no warning, the swing carries the weapon tip into the space in front once per swing, and a headless
// screenshot shows the rig in its poses. Set ASCEND_RIG_SHOTS to a folder to keep the screenshots for a look.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "../scene/scene_test_util.h"
#include "engine/animation/animation_node_classes.h"
#include "engine/animation/animation_player.h"
#include "engine/core/services.h"
#include "engine/platform/window.h"
#include "engine/render/render_node_classes.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_2d.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/node_classes.h"
#include "engine/scene/scene_file.h"
#include "engine/scene/scene_tree.h"
#include "engine/text/fonts.h"
#include "support/temp_dir.h"

using engine::AnimationPlayer;
using engine::Node2D;
using engine::Vec2;

namespace {

const std::filesystem::path RES = ASCEND_RES_DIR;

const char* const CLIPS[] = {
    "default",       "scml/Idle",           "scml/Walking",        "run",       "scml/Attacking", "scml/Slashing",
    "scml/Shooting", "scml/Casting Spells", "scml/Moving Forward", "scml/Dying"};

struct Rigs {
    engine::Services services;
    engine::NodeClasses& classes = services.emplace<engine::NodeClasses>();
    engine::SceneLoader& loader = (register_classes(classes), services.emplace<engine::SceneLoader>(RES, classes));
    engine::SceneTree tree{&loader};

    static void register_classes(engine::NodeClasses& c) {
        engine::register_render_node_classes(c);
        engine::register_animation_node_classes(c);
    }
    Node2D* add(const char* path, Vec2 at) {
        std::unique_ptr<engine::Node> rig = loader.instantiate(path);
        EXPECT_NE(rig, nullptr) << path;
        if (!rig) return nullptr;
        auto* node = static_cast<Node2D*>(tree.get_root()->add_child(std::move(rig)));
        node->set_position(at);
        return node;
    }
    static AnimationPlayer* player(Node2D* rig, const char* name = "AnimationPlayer") {
        return rig->get_node_as<AnimationPlayer>(name);
    }
};

// Where the blade's point is on the field: the picture is drawn shifted by `offset` so the grip sits on the bone,
// and the blade points to the picture's upper-right corner.
Vec2 weapon_tip(Node2D* rig) {
    auto* weapon = rig->get_node_as<engine::Sprite2D>("Body/Weapon");
    return weapon->to_global(weapon->get_offset() + Vec2{50, -50});
}

struct Sweep {
    int entries = 0;       // times the tip entered the box
    int steps_inside = 0;  // physics steps it spent there
};

// Follows the tip through a box standing in front of the rig, where a target's hurt box is, for `seconds`.
Sweep sweep_in_front(Rigs& rigs, Node2D* rig, double seconds) {
    const Vec2 at = rig->get_global_position();
    auto inside = [&](Vec2 p) { return p.x > at.x + 70 && p.x < at.x + 170 && p.y > at.y - 200 && p.y < at.y - 20; };
    Sweep sweep;
    bool was_inside = inside(weapon_tip(rig));
    for (double t = 0; t < seconds; t += engine::SceneTree::PHYSICS_STEP) {
        rigs.tree.step_physics(1);
        const bool now = inside(weapon_tip(rig));
        sweep.entries += now && !was_inside;
        sweep.steps_inside += now;
        was_inside = now;
    }
    return sweep;
}
int entries_in_front(Rigs& rigs, Node2D* rig, double seconds) { return sweep_in_front(rigs, rig, seconds).entries; }

}  // namespace

TEST(HumanoidRig, EveryNamedClipBindsWithoutAWarning) {
    Rigs rigs;
    for (const char* path : {"Scene/Perfabs/Rigs/Humanoid", "Scene/Perfabs/Rigs/HeroHumanoid"}) {
        scene_test::LogCapture log;
        Node2D* rig = rigs.add(path, {0, 0});
        ASSERT_NE(rig, nullptr);
        AnimationPlayer* player = Rigs::player(rig);
        ASSERT_NE(player, nullptr);
        EXPECT_EQ(player->get_current_animation(), "scml/Idle") << "autoplay";
        for (const char* clip : CLIPS) {
            ASSERT_TRUE(player->has_animation(clip)) << clip;
            player->play(clip);
            rigs.tree.step_physics(3);
        }
        AnimationPlayer* effects = Rigs::player(rig, "EffectsPlayer");
        ASSERT_NE(effects, nullptr);
        for (const char* clip : {"oh_hit", "Hited"}) {
            effects->play(clip);
            rigs.tree.step_physics(1);
            EXPECT_LT(rig->get_modulate().g, 1) << clip << ": the flash tints the whole rig";
            rigs.tree.step_physics(10);
            EXPECT_EQ(rig->get_modulate(), engine::Color{}) << clip;
        }
        EXPECT_EQ(log.text(), "") << path;
    }
}

TEST(HumanoidRig, TheSwingEntersTheSpaceInFrontOncePerSwing) {
    Rigs rigs;
    Node2D* standard = rigs.add("Scene/Perfabs/Rigs/Humanoid", {0, 0});
    Node2D* hero = rigs.add("Scene/Perfabs/Rigs/HeroHumanoid", {1000, 0});
    ASSERT_TRUE(standard && hero);
    EXPECT_FALSE(Rigs::player(standard)->is_looping("scml/Attacking"));  // once per play: strikes on a timer
    EXPECT_TRUE(Rigs::player(hero)->is_looping("scml/Attacking"));       // repeats while the hero attacks

    Rigs::player(standard)->play("scml/Attacking");
    EXPECT_EQ(entries_in_front(rigs, standard, 0.5), 1);
    EXPECT_FALSE(Rigs::player(standard)->is_playing());
    Rigs::player(standard)->play("scml/Slashing");
    EXPECT_EQ(entries_in_front(rigs, standard, 0.5), 1);

    Rigs::player(hero)->play("scml/Attacking");
    EXPECT_EQ(entries_in_front(rigs, hero, 3 * 0.45 - 0.05), 3);
    EXPECT_TRUE(Rigs::player(hero)->is_playing());
}

TEST(HumanoidRig, OnlyTheSwingsReachTheSpaceInFront) {
    Rigs rigs;  // a walk into an enemy or an idle beside it must never strike it
    for (const char* clip : CLIPS) {
        if (std::string(clip) == "scml/Attacking" || std::string(clip) == "scml/Slashing") continue;
        Node2D* rig = rigs.add("Scene/Perfabs/Rigs/Humanoid", {0, 0});
        ASSERT_NE(rig, nullptr);
        Rigs::player(rig)->play(clip);
        EXPECT_EQ(sweep_in_front(rigs, rig, 1.5).steps_inside, 0) << clip;
        rig->queue_free();
        rigs.tree.step_physics(1);
    }
}

TEST(HumanoidRig, DyingFallsAndFadesAndPlaysBackUpright) {
    Rigs rigs;
    Node2D* rig = rigs.add("Scene/Perfabs/Rigs/Humanoid", {0, 0});
    ASSERT_NE(rig, nullptr);
    auto* body = rig->get_node_as<Node2D>("Body");
    AnimationPlayer* player = Rigs::player(rig);
    player->play("scml/Dying");
    rigs.tree.step_physics(60);
    EXPECT_EQ(player->get_assigned_animation(), "scml/Dying");
    EXPECT_FALSE(player->is_playing());
    EXPECT_NEAR(body->get_rotation_degrees(), 90, 1e-6);
    EXPECT_EQ(body->get_modulate().a, 0);
    player->play_backwards("scml/Dying");
    rigs.tree.step_physics(60);
    EXPECT_NEAR(body->get_rotation_degrees(), 0, 1e-6);
    EXPECT_EQ(body->get_modulate(), engine::Color{});
}

TEST(HumanoidRig, ScreenshotOfThePoses) {
    // The window outlives the services (closing it shuts SDL down); the renderer goes first.
    auto window = engine::Window::open({.title = "rig", .width = 540, .height = 960, .hidden = true});
    ASSERT_NE(window, nullptr);
    Rigs rigs;
    auto& fonts = rigs.services.emplace<engine::Fonts>();
    auto& textures = rigs.services.emplace<engine::TextureCache>(RES);
    {
        engine::Renderer renderer(window->sdl_renderer(), fonts, textures);
        // Three columns of 360 on the 1080-wide canvas; each pose is a clip stopped at a moment.
        const struct {
            const char* clip;
            double at;
        } poses[] = {{"scml/Idle", 0.6},           {"scml/Walking", 0.15},   {"scml/Attacking", 0.15},
                     {"scml/Attacking", 0.22},     {"scml/Attacking", 0.35}, {"scml/Shooting", 0.2},
                     {"scml/Casting Spells", 0.3}, {"scml/Dying", 0.4},      {"scml/Dying", 0.7}};
        int i = 0;
        for (const auto& pose : poses) {
            Node2D* rig = rigs.add("Scene/Perfabs/Rigs/HeroHumanoid", {180.0 + 360 * (i % 3), 520.0 + 600 * (i / 3)});
            ASSERT_NE(rig, nullptr);
            rig->set_scale({1.6, 1.6});
            AnimationPlayer* player = Rigs::player(rig);
            player->play(pose.clip);
            player->seek(pose.at, true);
            player->pause();
            ++i;
        }
        const char* keep = std::getenv("ASCEND_RIG_SHOTS");
        test_support::TempDir dir;
        const std::filesystem::path file = (keep ? std::filesystem::path(keep) : dir.path()) / "rig_poses.png";
        ASSERT_TRUE(renderer.screenshot(rigs.tree, file));
        SDL_Surface* shot = IMG_Load(file.string().c_str());
        ASSERT_NE(shot, nullptr);
        SDL_Surface* rgb = SDL_ConvertSurfaceFormat(shot, SDL_PIXELFORMAT_ARGB8888, 0);
        // Every cell of the grid holds a drawn figure: many pixels differ from the canvas colour.
        for (int cell = 0; cell < 9; ++cell) {
            int drawn = 0;
            for (int y = 300 * (cell / 3); y < 300 * (cell / 3 + 1); ++y)
                for (int x = 180 * (cell % 3); x < 180 * (cell % 3 + 1); ++x)
                    drawn += (static_cast<const Uint32*>(rgb->pixels)[y * rgb->w + x] & 0xFFFFFF) != 0x0E1224u;
            EXPECT_GT(drawn, 1500) << "cell " << cell;
        }
        SDL_FreeSurface(rgb);
        SDL_FreeSurface(shot);
    }
}
