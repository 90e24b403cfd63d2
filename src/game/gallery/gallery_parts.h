// The small pieces every gallery page is made of: a scrolling page with a padded column, titled sections, rows,
// labels, buttons that click, and two samples the plain controls cannot show by themselves (a button frozen in
// one of its states, a text in any TextStyle). Everything returned is owned by the node it was added to.
#pragma once

#include <memory>
#include <string>

#include "engine/text/text_style.h"
#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_container.h"
#include "engine/ui/theme.h"

namespace game::gallery {

// Adds a node under `parent` with a name and hands back the typed pointer.
template <class T>
T* add(engine::Node& parent, const std::string& name, std::unique_ptr<T> node = std::make_unique<T>()) {
    node->set_name(name);
    return parent.add_child(std::move(node));
}

// A page of the gallery: a vertical scroll over a column of sections. `column` is where the sections go.
struct Page {
    std::unique_ptr<engine::ScrollContainer> root;
    engine::VBoxContainer* column = nullptr;
};
Page make_page(const std::string& name);

// A raised panel with a gold heading and a short note under it; gives the column for its content.
engine::VBoxContainer* add_section(engine::VBoxContainer& column, const std::string& name, const std::string& heading,
                                   const std::string& note = {});

// A row of controls, the theme's gap apart (the labels and buttons made here centre themselves in it).
engine::HBoxContainer* add_row(engine::Node& parent, const std::string& name);

engine::Label* add_label(engine::Node& parent, const std::string& name, const std::string& text,
                         engine::TextRole role = engine::TextRole::BODY);
// A label in the dim text colour, for captions and notes.
engine::Label* add_caption(engine::Node& parent, const std::string& name, const std::string& text);

// A button that plays the interface click when pressed, as every button of the game does.
engine::Button* add_button(engine::Node& parent, const std::string& name, const std::string& text,
                           engine::ButtonVariant variant = engine::ButtonVariant::STANDARD);
// Makes any button play the click when pressed.
void clicks(engine::BaseButton& button);

// An item cell of `side` × `side`: the quality background with the picture over it (none for an empty cell).
engine::Control* add_item_cell(engine::Node& parent, const std::string& name, const std::string& background,
                               const std::string& picture, double side);

// A button drawn in one fixed state (hover, pressed, ...) so that every state shows at once; it takes no input.
class ButtonStateSample : public engine::Button {
public:
    ButtonStateSample(std::string text, DrawMode mode, bool toggled_on = false);

protected:
    void draw_control(engine::Canvas& canvas) override;

private:
    DrawMode mode_;
};

// A text drawn in a TextStyle of its own (a drop shadow, a weight or size no role has).
class StyledText : public engine::Control {
public:
    StyledText(std::string text, engine::TextStyle style);

protected:
    engine::Vec2 compute_minimum_size(engine::Canvas& metrics) override;
    void draw_control(engine::Canvas& canvas) override;

private:
    std::string text_;
    engine::TextStyle style_;
};

}  // namespace game::gallery
