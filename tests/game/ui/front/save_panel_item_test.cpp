// Save-slot entries: what an empty, a saved and a damaged slot show, the way in, the way to a new hero, the
// command line agreeing with the panel about every kind of slot, restoring a damaged slot's backup, and deletion,
// which asks first and then shows the slot empty.
#include "game/ui/front/save_panel_item.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>

#include "app/simulation.h"
#include "engine/text/utf8.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/resources/character_data.h"
#include "support/damaged_saves.h"
#include "support/game_fixture.h"

namespace {

using game::SavePanelItem;

// Each test gets its own slots folder, its own saver and a listener that counts the two ways out
// of an entry. A test writes a slot's files first and then builds the entry over them, because the
// entry's labels and buttons are read straight after entry() returns.
class SavePanelItemTest : public ::testing::Test {
protected:
    // Builds the entry from its scene and points it at `slot` before anything is checked. The
    // signals are connected for each new entry while the counters belong to the test, so a test
    // that builds several entries sees their presses added together.
    SavePanelItem* entry(std::int64_t slot) {
        auto* item = fixture.instance<SavePanelItem>("Scene/UI/SavePanelItem");
        item->set_slot(slot);
        item->enter_game.connect(listener, [this] { ++entered; });
        item->enter_creat.connect(listener, [this] { ++created; });
        return item;
    }

    // A hero of `level` named `name` saved in `slot`, written by a saver of its own so the active set stays empty.
    void save_hero(const std::string& slot, std::int64_t level, const std::string& name) {
        // It writes into the same folder that the fixture's saver reads, so the file it leaves is
        // the one the panel finds.
        game::TesselSaver writer(fixture.saves.path(), fixture.services.get<engine::RecordTypes>());
        auto hero = std::make_shared<game::CharacterData>();
        hero->set_level(level);
        writer.set_data("player_output_data", hero);
        writer.set_data("player_name", name);
        // A fatal assertion returns from this helper only. The calling test goes on, and its later
        // checks fail against a slot without the hero.
        ASSERT_TRUE(writer.save(slot));
    }

    // The label is dereferenced without a check, so its path has to exist in the scene.
    static std::string text(const SavePanelItem& item, const char* label) {
        return item.get_node_as<engine::Label>(label)->get_text();
    }
    static engine::Button& enter_btn(const SavePanelItem& item) {
        return *item.get_node_as<engine::Button>("%EnterBtn");
    }
    static engine::Button& del_btn(const SavePanelItem& item) { return *item.get_node_as<engine::Button>("%DelBtn"); }

    // The question a press of DelBtn raises, answered by the test.
    struct Question {
        int asked = 0;
        std::string title;
        std::string desc;
        bool cancellable = false;
        // Kept so that the test decides when the answer comes: at once, never, or after the entry
        // has been freed.
        game::Callback yes;
    };
    // Presses DelBtn and catches the popup request on the bus, so no popup has to be built or
    // clicked. The handler writes into a local, so the request must arrive during the click
    // itself; if none does, `asked` stays 0 and `yes` stays empty.
    Question ask_on_delete(SavePanelItem& item) {
        Question q;
        engine::Object answerer;
        fixture.bus->show_popup.connect(answerer,
                                        [&q](const std::string& title, const std::string& desc, bool cancellable,
                                             const game::Callback& yes, const game::Callback&) {
                                            ++q.asked;
                                            q.title = title;
                                            q.desc = desc;
                                            q.cancellable = cancellable;
                                            q.yes = yes;
                                        });
        // ASSERT_TRUE needs a function that returns void, so a failed click is reported here and
        // the unfilled question is still returned.
        EXPECT_TRUE(fixture.click(del_btn(item)));
        return q;
    }
    // Answers yes after checking that exactly one question was raised. The check on `yes` comes
    // before the call because calling an empty callback would end the run instead of failing one
    // test.
    void confirm_delete(SavePanelItem& item) {
        const Question q = ask_on_delete(item);
        ASSERT_EQ(q.asked, 1);
        ASSERT_TRUE(q.yes);
        q.yes();
    }

    // The look shared by a slot that was never used and one that was just deleted: no level, the
    // empty name, an enabled button for a new hero and nothing to delete.
    static void expect_empty(const SavePanelItem& item) {
        EXPECT_EQ(text(item, "%LevelLabel"), "");
        EXPECT_EQ(text(item, "%NameLabel"), SavePanelItem::EMPTY_NAME);
        EXPECT_EQ(enter_btn(item).get_text(), SavePanelItem::NEW_TEXT);
        EXPECT_FALSE(enter_btn(item).is_disabled());
        EXPECT_FALSE(del_btn(item).is_visible());
    }

