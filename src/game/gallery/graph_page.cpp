// The gallery's last page: a small talent tree in the graph view (nodes from the game's talent table, some
// active, some open, some out of reach) and a button that opens the dialogue balloon on the game's intro.
#include <array>
#include <string>

#include "engine/core/services.h"
#include "engine/graph/graph_view.h"
#include "engine/ui/dialogue_balloon.h"
#include "game/gallery/gallery_pages.h"
#include "game/gallery/gallery_parts.h"
#include "game/global/master.h"

namespace game::gallery {

namespace {

using engine::VBoxContainer;
using engine::Vec2;

constexpr double VIEW_HEIGHT = 1000;
constexpr Vec2 ROOT{468, 500};

// Where the talents go: four round the root, then two beyond the upper one, one beyond each side and two beyond
// the lower one; each with the index of the node it hangs on.
struct Spot {
    Vec2 at;
    int link;
};
constexpr std::array<Spot, 10> SPOTS{{
    {{468, 300}, 0},
    {{668, 500}, 0},
    {{468, 700}, 0},
    {{268, 500}, 0},
    {{328, 140}, 1},
    {{608, 140}, 1},
    {{848, 500}, 2},
    {{328, 860}, 3},
    {{608, 860}, 3},
    {{88, 500}, 4},
}};

// "力量 +{s}" with the talent's first value: "力量 +1".
std::string talent_name(const Schema::TalentBuffs& row) {
    std::string name = row.name;
    const auto at = name.find("{s}");
    if (at == std::string::npos || row.compute_values.empty()) return name;
    const double value = row.compute_values.front().value;
    const std::string number = value == static_cast<double>(static_cast<long long>(value))
                                   ? std::to_string(static_cast<long long>(value))
                                   : std::to_string(value).substr(0, 4);
    return name.replace(at, 3, number);
}

void add_talent_tree(VBoxContainer& column) {
    VBoxContainer* box =
        add_section(column, "GraphSection", "天赋图谱", "金边已点亮，呼吸光可点亮，红字点数不足；拖动平移，滚轮缩放");
    auto* view = add<engine::GraphView>(*box, "TalentGraph");
    view->set_custom_minimum_size({0, VIEW_HEIGHT});
    view->set_clip_contents(true);
    view->set_root_position(ROOT);
    view->set_budget_caption("天赋点");
    const auto& rows = engine::service<Master>().tables().TbTalentBuffs.get_data_list();
    engine::GraphMap& graph = view->graph();
    for (std::size_t i = 0; i < SPOTS.size() && i < rows.size(); ++i) {
        auto record = std::make_shared<engine::GraphNodeData>();
        record->id = std::to_string(rows[i]->id);
        record->icon = "Assets/UI/Icons/TalentIcons/" + rows[i]->icon_path;
        record->name = talent_name(*rows[i]);
        record->cost = rows[i]->cost;
        graph.add_node(SPOTS[i].at, SPOTS[i].link, std::move(record));
    }
    // Light the upper branch and the left talent, as a player would have, and keep one point to spend.
    constexpr std::array<int, 3> LIT{1, 5, 4};
    std::int64_t points = 1;
    for (int index : LIT) points += graph.cost_of(index);
    view->set_budget(points);
    for (int index : LIT) view->set_budget(view->get_budget() - graph.activate(index));
    view->set_selected(5);
}

void add_dialogue(VBoxContainer& column, engine::Control& screen) {
    VBoxContainer* box = add_section(column, "DialogueSection", "对话框", "开场对话：点击或回车继续，方向键选择回答");
    engine::Button* open = add_button(*box, "OpenDialogue", "打开对话", engine::ButtonVariant::PRIMARY);
    open->set_h_size_flags(engine::size_flags::SHRINK_BEGIN);
    open->pressed.connect(screen,
                          [&screen] { engine::show_dialogue_balloon(screen, "Assets/Dialogues/Start", "start"); });
}

}  // namespace

std::unique_ptr<engine::Control> build_graph_page(engine::Control& screen) {
    Page page = make_page("GraphPage");
    add_talent_tree(*page.column);
    add_dialogue(*page.column, screen);
    return std::move(page.root);
}

}  // namespace game::gallery
