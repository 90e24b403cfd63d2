// The graph view: which node a pointer hits (zoomed in and out), presses reported on nodes, dragging to pan,
// the wheel zooming about the pointer, what it draws for each state, and its scene-file name.
#include "engine/graph/graph_view.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/graph/graph_node_classes.h"
#include "engine/scene/node_classes.h"
#include "engine/ui/ui_test_util.h"

using namespace engine;

namespace {

GraphNodeDataPtr record(const std::string& id, std::int64_t cost) {
    auto d = std::make_shared<GraphNodeData>();
    d->id = id;
    d->name = "天赋" + id;
    d->icon = "Assets/UI/Icons/TalentIcons/" + id + ".png";
    d->cost = cost;
    return d;
}

struct Reported {
    bool pressed;
    int index;
    GraphNodeDataPtr data;
};

// A full-screen view: root at (540, 300), node 1 below it, node 2 right of node 1.
class GraphViewTest : public ::testing::Test {
protected:
    GraphViewTest() {
        set_log_quiet(true);
        view = f.add(ui_test::boxed<GraphView>("Tree", {0, 0, 1080, 1920}));
        view->set_root_position({540, 300});
        view->graph().add_node({540, 600}, 0, record("1", 1));
        view->graph().add_node({840, 600}, 1, record("2", 2));
        view->node_input.connect(listener, [this](const InputEvent& e, int index, GraphNodeDataPtr data) {
            reported.push_back({e.pressed, index, std::move(data)});
        });
        f.layout();
    }
    ~GraphViewTest() override { set_log_quiet(false); }

    void wheel(Vec2 at, double steps) {
        InputEvent e;
        e.kind = InputKind::WHEEL;
        e.position = at;
        e.wheel = {0, steps};
        f.tree->push_input(e);
    }

    ui_test::GuiFixture f;
    GraphView* view = nullptr;
    Object listener;
    std::vector<Reported> reported;
};

}  // namespace

TEST_F(GraphViewTest, PointerHitsTheNearestNodeWithinItsRadius) {
    struct Case {
        Vec2 at;
        int want;
    };
    const Case at_one[] = {
        {{540, 300}, 0},          {{540, 600}, 1},
        {{540 + 63, 600}, 1},     {{540 + 66, 600}, GraphMap::NONE},
        {{840, 664}, 2},          {{690, 600}, GraphMap::NONE},
        {{0, 0}, GraphMap::NONE},
    };
    for (const Case& c : at_one) EXPECT_EQ(view->node_at(c.at), c.want) << c.at.x << "," << c.at.y;

    // Zoomed out to 0.25 around the top-left corner, a node of radius 64 is 32 px across on screen; the
    // pointer still hits it within half a touch target (48 px) of its centre.
    view->set_min_zoom(0.25);
    view->set_pan({0, 0});
    view->set_zoom(0.25);
    view->set_pan({0, 0});
    const Case at_quarter[] = {
        {{135, 150}, 1}, {{135 - 47, 150}, 1}, {{135 - 49, 150}, GraphMap::NONE}, {{210 - 30, 150}, 2}, {{135, 75}, 0},
    };
    for (const Case& c : at_quarter) EXPECT_EQ(view->node_at(c.at), c.want) << c.at.x << "," << c.at.y;
}

TEST_F(GraphViewTest, PressOnANodeSelectsItAndReportsItsRecord) {
    f.click({545, 610});
    ASSERT_EQ(reported.size(), 2u);
    EXPECT_TRUE(reported[0].pressed);
    EXPECT_FALSE(reported[1].pressed);
    EXPECT_EQ(reported[0].index, 1);
    ASSERT_NE(reported[0].data, nullptr);
    EXPECT_EQ(reported[0].data->id, "1");
    EXPECT_EQ(view->get_selected(), 1);

    // Empty space: nothing reported, the selection stays; the root reports no record.
    f.click({100, 1500});
    EXPECT_EQ(reported.size(), 2u);
    EXPECT_EQ(view->get_selected(), 1);
    f.click({540, 300});
    ASSERT_EQ(reported.size(), 4u);
    EXPECT_EQ(reported[2].index, 0);
    EXPECT_EQ(reported[2].data, nullptr);
}

