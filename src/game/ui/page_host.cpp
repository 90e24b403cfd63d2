#include "game/ui/page_host.h"

#include "engine/core/services.h"
#include "game/global/master.h"
#include "game/global/sound_manager.h"

namespace game {

PageHost* find_page_host(engine::Node& from) {
    for (engine::Node* node = &from; node; node = node->get_parent())
        if (auto* host = dynamic_cast<PageHost*>(node)) return host;
    return nullptr;
}

void return_home(engine::Node& from) {
    engine::service<SoundManager>().play_ui_sound(Master::CLICK_SOUNDS);
    if (PageHost* host = find_page_host(from)) host->change_page(PAGE::HOME);
}

}  // namespace game
