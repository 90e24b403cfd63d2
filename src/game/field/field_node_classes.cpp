/*
 * Maps the class names found in scene files to the C++ types built for them.
 */
#include "game/field/field_node_classes.h"

#include "engine/scene/node_classes.h"
#include "game/field/ambient_sound.h"
#include "game/field/hot_wheather.h"
#include "game/field/map_boundary.h"
#include "game/field/map_ground.h"
#include "game/field/ocean_wheater.h"
#include "game/field/rainy_day.h"
#include "game/field/snowy_day.h"
#include "game/field/wheather_scene.h"

namespace game {

// install_field_system() holds the same pairs, so a class added, removed or renamed here needs the
// same change there to keep both lists equal.
void register_field_node_classes(engine::NodeClasses& classes) {
    classes.add<MapGround>("MapGround");
    classes.add<MapBoundary>("MapBoundary");
    classes.add<AmbientSound>("AmbientSound");
    classes.add<WheatherScene>("WheatherScene");
    classes.add<HotWheather>("HotWheather");
    classes.add<OceanWheater>("OceanWheater");
    classes.add<RainyDay>("RainyDay");
    classes.add<SnowyDay>("SnowyDay");
}

}  // namespace game
