/*
 * Checks what the cancel button of a title bar does: by default it asks the page host above the
 * bar for the home page, and a callable set on the bar takes over instead. RecordingHost plays
 * that host and keeps the pages in the order asked. bar_under_host() must run first in a test,
 * since it creates both and sets host.
 */
#include "game/ui/widgets/title_bar.h"

#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/ui/page_host.h"
#include "support/game_fixture.h"

namespace {

// A stand-in for the HUD: records the pages asked for.
class RecordingHost : public engine::Control, public game::PageHost {
public:
    void change_page(game::PAGE page) override { pages.push_back(page); }
    std::vector<game::PAGE> pages;
};

class TitleBarTest : public ::testing::Test {
protected:
    game::TitleBar* bar_under_host() {
        // The host goes into the tree first and the bar is added beneath it, so the bar already
        // has an owner when it joins.
        host = static_cast<RecordingHost*>(fixture.tree->get_root()->add_child(std::make_unique<RecordingHost>()));
        auto node = fixture.services.get<engine::SceneLoader>().instantiate("Scene/UI/TitleBar");
        return static_cast<game::TitleBar*>(host->add_child(std::move(node)));
    }

    test_support::GameFixture fixture;
    RecordingHost* host = nullptr;
};

TEST_F(TitleBarTest, CancelWithoutCallableTakesTheOwningHudHome) {
    game::TitleBar* bar = bar_under_host();
    bar->set_title_text("背包");
    EXPECT_EQ(bar->get_node_as<engine::Label>("%TitleLabel")->get_text(), "背包");
    ASSERT_TRUE(fixture.click(*bar->get_node_as<engine::Button>("%CancelBtn")));
    EXPECT_EQ(host->pages, std::vector<game::PAGE>{game::PAGE::HOME});
}

TEST_F(TitleBarTest, CallableIsReadAtThePressAndReplacesTheWayHome) {
    game::TitleBar* bar = bar_under_host();
    int calls = 0;
    // Set after the bar has joined the tree, so a bar that had settled its action on joining would
    // miss it.
    bar->cancel_callable = [&calls] { ++calls; };
    bar->cancel();
    EXPECT_EQ(calls, 1);
    // No page was asked for, so the callable stands in for the way home and does not run in
    // addition to it.
    EXPECT_TRUE(host->pages.empty());
}

TEST_F(TitleBarTest, HiddenCancelButton) {
    game::TitleBar* bar = bar_under_host();
    bar->set_show_cancel_btn(false);
    EXPECT_FALSE(bar->get_node_as<engine::Button>("%CancelBtn")->is_visible());
}

}  // namespace
