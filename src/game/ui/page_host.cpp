#include "game/ui/page_host.h"

#include <vector>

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

const engine::ClassInfo& PagePanel::static_class_info() {
    static const engine::ClassInfo info("PagePanel", &engine::Control::static_class_info());
    return info;
}

namespace {

// Open panels below `node`, in tree order; a hidden branch holds none that shows.
void collect_open_panels(engine::Node& node, std::vector<PagePanel*>& out) {
    for (engine::Node* child : node.get_children()) {
        if (child->is_queued_for_deletion()) continue;
        if (const auto* drawn = dynamic_cast<const engine::Node2D*>(child); drawn && !drawn->is_visible()) continue;
        if (auto* panel = dynamic_cast<PagePanel*>(child)) out.push_back(panel);
        collect_open_panels(*child, out);
    }
}

}  // namespace

PagePanel* topmost_open_panel(engine::Node& page) {
    std::vector<PagePanel*> open;
    collect_open_panels(page, open);
    return open.empty() ? nullptr : open.back();
}

void close_open_panels(engine::Node& page) {
    std::vector<PagePanel*> open;
    collect_open_panels(page, open);
    // A panel's close may free it at the end of the frame, never at once, so the list stays valid.
    for (auto it = open.rbegin(); it != open.rend(); ++it) (*it)->close_panel();
}

}  // namespace game
