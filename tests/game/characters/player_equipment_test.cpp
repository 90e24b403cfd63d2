// The hero's stat pipeline and equipment: putting items on and taking them off (and a swap with a slot
// standing in for the equipment screen's), the comparison of values, the looks on the rig and on the
// display-only figure, saving and both ways of loading, and the skill loadout.
#include <gmock/gmock.h>

#include "engine/render/sprite_2d.h"
#include "game/characters/player_display.h"
#include "game/global/builder.h"
#include "game/items/inventory.h"
#include "game/items/inventory_item.h"
#include "game/tessel/tessel_buff_manager.h"
#include "player_fixture.h"

namespace player_test {
namespace {

using TYPE = game::Const::EQUIPMENT_TYPE;
using COMPUTE = game::TesselConst::COMPUTE_TYPE;

// An item whose main affix adds `main` flat to `property` and whose one prefix adds `prefix` to `prefix_property`.
game::InventoryItemPtr item(TYPE type, const std::string& texture, const std::string& property, double main,
                            const std::string& prefix_property = "", double prefix = 0) {
    auto made = std::make_shared<game::InventoryItem>();
    // The texture path doubles as the name, so one string identifies the item.
    made->name = texture;
    made->type = type;
    made->texture_path = texture;
    made->main_buffs = std::make_shared<game::AffixItem>();
    // INCREASE adds the amount as it stands: with a base damage of 10, a main affix of 5 and a
    // prefix of 2 give 17.
    made->main_buffs->buff = game::Builder::get_a_simple_buff(property, main, COMPUTE::INCREASE);
    // Without a prefix property the item carries its main buff and nothing else.
    if (!prefix_property.empty()) {
        auto affix = std::make_shared<game::AffixItem>();
        affix->buff = game::Builder::get_a_simple_buff(prefix_property, prefix, COMPUTE::INCREASE);
        game::InventoryItem::add_affix(made->pre_affixs, affix);
    }
    return made;
}

std::string look(Player& hero, std::string_view slot) {
    engine::Sprite2D* sprite = hero.get_sprite(slot);
    // A missing sprite becomes a readable text, so the comparison fails with a message instead of
    // the test crashing on a null pointer.
    return sprite ? sprite->get_texture() : std::string("(no sprite)");
}

// A bag the size of `size` holding `count` filler items, as Master.player_inventory.
game::InventoryPtr bag(game::Master& master, std::int64_t size, int count) {
    auto inventory = std::make_shared<game::Inventory>();
    inventory->size = size;
    // The fillers go straight into the item list and not through add_item, so the fill level is
    // exactly what the test asks for: size 3 with count 3 is full, size 3 with count 0 has room.
    for (int i = 0; i < count; ++i) inventory->items->items.emplace_back(std::make_shared<game::InventoryItem>());
    master.player_inventory = inventory;
    return inventory;
}

// The equipment screen's slot of one type, as far as a swap goes: it remembers what it shows, hands a replaced
// item back through equipment_down (not into the bag: it does that itself) and takes back what comes down.
struct FakeSlot {
    // The item the slot shows, null while it is empty. During a swap it already names the new item
    // when the old one is sent down.
    game::InventoryItemPtr held;
    // The handlers keep the address of this slot, of the bus and of the master, so all three must
    // still exist whenever an equipment event reaches a connection held by the owner.
    void watch(game::EventBus& bus, game::Master& master, const engine::Object& owner) {
        bus.equipment_up_ok.connect(owner, [this, &bus, &master](TYPE type, const game::InventoryItemPtr& item) {
            game::InventoryItemPtr old = held;
            // The new item is stored before the old one is handed back, because the equipment_down
            // below can come back as equipment_down_ok within the same call. With old held and new
            // arriving, that handler then compares new with old and leaves the slot alone.
            held = item;
            if (old) {
                master.player_inventory->add_item(old);
                // The add flag is false because the line above has already put the old item in the
                // bag; with true it would be added a second time.
                bus.equipment_down.emit(type, old, false);
            }
        });
        bus.equipment_down_ok.connect(owner, [this, &master](TYPE, const game::InventoryItemPtr& item, bool add) {
            // The slot is cleared just for the item it shows; an item coming down after a swap is
            // no longer that one.
            if (held == item) held = nullptr;
            if (add) master.player_inventory->add_item(item);
        });
    }
};

TEST_F(PlayerTest, PuttingOnAddsTheBuffsShowsTheComparisonAndLeavesTheBag) {
    Player* hero = started_hero();
    // The base record is set to a known 10 and the output recomputed, so the expected values below
    // can be written as plain numbers.
    hero->get_compute_data()->set_damage(10);
    hero->compute();
    auto inventory = bag(master(), 50, 0);
    auto helmet = item(TYPE::头盔, "Assets/Items/Helmet1.png", "damage", 5, "damage", 2);
    inventory->add_item(helmet);

    std::vector<std::pair<std::string, engine::MapPtr>> shown;
    bus().show_animation.connect(
        listener, [&](const std::string& key, const engine::MapPtr& data) { shown.emplace_back(key, data); });
    // The test plays the bag's part here: the hero asks for the removal through remove_item and
    // this handler carries it out, which is what brings the count to 0.
    bus().remove_item.connect(listener, [&](const game::InventoryItemPtr& it) { inventory->remove_item(it); });
    // Records the order of the two announcements. The item has to leave the bag before up_ok is
    // heard, since a listener such as the equipment slot may put the replaced item into the bag at
    // that point.
    std::vector<std::string> order;
    bus().remove_item.connect(listener, [&](const game::InventoryItemPtr&) { order.emplace_back("remove_item"); });
    bus().equipment_up_ok.connect(listener, [&](TYPE, const game::InventoryItemPtr&) { order.emplace_back("up_ok"); });
    bus().equipment_up.emit(TYPE::头盔, helmet);

    EXPECT_EQ(hero->get_compute_data()->quipment(TYPE::头盔), helmet);
    // 10 from the base record, 5 from the main affix and 2 from the prefix.
    EXPECT_DOUBLE_EQ(hero->get_output_data()->damage(), 17);
    EXPECT_EQ(look(*hero, "head"), "Assets/Items/Helmet1.png");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].first, "PropertyContrast");
    ASSERT_EQ(shown[0].second->size(), 1u) << "one entry however many buffs touch the property";
    const engine::Variant* damage = shown[0].second->find(std::string("damage"));
    ASSERT_NE(damage, nullptr);
    // The list holds the output value before and after, not the difference: 10 without the helmet,
    // 17 with it.
    EXPECT_EQ(*damage, engine::Variant(engine::make_list({10.0, 17.0})));
    EXPECT_EQ(inventory->count(), 0);
    EXPECT_THAT(order, testing::ElementsAre("remove_item", "up_ok"));
}

