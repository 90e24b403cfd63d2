/*
 * Checks the dynamic value type and the containers it can hold. Readers such as to_int convert
 * between number kinds where they can and otherwise return the fallback given by the caller.
 * Copying a value that holds a list shares the list, while deep_copy separates it.
 */
#include "engine/core/variant.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(Variant, KindsAndLenientReaders) {
    EXPECT_EQ(Variant().kind(), VariantKind::NIL);
    EXPECT_EQ(Variant(3).kind(), VariantKind::INT);
    EXPECT_EQ(Variant(3.0).kind(), VariantKind::REAL);
    EXPECT_EQ(Variant("x").kind(), VariantKind::TEXT);
    EXPECT_EQ(Variant(3).to_real(), 3.0);
    EXPECT_EQ(Variant(3.9).to_int(), 3);
    EXPECT_EQ(Variant(1e300).to_int(-1), -1);  // out of range must not be undefined behaviour
    EXPECT_EQ(Variant("x").to_int(7), 7);
    // The text reader doesn't format numbers: an integer yields the fallback, not "5".
    EXPECT_EQ(Variant(5).to_text("none"), "none");
}

TEST(Variant, IntAndRealAreDifferentValues) {
    // The kind is part of equality, so equal numbers of different kinds don't match.
    EXPECT_FALSE(Variant(2) == Variant(2.0));
    EXPECT_TRUE(Variant(2) == Variant(2));
    EXPECT_TRUE(Variant(Vec2{1, 2}) == Variant(Vec2{1, 2}));
}

TEST(Variant, ListsAndMapsAreSharedUntilDeepCopied) {
    auto list = make_list({1, 2});
    Variant a(list);
    Variant b = a;
    list->items.emplace_back(3);
    EXPECT_EQ(b.as_list()->items.size(), 3u);
    Variant c = deep_copy(a);
    list->items.emplace_back(4);
    // The copy was taken when the list held three items, so the fourth isn't seen.
    EXPECT_EQ(c.as_list()->items.size(), 3u);
    EXPECT_TRUE(c == Variant(make_list({1, 2, 3})));
}

TEST(Map, KeepsInsertionOrderAndKeyKinds) {
    Map m;
    m.set(std::int64_t{3}, "three");
    m.set(std::string("3"), "text three");
    m.set(std::int64_t{1}, "one");
    // Setting an existing key replaces the value but keeps its place, so 3 stays first. The
    // integer 3 and the text "3" are separate keys, which gives three entries from four calls.
    m.set(std::int64_t{3}, "THREE");
    ASSERT_EQ(m.size(), 3u);
    std::vector<std::string> order;
    for (const auto& [k, v] : m) order.push_back(map_key_text(k) + "=" + v.to_text());
    EXPECT_EQ(order, (std::vector<std::string>{"3=THREE", "3=text three", "1=one"}));
    EXPECT_TRUE(m.erase(std::string("3")));
    EXPECT_FALSE(m.erase(std::string("3")));
    EXPECT_EQ(m.find(std::int64_t{1})->to_text(), "one");
    EXPECT_EQ(m.find(std::string("1")), nullptr);
}

TEST(Map, EqualityFollowsOrder) {
    auto a = make_map(), b = make_map();
    a->set(std::int64_t{1}, 1);
    a->set(std::int64_t{2}, 2);
    b->set(std::int64_t{2}, 2);
    b->set(std::int64_t{1}, 1);
    // Both maps hold the same pairs, but 1, 2 against 2, 1 is enough to make them unequal.
    EXPECT_FALSE(Variant(a) == Variant(b));
    EXPECT_TRUE(Variant(a) == deep_copy(Variant(a)));
}
