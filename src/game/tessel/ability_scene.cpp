#include "game/tessel/ability_scene.h"

#include "game/tessel/tessel_ability.h"

namespace game {

void AbilityScene::start_countdown(double seconds) { start(count_down(seconds)); }

engine::Task AbilityScene::count_down(double seconds) {
    co_await wait(seconds);
    // Freed earlier in this frame (un_active): its end is already decided.
    if (!is_queued_for_deletion()) timeout();
}

}  // namespace game
