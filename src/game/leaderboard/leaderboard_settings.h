// Reads the leaderboard's account settings: the file "leaderboard.json" in the user data folder, then the
// environment (ASCEND_LEADERBOARD_API_KEY, ASCEND_LEADERBOARD_GAME_ID, ASCEND_LEADERBOARD_URL), which wins. No
// secret is built in.
#pragma once

#include <filesystem>

#include "game/leaderboard/leaderboard_client.h"

namespace game {

LeaderboardSettings read_leaderboard_settings(const std::filesystem::path& user_dir);
// 40 letters and digits.
bool is_valid_api_key(const std::string& key);

}  // namespace game
