#include "engine/scene/node.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "engine/scene/node2d.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/timer.h"
#include "scene_test_util.h"

using engine::Node;
using engine::Node2D;
using engine::SceneTree;
using engine::Variant;
using engine::Vec2;
using scene_test::Recorder;
using scene_test::recorder;

using Journal = std::vector<std::string>;

TEST(SceneNode, TakenNamesGetNumberSuffixes) {
    Node parent("P");
    const struct {
        const char* wanted;
        const char* given;
    } cases[] = {
        {"Enemy", "Enemy"}, {"Enemy", "Enemy2"}, {"Enemy", "Enemy3"}, {"Enemy2", "Enemy4"},
        {"Wave9", "Wave9"}, {"Wave9", "Wave10"}, {"a/b", "a_b"},      {"", "Node"},
    };
    for (const auto& c : cases) {
        Node* child = parent.add_child(std::make_unique<Node>(c.wanted));
        EXPECT_EQ(child->get_name(), c.given) << "wanted " << c.wanted;
    }
    // Renaming into a taken name is suffixed too; renaming to its own name changes nothing.
    Node* enemy = parent.get_node("Enemy");
    parent.get_node("Wave9")->set_name("Enemy");
    EXPECT_EQ(parent.get_node("Enemy"), enemy);
    EXPECT_EQ(parent.get_child(4)->get_name(), "Enemy5");
    enemy->set_name("Enemy");
    EXPECT_EQ(enemy->get_name(), "Enemy");
}

TEST(SceneNode, ManySameNamedChildrenStayUniqueAndFindable) {
    Node holder("Arrows");
    std::vector<Node*> arrows;
    for (int i = 0; i < 300; ++i) arrows.push_back(holder.add_child(std::make_unique<Node>("Arrow")));
    // Free a few in the middle, then add more: names never collide and lookup by name stays right.
    for (int i = 100; i < 110; ++i) holder.remove_child(arrows[i]);
    for (int i = 0; i < 50; ++i) holder.add_child(std::make_unique<Node>("Arrow"));
    std::set<std::string> names;
    for (Node* c : holder.get_children()) {
        EXPECT_TRUE(names.insert(c->get_name()).second) << c->get_name();
        EXPECT_EQ(holder.get_node(c->get_name()), c);
    }
    EXPECT_EQ(names.size(), 340u);
}

TEST(SceneNode, PathLookupTable) {
    auto root = std::make_unique<Node>("Main");
    Node* a = root->add_child(std::make_unique<Node>("A"));
    Node* b = a->add_child(std::make_unique<Node>("B"));
    Node* c = root->add_child(std::make_unique<Node>("C"));
    const struct {
        const Node* from;
        const char* path;
        const Node* expected;
    } cases[] = {
        {root.get(), "A", a},
        {root.get(), "A/B", b},
        {root.get(), "A//B", b},
        {b, "..", a},
        {b, "../..", root.get()},
        {b, "../../C", c},
        {b, ".", b},
        {b, "./../B", b},
        {root.get(), "A/X", nullptr},
        {root.get(), "..", nullptr},
        {root.get(), "", nullptr},
        {root.get(), "B", nullptr},
        {root.get(), "/Main/A", nullptr},  // absolute paths need a tree
    };
    for (const auto& t : cases) EXPECT_EQ(t.from->get_node(t.path), t.expected) << t.path;
    EXPECT_EQ(root->find_child("B"), b);
    EXPECT_EQ(root->find_child("B", false), nullptr);
    EXPECT_EQ(b->get_path(), "Main/A/B");

    SceneTree tree;
    tree.get_root()->add_child(std::move(root));
    EXPECT_EQ(c->get_node("/root/Main/A/B"), b);
    EXPECT_EQ(c->get_node("/root"), tree.get_root());
    EXPECT_EQ(c->get_node("/Main"), nullptr);
    EXPECT_EQ(b->get_path(), "/root/Main/A/B");
}

