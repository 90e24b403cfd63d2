/*
 * Checks gift codes from both sides: the 36-character alphabet they are written in, and the
 * conversion between a code and its payload text. Each payload character becomes three code
 * characters, most significant first, so a code is read in groups of three and an unfinished last
 * group carries nothing. Typed input goes through normalise_code before decode_str, which takes no
 * lower-case letters; canonical_code also cuts the unfinished group. The plain alphabet serves the
 * cases with fixed expected codes, while the shipped one is loaded from the resource directory to
 * show that the rules do not depend on character order.
 */
#include "game/gift_codes/gift_code.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "engine/text/utf8.h"
#include "game/gift_codes/gift_payload.h"
#include "support/temp_dir.h"

namespace {

// Digits then letters: every code below can be worked out by hand (value = p1 × 1296 + p2 × 36 + p3).
game::GiftCodeAlphabet plain_alphabet() {
    std::string error;
    // Dereferenced without a check because the text is fixed and holds each of the 36 characters
    // once; the error text is not needed.
    return *game::GiftCodeAlphabet::parse("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ", error);
}

// A failed load marks the running test as failed but still returns the plain alphabet, since
// dereferencing the empty optional would be undefined behaviour.
game::GiftCodeAlphabet shipped_alphabet() {
    std::string error;
    auto alphabet = game::GiftCodeAlphabet::load(ASCEND_RES_DIR, error);
    EXPECT_TRUE(alphabet) << error;
    return alphabet ? *alphabet : plain_alphabet();
}

TEST(GiftCodeAlphabet, OnlyEveryDigitAndCapitalLetterOnceIsAccepted) {
    struct Case {
        std::string text;
        bool ok;
    };
    const Case cases[] = {
        {"ZYXWVUTSRQPONMLKJIHGFEDCBA9876543210", true},
        {"0123456789ABCDEFGHIJKLMNOPQRSTUVWXY", false},    // 35
        {"0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ0", false},  // 37
        {"0123456789ABCDEFGHIJKLMNOPQRSTUVWXYY", false},   // Y twice, Z missing
        {"0123456789abcdefghijklmnopqrstuvwxyz", false},
        {"0123456789ABCDEFGHIJKLMNOPQRSTUVWX\xC3\x84", false},  // Ä: 36 bytes, 35 characters
        {"", false},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_EQ(game::GiftCodeAlphabet::parse(c.text, error).has_value(), c.ok) << c.text;
        // The error text and the result must agree: empty for an accepted alphabet, filled for a
        // refused one.
        EXPECT_EQ(error.empty(), c.ok) << c.text;
    }
}

TEST(GiftCodeAlphabet, ABrokenSettingFileIsReportedNamingTheFile) {
    struct Case {
        const char* content;  // nullptr: no file
        const char* why;
        bool folder = false;  // a folder in the file's place
    };
    const Case cases[] = {
        {nullptr, "无法读取"},
        {nullptr, "无法读取", true},
        {"\x89PNG\r\n\x1a\n\xff\xfe", "应为"},
        {"{\"alphabet\": ", "应为"},
        {"[\"0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ\"]", "应为"},
        {"{\"alphabet\": 36}", "应为"},
        {"{\"alphabet\": \"0123456789ABCDEFGHIJKLMNOPQRSTUVWXYY\"}", "重复"},
    };
    for (const Case& c : cases) {
        // A new directory for each case, so no file or folder from an earlier case can answer for
        // this one.
        test_support::TempDir data;
        const auto file = data.path() / game::GiftCodeAlphabet::FILE;
        if (c.content) {
            std::filesystem::create_directories(file.parent_path());
            test_support::write_bytes(file, c.content);
        }
        // The path then exists but is a directory, which must be reported as unreadable just like
        // a missing file.
        if (c.folder) std::filesystem::create_directories(file);
        std::string error;
        EXPECT_FALSE(game::GiftCodeAlphabet::load(data.path(), error)) << c.why;
        EXPECT_NE(error.find(c.why), std::string::npos) << error;
        EXPECT_NE(error.find("GiftCodes.json"), std::string::npos) << error;
    }
}

TEST(GiftCode, KnownCodesDecodeToTheirPayload) {
    const game::GiftCodeAlphabet alphabet = plain_alphabet();
    struct Case {
        const char* code;
        std::string payload;
    };
    const Case cases[] = {
        // '[' 91 = 0·1296 + 2·36 + 19, '1' 49 = 1·36 + 13, ']' 93 = 2·36 + 21, '0' 48 = 1·36 + 12.
        {"02J01D01D02L02J01D01C01C02L", "[11][100]"},
        {"K34", "\xE6\x96\xB0"},  // 新 U+65B0 = 26032 = 20·1296 + 3·36 + 4
        {"ZZZ", "\xEB\x98\xBF"},  // the largest value, U+B63F
        {"000", std::string(1, '\0')},
        {"02J01D", "[1"},
        {"02J01D0", "[1"},  // a character beyond the last whole group is ignored
        {"02J01D01", "[1"},
        {"", ""},
    };
    for (const Case& c : cases) {
        const std::optional<std::string> payload = game::decode_str(c.code, alphabet);
        // Stops here on a refusal, because the next line dereferences the optional. An empty code
        // is not a refusal: it decodes to an empty payload.
        ASSERT_TRUE(payload) << c.code;
        EXPECT_EQ(*payload, c.payload) << c.code;
    }
}

TEST(GiftCode, EncodingComesBackUnchangedInAnyAlphabet) {
    const std::string payloads[] = {
        "[11][100]",
        "新年快乐[11][100]送给你",
        "[[]]][][x][12][34]",
        "\xEB\x98\xBF",  // U+B63F, the largest character a code carries
        "",
    };
    for (const game::GiftCodeAlphabet& alphabet : {plain_alphabet(), shipped_alphabet()}) {
        for (const std::string& payload : payloads) {
            const game::EncodedCode encoded = game::encode_str(payload, alphabet);
            ASSERT_TRUE(encoded.ok()) << encoded.error;
            // Three code characters per decoded character, not per byte: 新 takes three bytes in
            // UTF-8 and gives three code characters, and the nine characters of "[11][100]" give
            // 27.
            EXPECT_EQ(encoded.code.size(), engine::utf8_decode(payload).size() * 3) << payload;
            EXPECT_EQ(game::decode_str(encoded.code, alphabet), payload) << alphabet.text();
        }
    }
    // A round trip alone would also pass if encoding and decoding shared the same wrong digit
    // order, so one code is compared with its written-out text.
    EXPECT_EQ(game::encode_str("[11][100]", plain_alphabet()).code, "02J01D01D02L02J01D01C01C02L");
}

// Three base-36 digits end at 35·1296 + 35·36 + 35 = 46655, so U+B640 is the first character that
// does not fit.
TEST(GiftCode, PayloadsThatWouldNotComeBackAreRefused) {
    const char* payloads[] = {
        "[11][1]\xEB\x99\x80",      // U+B640 = 46656
        "\xF0\x9F\x98\x80[11][1]",  // 😀, two UTF-16 surrogates
        "[11][1]\xFF",              // not UTF-8
        "\xED\xA0\x80",             // an encoded surrogate
    };
    for (const char* payload : payloads) {
        const game::EncodedCode encoded = game::encode_str(payload, plain_alphabet());
        EXPECT_FALSE(encoded.ok()) << payload;
        // No partial code may come back, even when valid characters stand before the refused one.
        EXPECT_TRUE(encoded.code.empty());
    }
    // The position counts characters from 1, not bytes: a and b are the first two, so U+B640 is
    // the third.
    EXPECT_NE(game::encode_str("ab\xEB\x99\x80", plain_alphabet()).error.find("第 3 个字符 U+B640"), std::string::npos);
}

// The character check covers the unfinished group too: "02J!" is refused although its fourth
// character would carry nothing, whereas "02J01D0" decodes because its extra character is in the
// alphabet. "02j" fails because decode_str does not change case itself.
TEST(GiftCode, CharactersOutsideTheAlphabetMakeTheCodeInvalid) {
    const char* codes[] = {"02j", "02J!", "02J01D 01D", "02J\xE6\x96\xB0", "\xFF\xFE\xFD", "02J\xED\xA0\x80"};
    for (const char* code : codes) EXPECT_FALSE(game::decode_str(code, plain_alphabet())) << code;
}

TEST(GiftCode, NormalisingTrimsBlanksAndUpperCasesLetters) {
    struct Case {
        const char* typed;
        const char* stored;
    };
    const Case cases[] = {
        {"  abc1z  ", "ABC1Z"},
        {"\t\r\nAbC\n", "ABC"},
        {"\xE3\x80\x80"
         "abc"
         "\xE3\x80\x80",
         "ABC"},  // ideographic spaces
        {"a b", "A B"},
        {"\xC3\xA4x", "\xC3\xA4X"},  // only ASCII letters change
        {"   ", ""},
        {"", ""},
    };
    // Blanks go only from the two ends; one in the middle stays, and decoding then refuses the
    // code.
    for (const Case& c : cases) EXPECT_EQ(game::normalise_code(c.typed), c.stored) << c.typed;
}

TEST(GiftCode, TheCanonicalFormDropsWhatNeverReachesThePayload) {
    struct Case {
        const char* typed;
        const char* canonical;
    };
    const Case cases[] = {
        {"02J01D", "02J01D"},
        {"02J01D0", "02J01D"},     // one character beyond the last group
        {"02J01D0Z", "02J01D"},    // two
        {" 02j01dz\t", "02J01D"},  // normalised first
        {"02", ""},                // no whole group
        {"02J01D!", "02J01D!"},    // not a code: kept whole, and refused when decoded
        {"02J01D\xE6\x96\xB0", "02J01D\xE6\x96\xB0"},
        {"02J 01D0", "02J 01D0"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(game::canonical_code(c.typed), c.canonical) << c.typed;
    // Every extension of a code within its last group decodes to the same payload and has the same canonical form.
    const game::GiftCodeAlphabet alphabet = shipped_alphabet();
    // Nine characters make 27 code characters, so the one or two added below never complete a
    // tenth group.
    const std::string code = game::encode_str("[11][100]", alphabet).code;
    for (const std::string& extra : {std::string("0"), std::string("Z"), std::string("A9"), std::string("zz")}) {
        EXPECT_EQ(game::canonical_code(code + extra), code) << extra;
        // Normalised first because of "zz": decode_str would refuse the lower-case letters even
        // though they lie beyond the last whole group.
        EXPECT_EQ(game::decode_str(game::normalise_code(code + extra), alphabet), "[11][100]") << extra;
    }
}

TEST(GiftCode, AnyInputDecodesOrIsRefusedWithoutFault) {
    // A fixed seed gives the same sequence on each run, so a failing round can be repeated.
    std::mt19937 random(20240917);
    const game::GiftCodeAlphabet alphabet = shipped_alphabet();
    // The generator is captured by reference, so successive calls move it on and each round gets
    // new text.
    const auto bytes = [&random](std::size_t n) {
        std::string text(n, '\0');
        for (char& c : text) c = static_cast<char>(random() & 0xFF);
        return text;
    };
    const auto code_characters = [&](std::size_t n) {
        std::string text(n, '\0');
        for (char& c : text) c = alphabet.at(static_cast<int>(random() % 36));
        return text;
    };
    // Random bytes, mostly invalid UTF-8; and long runs of real code characters, whose payloads are strange.
    for (int round = 0; round < 20; ++round) {
        const std::string garbage = bytes(100'000);
        const std::string normalised = game::normalise_code(garbage);
        // Refusal is a valid outcome here. The reward is thrown away, since the point is that
        // reading it returns at all.
        if (const auto payload = game::decode_str(normalised, alphabet)) (void)game::read_gift_reward(*payload);
        // The length grows by one per round to cover each remainder: 100000 leaves one character
        // beyond the last group, 100001 leaves two and 100002 none.
        const std::string code = code_characters(100'000 + static_cast<std::size_t>(round));
        const auto payload = game::decode_str(code, alphabet);
        ASSERT_TRUE(payload);
        // Integer division cuts the unfinished group: 100000 / 3 * 3 = 99999. The payload can be
        // encoded again because no group exceeds 46655, which lies below the surrogates at U+D800.
        EXPECT_EQ(game::encode_str(*payload, alphabet).code, code.substr(0, code.size() / 3 * 3));
        (void)game::read_gift_reward(*payload);
    }
}

}  // namespace
