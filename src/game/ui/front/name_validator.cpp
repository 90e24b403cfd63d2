/*
 * Turns a typed name into a verdict that holds the trimmed name and the first fault found. check()
 * decodes the bytes to prove them well formed, trims them, decodes the trimmed text again and runs
 * the character, length and word tests in a fixed order, ending at the first that fails. The
 * character tests look code points up in two sorted range tables by binary search. message_of()
 * then gives a fault its title and text. Nothing is kept between calls.
 */
#include "game/ui/front/name_validator.h"

#include <algorithm>
#include <iterator>

#include "engine/text/utf8.h"

namespace game::name_validator {

namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;

// Both ends belong to the range, so a single character has first equal to last.
struct Range {
    char32_t first;
    char32_t last;
};

// Cc, Zl, Zp, Cf and the rest of the default-ignorable characters.
constexpr Range CONTROL_OR_INVISIBLE[] = {
    {0x0000, 0x001F},   {0x007F, 0x009F},   {0x00AD, 0x00AD},   {0x034F, 0x034F},   {0x0600, 0x0605},
    {0x061C, 0x061C},   {0x06DD, 0x06DD},   {0x070F, 0x070F},   {0x0890, 0x0891},   {0x08E2, 0x08E2},
    {0x115F, 0x1160},   {0x17B4, 0x17B5},   {0x180B, 0x180F},   {0x200B, 0x200F},   {0x2028, 0x202E},
    {0x2060, 0x206F},   {0x3164, 0x3164},   {0xFE00, 0xFE0F},   {0xFEFF, 0xFEFF},   {0xFFA0, 0xFFA0},
    {0xFFF0, 0xFFFB},   {0x110BD, 0x110BD}, {0x110CD, 0x110CD}, {0x13430, 0x1343F}, {0x1BCA0, 0x1BCA3},
    {0x1D173, 0x1D17A}, {0xE0000, 0xE0FFF},
};

// Emoji_Presentation characters of the Basic Multilingual Plane, the emoji blocks beyond it, and the two
// characters that turn a text character into an emoji (the presentation selector, the keycap).
constexpr Range EMOJI[] = {
    {0x20E3, 0x20E3},   {0x231A, 0x231B},   {0x23E9, 0x23EC},   {0x23F0, 0x23F0},   {0x23F3, 0x23F3},
    {0x25FD, 0x25FE},   {0x2614, 0x2615},   {0x2648, 0x2653},   {0x267F, 0x267F},   {0x2693, 0x2693},
    {0x26A1, 0x26A1},   {0x26AA, 0x26AB},   {0x26BD, 0x26BE},   {0x26C4, 0x26C5},   {0x26CE, 0x26CE},
    {0x26D4, 0x26D4},   {0x26EA, 0x26EA},   {0x26F2, 0x26F3},   {0x26F5, 0x26F5},   {0x26FA, 0x26FA},
    {0x26FD, 0x26FD},   {0x2705, 0x2705},   {0x270A, 0x270B},   {0x2728, 0x2728},   {0x274C, 0x274C},
    {0x274E, 0x274E},   {0x2753, 0x2755},   {0x2757, 0x2757},   {0x2795, 0x2797},   {0x27B0, 0x27B0},
    {0x27BF, 0x27BF},   {0x2B1B, 0x2B1C},   {0x2B50, 0x2B50},   {0x2B55, 0x2B55},   {0xFE0F, 0xFE0F},
    {0x1F004, 0x1F004}, {0x1F0CF, 0x1F0CF}, {0x1F18E, 0x1F18E}, {0x1F191, 0x1F19A}, {0x1F1E6, 0x1F1FF},
    {0x1F201, 0x1F201}, {0x1F21A, 0x1F21A}, {0x1F22F, 0x1F22F}, {0x1F232, 0x1F236}, {0x1F238, 0x1F23A},
    {0x1F250, 0x1F251}, {0x1F300, 0x1F64F}, {0x1F680, 0x1F6FF}, {0x1F7E0, 0x1F7FF}, {0x1F900, 0x1F9FF},
    {0x1FA70, 0x1FAFF},
};

// The binary search needs ranges in ascending order that do not overlap; an entry added out of
// place can make it miss characters.
template <std::size_t N>
bool in_ranges(const Range (&ranges)[N], char32_t c) {
    // The tables are sorted: the first range ending at or after c is the only candidate.
    const Range* it = std::lower_bound(std::begin(ranges), std::end(ranges), c,
                                       [](const Range& r, char32_t value) { return r.last < value; });
    // In EMOJI, U+2615 stops at {0x2614, 0x2615} and is found; U+2616 stops at {0x2648, 0x2653},
    // which begins after it, so the answer is false.
    return it != std::end(ranges) && it->first <= c;
}

bool is_space(char32_t c) {
    return c == U' ' || c == U'\t' || c == U'\n' || c == U'\r' || c == U'\u00A0' || c == U'\u3000';
}

}  // namespace

