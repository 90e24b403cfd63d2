// The one-line slot text: rows come back exactly, and every kind of spoiled line is refused as what it is.
#include "game/slot_transfer/slot_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using game::slot_text::decode;
using game::slot_text::encode;
using game::slot_text::Fault;

// Each value is JSON source, so the empty text is two quote characters and not a string of length
// 0. The other rows bring text outside ASCII and JSON with its own quotes and brackets.
const engine::SlotEntries ROWS{{"coins", "1200"},
                               {"player_name", "\"测试\""},
                               {"moneys", R"({"$map":[["white",3],["blue",0]]})"},
                               {"empty_text", "\"\""}};

TEST(SlotText, RowsComeBackInTheirOrderOnOneLineWithoutSpaces) {
    const std::string text = encode(ROWS);
    EXPECT_TRUE(text.starts_with("ASCEND-SLOT.1.")) << text;
    EXPECT_EQ(text.find_first_of(" \t\r\n"), std::string::npos);
    const auto decoded = decode(text);
    ASSERT_TRUE(decoded.ok());
    EXPECT_EQ(decoded.rows, ROWS);
    // Pasting adds line breaks and spaces around it.
    EXPECT_EQ(decode("\n  " + text + " \r\n").rows, ROWS);
    // Many rows alike compress well.
    engine::SlotEntries many;
    for (int i = 0; i < 400; ++i)
        many.emplace_back("key_" + std::to_string(i), R"({"$type":"InventoryItem","level":3})");
    const std::string long_text = encode(many);
    EXPECT_EQ(decode(long_text).rows, many);
    // Each row holds at least 40 bytes, 35 of value and 5 or more of key, so the 400 rows come to
    // 16000 or more. The limit of 8000 characters holds only if the text shrinks to under half of
    // that, header included.
    EXPECT_LT(long_text.size(), 400u * 20);
}

// 'A' becomes 'B' and everything else becomes 'A', so the character always differs while the
// length stays the same. The position must lie inside the text.
std::string with_char_changed(std::string text, std::size_t at) {
    text[at] = text[at] == 'A' ? 'B' : 'A';
    return text;
}

TEST(SlotText, EachSpoiledLineIsRefusedAsWhatItIs) {
    const std::string good = encode(ROWS);
    // The body follows the last dot, which works because the body itself holds none. body - 1 is
    // that dot, so body - 3 below lands on the last checksum digit but one.
    const std::size_t body = good.rfind('.') + 1;
    struct Case {
        const char* what;
        std::string text;
        Fault fault;
    };
    // The version is judged before the fields after it, so version 2 followed by words that fit no
    // field is still NEWER and not DAMAGED. A text that ends too soon is TRUNCATED, while one
    // character too many is DAMAGED.
    const Case cases[] = {
        {"nothing", "", Fault::FOREIGN},
        {"some other text", "hello world", Fault::FOREIGN},
        {"a gift code", "ABC-DEF-GHI", Fault::FOREIGN},
        {"the prefix in other case", "ascend-slot.1.2.3.4", Fault::FOREIGN},
        {"a later version", "ASCEND-SLOT.2.whatever.it.holds.now", Fault::NEWER},
        {"a much later version", "ASCEND-SLOT.17.1.00000000.AA", Fault::NEWER},
        {"only the prefix", "ASCEND-SLOT.", Fault::TRUNCATED},
        {"cut in the header", good.substr(0, 16), Fault::TRUNCATED},
        {"cut before the body", good.substr(0, body), Fault::TRUNCATED},
        {"cut in the body", good.substr(0, body + (good.size() - body) / 2), Fault::TRUNCATED},
        {"the last character lost", good.substr(0, good.size() - 1), Fault::TRUNCATED},
        {"version zero", "ASCEND-SLOT.0.1.00000000.AA", Fault::DAMAGED},
        {"a version that is no number", "ASCEND-SLOT.x.1.00000000.AA", Fault::DAMAGED},
        {"a character of the body changed", with_char_changed(good, body + 5), Fault::DAMAGED},
        {"the checksum changed", with_char_changed(good, body - 3), Fault::DAMAGED},
        {"a character added", good + "A", Fault::DAMAGED},
        {"a space inside", good.substr(0, body + 4) + " " + good.substr(body + 4), Fault::DAMAGED},
        {"a fifth field", good + ".AA", Fault::DAMAGED},
        {"a byte count beyond any slot", "ASCEND-SLOT.1.99999999999999999.00000000.AA", Fault::DAMAGED},
        {"a body whose checksum fits but is no zlib stream", "ASCEND-SLOT.1.3.352441c2.YWJj", Fault::DAMAGED},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto decoded = decode(c.text);
        EXPECT_EQ(decoded.fault, c.fault);
        EXPECT_TRUE(decoded.rows.empty());
        EXPECT_FALSE(game::slot_text::fault_message(decoded).empty());
    }
}

TEST(SlotText, TheMessageSaysWhichRefusalItIs) {
    struct Case {
        std::string text;
        const char* words;
    };
    // The message for a newer text also names the version it found, here 3, so that number has to
    // be kept through the refusal.
    const Case cases[] = {
        {"hello", "不是飞升之路的存档文本"},
        {"ASCEND-SLOT.3.x", "第 3 版"},
        {"ASCEND-SLOT.1.5", "不完整"},
        {"ASCEND-SLOT.1.3.00000000.YWJj", "已损坏"},
    };
    for (const Case& c : cases) {
        const std::string message = game::slot_text::fault_message(decode(c.text));
        EXPECT_NE(message.find(c.words), std::string::npos) << c.text << " → " << message;
    }
}

}  // namespace
