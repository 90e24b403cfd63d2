/*
 * Flattens the node tree into a sorted list of draw items and plays that list on a canvas. visit()
 * walks depth first and gathers what each node inherits, collect_draw_items() sorts the result,
 * and draw_scene() sends it out: first the leading static items as one run, then stretches that
 * share a keeper through draw_kept, and the rest one at a time. The items hold raw node pointers,
 * so the tree must stay unchanged until the last item is drawn.
 */
#include "engine/render/draw_pass.h"

#include <algorithm>

#include "engine/render/camera_2d.h"
#include "engine/render/canvas.h"
#include "engine/render/canvas_layer.h"
#include "engine/render/static_drawing.h"
#include "engine/scene/node2d.h"
#include "engine/scene/scene_tree.h"

namespace engine {

namespace {

// What a node inherits from the Node2Ds above it, as Node2D composes it.
struct Inherited {
    Transform2D global;  // the nearest Node2D ancestor's global transform
    Transform2D view;    // camera view, or identity under a layer
    Color modulate;
    int z = 0;
    int layer = 0;
    std::optional<Rect2> clip;
    const Node2D* keeper = nullptr;
};

// `in` is taken by value, so what one node changes reaches its own subtree but not its siblings. A
// node that is not a Node2D passes it on untouched.
void visit(Node& node, Inherited in, std::vector<DrawItem>& out) {
    if (auto* n2d = dynamic_cast<Node2D*>(&node)) {
        // Returning before the child loop hides the whole subtree, not just this node.
        if (!n2d->is_visible()) return;
        if (const auto* layer = dynamic_cast<const CanvasLayer*>(n2d)) {
            in.layer = layer->get_layer();
            // Only the camera view is dropped; `global` still carries the transforms of the
            // ancestors above the layer.
            in.view = {};
        }
        // A top-level node ignores its ancestors' transform but still inherits their tint, clip
        // and layer.
        in.global = n2d->is_top_level() ? n2d->get_transform() : in.global * n2d->get_transform();
        in.modulate = in.modulate * n2d->get_modulate();
        // The clamped value is what children add to: under a parent at 3, a relative index of 2
        // gives 5.
        in.z = std::clamp(n2d->is_z_relative() ? in.z + n2d->get_z_index() : n2d->get_z_index(), Node2D::Z_MIN,
                          Node2D::Z_MAX);
        // Set before the push so that the keeper's own item joins its run. A keeper inside another
        // takes over for its own subtree.
        if (const auto* keeps = dynamic_cast<const KeepsDrawing*>(n2d); keeps && keeps->keeps_drawing())
            in.keeper = n2d;
        const Transform2D transform = in.view * in.global;
        // Pushed before the clip is narrowed below, so a clipping node is not cut by its own
        // rectangle.
        out.push_back({n2d, transform, in.modulate, in.layer, in.z, in.clip, in.keeper});
        if (const auto* clipper = dynamic_cast<const ClipsChildren*>(n2d)) {
            if (const std::optional<Rect2> rect = clipper->children_clip_rect()) {
                // The clip is held in canvas space, so a turned rectangle clips to the upright box
                // around it. An empty intersection stays set and keeps descendants clipped to
                // nothing.
                const Rect2 r = bounding_box(transform, *rect);
                in.clip = in.clip ? in.clip->intersection(r) : r;
            }
        }
    }
    for (std::size_t i = 0; i < node.get_child_count(); ++i) visit(*node.get_child(i), in, out);
}

}  // namespace

std::vector<DrawItem> collect_draw_items(Node& root, const Transform2D& field_view) {
    std::vector<DrawItem> items;
    Inherited start;
    start.view = field_view;
    visit(root, start, items);
    // Stable: equal layers and z keep tree order, parents before children.
    std::stable_sort(items.begin(), items.end(), [](const DrawItem& a, const DrawItem& b) {
        return a.layer != b.layer ? a.layer < b.layer : a.z < b.z;
    });
    return items;
}

namespace {

// The leading items that draw static pictures (unclipped), as one run the canvas may keep; how many they are.
std::size_t draw_static_run(const std::vector<DrawItem>& items, Canvas& canvas) {
    std::vector<StaticPiece> pieces;
    std::vector<Node2D*> nodes;
    for (const DrawItem& item : items) {
        const auto* drawing = dynamic_cast<const StaticDrawing*>(item.node);
        // A StaticPiece carries no clip, so a clipped item ends the run. Static items after the
        // break are drawn by the ordinary loop.
        if (!drawing || item.clip) break;
        pieces.push_back({item.node, drawing->drawing_version(), item.transform, item.modulate});
        nodes.push_back(item.node);
    }
    // `nodes` runs parallel to `pieces`, so the index handed back by the canvas picks the node to
    // draw.
    if (!pieces.empty()) canvas.draw_static(pieces, [&](std::size_t i) { nodes[i]->draw(canvas); });
    return pieces.size();
}

void draw_item(const DrawItem& item, Canvas& canvas) {
    if (item.clip) {
        // The clip is already in canvas coordinates; under the item's own transform push_clip
        // would transform it a second time.
        canvas.set_transform({});
        canvas.push_clip(*item.clip);
    }
    canvas.set_transform(item.transform);
    canvas.set_modulate(item.modulate);
    item.node->draw(canvas);
    if (item.clip) canvas.pop_clip();
}

}  // namespace

void draw_scene(SceneTree& tree, Canvas& canvas) {
    if (!tree.get_root()) return;
    const std::vector<DrawItem> items = collect_draw_items(*tree.get_root(), field_view(tree));
    // A keeper whose subtree is split by z into several runs numbers them in drawing order.
    std::vector<std::pair<const Node2D*, int>> parts;
    for (std::size_t i = draw_static_run(items, canvas); i < items.size();) {
        const Node2D* keeper = items[i].keeper;
        if (!keeper) {
            draw_item(items[i++], canvas);
            continue;
        }
        // Sorting by z can interleave keepers: items of A, A, B, A become part 0 of A, part 0 of B
        // and part 1 of A.
        std::size_t end = i + 1;
        while (end < items.size() && items[end].keeper == keeper) ++end;
        auto seen = std::find_if(parts.begin(), parts.end(), [keeper](const auto& p) { return p.first == keeper; });
        const int part = seen == parts.end() ? 0 : ++seen->second;
        if (seen == parts.end()) parts.emplace_back(keeper, 0);
        // The lambda refers to the local item list, so the canvas has to call it before draw_kept
        // returns.
        canvas.draw_kept(keeper, part, [&items, i, end](Canvas& c) {
            for (std::size_t j = i; j < end; ++j) draw_item(items[j], c);
        });
        i = end;
    }
    canvas.set_transform({});
    canvas.set_modulate({});
}

}  // namespace engine