TEST_F(PlayerTest, TheComparisonMapJoinsBothSidesKeyByKey) {
    // The two maps overlap in one key: damage is on the left side alone, speed on the right side
    // alone, max_hp on both.
    engine::Map before;
    before.set(std::string("damage"), engine::make_list({10.0}));
    before.set(std::string("max_hp"), engine::make_list({100.0}));
    engine::Map after;
    after.set(std::string("max_hp"), engine::make_list({150.0}));
    after.set(std::string("speed"), engine::make_list({900.0}));
    const engine::MapPtr merged = Player::merge_two_dic(before, after);
    std::vector<std::string> keys;
    for (const auto& [key, value] : *merged) keys.push_back(engine::map_key_text(key));
    // The order is part of the check: the keys of the first map come first, then those that the
    // second map adds.
    EXPECT_THAT(keys, testing::ElementsAre("damage", "max_hp", "speed"));
    EXPECT_EQ(*merged->find(std::string("damage")), engine::Variant(engine::make_list({10.0})));
    // For a shared key the lists are joined with the first map's value in front, 100 and then 150.
    // A key found on one side keeps its list of one value, so the list by itself doesn't tell
    // which side it came from.
    EXPECT_EQ(*merged->find(std::string("max_hp")), engine::Variant(engine::make_list({100.0, 150.0})));
    EXPECT_EQ(*merged->find(std::string("speed")), engine::Variant(engine::make_list({900.0})));
}