TEST_F(GraphViewTest, DragPansTheMapWithTheFingerAndItsReleaseIsNoTap) {
    f.mouse(true, {540, 600});
    ASSERT_EQ(reported.size(), 1u);  // the press is reported at once
    // Below the drag threshold the map holds still.
    f.move({550, 600}, {10, 0});
    EXPECT_EQ(view->get_pan(), (Vec2{0, 0}));
    // Beyond it the map catches up with the finger and then follows it.
    f.move({570, 600}, {20, 0});
    EXPECT_EQ(view->get_pan(), (Vec2{30, 0}));
    f.move({570, 500}, {0, -100});
    EXPECT_EQ(view->get_pan(), (Vec2{30, -100}));
    f.mouse(false, {570, 500});
    EXPECT_EQ(reported.size(), 1u);
    EXPECT_EQ(view->node_at({570, 500}), 1);  // node 1 moved with the finger

    // A pan cannot lose the map: flung far away, some of it stays in sight.
    f.mouse(true, {100, 1800});
    f.move({100, 1700}, {0, -100});
    f.move({100, -20000}, {0, -21700});
    f.mouse(false, {100, -20000});
    EXPECT_EQ(view->get_pan().y, GraphView::KEEP_IN_SIGHT - (600 + 64 + 12 + 48));
}

TEST_F(GraphViewTest, WheelZoomsAboutThePointerWithinTheLimits) {
    wheel({840, 600}, 1);
    EXPECT_NEAR(view->get_zoom(), 1.1, 1e-12);
    EXPECT_EQ(view->node_at({840, 600}), 2);  // the node under the pointer stays there
    wheel({840, 600}, 50);
    EXPECT_DOUBLE_EQ(view->get_zoom(), view->get_max_zoom());
    wheel({840, 600}, -100);
    EXPECT_DOUBLE_EQ(view->get_zoom(), view->get_min_zoom());
    EXPECT_EQ(view->node_at({840, 600}), 2);
}

TEST_F(GraphViewTest, DrawsEachStateAndThePriceUntilItIsPaid) {
    view->set_budget(1);  // covers node 1, not node 2
    view->set_budget_caption("天赋点");
    view->set_pan({10, 20});
    f.canvas.calls.clear();
    view->draw(f.canvas);
    auto texts = [&] {
        std::vector<std::string> out;
        for (const auto* c : f.canvas.of_kind("text")) out.push_back(c->text);
        return out;
    };
    auto textures = f.canvas.of_kind("texture");
    ASSERT_EQ(textures.size(), 2u);
    EXPECT_EQ(textures[0]->text, "Assets/UI/Icons/TalentIcons/1.png");
    // Nodes are drawn through the pan and zoom.
    EXPECT_EQ(textures[0]->transform.origin, (Vec2{10, 20}));
    EXPECT_EQ(texts(), (std::vector<std::string>{"天赋1", "1", "天赋2", "2", "天赋点", "1"}));

    // Activating node 1 removes its price; the budget badge follows the budget.
    view->set_budget(view->get_budget() - view->graph().activate(1));
    f.canvas.calls.clear();
    view->draw(f.canvas);
    EXPECT_EQ(texts(), (std::vector<std::string>{"天赋1", "天赋2", "2", "天赋点", "0"}));

    // A node scrolled far out of the view is not drawn.
    view->set_pan({-5000, 0});
    f.canvas.calls.clear();
    view->draw(f.canvas);
    EXPECT_TRUE(f.canvas.of_kind("texture").empty());
}

TEST(GraphNodeClassesTest, SceneFilesCanBuildAndConfigureTheView) {
    NodeClasses classes;
    register_graph_node_classes(classes);
    auto node = classes.create("GraphView");
    auto* view = dynamic_cast<GraphView*>(node.get());
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->set("root_position", Vec2{509, 953}));
    EXPECT_TRUE(view->set("budget", 3));
    EXPECT_TRUE(view->set("budget_caption", "天赋点"));
    EXPECT_EQ(view->graph().node(0)->position, (Vec2{509, 953}));
    EXPECT_EQ(view->get_budget(), 3);
    EXPECT_EQ(view->get_budget_caption(), "天赋点");
    EXPECT_TRUE(classes.knows("DialogueBalloon"));
}