TEST(SceneNode, UniqueNamesAreScopedToTheOwningScene) {
    // Main owns Panel/Label; the nested instance Popup owns its own Label.
    auto main = std::make_unique<Node>("Main");
    Node* panel = main->add_child(std::make_unique<Node>("Panel"));
    Node* label = panel->add_child(std::make_unique<Node>("Label"));
    label->set_owner(main.get());
    panel->set_owner(main.get());
    label->set_unique_name(true);
    Node* popup = panel->add_child(std::make_unique<Node>("Popup"));
    popup->set_owner(main.get());
    Node* inner = popup->add_child(std::make_unique<Node>("Label"));
    inner->set_owner(popup);
    inner->set_unique_name(true);
    Node* deep = inner->add_child(std::make_unique<Node>("Deep"));
    deep->set_owner(popup);

    EXPECT_EQ(main->get_node("%Label"), label);     // the owner itself is the scope
    EXPECT_EQ(panel->get_node("%Label"), label);    // any node the owner owns
    EXPECT_EQ(popup->get_node("%Label"), inner);    // an instance root first sees its own scene's names
    EXPECT_EQ(popup->get_node("%Panel"), nullptr);  // Panel is not unique
    EXPECT_EQ(deep->get_node("%Label"), inner);     // inside the instance, its own names
    EXPECT_EQ(main->get_node("%Label/.."), panel);
    EXPECT_EQ(deep->get_node("%Missing"), nullptr);

    // A second unique "Label" in the same scope is refused; the first stays.
    Node* dup = main->add_child(std::make_unique<Node>("Label"));
    dup->set_owner(main.get());
    dup->set_unique_name(true);
    EXPECT_EQ(main->get_node("%Label"), label);

    // Renaming, leaving the owner's subtree and clearing the flag all end the lookup.
    label->set_name("Caption");
    EXPECT_EQ(main->get_node("%Caption"), label);
    EXPECT_EQ(main->get_node("%Label"), nullptr);
    std::unique_ptr<Node> detached = main->remove_child(panel);
    EXPECT_EQ(main->get_node("%Caption"), nullptr);
    main->add_child(std::move(detached));
    EXPECT_EQ(main->get_node("%Caption"), label);
    label->set_unique_name(false);
    EXPECT_EQ(main->get_node("%Caption"), nullptr);
}

TEST(SceneNode, EnterReadyExitOrder) {
    Journal j;  // outlives the tree, whose nodes write to it when it goes
    SceneTree tree;
    auto a = recorder("A", j);
    auto* b = a->add_child(recorder("B", j));
    b->add_child(recorder("B1", j));
    a->add_child(recorder("C", j));
    Recorder* ra = tree.get_root()->add_child(std::move(a));
    EXPECT_EQ(j, (Journal{"enter A", "enter B", "enter B1", "enter C", "ready B1", "ready B", "ready C", "ready A"}));

    j.clear();
    auto out = tree.get_root()->remove_child(ra);
    EXPECT_EQ(j, (Journal{"exit C", "exit B1", "exit B", "exit A"}));
    EXPECT_FALSE(out->is_inside_tree());
    EXPECT_FALSE(out->get_child(0)->is_inside_tree());

    // Entering again: enter runs again, ready does not.
    j.clear();
    tree.get_root()->add_child(std::move(out));
    EXPECT_EQ(j, (Journal{"enter A", "enter B", "enter B1", "enter C"}));
}

TEST(SceneNode, ChildAddedDuringReadyEntersOnce) {
    struct Spawner : Node {
        Journal* j;
        explicit Spawner(Journal* journal) : Node("Spawner"), j(journal) {}
        void ready() override {
            add_child(recorder("Spawned", *j));
            j->push_back("ready Spawner");
        }
    };
    Journal j;  // outlives the tree, whose nodes write to it when it goes
    SceneTree tree;
    tree.get_root()->add_child(std::make_unique<Spawner>(&j));
    EXPECT_EQ(j, (Journal{"enter Spawned", "ready Spawned", "ready Spawner"}));
}

