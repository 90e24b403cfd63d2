// The hero as the eye meets it on the battle field: its rig drawn larger than it stands by the rig view (the
// fight-sized rig itself hidden), larger than an ordinary enemy, its name over its head, and above every drop.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/render/camera_2d.h"
#include "engine/render/draw_pass.h"
#include "engine/render/render_test_util.h"
#include "engine/render/sprite_2d.h"
#include "engine/render/texture_cache.h"
#include "game/characters/enemy.h"
#include "game/characters/player.h"
#include "game/characters/player_name_tag.h"
#include "game/characters/player_rig_view.h"
#include "game/drops/drop_item.h"
#include "game/items/inventory_item.h"
#include "support/game_fixture.h"

namespace {

using render_test::Call;

// Answers picture sizes as the game knows them, so sprites draw.
class SizedCanvas : public render_test::RecordingCanvas {
public:
    // The plain recording canvas is told each picture's size by hand, as the first test does; a
    // whole world has too many pictures for that, so sizes come from the texture cache.
    engine::Vec2 texture_size(std::string_view path) override {
        return engine::service<engine::TextureCache>().natural_size(path);
    }
    // Returns copies in drawing order, so they stay valid after `calls` is cleared. For "text"
    // calls the path holds the string that was drawn.
    std::vector<Call> drawn(const std::string& what, const std::string& path) const {
        std::vector<Call> out;
        for (const Call& c : calls)
            if (c.what == what && c.path == path) out.push_back(c);
        return out;
    }
};

// The length of the transformed y axis, which is free of mirroring and rotation: a scale of
// (-1.25, 1.25) gives 1.25.
double vertical_scale(const engine::Transform2D& t) { return std::hypot(t.y.x, t.y.y); }

TEST(PlayerRigView, DrawsTheHiddenRigMagnifiedAboutTheFeetInItsOwnOrder) {
    test_support::GameFixture fixture;
    auto* hero = fixture.tree->get_root()->add_child(std::make_unique<engine::Node2D>("Hero"));
    // The hero's origin is its feet, the fixed point of the magnification.
    hero->set_position({100, 200});
    auto* rig = hero->add_child(std::make_unique<engine::Node2D>("Display"));
    rig->set_scale({-1.25, 1.25});  // facing left
    rig->set_modulate({1, 0.5, 0.5, 1});
    // With the rig hidden, each recorded picture must come from the view. Drawing the rig as well
    // would show up as duplicates in the order below.
    rig->set_visible(false);
    auto* body = rig->add_child(std::make_unique<engine::Sprite2D>("Body"));
    body->set_texture("body.png");
    body->set_position({0, -72});
    auto* head = body->add_child(std::make_unique<engine::Sprite2D>("Head"));
    head->set_texture("head.png");
    head->set_position({0, -86});
    head->set_z_index(1);
    auto* bow = body->add_child(std::make_unique<engine::Sprite2D>("Bow"));
    bow->set_texture("bow.png");
    // In tree order the bow comes last; its z of -1 must bring it in front of the body in the
    // drawing sequence, and so behind it in the picture.
    bow->set_z_index(-1);
    auto view = std::make_unique<game::PlayerRigView>();
    view->set_magnification(2);
    hero->add_child(std::move(view));

    render_test::RecordingCanvas canvas;
    for (const char* picture : {"body.png", "head.png", "bow.png"}) canvas.texture_sizes[picture] = {40, 40};
    engine::draw_scene(*fixture.tree, canvas);

    std::vector<std::string> order;
    for (const Call& c : canvas.calls)
        if (c.what == "texture") order.push_back(c.path);
    EXPECT_EQ(order, (std::vector<std::string>{"bow.png", "body.png", "head.png"})) << "each part once, by its z";
    const auto drawn_body =
        std::find_if(canvas.calls.begin(), canvas.calls.end(), [](const Call& c) { return c.path == "body.png"; });
    ASSERT_NE(drawn_body, canvas.calls.end());
    // The body stands 72 above the feet in the rig, so the drawn offset is -72 × 1.25 × 2 = -180
    // and its origin lands at (100, 20). Magnifying about any other point would shift it.
    const engine::Vec2 feet_to_body = drawn_body->transform.xform({0, 0}) - engine::Vec2{100, 200};
    EXPECT_NEAR(feet_to_body.x, 0, 1e-9);
    EXPECT_NEAR(feet_to_body.y, -72 * 1.25 * 2, 1e-9);
    // The rig's horizontal scale times the magnification: -1.25 × 2 = -2.5.
    EXPECT_NEAR(drawn_body->transform.x.x, -2.5, 1e-9) << "mirrored as the rig faces, twice its size";
    EXPECT_NEAR(drawn_body->modulate.g, 0.5, 1e-9) << "the rig's tint (the hit flash) is kept";
}

class PlayerOnFieldTest : public ::testing::Test {
protected:
    // The hero is taken from the running world after two frames. A failed lookup leaves null,
    // because a constructor cannot use gtest's fatal assertions; each test therefore asserts the
    // hero first.
    PlayerOnFieldTest() {
        fixture.instance("Scene/World");
        fixture.frames(2);
        hero = dynamic_cast<game::Player*>(fixture.master->player.get());
    }

