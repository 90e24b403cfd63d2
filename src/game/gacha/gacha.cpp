/*
 * Runs the wish page, from choosing a pool to showing what a pull brought. start_gacha() gets the
 * finished results from GachaState, builds a card and a summary tile for each and starts the
 * coroutine show_pull(), which only presents them. pulling_ is the lock: start_gacha() sets it,
 * continue_pull() releases it, and in between new pulls and pool changes are refused. skipping_ is
 * how skip() tells the running coroutine to stop animating.
 */
#include "game/gacha/gacha.h"

#include <memory>
#include <string>

#include "engine/animation/animation_player.h"
#include "engine/core/services.h"
#include "engine/scene/tween.h"
#include "engine/ui/base_button.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_container.h"
#include "engine/ui/texture_rect.h"
#include "game/friends/friend_rows.h"
#include "game/gacha/gacha_card.h"
#include "game/gacha/gacha_draw.h"
#include "game/gacha/gacha_history.h"
#include "game/gacha/gacha_odds.h"
#include "game/global/builder.h"
#include "game/global/master.h"
#include "game/global/sound_manager.h"
#include "game/ui/interface_click.h"
#include "game/ui/widgets/title_bar.h"

namespace game {

namespace {

// A path that leads to no such node is passed over.
void show_node(engine::Node& page, const char* path, bool shown) {
    if (auto* control = page.get_node_as<engine::Node2D>(path)) control->set_visible(shown);
}

}  // namespace

const engine::ClassInfo& Gacha::static_class_info() {
    static const engine::ClassInfo info("Gacha", &engine::Control::static_class_info());
    return info;
}

void Gacha::ready() {
    if (auto* bar = get_node_as<TitleBar>("%TitleBar")) bar->set_title_text(TITLE);
    for (const char* layer : {"%PullAnimation", "%ResultView", "%Blur", "%ContinueBtn", "%GachaOdds", "%GachaHistory"})
        show_node(*this, layer, false);
    auto connect = [this](const char* path, auto action) {
        if (auto* button = get_node_as<engine::BaseButton>(path)) button->pressed.connect(*this, action);
    };
    connect("%PullOneBtn", [this] { start_gacha(1); });
    connect("%PullTenBtn", [this] { start_gacha(10); });
    connect("%SkipBtn", [this] { skip(); });
    connect("%ContinueBtn", [this] {
        play_interface_click();
        continue_pull();
    });
    connect("%OddsBtn", [this] {
        play_interface_click();
        if (auto* odds = get_node_as<GachaOdds>("%GachaOdds")) odds->open(pool_id_);
    });
    connect("%HistoryBtn", [this] {
        play_interface_click();
        if (auto* history = get_node_as<GachaHistory>("%GachaHistory")) history->open();
    });
    // Keeps the label right whenever the stones change, be it by a pull here or from elsewhere.
    engine::service<Master>().field_changed.connect(*this, [this](std::string_view field) {
        if (field == "gacha_money") show_stones();
    });
    build_pool_tabs();
    // Comes after the tabs are built, because it also marks the active one.
    change_gacha_pool(START_POOL_ID);
    show_stones();
}

void Gacha::build_pool_tabs() {
    auto* tabs = get_node("%PoolTabs");
    if (!tabs) return;
    clear_rows(*this, *tabs);
    const Master& master = engine::service<Master>();
    for (const std::int64_t id : offered_pool_ids(master)) {
        const GachaPoolPtr pool = master.get_gacha_pool_by_id(id);
        if (!pool) continue;
        auto button = std::make_unique<engine::Button>();
        button->set_name("PoolBtn" + std::to_string(id));
        button->set_text(pool->name);
        button->set_custom_minimum_size({0, 104});
        button->set_h_size_flags(engine::size_flags::EXPAND_FILL);
        // Four tabs share the width at every text size.
        button->set_shrink_to_fit(true);
        // The id is captured by value, since the loop variable is gone by the time of a press.
        button->pressed.connect(*this, [this, id] {
            play_interface_click();
            change_gacha_pool(id);
        });
        tabs->add_child(std::move(button));
    }
}

void Gacha::change_gacha_pool(std::int64_t id) {
    if (pulling_) return;
    // A pool that is not on offer leaves the active one in place.
    GachaPoolPtr pool = offered_pool(engine::service<Master>(), id);
    if (!pool) return;
    pool_id_ = id;
    gacha_pool_ = std::move(pool);
    // Tabs are matched by the name build_pool_tabs() gave them: for id 2 the button "PoolBtn2"
    // turns PRIMARY and the other buttons STANDARD.
    if (auto* tabs = get_node("%PoolTabs"))
        for (engine::Node* child : tabs->get_children())
            if (auto* button = dynamic_cast<engine::Button*>(child))
                button->set_variant(child->get_name() == "PoolBtn" + std::to_string(id)
                                        ? engine::ButtonVariant::PRIMARY
                                        : engine::ButtonVariant::STANDARD);
    if (auto* cover = get_node_as<engine::TextureRect>("%Cover")) cover->set_texture(gacha_pool_->cover_path);
    if (auto* name = get_node_as<engine::Label>("%PoolNameLabel"))
        name->set_text(gacha_pool_->name + (id == START_POOL_ID ? "（含常驻祈愿的全部奖励）" : ""));
}

void Gacha::show_stones() {
    if (auto* label = get_node_as<engine::Label>("%StonesLabel"))
        label->set_text("神恩石：" + std::to_string(engine::service<Master>().gacha_money()));
}

// Returns the cards in child order, which is the order they were drawn in; children of other
// types, such as the heading, are left out.
std::vector<GachaCard*> Gacha::cards() const {
    std::vector<GachaCard*> out;
    if (const auto* column = get_node("%ResultColumn"))
        for (engine::Node* child : column->get_children())
            if (auto* card = dynamic_cast<GachaCard*>(child)) out.push_back(card);
    return out;
}

void Gacha::start_gacha(std::int64_t count) {
    if (pulling_) return;
    play_interface_click();
    const std::vector<GachaState::Pulled> pulled = engine::service<GachaState>().pull(pool_id_, count);
    // An empty result means that no pull took place. The page stays idle because pulling_ is set
    // only after this check.
    if (pulled.empty()) return;
    pulling_ = true;
    skipping_ = false;
    show_node(*this, "%PullAnimation", true);
    show_node(*this, "%Blur", false);
    if (auto* player = get_node_as<engine::AnimationPlayer>("%PullPlayer")) player->play("pulling");
    // The cards have to be in the column before show_pull() starts, as that walks over cards().
    for (const GachaState::Pulled& one : pulled) add_card(one);
    if (auto* sound = engine::Services::current().find<SoundManager>()) sound->play_ui_sound(Master::sound("Myster"));
    start(show_pull());
}

void Gacha::add_card(const GachaState::Pulled& pulled) {
    const Const::FRIEND_QUALITY quality = card_quality(engine::service<Master>(), *pulled.reward);
    auto* column = get_node("%ResultColumn");
    auto node = engine::service<Builder>().build(GachaCard::SCENE);
    // The fields are filled in before add_child(), so the card has its content when it enters the
    // column. The raw pointer only looks into the node; ownership passes to the column.
    if (auto* card = dynamic_cast<GachaCard*>(node.get()); card && column) {
        card->title = pulled.text;
        card->type = pulled.reward->type;
        card->quality = quality;
        card->duplicate = pulled.duplicate;
        column->add_child(std::move(node));
    }
    // Its tile on the end screen.
    auto* grid = get_node("%SummaryGrid");
    auto tile = engine::service<Builder>().build(RESULT_ITEM);
    // Without a grid or a tile only the summary entry is lost; the card above has been added
    // already.
    if (!grid || !tile) return;
    if (auto* cell = tile->get_node_as<engine::TextureRect>("%Cell")) cell->set_texture(quality_cell(quality));
    if (auto* icon = tile->get_node_as<engine::TextureRect>("%Icon"))
        icon->set_texture(Reward::get_reward_icon_path(pulled.reward->type));
    if (auto* name = tile->get_node_as<engine::Label>("%NameLabel")) name->set_text(pulled.text);
    grid->add_child(std::move(tile));
}

// Presents the pull in steps: wait, turn the cards one by one, then bring up the end screen. It
// changes nothing the player owns, so skipping affects only the show.
engine::Task Gacha::show_pull() {
    co_await wait(RESULT_SECONDS);
    show_node(*this, "%ResultView", true);
    show_node(*this, "%SkipBtn", true);
    auto* scroll = get_node_as<engine::ScrollContainer>("%ResultScroll");
    if (scroll) scroll->set_scroll_vertical(0);
    for (GachaCard* card : cards()) {
        // Checked for each card, so after a skip the remaining cards are turned without any
        // waiting.
        if (skipping_) {
            card->turn_over();
            continue;
        }
        // Tells after the await whether the card still exists. If it is gone, or a skip came
        // during its turn, the scroll is left out.
        const engine::WeakRef<GachaCard> alive(card);
        co_await card->try_to_show_animation();
        if (!alive || !scroll || skipping_) continue;
        auto tween = create_tween();
        // The target is relative to the present position: from 0 the first turn scrolls to 660,
        // and the next aims at 1320.
        tween->tween_property(*scroll, "scroll_vertical", scroll->get_scroll_vertical() + CARD_STEP, SCROLL_SECONDS);
        co_await tween->finished;
    }
    show_node(*this, "%SkipBtn", false);
    show_node(*this, "%Blur", true);
    if (auto* player = get_node_as<engine::AnimationPlayer>("%ResultPlayer")) {
        player->play("show_blur");
        // The Continue button appears only after the blur has finished, so a press on it cannot
        // clear the page while cards are still turning.
        co_await player->animation_finished;
        show_node(*this, "%ContinueBtn", true);
        player->play("appear");
    } else {
        // Without the player the button has to appear at once; otherwise pulling_ would stay set
        // with no button to release it.
        show_node(*this, "%ContinueBtn", true);
    }
}

void Gacha::skip() {
    if (!pulling_) return;
    play_interface_click();
    // Set before the cards turn, so that show_pull() finds it when it resumes. A card can get
    // turn_over() twice, here and again in that loop.
    skipping_ = true;
    for (GachaCard* card : cards()) card->turn_over();
}

// Undoes what start_gacha() and show_pull() put on the page and then releases the lock.
void Gacha::continue_pull() {
    if (!pulling_) return;
    show_node(*this, "%ResultView", false);
    show_node(*this, "%PullAnimation", false);
    show_node(*this, "%Blur", false);
    show_node(*this, "%ContinueBtn", false);
    if (auto* player = get_node_as<engine::AnimationPlayer>("%PullPlayer")) player->stop();
    // Every card goes; the column's first child, its heading, stays.
    if (auto* column = get_node("%ResultColumn"))
        for (GachaCard* card : cards()) {
            // The column gives the card up, and the deferred empty lambda holds on to it, so it is
            // destroyed after that call instead of in the middle of this one. A shared_ptr lets
            // the lambda be copied.
            std::shared_ptr<engine::Node> gone(column->remove_child(card));
            call_deferred([gone] {});
        }
    // The tiles go as well, or the next pull's summary would be added behind them.
    if (auto* grid = get_node("%SummaryGrid")) clear_rows(*this, *grid);
    if (auto* scroll = get_node_as<engine::ScrollContainer>("%ResultScroll")) scroll->set_scroll_vertical(0);
    // Released last, when the page is empty and ready for another pull.
    pulling_ = false;
}

}  // namespace game
