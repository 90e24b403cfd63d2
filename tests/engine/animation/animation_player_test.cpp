/*
 * Drives an animation player by hand through short clips and checks the pose, the calls made on a
 * node and the end signal after each step. Most tests share a fixture in which the clip moves one
 * bone along x, so its position shows the clip time directly, while two journals record calls and
 * ended clips in order. The player there runs on manual time, so nothing moves between explicit
 * advances. Two tests build their own scene tree instead, to check which clock drives a player and
 * what is skipped when nothing is drawn.
 */
#include "engine/animation/animation_player.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../scene/scene_test_util.h"
#include "engine/render/sprite_2d.h"
#include "engine/scene/node2d.h"
#include "engine/scene/scene_tree.h"

using engine::Animation;
using engine::AnimationPlayer;
using engine::Node2D;
using engine::SceneTree;
using engine::Variant;
using engine::Vec2;

namespace {

// A bone that records the calls a clip makes on it.
class Bone : public Node2D, public engine::Callables {
public:
    // The bone keeps only a pointer to the journal, so the journal must outlive it.
    Bone(std::string name, std::vector<std::string>* journal) : Node2D(std::move(name)) {
        // The clip's argument becomes part of the entry, so "hit start" and "hit end" tell apart
        // calls to one and the same callable.
        register_callable("hit", [journal](const std::vector<Variant>& args) {
            journal->push_back("hit " + (args.empty() ? std::string() : args[0].to_text()));
        });
    }
};

// "move": one second carrying Body from (0, 0) to (100, 0), with calls at its start, middle and end.
Animation move_clip(bool loop = false) {
    Animation clip;
    clip.length = 1.0;
    clip.loop = loop;
    // Linear keys from 0 to 100 over one second make x a hundred times the clip position: at 0.25
    // s the bone stands at 25.
    clip.value_tracks.push_back(
        {"Body", "position", engine::ValueTrack::Interpolation::LINEAR, {{0.0, Vec2{0, 0}}, {1.0, Vec2{100, 0}}}});
    // The outer calls lie exactly on the clip's two ends, where a call is most easily lost or made
    // twice.
    clip.call_tracks.push_back({"Body", {{0.0, "hit", {"start"}}, {0.5, "hit", {"mid"}}, {1.0, "hit", {"end"}}}});
    return clip;
}

// With a single key the pose is the same at every time, while the length still lets the clip run
// for a second.
Animation hold_clip(Vec2 at) {
    Animation clip;
    clip.length = 1.0;
    clip.value_tracks.push_back({"Body", "position", engine::ValueTrack::Interpolation::LINEAR, {{0.0, at}}});
    return clip;
}

// The order of the members matters: each pointer is initialised from those above it, and the
// journals are destroyed after the tree whose bone writes to them. The nodes belong to the tree,
// and the pointers here only refer to them.
struct Fixture {
    std::vector<std::string> calls;
    std::vector<std::string> finished;
    SceneTree tree;
    Node2D* rig = tree.get_root()->add_child(std::make_unique<Node2D>("Rig"));
    Bone* body = rig->add_child(std::make_unique<Bone>("Body", &calls));
    // The player is a sibling of Body, so the path "Body" in the clips counts from their common
    // parent, Rig.
    AnimationPlayer* player = rig->add_child(std::make_unique<AnimationPlayer>("AnimationPlayer"));
    engine::Object listener;

    Fixture() {
        // Time now passes only through the advance calls in a test, which makes each expected
        // position exact arithmetic.
        player->set_process_callback(AnimationPlayer::ProcessCallback::MANUAL);
        player->add_animation("move", move_clip());
        player->add_animation("loop", move_clip(true));
        player->animation_finished.connect(listener, [this](std::string name) { finished.push_back(name); });
    }
    double x() const { return body->get_position().x; }
};

using Calls = std::vector<std::string>;

}  // namespace

