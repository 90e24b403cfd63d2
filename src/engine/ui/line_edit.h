// LineEdit: a one-line text field (the hero's name, gift codes). UTF-8 text edited by characters; committed text
// and an input method's composition come as SDL text events, the composition shown underlined at the caret until
// it is committed. A maximum length (in characters) rejects what does not fit. While it has focus the platform's
// text input runs (on-screen keyboard on phones); Enter emits `text_submitted`.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/control.h"

namespace engine {

class LineEdit : public Control {
public:
    static constexpr double BLINK_SECONDS = 0.53;

    LineEdit();

    static const ClassInfo& static_class_info();
    const ClassInfo& class_info() const override { return static_class_info(); }

    const std::string& get_text() const { return text_; }
    // Cut to the maximum length; the caret goes to the end. Emits nothing (only typing does).
    void set_text(const std::string& text);
    const std::string& get_placeholder() const { return placeholder_; }
    void set_placeholder(const std::string& text) { placeholder_ = text; }
    // Characters; 0: no limit.
    int get_max_length() const { return max_length_; }
    void set_max_length(int length);
    bool is_editable() const { return editable_; }
    void set_editable(bool editable);
    // Characters before the caret.
    int get_caret_column() const { return caret_; }
    void set_caret_column(int column);
    // The input method's text still being composed ("" when none).
    const std::string& get_composition() const { return composition_; }
    int get_length() const { return static_cast<int>(chars_.size()); }

    bool is_input_enabled() const override { return editable_; }
    bool wants_text_input() const override { return editable_; }
    void gui_input(InputEvent& event) override;
    void process(double delta) override;

    Signal<LineEdit, std::string> text_changed;
    Signal<LineEdit, std::string> text_submitted;
    Signal<LineEdit, std::string> text_change_rejected;  // the part that did not fit

protected:
    Vec2 compute_minimum_size(Canvas& metrics) override;
    void draw_control(Canvas& canvas) override;
    void focus_changed() override;

private:
    void insert(const std::u32string& typed);
    void erase(int from, int count);
    void sync_text();
    TextStyle text_style() const;
    int column_at(double x) const;

    std::u32string chars_;
    std::string text_;
    std::string placeholder_;
    int max_length_ = 0;
    bool editable_ = true;
    int caret_ = 0;
    std::string composition_;
    int composition_caret_ = 0;
    double blink_ = 0;
    bool caret_visible_ = true;
    // Caret x for each column of the text as last drawn, and the horizontal scroll that keeps the caret shown.
    std::vector<double> columns_x_;
    std::string columns_text_;
    double scroll_x_ = 0;
    double text_left_ = 0;  // local x where the text starts, as last drawn
};

}  // namespace engine
