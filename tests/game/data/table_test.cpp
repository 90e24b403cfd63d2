/*
 * Checks how a schema table turns a JSON list into typed rows: which row wins a repeated id, what
 * an absent id gives, that keys reach their own members, and the exact text of load errors. Good
 * rows go through load_ok, which turns a failed load into a test failure. Faulty rows are good
 * ones altered by an edit; they go through load_error, and the message is compared in full. For
 * the check across row types, sample makes a row from the type's own field list and written turns
 * the loaded row back into JSON.
 */
#include "game/data/table.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/data/cfg_tables.h"
#include "game/data/table_fixtures.h"

namespace S = game::Schema;
using table_fixtures::Json;

namespace {

// Uses EXPECT_TRUE because gtest's ASSERT macros need a function that returns void. After a failed
// load the test therefore goes on with the table as it stands, which is why callers check sizes
// and null before they index or dereference.
template <class Row>
S::Table<Row> load_ok(const Json& rows, const char* file = "test_table") {
    S::Table<Row> table;
    std::string error;
    EXPECT_TRUE(table.load(rows, file, error)) << error;
    return table;
}

}  // namespace

TEST(SchemaTable, DuplicateIdsStayInTheListAndTheLaterRowWinsTheMap) {
    auto first = table_fixtures::affix(2001, 1);
    auto other = table_fixtures::affix(2002, 1);
    auto second = table_fixtures::affix(2001, 2);
    second["name"] = "后来者";
    const auto table = load_ok<S::Affixs>(Json::array({first, other, second}));

    const auto& list = table.get_data_list();
    // Must be an ASSERT: it stops the test before list[2] is read from a shorter list.
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0]->name, "锋利");
    EXPECT_EQ(list[2]->name, "后来者");
    // Three rows went in, but 2001 occurs twice, so the map has just the keys 2001 and 2002.
    EXPECT_EQ(table.get_data_map().size(), 2u);
    // The map hands out the very row object of the list, not a copy.
    EXPECT_EQ(table.get_item(2001), list[2]);
    EXPECT_EQ(table.get_data_map().at(2002), list[1]);
}

TEST(SchemaTable, AbsentIdGivesNull) {
    const auto table = load_ok<S::Affixs>(Json::array({table_fixtures::affix(2001, 1)}));
    EXPECT_EQ(table.get_item(2002), nullptr);
    EXPECT_EQ(table.get_item(0), nullptr);
    // An empty list is a valid table: load_ok expects success, and a lookup in it gives null like
    // any other absent id.
    EXPECT_EQ(load_ok<S::Maps>(Json::array()).get_item(1), nullptr);
}

TEST(SchemaTable, FieldsLandInTheirMembers) {
    auto row = table_fixtures::ability(4001, "Rush");
    // long is a C++ keyword, so this key lands in the member long_. Setting it to true departs
    // from the fixture's false and shows that the value was really read.
    row["long"] = true;
    row["cooldown"] = 7;  // an integer is a fine real
    const auto abilitys = load_ok<S::Abilitys>(Json::array({row}));
    const auto a = abilitys.get_item(4001);
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(a->long_);
    EXPECT_DOUBLE_EQ(a->cooldown, 7.0);
    EXPECT_EQ(a->cost_type, 1);
    EXPECT_EQ(a->scene_name, "Rush");

    // Taken from the full set because this row type has nested rows with ranges inside, which the
    // flat ability row above can't cover.
    const auto quests = load_ok<S::AllQuests>(table_fixtures::valid_tables()["allquests_tballquests"]);
    const auto q = quests.get_item(1);
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(q->quest_value_range, (S::IntRange{10, 30}));
    ASSERT_EQ(q->reward_list.size(), 2u);
    // Index 1 is the second reward as written in the fixture, so this also checks that nested rows
    // keep their order.
    EXPECT_EQ(q->reward_list[1].type, 10);
    EXPECT_EQ(q->reward_list[1].reward_value, (S::IntRange{8001, 8002}));
}

