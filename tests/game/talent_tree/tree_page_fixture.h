// The tree pages' game: the shared headless game with a hero record in Master, a way to press a node of a graph
// view through the Gui, and slots holding a tree made of chosen talents.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/graph/graph_view.h"
#include "engine/input/input_event.h"
#include "engine/ui/label.h"
#include "game/talent_tree/talent_node.h"
#include "game/talent_tree/tree_page.h"
#include "game/talent_tree/tree_state.h"
#include "game/talent_tree/tree_walker.h"
#include "support/game_fixture.h"

namespace tree_page_test {

class TreePageFixture : public ::testing::Test {
protected:
    TreePageFixture() {
        hero = game.master->get_origin_player_data();
        hero->set_strength(10);
        game.master->player_data = hero;
        game.master->player_output_data = hero->copy();
        game.master->current_save_slot.set("slot1");
    }

    // A left press and release on a node where the view shows it now; false when it is out of sight.
    bool click_node(engine::GraphView& view, int index) {
        game.gui->update_layout();
        const engine::GraphNode* node = view.graph().node(index);
        if (!node) return false;
        const engine::Vec2 local = view.get_pan_zoom().to_view(node->position);
        const engine::Vec2 size = view.get_size();
        if (local.x < 0 || local.y < 0 || local.x > size.x || local.y > size.y) return false;
        game.press_at(game.gui->screen_transform_of(view).xform(local));
        return true;
    }

    // The records of talent rows `ids` with `offset`, as nodes 1, 2, … of one chain.
    engine::MapPtr chain_of(const std::vector<std::int64_t>& ids, double offset) {
        engine::Random random(3);
        const game::WalkerSteps steps{.distance = 300, .step_count = static_cast<int>(ids.size()), .start = {509, 953}};
        return game::walk_tree(random, steps, [&](int n) {
            return game::make_talent_node(*game.master, n, *game.master->talent_buffs().at(ids[n - 1]), offset);
        });
    }

    // A slot whose tree under `keys` holds `entries`, the nodes of `active` lit and `points` left.
    void save_tree(const game::TreeKeys& keys, const engine::MapPtr& entries, const std::vector<std::int64_t>& active,
                   std::int64_t points) {
        auto states = engine::make_map();
        for (std::int64_t i = 0; i <= static_cast<std::int64_t>(entries->size()); ++i)
            states->set(i, i == 0 || std::find(active.begin(), active.end(), i) != active.end());
        auto inner = engine::make_map();
        inner->set(std::string("state"), states);
        inner->set(std::string("cost"), points);
        game.saver->set_data(std::string(keys.tree), entries);
        game.saver->set_data(std::string(keys.inner), inner);
        ASSERT_TRUE(game.saver->save("slot1"));
    }

    // The store's slot loaded as the world does it.
    void load_slot() {
        ASSERT_EQ(game.saver->load_save("slot1"), game::LoadResult::OK);
        game.bus->load_save.emit();
    }

    // Game seconds in physics frames.
    void seconds(double s) { game.frames(static_cast<int>(s * 60 + 0.5)); }

    template <class T = engine::Control>
    T* node(const engine::Node& from, std::string_view path) const {
        T* found = from.get_node_as<T>(path);
        EXPECT_NE(found, nullptr) << "no " << path;
        return found;
    }

    std::string text_of(const engine::Node& from, std::string_view path) const {
        const auto* label = node<engine::Label>(from, path);
        return label ? label->get_text() : std::string();
    }

    test_support::GameFixture game;
    game::CharacterDataPtr hero;
};

}  // namespace tree_page_test
