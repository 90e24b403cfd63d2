// Save-slot entries: what an empty, a saved and a damaged slot show, the way in, the way to a new hero, and
// deletion, which shows the slot empty at once.
#include "game/ui/front/save_panel_item.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/text/utf8.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/resources/character_data.h"
#include "support/damaged_saves.h"
#include "support/game_fixture.h"

namespace {

using game::SavePanelItem;

class SavePanelItemTest : public ::testing::Test {
protected:
    SavePanelItem* entry(std::int64_t slot) {
        auto* item = fixture.instance<SavePanelItem>("Scene/UI/SavePanelItem");
        item->set_slot(slot);
        item->enter_game.connect(listener, [this] { ++entered; });
        item->enter_creat.connect(listener, [this] { ++created; });
        return item;
    }

    // A hero of `level` named `name` saved in `slot`, written by a saver of its own so the active set stays empty.
    void save_hero(const std::string& slot, std::int64_t level, const std::string& name) {
        game::TesselSaver writer(fixture.saves.path(), fixture.services.get<engine::RecordTypes>());
        auto hero = std::make_shared<game::CharacterData>();
        hero->set_level(level);
        writer.set_data("player_output_data", hero);
        writer.set_data("player_name", name);
        ASSERT_TRUE(writer.save(slot));
    }

    static std::string text(const SavePanelItem& item, const char* label) {
        return item.get_node_as<engine::Label>(label)->get_text();
    }
    static engine::Button& enter_btn(const SavePanelItem& item) {
        return *item.get_node_as<engine::Button>("%EnterBtn");
    }
    static engine::Button& del_btn(const SavePanelItem& item) { return *item.get_node_as<engine::Button>("%DelBtn"); }

    static void expect_empty(const SavePanelItem& item) {
        EXPECT_EQ(text(item, "%LevelLabel"), "");
        EXPECT_EQ(text(item, "%NameLabel"), SavePanelItem::EMPTY_NAME);
        EXPECT_EQ(enter_btn(item).get_text(), SavePanelItem::NEW_TEXT);
        EXPECT_FALSE(enter_btn(item).is_disabled());
        EXPECT_FALSE(del_btn(item).is_visible());
    }

