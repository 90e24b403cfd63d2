/*
 * Fills a store tab once, in ready: with the page built from page_scene, or with a centred note.
 * No pointer to the page is kept; get_page looks it up among the children by its fixed name, and
 * update_ui reaches it through the StoreTab interface.
 */
#include "game/store/store_tab_slot.h"

#include <memory>

#include "engine/core/services.h"
#include "engine/scene/scene_file.h"
#include "engine/ui/label.h"
#include "game/global/builder.h"

namespace game {

namespace {

constexpr const char* PAGE_NAME = "Page";

}  // namespace

const engine::ClassInfo& StoreTabSlot::static_class_info() {
    static const engine::ClassInfo info = [] {
        engine::ClassInfo i("StoreTabSlot", &engine::Control::static_class_info());
        // Has to be set before ready, which reads it once; a later change does not replace the
        // page.
        i.property("page_scene", &StoreTabSlot::get_page_scene, &StoreTabSlot::set_page_scene);
        return i;
    }();
    return info;
}

engine::Control* StoreTabSlot::get_page() const { return get_node_as<engine::Control>(PAGE_NAME); }

void StoreTabSlot::ready() {
    std::unique_ptr<engine::Node> page;
    if (!page_scene_.empty() && engine::service<engine::SceneLoader>().exists(page_scene_))
        page = engine::service<Builder>().build(page_scene_);
    // An empty page, or one whose root is not a Control, falls through to the note.
    if (auto* control = dynamic_cast<engine::Control*>(page.get())) {
        control->set_name(PAGE_NAME);
        control->set_anchors_preset(engine::LayoutPreset::FULL_RECT);
        add_child(std::move(page));
        return;
    }
    auto note = std::make_unique<engine::Label>(MISSING_TEXT);
    note->set_name("MissingNote");
    note->set_anchors_preset(engine::LayoutPreset::FULL_RECT);
    note->set_align(engine::TextAlign::CENTER);
    note->set_vertical_align(engine::VerticalAlign::CENTER);
    add_child(std::move(note));
}

void StoreTabSlot::update_ui() {
    // The note has another name and a page need not implement StoreTab; in both cases nothing is
    // redrawn.
    if (auto* tab = dynamic_cast<StoreTab*>(get_page())) tab->update_ui();
}

}  // namespace game
