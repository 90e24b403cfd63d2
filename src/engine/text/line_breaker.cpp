#include "engine/text/line_breaker.h"

#include <algorithm>

namespace engine {

namespace {

constexpr std::u32string_view NO_LINE_START =
    U"，。！？；：、）」』】》〉〕〗〙〛〞”’…‥—·・%‰℃°"
    U"！），．：；？］｝～｠｡｣､･"
    U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶーゝゞヽヾ々〻"
    U".,!?;:)]}>";
constexpr std::u32string_view NO_LINE_END = U"（「『【《〈〔〖〘〚〝“‘（［｛｟｢＄￥([{<$£¥";

bool contains(std::u32string_view set, char32_t c) { return set.find(c) != std::u32string_view::npos; }

// May the line that ends before index i (within [begin, i)) be followed by a line starting at i?
bool can_break_before(std::u32string_view t, std::size_t begin, std::size_t i) {
    const char32_t b = t[i];
    if (is_break_space(b) || is_no_line_start(b)) return false;
    const char32_t a = t[i - 1];
    if (is_break_space(a)) {
        // After spaces: the last visible character decides.
        std::size_t k = i - 1;
        while (k > begin && is_break_space(t[k - 1])) --k;
        return k == begin || !is_no_line_end(t[k - 1]);
    }
    if (is_no_line_end(a)) return false;
    // A number keeps its unit: "12.3万" never splits before 万 or 亿.
    if (a >= U'0' && a <= U'9' && (b == U'万' || b == U'亿')) return false;
    return is_cjk_breakable(a) || is_cjk_breakable(b);
}

void break_paragraph(std::u32string_view t, std::size_t b, std::size_t e, double max_width, const AdvanceFn& advance,
                     std::vector<LineRange>& out) {
    auto emit = [&](std::size_t from, std::size_t to) {
        std::size_t end = to;
        while (end > from && is_break_space(t[end - 1])) --end;
        double width = 0;
        for (std::size_t k = from; k < end; ++k) width += advance(t[k]);
        out.push_back({from, end, width});
    };
    if (b == e) {
        out.push_back({b, b, 0});
        return;
    }
    std::size_t start = b;
    while (start < e) {
        double width = 0;
        std::size_t last_break = 0;  // 0: none yet (start is never a break point of its own line)
        bool seen_content = false;
        std::size_t i = start;
        bool overflow = false;
        for (; i < e; ++i) {
            const char32_t c = t[i];
            if (i > start && seen_content && can_break_before(t, start, i)) last_break = i;
            const double w = advance(c);
            // Spaces may hang past the edge: they vanish at the break.
            if (max_width > 0 && !is_break_space(c) && i > start && width + w > max_width) {
                overflow = true;
                break;
            }
            width += w;
            if (!is_break_space(c)) seen_content = true;
        }
        if (!overflow) {
            emit(start, e);
            return;
        }
        std::size_t cut = last_break;
        if (cut <= start) {
            // Nothing breakable on this line: cut the word; forbidden line-starters hang on this line.
            cut = i;
            while (cut < e && is_no_line_start(t[cut])) ++cut;
        }
        emit(start, cut);
        start = cut;
        while (start < e && is_break_space(t[start])) ++start;
    }
}

}  // namespace

bool is_break_space(char32_t c) { return c == U' ' || c == U'\t'; }

bool is_cjk_breakable(char32_t c) {
    return (c >= 0x2E80 && c <= 0x2FFF) ||    // radicals, ideographic description
           (c >= 0x3000 && c <= 0x33FF) ||    // CJK punctuation, kana, bopomofo, enclosed, compatibility
           (c >= 0x3400 && c <= 0x4DBF) ||    // extension A
           (c >= 0x4E00 && c <= 0x9FFF) ||    // unified ideographs
           (c >= 0xA000 && c <= 0xA4CF) ||    // Yi
           (c >= 0xAC00 && c <= 0xD7AF) ||    // hangul syllables
           (c >= 0xF900 && c <= 0xFAFF) ||    // compatibility ideographs
           (c >= 0xFE30 && c <= 0xFE4F) ||    // compatibility forms
           (c >= 0xFF00 && c <= 0xFFEF) ||    // full-width forms
           (c >= 0x20000 && c <= 0x3FFFF) ||  // supplementary ideographs
           c == 0x2014 || c == 0x2026;        // the dash and ellipsis of Chinese text
}

bool is_no_line_start(char32_t c) { return contains(NO_LINE_START, c); }

bool is_no_line_end(char32_t c) { return contains(NO_LINE_END, c); }

std::vector<LineRange> break_lines(std::u32string_view text, double max_width, const AdvanceFn& advance) {
    std::vector<LineRange> lines;
    std::size_t pos = 0;
    for (;;) {
        const std::size_t nl = std::min(text.find(U'\n', pos), text.size());
        break_paragraph(text, pos, nl, max_width, advance, lines);
        if (nl >= text.size()) break;
        pos = nl + 1;
    }
    return lines;
}

}  // namespace engine
