// AdService: rewarded offers. An offer asks for one (`show_reward_video_ad`) and grants its prize on `get_reward`,
// which every listener receives: each offer acts only while it waits for its own. A service of the registry;
// a phone build plugs an advertisement network in behind this face, the desktop shows its own sponsor panel.
#pragma once

#include "engine/core/object.h"
#include "engine/core/signal.h"

namespace game {

class AdService : public engine::Object {
public:
    // The viewer has earned the reward.
    engine::Signal<AdService> get_reward;

    virtual void show_reward_video_ad() = 0;

protected:
    void reward_earned() { get_reward.emit(); }
};

}  // namespace game
