/*
 * Both fades lay a full-size white ColorRect over the parent and tween its modulate. The rect's
 * own colour stays opaque, so the alpha of modulate alone decides how much shows.
 */
#include "game/ascension/white_out.h"

#include "engine/ui/color_rect.h"

namespace game {

namespace {

engine::ColorRect* add_sheet(engine::Node& parent, double alpha) {
    auto sheet = std::make_unique<engine::ColorRect>();
    sheet->set_name("WhiteOut");
    sheet->set_anchors_preset(engine::LayoutPreset::FULL_RECT);
    sheet->set_color({1, 1, 1, 1});
    sheet->set_modulate({1, 1, 1, alpha});
    sheet->set_z_index(engine::Node2D::Z_MAX);
    sheet->set_mouse_filter(engine::MouseFilter::STOP);
    return parent.add_child(std::move(sheet));
}

}  // namespace

std::shared_ptr<engine::Tween> fade_to_white(engine::Node& parent) {
    engine::ColorRect* sheet = add_sheet(parent, 0);
    auto tween = sheet->create_tween();
    // The sheet is not freed here: it stays white and keeps taking presses until its parent goes.
    tween->tween_property(*sheet, "modulate", engine::Color{1, 1, 1, 1}, WHITE_OUT_SECONDS);
    return tween;
}

void fade_from_white(engine::Node& parent) {
    engine::ColorRect* sheet = add_sheet(parent, 1);
    auto tween = sheet->create_tween();
    tween->tween_property(*sheet, "modulate", engine::Color{1, 1, 1, 0}, WHITE_OUT_SECONDS);
    // This step follows the fade, so the sheet goes only once it is clear.
    tween->tween_callback([sheet] { sheet->queue_free(); });
}

}  // namespace game
