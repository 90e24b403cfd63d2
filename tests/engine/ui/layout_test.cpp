// Layout: anchors and presets inside plain parents, and the box, grid, margin and panel containers.
#include <gtest/gtest.h>

#include "engine/ui/box_container.h"
#include "engine/ui/grid_container.h"
#include "engine/ui/label.h"
#include "engine/ui/margin_container.h"
#include "engine/ui/panel.h"
#include "ui_test_util.h"

using engine::Control;
using engine::LayoutPreset;
using engine::Rect2;
using engine::Vec2;
namespace flags = engine::size_flags;

namespace {

// Positions are relative to the parent, so expected rects for nested controls start at the
// parent's corner and not at the canvas's. Each component is compared alone, and the control's
// name in the message tells which one failed.
void expect_rect(const Control& c, Rect2 want) {
    EXPECT_DOUBLE_EQ(c.get_position().x, want.x) << c.get_name();
    EXPECT_DOUBLE_EQ(c.get_position().y, want.y) << c.get_name();
    EXPECT_DOUBLE_EQ(c.get_size().x, want.w) << c.get_name();
    EXPECT_DOUBLE_EQ(c.get_size().y, want.h) << c.get_name();
}

// Builds a control with a minimum but no size, so its final rect comes from the container. The
// default FILL takes the whole slot given on an axis without claiming spare room; EXPAND_FILL
// claims a share of it.
std::unique_ptr<Control> sized(const char* name, Vec2 minimum, int h_flags = flags::FILL, int v_flags = flags::FILL) {
    auto c = std::make_unique<Control>(name);
    c->set_custom_minimum_size(minimum);
    c->set_h_size_flags(h_flags);
    c->set_v_size_flags(v_flags);
    return c;
}

}  // namespace

// Each case lays out twice, and only the parent's size changes between the passes, so the second
// rect has to follow from the anchors. CENTER gives (400 − 100) / 2 = 150 and then (800 − 100) / 2
// = 350. BOTTOM_RIGHT with margin 10 gives 400 − 100 − 10 = 290.
TEST(UiLayout, PresetsPlaceAControlInItsParentAndFollowItsResize) {
    struct Case {
        LayoutPreset preset;
        double margin;
        Rect2 in_400x300;
        Rect2 in_800x600;
    };
    // A 100 × 50 control in a parent that is resized after the preset was applied.
    const Case cases[] = {
        {LayoutPreset::TOP_LEFT, 0, {0, 0, 100, 50}, {0, 0, 100, 50}},
        {LayoutPreset::CENTER, 0, {150, 125, 100, 50}, {350, 275, 100, 50}},
        {LayoutPreset::BOTTOM_RIGHT, 10, {290, 240, 100, 50}, {690, 540, 100, 50}},
        {LayoutPreset::CENTER_BOTTOM, 0, {150, 250, 100, 50}, {350, 550, 100, 50}},
        {LayoutPreset::TOP_WIDE, 0, {0, 0, 400, 50}, {0, 0, 800, 50}},
        {LayoutPreset::FULL_RECT, 20, {20, 20, 360, 260}, {20, 20, 760, 560}},
    };
    for (const Case& c : cases) {
        ui_test::GuiFixture f;
        auto* parent = f.add(ui_test::boxed("Parent", {0, 0, 400, 300}));
        auto* child = f.add(ui_test::boxed("Child", {0, 0, 100, 50}), parent);
        // Applied once, while the child is 100 × 50. The presets that don't stretch keep that
        // size, TOP_WIDE keeps only the height, and FULL_RECT replaces both with the parent's size
        // less the margin on either side: 400 − 2 × 20 = 360.
        child->set_anchors_preset(c.preset, c.margin);
        f.layout();
        SCOPED_TRACE(engine::layout_preset_name(c.preset));
        expect_rect(*child, c.in_400x300);
        parent->set_size({800, 600});
        f.layout();
        expect_rect(*child, c.in_800x600);
    }
}

