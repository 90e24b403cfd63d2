// Interface costs per frame: laying out a page of 300 controls, and one pointer event's hit test over it.
#include <benchmark/benchmark.h>

#include "engine/core/log.h"
#include "engine/core/services.h"
#include "engine/input/input_event.h"
#include "engine/render/canvas.h"
#include "engine/scene/scene_tree.h"
#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/grid_container.h"
#include "engine/ui/gui.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_container.h"
#include "engine/ui/texture_rect.h"

namespace {

using namespace engine;

// Measures like a fixed-width font and draws nothing: the cost left is the controls' own.
class NullCanvas : public Canvas {
public:
    // Kept, unlike the modulate colour and the clips, because get_transform hands out a reference
    // and so needs a stored value to refer to.
    void set_transform(const Transform2D& t) override { t_ = t; }
    const Transform2D& get_transform() const override { return t_; }
    void set_modulate(Color) override {}
    Color get_modulate() const override { return {}; }
    void push_clip(const Rect2&) override {}
    void pop_clip() override {}
    void draw_rect(const Rect2&, Color, bool, double) override {}
    void draw_rounded_rect(const Rect2&, double, Color, Color, double) override {}
    void draw_circle(Vec2, double, Color, bool, double) override {}
    void draw_line(Vec2, Vec2, Color, double) override {}
    void draw_texture(std::string_view, const Rect2&, Color, const TextureDraw&) override {}
    void draw_nine_patch(std::string_view, const Rect2&, const NinePatch&, Color) override {}
    void draw_text(std::string_view, const TextStyle&, const Rect2&) override {}
    // One size for every path, so no picture has to be opened to lay out the page.
    Vec2 texture_size(std::string_view) override { return {64, 64}; }
    // Width counts bytes, not characters: a Chinese character is three bytes in UTF-8 and comes
    // out one style.size wide, an ASCII digit a third of that. "烈焰之剑" is 12 bytes, so 4 × size.
    // The last argument is ignored, and the height is that of one line whatever the text.
    Vec2 measure_text(std::string_view text, const TextStyle& style, double) override {
        return {static_cast<double>(text.size()) * style.size / 3, style.size * style.line_spacing};
    }

private:
    Transform2D t_;
};

// A bag page: a scroll with a grid of 50 cells (picture, name, button) and a column of labels.
struct Page {
    Services services;
    SceneTree* tree;
    Gui* gui;
    NullCanvas canvas;
    Label* counter = nullptr;

    Page() {
        set_log_quiet(true);
        tree = &services.emplace<SceneTree>();
        gui = &services.emplace<Gui>(*tree);
        // gui is given the address of a member, so a Page has to stay where it was built.
        gui->set_metrics(&canvas);
        auto scroll = std::make_unique<ScrollContainer>();
        scroll->set_anchors_preset(LayoutPreset::FULL_RECT);
        auto* column = scroll->add_child(std::make_unique<VBoxContainer>());
        auto* grid = static_cast<GridContainer*>(column->add_child(std::make_unique<GridContainer>()));
        // 50 cells in 6 columns make 9 rows, the last with two cells.
        grid->set_columns(6);
        for (int i = 0; i < 50; ++i) {
            auto* cell = grid->add_child(std::make_unique<VBoxContainer>());
            auto picture = std::make_unique<TextureRect>();
            picture->set_texture("Assets/UI/Texture/ItemBgGold.png");
            cell->add_child(std::move(picture));
            cell->add_child(std::make_unique<Label>("烈焰之剑"));
            cell->add_child(std::make_unique<Button>("装备"));
        }
        // Each pass overwrites counter, which ends on the last label, "攻击力 +39".
        for (int i = 0; i < 40; ++i)
            counter = static_cast<Label*>(column->add_child(std::make_unique<Label>("攻击力 +" + std::to_string(i))));
        tree->get_root()->add_child(std::move(scroll));
        // The first full layout happens here, outside the timed loops.
        gui->update_layout();
    }
};

void BM_UiLayoutPage(benchmark::State& state) {
    Page page;
    int n = 0;
    for (auto _ : state) {
        // Counting up before use makes each text differ from the one before; the measured width
        // also grows at 10, 100 and so on.
        page.counter->set_text(std::to_string(++n));  // one text changes per frame, as a counting number does
        page.gui->update_layout();
    }
}
BENCHMARK(BM_UiLayoutPage);

void BM_UiPointerMotion(benchmark::State& state) {
    Page page;
    InputEvent motion;
    motion.kind = InputKind::MOUSE_MOTION;
    double x = 0;
    for (auto _ : state) {
        motion.position = {x, 700};
        // The same event object is sent every time, so a mark left by the previous push has to be
        // cleared.
        motion.handled = false;
        // Sweeps x through 0, 7, 14 … 1001 and back to 0: 144 positions along y = 700.
        x = x > 1000 ? 0 : x + 7;
        page.tree->push_input(motion);
    }
}
BENCHMARK(BM_UiPointerMotion);

}  // namespace
