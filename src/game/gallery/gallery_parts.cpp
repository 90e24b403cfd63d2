/*
 * Supplies the building blocks from which the gallery pages are put together. A page is a scroll
 * area around a column; sections are framed panels in that column, and rows, labels, buttons and
 * item cells go inside them. The helpers attach a new node to its parent, which owns it, and
 * return a bare pointer for further settings. Two controls complete the set: a button frozen in
 * one state and a text drawn with any style.
 */
#include "game/gallery/gallery_parts.h"

#include "engine/core/services.h"
#include "engine/render/canvas.h"
#include "engine/ui/margin_container.h"
#include "engine/ui/panel.h"
#include "engine/ui/texture_rect.h"
#include "game/ui/interface_click.h"

namespace game::gallery {

using engine::Control;
using engine::Label;
using engine::TextRole;
using engine::VBoxContainer;

namespace {
// Room between sections, and above the first and below the last.
constexpr double SECTION_GAP = 24;
}  // namespace

// Returns the root as the owner and the column as a pointer into it. Moving the Page leaves the
// nodes where they are, so the column stays valid as long as the root lives.
Page make_page(const std::string& name) {
    Page page;
    page.root = std::make_unique<engine::ScrollContainer>();
    // The root has no parent yet, so it is named by hand; the nodes below it get their names from
    // add.
    page.root->set_name(name);
    // The page buttons sit right above; a little air keeps the first panel's trim clear of them.
    auto* margin = add<engine::MarginContainer>(*page.root, name + "Margin");
    margin->set_margin_top(SECTION_GAP);
    margin->set_margin_bottom(SECTION_GAP);
    page.column = add<VBoxContainer>(*margin, name + "Column");
    page.column->set_separation(SECTION_GAP);
    return page;
}

// Returns the inner column and not the panel, so that what a caller adds lands below the heading
// and the note.
VBoxContainer* add_section(VBoxContainer& column, const std::string& name, const std::string& heading,
                           const std::string& note) {
    auto* panel = add<engine::PanelContainer>(column, name);
    panel->set_panel_style(engine::PanelStyle::RAISED);
    auto* content = add<VBoxContainer>(*panel, name + "Content");
    Label* title = add_label(*content, name + "Heading", heading);
    title->set_bold(true);
    title->set_font_color(title->get_theme().gold);
    // An empty note adds no label, so a section without one has no blank line under its heading.
    if (!note.empty()) add_caption(*content, name + "Note", note)->set_autowrap(true);
    return content;
}

engine::HBoxContainer* add_row(engine::Node& parent, const std::string& name) {
    return add<engine::HBoxContainer>(parent, name);
}

Label* add_label(engine::Node& parent, const std::string& name, const std::string& text, TextRole role) {
    auto* label = add<Label>(parent, name, std::make_unique<Label>(text));
    label->set_role(role);
    // Keeps the label at its own height and in the middle of a row whose other controls are
    // taller.
    label->set_v_size_flags(engine::size_flags::SHRINK_CENTER);
    return label;
}

Label* add_caption(engine::Node& parent, const std::string& name, const std::string& text) {
    Label* label = add_label(parent, name, text, TextRole::SMALL);
    // Set after add_label has given the small role, so the caption differs from other small text
    // in its colour alone.
    label->set_font_color(label->get_theme().text_dim);
    return label;
}

void clicks(engine::BaseButton& button) {
    button.pressed.connect(button, [] { play_interface_click(); });
}

// The click sound is connected here already; calling clicks on the returned button as well would
// play it twice.
engine::Button* add_button(engine::Node& parent, const std::string& name, const std::string& text,
                           engine::ButtonVariant variant) {
    auto* button = add<engine::Button>(parent, name, std::make_unique<engine::Button>(text));
    button->set_variant(variant);
    button->set_v_size_flags(engine::size_flags::SHRINK_CENTER);
    clicks(*button);
    return button;
}

Control* add_item_cell(engine::Node& parent, const std::string& name, const std::string& background,
                       const std::string& picture, double side) {
    auto* cell = add<Control>(parent, name);
    cell->set_custom_minimum_size({side, side});
    // The cell is for show, so it does not catch the pointer.
    cell->set_mouse_filter(engine::MouseFilter::IGNORE);
    cell->set_h_size_flags(engine::size_flags::SHRINK_CENTER);
    auto* back = add<engine::TextureRect>(*cell, name + "Background");
    back->set_texture(background);
    back->set_expand(true);
    // The background is stretched to the full square, while the item picture further down is given
    // no such mode.
    back->set_stretch_mode(engine::StretchMode::SCALE);
    back->set_anchors_preset(engine::LayoutPreset::FULL_RECT);
    if (picture.empty()) return cell;
    // The picture keeps a tenth of the cell clear all round, so the corner mark stays readable.
    auto* icon = add<engine::TextureRect>(*cell, name + "Picture");
    icon->set_texture(picture);
    icon->set_expand(true);
    // The margin grows with the cell: a side of 140 leaves 14 free on each edge and 112 for the
    // picture.
    icon->set_anchors_preset(engine::LayoutPreset::FULL_RECT, side * 0.1);
    return cell;
}

// --- ButtonStateSample

ButtonStateSample::ButtonStateSample(std::string text, DrawMode mode, bool toggled_on)
    : engine::Button(std::move(text)), mode_(mode) {
    // Pointer and focus are both switched off so that nobody can change the sample's state; what
    // it shows is decided by mode_ alone.
    set_mouse_filter(engine::MouseFilter::IGNORE);
    set_focus_mode(engine::FocusMode::NONE);
    set_v_size_flags(engine::size_flags::SHRINK_CENTER);
    // Makes is_button_pressed() true for the selected sample, which is how draw_control tells it
    // from a held press.
    if (toggled_on) {
        set_toggle_mode(true);
        set_button_pressed(true);
    }
}

void ButtonStateSample::draw_control(engine::Canvas& canvas) {
    engine::Rect2 r = get_local_rect();
    // A held press sinks; a toggled button stays up.
    if (mode_ == DrawMode::PRESSED && !is_button_pressed()) r.y += get_theme().press_offset;
    // The box is asked for the fixed mode_ and not for the live state. Since r has been shifted
    // before this, the frame and the content inside it sink together.
    const engine::StyleBox box = box_for(mode_);
    box.draw(canvas, r);
    draw_content(canvas, box.content_rect(r), mode_);
}

// --- StyledText

StyledText::StyledText(std::string text, engine::TextStyle style) : text_(std::move(text)), style_(style) {
    set_mouse_filter(engine::MouseFilter::IGNORE);
    set_v_size_flags(engine::size_flags::SHRINK_CENTER);
}

// Measures with the same text and style that draw_control uses, so the space that is reserved fits
// what is drawn.
engine::Vec2 StyledText::compute_minimum_size(engine::Canvas& metrics) { return metrics.measure_text(text_, style_); }

void StyledText::draw_control(engine::Canvas& canvas) {
    const engine::Vec2 size = canvas.measure_text(text_, style_);
    // The factors 0 and 0.5 put the text at the left edge and halfway down, which matters when the
    // control is larger than its text.
    canvas.draw_text(text_, style_, engine::place_box(size, get_local_rect(), 0, 0.5));
}

}  // namespace game::gallery