TEST(SceneNode, SignalsFollowTheLifecycle) {
    SceneTree tree;
    auto n = std::make_unique<Node>("N");
    Journal j;
    engine::Object listener;
    n->tree_entered.connect(listener, [&] { j.push_back("entered"); });
    n->became_ready.connect(listener, [&] { j.push_back("ready"); });
    n->tree_exiting.connect(listener, [&] { j.push_back("exiting"); });
    n->tree_exited.connect(listener, [&] { j.push_back("exited"); });
    Node* raw = tree.get_root()->add_child(std::move(n));
    EXPECT_TRUE(raw->is_node_ready());
    auto back = tree.get_root()->remove_child(raw);
    EXPECT_EQ(j, (Journal{"entered", "ready", "exiting", "exited"}));
}

TEST(SceneNode, GroupsCountNodesInsideTheTree) {
    SceneTree tree;
    auto e = std::make_unique<Node>("E");
    e->add_to_group("Enemy");
    e->add_to_group("Enemy");  // once only
    EXPECT_TRUE(e->is_in_group("Enemy"));
    EXPECT_EQ(tree.get_node_count_in_group("Enemy"), 0u);  // not in the tree yet
    Node* raw = tree.get_root()->add_child(std::move(e));
    Node* f = tree.get_root()->add_child(std::make_unique<Node>("F"));
    f->add_to_group("Enemy");
    EXPECT_EQ(tree.get_nodes_in_group("Enemy"), (std::vector<Node*>{raw, f}));
    EXPECT_EQ(tree.get_first_node_in_group("Enemy"), raw);

    f->remove_from_group("Enemy");
    EXPECT_EQ(tree.get_node_count_in_group("Enemy"), 1u);
    auto out = tree.get_root()->remove_child(raw);
    EXPECT_EQ(tree.get_node_count_in_group("Enemy"), 0u);
    EXPECT_TRUE(out->is_in_group("Enemy"));  // membership travels with the node
    tree.get_root()->add_child(std::move(out));
    EXPECT_EQ(tree.get_node_count_in_group("Enemy"), 1u);
}

TEST(SceneNode, QueueFreeTakesEffectAtTheEndOfTheFrame) {
    Journal j;  // outlives the tree, whose nodes write to it when it goes
    SceneTree tree;
    Node* holder = tree.get_root()->add_child(std::make_unique<Node>("Holder"));
    Recorder* victim = holder->add_child(recorder("Victim", j));
    victim->add_child(recorder("VictimChild", j));
    victim->add_to_group("Enemy");
    engine::WeakRef<Node> weak(victim);

    struct Watcher : Node {
        std::function<void()> on_process;
        void process(double) override { on_process(); }
    };
    auto* watcher = tree.get_root()->add_child(std::make_unique<Watcher>());
    std::size_t counted_after_free = 0;
    bool inside_after_free = false;
    watcher->on_process = [&] {
        if (!weak) return;
        victim->queue_free();
        victim->queue_free();  // twice is harmless
        counted_after_free = tree.get_node_count_in_group("Enemy");
        inside_after_free = victim->is_inside_tree() && victim->is_queued_for_deletion();
    };
    j.clear();
    tree.advance(1.0 / 60);
    EXPECT_EQ(counted_after_free, 1u);
    EXPECT_TRUE(inside_after_free);
    EXPECT_FALSE(weak);
    EXPECT_EQ(tree.get_node_count_in_group("Enemy"), 0u);
    EXPECT_EQ(holder->get_child_count(), 0u);
    // The victim still processed this frame (it was in the tree), and exited children first at the end.
    EXPECT_EQ(j, (Journal{"physics Victim", "physics VictimChild", "process Victim", "process VictimChild",
                          "exit VictimChild", "exit Victim"}));
}

TEST(SceneNode, FreeingParentAndChildInOneFrameIsSafe) {
    SceneTree tree;
    Node* parent = tree.get_root()->add_child(std::make_unique<Node>("P"));
    Node* child = parent->add_child(std::make_unique<Node>("C"));
    child->queue_free();
    parent->queue_free();
    engine::WeakRef<Node> wp(parent), wc(child);
    tree.advance(0);
    EXPECT_FALSE(wp);
    EXPECT_FALSE(wc);
    EXPECT_EQ(tree.get_node_count(), 1u);
}

