// WelcomeBack: the offline reward's popup when a slot is continued: the summary of the time away (summary_text)
// and, while the bag is full, a button that opens the bag. It takes over Master.show_offline_summary while it
// lives; without a HUD to show it on (no world yet) the plain popup goes through EventBus.show_popup. One instance
// lives in the service registry, provided by the welcome system.
#pragma once

#include "engine/core/object.h"
#include "game/welcome/offline_summary.h"

namespace game {

class EventBus;
class Master;

class WelcomeBack : public engine::Object {
public:
    static constexpr const char* BAG_BUTTON = "BagBtn";
    static constexpr const char* BAG_BUTTON_TEXT = "查看背包";

    WelcomeBack(EventBus& bus, Master& master);
    ~WelcomeBack() override;
    WelcomeBack(const WelcomeBack&) = delete;
    WelcomeBack& operator=(const WelcomeBack&) = delete;

    void show(const OfflineSummary& summary);

private:
    EventBus& bus_;
    Master& master_;
};

}  // namespace game
