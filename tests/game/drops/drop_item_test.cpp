// Dropped items on the screen layer: their look by quality, the icon fitted to 84, the arc, the fade and the
// pick-up, collected exactly once, the record of occupied positions, and the placer's screen limits.
#include "game/drops/drop_item.h"

#include <gtest/gtest.h>

#include "drops_fixture.h"
#include "engine/render/sprite_2d.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/label.h"
#include "game/drops/drop_placer.h"
#include "game/global/const.h"

namespace drops_test {
namespace {

using game::DropItem;
using game::DropPlacer;
using Q = game::Const::EQUIPMENT_QUALITY;

class DropItemTest : public DropsTest {
protected:
    // The world owns the placer and the fixture keeps a bare pointer, which is good only until the
    // placer is freed. It is added before any test body runs, so that it is there to hear the
    // first new_drop_item.
    DropItemTest() { placer = w.world->add_child(std::make_unique<DropPlacer>()); }

    // A drop for `item` placed through the bus, as a dying enemy asks for it; it joins at the end of the frame.
    DropItem* drop(game::InventoryItemPtr item, engine::Vec2 at) {
        w.bus->new_drop_item.emit(std::move(item), at);
        w.frames(1);
        // The newest drop is the placer's last child. An empty placer gives nullptr, as does a
        // last child of another class; the count is tested first so that the index never goes
        // below zero.
        return placer->get_child_count() ? dynamic_cast<DropItem*>(placer->get_child(placer->get_child_count() - 1))
                                         : nullptr;
    }

    // A copy taken at the moment of the call, so ask again after each step instead of keeping the
    // result.
    std::vector<engine::Variant> occupied() const { return w.master->occupied_positions()->items; }

