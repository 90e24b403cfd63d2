// The rules a new hero's name must pass on the creation screen, as plain functions: lengths are counted in
// characters (code points), not bytes, so seven Chinese characters fit.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace game::name_rules {

inline constexpr std::size_t MAX_NAME_LENGTH = 7;

enum class Verdict { EMPTY, TOO_LONG, BLOCKED, OK };

// The name without the spaces around it (ASCII, no-break and ideographic): they cannot be seen on screen and
// would let two names look alike.
std::string trim(std::string_view name);
std::size_t character_count(std::string_view text);
// `trimmed` is a name as trim() gives it.
Verdict check(std::string_view trimmed, const std::function<bool(const std::string&)>& is_block_word);

}  // namespace game::name_rules
