/*
 * Exercises the bus's typed signals in two ways: by calling emit on a signal directly, and by
 * raising one through its name with a list of Variants. The tests that raise signals build their
 * own bus, so no connection carries over between them. Handlers are tied to an owner Object, and
 * what they capture shows whether and with what they were called. The table test at the end
 * connects a Recorder to ten signals and compares its trace with the text each row expects.
 */
#include "game/global/event_bus.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

using engine::Object;
using engine::Variant;
using game::EventBus;

// The emits pass if they simply return, even with a null item. The count then shows that raising a
// signal adds no connection to it.
TEST(EventBus, RaisingWithoutHandlersDoesNothing) {
    EventBus bus;
    bus.save.emit();
    bus.new_tips.emit("没人听");
    bus.show_popup.emit("标题", "内容");
    bus.change_item_tooltip_state.emit(nullptr);
    EXPECT_EQ(bus.save.connection_count(), 0u);
}

TEST(EventBus, HandlerOfDestroyedObjectIsNotCalled) {
    EventBus bus;
    int calls = 0;
    auto owner = std::make_unique<Object>();
    bus.enemy_die.connect(*owner, [&](double) { ++calls; });
    bus.enemy_die.emit(3.0);
    // Destroying the owner is the only step between the two emits, so the count staying at 1
    // proves that the connection follows the owner's lifetime and needs no explicit disconnect.
    owner.reset();
    bus.enemy_die.emit(3.0);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(bus.enemy_die.connection_count(), 0u);
}

// Master connects first, so a node's handler already sees what Master did with the event.
TEST(EventBus, HandlersRunInConnectionOrder) {
    EventBus bus;
    Object master, hud;
    int level = 1;
    std::vector<int> seen_by_hud;
    bus.completed_level.connect(master, [&] { ++level; });
    bus.completed_level.connect(hud, [&] { seen_by_hud.push_back(level); });
    bus.completed_level.emit();
    bus.completed_level.emit();
    // The level starts at 1, Master's handler makes it 2 and then 3, and the HUD's handler reads
    // it after each step. The reverse order would give 1 and 2.
    EXPECT_EQ(seen_by_hud, (std::vector<int>{2, 3}));
}

TEST(EventBus, ShowPopupWithTwoArgumentsHasNoCancelAndNoCallbacks) {
    EventBus bus;
    Object popup_owner;
    int calls = 0;
    bus.show_popup.connect(popup_owner, [&](std::string title, std::string desc, bool show_cancel_btn,
                                            game::Callback yes_event, game::Callback cancel_event) {
        ++calls;
        EXPECT_EQ(title, "提示");
        EXPECT_EQ(desc, "金币不足");
        EXPECT_FALSE(show_cancel_btn);
        // Callbacks that were left out arrive empty, so a popup handler has to test them before
        // calling them.
        EXPECT_FALSE(yes_event);
        EXPECT_FALSE(cancel_event);
    });
    bus.show_popup.emit("提示", "金币不足");
    // The expectations above sit inside the handler and would pass unnoticed if it never ran; this
    // count proves that it ran once.
    EXPECT_EQ(calls, 1);
}

TEST(EventBus, ShowPopupPassesGivenCallbacks) {
    EventBus bus;
    Object popup_owner;
    std::string pressed;
    bus.show_popup.connect(popup_owner,
                           [&](std::string, std::string, bool show_cancel_btn, game::Callback yes, game::Callback no) {
                               EXPECT_TRUE(show_cancel_btn);
                               yes();
                               no();
                           });
    bus.show_popup.emit(
        "飞升", "确定吗？", true, [&] { pressed += "yes"; }, [&] { pressed += "no"; });
    // Both callbacks append to one string, so swapped arguments would give "noyes" and a lost one
    // would leave half the text.
    EXPECT_EQ(pressed, "yesno");
}

TEST(EventBus, ItemTooltipWithOnlyItemUsesDefaults) {
    EventBus bus;
    Object tooltip;
    std::vector<std::string> calls;
    bus.change_item_tooltip_state.connect(tooltip, [&](game::InventoryItemPtr item, bool down, bool move, bool display,
                                                       bool differ, game::InventoryItemPtr differ_item) {
        std::ostringstream s;
        // Each bool prints as 0 or 1, so one string holds the six arguments in their order.
        s << (item ? "item" : "none") << down << move << display << differ << (differ_item ? "item" : "none");
        calls.push_back(s.str());
    });
    bus.change_item_tooltip_state.emit(nullptr);  // hides the tooltip
    bus.change_item_tooltip_state.emit(nullptr, true, false, true);
    // In the second call down is 1, move 0 and display 1 as passed, while differ and the second
    // item were left out and arrive as 0 and none.
    EXPECT_EQ(calls, (std::vector<std::string>{"none0000none", "none1010none"}));
}

TEST(EventBus, CatalogueHas71UniqueSignals) {
    const auto& names = EventBus::SIGNAL_NAMES;
    EXPECT_EQ(names.size(), 71u);
    // A set drops duplicates, so equal sizes mean that no name occurs twice.
    EXPECT_EQ(std::set<std::string_view>(names.begin(), names.end()).size(), names.size());
}

