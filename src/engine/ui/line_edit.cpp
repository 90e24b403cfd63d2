/*
 * A single-line text field with caret, input method composition and horizontal scrolling. The text
 * is edited as code points in chars_, and sync_text() mirrors it into the UTF-8 text_. gui_input()
 * turns events into insert(), erase() and caret moves, which keep caret_ between 0 and the text's
 * length. draw_control() measures where each column lies and keeps the scroll offset; column_at()
 * reads those results back to place a click, so clicks depend on the last draw.
 */
#include "engine/ui/line_edit.h"

#include <algorithm>
#include <cmath>

#include "engine/input/input_event.h"
#include "engine/render/canvas.h"
#include "engine/text/utf8.h"

namespace engine {

namespace {
// Drops control characters, line breaks and tabs included, so the field stays on one line: "a\nb"
// becomes "ab".
std::u32string printable(std::u32string text) {
    std::erase_if(text, [](char32_t c) { return c < 0x20 || c == 0x7F; });
    return text;
}
}  // namespace

LineEdit::LineEdit() { set_focus_mode(FocusMode::ALL); }

const ClassInfo& LineEdit::static_class_info() {
    static const ClassInfo info =
        std::move(ClassInfo("LineEdit", &Control::static_class_info())
                      .property("text", &LineEdit::get_text, &LineEdit::set_text)
                      .property("placeholder_text", &LineEdit::get_placeholder, &LineEdit::set_placeholder)
                      .property("max_length", &LineEdit::get_max_length, &LineEdit::set_max_length)
                      .property("editable", &LineEdit::is_editable, &LineEdit::set_editable));
    return info;
}

// Has to follow each change of chars_: the signals send text_, and the column cache is judged
// stale by comparing with it.
void LineEdit::sync_text() { text_ = utf8_encode(chars_); }

// Cuts to max_length_ in code points, so "国" counts as one, and puts the caret at the end. Unlike
// insert() and erase(), it emits no text_changed.
void LineEdit::set_text(const std::string& text) {
    chars_ = printable(utf8_decode(text));
    if (max_length_ > 0 && chars_.size() > static_cast<std::size_t>(max_length_)) chars_.resize(max_length_);
    sync_text();
    caret_ = get_length();
}

void LineEdit::set_max_length(int length) {
    max_length_ = std::max(0, length);
    if (max_length_ > 0 && chars_.size() > static_cast<std::size_t>(max_length_)) {
        chars_.resize(max_length_);
        sync_text();
        // The caret may have stood in the part just cut off.
        caret_ = std::min(caret_, get_length());
    }
}

void LineEdit::set_editable(bool editable) {
    editable_ = editable;
    if (!editable) release_focus();
}

// Clamping lets callers step past either end, as Left does at column 0. Restarting the blink keeps
// the caret visible right after a move.
void LineEdit::set_caret_column(int column) {
    caret_ = std::clamp(column, 0, get_length());
    blink_ = 0;
    caret_visible_ = true;
}

void LineEdit::insert(const std::u32string& typed) {
    std::u32string add = printable(typed);
    if (add.empty()) return;
    std::u32string rejected;
    if (max_length_ > 0) {
        // The min() keeps the unsigned subtraction from wrapping. With a maximum of 5, four
        // characters present and "abc" typed, room is 1: "a" goes in and "bc" is rejected.
        const std::size_t room =
            static_cast<std::size_t>(max_length_) - std::min(chars_.size(), std::size_t(max_length_));
        if (add.size() > room) {
            rejected = add.substr(room);
            add.resize(room);
        }
    }
    if (!add.empty()) {
        chars_.insert(static_cast<std::size_t>(caret_), add);
        caret_ += static_cast<int>(add.size());
        sync_text();
        text_changed.emit(text_);
    }
    // Comes after text_changed, so listeners see the accepted part first. In a full field this is
    // the only signal.
    if (!rejected.empty()) text_change_rejected.emit(utf8_encode(rejected));
}

void LineEdit::erase(int from, int count) {
    // Makes Backspace at column 0 (from is -1) and Delete at the end (from equals the length) do
    // nothing, without a signal.
    if (count <= 0 || from < 0 || from >= get_length()) return;
    chars_.erase(static_cast<std::size_t>(from), static_cast<std::size_t>(count));
    caret_ = from;
    sync_text();
    text_changed.emit(text_);
}

void LineEdit::gui_input(InputEvent& event) {
    if (!editable_) return;
    switch (event.kind) {
        case InputKind::MOUSE_BUTTON:
            // A click during composition leaves the caret where it is, since the composed text is
            // shown at that place.
            if (event.button == MouseButton::LEFT && event.pressed && composition_.empty())
                set_caret_column(column_at(event.position.x));
            event.handled = true;
            return;
        case InputKind::TEXT_INPUT:
            // The committed text takes the place of the composition, which would otherwise be
            // drawn beside it.
            composition_.clear();
            insert(utf8_decode(event.text));
            set_caret_column(caret_);
            event.handled = true;
            return;
        case InputKind::TEXT_EDITING:
            // Composed text stays out of chars_ and text_ until it is committed; only drawing
            // joins them.
            composition_ = event.text;
            composition_caret_ = event.edit_start;
            event.handled = true;
            return;
        case InputKind::KEY:
            break;
        default:
            return;
    }
    if (!event.pressed) return;
    const std::string& key = event.key;
    const bool editing_key = key == "Backspace" || key == "Delete" || key == "Left" || key == "Right" ||
                             key == "Home" || key == "End" || key == "Return" || key == "Keypad Enter";
    // Other keys stay unhandled, so they can go on past this field.
    if (!editing_key) return;
    event.handled = true;
    // While an input method composes, these keys are its own.
    if (!composition_.empty()) return;
    if (key == "Backspace")
        erase(caret_ - 1, 1);
    else if (key == "Delete")
        erase(caret_, 1);
    else if (key == "Left")
        set_caret_column(caret_ - 1);
    else if (key == "Right")
        set_caret_column(caret_ + 1);
    else if (key == "Home")
        set_caret_column(0);
    else if (key == "End")
        set_caret_column(get_length());
    else
        text_submitted.emit(text_);
    // For Backspace, Delete and Return this restarts the blink; the column itself was already
    // settled above.
    set_caret_column(caret_);
}

void LineEdit::process(double delta) {
    if (!has_focus()) return;
    blink_ += delta;
    if (blink_ >= BLINK_SECONDS) {
        blink_ = 0;
        caret_visible_ = !caret_visible_;
    }
}

// Gaining or losing focus drops an unfinished composition and starts the blink with the caret
// visible.
void LineEdit::focus_changed() {
    composition_.clear();
    blink_ = 0;
    caret_visible_ = true;
}

TextStyle LineEdit::text_style() const {
    const Theme& theme = get_theme();
    TextStyle style = theme.text_style(TextRole::BODY);
    if (!editable_) style.color = theme.text_disabled;
    return style;
}

Vec2 LineEdit::compute_minimum_size(Canvas& metrics) {
    const Theme& theme = get_theme();
    // A fixed sample character gives the line height, so the field doesn't change size with its
    // contents or collapse when empty.
    const double line = metrics.measure_text("国", text_style()).y;
    return {theme.touch_target * 2, std::max(theme.touch_target, line + theme.field_normal.margin_size().y)};
}

int LineEdit::column_at(double x) const {
    // Without column places for the current text, a click goes to the end.
    if (columns_x_.empty() || columns_text_ != text_) return get_length();
    const double in_text = x - text_left_ + scroll_x_;
    int best = 0;
    // Picks the nearest column edge; a tie keeps the left one. With edges 0, 20, 40, text_left_
    // 10, no scroll and x 35, in_text is 25 and the result is column 1.
    for (std::size_t i = 0; i < columns_x_.size(); ++i)
        if (std::abs(columns_x_[i] - in_text) < std::abs(columns_x_[static_cast<std::size_t>(best)] - in_text))
            best = static_cast<int>(i);
    return best;
}

void LineEdit::draw_control(Canvas& canvas) {
    const Theme& theme = get_theme();
    const StyleBox& box = has_focus() ? theme.field_focus : theme.field_normal;
    box.draw(canvas, get_local_rect());
    const Rect2 content = box.content_rect(get_local_rect());
    const TextStyle style = text_style();

    if (columns_x_.empty() || columns_text_ != text_) {
        // Caret places for the new text: the width of each prefix.
        columns_x_.assign(1, 0);
        // Whole prefixes are measured instead of adding up single characters, so spacing between
        // neighbours counts. The list has one entry more than chars_, which makes caret_ at the
        // end a valid index.
        for (std::size_t i = 1; i <= chars_.size(); ++i)
            columns_x_.push_back(canvas.measure_text(utf8_encode(std::u32string_view(chars_).substr(0, i)), style).x);
        columns_text_ = text_;
    }
    const std::u32string_view all(chars_);
    const std::string before = utf8_encode(all.substr(0, static_cast<std::size_t>(caret_)));
    const std::string after = utf8_encode(all.substr(static_cast<std::size_t>(caret_)));
    const std::string shown = before + composition_ + after;
    const double line = canvas.measure_text("国", style).y;
    double caret_x = columns_x_[static_cast<std::size_t>(caret_)];
    double composition_end = caret_x;
    if (!composition_.empty()) {
        const std::u32string comp = utf8_decode(composition_);
        // The input method's caret is clamped to the composed text before it is used to cut a
        // prefix.
        const std::size_t at =
            static_cast<std::size_t>(std::clamp(composition_caret_, 0, static_cast<int>(comp.size())));
        composition_end = canvas.measure_text(before + composition_, style).x;
        caret_x = canvas.measure_text(before + utf8_encode(std::u32string_view(comp).substr(0, at)), style).x;
    }
    // Scrolls just enough to show the caret. With a width of 100 and the caret at 130 the offset
    // becomes 30; moving the caret back to 20 then makes it 20.
    if (caret_x - scroll_x_ > content.w) scroll_x_ = caret_x - content.w;
    if (caret_x < scroll_x_) scroll_x_ = caret_x;
    text_left_ = content.x;
    const double y = content.y + (content.h - line) / 2;

    // The margin of 4 leaves room for the caret's 3-wide line at either edge.
    canvas.push_clip(content.grown(4));
    if (shown.empty()) {
        if (!placeholder_.empty()) {
            TextStyle dim = style;
            dim.color = theme.text_disabled;
            canvas.draw_text(placeholder_, dim, {content.x, y, content.w, line});
        }
    } else {
        const Vec2 size = canvas.measure_text(shown, style);
        canvas.draw_text(shown, style, {content.x - scroll_x_, y, size.x, line});
    }
    if (!composition_.empty()) {
        // The underline starts at the caret's column in the committed text, where the composition
        // is inserted, and not at caret_x, which may lie inside it.
        const double x0 = content.x - scroll_x_ + columns_x_[static_cast<std::size_t>(caret_)];
        const double x1 = content.x - scroll_x_ + composition_end;
        canvas.draw_line({x0, y + line - 2}, {x1, y + line - 2}, theme.gold_hover, 3);
    }
    if (has_focus() && caret_visible_) {
        const double x = content.x - scroll_x_ + caret_x;
        canvas.draw_line({x, y + 4}, {x, y + line - 4}, theme.gold_hover, 3);
    }
    canvas.pop_clip();
}

}  // namespace engine
