// The real game killed (SIGKILL) at random moments of its saves while it plays headless, run after run over the three
// slots. After each kill the slot must open, never damaged and never empty once a save was acknowledged (its
// "存档成功" line), and hold at least the progress read from it at the last acknowledgement before the kill; at the
// end the game must go on from each slot and leave nothing of the kills behind. ASCEND_CRASH_RUNS and ASCEND_CRASH_SEED
// set the number of kills and the seed: the suite kills a few times, scripts/crash-saves.sh as often as wanted on the
// release build.
#include <gtest/gtest.h>
#include <poll.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "engine/save/slot_database.h"
#include "game/global/tessel_saver.h"
#include "support/folder_events.h"
#include "support/game_process.h"
#include "support/run_game.h"
#include "support/scripted_play.h"
#include "support/temp_dir.h"

namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

constexpr int SLOTS = 3;
constexpr int DEFAULT_KILLS = 6;
// Far more game time than any run lives: each is killed within a few saves.
constexpr const char* RUN_SECONDS = "100000";
// A healthy run writes three times within seconds, even in the sanitizer build on a busy machine.
constexpr std::chrono::seconds RUN_TIMEOUT{120};
// A stop may catch the game holding its slot's lock, so that the file cannot be read then; it is let go for a
// moment and stopped again.
constexpr int SAMPLE_TRIES = 4;
// Files that exist beside a slot only while a write is under way.
constexpr const char* WRITE_LEFTOVERS[] = {"-wal", "-shm", ".bak.tmp", ".new"};

std::uint64_t env_number(const char* name, std::uint64_t fallback) {
    const char* text = std::getenv(name);
    return text && *text ? std::stoull(text) : fallback;
}

// What no save may lose: the hero's level and experience, the coins (nothing spends them in a headless run) and the
// stage reached.
struct Progress {
    std::int64_t hero_level = 0;
    double hero_xp = 0;
    std::int64_t coins = 0;
    std::int64_t stage = 0;

    bool covers(const Progress& o) const {
        const bool hero = hero_level > o.hero_level || (hero_level == o.hero_level && hero_xp >= o.hero_xp);
        return hero && coins >= o.coins && stage >= o.stage;
    }
};

std::ostream& operator<<(std::ostream& out, const Progress& p) {
    return out << "Lv." << p.hero_level << " xp " << p.hero_xp << ", coins " << p.coins << ", stage " << p.stage;
}

// The progress in a slot's rows; nothing when a key is missing or not of the kind the game writes.
std::optional<Progress> progress_in(const engine::SlotEntries& entries) {
    std::map<std::string, nlohmann::json> values;
    for (const auto& [key, text] : entries)
        if (key == "player_compute_data" || key == "coins" || key == "current_level")
            values[key] = nlohmann::json::parse(text, nullptr, false);
    const nlohmann::json& hero = values["player_compute_data"];
    const nlohmann::json& coins = values["coins"];
    const nlohmann::json& stage = values["current_level"];
    if (!hero.is_object() || !hero.contains("level") || !hero["level"].is_number_integer() ||
        !hero.contains("now_xp") || !hero["now_xp"].is_number() || !coins.is_number_integer() ||
        !stage.is_number_integer())
        return std::nullopt;
    return Progress{hero["level"].get<std::int64_t>(), hero["now_xp"].get<double>(), coins.get<std::int64_t>(),
                    stage.get<std::int64_t>()};
}

bool has_write_leftovers(const std::filesystem::path& file) {
    for (const char* suffix : WRITE_LEFTOVERS)
        if (std::filesystem::exists(engine::slot_sibling(file, suffix))) return true;
    return false;
}

// Something the game did while the test watched: a line it logged, or a file that appeared among the saves.
struct Happening {
    bool is_line = false;
    std::string text;
    Clock::time_point at;
};

// Hands each line the game logs and each file that appears in the save folder to `handle`, until it answers true
// (then true), or until the deadline passes or the game's output ends (false).
bool watch(test_support::GameProcess& game, test_support::FolderEvents& folder, Clock::time_point deadline,
           const std::function<bool(const Happening&)>& handle) {
    while (game.output_fd() >= 0) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) return false;
        std::array<pollfd, 2> fds{{{game.output_fd(), POLLIN, 0}, {folder.fd(), POLLIN, 0}}};
        if (::poll(fds.data(), fds.size(), static_cast<int>(std::min<long long>(left, 1000))) <= 0) continue;
        const auto now = Clock::now();
        // Files first: a write begins with a file appearing and ends with its log line.
        if (fds[1].revents & POLLIN)
            for (auto& name : folder.read_appeared())
                if (handle({false, std::move(name), now})) return true;
        if (fds[0].revents & (POLLIN | POLLHUP))
            for (auto& line : game.read_lines())
                if (handle({true, std::move(line), now})) return true;
    }
    return false;
}

