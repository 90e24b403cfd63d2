// The list of the game's systems, one line each, in install order: the records the others hold first, then the
// battle field, then the interface. SYSTEM(name) is installed by `install_<name>_system(SystemInstaller&)`, which
// its folder defines in <name>_system.cpp. A new system adds its line here and nothing else outside its folder.
#pragma once

#define ASCEND_GAME_SYSTEMS(SYSTEM) \
    SYSTEM(tessel)                  \
    SYSTEM(resources)               \
    SYSTEM(items)                   \
    SYSTEM(records)                 \
    SYSTEM(rewards)                 \
    SYSTEM(combat)                  \
    SYSTEM(characters)              \
    SYSTEM(abilities)               \
    SYSTEM(field)                   \
    SYSTEM(drops)                   \
    SYSTEM(world)                   \
    SYSTEM(widgets)                 \
    SYSTEM(inventory)               \
    SYSTEM(tooltip)                 \
    SYSTEM(storage)                 \
    SYSTEM(skills)                  \
    SYSTEM(forge)                   \
    SYSTEM(store)                   \
    SYSTEM(talent_tree)             \
    SYSTEM(ascension)               \
    SYSTEM(friends)                 \
    SYSTEM(gacha)                   \
    SYSTEM(dungeons)                \
    SYSTEM(tower)                   \
    SYSTEM(challenges)              \
    SYSTEM(ranking)                 \
    SYSTEM(quests)                  \
    SYSTEM(calendar)                \
    SYSTEM(hud)                     \
    SYSTEM(front)                   \
    SYSTEM(settings)                \
    SYSTEM(slot_transfer)           \
    SYSTEM(welcome)                 \
    SYSTEM(statistics)

namespace game {

class SystemInstaller;

#define ASCEND_DECLARE_SYSTEM(name) void install_##name##_system(SystemInstaller& system);
ASCEND_GAME_SYSTEMS(ASCEND_DECLARE_SYSTEM)
#undef ASCEND_DECLARE_SYSTEM

// Every system of the list, in its order.
void install_game_systems(SystemInstaller& system);

}  // namespace game
