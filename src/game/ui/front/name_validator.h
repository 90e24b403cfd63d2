// The rules every new hero's name must pass, wherever it comes from (the creation screen, `--new-game`), and the
// message each broken rule shows. Plain functions, no state: the word list is the caller's. Lengths are counted
// in characters (code points), not bytes, so seven Chinese characters fit.
#pragma once

#include <string>
#include <string_view>

#include "game/ui/front/block_words.h"

namespace game::name_validator {

inline constexpr std::size_t MAX_NAME_LENGTH = 7;

// In the order they are checked.
enum class Fault { NONE, INVALID_UTF8, EMPTY, EMOJI, CONTROL, TOO_LONG, BLOCKED };

struct Message {
    const char* title;
    const char* text;
};

// The title and text the creation screen's popup shows (the screen shows nothing for EMPTY).
Message message_of(Fault fault);

struct Verdict {
    Fault fault = Fault::NONE;
    std::string name;  // the name without the spaces around it: what is stored when it is accepted
    bool ok() const { return fault == Fault::NONE; }
};

// The name without the spaces around it (ASCII, no-break and ideographic): they cannot be seen on screen and
// would let two names look alike.
std::string trim(std::string_view name);
std::size_t character_count(std::string_view text);

// Characters nobody sees or that move the text around: C0 and C1 controls, line and paragraph separators, and
// the default-ignorable ones (format characters such as bidi overrides and zero-width joiners, fillers,
// variation selectors, tags).
bool is_control_or_invisible(char32_t c);
// Characters shown as colour pictures: the pictograph blocks, flags, keycaps, the emoji presentation selector and
// the older symbols that default to emoji. Neither of the game's fonts draws them.
bool is_emoji(char32_t c);

// Checks a typed name; text symbols the fonts draw (★, ♪, ☆) are allowed. U+FFFD counts as invalid UTF-8: it
// stands for bytes that were.
Verdict check(std::string_view typed, const BlockWords& words);

}  // namespace game::name_validator
