// The interface's theme and the text scale: controls without a theme of their own take the Gui's and measure anew
// when it changes; a shrink-to-fit label or button draws a text wider than its box small enough to fit.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/render/draw_pass.h"
#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/gui.h"
#include "engine/ui/label.h"
#include "engine/ui/progress_bar.h"
#include "engine/ui/theme.h"
#include "ui_test_util.h"

namespace {

// Copies the standard theme before changing it, so the shared one keeps its scale and each call
// returns an independent theme.
std::shared_ptr<engine::Theme> scaled_theme(double scale) {
    auto theme = std::make_shared<engine::Theme>(*engine::Theme::standard());
    theme->text_scale = scale;
    return theme;
}

// One label takes its size from the theme and the other sets its own, and both must scale. With no
// separation, the second label's x equals the first one's width, which for a single 国 is the font
// size; that makes the position a measure of the text.
TEST(UiTextScale, TheGuisThemeScalesEveryTextAndTheLayoutFollows) {
    ui_test::GuiFixture f;
    auto* row = f.add(ui_test::boxed<engine::HBoxContainer>("Row", {0, 0, 100, 50}));
    row->set_separation(0);
    auto* role = f.add(std::make_unique<engine::Label>("国"), row);
    auto* own = f.add(std::make_unique<engine::Label>("国"), row);
    own->set_font_size(20);
    f.layout();
    const double body = role->style().size;
    EXPECT_DOUBLE_EQ(own->get_position().x, body);
    f.gui->set_theme(scaled_theme(1.5));
    f.layout();
    EXPECT_EQ(role->style().size, static_cast<int>(std::lround(body * 1.5)));
    EXPECT_EQ(own->style().size, 30);
    EXPECT_DOUBLE_EQ(own->get_position().x, role->style().size);  // measured again without any other change
    // A control's own theme still wins over the interface's.
    row->set_theme(scaled_theme(1.0));
    // No layout runs after the row's theme is set, so style() must find the nearest theme when
    // asked: 20 × 1.0 here, not the 30 of the interface's theme.
    EXPECT_EQ(own->style().size, 20);
    f.gui->set_theme(nullptr);
    row->set_theme(nullptr);
    EXPECT_EQ(role->style().size, body);
}

// Four characters of 40 need 160 in a box of 100. Without shrinking, the label asks for the 160
// and draws at that width. With it, the label asks for no width and its text is drawn 100 wide.
TEST(UiTextScale, AShrinkToFitLabelDrawsItsTextInsideItsBox) {
    for (const bool shrink : {false, true}) {
        ui_test::GuiFixture f;
        auto label = std::make_unique<engine::Label>("国国国国");
        label->set_font_size(40);  // 160 wide
        label->set_shrink_to_fit(shrink);
        label->set_position({0, 0});
        label->set_size({100, 60});
        auto* shown = f.add(std::move(label));
        f.layout();
        EXPECT_DOUBLE_EQ(shown->get_combined_minimum_size().x, shrink ? 0 : 160);
        f.canvas.calls.clear();
        engine::draw_scene(*f.tree, f.canvas);
        // Starts at a width no text can have, so the comparison below fails if the label's text
        // was never drawn.
        double drawn = -1;
        for (const auto& call : f.canvas.calls)
            if (call.kind == "text" && call.text == "国国国国") drawn = call.rect.w;
        EXPECT_DOUBLE_EQ(drawn, shrink ? 100 : 160) << shrink;
    }
}

// Without shrinking, the minimum is the text's 240 plus the side margins. With it, the text drops
// out and the larger of the touch target and the margins remains, so the button stays big enough
// to press.
TEST(UiTextScale, AShrinkToFitButtonAsksNoWidthForItsTextAndDrawsItInsideItsMargins) {
    for (const bool shrink : {false, true}) {
        ui_test::GuiFixture f;
        auto button = std::make_unique<engine::Button>("国国国国国国");
        button->set_font_size(40);  // 240 wide
        button->set_shrink_to_fit(shrink);
        button->set_position({0, 0});
        button->set_size({200, 100});
        auto* shown = f.add(std::move(button));
        f.layout();
        const engine::Theme& theme = shown->get_theme();
        const double margins = theme.button_normal.margin_size().x;
        EXPECT_DOUBLE_EQ(shown->get_combined_minimum_size().x,
                         shrink ? std::max(theme.touch_target, margins) : 240 + margins);
        f.canvas.calls.clear();
        engine::draw_scene(*f.tree, f.canvas);
        double drawn = -1;
        for (const auto& call : f.canvas.calls)
            if (call.kind == "text" && call.text == "国国国国国国") drawn = call.rect.w;
        // Shrunk text may end up narrower than the room between the margins, so only its upper
        // limit is checked; unshrunk text must keep its full 240.
        if (shrink)
            EXPECT_LE(drawn, shown->get_size().x - margins + 1e-9);
        else
            EXPECT_DOUBLE_EQ(drawn, 240);
    }
}

// The scale of 1.5 enlarges the percentage text while the bar is only 32 high. The bar must not
// grow to hold it; the text has to fit in both directions instead.
TEST(UiTextScale, AShrinkToFitBarKeepsItsHeightAndDrawsItsPercentageInside) {
    ui_test::GuiFixture f;
    f.gui->set_theme(scaled_theme(1.5));
    auto bar = std::make_unique<engine::ProgressBar>();
    bar->set_show_percentage(true);
    bar->set_shrink_to_fit(true);
    bar->set_value(100);
    bar->set_position({0, 0});
    bar->set_size({200, 32});
    auto* shown = f.add(std::move(bar));
    f.layout();
    EXPECT_DOUBLE_EQ(shown->get_size().y, 32);
    f.canvas.calls.clear();
    engine::draw_scene(*f.tree, f.canvas);
    // The limits are checked inside the loop, which would pass with no text calls at all; this
    // flag makes the test fail in that case.
    bool drawn = false;
    for (const auto& call : f.canvas.calls) {
        if (call.kind != "text") continue;
        drawn = true;
        EXPECT_LE(call.rect.h, 32.0 + 1e-9) << call.text;
        EXPECT_LE(call.rect.w, 200.0 + 1e-9) << call.text;
    }
    EXPECT_TRUE(drawn);
}

}  // namespace
