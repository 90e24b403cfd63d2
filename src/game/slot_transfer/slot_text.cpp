/*
 * Packs the rows of a save slot into one line of text and reads such a line back. encode goes from
 * rows to JSON, to a zlib stream, to base64url, and puts the version, the compressed size and a
 * CRC in front. decode walks the same way back, checking each part before it relies on it, and
 * answers with the rows or with a Fault telling a foreign, newer, cut or damaged text apart. The
 * parsing helpers return an empty optional on bad input, and fault_message words the result for
 * the player.
 */
#include "game/slot_transfer/slot_text.h"

#include <zlib.h>

#include <array>
#include <charconv>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

namespace game::slot_text {

namespace {

using Bytes = std::vector<unsigned char>;

constexpr std::string_view BASE64URL = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
// No slot comes near this; a hostile line must not make us inflate without end.
constexpr std::size_t MAX_PAYLOAD_BYTES = std::size_t{64} << 20;

std::string to_base64url(const Bytes& bytes) {
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::size_t n = std::min<std::size_t>(3, bytes.size() - i);
        std::uint32_t chunk = std::uint32_t{bytes[i]} << 16;
        if (n > 1) chunk |= std::uint32_t{bytes[i + 1]} << 8;
        if (n > 2) chunk |= bytes[i + 2];
        // n bytes become n + 1 characters and no padding: the single byte 0xFF gives 63 and 48, so
        // "_w".
        for (std::size_t k = 0; k <= n; ++k) out.push_back(BASE64URL[(chunk >> (18 - 6 * k)) & 63]);
    }
    return out;
}

std::optional<Bytes> from_base64url(std::string_view text) {
    if (text.size() % 4 == 1) return std::nullopt;  // no count of bytes leaves one character over
    Bytes out;
    out.reserve(text.size() * 3 / 4);
    std::uint32_t chunk = 0;
    int bits = 0;
    for (const char c : text) {
        const std::size_t value = BASE64URL.find(c);
        if (value == std::string_view::npos) return std::nullopt;
        chunk = (chunk << 6) | static_cast<std::uint32_t>(value);
        bits += 6;
        // Four characters carry 24 bits, so three bytes. After a short last group the 2 or 4 bits
        // left over are dropped.
        if (bits >= 8) {
            bits -= 8;
            out.push_back(static_cast<unsigned char>((chunk >> bits) & 0xFF));
        }
    }
    return out;
}

std::uint32_t crc_of(const Bytes& bytes) {
    return static_cast<std::uint32_t>(crc32(0L, bytes.data(), static_cast<uInt>(bytes.size())));
}

std::string hex8(std::uint32_t value) {
    std::array<char, 9> text{};
    static constexpr char digits[] = "0123456789abcdef";
    // Fills from the last digit, so leading zeros stay: 0x1a gives "0000001a".
    for (int i = 7; i >= 0; --i, value >>= 4) text[static_cast<std::size_t>(i)] = digits[value & 15];
    return std::string(text.data(), 8);
}

template <class T>
std::optional<T> number(std::string_view text, int base = 10) {
    T value{};
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    // The whole text has to be a number: "12x" stops at x and is refused, as are an empty text and
    // one too large for T.
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

Bytes deflate_all(const std::string& text) {
    // An upper bound for the compressed size; compress2 sets size to the true length, and the
    // buffer is cut to it.
    uLongf size = compressBound(static_cast<uLong>(text.size()));
    Bytes out(size);
    compress2(out.data(), &size, reinterpret_cast<const Bytef*>(text.data()), static_cast<uLong>(text.size()),
              Z_BEST_COMPRESSION);
    out.resize(size);
    return out;
}

std::optional<std::string> inflate_all(const Bytes& bytes) {
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK) return std::nullopt;
    stream.next_in = const_cast<Bytef*>(bytes.data());
    stream.avail_in = static_cast<uInt>(bytes.size());
    std::string out;
    std::array<char, 16384> buffer{};
    int rc = Z_OK;
    while (rc == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef*>(buffer.data());
        stream.avail_out = static_cast<uInt>(buffer.size());
        rc = inflate(&stream, Z_NO_FLUSH);
        out.append(buffer.data(), buffer.size() - stream.avail_out);
        // Checked after each piece of up to 16384 bytes, so out passes the limit by at most one
        // piece before the loop stops.
        if (out.size() > MAX_PAYLOAD_BYTES) rc = Z_DATA_ERROR;
    }
    // A stream cut short never reaches Z_STREAM_END, and bytes after its end leave avail_in above
    // 0; both are refused.
    const bool whole = rc == Z_STREAM_END && stream.avail_in == 0;
    inflateEnd(&stream);
    if (!whole) return std::nullopt;
    return out;
}

std::optional<engine::SlotEntries> rows_of(const std::string& payload) {
    // With exceptions off, bad JSON gives a discarded value, which is not an object.
    const nlohmann::json json = nlohmann::json::parse(payload, nullptr, false);
    if (!json.is_object() || !json.contains("rows") || !json["rows"].is_array()) return std::nullopt;
    engine::SlotEntries rows;
    for (const nlohmann::json& row : json["rows"]) {
        // One malformed row refuses the whole payload, so a slot is never half read.
        if (!row.is_array() || row.size() != 2 || !row[0].is_string() || !row[1].is_string()) return std::nullopt;
        rows.emplace_back(row[0].get<std::string>(), row[1].get<std::string>());
    }
    return rows;
}

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view space = " \t\r\n";
    const auto first = text.find_first_not_of(space);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(space) - first + 1);
}

