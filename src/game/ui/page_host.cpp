#include "game/ui/page_host.h"

#include "engine/core/services.h"
#include "game/ui/interface_click.h"

namespace game {

PageHost* find_page_host(engine::Node& from) {
    for (engine::Node* node = &from; node; node = node->get_parent())
        if (auto* host = dynamic_cast<PageHost*>(node)) return host;
    return nullptr;
}

void return_home(engine::Node& from) {
    play_interface_click();
    if (PageHost* host = find_page_host(from)) host->change_page(PAGE::HOME);
}

}  // namespace game
