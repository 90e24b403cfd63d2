/*
 * Covers three small core pieces: seeded random draws, a clock moved by hand, and a stack of
 * service containers. A container becomes the current one when constructed and hands back to the
 * previous one when destroyed, so the nested blocks in the last test set the order being checked.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/core/services.h"

using namespace engine;

TEST(Random, SameSeedSameDraws) {
    Random a(42), b(42);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(a.int_range(0, 1000), b.int_range(0, 1000));
}

TEST(Random, IntegerRangesIncludeBothEnds) {
    Random r(1);
    std::set<std::int64_t> seen;
    // With 2000 draws over four values, missing one of them by chance is practically impossible.
    for (int i = 0; i < 2000; ++i) seen.insert(r.int_range(-1, 2));
    EXPECT_EQ(seen, (std::set<std::int64_t>{-1, 0, 1, 2}));
    EXPECT_EQ(r.int_range(5, 5), 5);
    // A reversed range yields its first argument.
    EXPECT_EQ(r.int_range(5, 3), 5);
}

TEST(Random, RealsStayInRangeAndPickHandlesEmptyLists) {
    Random r(2);
    for (int i = 0; i < 1000; ++i) {
        const double v = r.real_range(0.5, 2.0);
        EXPECT_GE(v, 0.5);
        EXPECT_LE(v, 2.0);
    }
    EXPECT_EQ(r.pick(std::vector<int>{}), nullptr);
    // The result points into the temporary list, so it must be read within this same expression.
    EXPECT_EQ(*r.pick(std::vector<int>{9}), 9);
}

TEST(FakeClock, CalendarDaysFollowTheZone) {
    FakeClock c(1'767'225'600 - 1);  // 2025-12-31 23:59:59 UTC
    EXPECT_EQ(c.today(), (LocalDate{2025, 12, 31}));
    c.advance(1);
    EXPECT_EQ(c.today(), (LocalDate{2026, 1, 1}));
    // One hour behind UTC, 2026-01-01 00:00 is still 23:00 on the day before.
    c.set_utc_offset(-3600);
    EXPECT_EQ(c.today(), (LocalDate{2025, 12, 31}));
}

namespace {
std::vector<int> g_order;
template <int N>
struct Probe {
    ~Probe() { g_order.push_back(N); }
};
}  // namespace

TEST(Services, DestroysInReverseOrderAndRestoresThePrevious) {
    // The list is global, so entries from a repeated run in the same process would otherwise
    // remain.
    g_order.clear();
    {
        Services outer;
        outer.emplace<int>(1);
        {
            Services inner;
            EXPECT_EQ(&Services::current(), &inner);
            inner.emplace<Probe<1>>();
            inner.emplace<Probe<2>>();
            inner.emplace<std::string>("x");
            EXPECT_EQ(inner.get<std::string>(), "x");
            EXPECT_EQ(inner.find<double>(), nullptr);
        }
        EXPECT_EQ(&Services::current(), &outer);
        EXPECT_EQ(service<int>(), 1);
    }
    EXPECT_FALSE(Services::exists());
    EXPECT_EQ(g_order, (std::vector<int>{2, 1}));
}