    // An enemy of the field, once the spawner has brought one.
    game::Enemy* an_enemy() {
        // Looks before advancing, so no time passes if an enemy is already there. After 300
        // unsuccessful rounds it gives null, which callers must assert against.
        for (int frame = 0; frame < 5 * 60; ++frame) {
            for (engine::Node* node : fixture.tree->get_nodes_in_group(game::Enemy::GROUP))
                if (auto* enemy = dynamic_cast<game::Enemy*>(node)) return enemy;
            fixture.frames();
        }
        return nullptr;
    }

    test_support::GameFixture fixture;
    game::Player* hero = nullptr;
};

TEST_F(PlayerOnFieldTest, TheHeroIsDrawnLargerThanAnOrdinaryEnemyAndItsFightSizedRigIsNotDrawn) {
    ASSERT_NE(hero, nullptr);
    game::Enemy* enemy = an_enemy();
    ASSERT_NE(enemy, nullptr);
    SizedCanvas canvas;
    engine::draw_scene(*fixture.tree, canvas);

    const std::string hero_body = hero->get_sprite("body")->get_texture();
    const auto hero_calls = canvas.drawn("texture", hero_body);
    ASSERT_EQ(hero_calls.size(), 1u) << "the rig view draws the body once; the rig itself stays hidden";
    // The recorded transform already includes the camera, so this is a height on the screen.
    const double hero_height = hero_calls[0].rect.h * vertical_scale(hero_calls[0].transform);

    const auto* enemy_body = enemy->get_node_as<engine::Sprite2D>("Display/Skeleton/Body");
    ASSERT_NE(enemy_body, nullptr);
    // The enemy's size is worked out from its node in field units and needs the view's scale to be
    // comparable: a picture 100 high at scale 1 counts as 50 under a zoom of 0.5.
    const double zoom = engine::field_view(*fixture.tree).y.y;
    const double enemy_height =
        canvas.texture_size(enemy_body->get_texture()).y * vertical_scale(enemy_body->get_global_transform()) * zoom;
    // The margin of 1.2 asks for a difference the eye can see.
    EXPECT_GT(hero_height, 1.2 * enemy_height) << hero_height << " against " << enemy_height;
}

// The drop's start is the hero's screen position minus ARC_END, so that start plus arc ends on the
// hero and the two really overlap.
TEST_F(PlayerOnFieldTest, TheHeroAndItsNameAreDrawnAboveADropOnItAndDropsAboveEnemies) {
    ASSERT_NE(hero, nullptr);
    ASSERT_NE(an_enemy(), nullptr);
    auto item = std::make_shared<game::InventoryItem>();
    item->name = "开山头盔";
    item->texture_path = "Assets/Texture/Icons/头盔/1.png";
    // Thrown so that it lands on the hero.
    fixture.bus->new_drop_item.emit(item, engine::screen_position(*hero) - game::DropItem::ARC_END);
    fixture.frames(30);

    // The items come in drawing order, so a higher index is painted later and lies on top.
    const auto items = engine::collect_draw_items(*fixture.tree->get_root(), engine::field_view(*fixture.tree));
    // `first_drop` starts at the size as a "none found" mark, and the others start at 0 for the
    // maximum search.
    std::size_t first_drop = items.size(), last_drop = 0, last_enemy = 0, hero_view = 0, name = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const engine::Node2D* node = items[i].node;
        // A drawn node can be a part deep inside a drop or an enemy, so its ancestors are searched
        // as well. The rig view and the name tag draw by themselves and are matched directly.
        for (const engine::Node* up = node; up; up = up->get_parent()) {
            if (dynamic_cast<const game::DropItem*>(up)) {
                first_drop = std::min(first_drop, i);
                last_drop = std::max(last_drop, i);
            }
            if (dynamic_cast<const game::Enemy*>(up)) last_enemy = std::max(last_enemy, i);
        }
        if (dynamic_cast<const game::PlayerRigView*>(node)) hero_view = i;
        if (dynamic_cast<const game::PlayerNameTag*>(node)) name = i;
    }
    // Has to come first: without a drop, the comparisons below would say nothing about drops.
    ASSERT_LT(first_drop, items.size()) << "the drop is on the field";
    EXPECT_GT(hero_view, last_drop);
    EXPECT_GT(name, last_drop);
    EXPECT_LT(last_enemy, first_drop);
}

