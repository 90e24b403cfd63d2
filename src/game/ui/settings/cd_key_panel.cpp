/*
 * Turns typed text into a one-time reward for the slot. ready() loads the alphabet and connects
 * the controls, so that submitting the text and pressing YesBtn both end in redeem(). That method
 * checks the list of used codes first, then decodes, then reads the reward, and each failed check
 * leaves through refuse() with a popup. A code that passes them all is written to the slot before
 * its reward is given.
 */
#include "game/ui/settings/cd_key_panel.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/services.h"
#include "engine/scene/scene_file.h"
#include "engine/ui/button.h"
#include "engine/ui/line_edit.h"
#include "game/gift_codes/gift_code.h"
#include "game/gift_codes/gift_payload.h"
#include "game/global/event_bus.h"
#include "game/global/tessel_saver.h"
#include "game/rewards/reward.h"
#include "game/ui/interface_click.h"
#include "game/ui/widgets/title_bar.h"

namespace game {

namespace {

constexpr const char* FAILED_TITLE = "兑换失败";
constexpr const char* USED_TEXT = "兑换码已使用";
constexpr const char* INVALID_TEXT = "兑换码错误";
constexpr const char* EMPTY_TEXT = "兑换码不含奖励";

}  // namespace

void CDkeyPanel::ready() {
    std::string error;
    alphabet_ = GiftCodeAlphabet::load(engine::service<engine::SceneLoader>().root(), error);
    // A missing alphabet does not stop the panel from opening; redeem() then refuses each unused
    // code as invalid.
    if (!alphabet_) engine::log_error("礼包码无法兑换: {}", error);
    if (auto* bar = get_node_as<TitleBar>("%TitleBar")) bar->cancel_callable = [this] { close(); };
    if (auto* edit = get_node_as<engine::LineEdit>("%LineEdit")) {
        edit->set_max_length(MAX_CODE_LENGTH);
        edit->text_submitted.connect(*this, [this](const std::string&) { redeem(); });
    }
    if (auto* button = get_node_as<engine::Button>("%YesBtn"))
        button->pressed.connect(*this, [this] {
            play_interface_click();
            redeem();
        });
    load_used_keys();
}

void CDkeyPanel::close() {
    play_interface_click();
    queue_free();
}

void CDkeyPanel::load_used_keys() {
    // Cleared first, so a slot without the key, or with something other than a list there, ends
    // with no used codes.
    used_keys_.clear();
    const auto& saver = engine::service<TesselSaver>();
    if (!saver.has_key(USED_KEYS_KEY)) return;
    const engine::ListPtr list = saver.get_data(USED_KEYS_KEY).as_list();
    if (!list) {
        engine::log_warn("存档键 {} 不是列表，忽略", USED_KEYS_KEY);
        return;
    }
    // Older slots may hold a code with characters beyond its groups: it counts as the code itself.
    for (const engine::Variant& key : list->items) {
        std::string code = canonical_code(key.to_text());
        // Two stored spellings may shorten to the same canonical code, which is kept once, at its
        // first place.
        if (std::find(used_keys_.begin(), used_keys_.end(), code) == used_keys_.end())
            used_keys_.push_back(std::move(code));
    }
}

void CDkeyPanel::refuse(const char* reason) const { engine::service<EventBus>().show_popup.emit(FAILED_TITLE, reason); }

void CDkeyPanel::redeem() {
    auto* edit = get_node_as<engine::LineEdit>("%LineEdit");
    if (!edit) return;
    // Blank input ends here without a popup.
    if (normalise_code(edit->get_text()).empty()) return;
    const std::string code = canonical_code(edit->get_text());
    load_used_keys();
    if (std::find(used_keys_.begin(), used_keys_.end(), code) != used_keys_.end()) {
        refuse(USED_TEXT);
        return;
    }
    if (!alphabet_) {
        refuse(INVALID_TEXT);  // the broken setting was logged when the panel opened
        return;
    }
    const std::optional<std::string> payload = decode_str(code, *alphabet_);
    if (!payload) {
        engine::log_info("兑换码错误: 含有礼包码以外的字符");
        refuse(INVALID_TEXT);
        return;
    }
    const GiftReward reward = read_gift_reward(*payload);
    if (!reward.ok()) {
        engine::log_info("兑换码错误: {}", reward.error);
        refuse(reward.empty ? EMPTY_TEXT : INVALID_TEXT);
        return;
    }
    // Marked before granting: a reward's popup or events must not find the code still free.
    used_keys_.push_back(code);
    // The whole list is written anew, so codes that load_used_keys() shortened or merged are
    // stored in that form from now on.
    auto list = engine::make_list();
    for (const std::string& used : used_keys_) list->items.emplace_back(used);
    engine::service<TesselSaver>().set_data(USED_KEYS_KEY, list);
    engine::log_info("兑换码已兑换: {}", code);
    edit->set_text({});
    Reward(reward.type, reward.amount).get_reward(true);
}

}  // namespace game
