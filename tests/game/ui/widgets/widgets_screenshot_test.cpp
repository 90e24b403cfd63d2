// How the shared widgets look on the 1080 × 1920 canvas: a popup over the field with tips and damage numbers,
// the stat comparison, the level-up summary, and the dressing panel with reward cells and chips. Set
// ASCEND_WIDGET_SHOTS to a folder to keep the pictures for a look.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>

#include "engine/platform/window.h"
#include "engine/render/canvas_layer.h"
#include "engine/render/renderer.h"
#include "engine/render/texture_cache.h"
#include "engine/text/fonts.h"
#include "engine/ui/box_container.h"
#include "engine/ui/color_rect.h"
#include "game/global/builder.h"
#include "game/resources/character_data.h"
#include "game/ui/widgets/damage_lable.h"
#include "game/ui/widgets/item_arrow.h"
#include "game/ui/widgets/level_up_summary.h"
#include "game/ui/widgets/popup.h"
#include "game/ui/widgets/property_contrast.h"
#include "game/ui/widgets/reward_item_ui.h"
#include "game/ui/widgets/tips.h"
#include "support/game_fixture.h"

namespace {

using T = game::Reward::REWARD_TYPE;

// Renders the widgets in a hidden window and saves each scene as a picture. A scene starts with
// clear(), is filled through add() or directly on the stage, runs some frames so that animations
// move on, and ends with shoot(). Most of the result is for the eye; pixel values are checked on
// the popup alone.
class WidgetsScreenshot : public ::testing::Test {
protected:
    WidgetsScreenshot() {
        auto data = std::make_shared<game::CharacterData>();
        data->set_level(11);
        // Two levels in a row: the summary tells them as one.
        data->level_up();
        data->level_up();
        fixture->master->player_data = data;
        fixture->master->player_output_data = data->copy();
    }
    // The renderer was built on the window's SDL renderer and on fonts and textures from the
    // services, so it goes before either. The window is a plain member and is destroyed after this
    // body.
    ~WidgetsScreenshot() override {
        renderer.reset();
        fixture.reset();
    }