    test_support::GameFixture fixture;
    engine::Object listener;
    int entered = 0;
    int created = 0;
};

TEST_F(SavePanelItemTest, SlotNumbersNameTheirLocations) {
    const game::TesselSaver& saver = *fixture.saver;
    EXPECT_EQ(SavePanelItem::location_of(1, saver), saver.save_path());
    EXPECT_EQ(SavePanelItem::location_of(2, saver), saver.save_path2());
    EXPECT_EQ(SavePanelItem::location_of(3, saver), saver.save_path3());
    EXPECT_EQ(saver.slot_file(SavePanelItem::location_of(0, saver)),
              saver.slot_file(SavePanelItem::location_of(4, saver)));
    EXPECT_NE(saver.slot_file(SavePanelItem::location_of(4, saver)), saver.slot_file(saver.save_path()));
}

TEST_F(SavePanelItemTest, EmptySlotOffersANewHeroInThatSlot) {
    SavePanelItem* item = entry(2);
    expect_empty(*item);
    fixture.master->should_load.set(false);
    ASSERT_TRUE(fixture.click(enter_btn(*item)));
    EXPECT_EQ(created, 1);
    EXPECT_EQ(entered, 0);
    EXPECT_EQ(fixture.master->current_save_slot(), fixture.saver->save_path2()) << "set before creation";
    EXPECT_FALSE(fixture.master->should_load());
}

TEST_F(SavePanelItemTest, SavedSlotShowsItsHeroAndEntersLoadingIt) {
    save_hero(fixture.saver->save_path3(), 23, "云中客");
    SavePanelItem* item = entry(3);
    EXPECT_EQ(text(*item, "%LevelLabel"), "Lv. 23");
    EXPECT_EQ(text(*item, "%NameLabel"), "云中客");
    EXPECT_EQ(enter_btn(*item).get_text(), SavePanelItem::ENTER_TEXT);
    EXPECT_TRUE(del_btn(*item).is_visible());
    EXPECT_FALSE(fixture.saver->has_key("player_name")) << "showing a slot does not load it";

    ASSERT_TRUE(fixture.click(enter_btn(*item)));
    EXPECT_EQ(entered, 1);
    EXPECT_EQ(created, 0);
    EXPECT_EQ(fixture.master->current_save_slot(), fixture.saver->save_path3());
    EXPECT_TRUE(fixture.master->should_load());
}

TEST_F(SavePanelItemTest, DeletingASavedSlotShowsItEmptyAtOnce) {
    save_hero(fixture.saver->save_path(), 5, "小明");
    SavePanelItem* item = entry(1);
    ASSERT_TRUE(fixture.click(del_btn(*item)));
    expect_empty(*item);
    EXPECT_EQ(fixture.saver->slot_status(fixture.saver->save_path()), engine::SlotStatus::MISSING);
}

TEST_F(SavePanelItemTest, DamagedSlotShowsDamagedOffersNoNewHeroAndCanBeDeleted) {
    for (const test_support::DamagedSave& damaged : test_support::damaged_saves()) {
        SCOPED_TRACE(damaged.name);
        const std::string& slot = fixture.saver->save_path2();
        damaged.make(fixture.saver->slot_file(slot));
        SavePanelItem* item = entry(2);
        EXPECT_EQ(text(*item, "%NameLabel"), SavePanelItem::DAMAGED_NAME);
        EXPECT_EQ(text(*item, "%LevelLabel"), "");
        EXPECT_NE(enter_btn(*item).get_text(), SavePanelItem::NEW_TEXT);
        EXPECT_TRUE(enter_btn(*item).is_disabled());
        fixture.master->current_save_slot.set("");
        item->press_enter();
        EXPECT_EQ(entered + created, 0);
        EXPECT_TRUE(fixture.master->current_save_slot().empty());
        EXPECT_TRUE(std::filesystem::exists(fixture.saver->slot_file(slot))) << "showing it leaves it alone";

        ASSERT_TRUE(del_btn(*item).is_visible());
        ASSERT_TRUE(fixture.click(del_btn(*item)));
        expect_empty(*item);
        item->queue_free();
        fixture.frames();
    }
}

TEST_F(SavePanelItemTest, ALongStoredNameIsCutSoTheButtonsStayInThePanel) {
    const std::string long_chinese = [] {
        std::string name;
        for (int i = 0; i < 40; ++i) name += "云中一剑客";
        return name;
    }();
    struct Case {
        const char* what;
        std::string name;
        bool cut;
    };
    const Case cases[] = {
        {"short", "云中客", false},
        {"seven Chinese characters", "云中一剑客行者", false},
        {"two hundred Chinese characters", long_chinese, true},
        {"one long Latin word", std::string(300, 'W'), true},
        {"Latin words", "The Wandering Swordsman Of The Northern Peaks", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        save_hero(fixture.saver->save_path(), 3, c.name);
        SavePanelItem* item = entry(1);
        item->set_size({1016, 232});
        fixture.gui->update_layout();
        const std::string shown = text(*item, "%NameLabel");
        EXPECT_EQ(item->get_shown_name(), c.name);
        if (c.cut) {
            ASSERT_TRUE(shown.ends_with(SavePanelItem::ELLIPSIS)) << shown;
            const std::string kept = shown.substr(0, shown.size() - std::string(SavePanelItem::ELLIPSIS).size());
            EXPECT_FALSE(kept.empty());
            EXPECT_TRUE(c.name.starts_with(kept));
        } else {
            EXPECT_EQ(shown, c.name);
        }
        const engine::Rect2 panel = item->get_global_rect();
        const engine::Rect2 label = item->get_node_as<engine::Control>("%NameLabel")->get_global_rect();
        EXPECT_LE(label.x + label.w, del_btn(*item).get_global_rect().x);
        for (const engine::Button* button : {&del_btn(*item), &enter_btn(*item)}) {
            const engine::Rect2 r = button->get_global_rect();
            EXPECT_LE(r.x + r.w, panel.x + panel.w) << button->get_name();
        }
        item->queue_free();
        fixture.frames();
    }
}

TEST_F(SavePanelItemTest, ACutNameGrowsBackWhenThereIsRoom) {
    const std::string name = std::string(60, 'W');
    save_hero(fixture.saver->save_path(), 3, name);
    SavePanelItem* item = entry(1);
    std::size_t previous = 0;
    for (const double width : {700.0, 1016.0, 2400.0}) {
        item->set_size({width, 232});
        fixture.gui->update_layout();
        const std::size_t shown = engine::utf8_decode(text(*item, "%NameLabel")).size();
        EXPECT_GT(shown, previous) << width;
        previous = shown;
    }
    EXPECT_EQ(text(*item, "%NameLabel"), name) << "whole once it fits";
}

}  // namespace