// The pointers lead to string literals, so a Message stays valid however long it is kept. NONE
// leaves the switch for the empty pair at the end.
Message message_of(Fault fault) {
    switch (fault) {
        case Fault::NONE:
            break;
        case Fault::INVALID_UTF8:
            return {"名字无效", "名字不是有效的 UTF-8 文字"};
        case Fault::EMPTY:
            return {"名字为空", "请输入玩家名"};
        case Fault::EMOJI:
            return {"不支持表情", "游戏字体无法显示表情符号，请换成文字"};
        case Fault::CONTROL:
            return {"名字无效", "名字不能包含控制字符或看不见的字符"};
        case Fault::TOO_LONG:
            return {"名字太长", "玩家名最长七个字"};
        case Fault::BLOCKED:
            return {"违禁词", "名称包含违禁词汇，请修改"};
    }
    return {"", ""};
}

std::string trim(std::string_view name) {
    const std::u32string chars = engine::utf8_decode(name);
    std::size_t begin = 0;
    std::size_t end = chars.size();
    while (begin < end && is_space(chars[begin])) ++begin;
    while (end > begin && is_space(chars[end - 1])) --end;
    // For a name of nothing but spaces begin has reached end, and substr() accepts a start equal
    // to the length, so the result is empty.
    return engine::utf8_encode(std::u32string_view(chars).substr(begin, end - begin));
}

// A letter followed by a separate combining accent counts as two.
std::size_t character_count(std::string_view text) { return engine::utf8_decode(text).size(); }

bool is_control_or_invisible(char32_t c) { return in_ranges(CONTROL_OR_INVISIBLE, c); }

bool is_emoji(char32_t c) { return in_ranges(EMOJI, c); }

Verdict check(std::string_view typed, const BlockWords& words) {
    Verdict verdict;
    // Malformed bytes would decode to U+FFFD and be stored as something else than what was given; U+FFFD itself
    // only ever stands for such bytes (a text field turns them into it).
    const std::u32string typed_chars = engine::utf8_decode(typed);
    if (engine::utf8_encode(typed_chars) != typed ||
        std::find(typed_chars.begin(), typed_chars.end(), REPLACEMENT) != typed_chars.end()) {
        // This fault returns with an empty name; the later ones keep the trimmed name beside the
        // fault.
        verdict.fault = Fault::INVALID_UTF8;
        return verdict;
    }
    verdict.name = trim(typed);
    const std::u32string chars = engine::utf8_decode(verdict.name);
    // The order decides which fault is reported: U+FE0F stands in both tables and comes out as
    // EMOJI. A tab at either end is already trimmed away, while one inside the name is CONTROL.
    // The word list is asked last, about names that passed everything else.
    if (chars.empty())
        verdict.fault = Fault::EMPTY;
    else if (std::any_of(chars.begin(), chars.end(), is_emoji))
        verdict.fault = Fault::EMOJI;
    else if (std::any_of(chars.begin(), chars.end(), is_control_or_invisible))
        verdict.fault = Fault::CONTROL;
    else if (chars.size() > MAX_NAME_LENGTH)
        verdict.fault = Fault::TOO_LONG;
    else if (words.matches(verdict.name))
        verdict.fault = Fault::BLOCKED;
    return verdict;
}

}  // namespace game::name_validator
