/*
 * Checks a picker that steps through a list of pictures, and the dressing panel that uses one for
 * each slot. Stepping moves the picker's index; the label, the target sprite's picture and the
 * changed signal all follow from that. The panel tests then check the result on the hero's preview
 * figure: the right picture, the idle clip started afresh, and parts anchored as on the battle
 * rig.
 */
#include "game/ui/widgets/toggle_button.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/animation_player.h"
#include "engine/render/sprite_2d.h"
#include "engine/ui/label.h"
#include "game/characters/player_display.h"
#include "game/characters/player_looks.h"
#include "game/ui/widgets/player_change_cloth.h"
#include "support/game_fixture.h"

namespace {

// A short list, so the wrap is reached in three steps. The position in it is the picker's index;
// the label counts from 1, so index 0 reads "发型1".
const std::vector<std::string> THREE = {"Assets/Characters/PlayerAssets/Head/1.png",
                                        "Assets/Characters/PlayerAssets/Head/2.png",
                                        "Assets/Characters/PlayerAssets/Head/3.png"};

class ToggleButtonTest : public ::testing::Test {
protected:
    ToggleButtonTest() {
        sprite = fixture.tree->get_root()->add_child(std::make_unique<engine::Sprite2D>("Target"));
        toggle = fixture.instance<game::ToggleButton>("Scene/UI/ToggleButton");
        // Connected before the setters below run, yet the test that counts changes starts from 0:
        // setting the text, the list or the target does not count as a change of index.
        toggle->changed.connect(listener, [this] { ++changes; });
        toggle->set_display_text("发型");
        toggle->set_datas(THREE);
        toggle->set_target_component(sprite);
    }
    std::string label() const { return toggle->get_node_as<engine::Label>("%ValueLabel")->get_text(); }

