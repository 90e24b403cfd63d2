// Table<Row>: one data table, its rows in file order and by id. It owns its rows and hands them out shared
// (std::shared_ptr<const Row>), so the list and the map give the very same row objects.
// CfgTables holds one Table per file; Master keeps the rows it needs.
#pragma once

#include <cstdint>
#include <exception>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/row_reader.h"

namespace game::Schema {

template <TableRow Row>
class Table {
public:
    using RowType = Row;
    using RowPtr = std::shared_ptr<const Row>;
    using DataMap = std::map<std::int64_t, RowPtr>;

    // Every row in file order, duplicates included.
    const std::vector<RowPtr>& get_data_list() const { return list_; }
    // id → row; of two rows with one id the later is here.
    const DataMap& get_data_map() const { return map_; }
    // The row with this id, or null.
    RowPtr get_item(std::int64_t id) const {
        const auto it = map_.find(id);
        return it == map_.end() ? nullptr : it->second;
    }

    // Replaces the rows with those of `rows`, the file's parsed top level. At the first fault: false, `error`
    // names `file_name`, the row and the field, and the table keeps what it had.
    bool load(const nlohmann::json& rows, std::string_view file_name, std::string& error) {
        try {
            if (!rows.is_array()) {
                error = "数据表 " + std::string(file_name) + "：顶层应为列表，实为" +
                        std::string(RowReader::kind_name(rows));
                return false;
            }
            std::vector<RowPtr> list;
            DataMap map;
            list.reserve(rows.size());
            for (std::size_t i = 0; i < rows.size(); ++i) {
                RowReader reader(file_name, i, RowReader::peek_id(rows[i]));
                auto row = std::make_shared<Row>();
                if (!reader.read_row(rows[i], *row)) {
                    error = reader.error();
                    return false;
                }
                map[row->id] = row;
                list.push_back(std::move(row));
            }
            list_ = std::move(list);
            map_ = std::move(map);
            return true;
        } catch (const std::exception& e) {
            // The reader checks kinds before it converts, so this is only running out of memory and the like.
            error = "数据表 " + std::string(file_name) + "：读取失败 " + e.what();
            return false;
        }
    }

private:
    std::vector<RowPtr> list_;
    DataMap map_;
};

}  // namespace game::Schema
