/*
 * Checks how a clip is sampled, read and refused, without any player or scene. The sampling test
 * builds tracks directly and compares the results with a table, forgiving rounding. The reading
 * tests go the other way: they assemble the map form by hand, pass it to Animation::from_variant
 * and look at the resulting fields or at the error text. One of them also writes the clip back
 * with to_variant and reads it again, so that the two directions must agree.
 */
#include "engine/animation/animation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/scene/color.h"

using engine::Animation;
using engine::make_list;
using engine::ValueTrack;
using engine::Variant;
using engine::Vec2;

namespace {

// Keys go in as listed, without the sorting that from_variant does, so the callers here list them
// by ascending time.
ValueTrack track(ValueTrack::Interpolation interp, std::vector<std::pair<double, Variant>> keys) {
    ValueTrack t{"Body", "position", interp, {}};
    for (auto& [time, value] : keys) t.keys.push_back({time, value});
    return t;
}

// Builds a clip from JSON-like text through the scene-file reader's Variant form.
Variant clip_map(double length, Variant tracks) {
    // The tracks come as a Variant rather than a list so that a test can also pass something that
    // is no list, such as plain text.
    auto map = engine::make_map();
    map->set(std::string("length"), length);
    map->set(std::string("tracks"), std::move(tracks));
    return map;
}

// Equal, numbers (also inside points and lists) to within rounding.
bool near(const Variant& a, const Variant& b) {
    constexpr double eps = 1e-9;
    if (a.is_number() && b.is_number()) return std::fabs(a.to_real() - b.to_real()) < eps;
    if (a.kind() == engine::VariantKind::VEC2 && b.kind() == engine::VariantKind::VEC2)
        return (a.to_vec2() - b.to_vec2()).length() < eps;
    const auto la = a.as_list();
    const auto lb = b.as_list();
    // Lists of unequal length skip this block and reach the exact comparison at the end. Items are
    // compared recursively, so numbers nested at any depth get the same tolerance.
    if (la && lb && la->items.size() == lb->items.size()) {
        for (std::size_t i = 0; i < la->items.size(); ++i)
            if (!near(la->items[i], lb->items[i])) return false;
        return true;
    }
    return a == b;
}

}  // namespace

TEST(Animation, SampleTable) {
    using I = ValueTrack::Interpolation;
    // The first key sits at 0.2, not 0, so that a time before it can be asked for. At 0.4, halfway
    // from 0.2 to 0.6, the value is 10 + 0.5 * 10 = 15; at 0.8, halfway down from 20 to 0, it is
    // 10.
    const ValueTrack numbers = track(I::LINEAR, {{0.2, 10.0}, {0.6, 20.0}, {1.0, 0.0}});
    const ValueTrack points = track(I::LINEAR, {{0.0, Vec2{0, 0}}, {1.0, Vec2{10, -20}}});
    // A discrete track holds a key's value until the next key's time is reached: 0.49 still gives
    // 1, and exactly 0.5 already gives 5.
    const ValueTrack steps = track(I::DISCRETE, {{0.0, 1.0}, {0.5, 5.0}});
    const ValueTrack flags = track(I::LINEAR, {{0.0, true}, {0.5, false}});  // does not blend: steps
    const ValueTrack colours = track(
        I::LINEAR, {{0.0, engine::Color{1, 1, 1, 1}.to_variant()}, {1.0, engine::Color{1, 0, 0, 0}.to_variant()}});
    const struct {
        const ValueTrack* track;
        double time;
        Variant expected;
    } cases[] = {
        {&numbers, 0.0, 10.0},  // before the first key: its value
        {&numbers, 0.2, 10.0},
        {&numbers, 0.4, 15.0},
        {&numbers, 0.6, 20.0},
        {&numbers, 0.8, 10.0},
        {&numbers, 1.0, 0.0},
        {&numbers, 5.0, 0.0},  // after the last key
        {&points, 0.25, Vec2{2.5, -5}},
        {&steps, 0.49, 1.0},
        {&steps, 0.5, 5.0},
        {&steps, 0.9, 5.0},
        {&flags, 0.25, true},
        {&flags, 0.5, false},
        {&colours, 0.5, engine::Color{1, 0.5, 0.5, 0.5}.to_variant()},
    };
    for (const auto& c : cases) {
        Variant out;
        // An assertion, because without a sampled value the comparison below would mean nothing; a
        // wrong value lets the remaining rows run.
        ASSERT_TRUE(Animation::sample(*c.track, c.time, out));
        EXPECT_TRUE(near(out, c.expected)) << "t=" << c.time << " got " << out.describe();
    }
    Variant out;
    // A track without keys has no value to give, which sample reports by returning false.
    EXPECT_FALSE(Animation::sample(track(I::LINEAR, {}), 0.5, out));
}

