// The gallery built in a headless game (hidden window, software renderer, the real tables and pictures): every
// page, scrolled from top to bottom, screenshots as a real picture at 540 × 960 and at 1080 × 1920; every page's
// controls are found by name; the item grid holds all fifteen kinds in all five qualities; tabs, sounds, volumes
// and the dialogue answer the player. Set ASCEND_GALLERY_SHOTS to a folder to keep the screenshots for a look.
#include "game/gallery/gallery.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/asset_index.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/services.h"
#include "engine/graph/graph_view.h"
#include "engine/input/input_event.h"
#include "engine/platform/window.h"
#include "engine/render/renderer.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/scene_tree.h"
#include "engine/text/fonts.h"
#include "engine/ui/button.h"
#include "engine/ui/dialogue_balloon.h"
#include "engine/ui/gui.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_container.h"
#include "engine/ui/slider.h"
#include "engine/ui/tab_container.h"
#include "engine/ui/texture_rect.h"
#include "game/global/game_services.h"
#include "game/global/master.h"
#include "game/global/sound_manager.h"
#include "game/items/inventory_item.h"
#include "game/items/item_texts.h"
#include "game/leaderboard/leaderboard_client.h"
#include "support/temp_dir.h"
#include "support/test_game_config.h"

namespace {

const std::filesystem::path RES = ASCEND_RES_DIR;
// In tab order: entry i opens page i. The tests index this list by tab number, so a new page needs
// its button at the same place.
const std::vector<const char*> PAGE_BUTTONS{"ControlsTab", "ItemsTab", "FontsTab", "SoundTab", "GraphTab"};

// A game as `ascend --gallery` runs it, drawing into a hidden window. The window outlives the services (closing
// it shuts SDL down); the renderer goes first.
struct GalleryGame {
    // The window comes first because the renderer draws through it, and the services before the
    // renderer because it takes its fonts and textures from them. The scene is set last, once the
    // gui has its metrics.
    GalleryGame() {
        engine::set_log_quiet(true);
        window = engine::Window::open({.title = "gallery", .width = 540, .height = 960, .hidden = true});
        game::install_game_services(services, test_support::test_game_config(saves.path(), 3));
        std::string error;
        // A failed start is only reported here, since a fatal assertion cannot be used in a
        // constructor. The result stays in started for tests that depend on the tables.
        started = services.get<game::Master>().start(RES, &services.get<game::LeaderboardClient>(), {}, error);
        EXPECT_TRUE(started) << error;
        // Without a window there is no renderer and no scene, and gallery() would dereference
        // null. Tests that draw or click assert on window first.
        if (!window) return;
        renderer = std::make_unique<engine::Renderer>(window->sdl_renderer(), services.get<engine::Fonts>(),
                                                      services.get<engine::TextureCache>());
        gui().set_metrics(renderer.get());
        // Ties a layout pass to drawing, so control rectangles are current after a frame is drawn.
        // The callback holds this, so the game must stay where it was constructed.
        renderer->set_before_draw([this] { gui().update_layout(); });
        tree().set_current_scene(game::build_gallery());
    }

    engine::SceneTree& tree() { return services.get<engine::SceneTree>(); }
    engine::Gui& gui() { return services.get<engine::Gui>(); }
    engine::Node& gallery() { return *tree().get_current_scene(); }
    // Null both when no node has the name and when the node is of another type, so one null check
    // covers the two.
    template <class T = engine::Control>
    T* find(const std::string& name) {
        return dynamic_cast<T*>(gallery().find_child(name));
    }
    engine::TabContainer& tabs() { return *find<engine::TabContainer>("GalleryTabs"); }
    void frame() { tree().advance(1.0 / 60); }
    // A click is a press and a release at the same point, pushed one after the other without
    // advancing the tree.
    void click(engine::Vec2 at) {
        for (bool pressed : {true, false}) {
            engine::InputEvent e;
            e.kind = engine::InputKind::MOUSE_BUTTON;
            e.button = engine::MouseButton::LEFT;
            e.pressed = pressed;
            e.position = at;
            tree().push_input(e);
        }
    }
    // Aims at the rectangle of the last layout. After a change of page or scroll position, lay out
    // again first, or the click may land on the old place.
    void click(const engine::Control& control) { click(control.get_global_rect().center()); }

