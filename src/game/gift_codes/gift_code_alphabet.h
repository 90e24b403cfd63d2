// GiftCodeAlphabet: the 36 characters gift codes are written in, in the order that gives each its value 0..35.
// The order is a setting shared by the game and whoever issues codes: the data file "Assets/Resources/GiftCodes.json"
// ({"alphabet": "..."}). A plain value.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace game {

class GiftCodeAlphabet {
public:
    static constexpr int SIZE = 36;
    static constexpr const char* FILE = "Assets/Resources/GiftCodes.json";

    // Each of the ten digits and the 26 capital letters exactly once; anything else gives nothing and `error`
    // says why.
    static std::optional<GiftCodeAlphabet> parse(std::string_view text, std::string& error);
    // The alphabet of FILE under `data_root`; nothing, with `error` saying why, when the file is missing or wrong.
    static std::optional<GiftCodeAlphabet> load(const std::filesystem::path& data_root, std::string& error);

    // 0..35, or -1 for a character that is not in the alphabet.
    int position_of(char32_t c) const { return c < positions_.size() ? positions_[c] : -1; }
    // `position` must be 0..35.
    char at(int position) const { return text_[static_cast<std::size_t>(position)]; }
    const std::string& text() const { return text_; }

private:
    explicit GiftCodeAlphabet(std::string text);

    std::string text_;
    std::array<std::int8_t, 128> positions_{};
};

}  // namespace game
