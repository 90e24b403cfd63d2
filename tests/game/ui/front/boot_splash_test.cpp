// The boot screen: the title clip and its skip, the desktop way on to the main menu, and the phone way through the
// store's login and age check with a fake store service.
#include "game/ui/front/boot_splash.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "game/ui/front/tap.h"
#include "support/game_fixture.h"

namespace {

using game::BootSplash;

// Stands in for the store by noting each request and answering nothing by itself. A test decides
// when an answer comes by calling one of the emitters, which the using lines make public here.
class FakeTap : public game::Tap {
public:
    void is_login() override { calls.push_back("is_login"); }
    void init_tap_anti() override { calls.push_back("init_tap_anti"); }
    void login() override { calls.push_back("login"); }
    void quick_anti() override { calls.push_back("quick_anti"); }
    void login_out() override { calls.push_back("login_out"); }
    // The store's answers, as a phone build raises them.
    using game::Tap::emit_anti_age_less;
    using game::Tap::emit_anti_pass;
    using game::Tap::emit_login_not;
    using game::Tap::emit_logined;
    // Kept in call order, so comparing the whole vector checks the order and also that nothing
    // else was asked. Tests clear it before the step they look at.
    std::vector<std::string> calls;
};

constexpr int STEPS_PER_SECOND = 60;

class BootSplashTest : public ::testing::Test {
protected:
    // Opens the boot screen, with the fake store for the phone way or without it for the desktop
    // way. The fake is provided before the scene changes, so it is already there when the splash
    // comes up. The services own it and tap only points at it. The result is null if the current
    // scene is no BootSplash, so callers check it first.
    BootSplash* boot(bool with_tap) {
        if (with_tap) tap = &static_cast<FakeTap&>(fixture.services.provide<game::Tap>(std::make_unique<FakeTap>()));
        EXPECT_TRUE(fixture.tree->change_scene("Scene/UI/BootSplash"));
        fixture.frames();  // the scene changes at the end of a frame
        return dynamic_cast<BootSplash*>(fixture.tree->get_current_scene());
    }
    std::string scene_name() const {
        const engine::Node* scene = fixture.tree->get_current_scene();
        return scene ? scene->get_name() : "";
    }
    bool login_panel_shown(const BootSplash& splash) const {
        return splash.get_node_as<engine::Control>("%LoginPanel")->is_visible();
    }