TEST_F(PlayerTest, PuttingOnNothingEmptiesTheSlotAndAnnouncesNothing) {
    Player* hero = started_hero();
    auto gloves = item(TYPE::手套, "Assets/Items/Gloves.png", "defense", 3);
    // The gloves go on before the counter is connected, so their own announcement is not counted.
    bus().equipment_up.emit(TYPE::手套, gloves);
    int announced = 0;
    bus().equipment_up_ok.connect(listener, [&](TYPE, const game::InventoryItemPtr&) { ++announced; });
    // A null item is a valid request and leaves the slot empty, but equipment_up_ok must stay
    // silent, so a listener to it gets no null item from this path.
    bus().equipment_up.emit(TYPE::手套, nullptr);
    EXPECT_EQ(hero->get_compute_data()->quipment(TYPE::手套), nullptr);
    EXPECT_EQ(announced, 0);
}

TEST_F(PlayerTest, TakingOffRemovesTheBuffsAndTheLookUnlessTheBagIsFull) {
    Player* hero = started_hero();
    // Taken once for all rounds: each round has to end back at this value, or the next one would
    // fail its check of base plus 4.
    const double base_damage = hero->get_output_data()->damage();
    // One round of the loop: the equipment type to wear, the sprite slot that shows it, and
    // whether the bag is full at the first attempt to take it off.
    struct Case {
        TYPE type;
        const char* slot;
        bool bag_full;
    };
    for (const Case c : {Case{TYPE::武器, "weapon", false}, Case{TYPE::武器, "weapon", true},
                         Case{TYPE::胸甲, "body", false}, Case{TYPE::远程武器, "bow", false}}) {
        SCOPED_TRACE(std::string(c.slot) + (c.bag_full ? ", bag full" : ""));
        // The bag has three places, so three fillers leave no room and none leave it open.
        auto inventory = bag(master(), 3, c.bag_full ? 3 : 0);
        // Read before the item goes on, because this is the look the slot has to return to; the
        // bow is the exception checked at the end.
        const std::string before_look = look(*hero, c.slot);
        auto worn = item(c.type, "Assets/Items/Worn.png", "damage", 4);
        bus().equipment_up.emit(c.type, worn);
        ASSERT_DOUBLE_EQ(hero->get_output_data()->damage(), base_damage + 4);
        // Each round has its own watcher, as its handlers write to the tips and the counter
        // declared in that round.
        engine::Object watcher;
        std::vector<std::string> tips;
        bus().new_tips.connect(watcher, [&](const std::string& t) { tips.push_back(t); });
        int down_ok = 0;
        bus().equipment_down_ok.connect(watcher, [&](TYPE, const game::InventoryItemPtr&, bool) { ++down_ok; });

        bus().equipment_down.emit(c.type, worn, true);
        if (c.bag_full) {
            EXPECT_THAT(tips, testing::ElementsAre(Player::BAG_FULL_TIP));
            EXPECT_EQ(down_ok, 0);
            EXPECT_EQ(hero->get_compute_data()->quipment(c.type), worn) << "nothing changes";
            EXPECT_DOUBLE_EQ(hero->get_output_data()->damage(), base_damage + 4);
            // The same item is taken off again after the full bag is replaced by an empty one.
            // This shows that the refusal left the hero in a state from which a later attempt
            // still works, and lets both branches share the checks below.
            bag(master(), 50, 0);
            bus().equipment_down.emit(c.type, worn, true);
        } else {
            EXPECT_TRUE(tips.empty());
            EXPECT_EQ(down_ok, 1);
        }
        EXPECT_EQ(hero->get_compute_data()->quipment(c.type), nullptr);
        EXPECT_DOUBLE_EQ(hero->get_output_data()->damage(), base_damage);
        if (c.type == TYPE::远程武器)
            EXPECT_EQ(look(*hero, c.slot), "Assets/Items/Worn.png") << "the bow keeps its last look";
        else
            EXPECT_EQ(look(*hero, c.slot), before_look) << "back to the default look";
    }
}

