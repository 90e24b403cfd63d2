// The service's settings, read from a JSON file ("rankd.json" by default; every field optional except the games):
//   {"host": "127.0.0.1", "port": 8470, "redis_url": "", "data_dir": "rankd-data",
//    "games": {"ascend": "<account key of 40 letters and digits>"},
//    "max_score": 1000000000000, "posts_per_minute": 6, "word_list": "res/Assets/Resources/BlockWords.txt",
//    "threads": 8}
// An empty redis_url starts a redis-server of the service's own in data_dir. The keys are secrets: the service
// never writes them to its log or its answers.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace rankd {

struct RankdConfig {
    std::string host = "127.0.0.1";
    int port = 8470;
    std::string redis_url;
    std::filesystem::path data_dir = "rankd-data";
    std::map<std::string, std::string> games;  // game id -> account key
    std::int64_t max_score = 1'000'000'000'000;
    int posts_per_minute = 6;
    std::filesystem::path word_list = "res/Assets/Resources/BlockWords.txt";
    int threads = 8;
};

// Nothing when the file is missing or malformed; `error` names the fault (never a key).
std::optional<RankdConfig> read_rankd_config(const std::filesystem::path& file, std::string& error);

}  // namespace rankd
