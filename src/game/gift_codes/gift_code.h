// Gift codes: a payload text written three alphabet characters per character, its UTF-16 value in base 36 (most
// significant first). The game only decodes; encoding is for whoever issues codes (ascend --issue-code).
// Plain functions; every one takes time linear in its input and accepts any bytes.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/gift_codes/gift_code_alphabet.h"

namespace game {

// The largest payload character value three base-36 digits can carry: 36³ − 1.
inline constexpr char32_t MAX_GIFT_CODE_UNIT = 46655;

// What the game stores and compares: the typed text without surrounding blanks (ASCII white space and the
// ideographic space of Chinese keyboards), its ASCII letters upper-cased. Players type lowercase on phones.
std::string normalise_code(std::string_view typed);

// The form a code is remembered and compared in: normalised, and when it is written in code characters only (every
// alphabet is the ten digits and 26 capitals in some order) cut to its whole groups of three. The characters beyond
// them never reach the payload, so "ABC", "ABCD" and "ABCDE" are one code. Other texts are no codes and stay whole.
std::string canonical_code(std::string_view typed);

// The payload of a code. Characters beyond the last whole group of three are ignored; nothing when the code holds
// a character outside the alphabet (invalid UTF-8 reads as U+FFFD, which is outside too).
std::optional<std::string> decode_str(std::string_view code, const GiftCodeAlphabet& alphabet);

struct EncodedCode {
    std::string code;
    std::string error;  // empty when the payload could be written
    bool ok() const { return error.empty(); }
};

// The code of a payload. Refused (with `error` naming the character) when the payload is not valid UTF-8 or holds
// a character whose UTF-16 units exceed MAX_GIFT_CODE_UNIT: it would not come back unchanged.
EncodedCode encode_str(std::string_view payload, const GiftCodeAlphabet& alphabet);

}  // namespace game
