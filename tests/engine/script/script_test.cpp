// Reading scripts, finding the nodes a PATH names, and stopping at the first failure with its line.
#include "engine/script/script.h"

#include <gtest/gtest.h>

#include "engine/scene/node.h"
#include "engine/script/script_runner.h"

namespace {

using engine::Node;
using engine::ScriptVerb;

TEST(ScriptParse, EveryVerbAndItsArguments) {
    const auto parsed = engine::parse_script(
        "# a comment\n"
        "click MainMenu/StartBtn\n"
        "\n"
        "type CreatCharacter/NameEdit 云中 鹤\n"
        "key Escape\n"
        "wait 1.5\n"
        "step 30\n"
        "expect_text Hud/Level \"Lv. 3\"\n"
        "expect_visible Hud\n"
        "expect_hidden Popup\n"
        "wait_for Hud/Rows 2.5\n"
        "screenshot out/a.png\n"
        "set master.coins 500\n"
        "emit get_money \"blue\" 7 true 0.5\n"
        "quit\n");
    ASSERT_TRUE(parsed.ok()) << parsed.error;
    const auto& c = parsed.commands;
    // This must be an ASSERT: the checks below index into the vector, and a short one would be
    // read past its end.
    ASSERT_EQ(c.size(), 13u);
    EXPECT_EQ(c[0].verb, ScriptVerb::CLICK);
    EXPECT_EQ(c[0].path, "MainMenu/StartBtn");
    EXPECT_EQ(c[0].line, 2);
    // The text of type runs to the end of the line and keeps its inner space without quotes,
    // whereas expect_text below is given quotes and they are stripped.
    EXPECT_EQ(c[1].text, "云中 鹤");
    EXPECT_EQ(c[1].line, 4);
    // The field path holds the first argument even when it is no node path: the key name here, and
    // the name of the value for set.
    EXPECT_EQ(c[2].path, "Escape");
    EXPECT_DOUBLE_EQ(c[3].seconds, 1.5);
    EXPECT_EQ(c[4].steps, 30);
    EXPECT_EQ(c[5].text, "Lv. 3");
    EXPECT_EQ(c[8].verb, ScriptVerb::WAIT_FOR);
    EXPECT_EQ(c[8].path, "Hud/Rows");
    EXPECT_DOUBLE_EQ(c[8].seconds, 2.5);
    EXPECT_EQ(c[10].path, "master.coins");
    EXPECT_EQ(c[10].values.at(0), engine::Variant(std::int64_t{500}));
    // Each emit argument gets its type from how it is written: quoted text is a string, 7 an
    // integer, true a boolean and 0.5 a floating-point number. The signal name is not among the
    // values.
    ASSERT_EQ(c[11].values.size(), 4u);
    EXPECT_EQ(c[11].values[0], engine::Variant(std::string("blue")));
    EXPECT_EQ(c[11].values[1], engine::Variant(std::int64_t{7}));
    EXPECT_EQ(c[11].values[2], engine::Variant(true));
    EXPECT_EQ(c[11].values[3], engine::Variant(0.5));
    EXPECT_EQ(c[12].verb, ScriptVerb::QUIT);
}

TEST(ScriptParse, AFaultyLineIsNamedAndNothingRuns) {
    struct Case {
        const char* source;
        const char* starts;
    };
    const Case cases[] = {
        {"click A\njump B\n", "第 2 行: 未知命令 jump"},
        {"wait -1", "第 1 行: 用法: wait"},
        {"wait soon", "第 1 行: 用法: wait"},
        {"step 2.5", "第 1 行: 用法: step"},
        {"click", "第 1 行: 用法: click"},
        {"click A B", "第 1 行: 用法: click"},
        {"set", "第 1 行: 用法: set"},
        {"set master.coins", "第 1 行: 用法: set"},
        {"\n\nquit now", "第 3 行: 用法: quit"},
        {"wait_for Hud", "第 1 行: 用法: wait_for"},
        {"wait_for Hud 0", "第 1 行: 用法: wait_for"},
    };
    for (const auto& c : cases) {
        const auto parsed = engine::parse_script(c.source);
        EXPECT_FALSE(parsed.ok()) << c.source;
        // rfind with position 0 can only match at the very start, so this is a prefix test; the
        // rest of a usage message may change freely.
        EXPECT_EQ(parsed.error.rfind(c.starts, 0), 0u) << parsed.error;
        // One bad line discards the whole script. In the first case the correct "click A" before
        // the fault is dropped too.
        EXPECT_TRUE(parsed.commands.empty());
    }
}

// The reader knows no targets: NAME goes to the host as written.
TEST(ScriptParse, SetKeepsTheNameWholeForTheHost) {
    struct Case {
        const char* source;
        const char* name;
        engine::Variant value;
    };
    const Case cases[] = {
        {"set master.coins 500", "master.coins", engine::Variant(std::int64_t{500})},
        {"set volume 0.5", "volume", engine::Variant(0.5)},
        {"set master.player_name \"云 中\"", "master.player_name", engine::Variant(std::string("云 中"))},
    };
    for (const auto& c : cases) {
        const auto parsed = engine::parse_script(c.source);
        ASSERT_TRUE(parsed.ok()) << parsed.error;
        ASSERT_EQ(parsed.commands.size(), 1u);
        EXPECT_EQ(parsed.commands[0].verb, ScriptVerb::SET);
        EXPECT_EQ(parsed.commands[0].path, c.name) << c.source;
        // Comparing whole vectors also proves that there is just one value, so the quoted name was
        // not split at its space.
        EXPECT_EQ(parsed.commands[0].values, std::vector<engine::Variant>{c.value}) << c.source;
    }
}

// The name Btn occurs three times at different depths, so a search in the wrong order finds a
// different node. The returned root owns the whole tree, and raw pointers into it are valid only
// while it lives.
std::unique_ptr<Node> tree_of_names() {
    // Root ─ Menu ─ Panel ─ Btn (first)
    //      │       └ Btn (second, directly under Menu after Panel)
    //      └ Hud ─ Btn
    auto root = std::make_unique<Node>("Root");
    auto menu = std::make_unique<Node>("Menu");
    auto panel = std::make_unique<Node>("Panel");
    panel->add_child(std::make_unique<Node>("Btn"));
    menu->add_child(std::move(panel));
    auto second = std::make_unique<Node>("Btn");
    // The Label has to be added before second is moved into menu, since the local pointer is empty
    // after the move.
    second->add_child(std::make_unique<Node>("Label"));
    menu->add_child(std::move(second));
    auto hud = std::make_unique<Node>("Hud");
    hud->add_child(std::make_unique<Node>("Btn"));
    root->add_child(std::move(menu));
    root->add_child(std::move(hud));
    return root;
}

TEST(ScriptPath, EachNameIsSearchedAmongTheDescendantsOfThePrevious) {
    auto root = tree_of_names();
    Node* menu = root->get_node("Menu");
    struct Case {
        const char* path;
        Node* expected;
    };
    // The expected nodes come from get_node with full paths, while the paths under test may skip
    // levels: "Menu/Label" finds the Label although it sits under Menu's second Btn. An empty
    // name, as in "Menu//Btn" or the empty path, finds nothing.
    const Case cases[] = {
        {"Btn", root->get_node("Menu/Panel/Btn")},  // first in tree order
        {"Hud/Btn", root->get_node("Hud/Btn")},
        {"Menu/Label", root->get_node("Menu/Btn/Label")},
        {"Btn/Label", nullptr},  // the first Btn has no Label: no search past it
        {"Menu", menu},
        {"Nope", nullptr},
        {"Menu//Btn", nullptr},
        {"", nullptr},
    };
    for (const auto& c : cases) EXPECT_EQ(engine::find_script_path(root.get(), c.path), c.expected) << c.path;
}

class FakeHost : public engine::ScriptHost {
public:
    explicit FakeHost(Node* root) : root_(root) {}
    Node* script_root() override { return root_; }
    std::string click(Node& n) override { return log("click " + n.get_name()); }
    std::string type_text(Node& n, const std::string& t) override { return log("type " + n.get_name() + " " + t); }
    std::string press_key(const std::string& k) override { return log("key " + k); }
    void advance(double s) override { log("advance " + std::to_string(s)); }
    void step(int n) override {
        steps_taken += n;
        log("step " + std::to_string(n));
    }
    std::string screenshot(const std::string& f) override { return log("shot " + f); }
    // Takes master.coins only, as a game takes the names it knows.
    std::string set_value(const std::string& name, const engine::Variant& v) override {
        // A refused name returns its error without a journal entry, so a failed set does not count
        // as an action.
        return name == "master.coins" ? log("set " + name + " " + v.describe()) : "没有字段 " + name;
    }
    std::string emit_signal(const std::string& name, const std::vector<engine::Variant>&) override {
        return log("emit " + name);
    }
    bool text_of(Node& n, std::string& out) override {
        out = "text of " + n.get_name();
        return true;
    }
    // Every node but Hud is shown from the start. Hud appears once enough steps were taken, and
    // with the default threshold of 1 << 30 it stays hidden throughout a test.
    bool is_shown(Node& n) override { return n.get_name() != "Hud" || steps_taken >= hud_shown_after; }
    void quit() override { log("quit"); }
    bool quit_requested() override {
        // Only the latest journal entry is looked at, so the request holds from the click on Btn
        // until another action is logged.
        return quit_after_next_click && !journal.empty() && journal.back() == "click Btn";
    }

