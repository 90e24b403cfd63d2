// EveryDayQuestItem: one daily quest on the daily-quest page (prefab "Scene/UI/EveryDayQuestItem"), chosen by its
// exported text `id` (one of QuestBook::DAILY_IDS): the title, a bar with the count, the reward and the button
// that takes it. A completed quest is greyed and ticked. It shows what the QuestBook holds for its id.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/ui/control.h"

namespace game {

class QuestResource;

// The daily-quest page: a title bar over the items, one per id.
inline constexpr std::string_view EVERY_DAY_QUEST_PAGE = "Scene/UI/EveryDayQuest";

class EveryDayQuestItem : public engine::Control {
public:
    static constexpr std::string_view SCENE = "Scene/UI/EveryDayQuestItem";
    static constexpr const char* DONE_TEXT = "已完成";

    static const engine::ClassInfo& static_class_info();
    const engine::ClassInfo& class_info() const override { return static_class_info(); }

    const std::string& get_id() const { return id_; }
    void set_id(const std::string& id);

    void ready() override;
    // A slot without daily quests draws them once the page is shown.
    void process(double delta) override;
    void refresh();
    // The button: a completed quest pays once.
    void complete_quest();

private:
    void show_reward();

    std::string id_;
    std::weak_ptr<const QuestResource> shown_quest_;  // the quest whose reward the strip shows
};

}  // namespace game
