// Hero names: any bytes are judged without fault, and a name that is accepted is what the rules promise: valid
// UTF-8, one to seven characters, no control, invisible or emoji character (checked against a list of our own
// here, not the validator's tables), no spaces around it, no blocked word; and it is accepted again as itself.
#include <string>

#include "engine/text/utf8.h"
#include "fuzz_check.h"
#include "game/ui/front/name_validator.h"

namespace {

namespace nv = game::name_validator;

// One word of each kind the list knows: a short Latin word (whole runs only), a marked one, a long one, Chinese.
const game::BlockWords WORDS = game::BlockWords::parse("gm\n=rape\nadmin\n管理员\n坏 蛋\n");

// The characters a player most often slips into a name to hide it or turn it around.
bool hides_or_turns_text(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x00AD || (c >= 0x200B && c <= 0x200F) ||
           (c >= 0x2028 && c <= 0x202E) || (c >= 0x2060 && c <= 0x2069) || c == 0xFEFF || c == 0x3164 ||
           (c >= 0xE0000 && c <= 0xE007F);
}

bool is_pictograph(char32_t c) { return (c >= 0x1F300 && c <= 0x1F64F) || (c >= 0x1F900 && c <= 0x1F9FF); }

bool is_space(char32_t c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == 0xA0 || c == 0x3000; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string typed(reinterpret_cast<const char*>(data), size);
    const nv::Verdict verdict = nv::check(typed, WORDS);
    const std::u32string typed_chars = engine::utf8_decode(typed);
    const bool valid = engine::utf8_encode(typed_chars) == typed && typed_chars.find(U'\uFFFD') == std::u32string::npos;
    FUZZ_CHECK((verdict.fault == nv::Fault::INVALID_UTF8) == !valid);
    if (!verdict.ok()) {
        const nv::Message message = nv::message_of(verdict.fault);
        FUZZ_CHECK(message.title[0] != '\0' && message.text[0] != '\0');
        return 0;
    }
    FUZZ_CHECK(verdict.name == nv::trim(typed));
    const std::u32string chars = engine::utf8_decode(verdict.name);
    FUZZ_CHECK(engine::utf8_encode(chars) == verdict.name);
    FUZZ_CHECK(!chars.empty() && chars.size() <= nv::MAX_NAME_LENGTH);
    FUZZ_CHECK(!is_space(chars.front()) && !is_space(chars.back()));
    for (const char32_t c : chars) {
        FUZZ_CHECK(!hides_or_turns_text(c));
        FUZZ_CHECK(!is_pictograph(c));
    }
    FUZZ_CHECK(!WORDS.matches(verdict.name));
    const nv::Verdict again = nv::check(verdict.name, WORDS);
    FUZZ_CHECK(again.ok() && again.name == verdict.name);
    return 0;
}
