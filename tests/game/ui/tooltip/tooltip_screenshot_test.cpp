// How the tooltip looks, drawn for real at 1080 × 1920: a comparison (worn ring above the pressed one) opened near
// the top left, then the forge's display form opened at the bottom right corner, flipped up and left. Each panel
// stays inside the pages' area, the pair does not overlap, and each shows its quality bar. Set
// ASCEND_TOOLTIP_SHOTS to a folder to keep the pictures for a look.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/platform/window.h"
#include "engine/render/renderer.h"
#include "engine/render/texture_cache.h"
#include "engine/text/fonts.h"
#include "engine/ui/color_rect.h"
#include "game/ui/tooltip/item_tool_tip.h"
#include "game/ui/tooltip/tooltip_placement.h"
#include "support/game_fixture.h"
#include "tooltip_items.h"

namespace {

namespace Const = game::Const;
using tooltip_test::make_item;

game::InventoryItemPtr rich_item(const char* name, Const::EQUIPMENT_QUALITY quality, Const::EQUIPMENT_TYPE type,
                                 const char* icon) {
    auto item = make_item(name, quality, type,
                          {"暴击率 +[color=#FDF1D3]2.50[/color]%", "最大生命值 +[color=#FDF1D3]36.00[/color]"},
                          {"火焰抗性 +[color=#FDF1D3]4.00[/color]", "攻击速度提升 [color=#FDF1D3]1.20[/color]%"});
    item->texture_path = icon;
    item->price = 200;
    return item;
}

SDL_Color pixel_at(SDL_Surface* rgb, engine::Vec2 at) {
    const Uint32 p = static_cast<const Uint32*>(rgb->pixels)[static_cast<int>(at.y) * rgb->w + static_cast<int>(at.x)];
    SDL_Color c;
    SDL_GetRGB(p, rgb->format, &c.r, &c.g, &c.b);
    return c;
}

struct Shot {
    // The window outlives the services (closing it shuts SDL down); the renderer goes first.
    std::unique_ptr<engine::Window> window =
        engine::Window::open({.title = "tooltip", .width = 1080, .height = 1920, .hidden = true});
    test_support::GameFixture fixture;
};

game::ItemToolTip* add_panel(test_support::GameFixture& fixture, bool passive, engine::Vec2 pointer) {
    auto node = fixture.services.get<engine::SceneLoader>().instantiate("Scene/UI/ItemToolTip");
    node->set("differed_item", passive);
    auto* panel = dynamic_cast<game::ItemToolTip*>(fixture.tree->get_root()->add_child(std::move(node)));
    panel->pointer_position = [pointer] { return pointer; };
    return panel;
}

// The panels shown together stay inside the pages' area, apart, each with its quality bar in the picture.
void check_shown(engine::Renderer& renderer, test_support::GameFixture& f,
                 const std::vector<game::ItemToolTip*>& panels, const std::vector<Const::EQUIPMENT_QUALITY>& qualities,
                 const char* picture) {
    for (std::size_t i = 0; i < panels.size(); ++i) {
        const engine::Rect2 r = panels[i]->get_global_rect();
        EXPECT_TRUE(panels[i]->is_visible()) << i;
        EXPECT_GE(r.x, 0) << i;
        EXPECT_GE(r.y, 0) << i;
        EXPECT_LE(r.x + r.w, game::TOOLTIP_AREA.x) << i;
        EXPECT_LE(r.y + r.h, game::TOOLTIP_AREA.y) << i;
        for (std::size_t j = i + 1; j < panels.size(); ++j) {
            const engine::Rect2 o = panels[j]->get_global_rect();
            const bool apart = r.x + r.w <= o.x || o.x + o.w <= r.x || r.y + r.h <= o.y || o.y + o.h <= r.y;
            EXPECT_TRUE(apart) << i << " overlaps " << j;
        }
    }
    const char* keep = std::getenv("ASCEND_TOOLTIP_SHOTS");
    test_support::TempDir dir;
    const std::filesystem::path file = (keep ? std::filesystem::path(keep) : dir.path()) / picture;
    ASSERT_TRUE(renderer.screenshot(*f.tree, file));
    SDL_Surface* png = IMG_Load(file.string().c_str());
    ASSERT_NE(png, nullptr);
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(png, SDL_PIXELFORMAT_ARGB8888, 0);
    ASSERT_EQ(rgb->w, 1080);
    for (std::size_t i = 0; i < panels.size(); ++i) {
        auto* bar = panels[i]->get_node_as<engine::ColorRect>("%ItemColor");
        const engine::Rect2 r = bar->get_global_rect();
        const SDL_Color got = pixel_at(rgb, {r.x + r.w / 2, r.y + r.h / 2});
        const engine::Color want = engine::Color::from_hex(Const::quality_color(qualities[i]));
        EXPECT_NEAR(got.r, want.r * 255, 3) << i;
        EXPECT_NEAR(got.g, want.g * 255, 3) << i;
        EXPECT_NEAR(got.b, want.b * 255, 3) << i;
    }
    SDL_FreeSurface(rgb);
    SDL_FreeSurface(png);
}

// One tooltip shows at a time in the game: the comparison, then the display form.
TEST(TooltipScreenshot, TheFormsStayInThePagesAreaApartAndShowTheirQuality) {
    Shot shot;
    ASSERT_NE(shot.window, nullptr);
    auto& f = shot.fixture;
    engine::Renderer renderer(shot.window->sdl_renderer(), f.services.get<engine::Fonts>(),
                              f.services.get<engine::TextureCache>());
    f.gui->set_metrics(&renderer);

    auto* worn = add_panel(f, true, {40, 40});
    auto* active = add_panel(f, false, {40, 40});
    active->set_target_differ_item(worn);
    auto worn_ring = rich_item("聚灵戒指", Const::EQUIPMENT_QUALITY::BLUE, Const::EQUIPMENT_TYPE::戒指,
                               "Assets/Texture/Icons/戒指/2.png");
    auto new_ring = rich_item("苍穹之誓", Const::EQUIPMENT_QUALITY::GOLD, Const::EQUIPMENT_TYPE::戒指,
                              "Assets/Texture/Icons/戒指/5.png");
    active->change_state(new_ring, false, false, false, true, worn_ring);
    check_shown(renderer, f, {worn, active}, {Const::EQUIPMENT_QUALITY::BLUE, Const::EQUIPMENT_QUALITY::GOLD},
                "tooltip_comparison.png");

    // Opened at the bottom right corner of the canvas: flipped up and left, above the strips.
    active->close();
    auto* display = add_panel(f, false, {1040, 1880});
    display->change_state(rich_item("御风胸甲", Const::EQUIPMENT_QUALITY::YELLOW, Const::EQUIPMENT_TYPE::胸甲,
                                    "Assets/Texture/Icons/胸甲/1.png"),
                          false, false, true);
    check_shown(renderer, f, {display}, {Const::EQUIPMENT_QUALITY::YELLOW}, "tooltip_display.png");
    f.gui->set_metrics(&f.canvas);  // the renderer goes before the Gui that measures with it
}

}  // namespace
