/*
 * Empties lists and draws companion faces for several widgets. Clearing detaches the children at
 * once but destroys them later, so a caller can refill the list straight away. Drawing sets
 * whichever of the named nodes a widget has and takes its cell picture from a table indexed by
 * quality.
 */
#include "game/friends/friend_rows.h"

#include <array>
#include <memory>
#include <string_view>

#include "engine/ui/label.h"
#include "engine/ui/texture_rect.h"
#include "game/global/const.h"
#include "game/resources/character_data.h"

namespace game {

namespace {

// In FRIEND_QUALITY order; the corner marks (none, one to three pips, a crown) tell the qualities apart without
// their colour.
constexpr std::array<std::string_view, 5> QUALITY_CELLS{
    "Assets/UI/Texture/Friends/CellN.png",  "Assets/UI/Texture/Friends/CellR.png",
    "Assets/UI/Texture/Friends/CellSR.png", "Assets/UI/Texture/Friends/CellSSR.png",
    "Assets/UI/Texture/Friends/CellUR.png",
};

}  // namespace

void clear_rows(engine::Node& owner, engine::Node& list) {
    for (engine::Node* child : list.get_children()) {
        std::shared_ptr<engine::Node> gone(list.remove_child(child));
        // The body is empty on purpose: the capture alone keeps the detached node alive until the
        // deferred call is done, so a button whose press led here is not destroyed while its
        // handler runs. A shared_ptr keeps the lambda copyable.
        owner.call_deferred([gone] {});
    }
}

void show_friend_face(engine::Node& widget, const FriendData* companion) {
    if (auto* icon = widget.get_node_as<engine::TextureRect>("%Icon"))
        icon->set_texture(companion ? companion->icon_path : std::string(Const::IMAGES.get("WhatIcon")));
    if (auto* cell = widget.get_node_as<engine::TextureRect>("%Cell"))
        cell->set_texture(companion ? quality_cell(companion->quality) : "Assets/UI/Texture/ItemBgNull.png");
    if (auto* name = widget.get_node_as<engine::Label>("%NameLabel"))
        name->set_text(companion ? companion->name : "暂无");
    if (auto* rarity = widget.get_node_as<engine::Label>("%RarityLabel"))
        rarity->set_text(companion ? std::string(Const::friend_quality_text(companion->quality)) : "");
    // A record without stats has no level to show, so the label is blanked just as for no
    // companion.
    if (auto* level = widget.get_node_as<engine::Label>("%LevelLabel"))
        level->set_text(
            companion && companion->character_data ? "Lv." + std::to_string(companion->character_data->level()) : "");
}

// A value outside the table falls back to the first cell. A negative one does too, since the cast
// turns it into a huge index.
std::string quality_cell(Const::FRIEND_QUALITY quality) {
    const auto i = static_cast<std::size_t>(quality);
    return std::string(i < QUALITY_CELLS.size() ? QUALITY_CELLS[i] : QUALITY_CELLS[0]);
}

}  // namespace game
