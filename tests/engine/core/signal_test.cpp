/*
 * Checks who may raise a signal and what happens when connections change while it is being raised.
 * The static assertions settle access at compile time: a Signal can be raised by its owner class,
 * an OpenSignal by anyone, a Sink only listened to. The tests then connect handlers under an
 * Object that owns the connection, and emit. Handlers may connect, disconnect, destroy objects or
 * emit again, and the recorded calls show which of these act at once and which wait for the next
 * emission.
 */
#include "engine/core/signal.h"

#include <gtest/gtest.h>
#include <spdlog/fmt/fmt.h>

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

using engine::Object;
using engine::OpenSignal;

namespace {

class Owner : public Object {
public:
    void change(int v) { changed.emit(v); }
    engine::Signal<Owner, int> changed;

    // Being a template matters: the requires expression then depends on S, so an inaccessible emit
    // gives false instead of a compile error. It sits inside the class so that access is judged
    // with the rights of Owner.
    template <class S>
    static constexpr bool can_raise() {
        return requires(S & s) { s.emit(1); };
    }
};

// Friendship is not inherited: a derived class asks its base to raise.
class Derived : public Owner {
public:
    // Repeated here because the base version would be judged with the rights of Owner, not of
    // Derived.
    template <class S>
    static constexpr bool can_raise() {
        return requires(S & s) { s.emit(1); };
    }
};

// Checked from namespace scope, which owns nothing.
template <class S>
concept RaisableByAnyone = requires(S& s) {
    s.emit(1);
};
template <class S>
concept RaisableThroughTheSink = requires(S& s) {
    s.raise(1);
};

static_assert(Owner::can_raise<engine::Signal<Owner, int>>());
static_assert(!Derived::can_raise<engine::Signal<Owner, int>>());
static_assert(!RaisableByAnyone<engine::Signal<Owner, int>>);
// Neither name works from outside: the sink's raise mustn't be a way around the restriction on
// emit.
static_assert(!RaisableThroughTheSink<engine::Signal<Owner, int>>);
static_assert(!RaisableByAnyone<engine::Sink<int>>);
static_assert(!RaisableThroughTheSink<engine::Sink<int>>);
static_assert(RaisableByAnyone<OpenSignal<int>>);
// Listeners need only the listening face; waits and helpers take a Sink&.
static_assert(std::is_convertible_v<engine::Signal<Owner, int>&, engine::Sink<int>&>);
static_assert(std::is_convertible_v<OpenSignal<int>&, engine::Sink<int>&>);

}  // namespace

TEST(Signal, HandlersRunAtOnceInConnectionOrder) {
    OpenSignal<int, std::string> s;
    Object a, b, c;
    std::vector<std::string> calls;
    // Connected as b, a, c, so that an order sorted by owner name would not pass for connection
    // order.
    s.connect(b, [&](int v, const std::string& t) { calls.push_back(fmt::format("b{}{}", v, t)); });
    s.connect(a, [&](int v, const std::string& t) { calls.push_back(fmt::format("a{}{}", v, t)); });
    s.connect(c, [&](int v, const std::string& t) { calls.push_back(fmt::format("c{}{}", v, t)); });
    s.emit(7, "x");
    EXPECT_EQ(calls, (std::vector<std::string>{"b7x", "a7x", "c7x"}));
}

TEST(Signal, NoHandlerDoesNothing) {
    OpenSignal<> s;
    s.emit();
    EXPECT_EQ(s.connection_count(), 0u);
}

TEST(Signal, HandlerOfDestroyedOwnerIsNeverCalled) {
    OpenSignal<> s;
    int calls = 0;
    auto owner = std::make_unique<Object>();
    s.connect(*owner, [&] { ++calls; });
    EXPECT_TRUE(s.is_connected(*owner));
    // Destroying the owner removes its connection; no explicit disconnect is needed.
    owner.reset();
    s.emit();
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(s.connection_count(), 0u);
}