TEST(AnimationPlayer, PlaysForwardsAndSignalsTheEndOnce) {
    Fixture f;
    f.player->play("move");
    EXPECT_TRUE(f.player->is_playing());
    EXPECT_EQ(f.player->get_current_animation(), "move");
    EXPECT_DOUBLE_EQ(f.x(), 0);    // the first pose is set at once
    EXPECT_TRUE(f.calls.empty());  // calls wait for time to pass

    f.player->advance(0.25);
    EXPECT_DOUBLE_EQ(f.x(), 25);
    EXPECT_EQ(f.calls, (Calls{"hit start"}));
    // 0.25 and 0.7 make 0.95, past the middle call but short of the end. The next 0.1 would lead
    // to 1.05 and is held at 1, hence 100 and not 105.
    f.player->advance(0.7);
    EXPECT_DOUBLE_EQ(f.x(), 95);
    EXPECT_TRUE(f.finished.empty());  // just before the end
    f.player->advance(0.1);
    EXPECT_DOUBLE_EQ(f.x(), 100);
    EXPECT_EQ(f.finished, (Calls{"move"}));  // just after it
    EXPECT_EQ(f.calls, (Calls{"hit start", "hit mid", "hit end"}));

    // A further second on an ended clip must neither signal nor call again. The current name is
    // cleared, but the assigned one stays.
    f.player->advance(1.0);
    EXPECT_EQ(f.finished.size(), 1u);
    EXPECT_FALSE(f.player->is_playing());
    EXPECT_EQ(f.player->get_current_animation(), "");
    EXPECT_EQ(f.player->get_assigned_animation(), "move");
    EXPECT_EQ(f.calls.size(), 3u);
}

TEST(AnimationPlayer, PlaysBackwardsFromTheEndAndSignalsAtTheStart) {
    Fixture f;
    f.player->play_backwards("move");
    // Backwards play begins at the clip's length, so the first pose is the last key.
    EXPECT_DOUBLE_EQ(f.x(), 100);
    EXPECT_DOUBLE_EQ(f.player->get_playing_speed(), -1);
    f.player->advance(0.25);
    EXPECT_DOUBLE_EQ(f.x(), 75);
    // The call at 1.0 lies on the starting position and fires as soon as time moves away from it,
    // just as the call at 0 does forwards.
    EXPECT_EQ(f.calls, (Calls{"hit end"}));
    // 1 - 0.25 - 0.74 leaves 0.01, so the clip is still running. The following 0.02 crosses the
    // start.
    f.player->advance(0.74);
    EXPECT_TRUE(f.finished.empty());
    f.player->advance(0.02);
    EXPECT_DOUBLE_EQ(f.x(), 0);
    EXPECT_EQ(f.calls, (Calls{"hit end", "hit mid", "hit start"}));
    EXPECT_EQ(f.finished, (Calls{"move"}));
    f.player->advance(0.5);
    EXPECT_EQ(f.finished.size(), 1u);
}

TEST(AnimationPlayer, ReplayingAnEndedClipBackwardsUndoesIt) {
    Fixture f;  // a death played, then played backwards to stand up again
    f.player->play("move");
    f.player->advance(2);
    // The ended clip must start again from its end. If it were still taken as finished, the bone
    // would stay at 100 and no second signal would come.
    f.player->play_backwards("move");
    f.player->advance(2);
    EXPECT_DOUBLE_EQ(f.x(), 0);
    EXPECT_EQ(f.finished, (Calls{"move", "move"}));
}