    // Declared first so that it is destroyed last: the services save into this folder, and they
    // must be gone before it is.
    test_support::TempDir saves;
    std::unique_ptr<engine::Window> window;
    engine::Services services;
    std::unique_ptr<engine::Renderer> renderer;
    bool started = false;
};

// What a screenshot shows, read back from its PNG.
struct Shot {
    int width = 0, height = 0;
    std::size_t colours = 0;  // distinct colours (to 4 bits a channel)
    double centre_ink = 0;    // share of the middle third that is not the canvas background
};

// An unreadable file gives a Shot of zeros, which then fails the size check instead of crashing.
// The picture is converted to ARGB8888 so that each pixel reads as one 32-bit value whatever
// format the PNG was loaded in.
Shot read_shot(const std::filesystem::path& file) {
    Shot shot;
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    if (!loaded) return shot;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    shot.width = argb->w;
    shot.height = argb->h;
    std::set<Uint32> colours;
    std::size_t centre = 0, ink = 0;
    for (int y = 0; y < argb->h; ++y) {
        // Pitch is the length of a row in bytes and can exceed four times the width, so the row is
        // found by bytes before the cast.
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) + y * argb->pitch);
        for (int x = 0; x < argb->w; ++x) {
            // Drops alpha; only the colour is compared.
            const Uint32 rgb = row[x] & 0xFFFFFF;
            // Keeps the upper four bits of each channel: 0x123456 becomes 0x103050. Slight shading
            // then does not pass for many colours.
            colours.insert(rgb & 0xF0F0F0);
            // The middle third both ways. At 540 × 960 that is x from 180 to 359 and y from 320 to
            // 639, or 57,600 pixels.
            if (y >= argb->h / 3 && y < argb->h * 2 / 3 && x >= argb->w / 3 && x < argb->w * 2 / 3) {
                ++centre;
                // Compared at full precision, so even a colour one step from the background counts
                // as drawn.
                if (rgb != 0x0E1224) ++ink;
            }
        }
    }
    SDL_FreeSurface(argb);
    shot.colours = colours.size();
    // A picture too small to have a middle third would otherwise divide by zero.
    shot.centre_ink = centre ? double(ink) / double(centre) : 0;
    return shot;
}

// Screenshots every page from its top to its bottom, a screen at a time; each must look like a screen of the game:
// the output's size, many colours, something drawn in its middle third.
void expect_every_page_drawn(GalleryGame& g, const std::string& size_name, int width, int height) {
    // When the variable is unset this is null and the shots go to the scratch folder, which lasts
    // only as long as this call.
    const char* keep = std::getenv("ASCEND_GALLERY_SHOTS");
    test_support::TempDir scratch;
    const std::filesystem::path dir = keep ? std::filesystem::path(keep) : scratch.path();
    for (int tab = 0; tab < g.tabs().get_tab_count(); ++tab) {
        // The click below aims at the button's rectangle, which has to be laid out first.
        g.gui().update_layout();
        g.click(*g.find(PAGE_BUTTONS[static_cast<std::size_t>(tab)]));
        // A fatal failure leaves only this function, so the test that called it carries on with
        // its next step.
        ASSERT_EQ(g.tabs().get_current_tab(), tab);
        auto* page = dynamic_cast<engine::ScrollContainer*>(g.tabs().get_tab_control(tab));
        ASSERT_NE(page, nullptr);
        double y = 0;
        // The end is tested after the shot, so a page that fits on the screen still gets one
        // picture and a longer one gets its very bottom.
        for (int index = 0;; ++index) {
            page->set_scroll_vertical(y);
            g.renderer->draw_frame(g.tree());  // the frame before, as the running game has drawn it
            // For example ControlsPage-540x960-0.png. Page, size and index together keep the two
            // rounds from overwriting each other in a kept folder.
            const auto file = dir / (page->get_name() + "-" + size_name + "-" + std::to_string(index) + ".png");
            ASSERT_TRUE(g.renderer->screenshot(g.tree(), file));
            const Shot shot = read_shot(file);
            SCOPED_TRACE(file.string());
            EXPECT_EQ(shot.width, width);
            EXPECT_EQ(shot.height, height);
            // Catches a blank or nearly flat screen, which has few distinct colours even when its
            // size is right.
            EXPECT_GE(shot.colours, 40u);
            // At 540 × 960 this asks for more than 2,880 of the 57,600 middle pixels.
            EXPECT_GT(shot.centre_ink, 0.05);
            // Read after drawing, when the layout of this frame has settled how far the page can
            // scroll.
            const double bottom = page->get_max_scroll().y;
            if (y >= bottom) break;
            // Steps by nine tenths of the view so that neighbouring shots overlap, and stops
            // exactly at the bottom. With a view of 800 and a bottom of 1000 the shots are at 0,
            // 720 and 1000.
            y = std::min(bottom, y + page->get_size().y * 0.9);
        }
    }
}