TEST(Signal, OwnerDestroyedDuringEmissionIsSkipped) {
    OpenSignal<> s;
    auto victim = std::make_unique<Object>();
    Object killer;
    int victim_calls = 0;
    // The killer is connected first, so the victim is gone before its turn in the same emission.
    s.connect(killer, [&] { victim.reset(); });
    s.connect(*victim, [&] { ++victim_calls; });
    s.emit();
    EXPECT_EQ(victim_calls, 0);
}

// The running handler destroys the very signal that is calling it. The emission must therefore
// stop without touching the signal again, and the second handler, which would add 10, isn't
// reached.
TEST(Signal, HolderDestroyedByItsOwnHandlerEndsTheEmission) {
    struct Holder {
        OpenSignal<int> fired;
    };
    Object o;
    auto holder = std::make_unique<Holder>();
    std::vector<int> seen;
    holder->fired.connect(o, [&](int v) {
        seen.push_back(v);
        holder.reset();  // the holder, and its signal, go away mid-emission
    });
    holder->fired.connect(o, [&](int v) { seen.push_back(v * 10); });
    holder->fired.emit(1);
    EXPECT_EQ(seen, std::vector<int>{1});
    EXPECT_EQ(holder, nullptr);
}

TEST(Signal, ConnectDuringEmissionTakesEffectNextTime) {
    OpenSignal<> s;
    Object a, b;
    int late_calls = 0;
    s.connect(a, [&] { s.connect(b, [&] { ++late_calls; }); });
    s.emit();
    EXPECT_EQ(late_calls, 0);
    // Without this the next emission would run the first handler again and connect yet another one
    // for b.
    s.disconnect(a);
    s.emit();
    EXPECT_EQ(late_calls, 1);
}

TEST(Signal, DisconnectDuringEmissionTakesEffectNextTime) {
    OpenSignal<> s;
    Object a, b;
    int b_calls = 0;
    s.connect(a, [&] { s.disconnect(b); });
    s.connect(b, [&] { ++b_calls; });
    s.emit();
    // A handler disconnected by an earlier one still runs in the current emission, unlike one
    // whose owner has been destroyed.
    EXPECT_EQ(b_calls, 1);
    s.emit();
    EXPECT_EQ(b_calls, 1);
    EXPECT_FALSE(s.is_connected(b));
}

TEST(Signal, SelfDisconnectAndNestedEmissionAreSafe) {
    OpenSignal<int> s;
    Object a, b;
    std::vector<int> seen;
    s.connect(a, [&](int depth) {
        seen.push_back(depth);
        // The nested emission runs to its end before the outer one goes on: a records 0, 1, 2 on
        // the way in, then b records 102, 101, 100 on the way out. The innermost call disconnects
        // a first, and the two outer calls repeat that without harm.
        if (depth < 2) s.emit(depth + 1);
        s.disconnect(a);
    });
    s.connect(b, [&](int depth) { seen.push_back(100 + depth); });
    s.emit(0);
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 102, 101, 100}));
    seen.clear();
    s.emit(5);
    EXPECT_EQ(seen, (std::vector<int>{105}));
}

TEST(Signal, ConnectionsAreTestableAndRemovableById) {
    OpenSignal<> s;
    Object a;
    int first = 0, second = 0;
    const auto id1 = s.connect(a, [&] { ++first; });
    const auto id2 = s.connect(a, [&] { ++second; });
    EXPECT_TRUE(s.is_connected(id1));
    // Removing by id takes away one connection only; the other one of the same owner stays, so the
    // owner still counts as connected.
    s.disconnect(id1);
    EXPECT_FALSE(s.is_connected(id1));
    EXPECT_TRUE(s.is_connected(id2));
    EXPECT_TRUE(s.is_connected(a));
    s.emit();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    Object stranger;
    EXPECT_FALSE(s.is_connected(stranger));
}

TEST(Signal, CopyingAnOwnerDoesNotCopyListeners) {
    Owner original;
    Object a;
    int calls = 0;
    original.changed.connect(a, [&](int) { ++calls; });
    // The copy starts with an empty signal. Shared listeners would be called for changes to an
    // object they did not connect to.
    Owner copy = original;
    copy.change(1);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(copy.changed.connection_count(), 0u);
    original.change(1);
    EXPECT_EQ(calls, 1);
}
