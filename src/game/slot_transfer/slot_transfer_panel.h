// SlotTransferPanel: the settings page's panel (prefab "Scene/UI/SlotTransferPanel") that moves a slot between
// machines as one line of text. Export saves the current slot, makes its line and copies it to the clipboard;
// each import button puts the line on the clipboard into its slot, offered only while that slot is empty. The
// outcome is told in a popup; a refused line writes nothing. Owned by the settings page; its cancel frees it.
#pragma once

#include <string>
#include <string_view>

#include "game/ui/page_host.h"

namespace game {

class SlotTransferPanel : public PagePanel {
public:
    static constexpr std::string_view SCENE = "Scene/UI/SlotTransferPanel";

    // ExportBtn: the current slot saved and its line made, shown in part and copied. The whole line, or empty
    // when the slot could not be saved or exported (the popup says why).
    std::string export_current_slot();
    // ImportBtn1..3 with the clipboard's text; the slot is 1..3.
    void import_text(int slot, std::string_view text);
    // The import buttons as the slots are now: a slot holding anything cannot take a line.
    void show_slots();
    void close();
    void close_panel() override { close(); }

    void ready() override;
};

}  // namespace game
