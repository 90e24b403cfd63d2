// Fonts: the game's typefaces (LXGW WenKai regular and bold, WenQuanYi Micro Hei for the glyphs WenKai lacks),
// opened once per pixel size and outline width and closed when unused for long (a bounded set).
// A service owned by the registry (or a test); every TTF_Font is closed, and SDL_ttf shut, when it dies.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/text/text_style.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

struct FontFiles {
    std::string regular;
    std::string bold;
    std::string fallback;
    // The system's LXGW WenKai and WenQuanYi Micro Hei.
    static FontFiles standard();
};

class Fonts {
public:
    static constexpr int PRIMARY = 0;
    static constexpr int FALLBACK = 1;
    static constexpr std::size_t MAX_OPEN = 48;

    explicit Fonts(FontFiles files = FontFiles::standard());
    ~Fonts();
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;

    // The regular face opened; without it no text is drawn (and one error was logged).
    bool ok() const { return ok_; }

    // The font of a face at a pixel size, with an outline width (0: none). Use it before the next call:
    // a later call may close it to keep the set bounded. nullptr when the face's file cannot be opened.
    TTF_Font* get(FontWeight weight, int face, int pixel_size, int outline = 0);
    // PRIMARY when WenKai has the glyph, else FALLBACK when Micro Hei has it, else PRIMARY (its missing box).
    int face_of(FontWeight weight, char32_t code_point);
    // Horizontal advance in pixels (kerning is off, so a run's width is the sum of its advances).
    int advance(FontWeight weight, int face, int pixel_size, char32_t code_point);
    int ascent(FontWeight weight, int face, int pixel_size);
    int height(FontWeight weight, int face, int pixel_size);

    std::size_t open_count() const { return open_.size(); }

private:
    struct Open {
        TTF_Font* font = nullptr;
        std::uint64_t last_use = 0;
    };
    const std::string& file_of(FontWeight weight, int face) const;
    void close_least_used();

    FontFiles files_;
    bool ok_ = false;
    bool ttf_started_ = false;
    std::uint64_t clock_ = 0;
    std::unordered_map<std::uint64_t, Open> open_;
    std::unordered_map<std::uint64_t, int> advances_;
    std::unordered_map<std::uint64_t, std::uint8_t> coverage_;
    std::vector<std::string> failed_;  // files already reported
};

}  // namespace engine
