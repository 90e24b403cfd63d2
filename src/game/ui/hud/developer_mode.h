// DeveloperMode: whether this run shows the developer's tools, the slide-out's buttons that hand out a skill
// (解锁技能) and a legendary item (获得装备) for nothing. Off for players; the command line's --dev turns it on.
// A service of the HUD's system, read when a HUD is made.
#pragma once

namespace game {

class DeveloperMode {
public:
    bool on() const { return on_; }
    void turn_on() { on_ = true; }

private:
    bool on_ = false;
};

}  // namespace game