// Every row type: a row built with a distinct value per key reads back the same through fields(), so no two
// keys share a member and every listed member is filled.
namespace {

// Applies the field's member pointer to an R and strips the reference and const, which leaves the
// bare member type that sample needs to choose its branch.
template <class R, class F>
using MemberOf = std::remove_cvref_t<decltype(std::declval<R&>().*(std::declval<F>().member))>;

// Makes a JSON value of the shape that T is read from. n is shared by reference through the
// recursion and goes up once per call, rows and lists included. Starting from 0, the row itself
// takes 1, a first integer field gets 2 and a text field after it gets "v3".
template <class T>
Json sample(int& n) {
    ++n;
    if constexpr (S::TableRow<T>) {
        Json row = Json::object();
        // The comma fold runs the fields from left to right, so the numbering follows the order in
        // fields().
        std::apply([&](const auto&... f) { ((row[std::string(f.key)] = sample<MemberOf<T, decltype(f)>>(n)), ...); },
                   T::fields());
        return row;
    } else if constexpr (std::is_same_v<T, std::int64_t>) {
        return n;
    } else if constexpr (std::is_same_v<T, double>) {
        // The half keeps a real from equalling an integer sample, and it is exact in binary, so
        // the later comparison with == holds. The quarters used for real ranges are exact as well.
        return n + 0.5;
    } else if constexpr (std::is_same_v<T, bool>) {
        return n % 2 == 0;
    } else if constexpr (std::is_same_v<T, std::string>) {
        return "v" + std::to_string(n);
    } else if constexpr (std::is_same_v<T, S::RealRange>) {
        return Json::array({n + 0.25, n + 0.75});
    } else if constexpr (std::is_same_v<T, S::IntRange>) {
        return Json::array({n, n + 1000});
    } else {  // a list of nested rows
        // Two elements, made in order from the same counter, so they differ; a reader that dropped
        // or repeated an element would show up.
        return Json::array({sample<typename T::value_type>(n), sample<typename T::value_type>(n)});
    }
}

// The reverse of sample: rebuilds JSON from a loaded value through the same fields(). The list
// branch applies just where value_type exists and is itself a row, so text and ranges pass on to
// the last branch.
template <class T>
Json written(const T& value) {
    if constexpr (S::TableRow<T>) {
        Json row = Json::object();
        std::apply([&](const auto&... f) { ((row[std::string(f.key)] = written(value.*(f.member))), ...); },
                   T::fields());
        return row;
    } else if constexpr (requires { requires S::TableRow<typename T::value_type>; }) {
        Json list = Json::array();
        for (const auto& element : value) list.push_back(written(element));
        return list;
    } else {
        // Relies on the conversion nlohmann::json offers for the type; a range comes out as a
        // two-number list, matching what sample wrote.
        return value;
    }
}

}  // namespace

TEST(SchemaTable, EveryRowTypeReadsEachKeyIntoItsOwnMember) {
    S::CfgTables tables;
    // Declared outside the loop over tables, so the count runs on and later tables get other
    // numbers than earlier ones.
    int n = 0;
    tables.for_each_table([&](std::string_view file, auto& table) {
        using Row = typename std::remove_cvref_t<decltype(table)>::RowType;
        const Json row = sample<Row>(n);
        std::string error;
        // ASSERT returns from this lambda alone, so a table that fails to load doesn't keep the
        // following ones from being checked.
        ASSERT_TRUE(table.load(Json::array({row}), file, error)) << error;
        ASSERT_EQ(table.get_data_list().size(), 1u);
        // If two keys shared a member, it would hold the later value. With 2 and 3 written, both
        // keys would read back 3 and the first would differ. JSON objects compare by key, so field
        // order plays no part.
        EXPECT_EQ(written(*table.get_data_list()[0]), row) << file;
    });
}