TEST(AnimationPlayer, CallsFireOncePerPassAlsoAtLargeSteps) {
    // Large and small steps must give the same calls. 2.5 s of the loop are two full passes of
    // three calls plus the start and middle of a third, eight in all. Twenty steps of 0.125 add up
    // to exactly 2.5, so the last one lands on the middle key and must include it. Ten additions
    // of 0.1 come to just under 1 in doubles, so it takes more than ten steps to pass the end of
    // "move".
    const struct {
        const char* clip;
        double step;
        int steps;
        Calls expected;
        std::size_t finished;
    } cases[] = {
        {"move", 10.0, 1, {"hit start", "hit mid", "hit end"}, 1},
        {"move", 0.1, 12, {"hit start", "hit mid", "hit end"}, 1},
        {"loop",
         2.5,
         1,
         {"hit start", "hit mid", "hit end", "hit start", "hit mid", "hit end", "hit start", "hit mid"},
         0},
        {"loop",
         0.125,
         20,
         {"hit start", "hit mid", "hit end", "hit start", "hit mid", "hit end", "hit start", "hit mid"},
         0},
    };
    for (const auto& c : cases) {
        // A new fixture for each case, since the journals only grow.
        Fixture f;
        f.player->play(c.clip);
        for (int i = 0; i < c.steps; ++i) f.player->advance(c.step);
        EXPECT_EQ(f.calls, c.expected) << c.clip << " in steps of " << c.step;
        EXPECT_EQ(f.finished.size(), c.finished) << c.clip;
    }
}

TEST(AnimationPlayer, LoopsWrapTheirPositionBothWays) {
    Fixture f;
    f.player->play("loop");
    // Two whole passes drop out of 2.25, which leaves 0.25.
    f.player->advance(2.25);
    EXPECT_TRUE(f.player->is_playing());
    EXPECT_NEAR(f.player->get_current_animation_position(), 0.25, 1e-9);
    EXPECT_NEAR(f.x(), 25, 1e-9);
    f.player->play_backwards("loop");  // the same clip turns round where it is
    // 0.25 - 0.5 is -0.25, which wraps round to 0.75. Passing the start of a loop is no end, so
    // nothing is signalled.
    f.player->advance(0.5);
    EXPECT_NEAR(f.player->get_current_animation_position(), 0.75, 1e-9);
    EXPECT_TRUE(f.finished.empty());
}

TEST(AnimationPlayer, PauseHoldsAndPlayResumes) {
    Fixture f;
    f.player->play("move");
    f.player->advance(0.3);
    f.player->pause();
    EXPECT_FALSE(f.player->is_playing());
    EXPECT_EQ(f.player->get_current_animation(), "move");
    // Time spent paused is not made up later: the bone stays at 30, and resuming for 0.3 leads to
    // 60.
    f.player->advance(1.0);
    EXPECT_DOUBLE_EQ(f.x(), 30);
    EXPECT_EQ(f.calls, (Calls{"hit start"}));
    f.player->play();
    f.player->advance(0.3);
    EXPECT_DOUBLE_EQ(f.x(), 60);
    EXPECT_EQ(f.calls, (Calls{"hit start", "hit mid"}));  // start is not called again
}

TEST(AnimationPlayer, PlayingTheCurrentClipGoesOnAndAnotherRestarts) {
    Fixture f;
    f.player->add_animation("hold", hold_clip({-5, 0}));
    f.player->play("move");
    f.player->advance(0.4);
    f.player->play("move");  // the walk played every physics step keeps walking
    EXPECT_NEAR(f.player->get_current_animation_position(), 0.4, 1e-9);
    // Another clip starts from its beginning and sets its pose at once, without waiting for an
    // advance.
    f.player->play("hold");
    EXPECT_DOUBLE_EQ(f.player->get_current_animation_position(), 0);
    EXPECT_DOUBLE_EQ(f.x(), -5);
    EXPECT_TRUE(f.finished.empty());  // an interrupted clip did not end
    f.player->stop();
    EXPECT_EQ(f.player->get_current_animation(), "");
    f.player->play("hold");
    f.player->advance(0.5);
    EXPECT_DOUBLE_EQ(f.player->get_current_animation_position(), 0.5);
}

