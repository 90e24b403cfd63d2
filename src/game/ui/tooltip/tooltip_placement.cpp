#include "game/ui/tooltip/tooltip_placement.h"

#include <algorithm>

#include "engine/render/view.h"
#include "engine/ui/control.h"
#include "engine/ui/gui.h"

namespace game {

engine::Vec2 tooltip_origin(engine::Vec2 pointer, engine::Vec2 size, engine::Vec2 area) {
    engine::Vec2 at = pointer + TOOLTIP_POINTER_OFFSET;
    if (at.x + size.x > area.x) at.x -= size.x;
    if (at.y + size.y > area.y) at.y -= size.y;
    // A flip near the opposite edge may push a box out there; keep what fits in the area.
    at.x = std::clamp(at.x, 0.0, std::max(0.0, area.x - size.x));
    at.y = std::clamp(at.y, 0.0, std::max(0.0, area.y - size.y));
    return at;
}

engine::Vec2 last_pointer_position(const engine::Gui& gui) {
    if (const auto pointer = gui.last_pointer_position()) return *pointer;
    const engine::Control* at = gui.get_focus_owner();
    if (!at) return {engine::CANVAS_WIDTH / 2, engine::CANVAS_HEIGHT / 2};
    const engine::Vec2 size = at->get_size();
    return gui.screen_transform_of(*at).xform({size.x / 2, size.y / 2});
}

}  // namespace game
