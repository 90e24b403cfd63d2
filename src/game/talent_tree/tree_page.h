// TreePage: what the talent tree page and the ascension tree screen share. A graph view (`%TalentTree` unless the
// page names another; the player drags and zooms it) shows the tree of a TreeState: grown by the walker a second
// after the page is made, or rebuilt from the saved entries with the nodes' states. A left press on a node selects
// it, `%UnlockBtn` unlocks it for its points when the view allows it, and what the talent gives is the page's own
// (`grant`). Labels: the points (`%TalentPointLabel`), the selected talent (`%TalentTitle`, `%TalentDesc`).
// `%NextTalentBtn` brings the next talent to unlock into view and selects it. Owned by its parent like any control.
#pragma once

#include <cstdint>
#include <string>

#include "engine/graph/graph_node_data.h"
#include "engine/scene/wait.h"
#include "engine/ui/control.h"
#include "game/talent_tree/talent_node.h"
#include "game/talent_tree/tree_walker.h"

namespace engine {
class GraphView;
}

namespace game {

class TreeState;

class TreePage : public engine::Control {
public:
    static constexpr double BUILD_DELAY = 1.0;  // seconds after creation: the slot has been loaded by then
    static constexpr const char* POINTS_HEAD = "天赋点：";
    static constexpr const char* NO_SELECTION_TEXT = "点击一个天赋查看";

    static const engine::ClassInfo& static_class_info();
    const engine::ClassInfo& class_info() const override { return static_class_info(); }

    std::int64_t get_step_count() const { return steps_.step_count; }
    void set_step_count(std::int64_t count) { steps_.step_count = static_cast<int>(count); }
    double get_distance() const { return steps_.distance; }
    void set_distance(double distance) { steps_.distance = distance; }

    // Builds the tree again: from the saved entries when the state holds a tree, else a new chain (saved at once).
    void gen_trees_by_walker();
    bool is_built() const { return built_; }
    // Selects a node as a left press on it does (the root or an unknown index selects nothing).
    void select(int index);
    int selected_index() const { return selected_index_; }
    // Unlocks the selected node when the view allows it: its points are spent, the page grants its talent, the tree
    // is saved. Without a selection, or refused, nothing changes.
    void unlock();
    // Pans to the next node to unlock (the first not active whose predecessor is) and selects it.
    void select_next();
    void update_ui();

    engine::GraphView* graph_view() const;
    void ready() override;
    void process(double delta) override;

protected:
    virtual TreeState& tree_state() const = 0;
    // The unique name of the page's graph view.
    virtual const char* map_name() const { return "%TalentTree"; }
    // What an unlocked talent gives.
    virtual void grant(const TalentGain& gain) = 0;
    // The log line of a save.
    virtual const char* save_log() const = 0;
    // After the tree was written into the store.
    virtual void after_save() {}

    // The walker's numbers by name, declared on each page class (the class info builds a default page).
    template <class Page>
    static void add_walker_properties(engine::ClassInfo& info) {
        info.property("step_count", static_cast<std::int64_t (Page::*)() const>(&Page::get_step_count),
                      static_cast<void (Page::*)(std::int64_t)>(&Page::set_step_count));
        info.property("distance", static_cast<double (Page::*)() const>(&Page::get_distance),
                      static_cast<void (Page::*)(double)>(&Page::set_distance));
    }

private:
    engine::Task build_later();
    void save();
    std::string status_text() const;

    WalkerSteps steps_;
    bool built_ = false;
    // The camera goes to the root once the view has its size (a hidden page is not laid out yet).
    bool center_pending_ = false;
    int selected_index_ = 0;
    engine::GraphNodeDataPtr selected_record_;
};

}  // namespace game