class CrashSaves : public ::testing::Test {
protected:
    std::uint64_t seed_ = env_number("ASCEND_CRASH_SEED", std::random_device{}());
    int kills_wanted_ = static_cast<int>(env_number("ASCEND_CRASH_RUNS", DEFAULT_KILLS));
    std::mt19937_64 rng_{seed_};
    test_support::TempDir saves_;
    test_support::SavedSlots slots_{saves_};
    // The least each slot must hold from now on: what it held after the last kill.
    std::map<int, Progress> floors_;
    // How long a write takes from its first file to its acknowledgement, learnt from the runs so far, so that kills
    // land inside writes whatever the build and the machine. A run's first write also copies the backup, or builds
    // a new slot.
    std::optional<Seconds> first_write_;
    std::optional<Seconds> later_write_;

    int kills_ = 0;
    int inside_write_ = 0;  // kills that left a journal or a temporary file beside the slot
    int in_first_write_ = 0;
    int stops_retried_ = 0;

    std::filesystem::path file_of(int slot) const { return saves_ / ("slot" + std::to_string(slot) + ".db"); }
    const std::string& text_of(int slot) const {
        const game::TesselSaver& saver = slots_.saver();
        return slot == 2 ? saver.save_path2() : slot == 3 ? saver.save_path3() : saver.save_path();
    }

    std::vector<std::string> args_for(int slot) {
        std::vector<std::string> args{
            "--headless", "--save-dir", saves_.path().string(), "--slot", std::to_string(slot), "--sim-seconds",
            RUN_SECONDS,  "--seed",     std::to_string(rng_())};
        if (slots_.saver().slot_use(text_of(slot)) == game::SlotUse::EMPTY) {
            args.insert(args.end(), {"--new-game", "坚守"});
        } else {
            args.emplace_back("--continue");
        }
        return args;
    }

