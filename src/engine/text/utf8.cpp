/*
 * Converts between UTF-8 bytes and code points, and replaces substrings in place. Decoding never
 * fails: whatever is malformed becomes U+FFFD and reading goes on.
 */
#include "engine/text/utf8.h"

namespace engine {

namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;

}  // namespace

std::u32string utf8_decode(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n) {
        const auto b0 = static_cast<unsigned char>(text[i]);
        int extra = 0;
        char32_t cp = 0;
        // The smallest code point that needs this sequence length. Anything lower is an overlong
        // form and is refused: C0 80 would give 0, below 0x80.
        char32_t min = 0;
        if (b0 < 0x80) {
            out.push_back(b0);
            ++i;
            continue;
        } else if ((b0 & 0xE0) == 0xC0) {
            extra = 1, cp = b0 & 0x1F, min = 0x80;
        } else if ((b0 & 0xF0) == 0xE0) {
            // For example E5 9B BD: 5, then 0x1B and 0x3D shifted in six bits at a time, gives
            // U+56FD.
            extra = 2, cp = b0 & 0x0F, min = 0x800;
        } else if ((b0 & 0xF8) == 0xF0) {
            extra = 3, cp = b0 & 0x07, min = 0x10000;
        } else {
            out.push_back(REPLACEMENT);
            ++i;
            continue;
        }
        // The last continuation byte must lie inside the text, or the loop below would read past
        // its end.
        bool ok = i + static_cast<std::size_t>(extra) < n;
        std::size_t j = i + 1;
        for (int k = 0; ok && k < extra; ++k, ++j) {
            const auto b = static_cast<unsigned char>(text[j]);
            if ((b & 0xC0) != 0x80)
                ok = false;
            else
                cp = (cp << 6) | (b & 0x3F);
        }
        if (!ok || cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            out.push_back(REPLACEMENT);
            // Only the lead byte is skipped, so a good character after a broken sequence survives:
            // E4 41 gives U+FFFD, then "A".
            ++i;  // resynchronise on the next byte
            continue;
        }
        out.push_back(cp);
        i = j;
    }
    return out;
}

void utf8_append(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp <= 0x10FFFF) {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        // Recurses once at most, since U+FFFD takes the three-byte branch.
        utf8_append(out, REPLACEMENT);
    }
}

std::string utf8_encode(std::u32string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t cp : text) utf8_append(out, cp);
    return out;
}

void replace_all(std::string& text, std::string_view what, std::string_view with) {
    // An empty pattern matches everywhere, so the loop would not end.
    if (what.empty()) return;
    // The search resumes behind the inserted text, so replacing "a" with "aa" terminates.
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
}

}  // namespace engine
