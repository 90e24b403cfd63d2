/*
 * Flips a drawn card from its back to its face and adds a burst for the two top qualities. ready()
 * dresses the card from its public fields while the face stays hidden, then
 * try_to_show_animation() plays the clips one after the other. The face can be shown from the clip
 * or from the end of the animation, and turned_ makes sure that it happens once.
 */
#include "game/gacha/gacha_card.h"

#include <array>

#include "engine/animation/animation_player.h"
#include "engine/core/log.h"
#include "engine/core/services.h"
#include "engine/ui/label.h"
#include "engine/ui/texture_rect.h"
#include "game/global/master.h"
#include "game/global/sound_manager.h"

namespace game {

namespace {

// In FRIEND_QUALITY order.
constexpr std::array<const char*, 5> FACES{
    "Assets/Texture/Images/Cards/CardN.png",  "Assets/Texture/Images/Cards/CardR.png",
    "Assets/Texture/Images/Cards/CardSR.png", "Assets/Texture/Images/Cards/CardSSR.png",
    "Assets/Texture/Images/Cards/CardUR.png",
};

bool bursts(Const::FRIEND_QUALITY quality) {
    return quality == Const::FRIEND_QUALITY::SSR || quality == Const::FRIEND_QUALITY::UR;
}

}  // namespace

const engine::ClassInfo& GachaCard::static_class_info() {
    static const engine::ClassInfo info("GachaCard", &engine::Control::static_class_info());
    return info;
}

std::string GachaCard::face_of(Const::FRIEND_QUALITY quality) {
    // A value outside 0 to 4 falls back to the N frame instead of reading past the array.
    const auto i = static_cast<std::size_t>(quality);
    return FACES[i < FACES.size() ? i : 0];
}

void GachaCard::ready() {
    // The clip reaches turn_over() by this name, so the string must match the one in the
    // animation. The labels are filled once here, while the quality is read again when the card
    // turns.
    register_callable("turn_over", [this](const std::vector<engine::Variant>&) { turn_over(); });
    if (auto* image = get_node_as<engine::TextureRect>("%CardImage")) image->set_texture(BACK);
    if (auto* face = get_node_as<engine::Control>("%FaceContent")) face->hide();
    if (auto* burst = get_node_as<engine::Control>("%Burst")) burst->hide();
    if (auto* label = get_node_as<engine::Label>("%TitleLabel")) label->set_text(title);
    if (auto* icon = get_node_as<engine::TextureRect>("%Icon")) icon->set_texture(Reward::get_reward_icon_path(type));
    if (auto* label = get_node_as<engine::Label>("%QualityLabel"))
        label->set_text(std::string(Const::friend_quality_text(quality)));
    if (auto* label = get_node_as<engine::Label>("%DupLabel")) label->set_text(duplicate ? DUPLICATE_TEXT : "");
}

engine::Task GachaCard::try_to_show_animation() {
    engine::log_info("尝试显示抽卡动画，node：{}", get_name());
    if (auto* player = get_node_as<engine::AnimationPlayer>("%CardPlayer")) {
        player->play("turn_card");
        co_await player->animation_finished;
        if (auto* sound = engine::Services::current().find<SoundManager>())
            sound->play_ui_sound(Master::sound("Forge"));
        if (bursts(quality)) {
            if (auto* burst = get_node_as<engine::TextureRect>("%Burst")) {
                burst->set_texture(quality == Const::FRIEND_QUALITY::UR ? BURST_UR : BURST);
                burst->show();
            }
            // The same player is reused, so this waits until "turn_card" has finished.
            player->play("burst");
            if (auto* sound = engine::Services::current().find<SoundManager>())
                sound->play_ui_sound(Master::sound("GachaItemShow"));
            co_await player->animation_finished;
        }
    }
    // Covers a missing player, or a clip that ended without calling turn_over(): the card still
    // ends face up.
    if (!turned_) turn_over();
}

void GachaCard::turn_over() {
    if (turned_) return;
    turned_ = true;
    engine::log_info("翻面，node：{}", get_name());
    if (auto* image = get_node_as<engine::TextureRect>("%CardImage")) image->set_texture(face_of(quality));
    if (auto* face = get_node_as<engine::Control>("%FaceContent")) face->show();
}

}  // namespace game