TEST(UiLayout, SizeAfterAPresetGrowsTheWayThePresetFaces) {
    ui_test::GuiFixture f;
    auto* parent = f.add(ui_test::boxed("Parent", {0, 0, 400, 300}));
    auto* centred = f.add(std::make_unique<Control>("Centred"), parent);
    auto* corner = f.add(std::make_unique<Control>("Corner"), parent);
    // A scene file may give the preset before the size.
    centred->set_anchors_preset(LayoutPreset::CENTER);
    // The later size must spread evenly about the parent's centre: x = (400 − 200) / 2 = 100 and y
    // = (300 − 100) / 2 = 100. Growing from a fixed top-left corner would leave the control off
    // centre.
    centred->set_size({200, 100});
    corner->set_anchors_preset(LayoutPreset::BOTTOM_RIGHT);
    // Here the bottom-right corner stays put and the control grows up and left: 400 − 40 = 360,
    // 300 − 30 = 270.
    corner->set_size({40, 30});
    f.layout();
    expect_rect(*centred, {100, 100, 200, 100});
    expect_rect(*corner, {360, 270, 40, 30});
}

TEST(UiLayout, MinimumSizeWinsOverOffsetsAndGrowsInItsDirection) {
    ui_test::GuiFixture f;
    auto* parent = f.add(ui_test::boxed("Parent", {0, 0, 400, 300}));
    auto* c = f.add(ui_test::boxed("C", {0, 0, 100, 50}), parent);
    c->set_anchors_preset(LayoutPreset::CENTER);
    // Only the width is below the minimum. It grows from 100 to 300 about the centre, giving x =
    // (400 − 300) / 2 = 50, while the height of 50 already exceeds 10 and stays.
    c->set_custom_minimum_size({300, 10});
    f.layout();
    expect_rect(*c, {50, 125, 300, 50});
    // A top-level control lays out over the whole canvas.
    auto* top = f.add(std::make_unique<Control>("Top"), f.tree->get_root());
    // Size first and preset second, the reverse of the order in the test above; the size must
    // survive. The expected corner follows from a canvas of 1080 × 1920: (1080 − 100) / 2 = 490
    // and (1920 − 100) / 2 = 910.
    top->set_size({100, 100});
    top->set_anchors_preset(LayoutPreset::CENTER);
    f.layout();
    expect_rect(*top, {490, 910, 100, 100});
}

// Along the row, each child starts where the previous one ends plus the gap of 10: A spans 110 to
// 515, so B starts at 525 and ends at 930, and Small starts at 940. Across it, FILL children take
// the full height of 100.
TEST(UiLayout, BoxSharesSpareRoomAmongExpandingChildrenByRatio) {
    ui_test::GuiFixture f;
    auto* row = f.add(ui_test::boxed<engine::HBoxContainer>("Row", {0, 0, 1000, 100}));
    row->set_separation(10);
    auto* fixed = f.add(sized("Fixed", {100, 40}), row);
    auto* a = f.add(sized("A", {50, 40}, flags::EXPAND_FILL), row);
    auto* b = f.add(sized("B", {300, 40}, flags::EXPAND_FILL), row);
    auto* small = f.add(sized("Small", {60, 40}, flags::FILL, flags::SHRINK_CENTER), row);
    f.layout();
    // 1000 − 3 gaps − 100 − 60 = 810 for A and B: equal halves, although their minimums differ.
    expect_rect(*fixed, {0, 0, 100, 100});
    expect_rect(*a, {110, 0, 405, 100});
    expect_rect(*b, {525, 0, 405, 100});
    expect_rect(*small, {940, 30, 60, 40});  // shrinks to its height, centred across

    // A share below a child's minimum: that child keeps its minimum and the others share the rest.
    b->set_custom_minimum_size({600, 40});
    // With equal ratios B's share would again be 405, below its new minimum of 600. B is therefore
    // held at 600 and A gets what is left, 810 − 600 = 210.
    a->set_stretch_ratio(1);
    f.layout();
    expect_rect(*a, {110, 0, 210, 100});
    expect_rect(*b, {330, 0, 600, 100});

    // The minimum adds up the children's minimums and the three gaps, so A counts with 50 and not
    // with the 210 it was given. Across the row the tallest minimum counts, not the sum.
    EXPECT_EQ(row->get_combined_minimum_size(), (Vec2{100 + 50 + 600 + 60 + 30, 40}));
}