    // The slot's progress read with the game stopped just after it acknowledged a save.
    void read_acknowledged(test_support::GameProcess& game, int slot, std::optional<Progress>* out) {
        for (int tries = 1;; ++tries) {
            ASSERT_TRUE(game.stop()) << "the game ended before it was killed:\n" << game.recent_lines();
            const engine::SlotRead seen = engine::read_slot(file_of(slot));
            game.resume();
            if (seen.status == engine::SlotStatus::OK) {
                *out = progress_in(seen.entries);
                ASSERT_TRUE(*out) << "an acknowledged save lacks the hero, coins or stage";
                return;
            }
            ++stops_retried_;
            ASSERT_LT(tries, SAMPLE_TRIES) << "the slot never read with the game stopped: " << seen.error;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }

    // Plays `slot` and kills the game at a random moment of its first, second or third write, after reading the
    // slot's progress at the acknowledgement before that write.
    void kill_one_run(int slot) {
        ASSERT_NE(slots_.saver().slot_use(text_of(slot)), game::SlotUse::DAMAGED);
        const bool learnt = first_write_ && later_write_;
        const int target = std::uniform_int_distribution<int>(learnt ? 1 : 3, 3)(rng_);
        const std::string file_name = file_of(slot).filename().string();
        const std::string ack_line = "存档成功 slot" + std::to_string(slot);

        test_support::FolderEvents folder(saves_.path());
        ASSERT_TRUE(folder.watching());
        test_support::GameProcess game(args_for(slot));
        ASSERT_TRUE(game.started());
        int writes = 0;
        int acks = 0;
        Clock::time_point write_start;
        std::optional<Progress> acknowledged;
        const bool reached = watch(game, folder, Clock::now() + RUN_TIMEOUT, [&](const Happening& h) {
            if (!h.is_line) {
                // Every write makes a file beside the slot first (its journal, a new slot, the backup copy); the
                // slot itself appears only as a new slot's last step.
                const bool starts = h.text.starts_with(file_name) && h.text != file_name;
                if (!starts || writes > acks) return false;
                ++writes;
                write_start = h.at;
                return writes == target;
            }
            if (!h.text.ends_with(ack_line)) return false;
            if (++acks == writes) (acks == 1 ? first_write_ : later_write_) = h.at - write_start;
            writes = acks;
            if (acks == target - 1) read_acknowledged(game, slot, &acknowledged);
            return HasFatalFailure();
        });
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(reached) << "the game never came to write " << target << "; it said:\n" << game.recent_lines();
        const std::optional<Seconds> length = target == 1 ? first_write_ : later_write_;
        // A little past the write's usual length, so that some kills come just after it.
        const double stretch = std::uniform_real_distribution<double>(0, 1.25)(rng_);
        std::this_thread::sleep_for(length.value_or(Seconds{0}) * stretch);
        game.kill_and_reap();
        ++kills_;
        in_first_write_ += target == 1;
        check_after_kill(slot, acknowledged);
    }

    void check_after_kill(int slot, const std::optional<Progress>& acknowledged) {
        const auto file = file_of(slot);
        // Looked at first: reading a slot with a journal may add an index file beside it.
        inside_write_ += has_write_leftovers(file);
        const engine::SlotRead after = engine::read_slot(file);
        ASSERT_NE(after.status, engine::SlotStatus::DAMAGED) << after.error;
        const auto floor = floors_.find(slot);
        if (after.status == engine::SlotStatus::MISSING) {
            // Only a new slot killed before its first save may be absent.
            ASSERT_FALSE(acknowledged.has_value()) << "an acknowledged save is gone";
            ASSERT_EQ(floor, floors_.end()) << "a saved slot is gone";
        } else {
            ASSERT_FALSE(after.entries.empty()) << "a saved slot is empty";
            // Every value decodes as the game reads it.
            ASSERT_EQ(slots_.saver().slot_use(text_of(slot)), game::SlotUse::USED);
            const std::optional<Progress> held = progress_in(after.entries);
            ASSERT_TRUE(held) << "the slot lacks the hero, coins or stage";
            if (acknowledged) {
                EXPECT_TRUE(held->covers(*acknowledged)) << "acknowledged " << *acknowledged << ", kept " << *held;
            }
            if (floor != floors_.end()) {
                EXPECT_TRUE(held->covers(floor->second)) << "had " << floor->second << ", kept " << *held;
            }
            floors_[slot] = *held;
        }
        const auto backup = engine::slot_sibling(file, ".bak");
        if (std::filesystem::exists(backup)) {
            const engine::SlotRead read = engine::read_slot(backup);
            EXPECT_EQ(read.status, engine::SlotStatus::OK) << "the backup: " << read.error;
        }
    }

    // A run to its end after all the kills: it continues the slot, saves it and leaves nothing of the kills behind.
    void check_clean_run(int slot) {
        const auto file = file_of(slot);
        const auto errors = saves_ / "errors.txt";
        const auto run = test_support::run_game("--headless --continue --slot " + std::to_string(slot) +
                                                    " --sim-seconds 10 --seed 1 --save-dir " + saves_.path().string(),
                                                errors.string());
        ASSERT_EQ(run.status, 0) << run.output << test_support::read_bytes(errors);
        EXPECT_NE(run.output.find("\"saved\":true"), std::string::npos) << run.output;
        const engine::SlotRead after = engine::read_slot(file);
        ASSERT_EQ(after.status, engine::SlotStatus::OK) << after.error;
        const std::optional<Progress> held = progress_in(after.entries);
        ASSERT_TRUE(held);
        EXPECT_TRUE(held->covers(floors_.at(slot))) << "had " << floors_.at(slot) << ", kept " << *held;
        for (const char* suffix : WRITE_LEFTOVERS)
            EXPECT_FALSE(std::filesystem::exists(engine::slot_sibling(file, suffix))) << suffix;
    }
};

TEST_F(CrashSaves, AKilledGameKeepsEverySlotOpenAndAllAcknowledgedProgress) {
    SCOPED_TRACE("ASCEND_CRASH_SEED=" + std::to_string(seed_));
    for (int run = 0; run < kills_wanted_; ++run) {
        SCOPED_TRACE("kill " + std::to_string(run + 1));
        kill_one_run(run % SLOTS + 1);
        if (HasFatalFailure()) return;
    }
    for (const auto& [slot, floor] : floors_) {
        SCOPED_TRACE("slot " + std::to_string(slot));
        check_clean_run(slot);
    }
    EXPECT_FALSE(floors_.empty()) << "no kill came after a save";
    std::cout << "crash test: seed " << seed_ << ", " << kills_ << " kills (" << in_first_write_
              << " aimed at a run's first write), " << inside_write_ << " left a journal or a temporary file, "
              << stops_retried_ << " stops retried, " << floors_.size() << " slots played on\n";
}

}  // namespace