    bool quit_after_next_click = false;  // the game asks to end when Btn is clicked
    int hud_shown_after = 1 << 30;       // steps before Hud shows
    int steps_taken = 0;
    std::vector<std::string> journal;

private:
    std::string log(std::string s) {
        journal.push_back(std::move(s));
        return {};
    }
    Node* root_;
};

TEST(ScriptRun, RunsInOrderAndStopsAtTheFirstFailureNamingItsLine) {
    struct Case {
        const char* source;
        bool ok;
        const char* error;
        std::size_t actions;  // host calls made before the end
    };
    // In the first case the four actions are click, wait, step and quit; the two expect lines only
    // query, and the click after quit is not run. In the last case the fault is found while
    // parsing, so not even the correct first line reaches the host.
    const Case cases[] = {
        {"click Btn\nwait 2\nstep 3\nexpect_text Menu \"text of Menu\"\nexpect_hidden Hud\nquit\nclick Btn\n", true, "",
         4},
        {"click Btn\nclick Missing\nclick Btn\n", false, "第 2 行: 找不到节点 Missing", 1},
        {"expect_text Menu other\n", false, "第 1 行: Menu 显示 \"text of Menu\"，期望 \"other\"", 0},
        {"expect_visible Hud\n", false, "第 1 行: Hud 不可见", 0},
        {"expect_hidden Menu\n", false, "第 1 行: Menu 可见", 0},
        {"set master.coins 5\nset master.gold 5\nclick Btn\n", false, "第 2 行: 没有字段 master.gold", 1},
        {"set coins 5\n", false, "第 1 行: 没有字段 coins", 0},
        {"click Btn\nbogus\n", false, "第 2 行: 未知命令 bogus", 0},
    };
    for (const auto& c : cases) {
        // Each case gets a new tree and host, so the journal starts empty and the count belongs to
        // this script alone.
        auto root = tree_of_names();
        FakeHost host(root.get());
        const auto result = engine::run_script(engine::parse_script(c.source), host);
        EXPECT_EQ(result.ok, c.ok) << c.source;
        EXPECT_EQ(result.error, c.error) << c.source;
        EXPECT_EQ(host.journal.size(), c.actions) << c.source;
    }
}

TEST(ScriptRun, WaitForRunsFramesUntilTheNodeShowsOrTheRealTimeIsOver) {
    struct Case {
        const char* source;
        int shown_after;  // steps
        bool ok;
        int steps;  // taken, at least
    };
    // The limit is in real seconds, not in game steps. Hud with a threshold of 3 is found after
    // exactly 3 steps, well within its 5 s. Missing is looked up again until time runs out, unlike
    // click, which fails at once on an unknown node.
    const Case cases[] = {
        {"wait_for Menu 1\n", 0, true, 0},  // shown already: no frame
        {"wait_for Hud 5\n", 3, true, 3},
        {"wait_for Hud 0.05\n", 1 << 30, false, 1},
        {"wait_for Missing 0.05\n", 0, false, 1},  // a node that never comes fails too
    };
    for (const auto& c : cases) {
        auto root = tree_of_names();
        FakeHost host(root.get());
        host.hud_shown_after = c.shown_after;
        const auto result = engine::run_script(engine::parse_script(c.source), host);
        EXPECT_EQ(result.ok, c.ok) << c.source << result.error;
        if (c.ok) {
            EXPECT_EQ(host.steps_taken, c.steps) << c.source;
        } else {
            // How many steps fit into 0.05 s depends on the machine, so a timeout only allows a
            // lower bound; a success has an exact count.
            EXPECT_GE(host.steps_taken, c.steps) << c.source;
            EXPECT_NE(result.error.find("超时"), std::string::npos) << result.error;
        }
    }
}

TEST(ScriptRun, SetHandsTheHostTheWholeNameAndTheValue) {
    auto root = tree_of_names();
    FakeHost host(root.get());
    const auto result = engine::run_script(engine::parse_script("set master.coins 500\n"), host);
    EXPECT_TRUE(result.ok) << result.error;
    // The single entry shows one host call with the dotted name unsplit and the value described as
    // 500.
    EXPECT_EQ(host.journal, (std::vector<std::string>{"set master.coins 500"}));
}

TEST(ScriptRun, WhenTheGameAsksToEndTheScriptEndsThere) {
    auto root = tree_of_names();
    FakeHost host(root.get());
    host.quit_after_next_click = true;
    const auto result = engine::run_script(engine::parse_script("step 1\nclick Btn\nstep 2\nclick Btn\n"), host);
    EXPECT_TRUE(result.ok);
    EXPECT_TRUE(result.quit);
    // The second step and click never run, and there is no "quit" entry: when the game itself asks
    // to end, the runner reports it through result.quit without calling the host's quit().
    EXPECT_EQ(host.journal, (std::vector<std::string>{"step 1", "click Btn"}));
}

}  // namespace
