// The settings of a slot (the volumes), their page and the gift-code panel it opens.
#include <memory>

#include "engine/scene/node_classes.h"
#include "game/global/builder.h"
#include "game/global/event_bus.h"
#include "game/global/game_systems.h"
#include "game/global/sound_manager.h"
#include "game/global/system_installer.h"
#include "game/global/tessel_saver.h"
#include "game/ui/hud/hud_pages.h"
#include "game/ui/settings/cd_key_panel.h"
#include "game/ui/settings/setting_ui.h"
#include "game/ui/settings/settings_state.h"

namespace game {

// Makes the settings known to the game: the state as a service, the page and the gift-code panel
// as node classes and prefabs, and the page as the HUD's SETTING entry.
void install_settings_system(SystemInstaller& system) {
    // The three services are fetched when this factory runs, not when it is added. The state keeps
    // a reference to the sound manager, which must therefore outlive it.
    system.add_service<SettingsState>([](engine::Services& services) {
        return std::make_unique<SettingsState>(services.get<EventBus>(), services.get<TesselSaver>(),
                                               services.get<SoundManager>());
    });
    system.node_classes().add<SettingUi>("SettingUi");
    system.node_classes().add<CDkeyPanel>("CDkeyPanel");
    system.catalogue().add({SettingUi::SCENE, CDkeyPanel::SCENE});
    system.pages().add(
        {.page = PAGE::SETTING, .prefab = std::string(SettingUi::SCENE), .button = "SettingBtn", .label = "设置"});
}

}  // namespace game
