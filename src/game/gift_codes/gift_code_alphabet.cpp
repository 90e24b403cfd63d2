/*
 * Loads the code alphabet from a JSON setting, validates it and builds the reverse table from
 * character to position. Control runs from load through parse to the private constructor, so an
 * alphabet built from text has passed parse's checks.
 */
#include "game/gift_codes/gift_code_alphabet.h"

#include <iterator>
#include <nlohmann/json.hpp>

#include "engine/core/read_file.h"

namespace game {

namespace {

bool is_code_character(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z'); }

}  // namespace

// Relies on parse for exactly 36 distinct ASCII characters and checks nothing itself. The table is
// filled with -1 first, since a zero would read as a valid position.
GiftCodeAlphabet::GiftCodeAlphabet(std::string text) : text_(std::move(text)) {
    positions_.fill(-1);
    for (int i = 0; i < SIZE; ++i)
        positions_[static_cast<unsigned char>(text_[static_cast<std::size_t>(i)])] = static_cast<std::int8_t>(i);
}

std::optional<GiftCodeAlphabet> GiftCodeAlphabet::parse(std::string_view text, std::string& error) {
    if (text.size() != SIZE) {
        error = "礼包码字母表应有 36 个字符，实际有 " + std::to_string(text.size()) + " 个字节";
        return std::nullopt;
    }
    std::array<bool, 128> seen{};
    for (const char c : text) {
        // Must precede the lookup in `seen`: it rejects bytes of 128 and above, which would index
        // past the array.
        if (!is_code_character(c)) {
            error = "礼包码字母表只能由数字与大写字母组成";
            return std::nullopt;
        }
        if (seen[static_cast<unsigned char>(c)]) {
            error = std::string("礼包码字母表中的字符 ") + c + " 重复出现";
            return std::nullopt;
        }
        seen[static_cast<unsigned char>(c)] = true;
    }
    // 36 distinct characters out of the 36 allowed: every digit and letter is there.
    return GiftCodeAlphabet(std::string(text));
}

std::optional<GiftCodeAlphabet> GiftCodeAlphabet::load(const std::filesystem::path& data_root, std::string& error) {
    const std::filesystem::path file = data_root / FILE;
    std::string content;
    if (!engine::read_file(file, content)) {
        error = "无法读取礼包码设置 " + file.string();
        return std::nullopt;
    }
    // With exceptions turned off, malformed JSON yields a discarded value, which the next
    // condition tests before it looks for the key.
    const auto json = nlohmann::json::parse(content, nullptr, false);
    if (json.is_discarded() || !json.is_object() || !json.contains("alphabet") || !json["alphabet"].is_string()) {
        error = "礼包码设置 " + file.string() + " 应为 {\"alphabet\": \"...\"}";
        return std::nullopt;
    }
    std::optional<GiftCodeAlphabet> alphabet = parse(json["alphabet"].get<std::string>(), error);
    if (!alphabet) error = file.string() + ": " + error;
    return alphabet;
}

}  // namespace game
