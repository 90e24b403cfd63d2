/*
 * Maps the text enums to the words used for them in scene files and back. The parsers match
 * exactly, case included; on an unknown word they return false and leave `out` as it was, so a
 * caller keeps its earlier value.
 */
#include "engine/text/text_style.h"

namespace engine {

const char* text_align_name(TextAlign align) {
    switch (align) {
        case TextAlign::CENTER:
            return "center";
        case TextAlign::RIGHT:
            return "right";
        case TextAlign::LEFT:
            // The default value leaves the switch, so the final return also covers a value outside
            // the enum.
            break;
    }
    return "left";
}

bool parse_text_align(std::string_view name, TextAlign& out) {
    if (name == "left")
        out = TextAlign::LEFT;
    else if (name == "center")
        out = TextAlign::CENTER;
    else if (name == "right")
        out = TextAlign::RIGHT;
    else
        return false;
    return true;
}

const char* text_effect_name(TextEffect effect) {
    switch (effect) {
        case TextEffect::OUTLINE:
            return "outline";
        case TextEffect::SHADOW:
            return "shadow";
        case TextEffect::NONE:
            break;
    }
    return "none";
}

bool parse_text_effect(std::string_view name, TextEffect& out) {
    if (name == "none")
        out = TextEffect::NONE;
    else if (name == "outline")
        out = TextEffect::OUTLINE;
    else if (name == "shadow")
        out = TextEffect::SHADOW;
    else
        return false;
    return true;
}

}  // namespace engine
