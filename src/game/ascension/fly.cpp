/*
 * Carries the trade from offer to scene change. ready() connects the button, the unlock signal and
 * the visibility signal; each showing draws a price into need_coins_, which fly() checks and
 * ascend() charges. Yes in the popup starts ascend() as a coroutine: it changes the values kept in
 * Master and the tree state, asks for a save, waits for the answer and then for the white-out, and
 * changes the scene last.
 */
#include "game/ascension/fly.h"

#include "engine/core/random.h"
#include "engine/core/services.h"
#include "engine/scene/scene_tree.h"
#include "engine/ui/base_button.h"
#include "engine/ui/label.h"
#include "game/ascension/ascension_rules.h"
#include "game/ascension/flyed_skill_tree.h"
#include "game/ascension/white_out.h"
#include "game/global/event_bus.h"
#include "game/global/master.h"
#include "game/global/tessel_saver.h"
#include "game/talent_tree/tree_state.h"
#include "game/ui/interface_click.h"
#include "game/ui/page_host.h"
#include "game/ui/widgets/title_bar.h"

namespace game {

namespace {

// GOLD and DIM each open a colour that END has to close, or it would run on into the text that
// follows.
constexpr const char* GOLD = "[color=#C3A438]";
constexpr const char* DIM = "[color=#B8B09A]";
constexpr const char* END = "[/color]";

std::int64_t hero_level() {
    const Master& master = engine::service<Master>();
    return master.player_data ? master.player_data->level() : 1;
}

// Both the offer's text and the grant in ascend() take their points from here, so they follow one
// formula. Without player data a default record stands in.
std::int64_t points_now() {
    const Master& master = engine::service<Master>();
    return master.player_data ? fly_points(*master.player_data) : fly_points(CharacterData());
}

// The node the white-out covers: the HUD over everything, or the page itself outside one.
engine::Node& white_out_parent(engine::Node& page) {
    if (auto* host = dynamic_cast<engine::Node*>(find_page_host(page))) return *host;
    return page;
}

}  // namespace

const engine::ClassInfo& Fly::static_class_info() {
    static const engine::ClassInfo info("Fly", &engine::Control::static_class_info());
    return info;
}

void Fly::ready() {
    if (auto* bar = get_node_as<TitleBar>("%TitleBar")) bar->set_title_text(TITLE);
    if (auto* button = get_node_as<engine::BaseButton>("%FlyBtn")) button->pressed.connect(*this, [this] { fly(); });
    engine::service<EventBus>().unlock_new_function.connect(*this, [this](const std::string& key) {
        if (key == "fly") update_ui();
    });
    visibility_changed.connect(*this, [this] {
        // Hiding is ignored, so a new price is drawn once per showing and not again when the page
        // closes.
        if (!is_visible()) return;
        update_ui();
        show_offer();
    });
    update_ui();
    // The world being made is the one an ascension returns to: it comes out of the white.
    if (engine::service<Master>().flyed_just_now()) fade_from_white(white_out_parent(*this));
}

void Fly::update_ui() {
    const auto functions = engine::service<Master>().unlocked_functions();
    const engine::Variant* fly = functions->find("fly");
    if (!fly) return;
    const bool open = fly->to_bool();
    if (auto* lock = get_node_as<engine::Control>("%LockLabel")) lock->set_visible(!open);
    if (auto* content = get_node_as<engine::Control>("%ContentPanel")) content->set_visible(open);
}

void Fly::show_offer() {
    // The drawn price is stored because a second draw could differ: the player is charged the
    // number on the label. At level 30 a factor of 3 gives 4800.
    need_coins_ = draw_fly_price(hero_level(), engine::service<engine::Random>());
    if (auto* label = get_node_as<engine::Label>("%ContentLabel"))
        label->set_text(content_text(engine::service<Master>().fly_count(), need_coins_, points_now()));
}

std::string Fly::content_text(std::int64_t fly_count, std::int64_t need_coins, std::int64_t points) {
    auto heading = [](const char* text) { return std::string(GOLD) + text + END + "\n"; };
    return "[center]（已飞升：" + std::to_string(fly_count) +
           " 次）\n"
           "你已经洞察了世间的无常。\n"
           "想要飞升吗？\n" +
           heading("你会失去：") + "一切。\n" + DIM +
           "等级、关卡、金币、货币、药水、已学技能、背包与仓库，连同天赋加在角色上的属性。" + END + "\n" +
           heading("你会保留：") + "天赋树、飞升天赋树、技能配置与伙伴。\n" + heading("你需要：") +
           std::to_string(need_coins) + " 金币\n" + heading("你会获得：") +
           "击败怪物获得经验 +0.1 倍。\n"
           "玩家最大等级 +10.\n" +
           std::to_string(points) + " 点飞天赋点。[/center]";
}

void Fly::fly() {
    play_interface_click();
    // Nothing sets the flag back to false, so one page object ascends at most once.
    if (ascending_) return;
    if (engine::service<Master>().coins() < need_coins_) {
        engine::service<EventBus>().new_tips.emit(NOT_ENOUGH_TIP);
        return;
    }
    // The popup's callback may run after the page is gone. The weak reference turns Yes into
    // nothing then, where a captured this would dangle.
    engine::WeakRef<Fly> self(this);
    engine::service<EventBus>().show_popup.emit(CONFIRM_TITLE, CONFIRM_TEXT, true, [self] {
        if (Fly* page = self.get()) page->start(page->ascend());
    });
}

engine::Task Fly::ascend() {
    // Checked again because fly() sets no flag when it asks: two open questions could both be
    // answered with Yes.
    if (ascending_) co_return;
    ascending_ = true;
    Master& master = engine::service<Master>();
    // Worked out once, so Master and the tree state receive the same number.
    const std::int64_t points = points_now();
    master.flyed_skill_point.add(points);
    // Kept with the ascension tree's points, so they are saved with the flag below.
    engine::service<FlyedTreeState>().add_points(points);
    master.coins.set(master.coins() - need_coins_);
    master.fly_count.add(1);
    master.flyed_just_now.set(true);  // written and saved
    if (PageHost* host = find_page_host(*this)) host->change_page(PAGE::HOME);
    engine::service<EventBus>().save.emit();
    // The coroutine does not suspend before this point, so points, price, count and flag are all
    // set when the save is requested.
    co_await engine::service<TesselSaver>().save_ok;
    // The local shares ownership of the tween while the coroutine waits on its signal.
    auto fade = fade_to_white(white_out_parent(*this));
    co_await fade->finished;
    if (engine::SceneTree* tree = get_tree()) tree->change_scene(std::string(FlyedSkillTree::SCENE));
}

}  // namespace game