    test_support::GameFixture fixture;
    FakeTap* tap = nullptr;
};

TEST_F(BootSplashTest, DesktopGoesOnToTheMainMenuWhenTheClipEnds) {
    BootSplash* splash = boot(false);
    ASSERT_NE(splash, nullptr);
    EXPECT_FALSE(login_panel_shown(*splash));
    // 60 × 19 / 10 is 114 frames, or 1.9 seconds, and the 12 frames added below bring it to 2.1
    // seconds. The clip's end must fall between the two.
    fixture.frames(STEPS_PER_SECOND * 19 / 10);
    EXPECT_EQ(scene_name(), "BootSplash") << "the clip is still playing";
    fixture.frames(STEPS_PER_SECOND / 5);
    EXPECT_EQ(scene_name(), "MainMenu");
}

TEST_F(BootSplashTest, TheLogoShowsFromTheFirstFrameAndNeverFades) {
    BootSplash* splash = boot(false);
    ASSERT_NE(splash, nullptr);
    const auto* logo = splash->get_node_as<engine::Control>("%Logo");
    ASSERT_NE(logo, nullptr);
    for (int frame = 0; frame < STEPS_PER_SECOND * 19 / 10; ++frame) {
        ASSERT_TRUE(logo->is_visible_in_tree()) << frame;
        // The logo's own alpha is multiplied by the splash's, so a fade of either one would be
        // noticed. The check comes before the frame is stepped, so the first pass sees the screen
        // as boot() left it.
        ASSERT_DOUBLE_EQ(logo->get_modulate().a * splash->get_modulate().a, 1) << frame;
        fixture.frames();
    }
}

TEST_F(BootSplashTest, AClickSkipsTheClip) {
    BootSplash* splash = boot(false);
    ASSERT_NE(splash, nullptr);
    fixture.frames(10);
    ASSERT_TRUE(fixture.click(*splash));
    // The clip counts as done right at the click, but the scene is only replaced at the end of the
    // next frame.
    EXPECT_TRUE(splash->is_clip_done());
    fixture.frames();
    EXPECT_EQ(scene_name(), "MainMenu");
}

TEST_F(BootSplashTest, PhoneLogsInAndChecksTheAgeAfterTheClip) {
    BootSplash* splash = boot(true);
    ASSERT_NE(splash, nullptr);
    EXPECT_FALSE(login_panel_shown(*splash));
    EXPECT_TRUE(tap->calls.empty()) << "nothing before the clip has played";
    splash->skip_clip();
    EXPECT_TRUE(login_panel_shown(*splash));
    EXPECT_EQ(tap->calls, (std::vector<std::string>{"is_login", "init_tap_anti"}));
    // 180 frames are well past the end of the clip, so the screen stays because no answer came and
    // not because time was short.
    fixture.frames(STEPS_PER_SECOND * 3);
    EXPECT_EQ(scene_name(), "BootSplash") << "without the age check there is no way on";
}

// One answer of the store and what must follow it: the exact requests made in return and the scene
// shown a frame later. An empty list means that no request may be made.
struct TapCase {
    const char* what;
    void (FakeTap::*answer)();
    std::vector<std::string> then_called;
    const char* scene;
};

TEST_F(BootSplashTest, PhoneAnswers) {
    const TapCase cases[] = {
        {"logged in: the age check runs", &FakeTap::emit_logined, {"quick_anti"}, "BootSplash"},
        {"age check passed: the main menu", &FakeTap::emit_anti_pass, {}, "MainMenu"},
        {"under age: logged out, the screen stays", &FakeTap::emit_anti_age_less, {"login_out"}, "BootSplash"},
        {"not logged in: the login panel", &FakeTap::emit_login_not, {}, "BootSplash"},
    };
    // Provided once for all rows, because boot() would make a new fake each time. Each row loads a
    // fresh splash instead.
    tap = &static_cast<FakeTap&>(fixture.services.provide<game::Tap>(std::make_unique<FakeTap>()));
    for (const TapCase& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(fixture.tree->change_scene("Scene/UI/BootSplash"));
        fixture.frames();
        auto* splash = dynamic_cast<BootSplash*>(fixture.tree->get_current_scene());
        ASSERT_NE(splash, nullptr);
        splash->skip_clip();
        auto* panel = splash->get_node_as<engine::Control>("%LoginPanel");
        // Skipping the clip has already opened the panel, so it is hidden by hand. If it is
        // visible afterwards, the answer opened it, which only emit_login_not may do.
        panel->set_visible(false);
        // Forgets the is_login and init_tap_anti calls made when the clip was skipped, leaving
        // only the reaction to the answer.
        tap->calls.clear();
        std::invoke(c.answer, *tap);
        EXPECT_EQ(tap->calls, c.then_called);
        EXPECT_EQ(panel->is_visible(), c.answer == &FakeTap::emit_login_not);
        fixture.frames();
        EXPECT_EQ(scene_name(), c.scene);
    }
}

TEST_F(BootSplashTest, LoginButtonStartsTheStoreLogin) {
    BootSplash* splash = boot(true);
    ASSERT_NE(splash, nullptr);
    splash->skip_clip();
    // Without this, the two calls made on skipping the clip would stand before login and the
    // comparison would fail.
    tap->calls.clear();
    ASSERT_TRUE(fixture.click(*splash->get_node_as<engine::Button>("%LoginBtn")));
    EXPECT_EQ(tap->calls, std::vector<std::string>{"login"});
}

}  // namespace
