// Controls declared in scene files: every control class is known by name and its properties take their words.
#include <gtest/gtest.h>

#include "engine/scene/node_classes.h"
#include "engine/scene/scene_file.h"
#include "engine/scene/scene_test_util.h"
#include "engine/ui/button.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/label.h"
#include "engine/ui/line_edit.h"
#include "engine/ui/panel.h"
#include "engine/ui/ui_node_classes.h"
#include "ui_test_util.h"

namespace {
// Built from the source folder that ASCEND_SOURCE_DIR names, so the test finds its scenes whatever
// the working directory is. The loader gets this folder as its root, which is why the scene below
// is asked for without it.
const std::filesystem::path FIXTURES =
    std::filesystem::path(ASCEND_SOURCE_DIR) / "tests" / "engine" / "ui" / "fixtures";
}

TEST(UiSceneFile, APopupDeclaredAsDataLaysOutAndWorks) {
    engine::NodeClasses classes;
    engine::register_ui_node_classes(classes);
    // An expectation per name, not an assertion, so one run reports all the missing classes
    // together.
    for (const char* name : {"Control",       "Label",           "RichTextLabel",      "Button",
                             "CheckBox",      "TextureButton",   "TextureRect",        "ColorRect",
                             "Panel",         "PanelContainer",  "VBoxContainer",      "HBoxContainer",
                             "GridContainer", "MarginContainer", "CenterContainer",    "ScrollContainer",
                             "TabContainer",  "ProgressBar",     "TextureProgressBar", "HSlider",
                             "LineEdit"})
        EXPECT_TRUE(classes.knows(name)) << name;

    engine::SceneLoader loader(FIXTURES, classes);
    // Has to exist before the scene is instantiated: the two complaints checked below are logged
    // while the popup loads.
    scene_test::LogCapture log;
    std::unique_ptr<engine::Node> popup = loader.instantiate("Scene/Test/UiPopup");
    ASSERT_TRUE(popup);
    EXPECT_NE(log.text().find("shout"), std::string::npos);  // unknown words are reported
    EXPECT_NE(log.text().find("sometimes"), std::string::npos);

    ui_test::GuiFixture f;
    // The popup goes directly under the tree's root, not under the fixture's screen. The tree owns
    // it from here on, and the pointers fetched below are only borrowed.
    auto* root = static_cast<engine::Control*>(f.tree->get_root()->add_child(std::move(popup)));
    auto* yes = root->get_node_as<engine::Button>("%YesBtn");
    auto* cancel = root->get_node_as<engine::Button>("%CancelBtn");
    auto* title = root->get_node_as<engine::Label>("%Title");
    auto* box = root->get_node_as<engine::PanelContainer>("Box");
    auto* dim = root->get_node_as<engine::ColorRect>("Dim");
    // Stops the test if a lookup came back null, since everything after it dereferences these
    // pointers.
    ASSERT_TRUE(yes && cancel && title && box && dim);
    // Positions and sizes come from the layout pass, so it must run before the rectangles are read
    // or a click is aimed.
    f.layout();

    // The margins match on both axes: 140 + 800 + 140 = 1080 across and 710 + 500 + 710 = 1920
    // down.
    EXPECT_EQ(box->get_rect(), (engine::Rect2{140, 710, 800, 500}));  // centred on the canvas
    EXPECT_EQ(dim->get_size(), (engine::Vec2{1080, 1920}));
    EXPECT_NEAR(dim->get_color().a, 0.6, 0.01);
    EXPECT_EQ(title->get_role(), engine::TextRole::TITLE);
    EXPECT_EQ(title->get_align(), engine::TextAlign::CENTER);
    EXPECT_EQ(yes->get_variant(), engine::ButtonVariant::PRIMARY);
    EXPECT_EQ(yes->get_h_size_flags(), engine::size_flags::EXPAND_FILL);
    EXPECT_EQ(root->get_node_as<engine::LineEdit>("Box/Column/Name")->get_max_length(), 7);
    EXPECT_TRUE(root->get_node_as<engine::RichTextLabel>("%Desc")->is_autowrap());
    // The primary button takes the row's spare width; both sit inside the panel.
    EXPECT_GT(yes->get_size().x, cancel->get_size().x);
    // This tests the button's top left corner, not its whole rectangle.
    EXPECT_TRUE(box->get_global_rect().contains(yes->get_global_position()));

    int pressed = 0;
    yes->pressed.connect(*root, [&] { ++pressed; });
    // Taken in global coordinates because the click is sent through the tree, not to the button
    // itself.
    const engine::Vec2 centre = yes->get_global_rect().center();
    f.click(centre);
    EXPECT_EQ(pressed, 1);
    // Around the panel the dim takes the press, so nothing under the popup sees it.
    EXPECT_EQ(f.gui->control_at({20, 20}), dim);
}
