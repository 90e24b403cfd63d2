/*
 * Shows one amount held by Master as an icon and a number, both chosen by a single target string.
 * The target is resolved by two separate routes: icon_for maps it to a picture path, while
 * value_text reads the amount from Master at the moment of the call. Once ready, the panel redraws
 * its number on the bus's update_ui and on a change of the Master field that field_for derives
 * from the target, so no balance is cached here.
 */
#include "game/ui/hud/coins_panel.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/services.h"
#include "engine/text/number_format.h"
#include "engine/ui/label.h"
#include "engine/ui/texture_rect.h"
#include "game/global/event_bus.h"
#include "game/global/master.h"
#include "game/rewards/reward.h"

namespace game {

namespace {

constexpr std::string_view MONEYS_PREFIX = "moneys[";

// The crafting currency a "moneys[...]" target names; nullopt for any other target.
std::optional<std::string> money_key(const std::string& target) {
    if (!target.starts_with(MONEYS_PREFIX) || !target.ends_with(']')) return std::nullopt;
    // "moneys[blue]" has 12 characters: less the 7 of the prefix and the closing bracket, 4 remain
    // from position 7, which gives "blue".
    return target.substr(MONEYS_PREFIX.size(), target.size() - MONEYS_PREFIX.size() - 1);
}

// The blue currency has always shown the red picture.
constexpr std::array<std::pair<std::string_view, std::string_view>, 4> MONEY_ICONS{{
    {"white", "Assets/UI/Icons/MoneyWhite.png"},
    {"blue", "Assets/UI/Icons/MoneyRed.png"},
    {"purple", "Assets/UI/Icons/MoneyPurple.png"},
    {"yellow", "Assets/UI/Icons/MoneyYellow.png"},
}};

// Any whole-number field of Master a panel may show by its name.
std::optional<std::int64_t> master_field(const Master& m, const std::string& name) {
    const FieldBase* field = m.fields().find(name);
    // The kind is tested before to_int, so a field of another kind counts as not found and
    // value_text treats it like an unknown name.
    if (!field || field->kind() != engine::VariantKind::INT) return std::nullopt;
    return field->value().to_int();
}

}  // namespace

const engine::ClassInfo& CoinsPanel::static_class_info() {
    static const engine::ClassInfo info = [] {
        engine::ClassInfo i("CoinsPanel", &engine::Control::static_class_info());
        i.property("target", &CoinsPanel::get_target, &CoinsPanel::set_target);
        return i;
    }();
    return info;
}

void CoinsPanel::set_target(const std::string& target) {
    target_ = target;
    // A new target gets its own single warning if Master lacks it.
    warned_ = false;
    apply_icon();
}

std::string CoinsPanel::icon_for(const std::string& target) {
    using T = Reward::REWARD_TYPE;
    if (target == "coins") return Reward::get_reward_icon_path(T::COINS);
    if (target == "gacha_money") return Reward::get_reward_icon_path(T::GACHA_MONEY);
    if (target == "gacha_money_part") return Reward::get_reward_icon_path(T::GACHA_MONEY_PART);
    // A bracketed name that is not in MONEY_ICONS falls through to the empty result, and
    // apply_icon then leaves the picture as it was.
    if (const auto key = money_key(target))
        for (const auto& [name, icon] : MONEY_ICONS)
            if (name == *key) return std::string(icon);
    return {};
}

std::string CoinsPanel::value_text() const {
    const Master& m = engine::service<Master>();
    if (target_ == "coins") return engine::format_big_number(static_cast<double>(m.coins()));
    if (target_ == "gacha_money") return engine::format_big_number(static_cast<double>(m.gacha_money()));
    if (target_ == "gacha_money_part") return engine::format_big_number(static_cast<double>(m.gacha_money_part()));
    if (const auto key = money_key(target_)) {
        // A missing map and a missing key both read as 0, so a currency without an entry shows
        // zero, not a blank. This branch returns before the field lookup and so does not log.
        const engine::Variant* value = m.moneys() ? m.moneys()->find(*key) : nullptr;
        return engine::format_big_number(value ? static_cast<double>(value->to_int()) : 0.0);
    }
    if (const auto value = master_field(m, target_)) return std::to_string(*value);
    if (!warned_) {
        engine::log_warn("货币面板: Master 没有字段 {}", target_);
        warned_ = true;
    }
    return {};
}

void CoinsPanel::update_ui() {
    if (auto* label = get_node_as<engine::Label>("%ValueLabel")) label->set_text(value_text());
}

std::string CoinsPanel::field_for(const std::string& target) {
    // field_changed reports field names, and the crafting currencies share the one field "moneys":
    // a change of white therefore also refreshes a panel that shows "moneys[blue]".
    return money_key(target) ? std::string("moneys") : target;
}

void CoinsPanel::ready() {
    engine::service<EventBus>().update_ui.connect(*this, [this] { update_ui(); });
    // Whatever changed the balance (a kill, a reward, a code, a load), the panel shows it at once.
    engine::service<Master>().field_changed.connect(*this, [this](std::string_view field) {
        if (field == field_for(target_)) update_ui();
    });
    apply_icon();
    update_ui();
}

void CoinsPanel::apply_icon() {
    const std::string icon = icon_for(target_);
    if (icon.empty()) return;
    if (auto* rect = get_node_as<engine::TextureRect>("%Icon")) rect->set_texture(icon);
}

}  // namespace game
