// QuestPanel: the chain quest's card on the battle screen (prefab "Scene/UI/QuestPanel", placed by the HUD along
// the field's bottom edge, under the pages; hidden while a dungeon's or the tower's banner speaks for the field):
// the quest's title, its reward, a bar with the count "3 / 10" and the button that takes the reward and moves the
// chain on. It shows what the QuestBook holds; at the end of the chain it says so.
#pragma once

#include <string_view>

#include "engine/ui/control.h"

namespace game {

class QuestResource;

class QuestPanel : public engine::Control {
public:
    static constexpr std::string_view SCENE = "Scene/UI/QuestPanel";
    static constexpr const char* CHAIN_DONE_TITLE = "主线任务已全部完成";

    static const engine::ClassInfo& static_class_info();
    const engine::ClassInfo& class_info() const override { return static_class_info(); }

    void ready() override;
    void refresh();
    // The button: a completed quest pays and the next one shows.
    void complete_quest();
};

// "%s / %s": the count and the target, as every quest shows them.
std::string quest_progress_text(const QuestResource& quest);
// The bar's fill, 0 to 100.
double quest_progress_percent(const QuestResource& quest);

}  // namespace game
