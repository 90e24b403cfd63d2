// GachaCard: one drawn card of the gacha page's result column (prefab "Scene/UI/GachaCard"). It shows its back
// until it turns: the clip "turn_card" folds it, calls turn_over() at the fold (the face: the frame of the
// reward's quality with its corner mark, the reward's icon and text) and unfolds it; an SSR or UR card then
// bursts. The page sets `title`, `type` and the rest before adding it. Owned by the result column.
#pragma once

#include <string>
#include <string_view>

#include "engine/animation/callables.h"
#include "engine/scene/wait.h"
#include "engine/ui/control.h"
#include "game/global/const.h"
#include "game/rewards/reward.h"

namespace game {

class GachaCard : public engine::Control, public engine::Callables {
public:
    static constexpr std::string_view SCENE = "Scene/UI/GachaCard";
    static constexpr const char* BACK = "Assets/Texture/Images/Cards/CardBack.png";
    static constexpr const char* BURST = "Assets/Texture/Images/Cards/Burst.png";
    static constexpr const char* BURST_UR = "Assets/Texture/Images/Cards/BurstUR.png";
    static constexpr const char* DUPLICATE_TEXT = "已拥有 · 转化为记忆";

    static const engine::ClassInfo& static_class_info();
    const engine::ClassInfo& class_info() const override { return static_class_info(); }

    std::string title;
    Reward::REWARD_TYPE type = Reward::REWARD_TYPE::BOOK_AXE;
    Const::FRIEND_QUALITY quality = Const::FRIEND_QUALITY::N;
    bool duplicate = false;

    bool is_turned() const { return turned_; }
    // The face of the quality: N, R, SR, SSR, UR frames.
    static std::string face_of(Const::FRIEND_QUALITY quality);

    // Plays "turn_card" and ends when the card shows its face (with the Forge sound).
    engine::Task try_to_show_animation();
    // The face, at the fold of the clip.
    void turn_over();

    void ready() override;

private:
    bool turned_ = false;
};

}  // namespace game
