// The store's pages on the shared game, with the popups they raise caught (so a test answers them) and the
// desktop's sponsor panel found where it opens.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/global/event_bus.h"
#include "game/store/sponsor_panel.h"
#include "support/game_fixture.h"

namespace store_test {

struct AskedPopup {
    std::string title, desc;
    game::Callback yes, cancel;
};

class StoreFixture {
public:
    StoreFixture() {
        fixture.bus->show_popup.connect(
            *fixture.bus, [this](std::string title, std::string desc, bool, game::Callback yes, game::Callback cancel) {
                popups.push_back({std::move(title), std::move(desc), std::move(yes), std::move(cancel)});
            });
        fixture.bus->new_tips.connect(*fixture.bus, [this](std::string tip) { tips.push_back(std::move(tip)); });
    }

    // The popup raised last, answered yes (a failure when none was raised).
    void answer_yes(const char* title) {
        ASSERT_FALSE(popups.empty());
        ASSERT_EQ(popups.back().title, title);
        popups.back().yes();
    }
    game::SponsorPanel* sponsor_panel() {
        for (engine::Node* child : fixture.tree->get_root()->get_children())
            if (auto* panel = dynamic_cast<game::SponsorPanel*>(child); panel && !panel->is_queued_for_deletion())
                return panel;
        return nullptr;
    }
    // The panel's whole countdown; the reward comes with its end.
    void watch_to_the_end() {
        ASSERT_TRUE(sponsor_panel());
        fixture.frames(game::SponsorPanel::SECONDS * 60 + 2);
    }
    std::size_t reward_popups() const {
        std::size_t n = 0;
        for (const AskedPopup& p : popups) n += p.title == "获得奖励！";
        return n;
    }

    test_support::GameFixture fixture;
    std::vector<AskedPopup> popups;
    std::vector<std::string> tips;
};

}  // namespace store_test