TEST(AnimationPlayer, SeekMovesWithoutCallingAndCallsTheKeyThereNext) {
    Fixture f;
    f.player->play("move");
    f.player->pause();
    f.player->seek(0.5);
    EXPECT_DOUBLE_EQ(f.x(), 0);  // not applied without update
    f.player->seek(0.5, true);
    EXPECT_DOUBLE_EQ(f.x(), 50);
    f.player->seek(7, true);
    EXPECT_DOUBLE_EQ(f.player->get_current_animation_position(), 1);  // clamped
    // Seeks from 0.5 to the end and back again, and still no call is made.
    f.player->seek(0.5);
    EXPECT_TRUE(f.calls.empty());
    f.player->play();
    // The key under the new position counts as not yet passed, so the middle call fires now. The
    // start call was jumped over and stays silent.
    f.player->advance(0.1);
    EXPECT_EQ(f.calls, (Calls{"hit mid"}));

    f.player->stop();  // a stopped player seeks in the clip assigned last, paused
    f.player->seek(0.25, true);
    EXPECT_DOUBLE_EQ(f.x(), 25);
    EXPECT_FALSE(f.player->is_playing());
    EXPECT_EQ(f.player->get_current_animation(), "move");
}

TEST(AnimationPlayer, SpeedScaleAndCustomSpeedMultiply) {
    Fixture f;
    f.player->set_speed_scale(2);
    // The scale of 2 times the custom speed of 0.5 gives normal speed, so 0.25 s lead to 25. The
    // second argument is the blend time, and -1 fades nothing here.
    f.player->play("move", -1, 0.5);
    f.player->advance(0.25);
    EXPECT_DOUBLE_EQ(f.x(), 25);
    f.player->play("move", -1, 2);  // the same clip takes the new speed
    // The speed is now 2 times 2, so 0.1 s add 0.4 to the position: 25 becomes 65.
    f.player->advance(0.1);
    EXPECT_DOUBLE_EQ(f.x(), 65);
}

TEST(AnimationPlayer, BlendCrossFadesFromThePresentValues) {
    Fixture f;
    f.player->add_animation("hold", hold_clip({0, 40}));
    f.body->set_position({100, 0});
    // The fade starts with the full weight on the old values, so the bone has not moved yet.
    // Halfway through, (100, 0) and (0, 40) mix evenly to (50, 20), and after 0.5 s only the clip
    // counts.
    f.player->play("hold", 0.5);
    EXPECT_EQ(f.body->get_position(), (Vec2{100, 0}));
    f.player->advance(0.25);
    EXPECT_NEAR(f.x(), 50, 1e-9);
    EXPECT_NEAR(f.body->get_position().y, 20, 1e-9);
    f.player->advance(0.25);
    EXPECT_EQ(f.body->get_position(), (Vec2{0, 40}));
}

TEST(AnimationPlayer, RunsOnProcessOrPhysicsTimeAsChosen) {
    SceneTree tree;
    Node2D* rig = tree.get_root()->add_child(std::make_unique<Node2D>("Rig"));
    std::vector<std::string> calls;
    Bone* body = rig->add_child(std::make_unique<Bone>("Body", &calls));
    // Keeps the callback it was built with, which the check below shows to be process time.
    auto* idle = rig->add_child(std::make_unique<AnimationPlayer>("Idle"));
    auto* physics = rig->add_child(std::make_unique<AnimationPlayer>("Physics"));
    auto* manual = rig->add_child(std::make_unique<AnimationPlayer>("Manual"));
    physics->set_process_callback(AnimationPlayer::ProcessCallback::PHYSICS);
    manual->set_process_callback(AnimationPlayer::ProcessCallback::MANUAL);
    for (AnimationPlayer* p : {idle, physics, manual}) {
        p->add_animation("slow", move_clip());
        p->set_speed_scale(0.1);  // keeps every player inside the clip
        p->play("slow");
    }
    // The limit makes the two clocks differ: one frame of 0.5 s reaches process in full, but
    // physics only as three fixed steps.
    tree.set_max_physics_steps_per_frame(3);
    tree.advance(0.5);  // 0.5 s of process, but only three physics steps
    EXPECT_NEAR(idle->get_current_animation_position(), 0.05, 1e-9);
    EXPECT_NEAR(physics->get_current_animation_position(), 0.1 * 3 * SceneTree::PHYSICS_STEP, 1e-9);
    EXPECT_DOUBLE_EQ(manual->get_current_animation_position(), 0);
    (void)body;
}

