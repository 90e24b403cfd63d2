/*
 * Fills one line of a stat change: the sign of the gain picks one colour for both the arrow and
 * the new value, and both numbers are written in the same format.
 */
#include "game/ui/widgets/property_up_arrow.h"

#include <cmath>
#include <cstdio>
#include <string_view>

#include "engine/ui/label.h"
#include "game/global/const.h"

namespace game {

namespace {
// Stats where a smaller number is the gain (a shorter attack cooldown).
bool lower_is_better(std::string_view stat) { return stat == "atk_cd"; }
}  // namespace

const engine::ClassInfo& PropertyUpArrow::static_class_info() {
    static const engine::ClassInfo info("PropertyUpArrow", &engine::Control::static_class_info());
    return info;
}

// Values that would round to zero are set to it first: -0.004 reads "0.00", while -0.006 is kept
// and reads "-0.01".
std::string PropertyUpArrow::format_value(double value) {
    // No "-0.00" for a tiny negative.
    if (std::fabs(value) < 0.005) value = 0;
    char text[64];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

void PropertyUpArrow::update_ui(const std::string& title, double before, double after) {
    const engine::Theme& theme = get_theme();
    // Tests the raw stat name, not the label shown. For "atk_cd" going from 1.2 to 1.0 the gain is
    // 0.2 and gets the good colour; equal values give 0 and the dim one.
    const double gain = lower_is_better(title) ? before - after : after - before;
    const engine::Color change = gain > 0 ? theme.good : gain < 0 ? theme.bad : theme.text_dim;
    if (auto* label = get_node_as<engine::Label>("%TitleLabel")) label->set_text(Const::property_label(title));
    if (auto* label = get_node_as<engine::Label>("%OriginLabel")) label->set_text(format_value(before));
    if (auto* label = get_node_as<engine::Label>("%ArrowLabel")) label->set_font_color(change);
    if (auto* label = get_node_as<engine::Label>("%NewLabel")) {
        label->set_text(format_value(after));
        label->set_font_color(change);
    }
}

}  // namespace game
