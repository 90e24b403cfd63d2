// Line breaking for mixed Chinese and Latin text: a break may fall between any two CJK characters or after
// spaces, Latin words stay whole, and kinsoku keeps closing punctuation off a line's start (and opening
// punctuation off its end). Pure functions over code points; widths come from the caller's font metrics.
#pragma once

#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

namespace engine {

// One laid-out line: code points [begin, end) of the text, trailing spaces and the newline left out.
struct LineRange {
    std::size_t begin = 0;
    std::size_t end = 0;
    double width = 0;
    friend bool operator==(const LineRange&, const LineRange&) = default;
};

using AdvanceFn = std::function<double(char32_t)>;

// '\n' always ends a line (an empty paragraph gives an empty line). With max_width <= 0 only newlines break.
// A word wider than the line is cut where it overflows; punctuation that may not start a line hangs instead.
std::vector<LineRange> break_lines(std::u32string_view text, double max_width, const AdvanceFn& advance);

// Ideographs, kana, hangul, CJK and full-width punctuation: characters a line may break beside.
bool is_cjk_breakable(char32_t c);
// Closing punctuation that may not begin a line ("，。！？；：、）」』" and kin).
bool is_no_line_start(char32_t c);
// Opening punctuation that may not end a line ("（「『“" and kin).
bool is_no_line_end(char32_t c);
bool is_break_space(char32_t c);

}  // namespace engine
