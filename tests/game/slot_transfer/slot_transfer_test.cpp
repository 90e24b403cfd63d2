// Export and import of a slot over the game's store: a played slot comes back row for row in another slot, and a
// refused import leaves every file as it was.
#include "game/slot_transfer/slot_transfer.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "game/slot_transfer/slot_text.h"
#include "support/game_fixture.h"

namespace {

namespace fs = std::filesystem;
using game::slot_transfer::export_slot;
using game::slot_transfer::import_slot;
using test_support::read_bytes;
using test_support::write_bytes;

const fs::path PLAYED_SLOT = fs::path(ASCEND_SOURCE_DIR) / "tests/fixtures/slots/slot_of_a_two_minute_game.db";

// A failed read is recorded with EXPECT, since ASSERT can't leave a function that returns a value;
// the entries are handed back either way.
engine::SlotEntries rows_of(const fs::path& file) {
    const engine::SlotRead read = engine::read_slot(file);
    EXPECT_EQ(read.status, engine::SlotStatus::OK) << file;
    return read.entries;
}

class SlotTransfer : public ::testing::Test {
protected:
    // Each test plays on its own copy, so the fixture file is never written. copy_file throws if
    // the target exists, so slot1 must still be free here.
    SlotTransfer() : saver(*game.saver) { fs::copy_file(PLAYED_SLOT, saver.slot_file("slot1")); }

    // game must stay declared above saver: members are set up in this order, and saver refers to
    // an object that game holds.
    test_support::GameFixture game;
    game::TesselSaver& saver;
};

TEST_F(SlotTransfer, AnExportedSlotImportsAsTheSameSlot) {
    const auto exported = export_slot(saver, "slot1");
    ASSERT_TRUE(exported.ok) << exported.message;
    const auto imported = import_slot(saver, "slot3", exported.text);
    ASSERT_TRUE(imported.ok) << imported.message;
    // Every key and every value, in the file's order.
    EXPECT_EQ(rows_of(saver.slot_file("slot3")), rows_of(PLAYED_SLOT));
    EXPECT_EQ(saver.slot_use("slot3"), game::SlotUse::USED);
    ASSERT_EQ(saver.load_save("slot3"), game::LoadResult::OK);
    EXPECT_EQ(saver.get_data("player_name").to_text(), "测试");
}

TEST_F(SlotTransfer, ASlotWithNothingToExportIsRefused) {
    // slot2 now has a file that can't be read as a slot, while slot3 has no file; both must be
    // refused with a message and no text.
    write_bytes(saver.slot_file("slot2"), "not a database at all");
    for (const char* slot : {"slot2", "slot3"}) {
        const auto exported = export_slot(saver, slot);
        EXPECT_FALSE(exported.ok) << slot;
        EXPECT_TRUE(exported.text.empty());
        EXPECT_FALSE(exported.message.empty());
    }
}

TEST_F(SlotTransfer, ARefusedImportWritesNothing) {
    const std::string good = export_slot(saver, "slot1").text;
    engine::SlotEntries rows = rows_of(PLAYED_SLOT);
    // Encodes the played rows with one value swapped. The text gets a fitting checksum of its own,
    // so the refusal has to come from the check of the values and not from decoding. The key must
    // be among the played rows, or the text stays good and the import succeeds.
    auto with_value = [rows](const std::string& key, const std::string& json) {
        engine::SlotEntries changed = rows;
        for (auto& [k, v] : changed)
            if (k == key) v = json;
        return game::slot_text::encode(changed);
    };
    write_bytes(saver.slot_file("slot2"), "not a database at all");
    struct Case {
        const char* what;
        std::string slot;
        std::string text;
        const char* words;  // of the message
    };
    // The first two rows fail on the target slot although the text is good; the others aim at the
    // free slot3 and fail on the text. The damaged text keeps its length, which sets it apart from
    // the truncated one.
    const Case cases[] = {
        {"into a used slot", "slot1", good, "已有存档"},
        {"into a damaged slot", "slot2", good, "已损坏"},
        {"a foreign text", "slot3", "随便什么文字", "不是飞升之路"},
        {"a newer text", "slot3", "ASCEND-SLOT.9.1.2.3", "更新的版本"},
        {"a truncated text", "slot3", good.substr(0, good.size() - 10), "不完整"},
        {"a damaged text", "slot3", good.substr(0, good.size() - 1) + (good.back() == 'A' ? "B" : "A"), "已损坏"},
        {"a value of the wrong kind", "slot3", with_value("current_level", "\"十\""), "数据无法读取"},
        {"a value that is no JSON", "slot3", with_value("coins", "{"), "数据无法读取"},
        {"a real that is no number", "slot3", with_value("player_compute_data", R"({"$real":"nan"})"), "数据无法读取"},
        {"no rows at all", "slot3", game::slot_text::encode({}), "数据无法读取"},
    };
    // One snapshot serves all the cases, because none of them may change a byte of either slot.
    const std::string slot1_before = read_bytes(saver.slot_file("slot1"));
    const std::string slot2_before = read_bytes(saver.slot_file("slot2"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto imported = import_slot(saver, c.slot, c.text);
        EXPECT_FALSE(imported.ok);
        EXPECT_NE(imported.message.find(c.words), std::string::npos) << imported.message;
        EXPECT_EQ(read_bytes(saver.slot_file("slot1")), slot1_before);
        EXPECT_EQ(read_bytes(saver.slot_file("slot2")), slot2_before);
        // slot3 had no file before, so a refusal must not leave even an empty one there.
        EXPECT_FALSE(fs::exists(saver.slot_file("slot3")));
    }
}

}  // namespace
