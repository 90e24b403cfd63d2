/*
 * Joins a logical path to the scene loader's root and reads the file there. The path is checked
 * first, so one that fails is_safe_path never reaches the file system.
 */
#include "game/ui/front/data_text.h"

#include <iterator>

#include "engine/core/log.h"
#include "engine/core/read_file.h"
#include "engine/core/services.h"
#include "engine/scene/scene_file.h"

namespace game {

bool read_data_text(std::string_view logical_path, std::string& out) {
    if (!engine::SceneLoader::is_safe_path(logical_path)) {
        engine::log_error("不安全的数据路径: {}", logical_path);
        return false;
    }
    const auto file = engine::service<engine::SceneLoader>().root() / std::string(logical_path);
    if (engine::read_file(file, out)) return true;
    engine::log_error("数据文件无法读取: {}", file.string());
    return false;
}

}  // namespace game