TEST_F(PlayerOnFieldTest, TheNameShowsOverTheHeadAndFollowsARename) {
    ASSERT_NE(hero, nullptr);
    const auto* tag = hero->get_node_as<game::PlayerNameTag>("NameTag");
    ASSERT_NE(tag, nullptr);
    SizedCanvas canvas;
    // The tag's own drawing, not the HUD's name label.
    const auto tag_texts = [&](const std::string& text) {
        // The HUD draws the same string elsewhere, so only text whose origin matches the tag's
        // screen position counts. The canvas is captured by reference, and the lambda sees
        // whatever was drawn last.
        const engine::Vec2 tag_at = engine::screen_position(*tag);
        std::vector<Call> out;
        for (const Call& c : canvas.drawn("text", text))
            if ((c.transform.xform({0, 0}) - tag_at).length() < 1e-6) out.push_back(c);
        return out;
    };
    engine::draw_scene(*fixture.tree, canvas);
    const auto names = tag_texts(fixture.master->player_name());
    ASSERT_EQ(names.size(), 1u) << fixture.master->player_name();
    const auto head = canvas.drawn("texture", hero->get_sprite("head")->get_texture());
    ASSERT_EQ(head.size(), 1u);
    const double name_bottom = names[0].transform.xform({0, names[0].rect.bottom()}).y;
    const double head_top = head[0].transform.xform({0, head[0].rect.y}).y;
    // Screen y grows downwards, so a smaller value means the name ends above the top of the head.
    EXPECT_LT(name_bottom, head_top);
    EXPECT_NEAR(names[0].transform.xform(names[0].rect.center()).x, engine::screen_position(*hero).x, 1e-6);

    fixture.master->player_name.set("云游客");
    // Drops the calls of the first drawing, so only the new one is examined. No frame runs after
    // the rename, so the tag has to show the new name at the very next drawing.
    canvas.calls.clear();
    engine::draw_scene(*fixture.tree, canvas);
    EXPECT_EQ(tag_texts("云游客").size(), 1u);
}

}  // namespace
