/*
 * Runs a page that shows a tree of talents and spends points on it. ready() wires the view,
 * buttons and saved state to the page and starts a delayed build; gen_trees_by_walker() then fills
 * the graph from the TreeState, walking a new chain first if none is saved. A press sets the
 * selection, unlock() acts on it, and the result goes back through TreeState::keep(), whose change
 * signal brings update_ui() round again. The graph holds which nodes are active, while the
 * TreeState holds the points.
 */
#include "game/talent_tree/tree_page.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/services.h"
#include "engine/graph/graph_view.h"
#include "engine/input/input_event.h"
#include "engine/ui/base_button.h"
#include "engine/ui/gui.h"
#include "engine/ui/label.h"
#include "game/global/master.h"
#include "game/talent_tree/tree_state.h"

namespace game {

namespace {

constexpr const char* UNLOCKED_TEXT = "已解锁";
constexpr const char* AVAILABLE_TEXT = "可以解锁";
constexpr const char* SHORT_TEXT = "天赋点不足";
constexpr const char* LOCKED_TEXT = "先解锁前一个天赋";

}  // namespace

const engine::ClassInfo& TreePage::static_class_info() {
    static const engine::ClassInfo info("TreePage", &engine::Control::static_class_info());
    return info;
}

engine::GraphView* TreePage::graph_view() const { return get_node_as<engine::GraphView>(map_name()); }

void TreePage::ready() {
    if (engine::GraphView* view = graph_view()) {
        // Taken before the build, so a new chain starts from where this view draws its root
        // instead of the default in WalkerSteps.
        steps_.start = view->get_root_position();
        view->node_input.connect(*this,
                                 [this](const engine::InputEvent& event, int index, const engine::GraphNodeDataPtr&) {
                                     if (event.button == engine::MouseButton::LEFT && event.pressed) select(index);
                                 });
    }
    if (auto* button = get_node_as<engine::BaseButton>("%UnlockBtn"))
        button->pressed.connect(*this, [this] { unlock(); });
    if (auto* button = get_node_as<engine::BaseButton>("%NextTalentBtn"))
        button->pressed.connect(*this, [this] { select_next(); });
    // Points can arrive while the page is open; the label and the view's budget follow through
    // this signal.
    tree_state().changed.connect(*this, [this] { update_ui(); });
    visibility_changed.connect(*this, [this] {
        if (is_visible()) update_ui();
    });
    update_ui();
    start(build_later());
}

engine::Task TreePage::build_later() {
    co_await wait(BUILD_DELAY);
    gen_trees_by_walker();
}

void TreePage::gen_trees_by_walker() {
    engine::GraphView* view = graph_view();
    if (!view) {
        engine::log_warn("天赋页缺少图 {}", map_name());
        return;
    }
    engine::GraphMap& graph = view->graph();
    graph.clear();
    TreeState& state = tree_state();
    if (state.has_tree()) {
        add_saved_nodes(graph, *state.skill_tree_data());
        // The states come back with the nodes: a tree shown without them would sell an owned node again.
        if (!graph.restore(state.node_states())) engine::log_info("天赋树没有保存的节点状态");
    } else {
        auto& master = engine::service<Master>();
        auto& random = engine::service<engine::Random>();
        engine::MapPtr entries = walk_tree(random, steps_, [&](int n) { return draw_talent_node(master, random, n); });
        // This raises changed, so update_ui() already runs here, with the graph still empty.
        state.skill_tree_data.set(entries);
        // The new tree is built by the same path as a loaded one, and before save(), whose
        // snapshot has to cover its nodes.
        add_saved_nodes(graph, *entries);
        save();
    }
    built_ = true;
    // The old index and record belong to the cleared graph, so the selection goes with it.
    selected_index_ = 0;
    selected_record_.reset();
    view->set_selected(engine::GraphMap::NONE);
    center_pending_ = true;
    update_ui();
}

void TreePage::process(double /*delta*/) {
    // The request stays pending over the frames until the view is visible, then is served once.
    if (!center_pending_) return;
    engine::GraphView* view = graph_view();
    if (!view || !view->is_visible_in_tree()) return;
    // The page has just been shown: its size is the one the next layout gives it.
    if (engine::Gui* gui = engine::Services::current().find<engine::Gui>()) gui->update_layout();
    view->center_on(engine::GraphMap::ROOT);
    center_pending_ = false;
}

void TreePage::select(int index) {
    engine::GraphView* view = graph_view();
    const engine::GraphNode* node = view ? view->graph().node(index) : nullptr;
    // Index 0, the root, doubles as no selection; unlock(), status_text() and update_ui() test for
    // it.
    selected_index_ = node ? index : 0;
    selected_record_ = node ? node->data : nullptr;
    if (view) view->set_selected(node ? index : engine::GraphMap::NONE);
    update_ui();
}

void TreePage::unlock() {
    engine::GraphView* view = graph_view();
    if (!view || selected_index_ <= 0 || !selected_record_) return;
    engine::GraphMap& graph = view->graph();
    TreeState& state = tree_state();
    // The graph judges affordability by its budget, so it gets the current points before
    // can_activate() is asked.
    graph.set_budget(state.points());
    if (!graph.can_activate(selected_index_)) return;
    // With 5 points and a node costing 2, left is 3; states and points are then kept together.
    const std::int64_t left = state.points() - graph.activate(selected_index_);
    // A talent without a gain is still unlocked and paid for.
    if (const auto gain = talent_gain(*selected_record_)) grant(*gain);
    state.keep(graph.snapshot(), left);
    engine::log_info("{}", save_log());
    after_save();
    update_ui();
}

void TreePage::select_next() {
    engine::GraphView* view = graph_view();
    if (!view) return;
    for (const engine::GraphNode& node : view->graph().nodes()) {
        const engine::GraphNode* link = view->graph().node(node.link_to);
        if (node.active || !link || !link->active) continue;
        // Otherwise process() could still pull the camera back to the root.
        center_pending_ = false;
        view->center_on(node.index);
        select(node.index);
        return;
    }
}

void TreePage::save() {
    engine::GraphView* view = graph_view();
    if (!view) return;
    engine::log_info("{}", save_log());
    tree_state().keep(view->graph().snapshot(), tree_state().points());
    after_save();
}

std::string TreePage::status_text() const {
    const engine::GraphView* view = graph_view();
    const engine::GraphNode* node = view ? view->graph().node(selected_index_) : nullptr;
    if (!node || selected_index_ <= 0) return "";
    if (node->active) return UNLOCKED_TEXT;
    const engine::GraphNode* link = view->graph().node(node->link_to);
    // The link is tested before the points, so a node behind a locked one reads as locked however
    // many points there are.
    if (!link || !link->active) return LOCKED_TEXT;
    return tree_state().points() >= view->graph().cost_of(selected_index_) ? AVAILABLE_TEXT : SHORT_TEXT;
}

void TreePage::update_ui() {
    const std::int64_t points = tree_state().points();
    if (engine::GraphView* view = graph_view()) view->set_budget(points);
    if (auto* label = get_node_as<engine::Label>("%TalentPointLabel"))
        label->set_text(POINTS_HEAD + std::to_string(points));
    if (auto* title = get_node_as<engine::Label>("%TalentTitle")) title->set_text(status_text());
    if (auto* desc = get_node_as<engine::Label>("%TalentDesc")) {
        desc->set_text(selected_record_ && selected_index_ > 0
                           ? "[center]" + selected_record_->name + "\n消耗：" + std::to_string(selected_record_->cost) +
                                 " 天赋点[/center]"
                           : std::string("[center]") + NO_SELECTION_TEXT + "[/center]");
    }
}

}  // namespace game
