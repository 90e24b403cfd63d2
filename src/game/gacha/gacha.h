// Gacha: the HUD page GACHA (prefab "Scene/UI/Gacha"): the pools as tabs with their cover, the stones held, one
// and ten pulls, the odds (概率公示) and the pull history (抽卡记录). A pull is drawn and granted at once through
// GachaState; then the pull animation plays, the cards of the result column turn one after another (跳过 turns
// the rest at once) and Continue brings the page back. The pull buttons do nothing while a pull is shown, so a
// double tap never pays twice. Owned by the HUD's page container.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/scene/wait.h"
#include "engine/ui/control.h"
#include "game/gacha/gacha_state.h"
#include "game/records/gacha_pool.h"

namespace game {

class GachaCard;

class Gacha : public engine::Control {
public:
    static constexpr std::string_view SCENE = "Scene/UI/Gacha";
    static constexpr std::string_view RESULT_ITEM = "Scene/UI/GachaResultItem";
    static constexpr const char* TITLE = "神恩祈愿";
    // The result column scrolls one card on after each turn.
    static constexpr double CARD_STEP = 660;
    static constexpr double SCROLL_SECONDS = 0.2;
    // How long the pull animation plays before the cards show.
    static constexpr double RESULT_SECONDS = 1.2;

    static const engine::ClassInfo& static_class_info();
    const engine::ClassInfo& class_info() const override { return static_class_info(); }

    std::int64_t get_pool_id() const { return pool_id_; }
    const GachaPoolPtr& get_gacha_pool() const { return gacha_pool_; }
    bool is_pulling() const { return pulling_; }
    std::vector<GachaCard*> cards() const;

    // Pool `id` of the offered ones becomes the active pool, its tab marked and its cover shown.
    void change_gacha_pool(std::int64_t id);
    // `count` draws from the active pool; nothing while a pull is shown.
    void start_gacha(std::int64_t count);
    // The cards not turned yet turn at once.
    void skip();
    // Back to the idle page, the result column emptied.
    void continue_pull();

    void ready() override;

private:
    engine::Task show_pull();
    void add_card(const GachaState::Pulled& pulled);
    void build_pool_tabs();
    void show_stones();

    std::int64_t pool_id_ = 0;
    GachaPoolPtr gacha_pool_;
    bool pulling_ = false;
    bool skipping_ = false;
};

}  // namespace game
