// RowReader: fills one table row from its JSON object, strictly: every key of the row's fields() must be
// there with the right kind, and no other key may be (a typo in a table must not pass as a default).
// A short-lived helper used by Table::load; it keeps the first fault as one message naming the table file,
// the row index (and id when known) and the field path, e.g. "compute_values[1].value".
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace game::Schema {

// A row struct: it lists its JSON keys and members.
template <class R>
concept TableRow = requires {
    R::fields();
};

class RowReader {
public:
    using Json = nlohmann::json;

    // `row` is the index in the file's array (from 0); `id` is named in messages when it is known.
    RowReader(std::string_view file, std::size_t row, std::optional<std::int64_t> id)
        : file_(file), row_(row), id_(id) {}

    // False at the first fault; error() then says where and what.
    template <TableRow R>
    bool read_row(const Json& json, R& row) {
        return read(json, row, std::string{});
    }
    const std::string& error() const { return error_; }

    // The row's id if the object has a usable one, so that messages about other fields can name it.
    static std::optional<std::int64_t> peek_id(const Json& json);
    // "列表", "文本", ... for messages.
    static std::string_view kind_name(const Json& json);

private:
    bool fail(const std::string& path, std::string_view fault);

    bool read(const Json& json, std::int64_t& out, const std::string& path);
    bool read(const Json& json, double& out, const std::string& path);
    bool read(const Json& json, bool& out, const std::string& path);
    bool read(const Json& json, std::string& out, const std::string& path);

    // A pair such as an offset or a range: exactly N numbers.
    template <class T, std::size_t N>
    bool read(const Json& json, std::array<T, N>& out, const std::string& path) {
        if (!json.is_array() || json.size() != N) {
            std::string fault = "应为 " + std::to_string(N) + " 个数的列表，";
            fault +=
                json.is_array() ? "实有 " + std::to_string(json.size()) + " 个" : "实为" + std::string(kind_name(json));
            return fail(path, fault);
        }
        for (std::size_t i = 0; i < N; ++i)
            if (!read(json[i], out[i], path + "[" + std::to_string(i) + "]")) return false;
        return true;
    }

    template <class T>
    bool read(const Json& json, std::vector<T>& out, const std::string& path) {
        if (!json.is_array()) return fail(path, "应为列表，实为" + std::string(kind_name(json)));
        out.clear();
        out.reserve(json.size());
        for (std::size_t i = 0; i < json.size(); ++i) {
            out.emplace_back();
            if (!read(json[i], out.back(), path + "[" + std::to_string(i) + "]")) return false;
        }
        return true;
    }

    template <TableRow R>
    bool read(const Json& json, R& row, const std::string& path) {
        if (!json.is_object()) return fail(path, "应为对象，实为" + std::string(kind_name(json)));
        constexpr auto fields = R::fields();
        const bool filled = std::apply(
            [&](const auto&... f) { return (read_field(json, f.key, row.*(f.member), path) && ...); }, fields);
        if (!filled) return false;
        for (const auto& [key, value] : json.items()) {
            const bool known = std::apply([&](const auto&... f) { return ((f.key == key) || ...); }, fields);
            if (!known) return fail(child(path, key), "未知字段");
        }
        return true;
    }

    template <class T>
    bool read_field(const Json& json, std::string_view key, T& member, const std::string& path) {
        const auto it = json.find(key);
        if (it == json.end()) return fail(child(path, key), "缺少");
        return read(*it, member, child(path, key));
    }

    static std::string child(const std::string& path, std::string_view key) {
        return path.empty() ? std::string(key) : path + "." + std::string(key);
    }

    std::string_view file_;
    std::size_t row_;
    std::optional<std::int64_t> id_;
    std::string error_;
};

}  // namespace game::Schema
