// cmake --install: the tree holds the binary, its data, the desktop entry and the icon at their XDG places, and the
// installed binary starts on the installed data.
#include <gtest/gtest.h>

#include <filesystem>

#include "support/run_game.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using test_support::read_bytes;

TEST(Install, TheTreeHoldsTheGameItsDataTheDesktopEntryAndTheIcon) {
    test_support::TempDir prefix;
    const fs::path build = fs::path(ASCEND_BINARY).parent_path();
    const std::string install = "cmake --install " + build.string() + " --prefix " + prefix.path().string() + " 2>&1";
    FILE* pipe = popen(install.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string output;
    for (char buffer[512]; std::fgets(buffer, sizeof buffer, pipe);) output += buffer;
    ASSERT_EQ(pclose(pipe), 0) << output;

    const fs::path binary = prefix / "bin/ascend";
    ASSERT_TRUE(fs::exists(binary));
    EXPECT_NE(fs::status(binary).permissions() & fs::perms::owner_exec, fs::perms::none);
    const std::string entry = read_bytes(prefix / "share/applications/ascend.desktop");
    for (const char* line : {"[Desktop Entry]", "\nType=Application\n", "\nExec=ascend\n", "\nIcon=ascend\n",
                             "\nName[zh_CN]=飞升之路\n", "\nCategories=Game;RolePlaying;\n", "\nTerminal=false\n"})
        EXPECT_NE(entry.find(line), std::string::npos) << line;
    const std::string icon = read_bytes(prefix / "share/icons/hicolor/scalable/apps/ascend.svg");
    EXPECT_NE(icon.find("<svg"), std::string::npos);
    EXPECT_TRUE(fs::exists(prefix / "share/ascend/res/Scene/UI/Hud.json"));
    EXPECT_TRUE(fs::exists(prefix / "share/ascend/res/Assets/UI/Texture/FrontLogo.svg"));
    EXPECT_FALSE(fs::exists(prefix / "bin/res"));

    // Started from the menu, it finds its data beside bin/ under share/.
    test_support::TempDir saves;
    const auto run =
        test_support::run_game_binary(binary.string(), "--headless --frames 5 --save-dir " + saves.path().string());
    EXPECT_EQ(run.status, 0) << run.output;
}

}  // namespace
