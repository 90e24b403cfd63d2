/*
 * Lists the two fields of Memory by name, in a table built on the first call.
 */
#include "game/records/memory.h"

namespace game {

const engine::ClassInfo& Memory::static_class_info() {
    static const engine::ClassInfo info = [] {
        engine::ClassInfo i("Memory");
        i.field("target_id", &Memory::target_id).field("num", &Memory::num);
        return i;
    }();
    return info;
}

}  // namespace game