TEST(SceneNode, QueueFreeOutsideATreeWaitsForOne) {
    SceneTree tree;
    auto loose = std::make_unique<Node>("Loose");
    loose->queue_free();  // only marked: nothing owns a frame for it yet
    EXPECT_TRUE(loose->is_queued_for_deletion());
    engine::WeakRef<Node> weak(loose.get());
    tree.get_root()->add_child(std::move(loose));
    EXPECT_TRUE(weak);
    tree.advance(0);
    EXPECT_FALSE(weak);
}

TEST(SceneNode, RootCannotBeFreed) {
    SceneTree tree;
    scene_test::LogCapture log;
    tree.get_root()->queue_free();
    tree.advance(0);
    EXPECT_NE(tree.get_root(), nullptr);
    EXPECT_FALSE(tree.get_root()->is_queued_for_deletion());
    EXPECT_EQ(log.line_count(), 1);
}

TEST(SceneNode, DeferredAddJoinsAtTheEndOfTheFrame) {
    Journal j;  // outlives the tree, whose nodes write to it when it goes
    SceneTree tree;
    Node* parent = tree.get_root()->add_child(std::make_unique<Node>("P"));
    parent->add_child_deferred(recorder("Late", j));
    EXPECT_EQ(parent->get_child_count(), 0u);
    // Deferred calls run before deferred adds, and both before the frees.
    tree.call_deferred([&] { j.push_back("call"); });
    tree.advance(1.0 / 60);
    EXPECT_EQ(j, (Journal{"call", "enter Late", "ready Late"}));
    EXPECT_EQ(parent->get_child_count(), 1u);

    // A parent that dies first takes its pending child with it, never entered.
    j.clear();
    Node* doomed = tree.get_root()->add_child(std::make_unique<Node>("Doomed"));
    doomed->add_child_deferred(recorder("Orphan", j));
    tree.get_root()->remove_child(doomed).reset();
    tree.advance(0);
    EXPECT_EQ(std::count_if(j.begin(), j.end(), [](const std::string& e) { return e.find("Orphan") != e.npos; }), 0);
}

TEST(SceneNode, CallDeferredIsDroppedWhenTheNodeDiedFirst) {
    SceneTree tree;
    Node* a = tree.get_root()->add_child(std::make_unique<Node>("A"));
    Node* b = tree.get_root()->add_child(std::make_unique<Node>("B"));
    int a_calls = 0, b_calls = 0;
    a->call_deferred([&] { ++a_calls; });
    b->call_deferred([&] { ++b_calls; });
    tree.get_root()->remove_child(b).reset();
    tree.advance(0);
    EXPECT_EQ(a_calls, 1);
    EXPECT_EQ(b_calls, 0);
    tree.advance(0);
    EXPECT_EQ(a_calls, 1);  // once
}

TEST(SceneNode, ProcessRunsInTreeOrderWithPriorities) {
    Journal j;  // outlives the tree, whose nodes write to it when it goes
    SceneTree tree;
    Recorder* a = tree.get_root()->add_child(recorder("A", j));
    a->add_child(recorder("A1", j));
    Recorder* b = tree.get_root()->add_child(recorder("B", j));
    j.clear();
    tree.advance(1.0 / 60);
    EXPECT_EQ(j, (Journal{"physics A", "physics A1", "physics B", "process A", "process A1", "process B"}));

    j.clear();
    b->set_process_priority(-1);
    a->set_physics_process(false);
    tree.advance(1.0 / 60);
    EXPECT_EQ(j, (Journal{"physics B", "physics A1", "process B", "process A", "process A1"}));

    j.clear();
    b->set_process(false);
    b->set_physics_process(false);
    tree.advance(0);  // no physics step in a zero frame
    EXPECT_EQ(j, (Journal{"process A", "process A1"}));
}

