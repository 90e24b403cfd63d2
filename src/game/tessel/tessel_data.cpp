/*
 * Builds the TesselData class description once, on the first call.
 */
#include "game/tessel/tessel_data.h"

namespace game {

const engine::ClassInfo& TesselData::static_class_info() {
    static const engine::ClassInfo info("TesselData");
    return info;
}

}  // namespace game
