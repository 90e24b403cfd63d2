/*
 * Checks which folder user_data_dir picks: an absolute XDG_DATA_HOME wins, then .local/share under
 * HOME, and without either a folder in the current directory.
 */
#include "engine/platform/user_paths.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "support/scoped_env.h"

using test_support::ScopedEnv;

TEST(UserPaths, FollowsTheXdgRule) {
    engine::set_log_quiet(true);
    const auto here = std::filesystem::current_path();
    const struct {
        const char* xdg;
        const char* home;
        std::filesystem::path expected;
    } cases[] = {
        {"/data/xdg", "/home/p", "/data/xdg/ascend"},
        {nullptr, "/home/p", "/home/p/.local/share/ascend"},
        {"", "/home/p", "/home/p/.local/share/ascend"},
        {"relative/xdg", "/home/p", "/home/p/.local/share/ascend"},  // relative values are invalid
        {nullptr, nullptr, here / "ascend-data"},
        {nullptr, "", here / "ascend-data"},
        {"/data/xdg", nullptr, "/data/xdg/ascend"},
    };
    for (const auto& c : cases) {
        // A std::string cannot be built from null, so an unset variable gets a word of its own.
        SCOPED_TRACE(std::string(c.xdg ? c.xdg : "(unset)") + " / " + (c.home ? c.home : "(unset)"));
        ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
        ScopedEnv home("HOME", c.home);
        EXPECT_EQ(engine::user_data_dir(), c.expected);
    }
    // EXPECT_EQ does not leave the test, so this runs even after a failed case.
    engine::set_log_quiet(false);
}
