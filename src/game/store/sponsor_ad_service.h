// SponsorAdService: the desktop's rewarded offer. A desktop has no advertisement network, so the game shows a
// short panel of its own (`SponsorPanel`, over everything) that counts down and then grants the reward; closing
// it early grants nothing. One panel at a time: a request while one is up is ignored.
#pragma once

#include <string_view>

#include "engine/core/object.h"
#include "game/store/ad_service.h"

namespace game {

class SponsorPanel;

class SponsorAdService : public AdService {
public:
    static constexpr std::string_view PANEL = "Scene/UI/SponsorPanel";

    void show_reward_video_ad() override;
    // The panel on show; nullptr when none is.
    SponsorPanel* get_panel() const { return panel_.get(); }

private:
    engine::WeakRef<SponsorPanel> panel_;
};

}  // namespace game
