/*
 * Fills the caller's NodeClasses table with the interface controls, pairing a C++ type with the
 * string it is looked up by, and keeps no state of its own.
 */
#include "engine/ui/ui_node_classes.h"

#include "engine/scene/node_classes.h"
#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/grid_container.h"
#include "engine/ui/label.h"
#include "engine/ui/line_edit.h"
#include "engine/ui/margin_container.h"
#include "engine/ui/panel.h"
#include "engine/ui/progress_bar.h"
#include "engine/ui/scroll_container.h"
#include "engine/ui/slider.h"
#include "engine/ui/tab_container.h"
#include "engine/ui/texture_button.h"
#include "engine/ui/texture_rect.h"

namespace engine {

// The template argument and the string are independent: the compiler checks the type but not the
// spelling, so a mistyped name only shows when something asks for it. The strings equal the class
// names and are what scene files contain, so renaming a class must leave its string alone unless
// those files change too. A new control needs its include above and a line here.
void register_ui_node_classes(NodeClasses& classes) {
    classes.add<Control>("Control");
    classes.add<BoxContainer>("BoxContainer");
    classes.add<HBoxContainer>("HBoxContainer");
    classes.add<VBoxContainer>("VBoxContainer");
    classes.add<GridContainer>("GridContainer");
    classes.add<MarginContainer>("MarginContainer");
    classes.add<CenterContainer>("CenterContainer");
    classes.add<ScrollContainer>("ScrollContainer");
    classes.add<TabContainer>("TabContainer");
    classes.add<Panel>("Panel");
    classes.add<PanelContainer>("PanelContainer");
    classes.add<ColorRect>("ColorRect");
    classes.add<TextureRect>("TextureRect");
    classes.add<Label>("Label");
    classes.add<RichTextLabel>("RichTextLabel");
    classes.add<Button>("Button");
    classes.add<CheckBox>("CheckBox");
    classes.add<TextureButton>("TextureButton");
    classes.add<ProgressBar>("ProgressBar");
    classes.add<TextureProgressBar>("TextureProgressBar");
    classes.add<HSlider>("HSlider");
    classes.add<LineEdit>("LineEdit");
}

}  // namespace engine