// The two visible children use 200 of 600, leaving 400 spare: all of it after them for BEGIN, half
// before them for CENTER, all before them for END.
TEST(UiLayout, BoxAlignsWhenNothingExpandsAndSkipsHiddenChildren) {
    struct Case {
        engine::BoxAlignment alignment;
        double first_y;
    };
    for (const Case& c : {Case{engine::BoxAlignment::BEGIN, 0}, Case{engine::BoxAlignment::CENTER, 200},
                          Case{engine::BoxAlignment::END, 400}}) {
        ui_test::GuiFixture f;
        auto* column = f.add(ui_test::boxed<engine::VBoxContainer>("Column", {0, 0, 300, 600}));
        column->set_separation(0);
        column->set_alignment(c.alignment);
        auto* one = f.add(sized("One", {0, 100}), column);
        auto* hidden = f.add(sized("Hidden", {0, 500}), column);
        // If it were still counted, its 500 would bring the total to 700, more than the column
        // holds, and would push Two away from One.
        hidden->hide();
        auto* two = f.add(sized("Two", {0, 100}), column);
        f.layout();
        expect_rect(*one, {0, c.first_y, 300, 100});
        expect_rect(*two, {0, c.first_y + 100, 300, 100});
    }
}

TEST(UiLayout, GridRowsOfColumnsWithExpandingColumns) {
    ui_test::GuiFixture f;
    auto* grid = f.add(ui_test::boxed<engine::GridContainer>("Grid", {0, 0, 700, 400}));
    grid->set_columns(3);
    grid->set_h_separation(10);
    grid->set_v_separation(20);
    std::vector<Control*> cells;
    // Seven cells in three columns make rows of 3, 3 and 1. Cell 4 is in the middle column of the
    // second row, so its 150 also widens cell 1 above it.
    for (int i = 0; i < 7; ++i) cells.push_back(f.add(sized("Cell", {100 + (i == 4 ? 50.0 : 0.0), 60}), grid));
    // One expanding cell is enough to make its whole column expand. Only the horizontal flag is
    // set, so the rows keep their 60 although the grid is 400 high, and start at 0, 80 and 160.
    cells[2]->set_h_size_flags(flags::EXPAND_FILL);
    f.layout();
    // Columns 100, 150 (the wide cell), and the expanding third takes the rest: 700 − 20 − 250 = 430.
    expect_rect(*cells[0], {0, 0, 100, 60});
    expect_rect(*cells[1], {110, 0, 150, 60});
    expect_rect(*cells[2], {270, 0, 430, 60});
    expect_rect(*cells[4], {110, 80, 150, 60});
    expect_rect(*cells[6], {0, 160, 100, 60});
    // The expanding column counts here with its minimum of 100, not the 430 it was laid out with.
    EXPECT_EQ(grid->get_combined_minimum_size(), (Vec2{100 + 150 + 100 + 20, 3 * 60 + 40}));
}

TEST(UiLayout, MarginAndPanelContainersFitTheirChildInside) {
    ui_test::GuiFixture f;
    auto* margin = f.add(ui_test::boxed<engine::MarginContainer>("Margin", {0, 0, 500, 500}));
    margin->set_margin_all(32);
    // Has to follow set_margin_all, which would overwrite it. The panel's height is then 500 − 32
    // − 8 = 460.
    margin->set_margin_bottom(8);
    auto* panel = f.add(std::make_unique<engine::PanelContainer>(), margin);
    auto* label = f.add(std::make_unique<engine::Label>("宝箱"), panel);
    f.layout();
    expect_rect(*panel, {32, 32, 436, 460});
    // Read from the panel's style, so the test doesn't depend on a particular padding. The one
    // value stands for all four sides, so the expected rects hold only while the style's margins
    // are equal.
    const double pad = panel->get_style_box().margin_left;
    expect_rect(*label, {pad, pad, 436 - 2 * pad, 460 - 2 * pad});
    // Minimum: the label's text (two characters of 36) plus the panel's margins plus the outer margins.
    EXPECT_DOUBLE_EQ(margin->get_combined_minimum_size().x, 72 + 2 * pad + 64);
}

TEST(UiLayout, TextChangesReachTheContainersOnTheNextPass) {
    ui_test::GuiFixture f;
    auto* row = f.add(ui_test::boxed<engine::HBoxContainer>("Row", {0, 0, 100, 50}));
    row->set_separation(0);
    auto* label = f.add(std::make_unique<engine::Label>("Lv.1"), row);
    auto* after = f.add(sized("After", {10, 10}), row);
    f.layout();
    EXPECT_DOUBLE_EQ(after->get_position().x, 4 * 18);
    // Nothing but the text changes. The label's new width of 108 has to move After and also widen
    // the row, since 108 + 10 = 118 no longer fits in its 100.
    label->set_text("Lv.100");
    f.layout();
    EXPECT_DOUBLE_EQ(after->get_position().x, 6 * 18);
    EXPECT_DOUBLE_EQ(row->get_size().x, 6 * 18 + 10);  // the row grew to its new minimum
}