TEST(Gallery, EveryPageScreenshotsAsAScreenAt540x960AndFullHd) {
    GalleryGame g;
    ASSERT_NE(g.window, nullptr);
    // Must match the length of PAGE_BUTTONS, which the helper indexes by tab.
    ASSERT_EQ(g.tabs().get_tab_count(), 5);
    expect_every_page_drawn(g, "540x960", 540, 960);
    // Full screen on a phone or a full-HD monitor: the same canvas at twice the scale.
    SDL_SetWindowSize(g.window->sdl_window(), 1080, 1920);
    // Handles the resize that was just queued, before the second round expects pictures of the new
    // size.
    g.window->pump_events(nullptr);
    expect_every_page_drawn(g, "1080x1920", 1080, 1920);
}

TEST(Gallery, EveryPageHoldsItsControlsByName) {
    GalleryGame g;
    struct Page {
        const char* page;
        std::vector<const char*> controls;
    };
    // Entry i is also expected to be tab i, so the order here matters as much as the names.
    const std::vector<Page> pages{
        {"ControlsPage", {"StandardButton",  "PrimaryButton",
                          "FlatButton",      "DisabledButton",
                          "IconButton",      "IconOnlyButton",
                          "ToggleButton",    "NormalSample",
                          "HoverSample",     "PressedSample",
                          "DisabledSample",  "SelectedSample",
                          "MenuBagButton",   "DamageNumbersCheck",
                          "MuteCheck",       "BrightnessSlider",
                          "HpBar",           "MpBar",
                          "XpBar",           "HpPictureBar",
                          "CooldownBar",     "NameEdit",
                          "ReadOnlyEdit",    "WrappedText",
                          "ItemDescription", "PlainPanel",
                          "RaisedPanel",     "FieldPanel",
                          "RankingList",     "InnerTabs",
                          "PaletteGrid"}},
        {"ItemsPage", {"EquipmentGrid", "IconGrid"}},
        {"FontsPage",
         {"TitleSample", "PageTitleSample", "BodySample", "SmallSample", "BarNumberSample", "DamageSample",
          "CriticalSample", "GrassStrip", "SandStrip", "SnowStrip", "ShadowStrip", "NumberGrid"}},
        {"SoundPage",
         {"NowPlaying", "ClickSound", "PopupSound", "HitSound", "CollectCoinSound", "TownMusic", "BattleMusic",
          "StopMusic", "MasterVolume", "GameVolume", "UiVolume", "MusicVolume"}},
        {"GraphPage", {"TalentGraph", "OpenDialogue"}},
    };
    for (std::size_t i = 0; i < pages.size(); ++i) {
        // The page is looked up in the whole gallery but its controls only below the page, so a
        // control that moved to another page is reported. Missing controls do not stop the loop,
        // and one run names them all.
        engine::Control* page = g.find(pages[i].page);
        ASSERT_NE(page, nullptr) << pages[i].page;
        EXPECT_EQ(g.tabs().get_tab_control(static_cast<int>(i)), page);
        for (const char* name : pages[i].controls)
            EXPECT_NE(dynamic_cast<engine::Control*>(page->find_child(name)), nullptr) << pages[i].page << "/" << name;
    }
}

