// The ascension tests' game: the shared headless game playing slot 1 with the world started as the app starts it
// (the tree's current scene), its HUD and Fly page, the popups the HUD shows and the scene that is current.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/graph/graph_view.h"
#include "engine/ui/base_button.h"
#include "engine/ui/label.h"
#include "game/ascension/fly.h"
#include "game/ascension/flyed_skill_tree.h"
#include "game/ascension/white_out.h"
#include "game/global/builder.h"
#include "game/ui/hud/hud.h"
#include "game/ui/widgets/popup.h"
#include "game/world/world.h"
#include "support/game_fixture.h"

namespace ascension_test {

class AscensionFixture : public ::testing::Test {
protected:
    AscensionFixture() { game.master->current_save_slot.set("slot1"); }

    // The world as the front end starts it; with `load` it loads slot 1 first.
    game::World* start_world(bool load = false) {
        game.master->should_load.set(load);
        EXPECT_TRUE(game.tree->change_scene(std::string(game::prefabs::WORLD)));
        game.frames(2);
        return world();
    }
    game::World* world() const { return dynamic_cast<game::World*>(game.tree->get_current_scene()); }
    game::FlyedSkillTree* tree_screen() const {
        return dynamic_cast<game::FlyedSkillTree*>(game.tree->get_current_scene());
    }
    game::Hud* hud() const {
        game::World* w = world();
        if (!w) return nullptr;
        for (engine::Node* child : w->get_children())
            if (auto* found = dynamic_cast<game::Hud*>(child)) return found;
        return nullptr;
    }
    game::Fly* fly_page() const {
        game::Hud* h = hud();
        return h ? dynamic_cast<game::Fly*>(h->get_page(game::PAGE::FLY)) : nullptr;
    }

    // The popup the HUD shows now; nullptr when none.
    game::Popup* popup() const {
        game::Hud* h = hud();
        if (!h) return nullptr;
        for (engine::Node* child : h->get_children())
            if (auto* p = dynamic_cast<game::Popup*>(child); p && !p->is_queued_for_deletion() && p->is_visible())
                return p;
        return nullptr;
    }
    bool answer(const char* button) {
        game::Popup* p = popup();
        EXPECT_NE(p, nullptr) << "no popup";
        auto* b = p ? p->get_node_as<engine::BaseButton>(std::string("%") + button) : nullptr;
        return b && game.click(*b);
    }

    bool click(const engine::Node& from, std::string_view path) {
        auto* button = from.get_node_as<engine::BaseButton>(path);
        EXPECT_NE(button, nullptr) << "no " << path;
        return button && game.click(*button);
    }
    std::string text_of(const engine::Node& from, std::string_view path) const {
        const auto* label = from.get_node_as<engine::Label>(path);
        EXPECT_NE(label, nullptr) << "no " << path;
        return label ? label->get_text() : std::string();
    }
    bool shown(const engine::Node& from, std::string_view path) const {
        const auto* control = from.get_node_as<engine::Control>(path);
        EXPECT_NE(control, nullptr) << "no " << path;
        return control && control->is_visible_in_tree();
    }

    // One key as the slot file holds it, not the store.
    engine::Variant in_slot(const std::string& key) const { return game.saver->get_data_but_load(key, "slot1"); }

    // Game seconds in physics frames.
    void seconds(double s) { game.frames(static_cast<int>(s * 60 + 0.5)); }

    test_support::GameFixture game;
};

}  // namespace ascension_test
