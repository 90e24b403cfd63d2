/*
 * Decodes UTF-8 into code points so that trimming and counting work on characters, then judges a
 * trimmed name by the first rule it breaks: empty, too long, blocked.
 */
#include "game/ui/front/name_rules.h"

#include "engine/text/utf8.h"

namespace game::name_rules {

namespace {

bool is_space(char32_t c) {
    return c == U' ' || c == U'\t' || c == U'\n' || c == U'\r' || c == U'\u00A0' || c == U'\u3000';
}

}  // namespace

std::string trim(std::string_view name) {
    const std::u32string chars = engine::utf8_decode(name);
    std::size_t begin = 0;
    std::size_t end = chars.size();
    while (begin < end && is_space(chars[begin])) ++begin;
    while (end > begin && is_space(chars[end - 1])) --end;
    return engine::utf8_encode(std::u32string_view(chars).substr(begin, end - begin));
}

std::size_t character_count(std::string_view text) { return engine::utf8_decode(text).size(); }

Verdict check(std::string_view trimmed, const std::function<bool(const std::string&)>& is_block_word) {
    if (trimmed.empty()) return Verdict::EMPTY;
    if (character_count(trimmed) > MAX_NAME_LENGTH) return Verdict::TOO_LONG;
    // The word test may be left unset: an empty std::function converts to false, and the name then
    // passes without it.
    if (is_block_word && is_block_word(std::string(trimmed))) return Verdict::BLOCKED;
    return Verdict::OK;
}

}  // namespace game::name_rules
