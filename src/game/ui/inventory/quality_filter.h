// The toggle column of qualities that the automatic recycling panel and the recycle panel share: toggles named
// like the EQUIPMENT_QUALITY members, each showing its quality's word. The column and its toggles belong to the
// panel's scene; this only reads and labels them.
#pragma once

#include <functional>
#include <optional>

#include "game/global/const.h"

namespace engine {
class BaseButton;
class Node;
}  // namespace engine

namespace game {

// The quality a toggle stands for, by its name; nullopt for another name.
std::optional<Const::EQUIPMENT_QUALITY> toggle_quality(const engine::BaseButton& toggle);

// Calls `each` for every toggle of `column` that names a quality (others are skipped with a warning), after
// giving it its quality word.
void for_each_quality_toggle(engine::Node& column,
                             const std::function<void(engine::BaseButton&, Const::EQUIPMENT_QUALITY)>& each);

}  // namespace game
