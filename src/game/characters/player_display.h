// PlayerDisplay: the display-only figure of the hero on the character screens. A rig of its own whose head,
// weapon and body show what the hero wears (where a slot is empty, the look chosen at creation, else the
// default), kept in step with the equipment events. Owned by the screen that shows it; it reads the hero's
// record through Master.player_data. Character creation dresses it with the choice being made.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/node2d.h"
#include "game/global/const.h"

namespace engine {
class Sprite2D;
}

namespace game {

class PlayerDisplay : public engine::Node2D {
public:
    static const engine::ClassInfo& static_class_info();
    const engine::ClassInfo& class_info() const override { return static_class_info(); }

    // The picture of "head", "weapon" or "body" (nullptr for another slot or a figure without its rig).
    engine::Sprite2D* get_sprite(std::string_view slot) const;
    // Puts `texture` on the slot's bone, anchored as the rig anchors its own parts (the hero does the same).
    void show_look(std::string_view slot, const std::string& texture);

    void ready() override;

private:
    // The worn item's picture for this type, else the slot's default look.
    void show_worn(Const::EQUIPMENT_TYPE type);
};

}  // namespace game
