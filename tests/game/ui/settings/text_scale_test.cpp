// The text size setting: every screen follows it through the interface's theme, and at every size no label or button
// of any page the HUD opens, nor of the HUD's own strips, is squeezed below its text, pushed out of its page or cut
// off by a box that clips.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "../hud/hud_fixture.h"
#include "engine/render/draw_pass.h"
#include "engine/ui/button.h"
#include "engine/ui/gui.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_container.h"
#include "engine/ui/tab_container.h"
#include "game/ui/hud/hud_pages.h"
#include "game/ui/settings/settings_state.h"

namespace hud_test {
namespace {

constexpr double SLACK = 0.5;

// What is wrong with one shown label or button; empty when its text has room.
std::string overflow_of(engine::Control& c, const engine::Rect2& bounds, bool scrolls, engine::Canvas& metrics) {
    const engine::Vec2 size = c.get_size();
    const engine::Vec2 needed = c.get_combined_minimum_size();
    std::string text;
    if (auto* label = dynamic_cast<engine::Label*>(&c)) {
        text = label->get_text();
        if (label->is_autowrap() && !label->is_rich()) {
            const engine::Vec2 wrapped = metrics.measure_text(text, label->style(), size.x);
            if (wrapped.y > size.y + SLACK) return "wrapped text taller than its box: " + text;
        }
    } else if (auto* button = dynamic_cast<engine::Button*>(&c)) {
        text = button->get_text();
    }
    if (text.empty()) return {};
    if (size.x + SLACK < needed.x || size.y + SLACK < needed.y)
        return "box " + std::to_string(size.x) + "×" + std::to_string(size.y) + " below its text's " +
               std::to_string(needed.x) + "×" + std::to_string(needed.y) + ": " + text;
    const engine::Rect2 r = c.get_global_rect();
    const bool inside_x = r.x >= bounds.x - SLACK && r.x + r.w <= bounds.x + bounds.w + SLACK;
    const bool inside_y = scrolls || (r.y >= bounds.y - SLACK && r.y + r.h <= bounds.y + bounds.h + SLACK);
    if (!inside_x || !inside_y) return "out of its page: " + text;
    return {};
}

// Every shown label and button below `page` that overflows, with its name.
std::vector<std::string> overflows(engine::Control& page, engine::Canvas& metrics) {
    std::vector<std::string> found;
    struct Visit {
        engine::Node* node;
        engine::Rect2 bounds;
        bool scrolls;
    };
    std::vector<Visit> stack{{&page, page.get_global_rect(), false}};
    while (!stack.empty()) {
        const Visit v = stack.back();
        stack.pop_back();
        auto* control = dynamic_cast<engine::Control*>(v.node);
        if (control && !control->is_visible_in_tree()) continue;
        Visit next = v;
        // A scroll box lets its content run on downwards, never sideways; a box that clips cuts off what leaves it.
        if (auto* scroll = dynamic_cast<engine::ScrollContainer*>(v.node)) {
            next = {v.node, scroll->get_global_rect(), true};
        } else if (control && control->is_clipping_contents()) {
            next = {v.node, control->get_global_rect(), false};
        }
        if (control) {
            if (const std::string why = overflow_of(*control, v.bounds, v.scrolls, metrics); !why.empty())
                found.push_back(std::string(control->get_name()) + ": " + why);
        }
        for (engine::Node* child : v.node->get_children()) stack.push_back({child, next.bounds, next.scrolls});
    }
    return found;
}

TEST_F(HudTest, AtEachTextSizeEveryPageTheHudOpensKeepsItsTextsInTheirBoxes) {
    ASSERT_TRUE(world_hud());
    auto& settings = fixture.services.get<game::SettingsState>();
    const auto& rows = fixture.services.get<game::HudPageTable>().rows();
    ASSERT_FALSE(rows.empty());
    for (const std::int64_t scale : game::SettingsState::TEXT_SCALES) {
        settings.text_scale.set(scale);
        for (const game::PageRow& row : rows) {
            SCOPED_TRACE(std::to_string(scale) + "% " + row.prefab);
            hud->change_page(row.page);
            fixture.frames(2);
            // Two frames' layout and drawing: a wrapping label measures its height at the width it was given.
            for (int frame = 0; frame < 2; ++frame) {
                fixture.gui->update_layout();
                engine::draw_scene(*fixture.tree, fixture.canvas);
            }
            engine::Control* page = hud->get_page(row.page);
            ASSERT_NE(page, nullptr);
            for (const std::string& problem : overflows(*page, fixture.canvas)) ADD_FAILURE() << problem;
        }
        // The HUD's own strips stay on screen around every page.
        for (const char* strip : {"TopBar", "StageStrip", "BottomBar"}) {
            SCOPED_TRACE(std::to_string(scale) + "% " + strip);
            for (const std::string& problem : overflows(*node(strip), fixture.canvas)) ADD_FAILURE() << problem;
        }
        hud->change_page(game::PAGE::HOME);
    }
}

TEST_F(HudTest, TheTextSizeScalesEveryRoleAndSizeAControlSetsItself) {
    ASSERT_TRUE(lone_hud());
    auto& settings = fixture.services.get<game::SettingsState>();
    auto* stage = node<engine::Label>("%StageLabel");
    ASSERT_NE(stage, nullptr);
    const int body = stage->style().size;
    hud->add_child(std::make_unique<engine::Label>())->set_font_size(40);
    auto* own = dynamic_cast<engine::Label*>(hud->get_child(hud->get_child_count() - 1));
    ASSERT_NE(own, nullptr);
    for (const auto& [percent, factor] : {std::pair{150, 1.5}, std::pair{125, 1.25}, std::pair{100, 1.0}}) {
        settings.text_scale.set(percent);
        EXPECT_EQ(stage->style().size, static_cast<int>(std::lround(body * factor))) << percent;
        EXPECT_EQ(own->style().size, static_cast<int>(std::lround(40 * factor))) << percent;
    }
    EXPECT_EQ(fixture.gui->get_theme(), nullptr);  // 100 %: the standard look itself
    // A number that is no offered size is taken to the nearest one, also when a slot holds it.
    for (const auto& [given, kept] :
         {std::pair{130, 125}, std::pair{400, 150}, std::pair{0, 100}, std::pair{112, 100}}) {
        settings.text_scale.set(given);
        EXPECT_EQ(settings.text_scale(), kept) << given;
    }
}

}  // namespace
}  // namespace hud_test