TEST_F(PlayerTest, SwappingHelmetsKeepsTheNewOneAndReturnsTheOldToTheBag) {
    Player* hero = started_hero();
    auto figure_node = services.get<engine::SceneLoader>().instantiate("Scene/Perfabs/PlayabelCharacter/PlayerDisplay");
    // The typed pointer is taken while the node is still owned here; ownership then moves to the
    // root, and the pointer is used for reading the looks.
    auto* figure = dynamic_cast<game::PlayerDisplay*>(figure_node.get());
    ASSERT_NE(figure, nullptr);
    tree->get_root()->add_child(std::move(figure_node));
    auto inventory = bag(master(), 50, 0);
    // The slot watches from before the first helmet goes on, so it holds the old helmet when the
    // new one arrives and has something to hand back.
    FakeSlot slot;
    slot.watch(bus(), master(), listener);
    bus().remove_item.connect(listener, [&](const game::InventoryItemPtr& it) { inventory->remove_item(it); });
    const double base_hp = hero->get_output_data()->max_hp();

    // The amounts differ so that a leftover shows up: if the old helmet's buff stayed, the total
    // would be base plus 130 instead of base plus 90.
    auto old_helmet = item(TYPE::头盔, "Assets/Items/OldHelmet.png", "max_hp", 40);
    auto new_helmet = item(TYPE::头盔, "Assets/Items/NewHelmet.png", "max_hp", 90);
    inventory->add_item(old_helmet);
    bus().equipment_up.emit(TYPE::头盔, old_helmet);
    inventory->add_item(new_helmet);
    // This one emit runs the whole swap. The hero takes the new helmet and announces it, the slot
    // answers with equipment_down for the old one, and that nested call must remove the old buffs
    // and look without touching the helmet now worn.
    bus().equipment_up.emit(TYPE::头盔, new_helmet);

    EXPECT_EQ(hero->get_compute_data()->quipment(TYPE::头盔), new_helmet);
    EXPECT_DOUBLE_EQ(hero->get_output_data()->max_hp(), base_hp + 90) << "the old helmet's buffs are gone";
    EXPECT_EQ(look(*hero, "head"), "Assets/Items/NewHelmet.png");
    EXPECT_EQ(figure->get_sprite("head")->get_texture(), "Assets/Items/NewHelmet.png");
    // The exact list shows that the new helmet left the bag and that the old one came back once,
    // not twice.
    EXPECT_EQ(inventory->item_list(), std::vector<game::InventoryItemPtr>{old_helmet});
    EXPECT_EQ(slot.held, new_helmet);
}

TEST_F(PlayerTest, TheFigureFollowsEveryEquipmentEvent) {
    started_hero();
    auto figure_node = services.get<engine::SceneLoader>().instantiate("Scene/Perfabs/PlayabelCharacter/PlayerDisplay");
    auto* figure = static_cast<game::PlayerDisplay*>(tree->get_root()->add_child(std::move(figure_node)));
    ASSERT_NE(figure->get_sprite("weapon"), nullptr);
    const std::string default_weapon = figure->get_sprite("weapon")->get_texture();
    // The return value is not needed; the call sets the master's bag, which taking the sword off
    // with the add flag relies on.
    bag(master(), 50, 0);

    auto sword = item(TYPE::武器, "Assets/Items/Sword.png", "damage", 1);
    bus().equipment_up.emit(TYPE::武器, sword);
    EXPECT_EQ(figure->get_sprite("weapon")->get_texture(), "Assets/Items/Sword.png");
    bus().equipment_down.emit(TYPE::武器, sword, true);
    EXPECT_EQ(figure->get_sprite("weapon")->get_texture(), default_weapon);

    // The map leaves out weapon on purpose, to tell a missing key from a request to reset that
    // slot.
    auto looks = engine::make_map();
    looks->set(std::string("head"), "Assets/Items/Cap.png");
    looks->set(std::string("body"), "Assets/Items/Coat.png");
    bus().player_changed_display.emit(looks);
    EXPECT_EQ(figure->get_sprite("head")->get_texture(), "Assets/Items/Cap.png");
    EXPECT_EQ(figure->get_sprite("body")->get_texture(), "Assets/Items/Coat.png");
    EXPECT_EQ(figure->get_sprite("weapon")->get_texture(), default_weapon) << "a key not in the map is left alone";
}

