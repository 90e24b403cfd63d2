// RankingIdentity: the slot's id on the leaderboard, random, made the first time the slot in play needs one and
// kept in the slot ("ranking_player_id"). The service keeps one best entry per id, so opening the ranking page
// again does not fill the board with copies and two heroes of one name stay apart. Provided by the ranking system.
#pragma once

#include <string>

#include "engine/core/object.h"
#include "game/global/field_table.h"

namespace game {

class TesselSaver;

class RankingIdentity : public engine::Object {
private:
    FieldTable fields_;

public:
    static constexpr const char* SAVE_KEY = "ranking_player_id";
    static constexpr std::size_t ID_BYTES = 16;

    explicit RankingIdentity(TesselSaver& saver);

    Field<std::string> player_id{
        fields_, {.name = "ranking_player_id", .key = SAVE_KEY, .start = "", .valid = [](const std::string& id) {
                      return is_player_id(id);
                  }}};

    // The id of the slot in play: read from the slot each time (a new game loads nothing, so a kept copy could be
    // another slot's), made and written into it when it has none.
    const std::string& id();
    // 32 lower-case hex digits (or empty: not made yet).
    static bool is_player_id(const std::string& id);
};

}  // namespace game