TEST(Gallery, ItemGridShowsEveryKindInEveryQualityOnItsCell) {
    GalleryGame g;
    using Q = game::Const::EQUIPMENT_QUALITY;
    // One item for each kind: every melee weapon type, every ranged weapon type, then each other
    // equipment type once.
    std::vector<game::InventoryItem> kinds;
    for (auto weapon : game::Const::all_members<game::Const::WEAPONS_TYPE>()) {
        game::InventoryItem item;
        item.type = game::Const::EQUIPMENT_TYPE::武器;
        item.weapon_type = weapon;
        kinds.push_back(item);
    }
    for (auto ranged : game::Const::all_members<game::Const::RANGED_WEAPONS_TYPE>()) {
        game::InventoryItem item;
        item.type = game::Const::EQUIPMENT_TYPE::远程武器;
        item.ranged_weapon_type = ranged;
        kinds.push_back(item);
    }
    for (auto type : game::Const::all_members<game::Const::EQUIPMENT_TYPE>()) {
        // These two are already covered by their weapon types; adding them again would count them
        // twice.
        if (type == game::Const::EQUIPMENT_TYPE::武器 || type == game::Const::EQUIPMENT_TYPE::远程武器) continue;
        game::InventoryItem item;
        item.type = type;
        kinds.push_back(item);
    }
    // Fifteen kinds in five qualities give the 75 cells expected below.
    ASSERT_EQ(kinds.size(), 15u);
    engine::Control* grid = g.find("EquipmentGrid");
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->get_child_count(), 75u);
    // Collects distinct pictures over all 75 cells. One picture for each kind would leave at most
    // fifteen, so the final check needs at least one kind to change its picture with quality.
    std::set<std::string> pictures;
    for (game::InventoryItem& item : kinds) {
        for (Q quality : game::Const::all_members<Q>()) {
            // Changes the shared item in place; the text and the expected background below both
            // follow from this quality.
            item.quality = quality;
            // The text is also the stem of the cell's node names, with Label, CellBackground and
            // CellPicture added. Two cells with the same text could not be told apart.
            const std::string text = g.services.get<game::Master>().get_rate_text_from_item(&item);
            SCOPED_TRACE(text);
            auto* label = dynamic_cast<engine::Label*>(grid->find_child(text + "Label"));
            ASSERT_NE(label, nullptr);
            EXPECT_EQ(label->get_text(), text);
            auto* back = dynamic_cast<engine::TextureRect*>(grid->find_child(text + "CellBackground"));
            ASSERT_NE(back, nullptr);
            EXPECT_EQ(back->get_texture(), game::quality_background(quality));
            auto* picture = dynamic_cast<engine::TextureRect*>(grid->find_child(text + "CellPicture"));
            ASSERT_NE(picture, nullptr);
            // Only the folder is fixed by the kind; the picture within it may vary, so the path is
            // checked by its start and then for existence.
            EXPECT_TRUE(picture->get_texture().starts_with(game::icon_directory(item))) << picture->get_texture();
            EXPECT_TRUE(g.services.get<engine::AssetIndex>().exists(picture->get_texture()));
            pictures.insert(picture->get_texture());
        }
    }
    // Each kind varies its picture across the qualities, as drops do.
    EXPECT_GT(pictures.size(), 15u);
}

TEST(Gallery, ThePageButtonsShowTheirPageAndStaySelected) {
    GalleryGame g;
    ASSERT_NE(g.window, nullptr);
    const std::vector<const char*>& buttons = PAGE_BUTTONS;
    // Each page in turn, then the shown one pressed again: it stays.
    for (int pressed : {3, 1, 1, 0}) {
        g.renderer->draw_frame(g.tree());  // lays the screen out
        g.click(*g.find(buttons[static_cast<std::size_t>(pressed)]));
        SCOPED_TRACE(buttons[static_cast<std::size_t>(pressed)]);
        EXPECT_EQ(g.tabs().get_current_tab(), pressed);
        // Goes over all the tabs, not just the pressed one, so a page left visible or a button
        // left selected from the previous step is caught.
        for (int i = 0; i < g.tabs().get_tab_count(); ++i) {
            EXPECT_EQ(g.tabs().get_tab_control(i)->is_visible(), i == pressed) << i;
            EXPECT_EQ(g.find<engine::Button>(buttons[static_cast<std::size_t>(i)])->is_button_pressed(), i == pressed)
                << i;
        }
    }
}

TEST(Gallery, SoundButtonsPlayAndSayWhatPlays) {
    GalleryGame g;
    ASSERT_NE(g.window, nullptr);
    auto* status = g.find<engine::Label>("NowPlaying");
    ASSERT_NE(status, nullptr);
    g.gui().update_layout();
    // The sound buttons can be clicked only while their page is the one shown.
    g.click(*g.find("SoundTab"));
    struct Case {
        const char* button;
        const char* shown;
    };
    // The order counts: stopping comes after the battle music, so there is music to stop, and each
    // text must replace the one before.
    for (const Case& c : {Case{"ClickSound", "正在播放：点击"}, Case{"HitSound", "正在播放：打击"},
                          Case{"BattleMusic", "正在播放：战斗"}, Case{"StopMusic", "音乐已停止"}}) {
        auto* button = g.find<engine::Button>(c.button);
        ASSERT_NE(button, nullptr) << c.button;
        // The previous click changed the status text, so the layout is refreshed before the next
        // button's rectangle is used.
        g.gui().update_layout();
        g.click(*button);
        EXPECT_EQ(status->get_text(), c.shown);
    }
}

