// How a text is drawn: size, weight, colour, outline or shadow, wrapping and alignment. A plain value type;
// sizes are logical pixels of the 1080 × 1920 canvas (the renderer rasterises at the real output scale).
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/color.h"

namespace engine {

enum class TextAlign { LEFT, CENTER, RIGHT };
enum class FontWeight { REGULAR, BOLD };
// Text over the battle field carries a dark outline (or a drop shadow) so it reads on any ground.
enum class TextEffect { NONE, OUTLINE, SHADOW };

struct TextStyle {
    int size = 36;
    FontWeight weight = FontWeight::REGULAR;
    Color color{0xF2 / 255.0, 0xEA / 255.0, 0xD3 / 255.0, 1};  // text main
    TextEffect effect = TextEffect::NONE;
    Color effect_color{0x0E / 255.0 * 0.5, 0x12 / 255.0 * 0.5, 0x24 / 255.0 * 0.5, 1};
    double effect_size = 2;  // outline width, or shadow offset
    double wrap_width = 0;   // 0: lines break only at newlines
    TextAlign align = TextAlign::LEFT;
    bool rich = false;  // the text carries [center] / [color] markup
    double line_spacing = 1.35;
    friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

// Scene files name these by word ("center", "outline").
const char* text_align_name(TextAlign align);
bool parse_text_align(std::string_view name, TextAlign& out);
const char* text_effect_name(TextEffect effect);
bool parse_text_effect(std::string_view name, TextEffect& out);

}  // namespace engine