namespace {

// Joins the ids with commas and no spaces, so 1 and 2 give "[1,2]" and an empty list gives "[]".
std::string describe(const std::vector<std::int64_t>& ids) {
    std::string out = "[";
    for (std::size_t i = 0; i < ids.size(); ++i) out.append(i ? "," : "").append(std::to_string(ids[i]));
    return out + "]";
}

// Records what arrived on a few signals of every argument kind.
struct Recorder : Object {
    std::vector<std::string> trace;
    // Each connection is owned by the Recorder itself, because the lambdas capture this and must
    // not be called once it is gone.
    explicit Recorder(EventBus& bus) {
        bus.save.connect(*this, [this] { trace.push_back("save()"); });
        bus.new_tips.connect(*this, [this](std::string t) { trace.push_back("new_tips(" + t + ")"); });
        // std::to_string writes a double with six decimals, hence "2.500000" in the table for 2.5.
        bus.enemy_die.connect(*this, [this](double xp) { trace.push_back("enemy_die(" + std::to_string(xp) + ")"); });
        bus.get_talent_point.connect(
            *this, [this](std::int64_t n) { trace.push_back("get_talent_point(" + std::to_string(n) + ")"); });
        bus.set_should_show_reward_day_reward.connect(
            *this, [this](bool b) { trace.push_back(std::string("set_should_show(") + (b ? "true" : "false") + ")"); });
        bus.get_money.connect(*this, [this](std::string key, std::int64_t value) {
            trace.push_back("get_money(" + key + "," + std::to_string(value) + ")");
        });
        bus.show_damage_number.connect(*this, [this](engine::Vec2 p, std::string text, bool crit) {
            trace.push_back("show_damage_number(" + std::to_string(static_cast<int>(p.x)) + "," +
                            std::to_string(static_cast<int>(p.y)) + "," + text + "," + (crit ? "crit" : "") + ")");
        });
        bus.changed_friends.connect(*this, [this](engine::MapPtr m) {
            // A null map would show as 99, which tells it apart from an empty one, shown as 0.
            trace.push_back("changed_friends(" + std::to_string(m ? m->size() : 99) + ")");
        });
        bus.sub_ability_changed.connect(*this, [this](std::int64_t id, game::AbilityIds subs) {
            trace.push_back("sub_ability_changed(" + std::to_string(id) + "," + describe(subs) + ")");
        });
        bus.show_popup.connect(
            *this, [this](std::string title, std::string desc, bool cancel, game::Callback yes, game::Callback no) {
                // The comma after the description is written even without a cancel button, so a
                // two-argument popup ends in ",)".
                trace.push_back("show_popup(" + title + "," + desc + "," + (cancel ? "cancel" : "") +
                                (yes || no ? ",callbacks" : "") + ")");
            });
    }
};

// One raise by name: the signal, its arguments, and in raised the result emit_by_name must return.
struct ByNameCase {
    std::string name;
    std::vector<Variant> args;
    bool raised;
    std::string trace;  // what the handler saw; empty when nothing may arrive
};

}  // namespace

TEST(EventBus, EmitByName) {
    auto friends = engine::make_map();
    friends->set(std::int64_t{0}, std::int64_t{3});
    // The second entry holds a null value and still counts, so the expected trace shows a size of
    // 2.
    friends->set(std::int64_t{1}, Variant());
    // Refused rows cover a wrong type, a wrong order, a wrong count, a bad element inside a list,
    // a null where a map is due, and an unknown name. Optional trailing arguments may be left out
    // by name too, as the two-argument popup shows.
    const std::vector<ByNameCase> cases = {
        {"save", {}, true, "save()"},
        {"new_tips", {"背包已满"}, true, "new_tips(背包已满)"},
        {"enemy_die", {2.5}, true, "enemy_die(2.500000)"},
        {"enemy_die", {7}, true, "enemy_die(7.000000)"},  // a whole number serves as a real
        {"get_talent_point", {1}, true, "get_talent_point(1)"},
        {"get_talent_point", {1.5}, false, ""},  // a real is no int
        {"set_should_show_reward_day_reward", {false}, true, "set_should_show(false)"},
        {"set_should_show_reward_day_reward", {0}, false, ""},
        {"get_money", {"blue", 4}, true, "get_money(blue,4)"},
        {"get_money", {4, "blue"}, false, ""},
        {"show_damage_number", {engine::Vec2{10, 20}, "123", true}, true, "show_damage_number(10,20,123,crit)"},
        {"changed_friends", {friends}, true, "changed_friends(2)"},
        {"changed_friends", {Variant()}, false, ""},
        {"sub_ability_changed", {5, engine::make_list({1, 2})}, true, "sub_ability_changed(5,[1,2])"},
        {"sub_ability_changed", {5, engine::make_list({1, "x"})}, false, ""},
        {"show_popup", {"提示", "内容"}, true, "show_popup(提示,内容,)"},
        {"show_popup", {"提示", "内容", true}, true, "show_popup(提示,内容,cancel)"},
        {"show_popup", {"提示"}, false, ""},
        {"show_popup", {"提示", 3}, false, ""},
        {"save", {1}, false, ""},                       // too many
        {"new_tips", {}, false, ""},                    // too few
        {"add_item", {Variant()}, false, ""},           // carries a record
        {"change_scene", {Variant(), "x"}, false, ""},  // carries a node
        {"no_such_signal", {}, false, ""},
        {"", {}, false, ""},
    };
    for (const auto& c : cases) {
        // A new bus and Recorder for each row keep one row's trace out of the next. The bus is
        // declared first, so it outlives the Recorder connected to it.
        EventBus bus;
        Recorder recorder(bus);
        // The Recorder does not listen to add_item or change_scene, so for those rows the returned
        // false is the real check.
        EXPECT_EQ(bus.emit_by_name(c.name, c.args), c.raised) << c.name;
        const std::vector<std::string> expected =
            c.trace.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.trace};
        EXPECT_EQ(recorder.trace, expected) << c.name;
    }
}
