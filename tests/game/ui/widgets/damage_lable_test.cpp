/*
 * Puts damage numbers into a scene tree, steps it frame by frame and checks their look, path,
 * joining and removal. The limits come mostly from the constants of DamageLable, turned into
 * frames by frames_of, so the tests follow a change of those values. A hit close enough in time
 * and place to an earlier one adds its amount to that label, so tests of joining keep the pointer
 * to the first label and count the live ones with shown(). Labels delete themselves, so a test
 * that looks at one past its life holds a WeakRef.
 */
#include "game/ui/widgets/damage_lable.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/random.h"
#include "engine/ui/label.h"
#include "support/game_fixture.h"

namespace {

using game::DamageLable;

constexpr int FRAMES_PER_SECOND = 60;

// Rounds to the nearest frame, because a product such as 17.999 would lose a whole frame if it
// were cut off.
int frames_of(double seconds) { return static_cast<int>(std::lround(seconds * FRAMES_PER_SECOND)); }

class DamageLableTest : public ::testing::Test {
protected:
    // A number for one hit, added as the HUD adds it.
    DamageLable* number(engine::Vec2 at, const std::string& text, bool crit) {
        auto node = fixture.services.get<engine::SceneLoader>().instantiate("Scene/UI/DamageLable");
        auto* label = dynamic_cast<DamageLable*>(node.get());
        EXPECT_TRUE(label);
        // Place, text and kind are set before the node joins the tree, so they are known when it
        // does. The raw pointer outlives the move because the tree then owns the same node. After
        // a hit that joins an older number, the label to look at is the older one, not the one
        // returned.
        label->set_up(at, text, crit);
        fixture.tree->get_root()->add_child(std::move(node));
        return label;
    }
    // Labels already queued for deletion are left out, since they can still hang under the root
    // although they no longer count as shown.
    std::vector<DamageLable*> shown() const {
        std::vector<DamageLable*> out;
        engine::Node* root = fixture.tree->get_root();
        for (std::size_t i = 0; i < root->get_child_count(); ++i)
            if (auto* label = dynamic_cast<DamageLable*>(root->get_child(i)); label && !label->is_queued_for_deletion())
                out.push_back(label);
        return out;
    }
    static const engine::Control& text_of(const DamageLable& label) {
        return *label.get_node_as<engine::Control>("%Float");
    }

