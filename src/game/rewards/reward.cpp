/*
 * Turns a reward's type and amount into a change of progress and a line of text. get_reward is the
 * way in: it turns away a type outside TYPE_INFO, lets apply_effect change Master or raise an
 * EventBus event, then builds the text and, when asked, shows it in a popup. The file-local
 * helpers do the work on Master's maps and the player's bag. TYPE_INFO is indexed by the type's
 * number, so its rows must stay in the order of the enum, and a new type with an effect also needs
 * a case in apply_effect.
 */
#include "game/rewards/reward.h"

#include <array>
#include <string_view>

#include "engine/assets/asset_index.h"
#include "engine/core/log.h"
#include "engine/core/services.h"
#include "engine/scene/scene_file.h"
#include "game/global/event_bus.h"
#include "game/global/master.h"
#include "game/global/sound_manager.h"
#include "game/items/asset_directory.h"
#include "game/items/inventory.h"
#include "game/items/item_generator.h"
#include "game/records/memory.h"

namespace game {

namespace {

struct TypeInfo {
    std::string_view name;  // the FRIEND entry is unused: its text is the companion's name
    std::string_view icon;
};

// Indexed by REWARD_TYPE. The blue currency is "天堂之灰" here although the forge calls it "天堂之尘";
// the game shows both.
constexpr std::array<TypeInfo, Const::member_count<Reward::REWARD_TYPE>> TYPE_INFO{{
    {"", "icon.svg"},                                       // NONE
    {"金币", "Assets/UI/Icons/Coins.png"},                  // COINS
    {"经验", "Assets/UI/Icons/Coins.png"},                  // XP
    {"奉献之灰", "Assets/UI/Icons/MoneyWhite.png"},         // MONEY_WHITE
    {"天堂之灰", "Assets/UI/Icons/MoneyRed.png"},           // MONEY_BLUE
    {"赦罪之血", "Assets/UI/Icons/MoneyPurple.png"},        // MONEY_PURPLE
    {"天使之泪", "Assets/UI/Icons/MoneyYellow.png"},        // MONEY_YELLOW
    {"传奇装备", "Assets/Texture/Icons/Sword/Sword1.png"},  // GOLD_EQUIPMENT
    {"解锁飞升", "Assets/UI/Icons/Coins.png"},              // FLY
    {"稀有装备", "Assets/Texture/Icons/Sword/Sword1.png"},  // BLUE_EQUIPMENT
    {"", "Assets/Characters/Friends/DarkElf2/Head.png"},    // FRIEND
    {"神恩石", "Assets/UI/Icons/GachaMoney.png"},           // GACHA_MONEY
    {"神恩石碎片", "Assets/UI/Icons/GachaMoneyPart.png"},   // GACHA_MONEY_PART
    {"", "Assets/UI/Icons/Memory.png"},                     // MEMORY
    {"剑之诗", "Assets/UI/Icons/BookSword.png"},            // BOOK_SWORD
    {"斧之诗", "Assets/UI/Icons/BookAxe.png"},              // BOOK_AXE
    {"枪之诗", "Assets/UI/Icons/BookSpear.png"},            // BOOK_SPEAR
    {"匕首之诗", "Assets/UI/Icons/BookDagger.png"},         // BOOK_DAGGER
    {"弓之诗", "Assets/UI/Icons/BookBow.png"},              // BOOK_BOW
    {"普通经验书", "Assets/UI/Icons/XpBook1.png"},          // XP_BOOK_1
    {"高级经验书", "Assets/UI/Icons/XpBook2.png"},          // XP_BOOK_2
    {"史诗经验书", "Assets/UI/Icons/XpBook3.png"},          // XP_BOOK_3
    {"传奇经验书", "Assets/UI/Icons/XpBook4.png"},          // XP_BOOK_4
    {"", "icon.svg"},                                       // AD
}};

// A negative type turns into a huge unsigned index, so the one comparison catches values below and
// above the table. The nullptr result is what get_reward uses to recognise an unknown type.
const TypeInfo* info_of(Reward::REWARD_TYPE type) {
    const auto i = static_cast<std::size_t>(type);
    return i < TYPE_INFO.size() ? &TYPE_INFO[i] : nullptr;
}

// Counts kept in Master's maps by the type's own number (books 14..18, experience books 19..22).
void add_to_count(Field<engine::MapPtr>& counts, Reward::REWARD_TYPE type, std::int64_t value) {
    counts.modify([&](engine::Map& m) {
        engine::Variant& slot = m[static_cast<std::int64_t>(type)];
        // Amounts can be huge, as with gift codes, so the sum goes through saturating_add rather
        // than a plain +, which could overflow.
        slot = saturating_add(slot.to_int(), value);
    });
}

// Unlike the book counts, these balances are keyed by a colour string, which must match the key
// other code reads: "white", "blue", "purple" or "yellow".
void add_to_money(Field<engine::MapPtr>& moneys, const char* key, std::int64_t value) {
    moneys.modify([&](engine::Map& m) {
        engine::Variant& slot = m[std::string(key)];
        slot = saturating_add(slot.to_int(), value);
    });
}

// Adds one memory of a companion per call. The first for id 7 stores a Memory with num 1, the
// second raises that same record to 2. An entry under the id that does not hold a Memory is
// replaced by a new one.
void add_memory(Field<engine::MapPtr>& memorys, std::int64_t friend_id) {
    memorys.modify([&](engine::Map& m) {
        if (auto* held = m.find(friend_id)) {
            if (auto memory = held->as<Memory>()) {
                ++memory->num;
                return;
            }
        }
        m.set(friend_id, std::make_shared<Memory>(friend_id, 1));
    });
}

// One generator makes all `count` items; each goes straight into the bag's list (not through the add_item
// event, so no legendary-item event). What does not fit is lost, so nothing is made once the bag is full:
// a gift code with a huge amount must not stall the game.
void add_equipment(Master& master, std::int64_t count, bool gold) {
    Inventory* bag = master.player_inventory.get();
    if (!bag) {
        engine::log_warn("Reward: 没有玩家背包, 装备奖励丢失");
        return;
    }
    // Built after the bag check, so a missing bag costs no generator and no asset lookup.
    ItemGenerator generator(master, engine::service<engine::Random>(),
                            index_asset_directory(engine::service<engine::AssetIndex>()));
    // The bag is tested before each item is made: with three free places and a count of ten, the
    // loop ends after three items. A count of zero or less makes nothing.
    for (std::int64_t i = 0; i < count && !bag->is_full(); ++i) bag->add_item(generator.gen_a_item(gold, gold));
}

}  // namespace

const engine::ClassInfo& Reward::static_class_info() {
    // The lambda runs once, on the first call; later calls return the same object, so references
    // to it stay valid.
    static const engine::ClassInfo info = [] {
        engine::ClassInfo i("Reward");
        i.field("type", &Reward::type).field("reward_value", &Reward::reward_value).field("weight", &Reward::weight);
        return i;
    }();
    return info;
}

// Carries out the grant without any text or popup. What `reward_value` means depends on the type:
// an amount for currencies, books and equipment, a companion id for FRIEND and MEMORY, and nothing
// for FLY, which ignores it. A type without a case falls through silently, which is why get_reward
// tests the type first.
void Reward::apply_effect() const {
    Master& master = engine::service<Master>();
    EventBus& bus = engine::service<EventBus>();
    const std::int64_t v = reward_value;
    switch (type) {
        // These types change nothing here, yet get_reward still builds their text and shows the
        // popup when asked.
        case REWARD_TYPE::NONE:
        case REWARD_TYPE::AD:
            break;
        case REWARD_TYPE::COINS:
            master.coins.add(v);
            break;
        case REWARD_TYPE::XP:
            master.give_player_xp(static_cast<double>(v), false);
            break;
        case REWARD_TYPE::MONEY_WHITE:
            add_to_money(master.moneys, "white", v);
            break;
        case REWARD_TYPE::MONEY_BLUE:
            add_to_money(master.moneys, "blue", v);
            break;
        case REWARD_TYPE::MONEY_PURPLE:
            add_to_money(master.moneys, "purple", v);
            break;
        case REWARD_TYPE::MONEY_YELLOW:
            add_to_money(master.moneys, "yellow", v);
            break;
        case REWARD_TYPE::GOLD_EQUIPMENT:
            add_equipment(master, v, true);
            break;
        case REWARD_TYPE::BLUE_EQUIPMENT:
            add_equipment(master, v, false);
            break;
        case REWARD_TYPE::FLY:
            // Only an event is raised here; the unlocking itself is up to whoever listens, as with
            // get_friend below.
            bus.unlock_new_function.emit("fly");
            break;
        case REWARD_TYPE::FRIEND:
            bus.get_friend.emit(v);
            break;
        case REWARD_TYPE::GACHA_MONEY:
            master.gacha_money.add(v);
            break;
        case REWARD_TYPE::GACHA_MONEY_PART:
            master.gacha_money_part.add(v);
            break;
        case REWARD_TYPE::MEMORY:
            add_memory(master.memorys, v);
            break;
        case REWARD_TYPE::BOOK_SWORD:
        case REWARD_TYPE::BOOK_AXE:
        case REWARD_TYPE::BOOK_SPEAR:
        case REWARD_TYPE::BOOK_DAGGER:
        case REWARD_TYPE::BOOK_BOW:
            // The type itself is the map key, so one call serves all five books: BOOK_SWORD with a
            // value of 3 adds 3 under key 14.
            add_to_count(master.pole_inventory, type, v);
            break;
        case REWARD_TYPE::XP_BOOK_1:
        case REWARD_TYPE::XP_BOOK_2:
        case REWARD_TYPE::XP_BOOK_3:
        case REWARD_TYPE::XP_BOOK_4:
            // Same scheme in a separate map: XP_BOOK_1 counts under key 19, XP_BOOK_4 under 22.
            add_to_count(master.xp_book_inventory, type, v);
            break;
    }
}

std::string Reward::get_reward(bool show_popup) const {
    // Must come before apply_effect: an unknown type, say from a newer table, is logged and
    // returns empty text with no effect and no popup.
    if (!info_of(type)) {
        engine::log_warn("Reward: 未知奖励类型 {}", static_cast<int>(type));
        return {};
    }
    // The grant does not depend on `show_popup`; passing false drops just the popup and sound.
    // Each call grants again, since nothing marks the reward as used.
    apply_effect();
    // COINS with a value of 500 gives "500 金币". For FRIEND the value is an id, so it is looked up
    // and left out of the text.
    const std::string text = type == REWARD_TYPE::FRIEND ? get_string(type, reward_value)
                                                         : std::to_string(reward_value) + " " + get_string(type);
    if (show_popup) {
        EventBus& bus = engine::service<EventBus>();
        bus.show_color.emit();
        bus.show_popup.emit("获得奖励！", "获得奖励：" + text);
        // The sound manager is looked up as optional, so without one the popup still appears, just
        // silently.
        if (auto* sound = engine::Services::current().find<SoundManager>())
            sound->play_ui_sound(Const::SOUNDS.get("CollectReward"));
    }
    return text;
}

// `value` matters for FRIEND alone; other types read their name from TYPE_INFO, and an unknown
// type gives an empty string.
std::string Reward::get_string(REWARD_TYPE type, std::int64_t value) {
    if (type == REWARD_TYPE::FRIEND) {
        const auto& friends = engine::service<Master>().friends();
        const auto it = friends.find(value);
        // An id the table lacks costs the text, not the grant: get_reward has already raised
        // get_friend by this point.
        if (it == friends.end()) {
            engine::log_warn("Reward: 伙伴表中没有 {}", value);
            return {};
        }
        return it->second->name;
    }
    const TypeInfo* info = info_of(type);
    return info ? std::string(info->name) : std::string();
}

std::string Reward::get_reward_icon_path(REWARD_TYPE type) {
    const TypeInfo* info = info_of(type);
    // An unknown type falls back to the icon of the NONE row, so callers always get a path.
    return std::string(info ? info->icon : TYPE_INFO.front().icon);
}

}  // namespace game