TEST(Gallery, VolumeSlidersSetTheBusesAsLinearGains) {
    GalleryGame g;
    auto& sound = g.services.get<game::SoundManager>();
    struct Case {
        const char* slider;
        const char* bus;
        double gain;
        double db;
        const char* shown;
    };
    // The decibels are 20 · log10(gain): 0.5 gives -6.0206, 0.1 gives -20, 1 gives 0, and 0 gives
    // minus infinity, which is silence.
    for (const Case& c : {Case{"MasterVolume", game::SoundManager::MASTER_BUS, 0.5, -6.0206, "50%"},
                          Case{"GameVolume", game::SoundManager::GAME_BUS, 1.0, 0.0, "100%"},
                          Case{"UiVolume", game::SoundManager::UI_BUS, 0.1, -20.0, "10%"},
                          Case{"MusicVolume", game::SoundManager::MUSIC_BUS, 0.0, -INFINITY, "0%"}}) {
        SCOPED_TRACE(c.slider);
        auto* slider = g.find<engine::HSlider>(c.slider);
        ASSERT_NE(slider, nullptr);
        EXPECT_DOUBLE_EQ(slider->get_value(), 1.0);  // the buses start at 0 dB
        // Set on the slider and read back from the sound manager, so the link between the two is
        // what is tested.
        slider->set_value(c.gain);
        // Infinity needs its own branch: minus infinity less itself is not a number, so a nearness
        // check would fail even on the right value. The sign is checked too.
        if (std::isinf(c.db)) {
            EXPECT_TRUE(std::isinf(sound.bus_volume_db(c.bus)) && sound.bus_volume_db(c.bus) < 0);
        } else {
            EXPECT_NEAR(sound.bus_volume_db(c.bus), c.db, 1e-3);
        }
        // The label showing the percentage is named after its slider with Value added.
        EXPECT_EQ(g.find<engine::Label>(std::string(c.slider) + "Value")->get_text(), c.shown);
    }
}

TEST(Gallery, TheTalentTreeComesFromTheTableAndTheDialogueOpensOverTheScreen) {
    GalleryGame g;
    ASSERT_TRUE(g.started);
    auto* graph = g.find<engine::GraphView>("TalentGraph");
    ASSERT_NE(graph, nullptr);
    const auto& rows = g.services.get<game::Master>().tables().TbTalentBuffs.get_data_list();
    // The graph shows ten talents beside its root, so the table has to supply at least that many
    // rows.
    ASSERT_GE(rows.size(), 10u);
    ASSERT_EQ(graph->graph().size(), 11u);  // the root and ten talents
    // Node 1 is the first after the root and must carry the id of the table's first row, written
    // as text.
    EXPECT_EQ(graph->graph().node(1)->data->id, std::to_string(rows[0]->id));
    EXPECT_EQ(graph->get_budget(), 1);
    int active = 0;
    for (const auto& node : graph->graph().nodes()) active += node.active ? 1 : 0;
    EXPECT_EQ(active, 4);  // the root and three talents

    auto* open = g.find<engine::Button>("OpenDialogue");
    ASSERT_NE(open, nullptr);
    ASSERT_NE(g.window, nullptr);
    g.gui().update_layout();
    // The button was found while its page was hidden, but the page has to be shown before it can
    // be clicked.
    g.click(*g.find("GraphTab"));
    auto* page = dynamic_cast<engine::ScrollContainer*>(g.find("GraphPage"));
    ASSERT_NE(page, nullptr);
    g.gui().update_layout();
    page->ensure_control_visible(*open);  // below the talent graph
    // Scrolling moved the button, so its rectangle is worked out again before the click.
    g.gui().update_layout();
    g.click(*open);
    auto* balloon = g.find<engine::DialogueBalloon>("DialogueBalloon");
    ASSERT_NE(balloon, nullptr);
    EXPECT_TRUE(balloon->is_visible());
    // The balloon belongs to the screen and not to the scrolling page, so it lies over everything
    // and does not move with the page.
    EXPECT_EQ(balloon->get_parent(), g.find("GalleryScreen"));
}

}  // namespace