    DropPlacer* placer = nullptr;
};

// The label's colour is 255 minus each channel of the background: for GOLD, C3 A4 38 (195, 164,
// 56) gives 3C 5B C7 (60, 91, 199).
TEST_F(DropItemTest, BackgroundTakesTheQualityColourAndTheLabelItsInverse) {
    const struct {
        Q quality;
        const char* background;
        const char* label;
        const char* cell;
    } cases[] = {
        {Q::NORMAL, "#757575", "#8A8A8A", "Assets/UI/Texture/ItemBgGray.png"},
        {Q::BLUE, "#7896BA", "#876945", "Assets/UI/Texture/ItemBgBlue.png"},
        {Q::YELLOW, "#366F42", "#C990BD", "Assets/UI/Texture/ItemBgGreen.png"},
        {Q::DEEP_YELLOW, "#543460", "#ABCB9F", "Assets/UI/Texture/ItemBgPurple.png"},
        {Q::GOLD, "#C3A438", "#3C5BC7", "Assets/UI/Texture/ItemBgGold.png"},
    };
    for (const auto& c : cases) {
        // The node stays outside the tree and no frame runs, so set_item alone has to dress the
        // child nodes.
        auto node = w.build<DropItem>("Scene/Perfabs/Others/DropItem");
        ASSERT_NE(node, nullptr);
        auto item = make_item("苍穹之誓", c.quality);
        node->set_item(item);
        EXPECT_EQ(node->item(), item);
        EXPECT_EQ(node->get_node_as<engine::ColorRect>("Background")->get_color().to_hex(), c.background) << c.cell;
        const auto* label = node->get_node_as<engine::Label>("NameLabel");
        EXPECT_EQ(label->get_text(), "苍穹之誓");
        EXPECT_EQ(label->get_font_color().to_hex(), c.label) << c.cell;
        // The cell picture goes with the colour shown, not with the enumerator's name: YELLOW is a
        // green cell and DEEP_YELLOW a purple one.
        EXPECT_EQ(node->get_node_as<engine::Sprite2D>("Cell")->get_texture(), c.cell);
        EXPECT_EQ(node->get_node_as<engine::Sprite2D>("Icon")->get_texture(), item->texture_path);
    }
}

// Each axis is scaled on its own, so a picture that isn't square loses its proportions: 300 × 420
// gets 0.28 × 0.2 and fills 84 × 84.
TEST_F(DropItemTest, IconIsDrawnAt84WhateverItsPictureSize) {
    const struct {
        const char* texture;
        engine::Vec2 scale;
    } cases[] = {
        {"Assets/Texture/Icons/头盔/1.png", {84.0 / 128, 84.0 / 128}},           // a 128 × 128 picture
        {"Assets/Texture/Images/Cards/CardBack.png", {84.0 / 300, 84.0 / 420}},  // a 300 × 420 picture
        {"", {1, 1}},                                                            // no texture: left unscaled
    };
    for (const auto& c : cases) {
        auto item = make_item("头盔");
        item->texture_path = c.texture;
        DropItem* d = drop(item, {200, 300});
        ASSERT_NE(d, nullptr);
        const engine::Vec2 scale = d->get_node_as<engine::Sprite2D>("Icon")->get_scale();
        EXPECT_NEAR(scale.x, c.scale.x, 1e-9) << c.texture;
        EXPECT_NEAR(scale.y, c.scale.y, 1e-9) << c.texture;
        // Taken by a direct call, so that no row has to sit through the flight and the fade before
        // the next drop is made.
        d->get_item();
        w.frames(1);
    }
}

TEST_F(DropItemTest, FliesAnArcToTheRightThenRestsAndGoesIntoTheBagAfter1point4Seconds) {
    auto item = make_item("追风靴子");
    DropItem* d = drop(item, {300, 500});
    ASSERT_NE(d, nullptr);
    // The drop frees itself during this test. Look at the weak reference before using d again
    // after the later frames.
    engine::WeakRef<engine::Node> alive(d);
    w.frames(6);  // half of the first hop: rising
    EXPECT_LT(d->get_position().y, 500);
    EXPECT_GT(d->get_position().x, 300);
    w.frames(6);  // 0.2 s
    // The first 0.2 s carry it 188 right and 94 up (y grows downwards); the next 0.2 s add 178
    // right and bring it back to y 500, 366 from the start in all.
    EXPECT_NEAR(d->get_position().x, 488, 1e-6);
    EXPECT_NEAR(d->get_position().y, 406, 1e-6);
    w.frames(12);  // 0.4 s
    EXPECT_NEAR(d->get_position().x, 666, 1e-6);
    EXPECT_NEAR(d->get_position().y, 500, 1e-6);
    // Frame counts add up from the moment the drop joined: 6 + 6 + 12 + 23 = 47 frames, or 0.78 s.
    // A change to one count shifts every later check.
    w.frames(23);  // 0.78 s: resting where it landed, still whole
    EXPECT_NEAR(d->get_modulate().a, 1, 1e-9);
    w.frames(18);  // 1.08 s: fading
    // A wide band around one half: the fade must be under way here, but its exact curve is left
    // open.
    EXPECT_LT(d->get_modulate().a, 0.75);
    EXPECT_GT(d->get_modulate().a, 0.25);
    w.frames(16);  // 1.35 s: still there, nearly gone
    ASSERT_TRUE(alive);
    EXPECT_NEAR(d->get_position().x, 666, 1e-6);
    EXPECT_TRUE(w.log->added.empty());
    // 87 frames by now against 81 at the last check, so the pick-up is pinned between 1.35 and
    // 1.45 s. The item, the node and the occupied position must all be settled within that gap.
    w.frames(6);  // 1.45 s
    EXPECT_FALSE(alive);
    ASSERT_EQ(w.log->added.size(), 1u);
    EXPECT_EQ(w.log->added[0], item);
    EXPECT_TRUE(occupied().empty());
}

TEST_F(DropItemTest, IsCollectedExactlyOnceWhetherPressedOrNot) {
    // Frames after entering at which the drop is pressed; -1: never pressed, the pick-up collects it.
    for (int press_at : {3, 18, 60, -1}) {
        auto item = make_item("护心戒指");
        DropItem* d = drop(item, {300, 500});
        ASSERT_NE(d, nullptr);
        engine::WeakRef<engine::Node> alive(d);
        // One log serves all four rounds, so the items of the earlier ones are dropped before
        // counting.
        w.log->added.clear();
        // Two seconds outlast the 1.4 s of an untouched drop, so a second hand-over after a press
        // would still be caught. Frames start at 0, which is why -1 never matches.
        for (int frame = 0; frame < 2 * FRAMES_PER_SECOND; ++frame) {
            if (frame == press_at) {
                ASSERT_TRUE(alive) << press_at;
                // The position is read at the moment of the press because the drop may still be
                // flying. No frame runs before the count below, so the item must arrive within the
                // tap itself.
                w.tap(d->get_global_position());
                EXPECT_EQ(w.log->added.size(), 1u) << "a press hands the item over at once, frame " << press_at;
            }
            w.frames(1);
        }
        EXPECT_FALSE(alive) << press_at;
        ASSERT_EQ(w.log->added.size(), 1u) << press_at;
        EXPECT_EQ(w.log->added[0], item);
        EXPECT_TRUE(occupied().empty()) << press_at;
    }
}

TEST_F(DropItemTest, RecordsWhereItAppearedUntilCollectedOneEntryEach) {
    DropItem* first = drop(make_item("一"), {250, 400});
    DropItem* second = drop(make_item("二"), {250, 400});
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // Equal positions are not merged: each drop holds an entry of its own.
    ASSERT_EQ(occupied().size(), 2u);
    EXPECT_EQ(occupied()[0], engine::Variant(engine::Vec2{250, 400}));

    w.frames(6);
    w.tap(first->get_global_position());  // both lie on the same spot: the one drawn on top takes the press
    // Collecting one drop takes away one of two equal entries, not both. The one left still reads
    // the starting point, although its drop has been flying for six frames.
    ASSERT_EQ(occupied().size(), 1u);
    EXPECT_EQ(occupied()[0], engine::Variant(engine::Vec2{250, 400}));
    w.frames(2 * FRAMES_PER_SECOND);
    EXPECT_TRUE(occupied().empty());
    EXPECT_EQ(w.log->added.size(), 2u);
}

TEST_F(DropItemTest, ADropThatLeavesUncollectedNoLongerOccupiesItsPlace) {
    ASSERT_NE(drop(make_item("一"), {250, 400}), nullptr);
    ASSERT_EQ(occupied().size(), 1u);
    // The removal waits for the next frame, and the drop goes with its parent. Its entry must be
    // given back on this way out too, without the item reaching the bag.
    placer->queue_free();  // the world closes mid-flight
    w.frames(1);
    EXPECT_TRUE(occupied().empty());
    EXPECT_TRUE(w.log->added.empty());
}

// Each axis is judged alone: x from 1080 up becomes 600 and y from 1920 up becomes 800, while the
// other keeps its value. The limits themselves count as outside, 1079.5 stays, and negative values
// pass unchanged.
TEST(DropPlacerLimits, KeepsDropsOnThePortraitScreen) {
    const struct {
        engine::Vec2 in, out;
    } cases[] = {
        {{300, 500}, {300, 500}},    {{1079.5, 1919.5}, {1079.5, 1919.5}}, {{1080, 500}, {600, 500}},
        {{300, 1920}, {300, 800}},   {{4000, 9000}, {600, 800}},           {{-40, -120}, {-40, -120}},
        {{1500, -120}, {600, -120}},
    };
    for (const auto& c : cases) {
        const engine::Vec2 got = DropPlacer::limit_position(c.in);
        EXPECT_EQ(got, c.out) << c.in.x << ", " << c.in.y;
    }
}

TEST_F(DropItemTest, PlacerPutsTheDropAtTheLimitedPositionAtTheEndOfTheFrame) {
    auto item = make_item("寻宝手套");
    w.bus->new_drop_item.emit(item, {1200, 700});
    // The emit only asks for the drop; the child must not be there until the frame has run.
    EXPECT_EQ(placer->get_child_count(), 0u);
    w.frames(1);
    ASSERT_EQ(placer->get_child_count(), 1u);
    auto* d = dynamic_cast<DropItem*>(placer->get_child(0));
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->item(), item);
    // The record holds the limited place, x 1200 turned into 600, not the one asked for.
    EXPECT_EQ(occupied()[0], engine::Variant(engine::Vec2{600, 700}));
}

}  // namespace
}  // namespace drops_test
