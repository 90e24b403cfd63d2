// FriendsState: the roster's state of a slot. The companions won live in Master.friends_inventory; this service
// grants them (get_friend), keeps the line-up (`current_friends`: deploy slot -> companion id, or nothing for an
// empty slot) saved under "friends_current_friends", and on every load restores both and raises changed_friends,
// so the world spawns the line-up again. One instance lives in the service registry, provided by the friends
// system; the roster page reads and changes the line-up through it.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "game/global/field_table.h"
#include "game/global/game_records.h"

namespace game {

class EventBus;
class Master;
class TesselSaver;

class FriendsState : public engine::Object {
    // First, so that the field table can reach them.
    EventBus& bus_;
    TesselSaver& saver_;
    Master& master_;
    FieldTable fields_;

    static bool valid_line_up(const engine::MapPtr& line_up);

public:
    // The hero has three follow points.
    static constexpr std::int64_t SLOT_COUNT = 3;
    static constexpr const char* LINE_UP_KEY = "friends_current_friends";

    FriendsState(EventBus& bus, TesselSaver& saver, Master& master);

    // Deploy slot id -> companion id or nothing, in the order the slots were first filled (the world's order).
    // Restored by the load itself: only together with the roster.
    Field<engine::MapPtr> current_friends{fields_,
                                          {.name = "current_friends",
                                           .key = LINE_UP_KEY,
                                           .start = [] { return engine::make_map(); },
                                           .restored = false,
                                           .valid = valid_line_up}};

    // Raised after every change of the line-up (a press, a load).
    engine::Signal<FriendsState> line_up_changed;

    // Grants companion `id` from the table unless it is owned already (an owned one keeps its record and
    // upgrades); the roster is saved either way. An id the table lacks grants nothing.
    void get_friend(std::int64_t id);
    // Puts companion `id` into `slot` (nothing empties it), raises changed_friends and saves. A companion may stand
    // in several slots. Slots outside 1..SLOT_COUNT and companions not owned are refused.
    void deploy(std::int64_t slot, std::optional<std::int64_t> id);
    // The companion of a slot; nothing for an empty slot.
    FriendDataPtr deployed(std::int64_t slot) const;
    FriendDataPtr owned(std::int64_t id) const;
    // Every owned companion in the order they were won (the key -1 is never listed).
    std::vector<FriendDataPtr> roster() const;
    // Raises changed_friends with the line-up as it is: the world spawns it again (after a load, after an upgrade
    // of a deployed companion).
    void announce_line_up();
    // Writes the line-up and the roster.
    void save_roster();

private:
    void on_load_save();
};

}  // namespace game
