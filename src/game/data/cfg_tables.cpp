/*
 * Reads table files into JSON and fills a whole CfgTables from them. load_from() wraps the data
 * root in a loader, build() calls that loader with one table name after another and hands the JSON
 * to the table's own load(). A loader reports failure as text in TableSource::error, and build()
 * passes the first such text on to its caller.
 */
#include "game/data/cfg_tables.h"

#include <exception>
#include <iterator>
#include <system_error>
#include <utility>

#include "engine/core/read_file.h"

namespace game::Schema {

std::filesystem::path table_file(const std::filesystem::path& data_root, std::string_view file_name) {
    return data_root / "DataBase" / "output" / (std::string(file_name) + ".json");
}

TableSource read_table_file(const std::filesystem::path& file) {
    TableSource source;
    std::error_code ec;
    // With the error_code argument a failed query does not throw; it gives false and counts as a
    // missing file.
    if (!std::filesystem::exists(file, ec)) {
        source.error = "缺少数据表 " + file.string();
        return source;
    }
    // A directory passes the test above, so it is turned away here.
    if (!std::filesystem::is_regular_file(file, ec)) {
        source.error = "数据表 " + file.string() + " 不是文件";
        return source;
    }
    std::string text;
    if (!engine::read_file(file, text)) {
        source.error = "无法读取数据表 " + file.string();
        return source;
    }
    try {
        source.json = nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        // what() reads "[json.exception.parse_error.101] parse error at line 3, column 7: ..."; keep the
        // position and the reason, drop the library's tag.
        std::string what = e.what();
        if (const auto tag_end = what.find("] "); what.starts_with("[json.exception") && tag_end != std::string::npos)
            what.erase(0, tag_end + 2);
        source.error = "数据表 " + file.string() + " 不是有效的 JSON：" + what;
    } catch (const std::exception& e) {
        source.error = "数据表 " + file.string() + " 读取失败：" + e.what();
    }
    return source;
}

TableLoader file_table_loader(std::filesystem::path data_root) {
    return [root = std::move(data_root)](const std::string& file_name) {
        return read_table_file(table_file(root, file_name));
    };
}

bool CfgTables::build(const TableLoader& loader, std::string& error) {
    if (!loader) {
        error = "没有数据表的读取方式";
        return false;
    }
    // Rows go into a separate object, and a failed build discards them with it.
    CfgTables fresh;
    bool ok = true;
    fresh.for_each_table([&](std::string_view name, auto& table) {
        // The visit cannot be stopped midway, so after a failure the remaining calls return at
        // once and the first message survives.
        if (!ok) return;
        TableSource source;
        try {
            source = loader(std::string(name));
        } catch (const std::exception& e) {
            // A loader may be any function, so an exception from it becomes an ordinary error
            // text.
            source.error = "数据表 " + std::string(name) + " 读取失败：" + e.what();
        }
        if (!source.error.empty()) {
            error = std::move(source.error);
            ok = false;
            return;
        }
        ok = table.load(source.json, name, error);
    });
    if (ok) *this = std::move(fresh);
    return ok;
}

bool CfgTables::load_from(const std::filesystem::path& data_root, std::string& error) {
    return build(file_table_loader(data_root), error);
}

std::vector<std::string_view> CfgTables::file_names() {
    std::vector<std::string_view> names;
    // An empty instance will do, because only the names are read.
    const CfgTables none;
    none.for_each_table([&](std::string_view name, const auto&) { names.push_back(name); });
    return names;
}

}  // namespace game::Schema
