/*
 * Turns game events into quest progress. connect_signals ties the quest to the bus signals of its
 * type; each event then adds one through set_current_value, which announces the new count and,
 * once the target is met, that the quest can be completed. Paying out is a separate step: whoever
 * listens has to call complete.
 */
#include "game/records/quest_resource.h"

#include "engine/core/services.h"
#include "game/global/event_bus.h"
#include "game/global/master.h"
#include "game/global/sound_manager.h"

namespace game {

namespace {

// Connects one counting handler; false when this quest already counts the signal.
template <class... Args>
bool count_on(engine::Sink<Args...>& signal, QuestResource& quest) {
    // A second connection would count each event twice, so calling connect_signals again is
    // harmless.
    if (signal.is_connected(quest)) return false;
    // The signal's arguments are ignored: an event counts as one, whatever it carries. The quest
    // is captured by reference, which holds because the connection ends with the quest.
    signal.connect(quest, [&quest](Args...) { quest.get_progres(); });
    return true;
}

}  // namespace

const engine::ClassInfo& QuestResource::static_class_info() {
    static const engine::ClassInfo info = [] {
        using Q = QuestResource;
        engine::ClassInfo i("QuestResource");
        i.field("id", &Q::id)
            .field("name", &Q::name)
            .field("desc", &Q::desc)
            .field("type", &Q::type)
            .field("reward", &Q::reward)
            .field("need_value", &Q::need_value)
            .field("current_value", &Q::current_value_, &Q::set_current_value)
            .field("done", &Q::done);
        return i;
    }();
    return info;
}

// The count is stored before the signals go out, so listeners read the new value. It is not
// capped: with need_value 3, a fourth event stores 4.
void QuestResource::set_current_value(std::int64_t v) {
    current_value_ = v;
    value_changed.emit();
    if (can_complete()) can_completed.emit();
}

void QuestResource::connect_signals() {
    EventBus& bus = engine::service<EventBus>();
    // The type is read only now, so it has to be set before this call.
    switch (type) {
        case QUEST_TYPE::KILL_ENEMY:
            count_on(bus.enemy_die, *this);
            break;
        case QUEST_TYPE::ENHANCE_QUIPMENT:
            count_on(bus.enhance_a_equipment, *this);
            break;
        case QUEST_TYPE::LEVEL_UP:
            count_on(bus.player_level_up, *this);
            break;
        case QUEST_TYPE::BATTLE_DUNGEON:
            count_on(bus.enter_dungeon, *this);
            break;
        case QUEST_TYPE::BATTLE_DUNGEON_AND_SUCCESS:
            count_on(bus.enter_dungeon_and_success, *this);
            break;
        case QUEST_TYPE::GACHA:
            count_on(bus.gacha_pull_1, *this);
            break;
        // The two signals are connected together, so finding the first one connected is enough to
        // skip the second.
        case QUEST_TYPE::CLIMB_TOWER:
            // The start of a climb and every floor climbed both count.
            if (count_on(bus.start_climb_tower, *this)) count_on(bus.go_to_next_tower_level, *this);
            break;
        case QUEST_TYPE::RECYCLE_EQUIPMENT:
            count_on(bus.recycle_equipment, *this);
            break;
        case QUEST_TYPE::GET_GOLD_EQUIPMENT:
            count_on(bus.player_getd_gold_equipment, *this);
            break;
        case QUEST_TYPE::USE_HP_POTION:
            count_on(bus.use_hp_potion, *this);
            break;
        case QUEST_TYPE::USE_MP_POTION:
            count_on(bus.use_mp_potion, *this);
            break;
    }
    // Lets listeners show the starting count before any event arrives. can_completed is not raised
    // here, even when a loaded count already reaches the target.
    value_changed.emit();
}

// Checks neither can_complete nor done, so the caller must; a second call grants the reward again.
void QuestResource::complete() {
    if (auto* sound = engine::Services::current().find<SoundManager>()) sound->play_ui_sound(Master::POPUP_SOUNDS);
    // Set before the grant, so whatever the reward triggers already sees the quest as done.
    done = true;
    if (reward) reward->get_reward(true);
}

}  // namespace game