TEST(AnimationPlayer, MissingNodesPropertiesAndCallablesAreLoggedOnceAndSkipped) {
    Fixture f;
    f.rig->add_child(std::make_unique<Node2D>("Plain"));
    // Builds a track with one key at 0, so each entry below differs only in what is wrong with it.
    auto track = [](const char* path, const char* property, Variant value) {
        return engine::ValueTrack{path, property, engine::ValueTrack::Interpolation::LINEAR, {{0.0, value}}};
    };
    Animation clip;
    clip.length = 1.0;
    // Three tracks fail in different ways: no such node, no such property, a value of the wrong
    // type. The fourth is good and must play in spite of them.
    clip.value_tracks = {track("Nobody", "position", Vec2{1, 1}), track("Body", "no_such_thing", 1),
                         track("Body", "position", "far away"), track("Body", "rotation", 0.5)};
    clip.call_tracks = {{"Plain", {{0.1, "hit", {}}}},
                        {"Gone", {{0.1, "hit", {}}}},
                        {"Body", {{0.1, "no_such_call", {}}, {0.2, "hit", {"ok"}}}}};
    f.player->add_animation("broken", clip);

    scene_test::LogCapture log;
    f.player->play("broken");
    // Three value tracks and three call tracks give one line each, and all six are there before
    // any time has passed.
    const int lines = log.line_count();
    EXPECT_EQ(lines, 6) << log.text();
    for (const char* word : {"Nobody", "no_such_thing", "far away", "Plain", "Gone", "no_such_call"})
        EXPECT_NE(log.text().find(word), std::string::npos) << word;
    f.player->advance(0.5);
    f.player->advance(0.6);
    EXPECT_EQ(log.line_count(), lines);             // nothing more while it plays
    EXPECT_DOUBLE_EQ(f.body->get_rotation(), 0.5);  // the sound track still plays
    EXPECT_EQ(f.calls, (Calls{"hit ok"}));
    EXPECT_EQ(f.finished, (Calls{"broken"}));

    f.player->play("no clip of that name");  // logged, nothing changes
    EXPECT_EQ(f.player->get_assigned_animation(), "broken");
}

TEST(AnimationPlayer, ACallMayPlayAnotherClipOrFreeThePlayer) {
    {
        Fixture f;
        // Replaces the journalling "hit". The first call, at 0, switches clips inside a
        // five-second step that would have ended "move", and the rest of that step must not signal
        // an end for it.
        f.body->register_callable("hit", [&f](const std::vector<Variant>&) { f.player->play("loop"); });
        f.player->play("move");
        f.player->advance(5);
        EXPECT_EQ(f.player->get_current_animation(), "loop");
        EXPECT_TRUE(f.finished.empty());
    }
    {
        Fixture f;
        // The fixture's own pointer dangles once the player is removed, so only the weak reference
        // can be asked whether it still exists.
        const engine::WeakRef<AnimationPlayer> player(f.player);
        // Destroyed inside its own call: nothing of it may be touched afterwards.
        f.body->register_callable("hit", [&](const std::vector<Variant>&) {
            if (player) f.rig->remove_child(player.get());
        });
        f.player->play("move");
        f.player->advance(5);
        EXPECT_FALSE(player);
        // Only Body is left under Rig.
        EXPECT_EQ(f.rig->get_child_count(), 1u);
    }
}

TEST(AnimationPlayer, ACoroutineWaitsForTheClip) {
    Fixture f;
    std::vector<std::string> steps;
    // The captures of a coroutine lambda live in the lambda object, not in the coroutine's frame.
    // It must therefore stay alive until the last step has run, which a named local ensures.
    auto sequence = [&]() -> engine::Task {
        f.player->play("move");
        const std::string name = co_await f.player->animation_finished;
        steps.push_back("ended " + name);
        f.player->play_backwards("move");
        co_await f.player->animation_finished;
        steps.push_back("back");
    };
    // Runs the sequence up to its first wait, so "move" is already playing when the next line lets
    // time pass.
    f.rig->start(sequence());
    f.player->advance(0.9);
    EXPECT_TRUE(steps.empty());
    // The signal resumes the sequence within this advance, so the backwards play is under way
    // before the next one.
    f.player->advance(0.2);
    EXPECT_EQ(steps, (Calls{"ended move"}));
    f.player->advance(1.1);
    EXPECT_EQ(steps, (Calls{"ended move", "back"}));
}

