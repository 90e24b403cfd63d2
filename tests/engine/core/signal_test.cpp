#include <gtest/gtest.h>

#include "engine/core/signal.h"

using engine::Object;
using engine::Signal;

TEST(Signal, HandlersRunInConnectionOrder) {
    Signal<int> s;
    Object a, b;
    std::vector<std::string> calls;
    s.connect(a, [&](int v) { calls.push_back("a" + std::to_string(v)); });
    s.connect(b, [&](int v) { calls.push_back("b" + std::to_string(v)); });
    s.emit(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1"}));
}
