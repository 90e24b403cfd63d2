// CDkeyPanel: the gift-code panel (prefab "Scene/UI/CDkeyPanel") the settings page opens over itself. The player
// types a code and presses YesBtn; a valid, unused code grants its reward and is remembered in the slot under
// "cd_key_used_keys", so each slot redeems a code once. Owned by the settings page; its cancel (or Escape, or
// leaving the page) frees it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/gift_codes/gift_code_alphabet.h"
#include "game/ui/page_host.h"

namespace game {

class CDkeyPanel : public PagePanel {
public:
    static constexpr std::string_view SCENE = "Scene/UI/CDkeyPanel";
    static constexpr const char* USED_KEYS_KEY = "cd_key_used_keys";
    static constexpr int MAX_CODE_LENGTH = 300;  // characters the line edit takes

    // YesBtn: redeems the text of the line edit in its canonical form (trimmed, upper-cased, cut to whole groups).
    void redeem();
    // The title bar's cancel: the click, then the panel goes at the end of the frame.
    void close();
    void close_panel() override { close(); }
    // The canonical codes this slot has redeemed, oldest first.
    const std::vector<std::string>& used_keys() const { return used_keys_; }

    void ready() override;

private:
    // From the slot's data. Called again before each redemption: another panel may have redeemed meanwhile.
    void load_used_keys();
    void refuse(const char* reason) const;

    std::vector<std::string> used_keys_;
    std::optional<GiftCodeAlphabet> alphabet_;
};

}  // namespace game
