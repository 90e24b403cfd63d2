// StatisticsPanel: the hero's story in figures (prefab "Scene/UI/StatisticsPanel"), opened over the character page
// by its 统计 button: one row per figure of StatisticsState, items found by quality among them. Rows are read when
// it opens and renewed each second while it is open (the fight goes on behind it). Owned by the character page;
// its cancel frees it.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/ui/page_host.h"

namespace game {

class StatisticsState;

class StatisticsPanel : public PagePanel {
public:
    static constexpr std::string_view SCENE = "Scene/UI/StatisticsPanel";

    static const engine::ClassInfo& static_class_info();
    const engine::ClassInfo& class_info() const override { return static_class_info(); }

    // Caption and shown value of every row, in order.
    static std::vector<std::pair<std::string, std::string>> rows(const StatisticsState& stats);

    void close();
    void close_panel() override { close(); }
    void ready() override;
    void process(double delta) override;

private:
    void show_rows();
    double since_shown_ = 0;
};

}  // namespace game