    test_support::GameFixture fixture;
};

TEST_F(DamageLableTest, LivesItsLifetimeThenRemovesItself) {
    for (const bool crit : {false, true}) {
        SCOPED_TRACE(crit ? "critical" : "ordinary");
        // The weak reference turns false once the label is gone, where a raw pointer would dangle.
        // The two checks, one frame before the end and one after it, leave room for a single frame
        // of rounding.
        engine::WeakRef<DamageLable> label(number({500, 900}, "1234", crit));
        fixture.frames(frames_of(DamageLable::LIFETIME) - 1);
        EXPECT_TRUE(label);
        fixture.frames(2);
        EXPECT_FALSE(label);
    }
}

TEST_F(DamageLableTest, ACriticalHitIsPureRedLargerAndStaysLarger) {
    DamageLable* ordinary = number({100, 100}, "1234", false);
    DamageLable* crit = number({900, 1500}, "1234", true);
    const auto* plain_text = ordinary->get_node_as<engine::Label>("%TextLabel");
    const auto* crit_text = crit->get_node_as<engine::Label>("%TextLabel");
    EXPECT_EQ(plain_text->get_text(), "1234");
    EXPECT_EQ(plain_text->get_role(), engine::TextRole::DAMAGE);
    EXPECT_NE(plain_text->get_font_color(), (engine::Color{1, 0, 0, 1}));
    EXPECT_TRUE(plain_text->has_outline());
    EXPECT_EQ(crit_text->get_role(), engine::TextRole::DAMAGE_CRITICAL);
    EXPECT_EQ(crit_text->get_font_color(), (engine::Color{1, 0, 0, 1}));
    EXPECT_TRUE(crit_text->has_outline());

    // Both pop, then settle: the critical one at a larger scale.
    EXPECT_GT(text_of(*crit).get_scale().x, text_of(*ordinary).get_scale().x);
    fixture.frames(frames_of(DamageLable::RISE_SECONDS));
    EXPECT_DOUBLE_EQ(text_of(*ordinary).get_scale().x, 1);
    EXPECT_DOUBLE_EQ(text_of(*crit).get_scale().x, DamageLable::CRIT_SCALE);
}

TEST_F(DamageLableTest, StartsAboveTheHitWithinTheJitterAndRisesAShortWayStraightUp) {
    bool went_left = false;
    bool went_right = false;
    std::vector<DamageLable*> labels;
    for (int i = 0; i < 24; ++i) {
        // Far apart, so none joins another.
        const engine::Vec2 hit{100.0 + 37 * i, 300.0 + 61 * i};
        DamageLable* label = number(hit, std::to_string(10 + 7 * i), i % 2 == 0);
        EXPECT_EQ(label->get_global_position(), hit) << "the number belongs to the hit's point";
        const engine::Vec2 d = label->get_start() - hit;
        EXPECT_DOUBLE_EQ(d.y, -DamageLable::LIFT);
        EXPECT_LE(std::fabs(d.x), DamageLable::JITTER);
        // More than one pixel to each side must turn up among the 24 hits. Place and text differ
        // from hit to hit, which is what varies the jitter.
        went_left |= d.x < -1;
        went_right |= d.x > 1;
        labels.push_back(label);
    }
    EXPECT_TRUE(went_left && went_right) << "the jitter is not spread";
    fixture.frames(frames_of(DamageLable::RISE_SECONDS));
    for (DamageLable* label : labels) {
        // The label itself stays on the hit's point and only its %Float child moves, so the drawn
        // place is the sum of both.
        const engine::Vec2 at = label->get_global_position() + text_of(*label).get_position();
        EXPECT_NEAR(at.x, label->get_target().x, 1e-6);
        EXPECT_NEAR(at.y, label->get_target().y, 1e-6);
        EXPECT_DOUBLE_EQ(label->get_target().y - label->get_start().y, -DamageLable::RISE);
    }
}

TEST_F(DamageLableTest, HitsOnOnePlaceThatDoNotJoinSpreadIntoSeparateColumns) {
    // A blow every 0.5 s on a standing target: too slow to join, quick enough for the numbers to overlap.
    std::vector<double> columns;
    // Place and text are the same for all three, so only the crowd of numbers already there can
    // push the columns apart. The blows fall 30 frames apart, and the first number must still be
    // alive at the third.
    for (int i = 0; i < 3; ++i) {
        if (i > 0) fixture.frames(FRAMES_PER_SECOND / 2);
        columns.push_back(number({540, 900}, "42", false)->get_start().x);
    }
    EXPECT_EQ(shown().size(), 3u);
    for (std::size_t a = 0; a < columns.size(); ++a)
        for (std::size_t b = a + 1; b < columns.size(); ++b)
            EXPECT_GT(std::fabs(columns[a] - columns[b]), 20) << a << " and " << b;
}

TEST_F(DamageLableTest, TheJitterIsAFunctionOfTheHitAndItsCrowd) {
    for (int crowd = 0; crowd < 4; ++crowd) {
        const double here = DamageLable::jitter_of({321, 654}, "77", crowd);
        EXPECT_EQ(here, DamageLable::jitter_of({321, 654}, "77", crowd));
        EXPECT_LE(std::fabs(here), DamageLable::JITTER);
    }
}

TEST_F(DamageLableTest, FastRepeatsOnOneTargetJoinIntoOneGrowingNumber) {
    struct Case {
        const char* what;
        int frames_apart;
        engine::Vec2 second_at;
        bool second_crit;
        bool joined;
    };
    const engine::Vec2 first_at{540, 900};
    // Each row after the first tries one limit: the time from both sides, the distance just beyond
    // it, and the kind of hit. The step to 560, 910 is about 22 pixels and still counts as the
    // same target.
    const Case cases[] = {
        {"at once, same place", 0, first_at, false, true},
        {"just inside the time, moved a little", frames_of(DamageLable::MERGE_SECONDS) - 1, {560, 910}, false, true},
        {"just after the time", frames_of(DamageLable::MERGE_SECONDS) + 2, first_at, false, false},
        {"another target beside it", 3, {540 + DamageLable::MERGE_DISTANCE + 5, 900}, false, false},
        {"a critical hit among ordinary ones", 3, first_at, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DamageLable* first = number(first_at, "40", false);
        fixture.frames(c.frames_apart);
        number(c.second_at, "2", c.second_crit);
        const auto live = shown();
        // Joining adds the amounts, 40 + 2 = 42, rather than putting the texts together, and the
        // older label is the one that survives.
        if (c.joined) {
            ASSERT_EQ(live.size(), 1u);
            EXPECT_EQ(live[0], first);
            EXPECT_EQ(first->get_text(), "42");
            EXPECT_EQ(first->get_node_as<engine::Label>("%TextLabel")->get_text(), "42");
        } else {
            EXPECT_EQ(live.size(), 2u);
            EXPECT_EQ(first->get_text(), "40");
        }
        // Lets the numbers run out, as one left over could take in the first hit of the next row.
        fixture.frames(frames_of(3 * DamageLable::LIFETIME));
        ASSERT_TRUE(shown().empty());
    }
}

TEST_F(DamageLableTest, AJoinedNumberKeepsGrowingAndLivesOnFromItsLastHit) {
    engine::WeakRef<DamageLable> first(number({300, 700}, "10", false));
    // Four more hits make 10 + 4 * 10 = 50. They come half the merge time apart, so the last falls
    // about two merge times after the first and joins only because each hit starts the time again.
    for (int hit = 0; hit < 4; ++hit) {
        fixture.frames(frames_of(DamageLable::MERGE_SECONDS / 2));
        number({300, 700}, "10", false);
    }
    ASSERT_TRUE(first);
    EXPECT_EQ(first->get_text(), "50");
    EXPECT_EQ(shown().size(), 1u);
    fixture.frames(frames_of(DamageLable::LIFETIME) - 1);
    EXPECT_TRUE(first) << "its life starts again with each hit it takes in";
    fixture.frames(2);
    EXPECT_FALSE(first);
}

// Seeded games must run as they always did: each reported hit takes one draw of the game's random source, shown
// alone or joined, and where a number shows never depends on it.
TEST_F(DamageLableTest, EachHitTakesOneDrawOfTheGamesRandomSourceAndThePlaceDependsOnNone) {
    auto& random = fixture.services.get<engine::Random>();
    constexpr int HITS = 12;
    const auto play_hits = [&] {
        std::vector<engine::Vec2> starts;
        for (int i = 0; i < HITS; ++i) {
            // Pairs on one place: the second joins the first.
            DamageLable* label = number({100.0 + 50 * (i / 2), 800}, std::to_string(i), false);
            // Only the first label of each pair has a place of its own to record; the second hands
            // its amount over to it.
            if (i % 2 == 0) starts.push_back(label->get_start());
            fixture.frames(5);
        }
        // Clears the screen, so a second run starts with the same empty crowd and its places can
        // be compared with the first.
        fixture.frames(frames_of(2 * DamageLable::LIFETIME));
        return starts;
    };
    // A copy in the same state, taken before any hit. It is moved on by HITS draws afterwards, and
    // the next value of both agrees only if the labels drew exactly that many.
    engine::Random expected = random;
    const std::vector<engine::Vec2> first = play_hits();
    for (int i = 0; i < HITS; ++i) expected.unit();
    EXPECT_EQ(random.unit(), expected.unit()) << "one draw per hit";

    // Another seed gives other draws, so equal places in the second run show that they are worked
    // out without them.
    random.seed(99);
    EXPECT_EQ(play_hits(), first) << "the places do not follow the game's random source";
}

}  // namespace