namespace {

enum class Kind { Affix, Buff, RandomQuest };

struct FaultCase {
    const char* name;
    Kind kind;
    // A function rather than finished rows, so the JSON is built when the case runs.
    std::function<Json()> rows;
    std::string expected;
};

// Loads into a new temporary table, so no rows carry over between cases. The real file names are
// passed in because the messages begin with them.
std::string load_error(Kind kind, const Json& rows) {
    std::string error;
    bool ok = false;
    switch (kind) {
        case Kind::Affix:
            ok = S::TbAffix{}.load(rows, "affixs_tbaffix", error);
            break;
        case Kind::Buff:
            ok = S::TbBuffs{}.load(rows, "buffs_tbbuffs", error);
            break;
        case Kind::RandomQuest:
            ok = S::TbAllQuests{}.load(rows, "allquests_tballquests", error);
            break;
    }
    // The marker can't equal an expected message, so a fault that loads without complaint fails
    // its case, with "(loaded)" shown as the actual result.
    return ok ? "(loaded)" : error;
}

// Two good rows with one edit to the second.
Json affixes(const std::function<void(Json&)>& edit) {
    Json rows = Json::array({table_fixtures::affix(2001, 1), table_fixtures::affix(2002, 1)});
    // The edit hits index 1, hence the "[1] (id 2002)" in the expected texts. The good row before
    // it shows that the reader reports the position of the faulty row, not just the first.
    edit(rows[1]);
    return rows;
}
Json buffs(const std::function<void(Json&)>& edit) {
    Json rows = Json::array({table_fixtures::buff(1), table_fixtures::buff(2)});
    edit(rows[1]);
    return rows;
}
Json random_quests(const std::function<void(Json&)>& edit) {
    Json rows = table_fixtures::valid_tables()["allquests_tballquests"];
    // The fixture has a single row here, so these messages say "[0] (id 1)".
    edit(rows[0]);
    return rows;
}

}  // namespace

TEST(SchemaTable, EachFaultNamesTheFileTheRowAndTheField) {
    // A message gives the file, the row index, the id if it could be read, then the path of the
    // field. With id 2.5 or 18446744073709551615 the id part is left out; the latter is above the
    // signed 64-bit maximum of 9223372036854775807. Nested faults extend the path, as in
    // compute_values[0].value.
    const std::vector<FaultCase> cases = {
        {"missing field", Kind::Affix, [] { return affixes([](Json& r) { r.erase("desc"); }); },
         "数据表 affixs_tbaffix [1] (id 2002) 字段 desc：缺少"},
        {"text for an int", Kind::Affix, [] { return affixes([](Json& r) { r["target_buff_id"] = "1"; }); },
         "数据表 affixs_tbaffix [1] (id 2002) 字段 target_buff_id：应为整数，实为文本"},
        {"fraction for an int, id unknown", Kind::Affix, [] { return affixes([](Json& r) { r["id"] = 2.5; }); },
         "数据表 affixs_tbaffix [1] 字段 id：应为整数，实为小数"},
        {"id beyond 64 bits", Kind::Affix, [] { return affixes([](Json& r) { r["id"] = 18446744073709551615ull; }); },
         "数据表 affixs_tbaffix [1] 字段 id：超出整数范围"},
        {"null for text", Kind::Affix, [] { return affixes([](Json& r) { r["name"] = nullptr; }); },
         "数据表 affixs_tbaffix [1] (id 2002) 字段 name：应为文本，实为空值"},
        {"offset of one number", Kind::Affix, [] { return affixes([](Json& r) { r["offset"] = {0.2}; }); },
         "数据表 affixs_tbaffix [1] (id 2002) 字段 offset：应为 2 个数的列表，实有 1 个"},
        {"offset of three numbers", Kind::Affix, [] { return affixes([](Json& r) {
                                                          // nlohmann::json makes a list from the braces, so
                                                          // this tests the count: three numbers are as wrong
                                                          // as one.
                                                          r["offset"] = {0.1, 0.2, 0.3};
                                                      }); },
         "数据表 affixs_tbaffix [1] (id 2002) 字段 offset：应为 2 个数的列表，实有 3 个"},
        {"offset not a list", Kind::Affix, [] { return affixes([](Json& r) { r["offset"] = 0.2; }); },
         "数据表 affixs_tbaffix [1] (id 2002) 字段 offset：应为 2 个数的列表，实为小数"},
        {"text inside offset", Kind::Affix, [] { return affixes([](Json& r) {
                                                     r["offset"] = {0.1, "0.3"};
                                                 }); },
         "数据表 affixs_tbaffix [1] (id 2002) 字段 offset[1]：应为数字，实为文本"},
        {"unknown key", Kind::Affix, [] { return affixes([](Json& r) { r["nmae"] = "锋利"; }); },
         "数据表 affixs_tbaffix [1] (id 2002) 字段 nmae：未知字段"},
        {"row not an object", Kind::Affix, [] { return affixes([](Json& r) { r = "2002"; }); },
         "数据表 affixs_tbaffix [1]：应为对象，实为文本"},
        {"number for a bool", Kind::Buff, [] { return buffs([](Json& r) { r["repeat"] = 1; }); },
         "数据表 buffs_tbbuffs [1] (id 2) 字段 repeat：应为布尔值，实为整数"},
        {"nested list not a list", Kind::Buff,
         [] { return buffs([](Json& r) { r["compute_values"] = Json::object(); }); },
         "数据表 buffs_tbbuffs [1] (id 2) 字段 compute_values：应为列表，实为对象"},
        {"nested missing field", Kind::Buff,
         [] { return buffs([](Json& r) { r["compute_values"][0].erase("target_property"); }); },
         "数据表 buffs_tbbuffs [1] (id 2) 字段 compute_values[0].target_property：缺少"},
        {"nested unknown key", Kind::Buff,
         [] { return buffs([](Json& r) { r["compute_values"][0]["formula"] = ""; }); },
         "数据表 buffs_tbbuffs [1] (id 2) 字段 compute_values[0].formula：未知字段"},
        {"nested wrong kind", Kind::Buff,
         [] { return buffs([](Json& r) { r["compute_values"][0]["value"] = "0.1"; }); },
         "数据表 buffs_tbbuffs [1] (id 2) 字段 compute_values[0].value：应为数字，实为文本"},
        {"quest range of one", Kind::RandomQuest,
         [] { return random_quests([](Json& r) { r["quest_value_range"] = {10}; }); },
         "数据表 allquests_tballquests [0] (id 1) 字段 quest_value_range：应为 2 个数的列表，实有 1 个"},
        {"fraction in an int range", Kind::RandomQuest,
         [] { return random_quests([](Json& r) {
                  // 10 is a good integer and 20.5 is not, so the message must point at element [1]
                  // of the range.
                  r["quest_value_range"] = {10, 20.5};
              }); },
         "数据表 allquests_tballquests [0] (id 1) 字段 quest_value_range[1]：应为整数，实为小数"},
        {"reward range of three", Kind::RandomQuest,
         [] { return random_quests([](Json& r) {
                  r["reward_list"][1]["reward_value"] = {1, 2, 3};
              }); },
         "数据表 allquests_tballquests [0] (id 1) 字段 reward_list[1].reward_value：应为 2 个数的列表，实有 3 个"},
        {"reward range a number", Kind::RandomQuest,
         [] { return random_quests([](Json& r) { r["reward_list"][0]["reward_value"] = 100; }); },
         "数据表 allquests_tballquests [0] (id 1) 字段 reward_list[0].reward_value：应为 2 个数的列表，实为整数"},
    };
    // EXPECT lets the remaining cases run after a mismatch, and c.name tells which one failed.
    for (const auto& c : cases) EXPECT_EQ(load_error(c.kind, c.rows()), c.expected) << c.name;
}

