// WheatherData: one weather of the weather table as the world uses it (name, text, the prefab it places).
// Built per call by Master.get_wheather_by_id; the world holds the current one.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/record.h"

namespace game {

class WheatherData : public engine::RecordOf<WheatherData> {
public:
    std::int64_t id = 0;
    std::string name;
    std::string desc;
    std::string scene_path;  // prefab path under "Scene/Perfabs/Wheathers/"

    static const engine::ClassInfo& static_class_info();
};

using WheatherDataPtr = std::shared_ptr<WheatherData>;

}  // namespace game
