/*
 * Rolls one item step by step from the shared random source: type, icon, quality, affixes, then
 * the name and price that follow from them. The hero's luck shifts the quality roll, and the
 * quality sets how many affixes are drawn and whether a gold one is added. Master supplies the
 * affixes and gold names, the asset function the file names for the icon.
 */
#include "game/items/item_generator.h"

#include <algorithm>
#include <vector>

#include "engine/core/log.h"
#include "game/global/master.h"
#include "game/items/chooser.h"
#include "game/items/inventory_item.h"
#include "game/items/item_texts.h"

namespace game {

namespace {

using Const::EQUIPMENT_QUALITY;

template <Const::Enumeration E>
E uniform_member(engine::Random& random) {
    // int_range includes both ends, hence the minus 1; the cast relies on the members being
    // numbered from 0 without gaps.
    return static_cast<E>(random.int_range(0, static_cast<std::int64_t>(Const::member_count<E>) - 1));
}

std::string first_name(const engine::ListPtr& affixes) {
    const auto list = InventoryItem::affixes_of(affixes);
    return list.empty() ? std::string() : list.front()->name;
}

std::size_t length(const engine::ListPtr& list) { return list ? list->items.size() : 0; }

}  // namespace

ItemGenerator::ItemGenerator(const Master& master, engine::Random& random, AssetDirectory assets)
    : Node("ItemGenerator"), master_(master), random_(random), assets_(std::move(assets)) {}

InventoryItemPtr ItemGenerator::gen_a_item(bool _allow_gold, bool _must_gold) {
    auto item = std::make_shared<InventoryItem>();
    item->type = uniform_member<Const::EQUIPMENT_TYPE>(random_);
    if (item->type == Const::EQUIPMENT_TYPE::武器)
        item->weapon_type = uniform_member<Const::WEAPONS_TYPE>(random_);
    else if (item->type == Const::EQUIPMENT_TYPE::远程武器)
        item->ranged_weapon_type = uniform_member<Const::RANGED_WEAPONS_TYPE>(random_);
    // Needs the type and weapon kind set above, since they decide the directory.
    item->texture_path = get_random_icon_path(icon_directory(*item));

    const Chooser<EQUIPMENT_QUALITY> qualities(
        random_, std::vector<std::pair<EQUIPMENT_QUALITY, double>>(QUALITY_WEIGHTS.begin(), QUALITY_WEIGHTS.end()));
    // Luck moves chance towards the last weights: GOLD has 0.1 / 1.2, about 8.3%, without luck and
    // about 9.1% with a factor of 0.1.
    EQUIPMENT_QUALITY quality = qualities.pick(luck_factor()).value_or(EQUIPMENT_QUALITY::NORMAL);
    if (!_allow_gold && quality == EQUIPMENT_QUALITY::GOLD) quality = EQUIPMENT_QUALITY::DEEP_YELLOW;
    // Runs after the downgrade, so `_must_gold` wins even when `_allow_gold` is false.
    if (_must_gold) quality = EQUIPMENT_QUALITY::GOLD;
    item->quality = quality;

    const std::int64_t count = random_affix_count(quality);
    item->main_buffs = master_.get_random_main_affix();
    for (std::int64_t i = 0; i < count; ++i) {
        // Each affix picks its side on its own, so the lists can be uneven: five affixes may split
        // 5 and 0.
        engine::ListPtr& side = random_.int_range(0, 1) == 0 ? item->pre_affixs : item->buf_affix;
        InventoryItem::add_affix(side, master_.get_random_affix());
    }
    if (quality == EQUIPMENT_QUALITY::GOLD) {
        AffixItemPtr gold = master_.get_random_gold_affix();
        // The four random affixes of a gold item cannot bring both lists to 3, so one side has
        // room: 3 prefixes and 1 suffix send the gold affix to the suffixes, 2 and 2 to the
        // prefixes.
        if (length(item->pre_affixs) < MAX_AFFIXES_PER_LIST)
            InventoryItem::add_affix(item->pre_affixs, std::move(gold));
        else if (length(item->buf_affix) < MAX_AFFIXES_PER_LIST)
            InventoryItem::add_affix(item->buf_affix, std::move(gold));
    }

    // Prefix name, kind word, suffix name; a gold item is named from the gold-name table instead.
    item->name = first_name(item->pre_affixs) + std::string(kind_word(*item)) + first_name(item->buf_affix);
    item->price = price_of(quality, count);
    if (quality == EQUIPMENT_QUALITY::GOLD) item->name = master_.get_random_gold_name();
    return item;
}

std::string ItemGenerator::get_random_icon_path(const std::string& dir) {
    const std::vector<std::string> names = assets_ ? assets_(dir) : std::vector<std::string>{};
    const std::string* name = random_.pick(names);
    if (!name) {
        engine::log_warn("图标目录 {} 里没有图片, 用占位图标", dir);
        return InventoryItem::PLACEHOLDER_ICON;
    }
    // One slash between directory and name: the asset layer looks paths up as written.
    return dir.empty() || dir.back() == '/' ? dir + *name : dir + "/" + *name;
}

double ItemGenerator::luck_factor() const {
    if (!master_.player_output_data) return DEFAULT_LUCK_FACTOR;
    // Luck 5 gives 0.5 and luck 9.9 or more gives 0.99; a negative value passes here and is raised
    // to 0 in chooser_chances().
    return std::min(CHOOSER_MAX_LUCK, master_.player_output_data->luck() / 10.0);
}

std::int64_t ItemGenerator::random_affix_count(EQUIPMENT_QUALITY quality) {
    switch (quality) {
        case EQUIPMENT_QUALITY::NORMAL:
            return 0;
        case EQUIPMENT_QUALITY::BLUE:
            return 1;
        case EQUIPMENT_QUALITY::YELLOW:
            return random_.int_range(3, 4);
        case EQUIPMENT_QUALITY::DEEP_YELLOW:
            return 5;
        case EQUIPMENT_QUALITY::GOLD:
            return 4;
    }
    return 0;
}

std::int64_t ItemGenerator::price_of(EQUIPMENT_QUALITY quality, std::int64_t random_affixes) {
    // Quality number 2 with 4 random affixes costs (2 + 1) x 10 x 4 = 120; without random affixes
    // the price is 0, whatever the quality.
    return (static_cast<std::int64_t>(quality) + 1) * 10 * random_affixes;
}

}  // namespace game
