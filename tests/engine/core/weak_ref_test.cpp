/*
 * Checks that a weak reference follows the life of the one object it was made from: it reads as
 * null once that object is destroyed, converts to a base type, and does not confuse a copy with
 * its source.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/object.h"

namespace {
struct Thing : engine::Object {
    int value = 3;
};
struct Derived : Thing {};
}  // namespace

TEST(WeakRef, KnowsWhenTheTargetIsGone) {
    auto thing = std::make_unique<Thing>();
    engine::WeakRef<Thing> ref(thing.get());
    ASSERT_TRUE(ref.valid());
    EXPECT_EQ(ref->value, 3);
    thing.reset();
    EXPECT_FALSE(ref.valid());
    EXPECT_EQ(ref.get(), nullptr);
}

TEST(WeakRef, EmptyAndConvertedReferences) {
    engine::WeakRef<Thing> empty;
    EXPECT_FALSE(empty);
    auto d = std::make_unique<Derived>();
    engine::WeakRef<Derived> dref(d.get());
    engine::WeakRef<Thing> base = dref;
    EXPECT_EQ(base.get(), d.get());
    EXPECT_TRUE(base == dref.get());
}

TEST(WeakRef, ACopiedObjectHasItsOwnLife) {
    auto a = std::make_unique<Thing>();
    // The copy needs liveness state of its own; if it shared the source's, destroying a would
    // invalidate ref_b.
    Thing b = *a;
    engine::WeakRef<Thing> ref_b(&b);
    a.reset();
    EXPECT_TRUE(ref_b.valid());
}
