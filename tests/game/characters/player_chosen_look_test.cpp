// The look chosen at character creation ("player_look" in the slot): the hero and its display-only figure show it
// in every slot that holds no item, from the start of a fresh game, after a load, and again after an item comes
// off.
#include <gtest/gtest.h>

#include "engine/render/sprite_2d.h"
#include "game/characters/player_display.h"
#include "game/characters/player_looks.h"
#include "game/items/inventory.h"
#include "game/items/inventory_item.h"
#include "player_fixture.h"

namespace player_test {
namespace {

using TYPE = game::Const::EQUIPMENT_TYPE;

constexpr const char* HEAD = "Assets/Characters/PlayerAssets/Head/3.png";
constexpr const char* BODY = "Assets/Characters/PlayerAssets/Body/2.png";
constexpr const char* WEAPON = "Assets/Characters/PlayerAssets/Weapon/5.png";

// The sprite is dereferenced without a null check, so the slot must be one the rig has a sprite
// for; the tests here ask for head, body and weapon.
std::string look(const Player& hero, std::string_view slot) { return hero.get_sprite(slot)->get_texture(); }

// The map has the shape the save slot holds, slot names as keys and texture paths as values. It is
// built anew on each call, so a test gets its own map to store.
engine::MapPtr chosen_look() {
    auto looks = engine::make_map();
    looks->set(std::string("head"), HEAD);
    looks->set(std::string("body"), BODY);
    looks->set(std::string("weapon"), WEAPON);
    return looks;
}

TEST_F(PlayerTest, AFreshHeroWearsTheLookChosenAtCreation) {
    // The choice must be in the slot before the hero starts: no load is emitted in this test, so
    // the start itself has to read it.
    saver().set_data(std::string(game::player_looks::SAVE_KEY), chosen_look());
    Player* hero = started_hero();
    EXPECT_EQ(look(*hero, "head"), HEAD);
    EXPECT_EQ(look(*hero, "body"), BODY);
    EXPECT_EQ(look(*hero, "weapon"), WEAPON);

    // Taking an item off into the bag needs a bag with room, here an empty one of size 50.
    auto bag = std::make_shared<game::Inventory>();
    bag->size = 50;
    master().player_inventory = bag;
    auto helmet = std::make_shared<game::InventoryItem>();
    helmet->type = TYPE::头盔;
    helmet->texture_path = "Assets/Items/Helmet.png";
    bus().equipment_up.emit(TYPE::头盔, helmet);
    EXPECT_EQ(look(*hero, "head"), "Assets/Items/Helmet.png");
    bus().equipment_down.emit(TYPE::头盔, helmet, true);
    EXPECT_EQ(look(*hero, "head"), HEAD) << "an empty slot goes back to the chosen look, not the default";

    // The figure enters the tree after the helmet came off and gets no display event before the
    // checks, so it has to find the chosen look by itself.
    auto figure_node = services.get<engine::SceneLoader>().instantiate("Scene/Perfabs/PlayabelCharacter/PlayerDisplay");
    auto* figure = static_cast<game::PlayerDisplay*>(tree->get_root()->add_child(std::move(figure_node)));
    EXPECT_EQ(figure->get_sprite("head")->get_texture(), HEAD);
    EXPECT_EQ(figure->get_sprite("weapon")->get_texture(), WEAPON);
}

TEST_F(PlayerTest, ALoadedHeroShowsTheChosenLookWhereItWearsNothing) {
    // The hero starts with nothing chosen, which pins the default look first; the choice is
    // written later and reaches the rig through load_save.
    Player* hero = started_hero();
    const std::string default_head(game::player_looks::default_texture(game::player_looks::HEAD));
    EXPECT_EQ(look(*hero, "head"), default_head) << "without a choice the default look";

    auto stored = hero->get_compute_data()->copy();
    auto sword = std::make_shared<game::InventoryItem>();
    sword->type = TYPE::武器;
    sword->texture_path = "Assets/Items/Sword.png";
    // The sword sits in the stored record while no equipment event is sent, so the load alone must
    // bring its look.
    stored->set_quipment(TYPE::武器, sword);
    saver().set_data("player_compute_data", stored);
    saver().set_data(std::string(game::player_looks::SAVE_KEY), chosen_look());
    // Catches the map sent out during the load: it must follow the same rule as the rig, with HEAD
    // for the bare head and the sword's texture for the weapon.
    engine::Object listener;
    engine::MapPtr shown;
    bus().player_changed_display.connect(listener, [&](const engine::MapPtr& m) { shown = m; });
    bus().load_save.emit();

    EXPECT_EQ(look(*hero, "head"), HEAD);
    EXPECT_EQ(look(*hero, "body"), BODY);
    EXPECT_EQ(look(*hero, "weapon"), "Assets/Items/Sword.png") << "a worn item wins over the chosen look";
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->find(std::string("head"))->to_text(), HEAD);
    EXPECT_EQ(shown->find(std::string("weapon"))->to_text(), "Assets/Items/Sword.png");
}

TEST(PlayerLooks, EmptyLookFallsBackToTheDefault) {
    using game::player_looks::empty_look;
    // One map covers three cases: head holds a path, body holds a number and weapon has no entry.
    auto partial = engine::make_map();
    partial->set(std::string("head"), HEAD);
    partial->set(std::string("body"), 7);
    EXPECT_EQ(empty_look("head", partial), HEAD);
    EXPECT_EQ(empty_look("body", partial), game::player_looks::default_texture("body")) << "not a picture path";
    EXPECT_EQ(empty_look("weapon", partial), game::player_looks::default_texture("weapon"));
    // A value that holds no map at all is accepted too and gives the default.
    EXPECT_EQ(empty_look("head", engine::Variant()), game::player_looks::default_texture("head"));
    EXPECT_EQ(empty_look("bow", partial), "");
}

}  // namespace
}  // namespace player_test