TEST_F(PlayerTest, SavingWritesTheManagersRecordsBuffsAndLoadout) {
    Player* hero = started_hero();
    // The ring goes on first so that the save has a worn item and its buff to carry.
    bus().equipment_up.emit(TYPE::戒指, item(TYPE::戒指, "Assets/Items/Ring.png", "luck", 2));
    bus().save.emit();
    const game::TesselBuffManager* manager = hero->get_buff_manager();
    // These comparisons are between pointers: the saver must hold the very records, list and map
    // the hero works with, so a copy with equal contents would fail.
    EXPECT_EQ(saver().get_data("player_compute_data").as<game::CharacterData>(), manager->compute_data());
    EXPECT_EQ(saver().get_data("player_output_data").as<game::CharacterData>(), manager->output_data());
    EXPECT_EQ(saver().get_data("player_buff_list").as_list(), manager->buff_list());
    EXPECT_EQ(saver().get_data("config_skills").as_map(), hero->get_config_skills());
}

TEST_F(PlayerTest, SavesLeaveOutTheTemporaryChangesOfWeatherAndSkills) {
    Player* hero = started_hero();
    const game::CharacterDataPtr& base = hero->get_buff_manager()->compute_data();
    base->set_speed(1500);
    base->set_fire_damage(8);
    // The addresses of these two objects serve as the keys under which the changes are kept, so
    // each source can be withdrawn without the other.
    engine::Object rain, ocean;
    base->set_speed(1300);  // what the rain took
    // The call notes the change and doesn't apply it: the speed was lowered by hand the line
    // before. The save takes the noted amount off again, 1300 minus -200, and so writes 1500.
    hero->add_temporary_change(&rain, "speed", -200);
    base->set_fire_damage(4);
    hero->add_temporary_change(&ocean, "fire_damage", -4);

    bus().save.emit();
    auto saved = saver().get_data("player_compute_data").as<game::CharacterData>();
    ASSERT_NE(saved, nullptr);
    EXPECT_DOUBLE_EQ(saved->speed(), 1500);
    EXPECT_DOUBLE_EQ(saved->fire_damage(), 8);
    EXPECT_DOUBLE_EQ(base->speed(), 1300) << "the live record keeps the change while it lasts";

    // Undoing follows the same split as applying: the value is put back by hand, then the note is
    // removed. If the note stayed, the next save would correct a speed that is already right,
    // giving 1700.
    base->set_speed(1500);
    hero->remove_temporary_change(&rain);
    bus().save.emit();
    saved = saver().get_data("player_compute_data").as<game::CharacterData>();
    EXPECT_DOUBLE_EQ(saved->fire_damage(), 8) << "the ocean still lasts";
    base->set_fire_damage(8);
    hero->remove_temporary_change(&ocean);
    // With no change noted any more the save needs no corrected record, so the pointer stored is
    // that of the live one.
    EXPECT_EQ(saver().get_data("player_compute_data").as<game::CharacterData>(), base) << "the live record again";
}

