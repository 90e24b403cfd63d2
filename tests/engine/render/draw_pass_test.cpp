/*
 * Builds small scene trees and checks what the draw pass makes of them, along two routes.
 * collect_draw_items returns a flat list whose transforms, tints, clips and layers are compared
 * directly, while draw_scene plays the tree into a RecordingCanvas whose log shows the sequence of
 * calls. Marker nodes and their two subclasses carry an id into that log, and order() turns it
 * back into a list of who drew. Each tree owns its nodes, so the raw pointers held here are valid
 * only while it lives.
 */
#include "engine/render/draw_pass.h"

#include <gtest/gtest.h>

#include "engine/render/camera_2d.h"
#include "engine/render/canvas_layer.h"
#include "engine/scene/scene_tree.h"
#include "render_test_util.h"

using engine::Node;
using engine::Node2D;
using engine::Vec2;

namespace {

// Draws one rectangle whose colour's red channel carries an id, so the calls tell who drew.
class Marker : public Node2D {
public:
    Marker(std::string name, double id) : Node2D(std::move(name)), id_(id) {}
    void draw(engine::Canvas& canvas) override { canvas.draw_rect({0, 0, 1, 1}, {id_, 0, 0, 1}); }

private:
    double id_;
};

class Clipper : public Marker, public engine::ClipsChildren {
public:
    Clipper(std::string name, double id, engine::Rect2 clip) : Marker(std::move(name), id), clip_(clip) {}
    std::optional<engine::Rect2> children_clip_rect() const override { return clip_; }

private:
    engine::Rect2 clip_;
};

class Keeper : public Marker, public engine::KeepsDrawing {
public:
    using Marker::Marker;
    bool keeps_drawing() const override { return keeps; }
    // Read again through keeps_drawing() on each query, so a test can switch a node already in the
    // tree.
    bool keeps = true;
};

// Ownership moves into the parent and the caller keeps a borrowed pointer. Extra arguments follow
// the id into T's constructor, as the clip does for Clipper.
template <class T = Marker, class... Args>
T* add(Node* parent, std::string name, double id, Args&&... args) {
    return parent->add_child(std::make_unique<T>(std::move(name), id, std::forward<Args>(args)...));
}

// Looks at rectangles only, so clip and kept calls drop out. The canvas logs modulate apart from
// the colour, so a tint cannot alter an id.
std::vector<double> order(const render_test::RecordingCanvas& canvas) {
    std::vector<double> ids;
    for (const auto& c : canvas.calls)
        if (c.what == "rect") ids.push_back(c.color.r);
    return ids;
}

}  // namespace

TEST(DrawPass, OrderIsLayerThenZThenTreeWithChildrenAfterParents) {
    engine::SceneTree tree;
    Node* root = tree.get_root();
    auto* a = add(root, "A", 0.1);
    add(a, "A1", 0.2);
    auto* plain = a->add_child(std::make_unique<Node>("Plain"));  // plain nodes are passed through
    add(plain, "A2", 0.3);
    auto* b = add(root, "B", 0.4);
    b->set_z_index(-1);                 // before A and its children
    add(b, "B1", 0.5)->set_z_index(2);  // relative: -1 + 2 = 1, after everything at 0
    auto* hidden = add(root, "Hidden", 0.6);
    add(hidden, "Child", 0.7);
    hidden->hide();  // its subtree is skipped
    auto* layer = root->add_child(std::make_unique<engine::CanvasLayer>("Ui"));
    add(layer, "U", 0.8)->set_z_index(-100);  // a higher layer draws later whatever its z
    auto* absolute = add(a, "Abs", 0.9);
    absolute->set_z_as_relative(false);
    absolute->set_z_index(-1);  // not relative: at B's level, and before it in tree order

    render_test::RecordingCanvas canvas;
    engine::draw_scene(tree, canvas);
    // Abs and B share z -1, A with A1 and A2 sits at 0, B1 at 1, and U comes last on its layer.
    // 0.6 and 0.7 are absent because Hidden takes Child with it.
    EXPECT_EQ(order(canvas), (std::vector<double>{0.9, 0.4, 0.1, 0.2, 0.3, 0.5, 0.8}));
}

TEST(DrawPass, FieldGoesThroughTheCameraAndLayersDoNot) {
    engine::SceneTree tree;
    Node* root = tree.get_root();
    auto* world = add(root, "World", 0.1);
    world->set_position({100, 0});
    auto* hero = add(world, "Hero", 0.2);
    hero->set_position({0, 40});
    auto* camera = hero->add_child(std::make_unique<engine::Camera2D>());
    camera->set_zoom(0.5);
    camera->make_current();
    auto* layer = world->add_child(std::make_unique<engine::CanvasLayer>("Hud"));  // even inside the world
    add(layer, "Bar", 0.3)->set_position({10, 20});

    const auto items = engine::collect_draw_items(*root, engine::field_view(tree));
    // The camera and the layer get items although they draw no marker, while the root gets none;
    // the indexes below depend on that.
    ASSERT_EQ(items.size(), 5u);  // World, Hero, Camera, Hud, Bar
    // The camera sits on the hero, so the hero is at the canvas centre; the world's origin is 40 field units
    // above it, drawn at half size.
    EXPECT_EQ(items[1].transform.origin, (Vec2{540, 960}));
    EXPECT_EQ(items[0].transform.origin, (Vec2{540, 960 - 20}));
    EXPECT_DOUBLE_EQ(items[0].transform.x.x, 0.5);
    EXPECT_EQ(items[4].node->get_name(), "Bar");
    // The world's x of 100 is not added, which would give 110, and the zoom of 0.5 leaves the
    // scale at 1.
    EXPECT_EQ(items[4].transform.origin, (Vec2{10, 20}));
    EXPECT_DOUBLE_EQ(items[4].transform.x.x, 1);
    EXPECT_EQ(items[4].layer, engine::CanvasLayer::DEFAULT_LAYER);
}

