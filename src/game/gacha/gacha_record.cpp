/*
 * Describes a history record to the engine, pairing each field name with its member once, on the
 * first call, so that generic code can reach them.
 */
#include "game/gacha/gacha_record.h"

namespace game {

const engine::ClassInfo& GachaRecord::static_class_info() {
    static const engine::ClassInfo info = [] {
        using R = GachaRecord;
        engine::ClassInfo i("GachaRecord");
        i.field("time", &R::time)
            .field("pool", &R::pool)
            .field("type", &R::type)
            .field("value", &R::value)
            .field("duplicate", &R::duplicate);
        return i;
    }();
    return info;
}

}  // namespace game
