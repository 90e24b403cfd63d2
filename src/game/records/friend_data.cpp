/*
 * Describes a companion's fields to the engine, so they can be reached by name.
 */
#include "game/records/friend_data.h"

namespace game {

const engine::ClassInfo& FriendData::static_class_info() {
    static const engine::ClassInfo info = [] {
        using F = FriendData;
        engine::ClassInfo i("FriendData");
        // memory and pro are bound with their setters, so an assignment by name keeps the caps of
        // 6 and 3.
        i.field("name", &F::name)
            .field("id", &F::id)
            .field("quality", &F::quality)
            .field("icon_path", &F::icon_path)
            .field("skin_name", &F::skin_name)
            .field("character_data", &F::character_data)
            .field("memory", &F::memory_, &F::set_memory)
            .field("pro", &F::pro_, &F::set_pro)
            .field("need_pole", &F::need_pole);
        return i;
    }();
    return info;
}

}  // namespace game
