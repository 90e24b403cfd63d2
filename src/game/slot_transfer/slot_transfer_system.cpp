// Moving a slot between machines as one line of text: the panel the settings page opens.
#include "engine/scene/node_classes.h"
#include "game/global/builder.h"
#include "game/global/game_systems.h"
#include "game/global/system_installer.h"
#include "game/slot_transfer/slot_transfer_panel.h"

namespace game {

void install_slot_transfer_system(SystemInstaller& system) {
    system.node_classes().add<SlotTransferPanel>("SlotTransferPanel");
    system.catalogue().add({SlotTransferPanel::SCENE});
}

}  // namespace game
