// The screens before the world: the boot screen, the main menu with its save slots, character creation and the
// intro.
#include "engine/scene/node_classes.h"
#include "game/global/builder.h"
#include "game/global/game_systems.h"
#include "game/global/system_installer.h"
#include "game/ui/front/boot_splash.h"
#include "game/ui/front/creat_character.h"
#include "game/ui/front/main_menu.h"
#include "game/ui/front/save_panel_item.h"
#include "game/ui/front/start_cut.h"
#include "game/ui/front/word_filter.h"

namespace game {

void install_front_system(SystemInstaller& system) {
    engine::NodeClasses& classes = system.node_classes();
    classes.add<BootSplash>("BootSplash");
    classes.add<MainMenu>("MainMenu");
    classes.add<SavePanelItem>("SavePanelItem");
    classes.add<CreatCharacter>("CreatCharacter");
    classes.add<WordFilter>("WordFilter");
    classes.add<StartCut>("StartCut");

    system.catalogue().add({prefabs::BOOT_SPLASH, prefabs::MAIN_MENU, StartCut::SCENE, "Scene/UI/SavePanelItem",
                            "Scene/UI/CreatCharacter"});
}

}  // namespace game
