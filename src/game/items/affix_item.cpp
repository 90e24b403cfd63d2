/*
 * Turns an affix's rolled number into a buff and into display text. update() picks a table row,
 * copies its timing and calculation entries into the buff with `offset` as their value, and writes
 * the text last. That order matters, because number_text() looks at the buff's first calculation
 * entry to decide whether the number is shown times ten.
 */
#include "game/items/affix_item.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>

#include "engine/core/log.h"
#include "engine/text/utf8.h"

namespace game {

namespace {

// The row whose modifications the affix applies; nullptr for a gold id the gold-buff table lacks.
const Schema::BuffRow* source_row(std::int64_t id, const Schema::TbBuffs::DataMap& buffs,
                                  const Schema::TbGoldBuffs::DataMap& gold_buffs, engine::Random& random) {
    if (id >= AffixItem::GOLD_BUFF_ID_FROM) {
        const auto it = gold_buffs.find(id);
        return it == gold_buffs.end() ? nullptr : it->second.get();
    }
    if (const auto it = buffs.find(id); it != buffs.end()) return it->second.get();
    // An empty table must be ruled out before an index is drawn. The random source is used only in
    // this fallback, so an affix whose id is found does not advance it.
    if (buffs.empty()) return nullptr;
    auto it = buffs.begin();
    std::advance(it, random.pick_index(buffs.size()));
    return it->second.get();
}

}  // namespace

const engine::ClassInfo& AffixItem::static_class_info() {
    static const engine::ClassInfo info = [] {
        engine::ClassInfo i("AffixItem");
        i.field("name", &AffixItem::name)
            .field("desc", &AffixItem::desc)
            .field("target_buff_id", &AffixItem::target_buff_id)
            .field("offset", &AffixItem::offset)
            .field("buff", &AffixItem::buff);
        return i;
    }();
    return info;
}

void AffixItem::update(const Schema::AffixRow& row, const Schema::TbBuffs::DataMap& buffs,
                       const Schema::TbGoldBuffs::DataMap& gold_buffs, engine::Random& random) {
    if (!buff) buff = std::make_shared<TesselBaseBuff>();
    buff->name = name;
    buff->desc = desc;
    // A new list drops the entries of an earlier update(); without it a second call would add its
    // entries to the old ones.
    buff->compute_values = engine::make_list({}, TesselBaseBuff::COMPUTE_VALUES_TYPE);
    if (const Schema::BuffRow* source = source_row(target_buff_id, buffs, gold_buffs, random)) {
        buff->repeat = source->repeat;
        buff->infinite = source->infinite;
        buff->repeat_count = source->repeat_count;
        buff->prepare_time = source->prepare_time;
        buff->active_time = source->active_time;
        buff->cooldown_time = source->cooldown_time;
        for (const auto& row_value : source->compute_values) {
            auto value = std::make_shared<TesselComputeData>();
            value->id = row_value.id;
            value->type = static_cast<TesselConst::COMPUTE_TYPE>(row_value.type);
            value->formual = row_value.formual;
            value->target_property = row_value.target_property;
            value->value = offset;  // the rolled magnitude, never the row's own value
            buff->add_compute_value(std::move(value));
        }
    } else {
        // The content check refuses such tables; an affix without a source only shows its text.
        engine::log_warn("词缀 {} 的增益 {} 不在增益表中, 不带任何效果", name, target_buff_id);
    }
    update_desc(row);
}

void AffixItem::update_desc(const Schema::AffixRow& row) {
    std::string colored = get_color(offset);
    // The number goes into the colour tag first and the tagged text into the row's text after
    // that. An offset of 0.456 over a MORE buff becomes "[color=#FDF1D3]4.56[/color]".
    engine::replace_all(colored, "%s", number_text());
    desc = row.desc;
    engine::replace_all(desc, "{s}", colored);
}

std::string AffixItem::get_color(double /*offset*/) { return COLOR_TEMPLATE; }

std::string AffixItem::number_text() const {
    const TesselComputeDataPtr first = buff ? buff->first_compute_value() : nullptr;
    const bool percentage = first && (first->type == TesselConst::COMPUTE_TYPE::MORE ||
                                      first->type == TesselConst::COMPUTE_TYPE::COMPLEX_MORE);
    return two_decimals_cut(percentage ? offset * 10 : offset);
}

std::string two_decimals_cut(double value) {
    constexpr int SIGNIFICANT = 15;
    const double magnitude = std::fabs(value);
    int decimals = SIGNIFICANT;
    // Digits before the point count towards the 15: 12.345 has two, so 13 decimals are written,
    // and "12.3450000000000" is then cut to "12.34".
    if (magnitude >= 1) decimals = std::max(0, SIGNIFICANT - (static_cast<int>(std::floor(std::log10(magnitude))) + 1));
    char buffer[400];  // fixed notation of the largest double
    const auto result = std::to_chars(std::begin(buffer), std::end(buffer), value, std::chars_format::fixed, decimals);
    std::string text(std::begin(buffer), result.ptr);
    const auto dot = text.find('.');
    // From 1e14 on no decimals are left, and to_chars then writes no point at all.
    if (dot == std::string::npos) return text + ".00";
    // Cutting the text drops digits towards zero, so -0.456 gives "-0.45". Padding is needed when
    // only one decimal was written, as for values from 1e13 up to 1e14.
    text.resize(std::min(text.size(), dot + 3));
    text.append(dot + 3 - text.size(), '0');
    return text;
}

}  // namespace game
