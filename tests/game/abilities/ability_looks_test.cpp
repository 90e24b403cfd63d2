// Every skill effect draws on the field: each of the twelve effect prefabs, placed on a hero rig for scale,
// changes a headless screenshot of the rig alone by its own pictures. Set ASCEND_SKILL_SHOTS to a folder to keep
// the screenshots for a look.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/animation/animation_player.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/services.h"
#include "engine/platform/window.h"
#include "engine/render/renderer.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/node2d.h"
#include "engine/scene/node_classes.h"
#include "engine/scene/scene_file.h"
#include "engine/scene/scene_tree.h"
#include "engine/text/fonts.h"
#include "game/global/game_services.h"
#include "support/temp_dir.h"
#include "support/test_game_config.h"

namespace {

const std::filesystem::path RES = ASCEND_RES_DIR;

const char* const EFFECTS[] = {"BloodDance",    "CastOnCritical", "FireBall1",    "FireRing",
                               "FlamingMeteor", "GoldShield",     "HealthPotion", "IceGround",
                               "IceShot",       "LightRush",      "Rush",         "WhirlWind"};

// Pixels of two screenshots of the same size that differ.
int differing_pixels(const std::filesystem::path& a, const std::filesystem::path& b) {
    SDL_Surface* first = IMG_Load(a.string().c_str());
    SDL_Surface* second = IMG_Load(b.string().c_str());
    int count = -1;
    if (first && second && first->w == second->w && first->h == second->h) {
        SDL_Surface* x = SDL_ConvertSurfaceFormat(first, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_Surface* y = SDL_ConvertSurfaceFormat(second, SDL_PIXELFORMAT_ARGB8888, 0);
        count = 0;
        for (int row = 0; row < x->h; ++row)
            for (int col = 0; col < x->w; ++col) {
                const auto* px = static_cast<const Uint8*>(x->pixels) + row * x->pitch + col * 4;
                const auto* py = static_cast<const Uint8*>(y->pixels) + row * y->pitch + col * 4;
                count += std::abs(px[0] - py[0]) + std::abs(px[1] - py[1]) + std::abs(px[2] - py[2]) > 24;
            }
        SDL_FreeSurface(x);
        SDL_FreeSurface(y);
    }
    if (first) SDL_FreeSurface(first);
    if (second) SDL_FreeSurface(second);
    return count;
}

TEST(AbilityLooks, EveryEffectDrawsItsOwnPictures) {
    // The window outlives the services (closing it shuts SDL down); the renderer goes first.
    auto window = engine::Window::open({.title = "skills", .width = 540, .height = 960, .hidden = true});
    ASSERT_NE(window, nullptr);
    engine::set_log_quiet(true);
    test_support::TempDir saves;
    test_support::TempDir dir;
    const char* keep = std::getenv("ASCEND_SKILL_SHOTS");
    const std::filesystem::path shots = keep ? std::filesystem::path(keep) : dir.path();
    {
        engine::Services services;
        game::install_game_services(services, test_support::test_game_config(saves.path(), 3));
        auto& loader = services.get<engine::SceneLoader>();
        auto& tree = services.get<engine::SceneTree>();
        engine::Renderer renderer(window->sdl_renderer(), services.get<engine::Fonts>(),
                                  services.get<engine::TextureCache>());
        // A hero rig for scale, its feet where each effect is placed; first alone.
        const engine::Vec2 foot{420, 760};
        std::unique_ptr<engine::Node> rig = loader.instantiate("Scene/Perfabs/Rigs/HeroHumanoid");
        ASSERT_NE(rig, nullptr);
        auto* hero = static_cast<engine::Node2D*>(tree.get_root()->add_child(std::move(rig)));
        hero->set_position(foot);
        hero->get_node_as<engine::AnimationPlayer>("AnimationPlayer")->pause();  // it stands still for every shot
        tree.step_physics(1);
        const std::filesystem::path bare = dir.path() / "rig.png";
        ASSERT_TRUE(renderer.screenshot(tree, bare));

        for (const char* name : EFFECTS) {
            SCOPED_TRACE(name);
            std::unique_ptr<engine::Node> scene = loader.instantiate(std::string("Scene/Perfabs/Abilitys/") + name);
            ASSERT_NE(scene, nullptr);
            auto* effect = static_cast<engine::Node2D*>(tree.get_root()->add_child(std::move(scene)));
            effect->set_position(foot);
            tree.step_physics(12);  // clips and particles under way
            const std::filesystem::path file = shots / (std::string(name) + ".png");
            ASSERT_TRUE(renderer.screenshot(tree, file));
            // The rig stands still: what differs is the effect.
            EXPECT_GT(differing_pixels(bare, file), 300);
            effect->queue_free();
            tree.step_physics(1);
        }
    }
    engine::set_log_quiet(false);
}

}  // namespace
