/*
 * Finds the font files, opens them through SDL_ttf at the sizes asked for, and tells which face
 * holds a character and how wide or tall text is. Font access runs through get, which keeps a
 * limited set of fonts open, closes the one unused for longest and remembers files that would not
 * open. face_of and advance keep caches of their own on top of it. Returned font pointers stay
 * owned by this class, and a later get may close them, so fetch them anew for each use.
 */
#include "engine/text/fonts.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>

#include "engine/core/log.h"

namespace engine {

namespace {

constexpr std::size_t MAX_CACHED_ADVANCES = 200000;
constexpr int PROBE_SIZE = 32;  // glyph coverage does not depend on the size

// Packs the size into bits 0-23, the outline into 24-31, the face from 36 and bold into bit 40.
// Face 1 at 32 px with outline 2 gives (1 << 36) | (2 << 24) | 32. A face number of 16 or more
// would run into the bold bit.
std::uint64_t font_key(FontWeight weight, int face, int px, int outline) {
    return (static_cast<std::uint64_t>(weight == FontWeight::BOLD) << 40) | (static_cast<std::uint64_t>(face) << 36) |
           (static_cast<std::uint64_t>(outline & 0xFF) << 24) | static_cast<std::uint64_t>(px & 0xFFFFFF);
}

// The file fontconfig picks for a pattern, if it is really of the family asked for (fc-match always answers
// something). The patterns are our own constants, never outside input.
std::string fc_match(const char* pattern, const char* family) {
    const std::string command = std::string("fc-match -f '%{family}|%{file}' '") + pattern + "' 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return {};
    std::string answer;
    std::array<char, 512> buffer{};
    while (std::fgets(buffer.data(), static_cast<int>(buffer.size()), pipe)) answer += buffer.data();
    pclose(pipe);
    const std::size_t bar = answer.rfind('|');
    // A font can report several family names, so the wanted one is searched for within the part
    // before the bar. If fc-match is not installed the answer has no bar and the result is empty.
    if (bar == std::string::npos || answer.substr(0, bar).find(family) == std::string::npos) return {};
    return answer.substr(bar + 1);
}

// The Debian packages' paths first, then whatever fontconfig knows.
std::string find_font(const char* known_path, const char* pattern, const char* family) {
    // Passing an error code keeps is_regular_file from throwing on an unreadable path.
    std::error_code ec;
    if (std::filesystem::is_regular_file(known_path, ec)) return known_path;
    std::string found = fc_match(pattern, family);
    if (!found.empty() && std::filesystem::is_regular_file(found, ec)) return found;
    return {};
}

}  // namespace

FontFiles FontFiles::standard() {
    FontFiles files;
    files.regular = find_font("/usr/share/fonts/truetype/lxgw-wenkai/LXGWWenKai-Regular.ttf",
                              "LXGW WenKai:style=Regular", "LXGW WenKai");
    files.bold =
        find_font("/usr/share/fonts/truetype/lxgw-wenkai/LXGWWenKai-Bold.ttf", "LXGW WenKai:style=Bold", "LXGW WenKai");
    files.fallback =
        find_font("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", "WenQuanYi Micro Hei", "WenQuanYi Micro Hei");
    // Without WenKai the fallback face carries the text alone.
    if (files.regular.empty()) {
        log_warn("找不到霞鹜文楷字体，改用文泉驿微米黑");
        files.regular = files.fallback;
    }
    return files;
}

Fonts::Fonts(FontFiles files) : files_(std::move(files)) {
    if (TTF_Init() != 0) {
        log_error("无法启动字体库: {}", TTF_GetError());
        return;
    }
    ttf_started_ = true;
    // get returns nullptr until ttf_started_ is set, so this probe has to come after it. Only the
    // regular primary face decides ok_; a missing bold or fallback does not.
    ok_ = get(FontWeight::REGULAR, PRIMARY, PROBE_SIZE) != nullptr;
}

Fonts::~Fonts() {
    // Fonts have to be closed while the library is still running, hence before TTF_Quit.
    for (auto& [key, open] : open_) TTF_CloseFont(open.font);
    open_.clear();
    if (ttf_started_) TTF_Quit();
}

const std::string& Fonts::file_of(FontWeight weight, int face) const {
    if (face == FALLBACK) return files_.fallback;
    // Without a bold file the regular one is opened for bold too, and get then emboldens it.
    return weight == FontWeight::BOLD && !files_.bold.empty() ? files_.bold : files_.regular;
}

// Scans for the smallest last_use stamp. Pointers handed out earlier for that font are dangling
// afterwards.
void Fonts::close_least_used() {
    auto oldest = open_.end();
    for (auto it = open_.begin(); it != open_.end(); ++it)
        if (oldest == open_.end() || it->second.last_use < oldest->second.last_use) oldest = it;
    if (oldest == open_.end()) return;
    TTF_CloseFont(oldest->second.font);
    open_.erase(oldest);
}

TTF_Font* Fonts::get(FontWeight weight, int face, int pixel_size, int outline) {
    if (!ttf_started_) return nullptr;
    // Clamping before the key is built makes sizes 0 and 1 share one entry and keeps both values
    // within their bits of the key.
    pixel_size = std::clamp(pixel_size, 1, 1024);
    outline = std::clamp(outline, 0, 255);
    const std::uint64_t key = font_key(weight, face, pixel_size, outline);
    if (auto it = open_.find(key); it != open_.end()) {
        it->second.last_use = ++clock_;
        return it->second.font;
    }
    const std::string& file = file_of(weight, face);
    // Failures are kept by file, not by size: after one failed open the file is not tried again at
    // any size, and the error is logged once.
    if (std::find(failed_.begin(), failed_.end(), file) != failed_.end()) return nullptr;
    TTF_Font* font = TTF_OpenFont(file.c_str(), pixel_size);
    if (!font) {
        log_error("无法打开字体 {}: {}", file, TTF_GetError());
        failed_.push_back(file);
        return nullptr;
    }
    // Widths are summed from advances, so the drawn run must not kern differently.
    TTF_SetFontKerning(font, 0);
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    if (outline > 0) TTF_SetFontOutline(font, outline);
    // Micro Hei has no bold face of its own (nor WenKai when its bold file is missing): embolden.
    if (weight == FontWeight::BOLD && (face == FALLBACK || files_.bold.empty())) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    // Making room before inserting means the new font cannot be the one closed.
    if (open_.size() >= MAX_OPEN) close_least_used();
    open_[key] = Open{font, ++clock_};
    return font;
}

int Fonts::face_of(FontWeight weight, char32_t cp) {
    // ASCII is taken to be in the primary face, which spares the commonest characters a lookup.
    if (cp < 0x80) return PRIMARY;
    const std::uint64_t key = (static_cast<std::uint64_t>(weight == FontWeight::BOLD) << 32) | cp;
    if (auto it = coverage_.find(key); it != coverage_.end()) return it->second;
    int face = PRIMARY;
    TTF_Font* primary = get(weight, PRIMARY, PROBE_SIZE);
    if (primary && !TTF_GlyphIsProvided32(primary, cp)) {
        // This get may close `primary`, which must therefore not be used from here on. A character
        // found in neither face stays with the primary.
        TTF_Font* fallback = get(weight, FALLBACK, PROBE_SIZE);
        if (fallback && TTF_GlyphIsProvided32(fallback, cp)) face = FALLBACK;
    }
    coverage_[key] = static_cast<std::uint8_t>(face);
    return face;
}

int Fonts::advance(FontWeight weight, int face, int pixel_size, char32_t cp) {
    // Code points end at 0x10FFFF and fit in 21 bits, so the shifted font key and the character do
    // not overlap.
    const std::uint64_t key = (font_key(weight, face, pixel_size, 0) << 21) ^ cp;
    if (auto it = advances_.find(key); it != advances_.end()) return it->second;
    int adv = 0;
    if (TTF_Font* font = get(weight, face, pixel_size)) {
        int minx, maxx, miny, maxy;
        if (TTF_GlyphMetrics32(font, cp, &minx, &maxx, &miny, &maxy, &adv) != 0) adv = 0;
    }
    // The cache is emptied as a whole when full; widths still needed are simply measured again.
    if (advances_.size() >= MAX_CACHED_ADVANCES) advances_.clear();
    advances_[key] = adv;
    return adv;
}

int Fonts::ascent(FontWeight weight, int face, int pixel_size) {
    TTF_Font* font = get(weight, face, pixel_size);
    // Without a font the pixel size stands in, so that lines still get a plausible height.
    return font ? TTF_FontAscent(font) : pixel_size;
}

int Fonts::height(FontWeight weight, int face, int pixel_size) {
    TTF_Font* font = get(weight, face, pixel_size);
    return font ? TTF_FontHeight(font) : pixel_size;
}

}  // namespace engine
