// The one name validator the creation screen and --new-game share: each rule with its message, the characters
// nobody sees or that turn the text around, emoji the fonts cannot draw, and bytes that are no UTF-8.
#include "game/ui/front/name_validator.h"

#include <gtest/gtest.h>

#include <string>

namespace {

namespace nv = game::name_validator;
using Fault = nv::Fault;

// A list of two words of the test's own, so the results do not change with the game's real list.
const game::BlockWords WORDS = game::BlockWords::parse("gm\n管理员\n");

TEST(NameValidator, EachBrokenRuleIsFound) {
    struct Case {
        const char* what;
        std::string typed;
        Fault fault;
    };
    // The row with the NUL gives its length, 3 + 1 + 3 = 7 bytes, because a plain literal would
    // end at the NUL and leave only "小". Blanks alone are EMPTY, but a lone zero-width space or
    // hangul filler is CONTROL. "★" by itself is allowed and becomes EMOJI only with the selector
    // U+FE0F behind it. Among the bad bytes, ED A0 80 would decode to U+D800, F4 90 80 80 to
    // U+110000, and E6 96 lacks its third byte.
    const Case cases[] = {
        {"Chinese", "云中客", Fault::NONE},
        {"seven characters, 21 bytes", "云中一剑客行者", Fault::NONE},
        {"symbols the fonts draw", "★剑☆客♪", Fault::NONE},
        {"a space inside", "小 明", Fault::NONE},
        {"empty", "", Fault::EMPTY},
        {"blanks only", " \t\u3000\u00A0\r\n", Fault::EMPTY},
        {"eight characters", "云中一剑客行者啊", Fault::TOO_LONG},
        {"blocked word", "GM小明", Fault::BLOCKED},
        // Control and format characters: C0, DEL, C1, separators, bidi, zero-width, fillers, tags.
        {"newline inside", "小\n明", Fault::CONTROL},
        {"NUL inside", std::string("小\0明", 7), Fault::CONTROL},
        {"escape", "\x1B[31m红", Fault::CONTROL},
        {"delete", "小\x7F", Fault::CONTROL},
        {"next line (C1)", "小\u0085明", Fault::CONTROL},
        {"line separator", "小\u2028明", Fault::CONTROL},
        {"right-to-left override", "abc\u202Edef", Fault::CONTROL},
        {"left-to-right isolate", "\u2066abc", Fault::CONTROL},
        {"right-to-left mark", "\u200Fabc", Fault::CONTROL},
        {"arabic letter mark", "ab\u061C", Fault::CONTROL},
        {"zero-width space", "管\u200B理员", Fault::CONTROL},
        {"zero-width space alone", "\u200B", Fault::CONTROL},
        {"zero-width joiner", "a\u200Db", Fault::CONTROL},
        {"word joiner", "a\u2060b", Fault::CONTROL},
        {"byte order mark", "\uFEFF小明", Fault::CONTROL},
        {"soft hyphen", "小\u00AD明", Fault::CONTROL},
        {"hangul filler, drawn blank", "\u3164", Fault::CONTROL},
        {"tag character", "a\U000E0041", Fault::CONTROL},
        {"interlinear annotation", "a\uFFF9b", Fault::CONTROL},
        // Emoji: pictographs, skin tones, flags, keycaps, the presentation selector, older emoji symbols.
        {"face", "剑客\U0001F600", Fault::EMOJI},
        {"thumbs up with a skin tone", "\U0001F44D\U0001F3FD", Fault::EMOJI},
        {"family joined by zero-width joiners", "\U0001F468\u200D\U0001F469\u200D\U0001F467", Fault::EMOJI},
        {"flag", "\U0001F1E8\U0001F1F3", Fault::EMOJI},
        {"keycap", "1\uFE0F\u20E3", Fault::EMOJI},
        {"star asked as emoji", "★\uFE0F", Fault::EMOJI},
        {"umbrella with rain", "\u2614", Fault::EMOJI},
        {"glowing star", "\u2B50", Fault::EMOJI},
        {"sparkles", "\u2728", Fault::EMOJI},
        {"mahjong tile", "\U0001F004", Fault::EMOJI},
        {"rolling on the floor", "\U0001F923", Fault::EMOJI},
        {"newer emoji block", "\U0001FAE0", Fault::EMOJI},
        // Bytes that are no UTF-8, and the character that stands for them.
        {"stray byte", "小\xFF", Fault::INVALID_UTF8},
        {"overlong slash", "\xC0\xAF", Fault::INVALID_UTF8},
        {"encoded surrogate", "\xED\xA0\x80", Fault::INVALID_UTF8},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", Fault::INVALID_UTF8},
        {"cut short", "小\xE6\x96", Fault::INVALID_UTF8},
        {"replacement character", "小\uFFFD", Fault::INVALID_UTF8},
        {"invalid bytes in a blank name", " \xFF ", Fault::INVALID_UTF8},
    };
    for (const Case& c : cases) {
        const nv::Verdict verdict = nv::check(c.typed, WORDS);
        // EXPECT and not ASSERT, so one wrong row does not hide the rows after it; the description
        // tells which row failed.
        EXPECT_EQ(verdict.fault, c.fault) << c.what;
    }
}

TEST(NameValidator, TheAcceptedNameIsTrimmedAndCountedInCharacters) {
    // Trimming comes before the other rules. The second name is nine characters as typed and would
    // be too long if counted first. In the third, the line breaks at the ends are cut off, while
    // the table above refuses one inside the name as CONTROL.
    const std::pair<std::string, std::string> cases[] = {
        {"  小明\u3000", "小明"},
        {"\u00A0云中一剑客行者\t", "云中一剑客行者"},  // seven after trimming
        {"\n\r小明\n", "小明"},                        // a pasted line break at either end is trimmed, not refused
    };
    for (const auto& [typed, stored] : cases) {
        const nv::Verdict verdict = nv::check(typed, WORDS);
        EXPECT_TRUE(verdict.ok()) << typed;
        // The verdict carries the trimmed name, and callers should store that one and not the
        // typed text.
        EXPECT_EQ(verdict.name, stored);
    }
}

TEST(NameValidator, EveryFaultHasItsMessageAndTheScreensOldOnesStay) {
    // The title and text of these two faults are fixed word for word. EXPECT_STREQ is needed
    // because they are C strings, and EXPECT_EQ would compare their addresses.
    EXPECT_STREQ(nv::message_of(Fault::TOO_LONG).title, "名字太长");
    EXPECT_STREQ(nv::message_of(Fault::TOO_LONG).text, "玩家名最长七个字");
    EXPECT_STREQ(nv::message_of(Fault::BLOCKED).title, "违禁词");
    EXPECT_STREQ(nv::message_of(Fault::BLOCKED).text, "名称包含违禁词汇，请修改");
    // For the remaining faults one telling word is enough, so the sentences around it may be
    // reworded. A new fault needs a row here to be covered, since nothing walks through the enum.
    const std::pair<Fault, const char*> words[] = {
        {Fault::EMPTY, "玩家名"},
        {Fault::CONTROL, "控制字符"},
        {Fault::EMOJI, "表情"},
        {Fault::INVALID_UTF8, "UTF-8"},
    };
    for (const auto& [fault, word] : words)
        EXPECT_NE(std::string(nv::message_of(fault).text).find(word), std::string::npos) << word;
}

}  // namespace
