// Master's field table: every declared field through save and load, the slot of an older build, the ascension
// reset, one owner per save key and the by-name setter; and the rules of a field table of its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <limits>
#include <set>

#include "engine/save/variant_json.h"
#include "game/global/field_table.h"
#include "game/global/game_services.h"
#include "game/global/master_fixture.h"
#include "game/records/memory.h"

namespace {

using game::FieldBase;
using game::Master;
using Fields = test_support::MasterFixture;
using K = engine::VariantKind;

// A value of the field's kind that differs from its start value, made from `seed`.
engine::Variant other_value(const FieldBase& field, int seed) {
    switch (field.kind()) {
        case K::INT:
            return std::int64_t{40 + seed};
        case K::BOOL:
            return !field.value().to_bool();
        case K::TEXT:
            return "值" + std::to_string(seed);
        case K::LIST: {
            auto list = engine::make_list();
            list->items.emplace_back(std::int64_t{4000 + seed});
            return list;
        }
        case K::MAP: {
            auto map = engine::make_map();
            map->set(std::string("k"), std::int64_t{seed});
            return map;
        }
        case K::RECORD:
            return engine::RecordPtr(std::make_shared<game::TimeResource>(20260101, seed, 1767225600 + seed));
        default:
            ADD_FAILURE() << "no test value for " << field.name();
            return {};
    }
}

// Records compare by identity; their saved form compares by content.
std::string saved_form(const engine::Variant& v, const engine::RecordTypes& types) {
    return engine::to_json_text(v, types, nullptr);
}

TEST_F(Fields, EveryRestoredFieldComesBackFromASaveWithItsValue) {
    master.current_save_slot.set("slot1");
    int seed = 0;
    std::map<std::string, engine::Variant> expected;
    for (FieldBase* field : master.fields().fields()) {
        if (!field->restored()) continue;
        const engine::Variant v = other_value(*field, ++seed);
        ASSERT_EQ(master.set_field_by_name(std::string(field->name()), v), "") << field->name();
        // Written at once: nothing waits for a later save to reach the store.
        EXPECT_EQ(saved_form(saver.get_data(std::string(field->key())), types), saved_form(v, types)) << field->name();
        expected[std::string(field->name())] = v;
    }
    ASSERT_EQ(expected.size(), 19u) << "the regular load restores nineteen keys";
    ASSERT_TRUE(saver.save("slot1"));

    game::EventBus other_bus;
    game::TesselSaver other_saver{dir / "saves", types};
    Master fresh{other_bus, other_saver, time, random};
    std::string error;
    ASSERT_TRUE(fresh.start(dir.path(), nullptr, {}, error)) << error;
    ASSERT_EQ(other_saver.load_save("slot1"), game::LoadResult::OK);
    other_bus.load_save.emit();
    for (const auto& [name, v] : expected) {
        // The leave time is the one field a load may renew (a new day's reset reads it); the seeds keep it old.
        EXPECT_EQ(saved_form(fresh.fields().find(name)->value(), types), saved_form(v, types)) << name;
    }
}

TEST_F(Fields, ASlotOfTheEarlierBuildLoadsWithEveryValue) {
    const auto slots = dir / "old_saves";
    std::filesystem::create_directories(slots);
    std::filesystem::copy_file(
        std::filesystem::path(ASCEND_SOURCE_DIR) / "tests/fixtures/slots/slot_written_before_field_tables.db",
        slots / "slot2.db");
    // The whole game's record types: the slot holds the bag and the hero's records too.
    engine::RecordTypes all_types;
    game::register_game_record_types(all_types);
    game::EventBus old_bus;
    game::TesselSaver old_saver{slots, all_types};
    Master loaded{old_bus, old_saver, time, random};
    std::string error;
    ASSERT_TRUE(loaded.start(dir.path(), nullptr, {}, error)) << error;
    ASSERT_EQ(old_saver.load_save("slot2"), game::LoadResult::OK);
    // What the slot holds, read before the load writes anything.
    std::map<std::string, std::string> held;
    for (const FieldBase* field : loaded.fields().fields())
        if (field->restored() && old_saver.has_key(std::string(field->key())))
            held[std::string(field->name())] = saved_form(old_saver.get_data(std::string(field->key())), all_types);
    EXPECT_GE(held.size(), 15u);
    old_bus.load_save.emit();
    for (const auto& [name, form] : held)
        EXPECT_EQ(saved_form(loaded.fields().find(name)->value(), all_types), form) << name;
    EXPECT_EQ(loaded.player_name(), "旧存档");
    EXPECT_EQ(loaded.fly_count(), 1);
    EXPECT_EQ(loaded.gacha_money(), 123);
    EXPECT_EQ(loaded.gacha_money_part(), 4);
    EXPECT_GT(loaded.current_level(), 1);
    EXPECT_TRUE(loaded.unlocked_functions()->find(std::string("fly"))->to_bool());
    EXPECT_EQ(loaded.unlocked_skills()->items.size(), 2u);
    // Keys the old build never wrote keep their start values and are in the store from now on.
    EXPECT_EQ(loaded.xp_book_inventory()->size(), 4u);
    EXPECT_TRUE(old_saver.has_key("master_xp_book_inventory"));
    // And the slot saves again.
    EXPECT_TRUE(old_saver.save("slot2"));
}

TEST_F(Fields, TheAscensionResetClearsExactlyTheDeclaredFields) {
    const std::set<std::string> cleared{
        "unlocked_skills",    "current_level",    "coins", "moneys", "next_reward_player_level", "player_healing_items",
        "unlocked_functions", "flyed_skill_point"};
    master.current_save_slot.set("slot1");
    int seed = 0;
    std::map<std::string, std::string> before;
    for (FieldBase* field : master.fields().fields()) {
        if (field->name() == "current_save_slot" || field->name() == "flyed_just_now") continue;
        ASSERT_EQ(master.set_field_by_name(std::string(field->name()), other_value(*field, ++seed)), "");
        before[std::string(field->name())] = saved_form(field->value(), types);
    }
    master.flyed_just_now.set(true);
    ASSERT_EQ(saver.load_save("slot1"), game::LoadResult::OK);
    bus.load_save.emit();

    std::set<std::string> declared;
    for (const FieldBase* field : master.fields().fields())
        if (field->cleared_by_ascension()) declared.insert(std::string(field->name()));
    EXPECT_EQ(declared, cleared);
    for (const FieldBase* field : master.fields().fields()) {
        const std::string name(field->name());
        if (!before.count(name)) continue;
        if (name == "current_level") continue;  // the reset's 0 is raised to 1 by the completed stage
        EXPECT_EQ(saved_form(field->value(), types) != before[name], cleared.count(name) == 1) << name;
    }
    EXPECT_EQ(master.current_level(), 1);
    EXPECT_EQ(master.coins(), 0);
    EXPECT_TRUE(master.unlocked_functions()->empty());
    EXPECT_EQ(master.moneys()->find(std::string("white"))->to_int(), 0);
}

TEST_F(Fields, EveryKeyHasOneFieldAndTheSaverRefusesASecondOwner) {
    std::set<std::string> names;
    std::set<std::string> keys;
    for (const FieldBase* field : master.fields().fields()) {
        EXPECT_TRUE(names.insert(std::string(field->name())).second) << field->name();
        if (field->key().empty()) continue;
        EXPECT_TRUE(keys.insert(std::string(field->key())).second) << field->key();
        EXPECT_TRUE(saver.declared_keys().count(std::string(field->key()))) << field->key();
    }
    EXPECT_FALSE(saver.declare_key("coins"));

    // A second table naming a key Master holds is reported, and leaves Master's claim in place when it goes.
    {
        game::FieldTable other("other", saver);
        game::Field<std::int64_t> stolen{other, {.name = "coins", .key = "coins", .start = 0}};
        EXPECT_TRUE(saver.declared_keys().count("coins"));
    }
    EXPECT_TRUE(saver.declared_keys().count("coins"));
}

TEST_F(Fields, TheByNameSetterReachesEveryFieldAndRefusesOtherKinds) {
    int seed = 0;
    for (const FieldBase* field : master.fields().fields()) {
        const std::string name(field->name());
        if (name == "flyed_just_now") continue;  // its write saves the slot; covered by the ascension tests
        const engine::Variant v = other_value(*field, ++seed);
        EXPECT_EQ(master.set_field_by_name(name, v), "") << name;
        EXPECT_EQ(saved_form(field->value(), types), saved_form(v, types)) << name;
        const engine::Variant wrong = field->kind() == K::TEXT ? engine::Variant(true) : engine::Variant("文字");
        EXPECT_NE(master.set_field_by_name(name, wrong), "") << name;
    }
    EXPECT_EQ(master.set_field_by_name("no_such_field", std::int64_t{1}), "Master 没有可设置的字段 no_such_field");
    EXPECT_EQ(master.set_field_by_name("coins", 1.5), "Master.coins 需要int值");
    // A record of another type is no time.
    EXPECT_NE(master.set_field_by_name("last_leave_time", engine::RecordPtr(std::make_shared<game::Memory>())), "");
}

TEST_F(Fields, EveryAssignmentTellsItsFieldByNameAfterItIsKeptAndWritten) {
    engine::Object listener;
    std::vector<std::string> told;
    // When told, the field holds its new value and the store has it.
    master.field_changed.connect(listener, [&](std::string_view name) {
        told.emplace_back(name);
        const FieldBase* field = master.fields().find(name);
        ASSERT_NE(field, nullptr);
        if (!field->key().empty()) {
            EXPECT_EQ(saved_form(saver.get_data(std::string(field->key())), types), saved_form(field->value(), types))
                << name;
        }
    });
    int seed = 0;
    for (const FieldBase* field : master.fields().fields()) {
        const std::string name(field->name());
        if (name == "flyed_just_now") continue;  // its write saves the slot; covered by the ascension tests
        told.clear();
        ASSERT_EQ(master.set_field_by_name(name, other_value(*field, ++seed)), "");
        EXPECT_EQ(told, std::vector<std::string>{name});
    }
    // In place, by a gain, and by a load: each is an assignment too.
    told.clear();
    master.moneys.modify([](engine::Map& m) { m.set(std::string("white"), std::int64_t{9}); });
    master.gacha_money.add(100);
    EXPECT_EQ(told, (std::vector<std::string>{"moneys", "gacha_money"}));
    told.clear();
    saver.set_data("gacha_money", std::int64_t{300});
    bus.load_save.emit();
    EXPECT_NE(std::find(told.begin(), told.end(), "gacha_money"), told.end());
    EXPECT_EQ(master.gacha_money(), 300);
}

TEST_F(Fields, RulesHoldForAssignmentsAndLoadsAndMissingContainersBecomeStartValues) {
    master.coins.set(-5);
    EXPECT_EQ(master.coins(), 0);
    saver.set_data("coins", std::int64_t{-9});
    master.fields().find("coins")->assign(saver.get_data("coins"));
    EXPECT_EQ(master.coins(), 0);
    master.moneys.set(nullptr);
    EXPECT_EQ(master.moneys()->size(), 4u);
    // A stored real stands for a whole number.
    saver.set_data("gacha_money", 12.0);
    bus.load_save.emit();
    EXPECT_EQ(master.gacha_money(), 12);
}

TEST_F(Fields, AStoredValueNoPlayReachesMakesTheSlotDamagedAndKeepsTheFile) {
    const auto counts = [](std::int64_t white) {
        auto m = engine::make_map();
        m->set(std::string("white"), white);
        return engine::Variant(m);
    };
    const struct Case {
        const char* key;
        engine::Variant value;
    } cases[] = {
        {"coins", std::int64_t{-1}},
        {"coins", std::int64_t{1} << 62},
        {"coins", "很多"},
        {"current_level", std::int64_t{-3}},
        {"current_level", std::int64_t{2'000'000'000}},
        {"fly_count", 1.5e300},
        {"next_reward_player_level", std::int64_t{0}},
        {"moneys", counts(-4)},
        {"moneys", std::int64_t{7}},
        {"last_leave_time", engine::RecordPtr(std::make_shared<game::TimeResource>(20260101, 90'000, 0))},
        {"last_leave_time", engine::RecordPtr(std::make_shared<game::TimeResource>(20260101, 0, -5))},
        {"master_xp_book_inventory", counts(std::int64_t{1} << 61)},
    };
    engine::RecordTypes plain_types;
    game::register_game_record_types(plain_types);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = " + c.value.describe());
        // Written by something that knows no ranges, as a hand-edited or faulty file would be.
        game::TesselSaver writer{dir / "saves", plain_types};
        writer.set_data("player_name", "改过");
        writer.set_data(c.key, c.value);
        ASSERT_TRUE(writer.save("slot3"));
        const auto file = saver.slot_file("slot3");
        const auto size = std::filesystem::file_size(file);
        EXPECT_EQ(saver.slot_status("slot3"), engine::SlotStatus::DAMAGED);
        EXPECT_EQ(saver.load_save("slot3"), game::LoadResult::DAMAGED);
        EXPECT_FALSE(saver.save("slot3"));
        EXPECT_EQ(std::filesystem::file_size(file), size);
        ASSERT_TRUE(writer.del_save("slot3"));
    }
    // The ends of each range still load.
    game::TesselSaver writer{dir / "saves", plain_types};
    writer.set_data("coins", Master::MAX_CURRENCY);
    writer.set_data("current_level", std::int64_t{0});
    writer.set_data("moneys", counts(0));
    ASSERT_TRUE(writer.save("slot3"));
    EXPECT_EQ(saver.load_save("slot3"), game::LoadResult::OK);
}

TEST_F(Fields, CurrencyGainsSaturateInsteadOfWrapping) {
    master.coins.set(Master::MAX_CURRENCY - 1);
    master.coins.add(10);
    EXPECT_EQ(master.coins(), Master::MAX_CURRENCY);
    master.coins.add(std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(master.coins(), Master::MAX_CURRENCY);
    master.coins.add(std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(master.coins(), 0);
    bus.get_money.emit("white", std::numeric_limits<std::int64_t>::max());
    bus.get_money.emit("white", 5);
    EXPECT_EQ(master.moneys()->find(std::string("white"))->to_int(), Master::MAX_CURRENCY);
    EXPECT_EQ(saver.get_data("moneys").as_map()->find(std::string("white"))->to_int(), Master::MAX_CURRENCY);
}

}  // namespace
