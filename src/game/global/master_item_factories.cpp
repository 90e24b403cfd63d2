// Master's item factories: affixes rolled from the three affix tables, gold names, and the kind text of an
// item. Kept apart from master.cpp because they belong with the item records they build.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "game/global/master.h"
#include "game/items/affix_item.h"
#include "game/items/inventory_item.h"
#include "game/items/item_texts.h"

namespace game {

namespace {

// A uniformly drawn row of an affix table rolled into a new affix: name and buff id from the row, offset
// uniform in the row's [low, high] plus `offset_value`, then buff and text from the row.
template <class RowPtr>
std::shared_ptr<AffixItem> roll_affix(const std::vector<RowPtr>& rows, const char* table, double offset_value,
                                      const Master& master, engine::Random& random) {
    const RowPtr* row = random.pick(rows);
    if (!row) {
        engine::log_warn("{} 为空, 无法抽取词缀", table);
        return nullptr;
    }
    const Schema::AffixRow& affix_row = **row;
    auto affix = std::make_shared<AffixItem>();
    affix->name = affix_row.name;
    affix->target_buff_id = affix_row.target_buff_id;
    affix->offset = random.real_range(affix_row.offset[0], affix_row.offset[1]) + offset_value;
    affix->update(affix_row, master.buffs(), master.gold_buffs(), random);
    return affix;
}

}  // namespace

std::shared_ptr<AffixItem> Master::get_random_main_affix() const {
    return roll_affix(main_buffs(), "mainbuffs_tbmainbuffs", 0.0, *this, random_);
}

std::shared_ptr<AffixItem> Master::get_random_affix(double offset_value) const {
    return roll_affix(affixs(), "affixs_tbaffix", offset_value, *this, random_);
}

std::shared_ptr<AffixItem> Master::get_random_gold_affix() const {
    return roll_affix(gold_affixs(), "goldaffixs_tbgoldaffixs", 0.0, *this, random_);
}

std::string Master::get_random_gold_name() const {
    const auto* row = random_.pick(gold_names());
    if (!row) {
        engine::log_warn("goldnames_tbgoldnames 为空, 无法抽取传奇名字");
        return {};
    }
    return (*row)->name;
}

std::string Master::get_rate_text_from_item(const InventoryItem* item) const {
    return item ? rate_text(*item) : std::string();
}

}  // namespace game