TEST_F(PlayerTest, ARegularLoadRestoresRecordsBuffsAndLooksAndEmptiesTheLoadout) {
    Player* hero = started_hero();
    // What a save holds: a base record wearing three items, slower than the hero may be, and the items' buffs.
    auto stored = hero->get_compute_data()->copy();
    // The raw write puts 500 in the record as it is, below the minimum, so that the load has
    // something to raise.
    stored->set_raw("speed", 500.0);
    stored->set_raw("damage", 20.0);
    auto helmet = item(TYPE::头盔, "Assets/Items/H.png", "damage", 3);
    auto sword = item(TYPE::武器, "Assets/Items/W.png", "damage", 4);
    auto coat = item(TYPE::胸甲, "Assets/Items/B.png", "defense", 5);
    // The boots are worn in the record but their buff is left out of the list below; they are here
    // for the looks, where they must add no entry.
    auto boots = item(TYPE::靴子, "Assets/Items/Boots.png", "speed", 1);
    for (const auto& it : {helmet, sword, coat, boots}) stored->set_quipment(it->type, it);
    // The stored output is copied before any buff counts, so its damage is still 20 and the total
    // has to come from the load's own computation.
    auto stored_output = stored->copy();
    auto buffs = engine::make_list({}, game::TesselBuffManager::BUFF_LIST_TYPE);
    for (const auto& it : {helmet, sword, coat}) buffs->items.emplace_back(it->main_buffs->buff);
    saver().set_data("player_compute_data", stored);
    saver().set_data("player_output_data", stored_output);
    saver().set_data("player_buff_list", buffs);

    // A skill in the container but not in the loadout map: the load's rebuild drops it.
    hero->get_ability_container().add_a_ability(master().get_ability_by_id(4002));
    engine::MapPtr changed_looks;
    bus().player_changed_display.connect(listener, [&](const engine::MapPtr& m) { changed_looks = m; });
    bus().load_save.emit();

    // The load takes over the stored record itself instead of copying its values, and the buff
    // manager must end up with the same one; otherwise later changes would go to a record nobody
    // reads.
    EXPECT_EQ(hero->get_compute_data(), stored);
    EXPECT_EQ(hero->get_buff_manager()->compute_data(), stored);
    EXPECT_EQ(master().player_output_data, hero->get_output_data());
    EXPECT_DOUBLE_EQ(hero->get_compute_data()->speed(), game::CharacterData::MIN_PLAYER_SPEED);
    EXPECT_GE(hero->get_output_data()->speed(), game::CharacterData::MIN_PLAYER_SPEED);
    // 20 from the base record plus 3 from the helmet and 4 from the sword; the coat's buff goes to
    // defense.
    EXPECT_DOUBLE_EQ(hero->get_output_data()->damage(), 27);
    // The hero comes out of a load with full health.
    EXPECT_DOUBLE_EQ(hero->get_output_data()->hp(), hero->get_output_data()->max_hp());
    EXPECT_EQ(look(*hero, "head"), "Assets/Items/H.png");
    EXPECT_EQ(look(*hero, "weapon"), "Assets/Items/W.png");
    EXPECT_EQ(look(*hero, "body"), "Assets/Items/B.png");
    ASSERT_NE(changed_looks, nullptr);
    EXPECT_EQ(changed_looks->size(), 3u) << "boots have no look";
    EXPECT_EQ(*changed_looks->find(std::string("body")), engine::Variant("Assets/Items/B.png"));
    EXPECT_TRUE(hero->get_ability_list().empty()) << "the loadout is not read back; the skill slots restore it";
}