TEST(DrawPass, TintMultipliesDownAndTopLevelIgnoresParents) {
    engine::SceneTree tree;
    auto* parent = add(tree.get_root(), "P", 0.1);
    parent->set_modulate({1, 0.5, 1, 0.5});
    parent->set_position({50, 50});
    parent->set_scale({2, 2});
    auto* child = add(parent, "C", 0.2);
    child->set_modulate({0.5, 1, 1, 1});
    auto* free = add(parent, "Projectile", 0.3);
    free->set_top_level(true);
    free->set_position({7, 8});

    // With an empty view the transforms come out as the nodes' global ones, as the check against
    // get_global_transform() shows.
    const auto items = engine::collect_draw_items(*tree.get_root(), {});
    ASSERT_EQ(items.size(), 3u);
    // Channel by channel, parent times child: 1 × 0.5, 0.5 × 1, 1 × 1, 0.5 × 1.
    EXPECT_EQ(items[1].modulate, (engine::Color{0.5, 0.5, 1, 0.5}));
    EXPECT_EQ(items[1].transform, child->get_global_transform());
    // Under the parent's offset and scale the origin would be (50 + 2 × 7, 50 + 2 × 8) = (64, 66).
    EXPECT_EQ(items[2].transform.origin, (Vec2{7, 8}));
    EXPECT_DOUBLE_EQ(items[2].transform.x.x, 1);
}

TEST(DrawPass, ClipsChildrenReachesEveryDescendantButNotItself) {
    engine::SceneTree tree;
    auto* scroll = add<Clipper>(tree.get_root(), "Scroll", 0.1, engine::Rect2{0, 0, 100, 50});
    scroll->set_position({10, 10});
    auto* inner = add<Clipper>(scroll, "Inner", 0.2, engine::Rect2{50, 0, 100, 100});
    add(inner, "Item", 0.3);

    const auto items = engine::collect_draw_items(*tree.get_root(), {});
    ASSERT_EQ(items.size(), 3u);
    EXPECT_FALSE(items[0].clip.has_value());
    EXPECT_EQ(items[1].clip, (engine::Rect2{10, 10, 100, 50}));
    // Inner's own rectangle lands at {60, 10, 100, 100}. Scroll's ends at x 110 and y 60, which
    // leaves 50 by 50.
    EXPECT_EQ(items[2].clip, (engine::Rect2{60, 10, 50, 50}));  // both rectangles at once

    render_test::RecordingCanvas canvas;
    engine::draw_scene(tree, canvas);
    std::vector<std::string> what;
    for (const auto& c : canvas.calls) what.push_back(c.what);
    // Clips are not nested here: each is popped before the next is pushed, since an item's clip
    // already combines those of its ancestors.
    EXPECT_EQ(what, (std::vector<std::string>{"rect", "clip", "rect", "unclip", "clip", "rect", "unclip"}));
}

TEST(DrawPass, AKeeperHandsItsSubtreeOverAsRunsInDrawingOrder) {
    engine::SceneTree tree;
    Node* root = tree.get_root();
    add(root, "Before", 0.1);
    auto* panel = add<Keeper>(root, "Panel", 0.2);
    add(panel, "Label", 0.3);
    auto* badge = add<Keeper>(panel, "Badge", 0.4);  // its own run, inside the panel's
    add(badge, "Dot", 0.5);
    add(panel, "Icon", 0.6);
    add(panel, "Above", 0.7)->set_z_index(1);  // after Free: the panel's second run
    add(root, "Free", 0.8);
    auto* off = add<Keeper>(root, "Off", 0.9);
    off->keeps = false;  // draws as any node

    render_test::RecordingCanvas canvas;
    engine::draw_scene(tree, canvas);
    std::vector<std::string> what;
    // Rectangles become their id times ten, with 0.5 added so that the cast rounds instead of
    // cutting 6.999 down to 6. Other calls keep their name plus the path, which for "kept" is the
    // part number.
    for (const auto& c : canvas.calls)
        what.push_back(c.what == "rect" ? std::to_string(static_cast<int>(c.color.r * 10 + 0.5)) : c.what + c.path);
    // Badge ends the panel's part 0, so Icon resumes as part 1, and Above, sorted by z behind Free
    // and Off, becomes part 2. Parts count per keeper, so Badge starts at 0 again.
    EXPECT_EQ(what, (std::vector<std::string>{"1", "kept0", "2", "3", "unkept", "kept0", "4", "5", "unkept", "kept1",
                                              "6", "unkept", "8", "9", "kept2", "7", "unkept"}));
    // Compared by address: the id must be that of the node object, as a pointer to its
    // KeepsDrawing base can differ.
    EXPECT_EQ(canvas.kept_ids, (std::vector<const void*>{panel, badge, panel, panel}));
}
