/*
 * Turns typed text into a comparable code and converts between codes and payloads. Both directions
 * work on decoded code points, with three alphabet positions standing for one payload character.
 * decode_str does not normalise, so lowercase or padded input has to pass through normalise_code
 * or canonical_code first.
 */
#include "game/gift_codes/gift_code.h"

#include <algorithm>
#include <cstdio>

#include "engine/text/utf8.h"

namespace game {

namespace {

constexpr char32_t IDEOGRAPHIC_SPACE = 0x3000;

bool is_blank(char32_t c) { return c == ' ' || (c >= '\t' && c <= '\r') || c == IDEOGRAPHIC_SPACE; }

std::string code_point_name(char32_t c) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "U+%04X", static_cast<unsigned>(c));
    return buffer;
}

}  // namespace

std::string normalise_code(std::string_view typed) {
    // Decoded before trimming because the ideographic space takes three bytes in UTF-8 and a
    // bytewise scan would miss it. Blanks inside the text stay, and text of blanks only becomes
    // empty.
    const std::u32string chars = engine::utf8_decode(typed);
    std::size_t begin = 0;
    std::size_t end = chars.size();
    while (begin < end && is_blank(chars[begin])) ++begin;
    while (end > begin && is_blank(chars[end - 1])) --end;
    std::u32string kept = chars.substr(begin, end - begin);
    for (char32_t& c : kept)
        if (c >= 'a' && c <= 'z') c = c - 'a' + 'A';
    return engine::utf8_encode(kept);
}

std::string canonical_code(std::string_view typed) {
    std::string code = normalise_code(typed);
    const auto is_code_character = [](char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z'); };
    // Integer division drops the remainder: 5 characters become 5 / 3 * 3 = 3, and fewer than
    // three leave an empty string.
    if (std::all_of(code.begin(), code.end(), is_code_character)) code.resize(code.size() / 3 * 3);
    return code;
}

std::optional<std::string> decode_str(std::string_view code, const GiftCodeAlphabet& alphabet) {
    const std::u32string chars = engine::utf8_decode(code);
    std::string payload;
    payload.reserve(chars.size());
    char32_t value = 0;
    for (std::size_t i = 0; i < chars.size(); ++i) {
        const int position = alphabet.position_of(chars[i]);
        if (position < 0) return std::nullopt;
        // Horner's scheme, most significant digit first: positions 0, 1, 29 run through 0 and 1 to
        // 1 * 36 + 29 = 65, "A". Leftover characters are still checked against the alphabet but
        // never appended.
        value = value * GiftCodeAlphabet::SIZE + static_cast<char32_t>(position);
        if (i % 3 == 2) {
            // At most 46655, below the surrogates: always a character of its own.
            engine::utf8_append(payload, value);
            value = 0;
        }
    }
    return payload;
}

EncodedCode encode_str(std::string_view payload, const GiftCodeAlphabet& alphabet) {
    EncodedCode result;
    const std::u32string chars = engine::utf8_decode(payload);
    // Bad bytes decode to U+FFFD and so encode back differently. A genuine U+FFFD passes here, but
    // the range check below refuses it.
    if (engine::utf8_encode(chars) != payload) {
        result.error = "内容不是有效的 UTF-8 文本";
        return result;
    }
    result.code.reserve(chars.size() * 3);
    for (std::size_t i = 0; i < chars.size(); ++i) {
        // Above U+FFFF a character is two UTF-16 surrogate units, both beyond what three digits hold.
        const char32_t v = chars[i];
        if (v > MAX_GIFT_CODE_UNIT) {
            result.error = "第 " + std::to_string(i + 1) + " 个字符 " + code_point_name(v) + " 无法写入礼包码（最大 " +
                           code_point_name(MAX_GIFT_CODE_UNIT) + "）";
            result.code.clear();
            return result;
        }
        // The modulo lives in the helper, so plain quotients can be passed: 20013 gives 15, 555 %
        // 36 = 15 and 33.
        const auto digit = [&](char32_t d) { return alphabet.at(static_cast<int>(d % GiftCodeAlphabet::SIZE)); };
        result.code += digit(v / (36 * 36));
        result.code += digit(v / 36);
        result.code += digit(v);
    }
    return result;
}

}  // namespace game