TEST_F(PlayerTest, TheLoadAfterAnAscensionStartsAFreshRecordWithTheBonuses) {
    Player* hero = started_hero();
    auto stored = hero->get_compute_data()->copy();
    // Level 40 marks the stored record, so a level of 1 after the load proves that its values were
    // not carried over.
    stored->set_level(40);
    saver().set_data("player_compute_data", stored);
    saver().set_data("flyed_just_now", true);
    // Each bonus is a pair of property name and amount, added to the fresh record.
    master().flyed_obtain_buffs.set(
        engine::make_list({engine::make_list({"damage", 7.0}), engine::make_list({"max_hp", 100.0})}));
    // Fetched before the load, as the bare starting values to which the bonuses of 7 and 100 are
    // compared.
    const game::CharacterDataPtr origin = master().get_origin_player_data();
    bus().load_save.emit();

    const game::CharacterData& data = *hero->get_compute_data();
    EXPECT_NE(hero->get_compute_data(), stored);
    EXPECT_EQ(data.level(), 1);
    EXPECT_TRUE(data.is_player());
    EXPECT_DOUBLE_EQ(data.damage(), origin->damage() + 7);
    EXPECT_DOUBLE_EQ(data.max_hp(), origin->max_hp() + 100);
    // Both of the master's pointers have to follow the replaced records, or whoever reads the hero
    // through the master would still see the old ones.
    EXPECT_EQ(master().player_data, hero->get_compute_data());
    EXPECT_EQ(master().player_output_data, hero->get_output_data());
    EXPECT_DOUBLE_EQ(hero->get_output_data()->hp(), origin->max_hp() + 100);
    // The new output record is the one whose zero health kills the hero.
    hero->get_output_data()->set_hp(0);
    EXPECT_TRUE(hero->get_die_sign());
}

TEST_F(PlayerTest, TheLoadoutGrowsByEventAndIsRebuiltFromTheTable) {
    Player* hero = started_hero();
    std::vector<std::pair<std::int64_t, game::AbilityIds>> sub_changes;
    bus().sub_ability_changed.connect(
        listener, [&](std::int64_t id, const game::AbilityIds& subs) { sub_changes.emplace_back(id, subs); });
    int loadout_changes = 0;
    bus().player_ability_change.connect(listener, [&] { ++loadout_changes; });
    auto skill = master().get_ability_by_id(4002);
    bus().player_set_a_ability.emit(skill, {4003});
    // The same skill is sent again with another sub-ability: it must join the entry already there,
    // giving 4003 and 4004 under one key, and not add a second skill.
    bus().player_set_a_ability.emit(skill, {4004});

    ASSERT_EQ(hero->get_ability_list().size(), 1u);
    EXPECT_EQ(hero->get_ability_list()[0], skill);
    EXPECT_TRUE(hero->get_ability_container().is_in_container_by_id(4002));
    EXPECT_EQ(*hero->get_config_skills()->find(std::int64_t{4002}), engine::Variant(engine::make_list({4003, 4004})));
    EXPECT_EQ(sub_changes.size(), 2u);
    // The event carries the sub-abilities of that one call, so the second says 4004 alone while
    // the map holds both.
    EXPECT_EQ(sub_changes[1], std::make_pair(std::int64_t{4002}, game::AbilityIds{4004}));
    EXPECT_EQ(loadout_changes, 2);

    // The rebuild starts from the ids in the loadout map, which is why the skill and both its
    // sub-abilities return as new objects.
    hero->rebuild_skills();
    ASSERT_EQ(hero->get_ability_list().size(), 1u);
    const game::TesselAbilityPtr rebuilt = hero->get_ability_list()[0];
    EXPECT_NE(rebuilt, skill) << "built anew from the table";
    EXPECT_EQ(rebuilt->id, 4002);
    ASSERT_EQ(rebuilt->sub_ability->items.size(), 2u);
    for (const auto& sub : rebuilt->sub_ability->items) EXPECT_TRUE(sub.as<game::TesselAbility>()->is_sub_ability);
    // A rebuild announces itself once, however many skills it makes: two additions and one rebuild
    // give 3.
    EXPECT_EQ(loadout_changes, 3);

    // Setting the map writes it to the saver at once, without a save event; the empty skill list
    // is checked after the rebuild that follows.
    hero->set_config_skills(engine::make_map());
    EXPECT_EQ(saver().get_data("config_skills").as_map(), hero->get_config_skills()) << "a new map is written";
    hero->rebuild_skills();
    EXPECT_TRUE(hero->get_ability_list().empty());
}

}  // namespace
}  // namespace player_test
