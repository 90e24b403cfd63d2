/*
 * Pairs the front-end node classes with their names in the registry the caller passes. Each string
 * must match the name written in the scene files, or a registry filled here will not know that
 * class.
 */
#include "game/ui/front/front_node_classes.h"

#include "engine/scene/node_classes.h"
#include "game/ui/front/boot_splash.h"
#include "game/ui/front/creat_character.h"
#include "game/ui/front/main_menu.h"
#include "game/ui/front/save_panel_item.h"
#include "game/ui/front/start_cut.h"
#include "game/ui/front/word_filter.h"

namespace game {

void register_front_node_classes(engine::NodeClasses& classes) {
    classes.add<BootSplash>("BootSplash");
    classes.add<MainMenu>("MainMenu");
    classes.add<SavePanelItem>("SavePanelItem");
    classes.add<CreatCharacter>("CreatCharacter");
    classes.add<WordFilter>("WordFilter");
    classes.add<StartCut>("StartCut");
}

}  // namespace game
