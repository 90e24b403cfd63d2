// A fresh service registry with the singletons a Master needs (random source, clock, record types, EventBus,
// TesselSaver over a temporary folder, TimeManager), a scene loader and a sound manager over that folder, and
// a Master whose tables are the fixture set; plus recorders of what the bus and the sound device were asked.
// Shared by the reward, record and factory tests; each test owns one.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset_index.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/record_types.h"
#include "engine/core/services.h"
#include "engine/scene/node_classes.h"
#include "engine/scene/scene_file.h"
#include "game/data/table_fixtures.h"
#include "game/global/event_bus.h"
#include "game/global/master.h"
#include "game/global/sound_manager.h"
#include "game/global/tessel_saver.h"
#include "game/global/time_manager.h"
#include "game/items/item_types.h"
#include "game/records/small_record_types.h"
#include "game/rewards/reward_types.h"
#include "game/tessel/tessel_types.h"
#include "support/temp_dir.h"

namespace rewards_test {

struct Popup {
    std::string title;
    std::string desc;
    bool show_cancel_btn = false;
    game::Callback yes_event;
    game::Callback cancel_event;
};

// What the screens would have been asked to show.
class BusRecorder : public engine::Object {
public:
    explicit BusRecorder(game::EventBus& bus) {
        bus.show_popup.connect(
            *this, [this](std::string title, std::string desc, bool cancel, game::Callback yes, game::Callback no) {
                popups.push_back({std::move(title), std::move(desc), cancel, std::move(yes), std::move(no)});
            });
        bus.new_tips.connect(*this, [this](std::string text) { tips.push_back(std::move(text)); });
        bus.show_color.connect(*this, [this] { ++show_color; });
        bus.update_ui.connect(*this, [this] { ++update_ui; });
    }

    std::vector<Popup> popups;
    std::vector<std::string> tips;
    int show_color = 0;
    int update_ui = 0;
};

// The sound index of the test folder: the two interface sounds rewards and quests play.
inline void write_audio_index(const std::filesystem::path& root) {
    nlohmann::json index = {
        {"sounds",
         {{"Assets/Sounds/Sfx/CollectReward.ogg", "collect_reward.ogg"}, {"Assets/Sounds/PopUp.mp3", "popup.ogg"}}}};
    std::filesystem::create_directories(root / "Assets");
    test_support::write_bytes(root / "Assets/audio_index.json", index.dump());
}

struct PlayedSound {
    std::string file;
    std::string bus;
};

class RecordingAudio : public engine::AudioBackend {
public:
    explicit RecordingAudio(std::vector<PlayedSound>& played) : played_(played) {}
    bool play_sound(const std::string& file, std::string_view bus, double) override {
        played_.push_back({file, std::string(bus)});
        return true;
    }
    void set_bus_gain(std::string_view, double) override {}
    bool start_music(const std::string&, double) override { return true; }
    void set_music_gain(double) override {}
    void stop_music() override {}

private:
    std::vector<PlayedSound>& played_;
};

class MasterTest : public ::testing::Test {
protected:
    MasterTest() : MasterTest(table_fixtures::valid_tables()) {}
    explicit MasterTest(table_fixtures::TableSet tables) {
        engine::set_log_quiet(true);
        random = &services.emplace<engine::Random>(7);
        clock =
            static_cast<engine::FakeClock*>(&services.provide<engine::Clock>(std::make_unique<engine::FakeClock>()));
        auto& types = services.emplace<engine::RecordTypes>();
        game::register_tessel_types(types);
        game::register_item_record_types(types);
        game::register_reward_record_types(types);
        game::register_small_record_types(types);
        auto& classes = services.emplace<engine::NodeClasses>();
        services.emplace<engine::SceneLoader>(dir.path(), classes);
        write_audio_index(dir.path());
        auto& assets = services.emplace<engine::AssetIndex>(dir.path());
        services.emplace<game::SoundManager>(std::make_unique<RecordingAudio>(sounds), assets);
        bus = &services.emplace<game::EventBus>();
        saver = &services.emplace<game::TesselSaver>(dir / "saves", types);
        time = &services.emplace<game::TimeManager>(*clock);
        master = &services.emplace<game::Master>(*bus, *saver, *time, *random);
        std::string error;
        EXPECT_TRUE(master->load_tables(table_fixtures::loader_of(std::move(tables)), error)) << error;
        recorder = std::make_unique<BusRecorder>(*bus);
    }
    ~MasterTest() override { engine::set_log_quiet(false); }

    test_support::TempDir dir;
    std::vector<PlayedSound> sounds;
    engine::Services services;
    engine::Random* random = nullptr;
    engine::FakeClock* clock = nullptr;
    game::EventBus* bus = nullptr;
    game::TesselSaver* saver = nullptr;
    game::TimeManager* time = nullptr;
    game::Master* master = nullptr;
    std::unique_ptr<BusRecorder> recorder;
};

}  // namespace rewards_test
