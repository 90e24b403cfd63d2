/*
 * Grants companions, changes the line-up and brings both back on a load. The roster map belongs to
 * Master and the line-up map to this service; the line-up holds only ids, which deployed() looks
 * up in the roster on each call. A deploy runs in a fixed order: change the map, announce a copy
 * on the bus, save, then raise line_up_changed for local listeners.
 */
#include "game/friends/friends_state.h"

#include "engine/core/log.h"
#include "game/global/event_bus.h"
#include "game/global/master.h"
#include "game/global/tessel_saver.h"
#include "game/records/friend_data.h"

namespace game {

namespace {

// The key Master keeps no companion under.
constexpr std::int64_t NO_FRIEND = -1;

}  // namespace

FriendsState::FriendsState(EventBus& bus, TesselSaver& saver, Master& master)
    : bus_(bus), saver_(saver), master_(master), fields_("Friends", saver) {
    bus.get_friend.connect(*this, [this](std::int64_t id) { get_friend(id); });
    bus.load_save.connect(*this, [this] { on_load_save(); });
}

// Checks types alone: integer slots, and values that are an integer or nil. Slot range and
// ownership are not looked at here; an id the roster lacks makes deployed() return null.
bool FriendsState::valid_line_up(const engine::MapPtr& line_up) {
    for (const auto& [slot, id] : *line_up) {
        if (!std::holds_alternative<std::int64_t>(slot)) return false;
        if (!id.is_nil() && id.kind() != engine::VariantKind::INT) return false;
    }
    return true;
}

void FriendsState::get_friend(std::int64_t id) {
    if (!owned(id)) {
        if (FriendDataPtr data = master_.get_friend_data_by_id(id)) {
            master_.friends_inventory.modify([&](engine::Map& roster) { roster.set(id, std::move(data)); });
        } else {
            engine::log_warn("伙伴表中没有 {}，没有获得伙伴", id);
        }
    }
    save_roster();
}

void FriendsState::deploy(std::int64_t slot, std::optional<std::int64_t> id) {
    if (slot < 1 || slot > SLOT_COUNT) {
        engine::log_warn("没有上阵位 {}", slot);
        return;
    }
    if (id && !owned(*id)) {
        engine::log_warn("没有伙伴 {}，不能上阵", *id);
        return;
    }
    // Emptying stores nil under the slot instead of removing the key. After deploy(2, 7) and
    // deploy(2, nullopt) the map still has key 2, and deployed(2) returns null.
    current_friends.modify(
        [&](engine::Map& line_up) { line_up.set(slot, id ? engine::Variant(*id) : engine::Variant()); });
    // The announcement copies current_friends, so it has to come after the change above.
    announce_line_up();
    save_roster();
    line_up_changed.emit();
}

FriendDataPtr FriendsState::deployed(std::int64_t slot) const {
    const engine::Variant* id = current_friends()->find(slot);
    return id && !id->is_nil() ? owned(id->to_int()) : nullptr;
}

FriendDataPtr FriendsState::owned(std::int64_t id) const {
    if (id == NO_FRIEND) return nullptr;
    const engine::Variant* held = master_.friends_inventory()->find(id);
    return held ? held->as<FriendData>() : nullptr;
}

std::vector<FriendDataPtr> FriendsState::roster() const {
    std::vector<FriendDataPtr> out;
    for (const auto& [id, held] : *master_.friends_inventory()) {
        if (id == engine::MapKey(NO_FRIEND)) continue;
        if (FriendDataPtr data = held.as<FriendData>()) out.push_back(std::move(data));
    }
    return out;
}

void FriendsState::announce_line_up() {
    // A copy: the world keeps nothing of it, and no listener can change the saved map.
    bus_.changed_friends.emit(std::make_shared<engine::Map>(*current_friends()));
}

void FriendsState::save_roster() {
    // The store holds both maps themselves; writing them again marks the slot's rows as written now.
    current_friends.modify([](engine::Map&) {});
    master_.friends_inventory.modify([](engine::Map&) {});
    engine::log_info("玩家随从背包保存");
}

void FriendsState::on_load_save() {
    // A slot without a line-up has no roster of its own either: what is held stays.
    if (!saver_.has_key(LINE_UP_KEY)) return;
    const std::string roster_key(master_.friends_inventory.key());
    if (saver_.has_key(roster_key)) {
        const std::string error =
            master_.set_field_by_name(std::string(master_.friends_inventory.name()), saver_.get_data(roster_key));
        if (!error.empty()) engine::log_warn("伙伴存档读不出：{}", error);
    }
    // The line-up follows the roster because its ids are resolved there; the two signals go last,
    // so that their listeners find both restored.
    fields_.restore(current_friends);
    announce_line_up();
    line_up_changed.emit();
}

}  // namespace game
