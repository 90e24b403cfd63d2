// The gallery's sound test: a button for every interface sound, game sound and music track the game names, a line
// that says what played (or that a sound is missing), and the four bus volumes as the settings page sets them
// (linear gain through SoundManager::set_bus_volume).
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/services.h"
#include "engine/ui/grid_container.h"
#include "engine/ui/slider.h"
#include "game/gallery/gallery_pages.h"
#include "game/gallery/gallery_parts.h"
#include "game/global/const.h"
#include "game/global/master.h"
#include "game/global/sound_manager.h"

namespace game::gallery {

namespace {

using engine::Label;
using engine::VBoxContainer;
namespace flags = engine::size_flags;

enum class Channel { UI, GAME, MUSIC };

// The path is an owned string because several entries build it from a lookup result on the spot,
// while name and text point at string literals that live as long as the program.
struct Sound {
    const char* name;  // of the button
    const char* text;
    std::string path;
};

std::vector<Sound> ui_sounds() {
    return {{"ClickSound", "点击", Master::CLICK_SOUNDS}, {"PopupSound", "弹窗", Master::POPUP_SOUNDS}};
}

// Entries appear in the grid in this order, left to right: nine sounds at three columns make three
// full rows.
std::vector<Sound> game_sounds() {
    const auto& s = Const::SOUNDS;
    return {{"HitSound", "打击", Master::HIT_SOUNDS},
            {"MonsterAttackSound", "怪物攻击", std::string(s.get("MonsterAttack"))},
            {"CollectCoinSound", "拾取金币", std::string(s.get("CollectCoin"))},
            {"CollectRewardSound", "领取奖励", std::string(s.get("CollectReward"))},
            {"WindUpSound", "升级", std::string(s.get("WindUp"))},
            {"VictorySound", "胜利", std::string(s.get("Victory"))},
            {"MysterySound", "神秘", Master::sound("Myster")},
            {"GachaItemShowSound", "抽卡亮相", Master::sound("GachaItemShow")},
            {"ForgeSound", "锻造", Master::sound("Forge")}};
}

// "BGM", "BattleBgm" and "Death" go to the music channel.
std::vector<Sound> music() {
    const auto& s = Const::SOUNDS;
    return {{"TownMusic", "主城", std::string(s.get("BGM"))},
            {"BattleMusic", "战斗", std::string(s.get("BattleBgm"))},
            {"DeathMusic", "阵亡", std::string(s.get("Death"))}};
}

// Sends a path to the SoundManager call for its channel and passes back that call's answer, which
// the button handler turns into the "playing" or "not found" text. The manager is looked up at
// each press, so handlers keep no reference to it. The return after the switch serves only a value
// outside the enumerators.
bool play(Channel channel, const std::string& path) {
    auto& sound = engine::service<SoundManager>();
    switch (channel) {
        case Channel::UI:
            return sound.play_ui_sound(path);
        case Channel::GAME:
            return sound.play_sound(path);
        case Channel::MUSIC:
            return sound.play_music(path);
    }
    return false;
}

// A grid of buttons, `columns` a row; each plays its sound and says so in `status`. They do not click as well:
// one action, one sound.
engine::GridContainer* add_sound_buttons(VBoxContainer& box, const std::string& name, Channel channel,
                                         const std::vector<Sound>& sounds, int columns, Label& status) {
    auto* grid = add<engine::GridContainer>(box, name);
    grid->set_columns(columns);
    for (const Sound& s : sounds) {
        // A plain Button is made here instead of going through add_button, which would attach the
        // interface click and sound over the sample being tested.
        auto* button = add<engine::Button>(*grid, s.name, std::make_unique<engine::Button>(s.text));
        button->set_h_size_flags(flags::EXPAND_FILL);
        const std::string text = s.text;
        // Path and text are copied into the handler because the caller's list is a temporary that
        // is gone before anyone can press. The label is held by reference instead and has to live
        // as long as the button can fire; on this page both hang under the same root.
        button->pressed.connect(status, [channel, path = s.path, text, &status] {
            status.set_text(play(channel, path) ? "正在播放：" + text : "找不到声音：" + text);
        });
    }
    // Handed back so that a caller can append further cells after the sounds, as the music section
    // does with its stop button.
    return grid;
}

// The bus's volume as the slider's linear gain (0..1).
double linear_gain(const SoundManager& sound, const char* bus) {
    // Inverse of the decibel scale: 0 dB gives 1, -20 dB gives 0.1. A silent bus at minus
    // infinity, like any other non-finite level, gives 0, and an amplified one is held at the
    // slider's top, so +6 dB (about 2.0) reads as 1.
    const double db = sound.bus_volume_db(bus);
    return std::isfinite(db) ? std::clamp(std::pow(10.0, db / 20.0), 0.0, 1.0) : 0.0;
}

// Rounds instead of truncating, since 0.29 * 100 comes out just under 29 in floating point and a
// bare cast would show 28%.
std::string percent(double gain) { return std::to_string(static_cast<int>(std::lround(gain * 100))) + "%"; }

void add_volumes(VBoxContainer& column) {
    VBoxContainer* box = add_section(column, "VolumeSection", "音量", "四条总线：总音量之下是音效、界面与音乐");
    auto& sound = engine::service<SoundManager>();
    struct Bus {
        const char* name;
        const char* text;
        const char* bus;
    };
    for (const Bus& b :
         {Bus{"MasterVolume", "总音量", SoundManager::MASTER_BUS},
          Bus{"GameVolume", "游戏音效", SoundManager::GAME_BUS}, Bus{"UiVolume", "界面音效", SoundManager::UI_BUS},
          Bus{"MusicVolume", "音乐", SoundManager::MUSIC_BUS}}) {
        engine::HBoxContainer* row = add_row(*box, std::string(b.name) + "Row");
        add_label(*row, std::string(b.name) + "Caption", b.text)->set_custom_minimum_size({170, 0});
        auto* slider = add<engine::HSlider>(*row, b.name);
        slider->set_h_size_flags(flags::EXPAND_FILL);
        // Range and step are set before the value, so the bus's gain is placed on the 0..1 scale
        // in hundredths and not on whatever range the slider starts with.
        slider->set_max(1);
        slider->set_step(0.01);
        slider->set_value(linear_gain(sound, b.bus));
        // The text is taken from the slider and not from the bus, so number and handle agree even
        // if the slider adjusted the value it was given.
        Label* value = add_label(*row, std::string(b.name) + "Value", percent(slider->get_value()));
        value->set_custom_minimum_size({110, 0});
        value->set_align(engine::TextAlign::RIGHT);
        // Connected after the initial set_value, so filling in the current volume does not write
        // it back to the bus. The bus name and label pointer are captured by value because `b` and
        // `value` end with each pass of the loop.
        slider->value_changed.connect(*value, [bus = b.bus, value](double gain) {
            engine::service<SoundManager>().set_bus_volume(bus, gain);
            value->set_text(percent(gain));
        });
    }
}

}  // namespace

std::unique_ptr<engine::Control> build_sound_page() {
    Page page = make_page("SoundPage");
    VBoxContainer& column = *page.column;
    VBoxContainer* now = add_section(column, "NowPlayingSection", "试听", "按下即播放；音效走各自的总线");
    // Created before any grid because the handlers of all three grids and of the stop button write
    // to this one label; the latest press replaces the text.
    Label* status = add_label(*now, "NowPlaying", "尚未播放");
    status->set_font_color(now->get_theme().text_dim);

    add_sound_buttons(*add_section(column, "UiSoundSection", "界面音效"), "UiSoundGrid", Channel::UI, ui_sounds(), 2,
                      *status);
    add_sound_buttons(*add_section(column, "GameSoundSection", "游戏音效"), "GameSoundGrid", Channel::GAME,
                      game_sounds(), 3, *status);
    VBoxContainer* tracks = add_section(column, "MusicSection", "音乐", "换曲时淡出再淡入，共一秒");
    // Three tracks in four columns leave the last cell of the row free for the stop button added
    // next.
    engine::GridContainer* grid = add_sound_buttons(*tracks, "MusicGrid", Channel::MUSIC, music(), 4, *status);
    auto* stop = add<engine::Button>(*grid, "StopMusic", std::make_unique<engine::Button>("停止"));
    stop->set_h_size_flags(flags::EXPAND_FILL);
    // Captures the pointer by value: `status` is a local of this function, and a reference to it
    // would dangle once the page is returned.
    stop->pressed.connect(*status, [status] {
        engine::service<SoundManager>().stop_music();
        status->set_text("音乐已停止");
    });
    add_volumes(column);
    // Moving the root transfers ownership without relocating any node, so the label pointers and
    // references kept in the handlers stay valid.
    return std::move(page.root);
}

}  // namespace game::gallery
