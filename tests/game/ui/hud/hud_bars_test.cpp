/*
 * Drives the HUD's bars, strips and buttons through a built scene and checks what the player would
 * see. Each test builds a HUD alone or within a world, changes the master's data or emits a signal
 * on the bus, and then reads labels, bars and visibility. Some widgets answer a signal at once,
 * while others catch up when a frame runs, so the frame counts between a change and its check
 * matter.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/scene/scene_tree.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/progress_bar.h"
#include "engine/ui/tab_container.h"
#include "engine/ui/texture_rect.h"
#include "game/characters/player.h"
#include "game/global/tessel_saver.h"
#include "game/tessel/tessel_ability.h"
#include "game/ui/hud/boss_hp_bar.h"
#include "game/ui/hud/coins_panel.h"
#include "game/ui/hud/developer_mode.h"
#include "game/ui/hud/healing_items_bar.h"
#include "game/ui/hud/skill_item.h"
#include "game/ui/widgets/damage_lable.h"
#include "game/ui/widgets/popup.h"
#include "hud_fixture.h"

namespace hud_test {
namespace {

// Collects the direct children of one type, leaving out those already queued for deletion. Such a
// child stays in the list until a frame runs, so right after a rebuild the old buttons would
// otherwise be counted with the new ones.
template <class T>
std::vector<T*> live_children(const engine::Node& parent) {
    std::vector<T*> out;
    for (engine::Node* child : parent.get_children())
        if (auto* typed = dynamic_cast<T*>(child); typed && !child->is_queued_for_deletion()) out.push_back(typed);
    return out;
}

TEST_F(HudTest, CoinsPanelsShowTheirCurrencyWithItsIconAndFollowChanges) {
    engine::MapPtr moneys = engine::make_map();
    (*moneys)[std::string("white")] = std::int64_t{3};
    (*moneys)[std::string("blue")] = std::int64_t{129999};
    (*moneys)[std::string("purple")] = std::int64_t{0};
    fixture.master->moneys.set(moneys);
    fixture.master->coins.set(9999);
    fixture.master->gacha_money.set(250000000);
    fixture.master->fly_count.set(2);
    ASSERT_TRUE(lone_hud());
    struct Case {
        const char* target;
        const char* icon;  // "" keeps the prefab's picture
        const char* shown;
    };
    // Amounts are shortened from 10000 upwards and cut, not rounded: 129999 is 12.9999万 and shows
    // as 12.9万, while 9999 keeps its digits. A currency missing from the map reads 0, but a field
    // that does not exist shows no text.
    for (const Case c : {Case{"coins", "Assets/UI/Icons/Coins.png", "9999"},
                         Case{"gacha_money", "Assets/UI/Icons/GachaMoney.png", "2.5亿"},
                         Case{"gacha_money_part", "Assets/UI/Icons/GachaMoneyPart.png", "0"},
                         Case{"moneys[white]", "Assets/UI/Icons/MoneyWhite.png", "3"},
                         Case{"moneys[blue]", "Assets/UI/Icons/MoneyRed.png", "12.9万"},
                         Case{"moneys[yellow]", "Assets/UI/Icons/MoneyYellow.png", "0"},  // not in the map
                         Case{"fly_count", "", "2"}, Case{"no_such_field", "", ""}}) {
        SCOPED_TRACE(c.target);
        auto* panel = fixture.instance<game::CoinsPanel>("Scene/UI/CoinsPanel");
        ASSERT_NE(panel, nullptr);
        // Read before the target is set, because a target without an icon of its own must leave
        // this picture in place.
        const std::string before = panel->get_node_as<engine::TextureRect>("%Icon")->get_texture();
        panel->set_target(c.target);
        panel->update_ui();
        const std::string icon = panel->get_node_as<engine::TextureRect>("%Icon")->get_texture();
        EXPECT_EQ(icon, *c.icon ? std::string(c.icon) : before);
        EXPECT_EQ(panel->get_node_as<engine::Label>("%ValueLabel")->get_text(), c.shown);
    }
    auto* coins = hud->get_node_as<game::CoinsPanel>("TopBar/Currencies/Coins");
    ASSERT_NE(coins, nullptr);
    EXPECT_EQ(coins->get_node_as<engine::Label>("%ValueLabel")->get_text(), "9999");
    // No update_ui here: the panel in the HUD has to follow the change by itself.
    fixture.master->coins.set(10000);  // coins_changed
    EXPECT_EQ(coins->get_node_as<engine::Label>("%ValueLabel")->get_text(), "1万");
}

TEST_F(HudTest, PotionPressesDrinkOneCappedAndNothingHappensWithoutAPotion) {
    ASSERT_TRUE(lone_hud());
    struct Case {
        const char* button;
        std::int64_t count;
        double before;
        double after;
        std::int64_t left;
        int used;
    };
    // One potion gives 200 up to the maximum: 300 becomes 500, but 900 would become 1100 and stops
    // at 1000. In the same way 450 magic stops at 500. A potion is used up even when part of it is
    // lost to the cap.
    for (const Case c :
         {Case{"%HpBtn", 2, 300, 500, 1, 1}, Case{"%HpBtn", 1, 900, 1000, 0, 1}, Case{"%HpBtn", 0, 300, 300, 0, 0},
          Case{"%MpBtn", 3, 100, 300, 2, 1}, Case{"%MpBtn", 5, 450, 500, 4, 1}, Case{"%MpBtn", 0, 100, 100, 0, 0}}) {
        const bool hp = std::string(c.button) == "%HpBtn";
        SCOPED_TRACE(std::string(c.button) + " count " + std::to_string(c.count));
        const char* key = hp ? "hp_potion" : "mp_potion";
        engine::MapPtr potions = engine::make_map();
        (*potions)[std::string(key)] = c.count;
        fixture.master->player_healing_items.set(potions);
        // Brings the strip in line with this case's count before the button is pressed.
        node<game::HealingItemsBar>("%HealingItemsBar")->update_ui();
        fixture.frames(1);  // a sound asked for twice in one frame plays once
        game::CharacterData& hero = *fixture.master->player_output_data;
        hp ? hero.set_hp(c.before) : hero.set_magic(c.before);
        int used = 0;
        engine::Object counter;
        (hp ? fixture.bus->use_hp_potion : fixture.bus->use_mp_potion).connect(counter, [&used] { ++used; });

        // The click has to land even with no potions left, so it is the handler and not a disabled
        // button that leaves the hero unchanged.
        ASSERT_TRUE(fixture.click(*strip_node<engine::Button>(c.button)));
        EXPECT_DOUBLE_EQ(hp ? hero.hp() : hero.magic(), c.after);
        EXPECT_EQ(used, c.used);
        EXPECT_EQ(fixture.master->player_healing_items()->find(std::string(key))->to_int(), c.left);
        EXPECT_EQ(strip_node<engine::Label>(hp ? "%HpCount" : "%MpCount")->get_text(), std::to_string(c.left));
        // Written at once, so the saved slot agrees with the strip.
        const engine::Variant stored = fixture.saver->get_data("player_healing_items");
        ASSERT_NE(stored.as_map(), nullptr);
        EXPECT_EQ(stored.as_map()->find(std::string(key))->to_int(), c.left);
    }
}

TEST_F(HudTest, APotionPickupRefreshesTheStripAndItsBusRefreshMovesTheBars) {
    ASSERT_TRUE(lone_hud());
    fixture.master->player_output_data->set_hp(100);
    fixture.bus->player_get_healing_potion.emit("hp", 4);
    EXPECT_EQ(strip_node<engine::Label>("%HpCount")->get_text(), "4");
    // 100 HP out of 1000 is 10 percent. The pickup changed only the potion count, so the bar moved
    // because the same signal refreshes it too.
    EXPECT_DOUBLE_EQ(node<engine::ProgressBar>("%HpBar")->get_value(), 10);
}

TEST_F(HudTest, TheBossBarFollowsTheLiveRecordUntilTheBossDiesOrTheDungeonIsLeft) {
    ASSERT_TRUE(lone_hud());
    auto* bar = node<game::BossHpBar>("%BossHpBar");
    ASSERT_NE(bar, nullptr);
    EXPECT_FALSE(bar->is_visible());
    // The second round ends by leaving the dungeon and also shows that a bar which has let go of
    // one boss takes up the next.
    for (const bool by_death : {true, false}) {
        auto boss = std::make_shared<game::CharacterData>();
        boss->set_name("骷髅王");
        boss->set_max_hp(2000);
        boss->set_hp(2000);
        fixture.bus->boss_appear.emit(boss);
        EXPECT_TRUE(bar->is_visible());
        EXPECT_EQ(bar->get_node_as<engine::Label>("%TitleLabel")->get_text(), "骷髅王");
        // Nothing is emitted for this change. The bar reads the record when the frame runs: 500 of
        // 2000 is 25 percent.
        boss->set_hp(500);
        fixture.frames(1);
        EXPECT_DOUBLE_EQ(bar->get_node_as<engine::ProgressBar>("%Bar")->get_value(), 25);
        by_death ? fixture.bus->boss_dead.emit() : fixture.bus->exit_dungeon.emit();
        EXPECT_FALSE(bar->is_visible());
        // Would read 50 percent if the bar still followed the record, so the unchanged 25 shows
        // that it let go.
        boss->set_hp(1000);
        fixture.frames(1);
        EXPECT_DOUBLE_EQ(bar->get_node_as<engine::ProgressBar>("%Bar")->get_value(), 25);
    }
}

TEST_F(HudTest, ASkillButtonCastsOnlyWhenReadyAndPaidFor) {
    ASSERT_TRUE(lone_hud());
    // The floating offer's pass starts over the top left corner, where the free-standing skill button lies.
    node("AdRewardBtn")->hide();
    std::vector<game::TesselAbilityPtr> cast;
    engine::Object listener_of_casts;
    fixture.bus->player_ability_activate.connect(listener_of_casts,
                                                 [&cast](const game::TesselAbilityPtr& a) { cast.push_back(a); });
    std::vector<std::string> tips;
    fixture.bus->new_tips.connect(listener_of_casts, [&tips](const std::string& t) { tips.push_back(t); });
    game::CharacterData& hero = *fixture.master->player_output_data;
    using COST = game::TesselAbility::COST_TYPE;
    struct Case {
        COST cost;
        double hp, magic;
        bool cooling;
        bool casts;
        const char* tip;
    };
    // The cost is 10, so 10 is just enough and 9 is one short; a skill paid in HP may take the
    // last of it. The other resource is empty or plentiful to show that it plays no part. A
    // cooling skill is refused without a tip.
    for (const Case c :
         {Case{COST::MAGIC, 1000, 10, false, true, ""},
          Case{COST::MAGIC, 1000, 9, false, false, game::SkillItem::LOW_MAGIC_TIP},
          Case{COST::HP, 10, 0, false, true, ""}, Case{COST::HP, 9, 500, false, false, game::SkillItem::LOW_HP_TIP},
          Case{COST::MAGIC, 1000, 500, true, false, ""}}) {
        // Both lists collect for the whole test, so each case starts them empty.
        cast.clear();
        tips.clear();
        auto ability = fixture.master->get_ability_by_id(4001);
        ASSERT_NE(ability, nullptr);
        ability->cost_type = c.cost;
        ability->cost_value = 10;
        if (c.cooling) {
            // A separate payer starts the cooldown, so the hero's own values are exactly those of
            // the case.
            auto payer = std::make_shared<game::CharacterData>();
            payer->set_max_magic(100);
            payer->set_magic(100);
            ASSERT_TRUE(ability->active(*hud, *payer));
            ASSERT_GT(ability->get_cooldown_left(), 0);
        }
        hero.set_hp(c.hp);
        hero.set_magic(c.magic);
        auto* item = fixture.instance<game::SkillItem>("Scene/UI/SkillItem");
        ASSERT_NE(item, nullptr);
        item->set_ability(ability);
        EXPECT_EQ(item->get_node_as<engine::Label>("%TitleLabel")->get_text(), ability->name);
        ASSERT_TRUE(fixture.click(*item->get_node_as<engine::Button>("%Button")));
        EXPECT_EQ(cast.size(), c.casts ? 1u : 0u);
        EXPECT_EQ(tips, *c.tip ? std::vector<std::string>{c.tip} : std::vector<std::string>{});
        item->queue_free();
        // Ends a cast the case may have started before the next case begins.
        ability->un_active();
        fixture.frames(1);
    }
}

TEST_F(HudTest, TheCooldownVeilFollowsTheTimeLeft) {
    ASSERT_TRUE(lone_hud());
    auto ability = fixture.master->get_ability_by_id(4001);  // 3 s
    auto payer = std::make_shared<game::CharacterData>();
    payer->set_max_magic(100);
    payer->set_magic(100);
    auto* item = fixture.instance<game::SkillItem>("Scene/UI/SkillItem");
    item->set_ability(ability);
    auto* bar = item->get_node_as<engine::TextureProgressBar>("%ProgressBar");
    // The maximum is the cooldown itself, so the bar's value is the time left in seconds.
    EXPECT_DOUBLE_EQ(bar->get_max(), ability->cooldown);
    EXPECT_DOUBLE_EQ(bar->get_value(), 0);
    EXPECT_EQ(bar->get_texture_progress(), ability->icon_path);
    ASSERT_TRUE(ability->active(*hud, *payer));
    // Sixty frames make one second, which leaves 2 of the 3 seconds. The next 130 bring the total
    // to 190, past the 180 that the cooldown lasts, and the value must stop at zero.
    fixture.frames(60);
    EXPECT_NEAR(bar->get_value(), 2.0, 0.05);
    fixture.frames(130);
    EXPECT_DOUBLE_EQ(bar->get_value(), 0);
    ability->un_active();
}

TEST_F(HudTest, TheSkillBarGivesEveryPlainSkillAButtonAndCastsTheSpecialOneEachRebuild) {
    ASSERT_TRUE(world_hud());
    auto* player = dynamic_cast<game::Player*>(fixture.master->player.get());
    ASSERT_NE(player, nullptr);
    // Nothing placed: the bar says so.
    EXPECT_TRUE(node("%SkillBarHint")->is_visible());
    auto special = fixture.master->get_ability_by_id(4005);
    auto first = fixture.master->get_ability_by_id(4001);
    auto sub = fixture.master->get_ability_by_id(4004);
    // Marked as a sub ability, it must get no button although the player has it.
    sub->is_sub_ability = true;
    auto second = fixture.master->get_ability_by_id(4007);
    for (const auto& a : {first, special, sub, second}) ASSERT_TRUE(player->get_ability_container().add_a_ability(a));

    // Kept only to compare the two casts by address.
    std::vector<game::AbilityScene*> special_scenes;
    // The same abilities are rebuilt twice: the buttons must not pile up, and their order follows
    // the order in which the abilities were added.
    for (int rebuild = 0; rebuild < 2; ++rebuild) {
        fixture.bus->player_ability_change.emit();
        const auto items = live_children<game::SkillItem>(*node("%SkillBar"));
        ASSERT_EQ(items.size(), 2u);
        EXPECT_FALSE(node("%SkillBarHint")->is_visible());
        EXPECT_EQ(items[0]->get_ability(), first);
        EXPECT_EQ(items[1]->get_ability(), second);
        // Cast again, never twice at once: the earlier cast ends first.
        const auto running = special->running_scenes();
        // Exactly one scene: none would mean that the special skill was not cast, two that the
        // earlier cast was still running.
        ASSERT_EQ(running.size(), 1u);
        special_scenes.push_back(running.front());
        fixture.frames(1);
    }
    EXPECT_NE(special_scenes[0], special_scenes[1]);

    // A plain skill that was running ends with its button.
    auto* caster = fixture.master->player_output_data.get();
    // Filled up so that the cast below cannot fail for lack of magic.
    caster->set_magic(caster->max_magic());
    ASSERT_TRUE(first->active(*player, *caster));
    ASSERT_EQ(first->running_scenes().size(), 1u);
    fixture.bus->player_ability_change.emit();
    fixture.frames(1);
    EXPECT_TRUE(first->running_scenes().empty());
}

TEST_F(HudTest, TheMoreButtonSlidesTheSecondaryButtonsOutAndBack) {
    ASSERT_TRUE(lone_hud());
    auto* more = node<engine::Button>("%ShowMoreBtn");
    auto* panel = node("%SubFunctions");
    EXPECT_FALSE(panel->is_visible());
    fixture.frames(1);
    // Taken before the first press, so only the three presses of this test are counted at the end.
    const int clicks = plays(game::Master::CLICK_SOUNDS);
    ASSERT_TRUE(fixture.click(*more));
    // Gives the slide time to finish, since the position below is checked exactly.
    fixture.frames(20);
    EXPECT_TRUE(panel->is_visible_in_tree());
    // Out means its right edge a margin inside the screen, whatever its width.
    EXPECT_DOUBLE_EQ(panel->get_position().x + panel->get_size().x, 1064);
    ASSERT_TRUE(fixture.click(*node<engine::Button>("%GetFreeBtn")));  // reachable once out
    // A sound asked for twice in one frame plays once, so a frame has to pass for this press and
    // the next to be counted apart.
    fixture.frames(1);
    ASSERT_TRUE(fixture.click(*more));
    fixture.frames(20);
    EXPECT_FALSE(panel->is_visible());
    EXPECT_EQ(plays(game::Master::CLICK_SOUNDS), clicks + 3);
}

TEST_F(HudTest, TheTestButtonsUnlockASkillFreeTheHeroAndDropAnItem) {
    // Turned on before the HUD is built.
    fixture.services.get<game::DeveloperMode>().turn_on();
    ASSERT_TRUE(world_hud());
    std::vector<std::int64_t> unlocked;
    std::vector<std::pair<game::InventoryItemPtr, engine::Vec2>> drops;
    engine::Object watcher;
    fixture.bus->unlocked_ability.connect(watcher, [&unlocked](std::int64_t id) { unlocked.push_back(id); });
    fixture.bus->new_drop_item.connect(
        watcher, [&drops](const game::InventoryItemPtr& item, engine::Vec2 pos) { drops.emplace_back(item, pos); });

    // The handlers are called directly, so where the test buttons lie does not matter.
    hud->get_skill();
    ASSERT_EQ(unlocked.size(), 1u);
    const auto popups = live_children<game::Popup>(*hud);
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0]->get_title(), "解锁技能");
    // The expected text is built from the id that was reported, so the test does not depend on
    // which skill was unlocked.
    EXPECT_EQ(popups[0]->get_desc(), "解锁技能：" + fixture.master->get_ability_by_id(unlocked[0])->name);

    auto* player = dynamic_cast<game::Player*>(fixture.master->player.get());
    ASSERT_NE(player, nullptr);
    // Put in the middle of an attack, so the return to idle further down is a real change.
    player->set_current_state(game::Player::STATE::ATTACKING);
    hud->get_free();
    EXPECT_EQ(player->get_global_position().x, 0);
    EXPECT_EQ(player->get_global_position().y, 0);
    EXPECT_EQ(player->get_current_state(), game::Player::STATE::IDLE);

    hud->get_equipment();
    ASSERT_EQ(drops.size(), 1u);
    ASSERT_NE(drops[0].first, nullptr);
    // The drop lands at the origin, where the hero has just been put.
    EXPECT_EQ(drops[0].second.x, 0);
    EXPECT_EQ(drops[0].second.y, 0);
}

TEST_F(HudTest, DamageNumbersLandUnderThePagesWhereTheyWereReported) {
    ASSERT_TRUE(lone_hud());
    fixture.bus->show_damage_number.emit({300, 700}, "42", false);
    fixture.bus->show_damage_number.emit({500, 900}, "99", true);
    const auto labels = live_children<game::DamageLable>(*node<engine::Node>("%DamageNumbers"));
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_FALSE(labels[0]->is_crit());
    EXPECT_TRUE(labels[1]->is_crit());
    EXPECT_EQ(labels[0]->get_global_position().x, 300);
    EXPECT_EQ(labels[1]->get_global_position().y, 900);
    // Siblings with a lower index are drawn first, so an open page covers the numbers.
    EXPECT_LT(node("%DamageNumbers")->get_index(), hud->get_pages()->get_index());
}

TEST_F(HudTest, ANeverDrawnTreeBuildsNoDamageNumberYetTakesTheHitsDraw) {
    ASSERT_TRUE(lone_hud());
    // Must be a reference: a copy would not see the draws made by the HUD.
    auto& random = fixture.services.get<engine::Random>();
    for (const bool never_drawn : {false, true}) {
        SCOPED_TRACE(never_drawn ? "never drawn" : "drawn");
        fixture.tree->set_never_drawn(never_drawn);
        // A copy of the generator predicts the next value. It takes one draw for the hit, so the
        // values compared below match only if the HUD took exactly one as well. Runs from the same
        // seed then stay in step whether or not the tree is drawn.
        engine::Random expected = random;
        expected.unit();  // the one draw of the hit
        fixture.bus->show_damage_number.emit({300, 700}, "42", false);
        EXPECT_EQ(random.unit(), expected.unit());
    }
    // Only the drawn tree's number was built.
    EXPECT_EQ(live_children<game::DamageLable>(*node<engine::Node>("%DamageNumbers")).size(), 1u);
}

}  // namespace
}  // namespace hud_test