TEST(Animation, ReadsTheFileFormAndRoundTrips) {
    auto value_track = engine::make_map();
    value_track->set(std::string("path"), "Body");
    value_track->set(std::string("property"), "rotation_degrees");
    // The times are out of order and 7 lies past the length of 1.0, so reading must yield 0, 0.9
    // and 1.0.
    value_track->set(std::string("keys"), make_list({make_list({0.9, 30}), make_list({0, 0}), make_list({7, 1})}));
    auto call_track = engine::make_map();
    call_track->set(std::string("path"), "Body/Weapon");
    // A call key is its time, the method name, then the arguments: here "strike" is called at 0.25
    // with 2 and "hard".
    call_track->set(std::string("calls"), make_list({make_list({0.25, "strike", 2, "hard"})}));
    Animation clip;
    std::string error;
    ASSERT_TRUE(Animation::from_variant(clip_map(1.0, make_list({value_track, call_track})), clip, error)) << error;
    EXPECT_DOUBLE_EQ(clip.length, 1.0);
    EXPECT_FALSE(clip.loop);
    ASSERT_EQ(clip.value_tracks.size(), 1u);
    const auto& keys = clip.value_tracks[0].keys;
    ASSERT_EQ(keys.size(), 3u);  // sorted, and the key past the end clamped onto it
    EXPECT_EQ(keys[0].time, 0);
    EXPECT_EQ(keys[1].time, 0.9);
    EXPECT_EQ(keys[2].time, 1.0);
    ASSERT_EQ(clip.call_tracks.size(), 1u);
    EXPECT_EQ(clip.call_tracks[0].keys[0].method, "strike");
    EXPECT_EQ(clip.call_tracks[0].keys[0].args, (std::vector<Variant>{2, "hard"}));

    Animation again;
    // The first clip is already sorted and clamped, so a second reading must leave it unchanged.
    ASSERT_TRUE(Animation::from_variant(clip.to_variant(), again, error)) << error;
    EXPECT_EQ(again.to_variant(), clip.to_variant());
}

TEST(Animation, RejectsClipsThatCannotPlay) {
    auto no_property = engine::make_map();
    no_property->set(std::string("path"), "Body");
    no_property->set(std::string("keys"), make_list({make_list({0, 1})}));
    auto bad_key = engine::make_map();
    bad_key->set(std::string("path"), "Body");
    bad_key->set(std::string("property"), "scale");
    bad_key->set(std::string("keys"), make_list({make_list({"soon", 1})}));
    auto bad_call = engine::make_map();
    bad_call->set(std::string("path"), "Body");
    // The place of the method name holds a number.
    bad_call->set(std::string("calls"), make_list({make_list({0.1, 3})}));
    auto looped = engine::make_map();
    looped->set(std::string("loop"), "yes");
    const Variant cases[] = {
        Variant(3),
        clip_map(0, make_list()),   // zero length
        clip_map(-1, make_list()),  // negative length
        clip_map(1, Variant("tracks")),
        clip_map(1, make_list({no_property})),
        clip_map(1, make_list({bad_key})),
        clip_map(1, make_list({bad_call})),
        looped,
    };
    // The clip and the error are new for each case, so a message left by an earlier case cannot
    // satisfy the check for a non-empty error.
    for (const Variant& c : cases) {
        Animation clip;
        std::string error;
        EXPECT_FALSE(Animation::from_variant(c, clip, error)) << c.describe();
        EXPECT_FALSE(error.empty());
    }
}
