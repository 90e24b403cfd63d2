// The map pieces and the weathers.
#include "engine/scene/node_classes.h"
#include "game/field/ambient_sound.h"
#include "game/field/hot_wheather.h"
#include "game/field/map_boundary.h"
#include "game/field/map_ground.h"
#include "game/field/ocean_wheater.h"
#include "game/field/rainy_day.h"
#include "game/field/snowy_day.h"
#include "game/field/wheather_scene.h"
#include "game/global/builder.h"
#include "game/global/game_systems.h"
#include "game/global/system_installer.h"

namespace game {

// The names must match those in the map and weather prefabs. The list repeats
// register_field_node_classes(), so the two have to change together.
void install_field_system(SystemInstaller& system) {
    engine::NodeClasses& classes = system.node_classes();
    classes.add<MapGround>("MapGround");
    classes.add<MapBoundary>("MapBoundary");
    classes.add<AmbientSound>("AmbientSound");
    classes.add<WheatherScene>("WheatherScene");
    classes.add<HotWheather>("HotWheather");
    classes.add<OceanWheater>("OceanWheater");
    classes.add<RainyDay>("RainyDay");
    classes.add<SnowyDay>("SnowyDay");
    // The weathers are catalogued by directory instead of by scene path, so another prefab of an
    // existing class needs no line here, while a new class still needs its add() above.
    system.catalogue().add_directory(prefabs::WEATHERS_DIR);
}

}  // namespace game
