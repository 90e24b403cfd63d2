/*
 * Plays effects and music through SDL_mixer, falling back to the silent backend when the device
 * will not open. Opening flags the subsystem and the device as each one starts, and the destructor
 * undoes what was flagged, so a failed open cleans up after itself. Effects are loaded once and
 * kept by file name; each plays on a free channel whose bus is noted, which is how a later volume
 * change finds it.
 */
#include "engine/audio/sdl_audio_backend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/audio/decibels.h"
#include "engine/audio/silent_audio_backend.h"
#include "engine/core/log.h"

namespace engine {

namespace {

constexpr int SAMPLE_RATE = 44100;
constexpr int CHUNK_FRAMES = 1024;  // about 23 ms: short enough that a click lands with the press
constexpr int CHANNELS = 16;        // effects that may overlap: hits, coins and interface sounds together

}  // namespace

std::unique_ptr<AudioBackend> open_audio_backend(bool headless) {
    if (auto sdl = SdlAudioBackend::open(headless ? "dummy" : nullptr)) return sdl;
    log_warn("无法打开音频设备，游戏将静音运行");
    return std::make_unique<SilentAudioBackend>();
}

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::open(const char* driver) {
    if (Mix_QuerySpec(nullptr, nullptr, nullptr) != 0) {
        log_warn("音频设备已被占用");  // SDL_mixer has one device; a second owner would close it under the first
        return nullptr;
    }
    // Held from here on so that each early return below runs the destructor.
    std::unique_ptr<SdlAudioBackend> b(new SdlAudioBackend());
    // The hint only for this start: an overriding hint outranks SDL_AUDIODRIVER, and later opens choose afresh.
    if (driver) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
    const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (driver) SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    if (!started) {
        log_warn("无法启动音频: {}", SDL_GetError());
        return nullptr;
    }
    b->subsystem_started_ = true;
    // A missing OGG decoder does not stop the device from opening; files that cannot be decoded
    // fail one by one when loaded.
    if ((Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0) log_warn("音频解码器不支持 OGG: {}", Mix_GetError());
    if (Mix_OpenAudio(SAMPLE_RATE, MIX_DEFAULT_FORMAT, 2, CHUNK_FRAMES) != 0) {
        log_warn("无法打开音频设备: {}", Mix_GetError());
        return nullptr;
    }
    b->device_open_ = true;
    // Sized by the count the mixer really granted, which play_sound checks channel numbers
    // against.
    b->channel_bus_.resize(static_cast<std::size_t>(Mix_AllocateChannels(CHANNELS)));
    return b;
}

SdlAudioBackend::~SdlAudioBackend() {
    // Playback stops before the chunks and music it reads are freed, and the frees come before the
    // device closes.
    if (device_open_) {
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
    }
    if (music_) Mix_FreeMusic(music_);
    for (auto& [file, chunk] : chunks_)
        if (chunk) Mix_FreeChunk(chunk);
    if (device_open_) Mix_CloseAudio();
    Mix_Quit();
    if (subsystem_started_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudioBackend::chunk(const std::string& file) {
    auto [it, fresh] = chunks_.try_emplace(file, nullptr);
    if (fresh) {
        it->second = Mix_LoadWAV(file.c_str());
        if (!it->second) log_warn("无法读取音效 {}: {}", file, Mix_GetError());
    }
    return it->second;
}

bool SdlAudioBackend::play_sound(const std::string& file, std::string_view bus, double gain) {
    Mix_Chunk* sound = chunk(file);
    if (!sound) return false;
    // Pick the channel first so that its volume is right from the first sample.
    const int channel = Mix_GroupAvailable(-1);
    // With all channels busy Mix_GroupAvailable gives -1 and the new effect is dropped; nothing
    // already playing is cut off.
    if (channel < 0 || static_cast<std::size_t>(channel) >= channel_bus_.size()) return false;
    Mix_Volume(channel, gain_to_mixer_volume(gain));
    if (Mix_PlayChannel(channel, sound, 0) < 0) return false;
    // The tag stays after the effect ends; a volume then set on the idle channel is replaced at
    // the next start.
    channel_bus_[static_cast<std::size_t>(channel)] = bus;
    return true;
}

void SdlAudioBackend::set_bus_gain(std::string_view bus, double gain) {
    for (std::size_t channel = 0; channel < channel_bus_.size(); ++channel)
        if (channel_bus_[channel] == bus) Mix_Volume(static_cast<int>(channel), gain_to_mixer_volume(gain));
}

bool SdlAudioBackend::start_music(const std::string& file, double gain) {
    stop_music();
    music_ = Mix_LoadMUS(file.c_str());
    if (!music_) {
        log_warn("无法读取音乐 {}: {}", file, Mix_GetError());
        return false;
    }
    // Set before playing so the track does not begin at the previous volume.
    Mix_VolumeMusic(gain_to_mixer_volume(gain));
    if (Mix_PlayMusic(music_, -1) != 0) {
        log_warn("无法播放音乐 {}: {}", file, Mix_GetError());
        // Frees the loaded track, so music_ is null again and is_music_playing() gives false.
        stop_music();
        return false;
    }
    return true;
}

void SdlAudioBackend::set_music_gain(double gain) { Mix_VolumeMusic(gain_to_mixer_volume(gain)); }

void SdlAudioBackend::stop_music() {
    if (!music_) return;
    Mix_HaltMusic();
    Mix_FreeMusic(music_);
    music_ = nullptr;
}

int SdlAudioBackend::playing_sound_count() const { return Mix_Playing(-1); }

bool SdlAudioBackend::is_music_playing() const { return music_ && Mix_PlayingMusic(); }

}  // namespace engine
