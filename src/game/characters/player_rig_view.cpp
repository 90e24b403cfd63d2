/*
 * Gathers the draw items of another node's children, sorts them by z and replays them on the
 * canvas at a larger scale. The rig is looked up by path on every draw and nothing is cached, so
 * changing the path takes effect at the next draw and a missing rig draws nothing.
 */
#include "game/characters/player_rig_view.h"

#include <algorithm>
#include <vector>

#include "engine/render/canvas.h"
#include "engine/render/draw_pass.h"

namespace game {

const engine::ClassInfo& PlayerRigView::static_class_info() {
    static const engine::ClassInfo info = [] {
        engine::ClassInfo i("PlayerRigView", &engine::Node2D::static_class_info());
        i.property("rig", &PlayerRigView::get_rig, &PlayerRigView::set_rig)
            .property("magnification", &PlayerRigView::get_magnification, &PlayerRigView::set_magnification);
        return i;
    }();
    return info;
}

void PlayerRigView::draw(engine::Canvas& canvas) {
    const auto* rig = get_node_as<engine::Node2D>(rig_);
    if (!rig) return;
    const engine::Transform2D here = canvas.get_transform();
    const engine::Color tint = canvas.get_modulate();
    // The rig's own transform (its facing, the hit flash's tint) is kept; only the size changes.
    const engine::Transform2D rig_view =
        here * engine::Transform2D::make({0, 0}, 0, {magnification_, magnification_}) * rig->get_transform();
    const engine::Color rig_tint = tint * rig->get_modulate();
    std::vector<engine::DrawItem> parts;
    // Only the children are collected: the rig node's own draw is never called, and its transform
    // and tint are applied by hand above.
    for (std::size_t i = 0; i < rig->get_child_count(); ++i) {
        std::vector<engine::DrawItem> more = engine::collect_draw_items(*rig->get_child(i), rig_view);
        parts.insert(parts.end(), more.begin(), more.end());
    }
    // The sort must be stable so that parts with equal z keep the order they were collected in.
    std::stable_sort(parts.begin(), parts.end(),
                     [](const engine::DrawItem& a, const engine::DrawItem& b) { return a.z < b.z; });
    for (const engine::DrawItem& part : parts) {
        canvas.set_transform(part.transform);
        canvas.set_modulate(rig_tint * part.modulate);
        part.node->draw(canvas);
    }
    // The loop leaves the last part's transform and tint on the canvas, so both are put back for
    // whatever is drawn next.
    canvas.set_transform(here);
    canvas.set_modulate(tint);
}

}  // namespace game
