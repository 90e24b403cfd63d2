/*
 * Checks that a cost chip built from its scene shows the text and icon it is given, and falls back
 * to a placeholder picture when no icon is passed.
 */
#include "game/forge/cost_item.h"

#include <gtest/gtest.h>

#include "engine/ui/label.h"
#include "engine/ui/texture_rect.h"
#include "support/game_fixture.h"

namespace {

TEST(CostItem, ShowsTheTextWithItsIconOrThePlaceholder) {
    test_support::GameFixture fixture;
    auto* chip = fixture.instance<game::CostItem>(game::CostItem::SCENE);
    ASSERT_TRUE(chip);
    // Reads the texture anew on each call, so the second check sees what the second set_content
    // left.
    const auto icon = [chip] { return chip->get_node_as<engine::TextureRect>("%Icon")->get_texture(); };
    chip->set_content("天使之泪：12", "Assets/UI/Icons/MoneyYellow.png");
    EXPECT_EQ(chip->get_node_as<engine::Label>("%Label")->get_text(), "天使之泪：12");
    EXPECT_EQ(icon(), "Assets/UI/Icons/MoneyYellow.png");
    // The same chip is filled twice on purpose: leaving out the icon must replace the earlier
    // picture, not keep it.
    chip->set_content("没有图标");
    EXPECT_EQ(icon(), "icon.svg");
}

}  // namespace
