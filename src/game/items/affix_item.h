// AffixItem: one affix of a piece of equipment (main, prefix, suffix or gold affix). It owns the buff it gives
// the wearer and the text the item screens show. Shared records, held by their item; enemies hold some too
// and use only the buff.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/random.h"
#include "engine/core/record.h"
#include "game/data/cfg_tables.h"
#include "game/tessel/tessel_base_buff.h"

namespace game {

class AffixItem : public engine::RecordOf<AffixItem> {
public:
    // Buff ids from here on name rows of the gold-buff table.
    static constexpr std::int64_t GOLD_BUFF_ID_FROM = 10000;
    static constexpr const char* COLOR_TEMPLATE = "[color=#FDF1D3]%s[/color]";

    std::string name;
    std::string desc;
    std::int64_t target_buff_id = 0;
    double offset = 0.0;
    TesselBaseBuffPtr buff = std::make_shared<TesselBaseBuff>();

    static const engine::ClassInfo& static_class_info();

    // Builds `buff` and `desc` from the affix row that made this affix; name, target_buff_id and offset are
    // already set. The buff's rows come from `buffs` (or `gold_buffs` for gold ids); a normal id without a row
    // takes a row of `buffs` drawn with `random`.
    void update(const Schema::AffixRow& row, const Schema::TbBuffs::DataMap& buffs,
                const Schema::TbGoldBuffs::DataMap& gold_buffs, engine::Random& random);
    // desc = row.desc with every "{s}" replaced by the coloured number (see number_text).
    void update_desc(const Schema::AffixRow& row);
    // The colour-tag template, the same for every offset.
    static std::string get_color(double offset);

    // The number the text shows: offset x 10 over a percentage buff (MORE, COMPLEX_MORE), else offset, cut
    // (not rounded) to exactly two decimals.
    std::string number_text() const;
};

using AffixItemPtr = std::shared_ptr<AffixItem>;

// `value` as decimal text cut to exactly two decimals: 3.0000000000000004 -> "3.00", 0.456 -> "0.45",
// 5.699999999999999 (0.57 x 10) -> "5.70". The decimal text has 15 significant digits, so the noise of binary
// fractions never shows up as a lost hundredth.
std::string two_decimals_cut(double value);

}  // namespace game
