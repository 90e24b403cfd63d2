// Small pieces the roster's and the gacha's lists share: emptying a list that may be emptied from inside one of
// its own buttons' presses, and showing one companion's face (portrait, name, quality, level) on a widget.
#pragma once

#include <string>

#include "engine/scene/node.h"
#include "game/records/friend_data.h"

namespace game {

// Every child of `list` detached now and destroyed at the end of the frame (by `owner`'s deferred call).
void clear_rows(engine::Node& owner, engine::Node& list);
// "%Icon", "%Cell", "%NameLabel", "%RarityLabel", "%LevelLabel" of `widget` (those it has) for `companion`;
// nothing shows "暂无" and the placeholder.
void show_friend_face(engine::Node& widget, const FriendData* companion);
// The quality's cell picture: N grey, R blue, SR purple, SSR gold, UR red, each with its corner mark.
std::string quality_cell(Const::FRIEND_QUALITY quality);

}  // namespace game
