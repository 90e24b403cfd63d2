// Registration of the stat, buff and ability records (so saves can build them by "$type") and of the
// buff manager node class (so prefabs can name it). Called once at start-up; the registries own nothing of ours.
#pragma once

namespace engine {
class NodeClasses;
class RecordTypes;
}  // namespace engine

namespace game {

// CharacterData, TesselComputeData, TesselBaseBuff, TesselAbility.
void register_tessel_types(engine::RecordTypes& types);
// "TesselBuffManager".
void register_tessel_node_classes(engine::NodeClasses& classes);

}  // namespace game