std::vector<std::string_view> split(std::string_view text, char by) {
    std::vector<std::string_view> parts;
    for (std::size_t from = 0;;) {
        const std::size_t at = text.find(by, from);
        // Empty parts are kept and the result has at least one part, so decode may read parts[0]
        // unchecked.
        parts.push_back(text.substr(from, at == std::string_view::npos ? std::string_view::npos : at - from));
        if (at == std::string_view::npos) return parts;
        from = at + 1;
    }
}

Decoded refused(Fault fault, int version = 0) {
    Decoded d;
    d.fault = fault;
    d.version = version;
    return d;
}

}  // namespace

std::string encode(const engine::SlotEntries& rows) {
    nlohmann::json list = nlohmann::json::array();
    // Each row becomes a two-element array, the shape rows_of expects.
    for (const auto& [key, value] : rows) list.push_back({key, value});
    const Bytes body = deflate_all(nlohmann::json{{"rows", std::move(list)}}.dump());
    return std::string(PREFIX) + std::to_string(VERSION) + "." + std::to_string(body.size()) + "." +
           hex8(crc_of(body)) + "." + to_base64url(body);
}

Decoded decode(std::string_view text) {
    text = trimmed(text);
    if (!text.starts_with(PREFIX)) return refused(Fault::FOREIGN);
    const std::vector<std::string_view> parts = split(text.substr(PREFIX.size()), '.');
    // The version first: a later build may lay out the rest differently.
    const std::optional<int> version = number<int>(parts[0]);
    if (!version || *version < 1) return refused(parts[0].empty() ? Fault::TRUNCATED : Fault::DAMAGED);
    if (*version > VERSION) return refused(Fault::NEWER, *version);
    // Fewer than four parts means the end is missing; no dot appears in base64url, so more than
    // four cannot come from encode.
    if (parts.size() < 4) return refused(Fault::TRUNCATED, *version);
    if (parts.size() > 4) return refused(Fault::DAMAGED, *version);
    const std::optional<std::size_t> size = number<std::size_t>(parts[1]);
    const std::optional<std::uint32_t> crc = parts[2].size() == 8 ? number<std::uint32_t>(parts[2], 16) : std::nullopt;
    if (!size || *size > MAX_PAYLOAD_BYTES || !crc) return refused(Fault::DAMAGED, *version);
    // Base64 without padding: a cut anywhere in the body leaves fewer characters than the bytes need.
    const std::size_t body_chars = (*size * 4 + 2) / 3;
    if (parts[3].size() < body_chars) return refused(Fault::TRUNCATED, *version);
    const std::optional<Bytes> body = parts[3].size() == body_chars ? from_base64url(parts[3]) : std::nullopt;
    // The CRC covers the compressed bytes, so damage is found before anything is inflated.
    if (!body || body->size() != *size || crc_of(*body) != *crc) return refused(Fault::DAMAGED, *version);
    const std::optional<std::string> payload = inflate_all(*body);
    std::optional<engine::SlotEntries> rows = payload ? rows_of(*payload) : std::nullopt;
    if (!rows) return refused(Fault::DAMAGED, *version);
    Decoded d;
    d.rows = std::move(*rows);
    d.version = *version;
    return d;
}

std::string fault_message(const Decoded& decoded) {
    switch (decoded.fault) {
        case Fault::NONE:
            return {};
        case Fault::FOREIGN:
            return "这不是飞升之路的存档文本";
        case Fault::NEWER:
            return "存档文本来自更新的版本（第 " + std::to_string(decoded.version) + " 版），请先更新游戏";
        case Fault::TRUNCATED:
            return "存档文本不完整，可能没有复制全";
        case Fault::DAMAGED:
            return "存档文本已损坏（校验不符）";
    }
    return {};
}

}  // namespace game::slot_text
