/*
 * Turns a JSON settings file into a RankdConfig, starting from the struct's defaults and
 * overwriting the fields that are present. The first problem ends the read: the caller gets
 * nullopt and the reason in `error`. A returned config names at least one game, and every key in
 * it has passed the format check.
 */
#include "rankd/rankd_config.h"

#include <nlohmann/json.hpp>

#include "engine/core/read_file.h"
#include "game/leaderboard/leaderboard_settings.h"

namespace rankd {

namespace {

template <class T>
bool read_field(const nlohmann::json& json, const char* name, T& into, std::string& error) {
    const auto it = json.find(name);
    // An absent field is no error: `into` keeps the value it came with.
    if (it == json.end()) return true;
    try {
        into = it->get<T>();
        return true;
    } catch (const nlohmann::json::exception&) {
        error = std::string("field ") + name + " has the wrong type";
        return false;
    }
}

}  // namespace

std::optional<RankdConfig> read_rankd_config(const std::filesystem::path& file, std::string& error) {
    std::string text;
    if (!engine::read_file(file, text)) {
        error = "cannot read " + file.string();
        return std::nullopt;
    }
    // With exceptions off, a syntax error yields a discarded value, which is not an object either,
    // so the check below catches both cases.
    const auto json = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (!json.is_object()) {
        error = file.string() + " is not a JSON object";
        return std::nullopt;
    }
    RankdConfig config;
    // The paths are read as strings seeded with the defaults, so an absent field writes its
    // default back unchanged.
    std::string data_dir = config.data_dir.string();
    std::string word_list = config.word_list.string();
    if (!read_field(json, "host", config.host, error) || !read_field(json, "port", config.port, error) ||
        !read_field(json, "redis_url", config.redis_url, error) || !read_field(json, "data_dir", data_dir, error) ||
        !read_field(json, "games", config.games, error) || !read_field(json, "max_score", config.max_score, error) ||
        !read_field(json, "posts_per_minute", config.posts_per_minute, error) ||
        !read_field(json, "word_list", word_list, error) || !read_field(json, "threads", config.threads, error))
        return std::nullopt;
    config.data_dir = data_dir;
    config.word_list = word_list;
    if (config.games.empty()) {
        error = file.string() + " names no game";
        return std::nullopt;
    }
    for (const auto& [game, key] : config.games)
        if (!game::is_valid_api_key(key)) {
            // The game's id only: the key is a secret.
            error = "the key of game " + game + " is not 40 letters and digits";
            return std::nullopt;
        }
    return config;
}

}  // namespace rankd
