// The graph model: the activation rule, activation and its cost, and the snapshot of node states through the
// save codec, including a snapshot that names nodes the tree does not have.
#include "engine/graph/graph_map.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/record_types.h"
#include "engine/save/variant_json.h"

using namespace engine;

namespace {

// Name and icon are derived from the id, so a test can foretell them: id 7 gives an icon path
// ending in 7.png.
GraphNodeDataPtr record(const std::string& id, std::int64_t cost) {
    auto d = std::make_shared<GraphNodeData>();
    d->id = id;
    d->name = "力量 +" + id;
    d->icon = "Assets/UI/Icons/TalentIcons/" + id + ".png";
    d->cost = cost;
    return d;
}

// root(0) ── 1 (cost 1) ── 2 (cost 3)
//        └── 3 (cost 0)   └── 4 (cost -2, a broken row)
GraphMap small_tree() {
    // The constructor makes the root as node 0 and add_node hands out the next number, so the
    // order of these calls fixes the numbers 1 to 4. A link must name a node that is already
    // there.
    GraphMap g({509, 953});
    g.add_node({809, 953}, 0, record("1", 1));
    g.add_node({1109, 953}, 1, record("2", 3));
    g.add_node({509, 1253}, 0, record("3", 0));
    g.add_node({809, 1253}, 1, record("4", -2));
    return g;
}

// Writes the value as JSON text and reads it back with the same type table. The graph records have
// to be registered in it first for the codec to know them. A codec error fails the test, but the
// value is still returned.
Variant through_save(const Variant& value) {
    RecordTypes types;
    register_graph_record_types(types);
    std::string error;
    const std::string text = to_json_text(value, types, &error);
    EXPECT_EQ(error, "");
    Variant back = from_json_text(text, types, &error);
    EXPECT_EQ(error, "");
    return back;
}

class GraphMapTest : public ::testing::Test {
protected:
    GraphMapTest() { set_log_quiet(true); }
    ~GraphMapTest() override { set_log_quiet(false); }
};

}  // namespace

TEST_F(GraphMapTest, NodesAreNumberedInOrderFromTheRoot) {
    GraphMap g = small_tree();
    ASSERT_EQ(g.size(), 5u);
    EXPECT_TRUE(g.node(GraphMap::ROOT)->active);
    EXPECT_EQ(g.node(0)->position, (Vec2{509, 953}));
    EXPECT_EQ(g.node(2)->link_to, 1);
    EXPECT_EQ(g.node(2)->data->id, "2");
    EXPECT_FALSE(g.node(2)->active);
    EXPECT_EQ(g.node(5), nullptr);
    EXPECT_EQ(g.node(-1), nullptr);

    // A refused node takes no number: after these two failures the next good one still becomes 5.
    EXPECT_EQ(g.add_node({0, 0}, 9, record("x", 1)), GraphMap::NONE);  // links to nothing
    EXPECT_EQ(g.add_node({0, 0}, 1, nullptr), GraphMap::NONE);
    EXPECT_EQ(g.add_node({0, 0}, 4, record("5", 1)), 5);
    // The bounds span the node centres and leave out any drawn size: the new node gives the corner
    // 0, 0, node 2 the width 1109, and nodes 3 and 4 the height 1253.
    EXPECT_EQ(g.bounds(), (Rect2{0, 0, 1109, 1253}));

    g.clear();
    EXPECT_EQ(g.size(), 1u);
    EXPECT_TRUE(g.node(0)->active);
}

TEST_F(GraphMapTest, MayActivateOnlyWhatTheBudgetCoversAndWhoseLinkIsActive) {
    struct Case {
        const char* what;
        std::int64_t budget;
        // Nodes to activate beforehand, in this order; a linked node must come after the one it
        // hangs from.
        std::vector<int> active_first;
        int index;
        bool want;
    };
    // Each refusal is meant to have a single cause. For node 4 the link is active and the budget
    // is 10, so just its negative cost is left to refuse it.
    const Case cases[] = {
        {"budget equals the cost", 1, {}, 1, true},
        {"budget one short", 0, {}, 1, false},
        {"free node on an empty budget", 0, {}, 3, true},
        {"its link is not active", 10, {}, 2, false},
        {"its link became active", 3, {1}, 2, true},
        {"budget one short of 3", 2, {1}, 2, false},
        {"already active", 10, {1}, 1, false},
        {"the root, never", 10, {}, 0, false},
        {"a negative cost is refused", 10, {1}, 4, false},
        {"no such node", 10, {}, 7, false},
        {"negative index", 10, {}, -1, false},
    };
    for (const Case& c : cases) {
        GraphMap g = small_tree();
        // Ample budget for the preparation; the budget of the case is set after it, so the two do
        // not mix.
        g.set_budget(100);
        for (int i : c.active_first) {
            g.activate(i);
            ASSERT_TRUE(g.node(i)->active) << c.what;
        }
        g.set_budget(c.budget);
        EXPECT_EQ(g.can_activate(c.index), c.want) << c.what;
    }
}