    template <class W>
    W* add(std::string_view path, const std::function<void(W&)>& fill = {}) {
        auto node = fixture->services.get<engine::SceneLoader>().instantiate(path);
        auto* widget = dynamic_cast<W*>(node.get());
        EXPECT_TRUE(widget) << path;
        if (fill) fill(*widget);
        stage->add_child(std::move(node));
        return widget;
    }
    // A fresh stage over the deep background.
    void clear() {
        // Takes all widgets of the previous scene with it; the frame that follows lets them go
        // before the new stage is built. The first call finds no stage and skips this.
        if (stage) stage->queue_free();
        fixture->frames(1);
        stage = fixture->tree->get_root()->add_child(std::make_unique<engine::CanvasLayer>("Stage"));
        auto* back = stage->add_child(std::make_unique<engine::ColorRect>());
        back->set_size({1080, 1920});
        back->set_color(engine::Color::from_hex("1A2140"));
        back->set_mouse_filter(engine::MouseFilter::IGNORE);
    }
    // The shot as pixels (kept in ASCEND_WIDGET_SHOTS when set).
    SDL_Surface* shoot(const char* name) {
        const char* keep = std::getenv("ASCEND_WIDGET_SHOTS");
        // Without the variable the picture goes to the fixture's temporary folder.
        const std::filesystem::path file = (keep ? std::filesystem::path(keep) : dir.path()) / name;
        // The first draw lays the controls out (each top-level control before it draws); the second shows them.
        EXPECT_TRUE(renderer->screenshot(*fixture->tree, file));
        EXPECT_TRUE(renderer->screenshot(*fixture->tree, file));
        SDL_Surface* shot = IMG_Load(file.string().c_str());
        // Files may load in another pixel layout, so the picture is converted to the 32 bits per
        // pixel that pixel() reads. A failed load gives null here, which SDL_FreeSurface ignores,
        // and the caller gets null back. Otherwise the caller owns the surface and must free it.
        SDL_Surface* rgb = shot ? SDL_ConvertSurfaceFormat(shot, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
        SDL_FreeSurface(shot);
        return rgb;
    }
    static SDL_Color pixel(SDL_Surface* rgb, int x, int y) {
        // Takes the pixels as one run of 32-bit values without gaps between rows, which holds for
        // the format shoot() converts to. In a picture 1080 wide, (20, 1800) is entry 1800 * 1080
        // + 20 = 1944020.
        const Uint32 p = static_cast<const Uint32*>(rgb->pixels)[y * rgb->w + x];
        SDL_Color c;
        SDL_GetRGB(p, rgb->format, &c.r, &c.g, &c.b);
        return c;
    }

    // The window outlives the services (closing it shuts SDL down); the renderer goes first.
    std::unique_ptr<engine::Window> window =
        engine::Window::open({.title = "widgets", .width = 1080, .height = 1920, .hidden = true});
    std::unique_ptr<test_support::GameFixture> fixture = std::make_unique<test_support::GameFixture>();
    // Its initialiser uses window and fixture, so it has to be declared after both: members are
    // set up in the order they are declared.
    std::unique_ptr<engine::Renderer> renderer = std::make_unique<engine::Renderer>(
        window->sdl_renderer(), fixture->services.get<engine::Fonts>(), fixture->services.get<engine::TextureCache>());
    test_support::TempDir dir;
    engine::Node* stage = nullptr;
};

TEST_F(WidgetsScreenshot, EveryWidgetDrawsFinishedOnTheCanvas) {
    clear();
    add<game::Tips>("Scene/UI/Tips", [](game::Tips& t) { t.set_text("获得 3 技能点"); });
    add<game::Tips>("Scene/UI/Tips", [](game::Tips& t) { t.set_text("背包已满"); });
    // One number with the last argument false and one with true, side by side, so the picture
    // shows both looks.
    add<game::DamageLable>("Scene/UI/DamageLable", [](game::DamageLable& d) { d.set_up({300, 1750}, "1024", false); });
    add<game::DamageLable>("Scene/UI/DamageLable", [](game::DamageLable& d) { d.set_up({760, 1750}, "8192", true); });
    add<game::Popup>("Scene/UI/Popup", [](game::Popup& p) {
        p.set_title("解锁技能");
        p.set_desc("解锁技能：[color=#C3A438]烈焰风暴[/color]\n是否立即装备？");
        p.set_show_cancel_btn(true);
    });
    // Half a second at 60 frames a second: time for the popup to open, and well within the two
    // seconds a tip stays up.
    fixture->frames(30);
    SDL_Surface* popup = shoot("popup.png");
    ASSERT_NE(popup, nullptr);
    // The dim darkens the field to 40 %; the box in the middle is the raised panel colour.
    const SDL_Color dimmed = pixel(popup, 20, 1800);
    // The backdrop is 1A2140, so red is 0x1A = 26 and 26 * 0.4 = 10.4, and blue is 0x40 = 64 and
    // 64 * 0.4 = 25.6. The margin of 3 leaves room for rounding in the blend.
    EXPECT_NEAR(dimmed.r, 0x1A * 0.4, 3);
    EXPECT_NEAR(dimmed.b, 0x40 * 0.4, 3);
    SDL_FreeSurface(popup);

    clear();
    auto* contrast = add<game::PropertyContrast>("Scene/UI/PropertyContrast");
    auto data = engine::make_map();
    // Two stats rise, one falls and one stays the same, so the picture holds a gain, a loss and an
    // unchanged line.
    data->set("max_hp", engine::make_list({120, 156}));
    data->set("damage", engine::make_list({42.5, 51.25}));
    data->set("atk_speed", engine::make_list({1.2, 1.1}));
    data->set("critical_rate", engine::make_list({0.05, 0.05}));
    contrast->show_animation(data);
    fixture->frames(30);
    // Nothing is compared here; what can fail is the drawing or saving, which shoot() checks
    // itself.
    SDL_FreeSurface(shoot("contrast.png"));

    clear();
    // The level-ups go in before the summary joins the stage, so its first frame already has them.
    // They are the two from the constructor, level 11 to 13.
    add<game::LevelUpSummary>("Scene/UI/LevelUpAnimation", [this](game::LevelUpSummary& summary) {
        summary.add_level_ups(*fixture->master->get_player_level_up_info());
    });
    fixture->frames(30);
    SDL_FreeSurface(shoot("level_up.png"));

    clear();
    auto* column = stage->add_child(std::make_unique<engine::VBoxContainer>());
    // 60 from the left and 960 wide leaves the same 60 free on the right of the 1080 canvas.
    column->set_position({60, 200});
    column->set_size({960, 0});
    column->set_separation(48);
    column->add_child(fixture->services.get<engine::SceneLoader>().instantiate("Scene/UI/PlayerChangeCloth"));
    auto* rewards = column->add_child(std::make_unique<engine::HBoxContainer>());
    rewards->set_separation(16);
    // 123456 is there for the shortened form, 12.3万, next to amounts short enough to be written in
    // full.
    for (const auto& [type, value] :
         {std::pair{T::COINS, 350}, {T::GACHA_MONEY, 20}, {T::XP_BOOK_1, 123456}, {T::MONEY_PURPLE, 8}}) {
        auto node = fixture->services.get<game::Builder>().build_a_reward_item_ui();
        // The cell is filled after it has joined the row, the same order as in the reward cell's
        // own test.
        static_cast<game::RewardItemUi*>(rewards->add_child(std::move(node)))->update_ui(game::Reward(type, value));
    }
    auto* chips = column->add_child(std::make_unique<engine::HBoxContainer>());
    chips->set_separation(16);
    for (int i = 1; i <= 4; ++i) {
        auto node = fixture->services.get<engine::SceneLoader>().instantiate("Scene/UI/ItemArrow");
        // The pointer is taken before the node moves into the row and is used to set icon and text
        // first, so the chip joins complete. The texts run 3, 6, 9 and 12, which puts one- and
        // two-digit counts in the picture.
        auto* chip = static_cast<game::ItemArrow*>(node.get());
        chip->set_icon_path("Assets/UI/Icons/XpBook" + std::to_string(i) + ".png");
        chip->set_desc(std::to_string(i * 3));
        chips->add_child(std::move(node));
    }
    fixture->frames(5);
    SDL_FreeSurface(shoot("dressing.png"));
}

}  // namespace