    test_support::GameFixture fixture;
    // Declared after the fixture and therefore destroyed before it.
    engine::Object listener;
    // Neither counter is reset within a test, so a loop either expects a total of zero or compares
    // with the count it took before the press.
    int entered = 0;
    int created = 0;
};

// Slots 1 to 3 have locations of their own. The numbers just outside that range, 0 and 4, must
// both lead to one other file.
TEST_F(SavePanelItemTest, SlotNumbersNameTheirLocations) {
    const game::TesselSaver& saver = *fixture.saver;
    EXPECT_EQ(SavePanelItem::location_of(1, saver), saver.save_path());
    EXPECT_EQ(SavePanelItem::location_of(2, saver), saver.save_path2());
    EXPECT_EQ(SavePanelItem::location_of(3, saver), saver.save_path3());
    EXPECT_EQ(saver.slot_file(SavePanelItem::location_of(0, saver)),
              saver.slot_file(SavePanelItem::location_of(4, saver)));
    // A wrong slot number must not fall back to the first slot, where it could show or overwrite a
    // real hero.
    EXPECT_NE(saver.slot_file(SavePanelItem::location_of(4, saver)), saver.slot_file(saver.save_path()));
}

TEST_F(SavePanelItemTest, EmptySlotOffersANewHeroInThatSlot) {
    SavePanelItem* item = entry(2);
    expect_empty(*item);
    // Starts from false, so the check after the click shows that the press for a new hero did not
    // ask for a load.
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

TEST_F(SavePanelItemTest, DeletingASavedSlotShowsItEmptyOnceConfirmed) {
    save_hero(fixture.saver->save_path(), 5, "小明");
    SavePanelItem* item = entry(1);
    confirm_delete(*item);
    expect_empty(*item);
    // The labels alone could be cleared without touching the disk, so the saver is asked about the
    // slot as well.
    EXPECT_EQ(fixture.saver->slot_status(fixture.saver->save_path()), engine::SlotStatus::MISSING);
}

TEST_F(SavePanelItemTest, DamagedSlotShowsDamagedOffersNoNewHeroAndCanBeDeleted) {
    // Runs through the shared list of damage kinds in one slot. The deletion that ends each round
    // is also what clears the slot for the next.
    for (const test_support::DamagedSave& damaged : test_support::damaged_saves()) {
        SCOPED_TRACE(damaged.name);
        const std::string& slot = fixture.saver->save_path2();
        damaged.make(fixture.saver->slot_file(slot));
        SavePanelItem* item = entry(2);
        EXPECT_EQ(text(*item, "%NameLabel"), SavePanelItem::DAMAGED_NAME);
        EXPECT_EQ(text(*item, "%LevelLabel"), "");
        EXPECT_NE(enter_btn(*item).get_text(), SavePanelItem::NEW_TEXT);
        EXPECT_TRUE(enter_btn(*item).is_disabled());
        // Emptied first, so that a press which wrongly chose this slot would leave a trace.
        fixture.master->current_save_slot.set("");
        // Calls the handler directly, since a disabled button would hide whether the handler
        // itself refuses a damaged slot.
        item->press_enter();
        EXPECT_EQ(entered + created, 0);
        EXPECT_TRUE(fixture.master->current_save_slot().empty());
        EXPECT_TRUE(std::filesystem::exists(fixture.saver->slot_file(slot))) << "showing it leaves it alone";

        ASSERT_TRUE(del_btn(*item).is_visible());
        confirm_delete(*item);
        expect_empty(*item);
        // A queued deletion takes effect only when frames run, so the old entry is gone before the
        // next one is built.
        item->queue_free();
        fixture.frames();
    }
}

TEST_F(SavePanelItemTest, DeletingAsksFirstAndACancelledOrStaleQuestionDeletesNothing) {
    save_hero(fixture.saver->save_path(), 5, "小明");
    // Worked out once, because the test looks at the same file before the answer, after the late
    // answer and through its backup.
    const auto file = fixture.saver->slot_file(fixture.saver->save_path());
    SavePanelItem* item = entry(1);
    Question q = ask_on_delete(*item);
    ASSERT_EQ(q.asked, 1);
    EXPECT_EQ(q.title, SavePanelItem::DELETE_TITLE);
    EXPECT_NE(q.desc.find("小明"), std::string::npos) << q.desc;
    EXPECT_TRUE(q.cancellable) << "the player can say no";
    EXPECT_TRUE(std::filesystem::exists(file)) << "nothing deleted before the answer";
    EXPECT_EQ(item->get_shown_name(), "小明");

    // Unanswered, the slot stays; an answer arriving after the entry is gone deletes nothing.
    item->queue_free();
    fixture.frames();
    // The callback outlives the entry that made it, so it has to notice that the entry is gone and
    // do nothing.
    q.yes();
    EXPECT_TRUE(std::filesystem::exists(file));

    // A damaged slot's good backup goes with it, and the question says so.
    save_hero(fixture.saver->save_path(), 6, "小明");
    // The second save moved the level 5 file to the backup, so breaking the main file leaves a
    // damaged slot with a good backup beside it.
    test_support::write_bytes(file, "broken");
    item = entry(1);
    q = ask_on_delete(*item);
    EXPECT_NE(q.desc.find("备份"), std::string::npos) << q.desc;
    EXPECT_TRUE(std::filesystem::exists(engine::slot_sibling(file, ".bak")));
    q.yes();
    // A backup left behind would still hold the hero the player has just agreed to delete.
    EXPECT_FALSE(std::filesystem::exists(engine::slot_sibling(file, ".bak")));
    expect_empty(*item);
}

// The panel and --new-game / --continue judge a slot with the same test: a slot offered as new is one the command
// line would start a hero in, a slot offered to enter one it would continue.
TEST_F(SavePanelItemTest, ThePanelAndTheCommandLineAgreeAboutEverySlot) {
    // A new saver for each case, so a value set for one case cannot be written again with the
    // next.
    const auto writer = [this] {
        return std::make_unique<game::TesselSaver>(fixture.saves.path(), fixture.services.get<engine::RecordTypes>());
    };
    struct Case {
        const char* what;
        // Receives the slot's file. Cases that write raw contents use it, while cases that need
        // real rows ignore it and go through a saver.
        std::function<void(const std::filesystem::path&)> make;
        const char* name;
        const char* level;
        const char* button;  // nullptr: disabled
    };
    // The cases separate "no rows" from "no hero". A file without rows counts as empty, but one
    // that holds a single setting is already a save: it shows placeholders for name and level and
    // can be entered.
    const Case cases[] = {
        {"missing", [](const auto&) {}, SavePanelItem::EMPTY_NAME, "", SavePanelItem::NEW_TEXT},
        {"a file with no rows", [](const auto& f) { ASSERT_TRUE(engine::write_slot(f, {})); },
         SavePanelItem::EMPTY_NAME, "", SavePanelItem::NEW_TEXT},
        {"only settings",
         [&](const auto&) {
             auto w = writer();
             w->set_data("setting_main_sound", 0.5);
             ASSERT_TRUE(w->save(fixture.saver->save_path2()));
         },
         SavePanelItem::UNNAMED, SavePanelItem::UNKNOWN_LEVEL, SavePanelItem::ENTER_TEXT},
        {"only a name",
         [&](const auto&) {
             auto w = writer();
             w->set_data("player_name", "独行者");
             ASSERT_TRUE(w->save(fixture.saver->save_path2()));
         },
         "独行者", SavePanelItem::UNKNOWN_LEVEL, SavePanelItem::ENTER_TEXT},
        {"a saved hero", [&](const auto&) { save_hero(fixture.saver->save_path2(), 12, "云中客"); }, "云中客", "Lv. 12",
         SavePanelItem::ENTER_TEXT},
        {"damaged", [](const auto& f) { test_support::write_bytes(f, "not a save"); }, SavePanelItem::DAMAGED_NAME, "",
         nullptr},
    };
    // Both ask for slot 2, the slot each case prepares, one to start a hero there and the other to
    // continue.
    const app::Options create{.new_game = "甲", .slot = 2};
    const app::Options resume{.continue_game = true, .slot = 2};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto file = fixture.saver->slot_file(fixture.saver->save_path2());
        // Has to succeed on an empty slot too, as it is before the first case. The damaged case
        // also relies on it: a good backup left from the saved hero would turn the disabled button
        // into an offer to restore.
        ASSERT_TRUE(fixture.saver->del_save(fixture.saver->save_path2()));
        c.make(file);
        SavePanelItem* item = entry(2);
        EXPECT_EQ(text(*item, "%NameLabel"), c.name);
        EXPECT_EQ(text(*item, "%LevelLabel"), c.level);
        const bool enabled = !enter_btn(*item).is_disabled();
        EXPECT_EQ(enabled, c.button != nullptr);
        if (c.button) {
            EXPECT_EQ(enter_btn(*item).get_text(), c.button);
        }
        // For the damaged slot both flags are false, so the command line must refuse to create
        // there and refuse to continue as well.
        const bool offered_new = enabled && enter_btn(*item).get_text() == SavePanelItem::NEW_TEXT;
        const bool offered_entry = enabled && enter_btn(*item).get_text() == SavePanelItem::ENTER_TEXT;
        // slot_refusal gives the reason for refusing, so an empty string means that the command
        // line would go ahead.
        EXPECT_EQ(app::slot_refusal(create, *fixture.saver).empty(), offered_new);
        EXPECT_EQ(app::slot_refusal(resume, *fixture.saver).empty(), offered_entry);
        EXPECT_EQ(del_btn(*item).is_visible(), !offered_new) << "whatever holds something can be deleted";

        // "进入" continues the slot as --continue would; "新建" never loads.
        fixture.master->should_load.set(false);
        const int entered_before = entered;
        if (enabled) {
            ASSERT_TRUE(fixture.click(enter_btn(*item)));
        }
        EXPECT_EQ(entered - entered_before, offered_entry ? 1 : 0);
        EXPECT_EQ(fixture.master->should_load(), offered_entry);
        item->queue_free();
        fixture.frames();
    }
}

TEST_F(SavePanelItemTest, ADamagedSlotWithAGoodBackupOffersItAndShowsItRestored) {
    const std::string& slot = fixture.saver->save_path3();
    const auto file = fixture.saver->slot_file(slot);
    save_hero(slot, 8, "旧日客");
    save_hero(slot, 9, "旧日客");  // the backup holds level 8
    test_support::write_bytes(file, "broken by a crash");
    SavePanelItem* item = entry(3);
    EXPECT_EQ(text(*item, "%NameLabel"), SavePanelItem::DAMAGED_NAME);
    EXPECT_EQ(enter_btn(*item).get_text(), SavePanelItem::RESTORE_TEXT);
    ASSERT_FALSE(enter_btn(*item).is_disabled());

    ASSERT_TRUE(fixture.click(enter_btn(*item)));
    EXPECT_EQ(entered + created, 0) << "restoring does not enter the world";
    EXPECT_EQ(text(*item, "%NameLabel"), "旧日客");
    EXPECT_EQ(text(*item, "%LevelLabel"), "Lv. 8");
    EXPECT_EQ(enter_btn(*item).get_text(), SavePanelItem::ENTER_TEXT);
    // The broken bytes must survive unchanged under the new name, so restoring loses nothing that
    // was on disk.
    EXPECT_EQ(test_support::read_bytes(engine::slot_sibling(file, ".damaged-1")), "broken by a crash")
        << "the damaged file is kept aside";

    // A backup that is damaged too is not offered.
    test_support::write_bytes(file, "broken again");
    test_support::write_bytes(engine::slot_sibling(file, ".bak"), "and its backup");
    // The files were changed behind the entry's back, so it has to be told to read the slot again.
    item->refresh();
    EXPECT_EQ(text(*item, "%NameLabel"), SavePanelItem::DAMAGED_NAME);
    // With nothing to restore the button goes back to its usual text but stays disabled, so the
    // text alone does not say that the slot can be entered.
    EXPECT_EQ(enter_btn(*item).get_text(), SavePanelItem::ENTER_TEXT);
    EXPECT_TRUE(enter_btn(*item).is_disabled());
}

TEST_F(SavePanelItemTest, ALongStoredNameIsCutSoTheButtonsStayInThePanel) {
    // Five characters repeated 40 times, with no space at which the text could break.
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
    // Seven Chinese characters still fit at the width set below and must stay whole. The Latin
    // cases cover one unbroken word and a name with spaces.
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
        // Where the name is cut depends on the width it is given, so the layout has to run before
        // the label is read.
        fixture.gui->update_layout();
        const std::string shown = text(*item, "%NameLabel");
        // The entry keeps the whole name even when the label shows only part of it.
        EXPECT_EQ(item->get_shown_name(), c.name);
        if (c.cut) {
            ASSERT_TRUE(shown.ends_with(SavePanelItem::ELLIPSIS)) << shown;
            // Both sizes are in bytes, so this takes off exactly the ellipsis and leaves the part
            // of the name that was kept.
            const std::string kept = shown.substr(0, shown.size() - std::string(SavePanelItem::ELLIPSIS).size());
            EXPECT_FALSE(kept.empty());
            EXPECT_TRUE(c.name.starts_with(kept));
        } else {
            EXPECT_EQ(shown, c.name);
        }
        const engine::Rect2 panel = item->get_global_rect();
        const engine::Rect2 label = item->get_node_as<engine::Control>("%NameLabel")->get_global_rect();
        // The name ends before the delete button begins, and the loop below checks that neither
        // button is pushed past the panel's right edge.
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
    // Starting from zero makes the narrowest width show at least one character.
    std::size_t previous = 0;
    // Widths only grow on the same entry, so each step shows that the cut is made again from the
    // full name and not from the text already shortened.
    for (const double width : {700.0, 1016.0, 2400.0}) {
        item->set_size({width, 232});
        fixture.gui->update_layout();
        // Counted in characters after decoding, not in bytes, and an ellipsis counts as one of the
        // characters shown.
        const std::size_t shown = engine::utf8_decode(text(*item, "%NameLabel")).size();
        EXPECT_GT(shown, previous) << width;
        previous = shown;
    }
    EXPECT_EQ(text(*item, "%NameLabel"), name) << "whole once it fits";
}

}  // namespace