TEST_F(GraphMapTest, ActivationReturnsTheCostAndLeavesTheBudgetToTheCaller) {
    GraphMap g = small_tree();
    g.set_budget(4);
    EXPECT_EQ(g.activate(1), 1);
    EXPECT_TRUE(g.node(1)->active);
    EXPECT_EQ(g.get_budget(), 4);  // the page subtracts what activate returned
    // Leaves 4 - 1 = 3, exactly the price of node 2.
    g.set_budget(g.get_budget() - 1);
    EXPECT_EQ(g.activate(2), 3);
    EXPECT_TRUE(g.node(2)->active);

    // Refused activations change nothing and cost nothing.
    g.set_budget(0);
    // A refusal returns 0, which is also the cost of a free node, so the return value alone does
    // not tell whether a node was activated.
    EXPECT_EQ(g.activate(2), 0);  // already active
    EXPECT_EQ(g.activate(0), 0);
    // Its cost of -2 would fit a budget of 0 in a plain comparison, and its link is active.
    // Accepting it would return -2, and subtracting that would raise the caller's budget.
    EXPECT_EQ(g.activate(4), 0);
    EXPECT_FALSE(g.node(4)->active);
    EXPECT_EQ(g.activate(99), 0);
}

TEST_F(GraphMapTest, SnapshotSurvivesTheSaveCodecAndRestoresEveryState) {
    GraphMap g = small_tree();
    g.set_budget(10);
    g.activate(1);
    g.activate(3);
    // JSON object keys are text, while restore ignores text keys, so the codec has to bring the
    // node numbers back as integers.
    const Variant saved = through_save(g.snapshot());

    GraphMap fresh = small_tree();
    fresh.set_budget(10);
    fresh.activate(1);
    fresh.activate(2);  // a state the snapshot does not have: restored away
    ASSERT_TRUE(fresh.restore(saved));
    std::vector<bool> states;
    for (const GraphNode& n : fresh.nodes()) states.push_back(n.active);
    EXPECT_EQ(states, (std::vector<bool>{true, true, false, true, false}));
}

TEST_F(GraphMapTest, RestoreSkipsNodesTheTreeDoesNotHaveAndKeepsTheRootActive) {
    MapPtr states = make_map();
    states->set(std::int64_t{0}, false);  // the root cannot be switched off
    // Node 2 comes back active although its link, node 1, ends up inactive: restore takes the
    // states as given and applies neither the activation rule nor the cost.
    states->set(std::int64_t{2}, true);
    states->set(std::int64_t{40}, true);  // a node of a longer tree
    states->set(std::int64_t{-3}, true);
    states->set(std::string("1"), true);  // text keys name no node
    GraphMap g = small_tree();
    g.set_budget(10);
    g.activate(3);  // not named: becomes inactive
    ASSERT_TRUE(g.restore(states));
    std::vector<bool> after;
    for (const GraphNode& n : g.nodes()) after.push_back(n.active);
    EXPECT_EQ(after, (std::vector<bool>{true, false, true, false, false}));
}

TEST_F(GraphMapTest, RestoreRefusesWhatIsNoSnapshotAndChangesNothing) {
    MapPtr wrong_state = make_map();
    // A valid entry beside the bad one: node 1 must still be inactive afterwards, so a map with
    // one wrong state may not be applied in part.
    wrong_state->set(std::int64_t{1}, true);
    wrong_state->set(std::int64_t{3}, 1);  // not a true/false state
    const Variant cases[] = {Variant{}, Variant{"state"}, Variant{make_list({true, false})}, Variant{wrong_state}};
    for (const Variant& bad : cases) {
        GraphMap g = small_tree();
        g.set_budget(10);
        // Gives restore something to lose: node 3 would turn inactive if the old states were
        // cleared before the input is checked.
        g.activate(3);
        EXPECT_FALSE(g.restore(bad)) << bad.describe();
        EXPECT_TRUE(g.node(3)->active) << bad.describe();
        EXPECT_FALSE(g.node(1)->active) << bad.describe();
    }
}

TEST_F(GraphMapTest, NodeRecordsSurviveTheSaveCodecWithTheirPayload) {
    GraphNodeDataPtr d = record("7", 2);
    // The payload is a list inside a list, mixing text and a fraction, so nesting and number type
    // both have to survive.
    d->data->items.push_back(make_list({"strength", 1.46}));
    const Variant back = through_save(Variant{d});
    // Null if the record came back as anything other than its registered type, such as a plain
    // map.
    auto loaded = back.as<GraphNodeData>();
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->id, "7");
    EXPECT_EQ(loaded->icon, "Assets/UI/Icons/TalentIcons/7.png");
    EXPECT_EQ(loaded->name, "力量 +7");
    EXPECT_EQ(loaded->cost, 2);
    ASSERT_EQ(loaded->data->items.size(), 1u);
    EXPECT_EQ(loaded->data->items[0], Variant(make_list({"strength", 1.46})));
}
