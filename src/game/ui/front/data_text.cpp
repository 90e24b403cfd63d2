#include "game/ui/front/data_text.h"

#include <fstream>
#include <iterator>

#include "engine/core/log.h"
#include "engine/core/services.h"
#include "engine/scene/scene_file.h"

namespace game {

bool read_data_text(std::string_view logical_path, std::string& out) {
    if (!engine::SceneLoader::is_safe_path(logical_path)) {
        engine::log_error("不安全的数据路径: {}", logical_path);
        return false;
    }
    const auto file = engine::service<engine::SceneLoader>().root() / std::string(logical_path);
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        engine::log_error("数据文件无法读取: {}", file.string());
        return false;
    }
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

}  // namespace game
