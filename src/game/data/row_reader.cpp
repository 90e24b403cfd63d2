/*
 * Turns single JSON values into a row's integers, reals, booleans and text, and words the fault
 * when a value does not fit. The templates in the header walk objects and lists down to the scalar
 * reads here; each stores its value and returns true, or returns through fail(), whose false ends
 * the walk at once. peek_id needs no reader, so a row's id can be found before the reader that
 * names it is built.
 */
#include "game/data/row_reader.h"

#include <limits>

namespace game::Schema {

std::optional<std::int64_t> RowReader::peek_id(const Json& json) {
    if (!json.is_object()) return std::nullopt;
    const auto it = json.find("id");
    if (it == json.end()) return std::nullopt;
    // The library counts an unsigned number as an integer too, so this case comes first. Otherwise
    // 9223372036854775808 would wrap to a negative id; here it gives none.
    if (it->is_number_unsigned()) {
        const auto n = it->get<std::uint64_t>();
        if (n > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) return std::nullopt;
        return static_cast<std::int64_t>(n);
    }
    if (it->is_number_integer()) return it->get<std::int64_t>();
    return std::nullopt;
}

std::string_view RowReader::kind_name(const Json& json) {
    switch (json.type()) {
        case Json::value_t::null:
            return "空值";
        case Json::value_t::boolean:
            return "布尔值";
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned:
            return "整数";
        case Json::value_t::number_float:
            return "小数";
        case Json::value_t::string:
            return "文本";
        case Json::value_t::array:
            return "列表";
        case Json::value_t::object:
            return "对象";
        default:
            return "其他值";
    }
}

// The result is false on each call, so a read can report and stop in one return statement.
bool RowReader::fail(const std::string& path, std::string_view fault) {
    error_ = "数据表 " + std::string(file_) + " [" + std::to_string(row_) + "]";
    if (id_) error_ += " (id " + std::to_string(*id_) + ")";
    if (!path.empty()) error_ += " 字段 " + path;
    error_ += "：";
    error_ += fault;
    return false;
}

bool RowReader::read(const Json& json, std::int64_t& out, const std::string& path) {
    if (json.is_number_unsigned()) {
        const auto n = json.get<std::uint64_t>();
        if (n > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) return fail(path, "超出整数范围");
        out = static_cast<std::int64_t>(n);
        return true;
    }
    // Only signed integers get here. 5.0 is a real to the parser and is refused.
    if (json.is_number_integer()) {
        out = json.get<std::int64_t>();
        return true;
    }
    return fail(path, "应为整数，实为" + std::string(kind_name(json)));
}

bool RowReader::read(const Json& json, double& out, const std::string& path) {
    // An integer is a fine real: tables write 5 for 5.0.
    if (!json.is_number()) return fail(path, "应为数字，实为" + std::string(kind_name(json)));
    out = json.get<double>();
    return true;
}

bool RowReader::read(const Json& json, bool& out, const std::string& path) {
    if (!json.is_boolean()) return fail(path, "应为布尔值，实为" + std::string(kind_name(json)));
    out = json.get<bool>();
    return true;
}

bool RowReader::read(const Json& json, std::string& out, const std::string& path) {
    if (!json.is_string()) return fail(path, "应为文本，实为" + std::string(kind_name(json)));
    out = json.get<std::string>();
    return true;
}

}  // namespace game::Schema