TEST(SchemaTable, TopLevelMustBeAList) {
    // A single row without the list around it. The fault lies above the rows, so the message has
    // no index, id or field.
    EXPECT_EQ(load_error(Kind::Affix, table_fixtures::affix(2001, 1)), "数据表 affixs_tbaffix：顶层应为列表，实为对象");
    EXPECT_EQ(load_error(Kind::Affix, nullptr), "数据表 affixs_tbaffix：顶层应为列表，实为空值");
}

TEST(SchemaTable, FailedLoadKeepsTheRowsItHad) {
    auto table = load_ok<S::Affixs>(Json::array({table_fixtures::affix(2001, 1)}), "affixs_tbaffix");
    const auto before = table.get_item(2001);
    std::string error;
    // Row 0 of the new list is a good 2001 and the fault sits in row 1. A load that stored rows as
    // it went would already have replaced the old 2001 by then.
    EXPECT_FALSE(table.load(affixes([](Json& r) { r.erase("offset"); }), "affixs_tbaffix", error));
    ASSERT_EQ(table.get_data_list().size(), 1u);
    // Compares pointers, not contents: the new 2001 has the same field values, so only identity
    // can show that the old row object was kept.
    EXPECT_EQ(table.get_item(2001), before);
    EXPECT_EQ(table.get_item(2002), nullptr);
}
