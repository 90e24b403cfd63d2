// The rich-text subset of the game's texts: [center]…[/center], [color=#RRGGBB]…[/color] (nested), newlines,
// and the escapes [lb] / [rb] for literal brackets. Anything else in brackets shows as written.
// Pure functions; runs are plain values.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/color.h"
#include "engine/text/text_style.h"

namespace engine {

// A stretch of text with one colour and one alignment; newlines stay inside the text.
struct TextRun {
    std::string text;
    Color color;
    TextAlign align = TextAlign::LEFT;
    friend bool operator==(const TextRun&, const TextRun&) = default;
};

// [center] and [/center] begin a new line when they fall inside one: alignment belongs to whole lines.
// Unclosed tags end with the text; a closing tag with nothing open shows literally.
std::vector<TextRun> parse_rich_text(std::string_view markup, Color base_color, TextAlign base_align = TextAlign::LEFT);

// Makes any text (a player's name) safe to put inside markup: it then shows exactly as typed.
std::string escape_markup(std::string_view text);

// The runs' texts joined: what the player reads.
std::string runs_plain_text(const std::vector<TextRun>& runs);

}  // namespace engine
