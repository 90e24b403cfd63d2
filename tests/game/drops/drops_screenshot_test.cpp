// How drops and the field's feedback look at the start window's size (540 × 960): five drops of every quality
// on the screen layer, and on the field (through the battle camera at zoom 0.5) a level-up burst, a coin burst
// and a hit burst. Set ASCEND_DROPS_SHOTS to a folder to keep the picture for a look.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "drops_fixture.h"
#include "engine/platform/window.h"
#include "engine/render/camera_2d.h"
#include "engine/render/renderer.h"
#include "engine/render/texture_cache.h"
#include "engine/text/fonts.h"
#include "game/drops/coin_stack.h"
#include "game/drops/drop_placer.h"
#include "game/drops/level_up_animation.h"
#include "game/global/builder.h"
#include "game/global/const.h"

namespace drops_test {
namespace {

using Q = game::Const::EQUIPMENT_QUALITY;

// The window's pixel at a point of the 1080 × 1920 canvas.
SDL_Color pixel_at(SDL_Surface* rgb, engine::Vec2 canvas) {
    const int x = static_cast<int>(canvas.x / 2), y = static_cast<int>(canvas.y / 2);
    const Uint32 p = static_cast<const Uint32*>(rgb->pixels)[y * rgb->w + x];
    SDL_Color c;
    SDL_GetRGB(p, rgb->format, &c.r, &c.g, &c.b);
    return c;
}

TEST(DropsScreenshot, DropsReadOnTheirQualityColourAndTheBurstsAreDrawn) {
    engine::set_log_quiet(true);
    // The window outlives the services (closing it shuts SDL down); the renderer goes first.
    auto window = engine::Window::open({.title = "drops", .width = 540, .height = 960, .hidden = true});
    ASSERT_NE(window, nullptr);
    test_support::TempDir saves;
    DropsWorld w(saves.path());
    {
        engine::Renderer renderer(window->sdl_renderer(), w.services.get<engine::Fonts>(),
                                  w.services.get<engine::TextureCache>());
        auto* camera = w.world->add_child(std::make_unique<engine::Camera2D>());
        camera->set_zoom(0.5);
        camera->set_position({1080, 1920});
        camera->make_current();
        auto* hero = w.world->add_child(std::make_unique<engine::Node2D>("Hero"));
        hero->set_position({1700, 1500});
        hero->add_child(w.build<game::LevelUpAnimation>(game::prefabs::LEVEL_UP_ANIMATION));
        auto coins = w.build<game::CoinStack>(game::prefabs::COIN_STACK);
        coins->set_position({1700, 2300});
        w.world->add_child(std::move(coins));
        auto vfx = w.services.get<game::Builder>().build_a_sprite_vfx();
        static_cast<engine::Node2D*>(vfx.get())->set_position({1700, 2700});
        w.world->add_child(std::move(vfx));

        auto* placer = w.world->add_child(std::make_unique<game::DropPlacer>());
        const Q qualities[] = {Q::NORMAL, Q::BLUE, Q::YELLOW, Q::DEEP_YELLOW, Q::GOLD};
        const char* names[] = {"开山头盔", "聚灵戒指", "追风靴子", "斩龙护身符", "苍穹之誓"};
        for (int i = 0; i < 5; ++i) {
            auto item = make_item(names[i], qualities[i]);
            item->texture_path = i % 2 ? "Assets/Texture/Icons/戒指/2.png" : "Assets/Texture/Icons/Sword/Sword3.png";
            placer->new_drop_item(item, {120.0 + 40 * (i % 2), 780.0 + 230 * i});
        }
        w.frames(36);  // landed, 366 to the right; the bursts on their way

        const char* keep = std::getenv("ASCEND_DROPS_SHOTS");
        test_support::TempDir dir;
        const std::filesystem::path file = (keep ? std::filesystem::path(keep) : dir.path()) / "drops.png";
        ASSERT_TRUE(renderer.screenshot(*w.tree, file));
        SDL_Surface* shot = IMG_Load(file.string().c_str());
        ASSERT_NE(shot, nullptr);
        SDL_Surface* rgb = SDL_ConvertSurfaceFormat(shot, SDL_PIXELFORMAT_ARGB8888, 0);
        for (int i = 0; i < 5; ++i) {
            // A point of the background's band beside the cell.
            const engine::Vec2 at{120.0 + 40 * (i % 2) + 366 - 61, 780.0 + 230 * i - 10};
            const engine::Color want = engine::Color::from_hex(game::Const::quality_color(qualities[i]));
            const SDL_Color got = pixel_at(rgb, at);
            EXPECT_NEAR(got.r, want.r * 255, 3) << names[i];
            EXPECT_NEAR(got.g, want.g * 255, 3) << names[i];
            EXPECT_NEAR(got.b, want.b * 255, 3) << names[i];
        }
        // Golden pixels around the hero (field (1700, 1500) is canvas (850, 750)): the ring, the rays, the sparks.
        int golden = 0;
        for (int y = 450; y < 900; y += 2)
            for (int x = 640; x < 1080; x += 2) {
                const SDL_Color c = pixel_at(rgb, {static_cast<double>(x), static_cast<double>(y)});
                golden += c.r > 150 && c.g > 120 && c.b < 120 && c.r > c.b + 60;
            }
        EXPECT_GT(golden, 1500);
        SDL_FreeSurface(rgb);
        SDL_FreeSurface(shot);
    }
    engine::set_log_quiet(false);
}

}  // namespace
}  // namespace drops_test