TEST(AnimationPlayer, LoopOverridesBeatTheClipsOwnFlag) {
    Fixture f;
    auto overrides = engine::make_map();
    overrides->set(std::string("move"), true);
    overrides->set(std::string("loop"), false);
    f.player->set_loop_overrides(overrides);
    EXPECT_TRUE(f.player->is_looping("move"));
    EXPECT_FALSE(f.player->is_looping("loop"));
    f.player->play("move");
    f.player->advance(3.5);
    EXPECT_TRUE(f.finished.empty());
    // Interrupts the endlessly repeating "move", which adds no end signal, so the list below holds
    // "loop" alone.
    f.player->play("loop");
    f.player->advance(3.5);
    EXPECT_EQ(f.finished, (Calls{"loop"}));
}

TEST(AnimationPlayer, ATreeNothingDrawsMovesOnlyWhatMoreThanAPictureHangsOn) {
    // Body holds a plain node (a point the game may read); Head is a picture with a picture on it; Weapon is a
    // picture that carries a plain node.
    struct Case {
        bool never_drawn;
        bool body_moves, body_tinted, head_moves, weapon_moves;
    };
    // Undrawn, Body and Weapon still move because a plain node hangs on each, and its place
    // depends on them. Head carries only another picture and stays put. The tint on Body changes
    // nothing but its look, so it is skipped even though Body moves.
    for (const Case c : {Case{false, true, true, true, true}, Case{true, true, false, false, true}}) {
        SCOPED_TRACE(c.never_drawn ? "never drawn" : "drawn");
        SceneTree tree;
        tree.set_never_drawn(c.never_drawn);
        auto* rig = tree.get_root()->add_child(std::make_unique<Node2D>("Rig"));
        auto* body = rig->add_child(std::make_unique<Node2D>("Body"));
        body->add_child(std::make_unique<Node2D>("Point"));
        auto* head = body->add_child(std::make_unique<engine::Sprite2D>("Head"));
        head->add_child(std::make_unique<engine::Sprite2D>("Helmet"));
        auto* weapon = body->add_child(std::make_unique<engine::Sprite2D>("Weapon"));
        weapon->add_child(std::make_unique<Node2D>("Tip"));
        auto* player = rig->add_child(std::make_unique<AnimationPlayer>("AnimationPlayer"));
        player->set_process_callback(AnimationPlayer::ProcessCallback::MANUAL);
        Animation clip;
        const auto track = [&clip](const char* path, const char* property, Variant value) {
            clip.value_tracks.push_back({path, property, engine::ValueTrack::Interpolation::LINEAR, {{0.0, value}}});
        };
        track("Body", "position", Vec2{5, 0});
        track("Body", "modulate", engine::Color{1, 0, 0, 1}.to_variant());
        track("Body/Head", "position", Vec2{0, 7});
        track("Body/Weapon", "position", Vec2{9, 0});
        player->add_animation("pose", clip);
        // Playing sets the first pose at once, so no advance is needed before the checks.
        player->play("pose");

        // Comparing the match with the expected flag checks both outcomes in one line: that the
        // pose was set, or that it was left alone.
        EXPECT_EQ(body->get_position() == Vec2(5, 0), c.body_moves);
        EXPECT_EQ(body->get_modulate() == engine::Color(1, 0, 0, 1), c.body_tinted);
        EXPECT_EQ(head->get_position() == Vec2(0, 7), c.head_moves);
        EXPECT_EQ(weapon->get_position() == Vec2(9, 0), c.weapon_moves);
    }
}