// The lists are kept between frames; nodes that join later (anywhere in the tree, with any priority, switched
// on again, or moved to another parent in one frame) must still run in priority, then tree order.
TEST(SceneNode, NodesJoiningLaterTakeTheirPlacesInTheOrder) {
    Journal j;  // outlives the tree, whose nodes write to it when it goes
    SceneTree tree;
    Node* root = tree.get_root();
    Recorder* a = root->add_child(recorder("A", j));
    Recorder* a1 = a->add_child(recorder("A1", j));
    Recorder* b = root->add_child(recorder("B", j));
    auto late = recorder("C", j);
    late->set_process_priority(1);
    Recorder* c = root->add_child(std::move(late));
    tree.advance(0);
    b->set_process(false);
    j.clear();
    tree.advance(0);
    EXPECT_EQ(j, (Journal{"process A", "process A1", "process C"}));

    a->add_child(recorder("A2", j));
    Recorder* moved = a1->add_child(recorder("Moved", j));
    auto first = recorder("D", j);
    first->set_process_priority(-1);
    root->add_child(std::move(first));
    c->add_child(recorder("E", j));
    b->set_process(true);
    b->add_child(a1->remove_child(moved));
    j.clear();
    tree.advance(0);
    std::erase_if(j, [](const std::string& e) { return e.rfind("process", 0) != 0; });
    EXPECT_EQ(j, (Journal{"process D", "process A", "process A1", "process A2", "process B", "process Moved",
                          "process E", "process C"}));
}

TEST(SceneNode, NodeRemovedDuringProcessIsNotProcessedAfterwards) {
    struct Remover : Node {
        std::function<void()> f;
        void process(double) override { f(); }
    };
    Journal j;  // outlives the tree, whose nodes write to it when it goes
    SceneTree tree;
    auto* first = tree.get_root()->add_child(std::make_unique<Remover>());
    Recorder* second = tree.get_root()->add_child(recorder("Second", j));
    std::unique_ptr<Node> taken;
    first->f = [&] {
        if (!taken) taken = tree.get_root()->remove_child(second);
        tree.get_root()->add_child(recorder("Newcomer", j));  // joins the next pass, not this one
    };
    j.clear();
    tree.advance(0);
    EXPECT_EQ(j, (Journal{"exit Second", "enter Newcomer", "ready Newcomer"}));
    taken.reset();
}

TEST(SceneNode, PropertiesByName) {
    Node2D n("N");
    EXPECT_EQ(n.get("name"), Variant("N"));
    EXPECT_TRUE(n.set("position", Vec2{3, 4}));
    EXPECT_TRUE(n.set("scale", engine::make_list({2, 2})));  // [x, y] lists fit Vec2 properties
    EXPECT_EQ(n.get_scale(), (Vec2{2, 2}));
    EXPECT_TRUE(n.set("z_index", 3.0));  // an integral real fits an integer
    EXPECT_EQ(n.get_z_index(), 3);
    EXPECT_TRUE(n.set("modulate", "#FF000080"));
    EXPECT_NEAR(n.get_modulate().a, 128 / 255.0, 1e-12);

    scene_test::LogCapture log;
    EXPECT_FALSE(n.set("positon", Vec2{1, 1}));
    EXPECT_FALSE(n.set("z_index", 2.5));
    EXPECT_FALSE(n.set("visible", "yes"));
    EXPECT_FALSE(n.set("modulate", "#GG0000"));
    EXPECT_EQ(log.line_count(), 4);
    EXPECT_NE(log.text().find("positon"), std::string::npos);
    EXPECT_EQ(n.get("positon"), Variant());
    EXPECT_EQ(n.get_position(), (Vec2{3, 4}));
    EXPECT_TRUE(n.is_class("Node"));
    EXPECT_FALSE(n.is_class("Timer"));
}

TEST(SceneNode, DestroyingATreeNotifiesEveryNode) {
    Journal j;
    {
        SceneTree tree;
        tree.get_root()->add_child(recorder("A", j))->add_child(recorder("B", j));
        j.clear();
    }
    EXPECT_EQ(j, (Journal{"exit B", "exit A"}));
}
