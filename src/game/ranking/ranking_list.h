// RankingList: the HUD page RANKING_LIST (prefab "Scene/UI/RankingList"). Each time it is shown it refreshes the
// hero's power, saves it under the hero's name and the slot's id, keeps the returned id in
// `Master.player_socre_id`, and lists the top 50 from #1 with the hero's own line at the foot; hidden, it drops
// its rows. Tab 0 of `Tabs` is the waiting view, tab 1 the list. When the service has not answered after
// TIMEOUT_SECONDS of wall-clock time (the network's time, not the game's), or answers with an error, the page says
// "排行榜暂时无法连接", offers a retry and lists this machine's table instead; answers that come later are ignored.
// Without an online account the page lists this machine's table and says so. Owned by the HUD's page container.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/ui/control.h"
#include "game/leaderboard/leaderboard_client.h"

namespace game {

class RankingList : public engine::Control {
public:
    static constexpr std::string_view SCENE = "Scene/UI/RankingList";
    static constexpr const char* TITLE = "排行榜";
    static constexpr int TOP_COUNT = 50;
    static constexpr std::int64_t TIMEOUT_SECONDS = 5;
    static constexpr const char* UNREACHABLE_TEXT = "排行榜暂时无法连接";
    static constexpr const char* LOCAL_ONLY_TEXT = "未配置在线排行榜，显示本机排行";
    enum class TAB { WAITING = 0, LIST = 1 };

    static const engine::ClassInfo& static_class_info();
    const engine::ClassInfo& class_info() const override { return static_class_info(); }

    // Save the hero's power, then fill the list (what showing the page and the retry button do).
    void open();
    void remove_rows();
    TAB get_current_tab() const;

    void ready() override;
    void process(double delta) override;

private:
    void show_tab(TAB tab);
    void show_status(const char* text, bool retry);
    // Runs `then` with the request once it completes, unless the page moved on (hidden, timed out, reopened).
    void await(const LeaderboardRequestPtr& request, void (RankingList::*then)(const LeaderboardRequest&));
    void on_saved(const LeaderboardRequest& saved);
    void on_top(const LeaderboardRequest& top);
    void on_local_top(const LeaderboardRequest& top);
    void fail();
    void add_rows(const LeaderboardRequest& top);

    // Each opening, hiding or failure starts a new round whose owner holds the connections to its answers and
    // its time-out, so an answer of an older round is dropped.
    std::shared_ptr<engine::Object> round_owner_;
    // The wall-clock second the open round began waiting; none when nothing is awaited from the service.
    std::optional<std::int64_t> waiting_since_;
};

}  // namespace game