    test_support::GameFixture fixture;
    engine::Object listener;
    engine::Sprite2D* sprite = nullptr;
    game::ToggleButton* toggle = nullptr;
    int changes = 0;
};

TEST_F(ToggleButtonTest, NextWrapsPastTheLastPictureAndPreviousStopsAtTheFirst) {
    struct Step {
        bool next;
        std::int64_t index;
        const char* label;
    };
    // The steps run on one picker, each from where the last one ended. The two directions differ
    // at the ends: Next on index 2 goes round to 0, while Previous on index 0 stays there.
    const Step steps[] = {
        {true, 1, "发型2"},  {true, 2, "发型3"},  {true, 0, "发型1"},  // three Nexts: back to the first
        {false, 0, "发型1"}, {false, 0, "发型1"},                      // Previous on the first keeps it
        {true, 1, "发型2"},  {false, 0, "发型1"},
    };
    for (const Step& s : steps) {
        if (s.next) {
            toggle->press_next();
        } else {
            toggle->press_previous();
        }
        EXPECT_EQ(toggle->get_current_index(), s.index);
        EXPECT_EQ(label(), s.label);
        EXPECT_EQ(sprite->get_texture(), THREE[static_cast<std::size_t>(s.index)]);
        // The target sprite is switched to uncentred drawing, unlike the parts of the preview
        // figure in the last test, which have to stay centred.
        EXPECT_FALSE(sprite->is_centered());
    }
}

TEST_F(ToggleButtonTest, EveryAssignmentOfTheIndexReportsAChangeAndNoneGoesBelowZero) {
    // The index was already 0 and ends at 0, but the assignment still counts as one change.
    toggle->set_current_index(-4);
    EXPECT_EQ(toggle->get_current_index(), 0);
    EXPECT_EQ(changes, 1);
    toggle->press_next();
    toggle->press_next();
    toggle->press_next();  // the wrap assigns twice: past the end, then the first
    // 1 for the assignment of -4, 1 each for the steps to index 1 and 2, and 2 for the wrap make
    // 5.
    EXPECT_EQ(changes, 5);
}

TEST_F(ToggleButtonTest, ReadsTheFolderInNumberOrderAndKeepsItsListForAMissingOne) {
    // The argument names a folder under PlayerAssets; its six pictures replace the three set by
    // the fixture.
    toggle->set_signals("Head");
    const std::vector<std::string>& heads = toggle->get_datas();
    ASSERT_EQ(heads.size(), 6u);
    EXPECT_EQ(heads.front(), "Assets/Characters/PlayerAssets/Head/1.png");
    EXPECT_EQ(heads.back(), "Assets/Characters/PlayerAssets/Head/6.png");
    toggle->set_signals("NoSuchFolder");
    // A missing folder must not empty the picker, or there would be nothing left to step through.
    EXPECT_EQ(toggle->get_datas().size(), 6u);
}

TEST_F(ToggleButtonTest, StartsOnTheFirstPictureWhenAdded) {
    auto node = fixture.services.get<engine::SceneLoader>().instantiate("Scene/UI/ToggleButton");
    auto* fresh = dynamic_cast<game::ToggleButton*>(node.get());
    ASSERT_TRUE(fresh);
    // The label is this text followed directly by the number, so the space at the end is what
    // gives "武器 1".
    fresh->set("display_text", "武器 ");
    // Set by property name while the picker is outside the tree; it must have its list and its
    // first label ready once it is added.
    fresh->set("signals", "Weapon");
    fixture.tree->get_root()->add_child(std::move(node));
    EXPECT_EQ(fresh->get_datas().size(), 6u);
    EXPECT_EQ(fresh->get_current_index(), 0);
    EXPECT_EQ(fresh->get_node_as<engine::Label>("%ValueLabel")->get_text(), "武器 1");
}

TEST_F(ToggleButtonTest, ClickingTheArrowsStepsThePicker) {
    ASSERT_TRUE(fixture.click(*toggle->get_node_as<engine::Control>("%NextBtn")));
    EXPECT_EQ(toggle->get_current_index(), 1);
    ASSERT_TRUE(fixture.click(*toggle->get_node_as<engine::Control>("%PreviousBtn")));
    EXPECT_EQ(toggle->get_current_index(), 0);
}

TEST(PlayerChangeClothTest, ExposesTheChoiceAndRestartsTheIdleClipOnEveryChange) {
    test_support::GameFixture fixture;
    auto* cloth = fixture.instance<game::PlayerChangeCloth>("Scene/UI/PlayerChangeCloth");
    ASSERT_TRUE(cloth);
    EXPECT_EQ(cloth->chosen("head"), "Assets/Characters/PlayerAssets/Head/1.png");
    EXPECT_EQ(cloth->chosen("body"), "Assets/Characters/PlayerAssets/Body/1.png");
    EXPECT_EQ(cloth->chosen("weapon"), "Assets/Characters/PlayerAssets/Weapon/1.png");
    // There is no picker for this slot, and the answer is an empty path rather than a failure.
    EXPECT_EQ(cloth->chosen("bow"), "");

    auto* player = cloth->get_node_as<engine::AnimationPlayer>("%Figure/Skeleton/AnimationPlayer");
    ASSERT_TRUE(player);
    // Moves the figure well away from the start of the idle clip, so the restart below can be told
    // from a clip that was idling all along.
    player->play("scml/Walking");
    fixture.frames(20);
    cloth->toggle("body")->press_next();
    EXPECT_EQ(cloth->chosen("body"), "Assets/Characters/PlayerAssets/Body/2.png");
    auto* body = cloth->get_node_as<engine::Sprite2D>("%Figure/Skeleton/Body");
    EXPECT_EQ(body->get_texture(), cloth->chosen("body"));
    EXPECT_EQ(player->get_current_animation(), game::PlayerChangeCloth::IDLE_CLIP);
    // The position is checked right after the change, before another frame runs, so it has to be
    // exactly 0.
    EXPECT_DOUBLE_EQ(player->get_current_animation_position(), 0);
    EXPECT_TRUE(player->is_playing());
}

TEST(PlayerChangeClothTest, ThePreviewWearsEachChoiceAsTheHeroDoesInBattle) {
    test_support::GameFixture fixture;
    auto* cloth = fixture.instance<game::PlayerChangeCloth>("Scene/UI/PlayerChangeCloth");
    // A second, untouched copy of the bones, used as the reference for where each part is
    // anchored.
    auto* battle_rig = fixture.instance<engine::Node2D>("Scene/Perfabs/Rigs/HumanoidBones");
    ASSERT_TRUE(cloth && battle_rig);
    auto* figure = cloth->get_node_as<game::PlayerDisplay>("%Figure");
    ASSERT_NE(figure, nullptr) << "the preview is the hero's figure";
    cloth->toggle("head")->press_next();
    // Head and weapon move on by one and three pictures while the body keeps its first, so the
    // loop below covers changed and unchanged slots alike.
    for (int i = 0; i < 3; ++i) cloth->toggle("weapon")->press_next();
    for (std::string_view slot : {game::player_looks::HEAD, game::player_looks::BODY, game::player_looks::WEAPON}) {
        SCOPED_TRACE(std::string(slot));
        const engine::Sprite2D* part = figure->get_sprite(slot);
        const auto* own = battle_rig->get_node_as<engine::Sprite2D>(std::string(game::player_looks::bone_of(slot)));
        ASSERT_TRUE(part && own);
        EXPECT_EQ(part->get_texture(), cloth->chosen(slot));
        // Anchored as the rig anchors its own parts, so the weapon sits in the hand.
        EXPECT_TRUE(part->is_centered());
        EXPECT_EQ(part->get_offset(), own->get_offset());
    }
}

}  // namespace
