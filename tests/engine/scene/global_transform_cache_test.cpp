// Node2D keeps its global transform between calls; these check it against one composed from scratch after
// every kind of change above a node: moves, turns, scales, top-level switches, reparenting and destruction.
#include <gtest/gtest.h>

#include <memory>
#include <numbers>
#include <vector>

#include "engine/core/random.h"
#include "engine/scene/node2d.h"
#include "engine/scene/scene_tree.h"

using engine::Node;
using engine::Node2D;
using engine::Transform2D;
using engine::Vec2;

namespace {

// The global transform composed from the local ones, knowing nothing of the cache.
Transform2D composed(const Node2D& node) {
    if (node.is_top_level()) return node.get_transform();
    for (Node* p = node.get_parent(); p; p = p->get_parent())
        if (auto* n = dynamic_cast<Node2D*>(p)) return composed(*n) * node.get_transform();
    return node.get_transform();
}

void expect_same(const Transform2D& a, const Transform2D& b, const char* label) {
    EXPECT_NEAR(a.x.x, b.x.x, 1e-9) << label;
    EXPECT_NEAR(a.x.y, b.x.y, 1e-9) << label;
    EXPECT_NEAR(a.y.x, b.y.x, 1e-9) << label;
    EXPECT_NEAR(a.y.y, b.y.y, 1e-9) << label;
    EXPECT_NEAR(a.origin.x, b.origin.x, 1e-9) << label;
    EXPECT_NEAR(a.origin.y, b.origin.y, 1e-9) << label;
}

}  // namespace

TEST(Node2DGlobalCache, FollowsEveryChangeAboveIt) {
    // A -> Plain -> B -> C, every global read before each change.
    struct Chain {
        engine::SceneTree tree;
        Node2D* a;
        Node* plain;
        Node2D* b;
        Node2D* c;
        Chain() {
            a = tree.get_root()->add_child(std::make_unique<Node2D>("A"));
            plain = a->add_child(std::make_unique<Node>("Plain"));
            b = plain->add_child(std::make_unique<Node2D>("B"));
            c = b->add_child(std::make_unique<Node2D>("C"));
            a->set_position({100, 50});
            b->set_position({10, 0});
            c->set_position({0, 5});
        }
    };
    const struct {
        const char* label;
        void (*change)(Chain&);
    } cases[] = {
        {"top moved",
         [](Chain& t) {
             t.a->set_position({-40, 7});
         }},
        {"top turned", [](Chain& t) { t.a->set_rotation(std::numbers::pi / 3); }},
        {"top scaled",
         [](Chain& t) {
             t.a->set_scale({2, -0.5});
         }},
        {"middle moved by its global place",
         [](Chain& t) {
             t.b->set_global_position({0, 0});
         }},
        {"middle turned by degrees", [](Chain& t) { t.b->set_rotation_degrees(90); }},
        {"middle translated and rotated",
         [](Chain& t) {
             t.b->translate({3, 4});
             t.b->rotate(0.25);
         }},
        {"middle made top-level", [](Chain& t) { t.b->set_top_level(true); }},
        {"leaf made top-level and back",
         [](Chain& t) {
             t.c->set_top_level(true);
             (void)t.c->get_global_transform();
             t.a->set_position({1, 1});
             t.c->set_top_level(false);
         }},
        {"global transform set",
         [](Chain& t) {
             t.b->set_global_transform(Transform2D::make({5, 5}, 1.0, {3, 3}));
         }},
        {"look_at",
         [](Chain& t) {
             t.c->look_at({0, 0});
         }},
    };
    for (const auto& c : cases) {
        Chain t;
        for (Node2D* n : {t.a, t.b, t.c}) (void)n->get_global_transform();
        c.change(t);
        for (Node2D* n : {t.c, t.b, t.a}) expect_same(n->get_global_transform(), composed(*n), c.label);
    }
}

TEST(Node2DGlobalCache, NoticesAncestorsMovedElsewhere) {
    engine::SceneTree tree;
    Node* root = tree.get_root();
    auto* left = root->add_child(std::make_unique<Node2D>("Left"));
    auto* right = root->add_child(std::make_unique<Node2D>("Right"));
    left->set_position({-100, 0});
    right->set_position({100, 0});
    right->set_rotation(std::numbers::pi / 2);
    auto* holder = left->add_child(std::make_unique<Node>("Holder"));  // a plain node in between
    auto* parent = holder->add_child(std::make_unique<Node2D>("Parent"));
    auto* child = parent->add_child(std::make_unique<Node2D>("Child"));
    parent->set_position({0, 10});
    child->set_position({5, 0});
    expect_same(child->get_global_transform(), composed(*child), "before");

    // The plain node moves: only the grandchild is asked again.
    right->add_child(left->remove_child(holder));
    expect_same(child->get_global_transform(), composed(*child), "plain node moved to another parent");

    // The parent is taken out and its old holder destroyed; a new holder may well get the same address.
    std::unique_ptr<Node> detached = holder->remove_child(parent);
    right->remove_child(holder).reset();
    expect_same(child->get_global_transform(), composed(*child), "parent detached");
    auto* fresh = root->add_child(std::make_unique<Node2D>("Fresh"));
    fresh->set_position({7, -3});
    fresh->add_child(std::move(detached));
    expect_same(child->get_global_transform(), composed(*child), "under a new parent");

    // The node it depended on is destroyed while the child survives detached.
    std::unique_ptr<Node> lone = parent->remove_child(child);
    root->remove_child(fresh).reset();
    expect_same(child->get_global_transform(), child->get_transform(), "alone");
}

TEST(Node2DGlobalCache, AgreesWithComposedTransformsUnderRandomEdits) {
    engine::Random random(7);
    engine::SceneTree tree;
    std::vector<Node*> nodes{tree.get_root()};
    std::vector<Node2D*> spatial;
    for (int i = 0; i < 40; ++i) {
        Node* parent = nodes[random.int_range(0, static_cast<std::int64_t>(nodes.size()) - 1)];
        if (random.unit() < 0.2) {
            nodes.push_back(parent->add_child(std::make_unique<Node>("Plain")));
        } else {
            auto* n = parent->add_child(std::make_unique<Node2D>("N"));
            n->set_position({random.real_range(-50, 50), random.real_range(-50, 50)});
            nodes.push_back(n);
            spatial.push_back(n);
        }
    }
    for (int round = 0; round < 400; ++round) {
        Node2D* n = spatial[random.int_range(0, static_cast<std::int64_t>(spatial.size()) - 1)];
        switch (random.int_range(0, 4)) {
            case 0:
                n->set_position({random.real_range(-50, 50), random.real_range(-50, 50)});
                break;
            case 1:
                n->set_rotation(random.real_range(-3, 3));
                break;
            case 2:
                n->set_scale({random.real_range(0.5, 2), random.real_range(0.5, 2)});
                break;
            case 3:
                n->set_top_level(!n->is_top_level());
                break;
            default: {  // move it (with its subtree) under a node that is not inside it
                Node* to = nodes[random.int_range(0, static_cast<std::int64_t>(nodes.size()) - 1)];
                if (to == n || n->is_ancestor_of(to)) break;
                to->add_child(n->get_parent()->remove_child(n));
            }
        }
        // Read only some of them, so caches of every age meet the next change.
        for (Node2D* s : spatial)
            if (random.unit() < 0.5) expect_same(s->get_global_transform(), composed(*s), "random edit");
    }
}
