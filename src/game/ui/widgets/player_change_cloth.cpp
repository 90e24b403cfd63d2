/*
 * Ties three pickers to one figure: ready() dresses the figure in each picker's starting picture,
 * then listens for changes. A single table links slot names to picker nodes, and everything else
 * goes through it.
 */
#include "game/ui/widgets/player_change_cloth.h"

#include "engine/animation/animation_player.h"
#include "game/characters/player_display.h"
#include "game/ui/widgets/toggle_button.h"

namespace game {

namespace {

struct Slot {
    std::string_view name;
    const char* toggle;  // unique name of its picker
};

// The name is also what show_look() receives, so it has to be one the figure knows; a further slot
// needs an entry here and its picker in the prefab.
constexpr Slot SLOTS[] = {{"head", "%HeadToggle"}, {"body", "%BodyToggle"}, {"weapon", "%WeaponToggle"}};

}  // namespace

const engine::ClassInfo& PlayerChangeCloth::static_class_info() {
    static const engine::ClassInfo info("PlayerChangeCloth", &engine::Control::static_class_info());
    return info;
}

ToggleButton* PlayerChangeCloth::toggle(std::string_view slot) const {
    for (const Slot& s : SLOTS)
        if (s.name == slot) return get_node_as<ToggleButton>(s.toggle);
    return nullptr;
}

std::string PlayerChangeCloth::chosen(std::string_view slot) const {
    const ToggleButton* picker = toggle(slot);
    // Empty for a missing picker as well, which show_choice() treats as nothing to show.
    return picker ? picker->current_image() : std::string();
}

void PlayerChangeCloth::ready() {
    for (const Slot& s : SLOTS) {
        auto* picker = get_node_as<ToggleButton>(s.toggle);
        if (!picker) continue;
        show_choice(s.name);
        // The capture copies a view of a string literal, so it stays valid after the loop has
        // ended.
        picker->changed.connect(*this, [this, slot = s.name] {
            show_choice(slot);
            restart_idle();
        });
    }
}

void PlayerChangeCloth::show_choice(std::string_view slot) {
    auto* figure = get_node_as<PlayerDisplay>("%Figure");
    const std::string picture = chosen(slot);
    // A picker passing its end reports once before it wraps; the figure keeps its picture until then.
    if (figure && !picture.empty()) figure->show_look(slot, picture);
}

void PlayerChangeCloth::restart_idle() {
    auto* player = get_node_as<engine::AnimationPlayer>("%Figure/Skeleton/AnimationPlayer");
    if (!player) return;
    // Stopped first so that the clip starts over even when it is already playing.
    player->stop();
    player->play(IDLE_CLIP);
}

}  // namespace game
