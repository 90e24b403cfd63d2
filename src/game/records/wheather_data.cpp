/*
 * Describes a weather's fields to the engine; scene_path is kept as plain text, and placing the
 * prefab is left to the record's user.
 */
#include "game/records/wheather_data.h"

namespace game {

const engine::ClassInfo& WheatherData::static_class_info() {
    static const engine::ClassInfo info = [] {
        engine::ClassInfo i("WheatherData");
        i.field("id", &WheatherData::id)
            .field("name", &WheatherData::name)
            .field("desc", &WheatherData::desc)
            .field("scene_path", &WheatherData::scene_path);
        return i;
    }();
    return info;
}

}  // namespace game
