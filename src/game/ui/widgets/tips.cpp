/*
 * Shows one short message that takes a free row among its sibling tips, drifts up while it fades,
 * then frees itself. The text may be set before or after ready(), which applies the stored text
 * again. The tween only moves and fades; removal hangs on the separate LifeTimer child.
 */
#include "game/ui/widgets/tips.h"

#include <set>

#include "engine/scene/timer.h"
#include "engine/scene/tween.h"
#include "engine/ui/label.h"

namespace game {

namespace {
constexpr double FADE_SECONDS = 0.6;
}  // namespace

const engine::ClassInfo& Tips::static_class_info() {
    static const engine::ClassInfo info = [] {
        engine::ClassInfo i("Tips", &engine::Control::static_class_info());
        i.property("text", &Tips::get_text, &Tips::set_text);
        return i;
    }();
    return info;
}

void Tips::set_text(const std::string& text) {
    text_ = text;
    if (auto* label = get_node_as<engine::Label>("%TextLabel")) label->set_text(text_);
}

// Leaves itself out, since its own default row of 0 would block the top row, and tips already
// queued for deletion, whose rows are free again.
int Tips::first_free_row() const {
    std::set<int> taken;
    if (engine::Node* parent = get_parent())
        for (engine::Node* sibling : parent->get_children())
            if (auto* tip = dynamic_cast<const Tips*>(sibling); tip && tip != this && !tip->is_queued_for_deletion())
                taken.insert(tip->row_);
    // With rows 0 and 2 taken this stops at 1, so a gap is filled before a lower row opens.
    int row = 0;
    while (taken.contains(row)) ++row;
    return row;
}

void Tips::ready() {
    set_text(text_);
    row_ = first_free_row();
    const engine::Vec2 start{0, FIRST_ROW_Y + row_ * ROW_SPACING};
    set_position(start);

    auto tween = create_tween();
    tween->tween_property(*this, "position", start - engine::Vec2{0, RISE}, LIFETIME)
        .set_trans(engine::Tween::QUAD)
        .set_ease(engine::Tween::EASE_OUT);
    // Runs beside the rise. The delay is 2.0 - 0.6 = 1.4 s, so the fade ends as the life does.
    tween->parallel()
        .tween_property(*this, "modulate", engine::Color{1, 1, 1, 0}, FADE_SECONDS)
        .set_delay(LIFETIME - FADE_SECONDS);

    if (auto* timer = get_node_as<engine::Timer>("%LifeTimer")) {
        timer->timeout.connect(*this, [this] { queue_free(); });
        timer->start(LIFETIME);
    }
}

}  // namespace game
