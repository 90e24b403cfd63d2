/*
 * Fills the three labels of one ranking row from the row's own fields. An ordinary row shows what
 * its owner put there, and the owner has to call refresh after setting the fields. The hero's row
 * instead pulls power and name from Master when it becomes ready and again when it turns visible,
 * then takes the same refresh path.
 */
#include "game/ranking/ranking_list_item.h"

#include "engine/core/services.h"
#include "engine/ui/label.h"
#include "game/global/master.h"

namespace game {

namespace {
constexpr int PODIUM = 3;
constexpr const char* GOLD = "#C3A438";
}  // namespace

const engine::ClassInfo& RankingListItem::static_class_info() {
    static const engine::ClassInfo info = [] {
        engine::ClassInfo i("RankingListItem", &engine::Control::static_class_info());
        i.property("is_player", &RankingListItem::get_is_player, &RankingListItem::set_is_player);
        return i;
    }();
    return info;
}

void RankingListItem::ready() {
    engine::service<Master>().update_player_score();
    // Read once, so is_player has to be set before the row becomes ready; setting it later
    // connects nothing.
    if (!is_player) return;
    visibility_changed.connect(*this, [this] {
        if (is_visible_in_tree()) show_player_line();
    });
    show_player_line();
}

void RankingListItem::show_player_line() {
    const Master& master = engine::service<Master>();
    score = master.player_score();
    player_name = master.player_name();
    // refresh still writes rank_sort into this label, but hidden it shows nothing.
    if (auto* place = get_node_as<engine::Label>("%PlaceLabel")) place->hide();
    refresh();
}

void RankingListItem::refresh() {
    if (auto* place = get_node_as<engine::Label>("%PlaceLabel")) {
        place->set_text("#" + std::to_string(rank_sort));
        // Places 1 to 3 turn gold; the default 0 and places from 4 on keep the colour they have.
        if (rank_sort >= 1 && rank_sort <= PODIUM) place->set_font_color(engine::Color::from_hex(GOLD));
    }
    if (auto* name = get_node_as<engine::Label>("%NameLabel")) name->set_text(player_name);
    if (auto* power = get_node_as<engine::Label>("%PowerLabel")) power->set_text("战力：" + std::to_string(score));
}

}  // namespace game
