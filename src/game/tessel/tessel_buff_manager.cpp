/*
 * Turns a base record and the attached buffs into an output record. entries_ holds each buff's
 * phase and remaining time beside buff_list_, and attach and erase_entry change the two together.
 * The public add and remove calls change the entries, decide whether per-frame processing is
 * needed, then recompute; process() moves the phases on and takes the same last steps when
 * something changed. fill_output starts from the base values each time, so buffs do not pile up.
 */
#include "game/tessel/tessel_buff_manager.h"

#include <cmath>
#include <string>
#include <unordered_map>

#include "engine/core/log.h"

namespace game {

namespace {

// Same tolerance as the engine's timers: 60 frames of 1/60 s make one second.
constexpr double TIME_EPSILON = 1e-9;
// Integer stats round toward zero; this keeps 6.9999999999 from float error counting as 7.
constexpr double ROUNDING_EPSILON = 1e-9;
// A repeating buff with a cycle of zero length must not spin a frame forever.
constexpr int MAX_TRANSITIONS_PER_FRAME = 64;

using COMPUTE_TYPE = TesselConst::COMPUTE_TYPE;

// CharacterData's properties in declaration order, with a name index, built once.
struct PropertyTable {
    std::vector<const engine::Property*> properties;
    std::unordered_map<std::string, std::size_t> index;
    std::size_t hp = 0;
    std::size_t magic = 0;

    static const PropertyTable& get() {
        static const PropertyTable table = [] {
            PropertyTable t;
            t.properties = CharacterData::static_class_info().properties();
            for (std::size_t i = 0; i < t.properties.size(); ++i) t.index.emplace(t.properties[i]->name, i);
            // at() throws when CharacterData registers no property of this name, so a rename there
            // fails at the first use of the table.
            t.hp = t.index.at("hp");
            t.magic = t.index.at("magic");
            return t;
        }();
        return table;
    }
    // The property a compute value may change; none for unknown, non-numeric and live (hp, magic) ones.
    const std::size_t* target(const std::string& name) const {
        auto it = index.find(name);
        if (it == index.end() || it->second == hp || it->second == magic) return nullptr;
        const auto kind = properties[it->second]->kind;
        if (kind != engine::VariantKind::INT && kind != engine::VariantKind::REAL) return nullptr;
        // Points into the index, which does not change once the table is built, so the pointer
        // stays valid.
        return &it->second;
    }
};

bool is_numeric(engine::VariantKind kind) {
    return kind == engine::VariantKind::INT || kind == engine::VariantKind::REAL;
}

}  // namespace

TesselBuffManager::TesselBuffManager() : TesselBuffManager(std::string()) {}

TesselBuffManager::TesselBuffManager(std::string name)
    : Node(std::move(name)), compute_data_(std::make_shared<CharacterData>()), output_data_(compute_data_->copy()) {
    // Nothing is timed yet; update_processing() turns the per-frame call on when a buff needs it.
    set_process(false);
}

const engine::ClassInfo& TesselBuffManager::static_class_info() {
    static const engine::ClassInfo info = [] {
        engine::ClassInfo i("TesselBuffManager", &engine::Node::static_class_info());
        i.property("compute_data", &TesselBuffManager::compute_data, &TesselBuffManager::set_compute_data)
            .property("output_data", &TesselBuffManager::output_data, &TesselBuffManager::set_output_data);
        return i;
    }();
    return info;
}

void TesselBuffManager::set_compute_data(const CharacterDataPtr& data) {
    if (!data) {
        engine::log_info("TesselBuffManager: 基础属性不能为空");
        return;
    }
    compute_data_ = data;
}

// Nothing is computed here. The next compute_only_values() writes into this record and takes the
// live hp and magic from it; if it is the base record itself, a new output record is made instead.
void TesselBuffManager::set_output_data(const CharacterDataPtr& data) {
    if (!data) {
        engine::log_info("TesselBuffManager: 输出属性不能为空");
        return;
    }
    output_data_ = data;
}

// --- buffs

void TesselBuffManager::log_unusable_values(const TesselBaseBuff& buff) {
    const auto& table = PropertyTable::get();
    // This only reports. The buff is attached all the same, and fill_output skips these values
    // silently on each computation.
    for (const auto& value : buff.compute_value_list()) {
        const int type = static_cast<int>(value->type);
        if (type < 0 || type >= TesselConst::COMPUTE_TYPE_COUNT)
            engine::log_info("Buff {}: 未知的计算类型 {}, 忽略", buff.name, type);
        else if (!table.target(value->target_property))
            engine::log_info("Buff {}: 属性 {} 不能被 buff 修改, 忽略", buff.name, value->target_property);
    }
}

int TesselBuffManager::find_entry(const TesselBaseBuff& buff) const {
    for (std::size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].buff.get() == &buff) return static_cast<int>(i);
    return -1;
}

// Stores the buff without recomputing, so that a batch is computed once. With prepare_time 3 it
// starts in PREPARE with 3 seconds left; with 0 it is ACTIVE at once and take_effect runs here.
bool TesselBuffManager::attach(const TesselBaseBuffPtr& buff) {
    if (!buff) return false;
    if (find_entry(*buff) >= 0) {
        engine::log_info("Buff {} 已经添加过, 忽略", buff->name);
        return false;
    }
    log_unusable_values(*buff);
    Entry entry;
    entry.buff = buff;
    if (buff->prepare_time > 0) {
        entry.phase = Phase::PREPARE;
        entry.time_left = static_cast<double>(buff->prepare_time);
    } else {
        entry.phase = Phase::ACTIVE;
        entry.time_left = static_cast<double>(buff->active_time);
    }
    entries_.push_back(entry);
    buff_list_->items.emplace_back(buff);
    // The hook runs last, when the manager already lists the buff. It tests the local entry
    // because a hook that adds buffs may reallocate entries_.
    if (entry.phase == Phase::ACTIVE) buff->take_effect(*this);
    return true;
}

bool TesselBuffManager::detach(const TesselBaseBuffPtr& buff) {
    if (!buff) return false;
    int index = find_entry(*buff);
    if (index < 0) {
        // Identity was tried first, so a caller holding one of two equal buffs takes off its own.
        // Here the equal buff added earliest goes.
        for (std::size_t i = 0; i < entries_.size(); ++i)
            if (entries_[i].buff->same_content(*buff)) {
                index = static_cast<int>(i);
                break;
            }
    }
    if (index < 0) {
        engine::log_info("Buff {} 不在列表中", buff->name);
        return false;
    }
    const Entry entry = erase_entry(static_cast<std::size_t>(index));
    // The hook runs on the attached object, which after a content match is not the argument. A
    // preparing or cooling buff is not in effect, so it gets no call.
    if (entry.phase == Phase::ACTIVE) entry.buff->un_take_effect(*this);
    return true;
}

TesselBuffManager::Entry TesselBuffManager::erase_entry(std::size_t index) {
    // Moved out before the erase: the returned entry keeps the buff alive for the caller's hook
    // even if the manager held the last share.
    Entry entry = std::move(entries_[index]);
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(index));
    auto& items = buff_list_->items;
    for (auto it = items.begin(); it != items.end(); ++it)
        if (it->as_record().get() == entry.buff.get()) {
            items.erase(it);
            break;
        }
    return entry;
}

// The recomputation also happens when attach() refuses the buff. It comes last because it emits
// compute_ok, and holders read the finished state there.
void TesselBuffManager::add_buff(const TesselBaseBuffPtr& buff) {
    attach(buff);
    update_processing();
    compute_only_values();
}

void TesselBuffManager::add_buff_list(const std::vector<TesselBaseBuffPtr>& buffs) {
    for (const auto& buff : buffs) attach(buff);
    update_processing();
    compute_only_values();
}

void TesselBuffManager::add_buff_list(const engine::ListPtr& buffs) {
    std::vector<TesselBaseBuffPtr> list;
    if (buffs)
        for (const auto& item : buffs->items)
            if (auto buff = item.as<TesselBaseBuff>()) list.push_back(std::move(buff));
    add_buff_list(list);
}

void TesselBuffManager::remove_buff(const TesselBaseBuffPtr& buff) {
    detach(buff);
    update_processing();
    compute_only_values();
}

void TesselBuffManager::remove_buff_list(const std::vector<TesselBaseBuffPtr>& buffs) {
    for (const auto& buff : buffs) detach(buff);
    update_processing();
    compute_only_values();
}

void TesselBuffManager::remove_buff_list(const engine::ListPtr& buffs) {
    // The buffs are copied out first: a caller may pass buff_list() itself, which detach() shrinks
    // during the removal.
    std::vector<TesselBaseBuffPtr> list;
    if (buffs)
        for (const auto& item : buffs->items)
            if (auto buff = item.as<TesselBaseBuff>()) list.push_back(std::move(buff));
    remove_buff_list(list);
}

bool TesselBuffManager::has_buff(const TesselBaseBuffPtr& buff) const { return buff && find_entry(*buff) >= 0; }

bool TesselBuffManager::is_buff_active(const TesselBaseBuffPtr& buff) const {
    if (!buff) return false;
    const int index = find_entry(*buff);
    return index >= 0 && entries_[static_cast<std::size_t>(index)].phase == Phase::ACTIVE;
}

// --- computation

void TesselBuffManager::compute() {
    auto fresh = std::static_pointer_cast<CharacterData>(compute_data_->create_empty());
    // The old output record still supplies the live hp and magic, so it is replaced only after
    // this call.
    fill_output(*fresh, output_data_ ? output_data_.get() : compute_data_.get());
    output_data_ = std::move(fresh);
    compute_ok.emit();
}

void TesselBuffManager::compute_only_values() {
    // Writing into the base record itself would stack the buffs on every computation.
    if (!output_data_ || output_data_ == compute_data_) {
        compute();
        return;
    }
    fill_output(*output_data_, output_data_.get());
    compute_ok.emit();
}

void TesselBuffManager::fill_output(CharacterData& out, const CharacterData* live) {
    const auto& table = PropertyTable::get();
    // Read before anything is written, because compute_only_values() passes the same record as out
    // and as live.
    const double live_hp = live->hp();
    const double live_magic = live->magic();

    // One slot per property, in the order of the table, so an index from target() fits both.
    accumulators_.assign(table.properties.size(), Accumulator{});
    for (const Entry& entry : entries_) {
        if (entry.phase != Phase::ACTIVE || !entry.buff->compute_values) continue;
        for (const auto& item : entry.buff->compute_values->items) {
            const auto* value = dynamic_cast<const TesselComputeData*>(item.as_record().get());
            if (!value) continue;
            const std::size_t* index = table.target(value->target_property);
            if (!index) continue;
            Accumulator& acc = accumulators_[*index];
            switch (value->type) {
                case COMPUTE_TYPE::MORE:
                    // One unit counts as ten percent, and units add up: values 1 and 2 give 30, a
                    // factor of 1.3.
                    acc.more += value->value * 10;
                    break;
                case COMPUTE_TYPE::INCREASE:
                    acc.increase += value->value;
                    break;
                case COMPUTE_TYPE::COMPLEX_MORE:
                    // These multiply among themselves: values 1 and 2 give 1.1 * 1.2 = 1.32, not
                    // 1.3.
                    acc.complex_more *= 1 + value->value * 10 / 100;
                    break;
                case COMPUTE_TYPE::COMPLEX_INCREASE:
                    acc.complex_increase += value->value;
                    break;
                default:
                    // Goes on to the next compute value, past the touched flag, so an unknown type
                    // leaves the property as it is.
                    continue;  // unknown type, logged when the buff was added
            }
            acc.touched = true;
        }
    }

    const CharacterData& base = *compute_data_;
    for (std::size_t i = 0; i < table.properties.size(); ++i) {
        if (i == table.hp || i == table.magic) continue;
        const engine::Property& p = *table.properties[i];
        engine::Variant value = p.get(base);
        if (!is_numeric(p.kind)) {
            p.set_raw(out, value);  // flags, texts and the worn items are the base's, shared
            continue;
        }
        // An untouched property keeps its base value as it stands, so a large integer loses no
        // digits on a trip through double.
        const Accumulator& acc = accumulators_[i];
        if (acc.touched) {
            const double b = value.to_real();
            // Base 100 with INCREASE 20, MORE 1 and 2, COMPLEX_MORE 5 and COMPLEX_INCREASE 7 gives
            // (100 + 20) * 1.3 * 1.5 + 7 = 241.
            const double v = (b + acc.increase) * (1 + acc.more / 100) * acc.complex_more + acc.complex_increase;
            if (!std::isfinite(v)) {
                engine::log_info("属性 {} 的计算结果无效, 保留基础值", p.name);
            } else if (p.kind == engine::VariantKind::INT) {
                // The nudge points away from zero, so -6.9999999999 becomes -7 while 6.99 still
                // becomes 6.
                const double r = std::trunc(v + (v >= 0 ? ROUNDING_EPSILON : -ROUNDING_EPSILON));
                // Casting a double outside the integer's range is undefined; beyond this bound,
                // just under the 64-bit limit, the base value stays.
                if (std::abs(r) < 9e18) value = static_cast<long long>(r);
            } else {
                value = v;
            }
        }
        p.assign(out, value);  // the caps apply to the result
    }
    // Comes after the loop, when the other properties of the record have their final values.
    out.keep_hp_and_magic(live_hp, live_magic);
}

// --- timing

bool TesselBuffManager::is_timed(const Entry& entry) { return !(entry.phase == Phase::ACTIVE && entry.buff->infinite); }

// Must follow each change of the entries. One timed entry keeps the per-frame pass on; an infinite
// buff counts as timed only until its preparation is over.
void TesselBuffManager::update_processing() {
    bool timed = false;
    for (const Entry& entry : entries_) timed = timed || is_timed(entry);
    set_process(timed);
}

// Works in two stages: the loop only moves phases and collects buffs, and the hooks run
// afterwards, because a hook may add or remove buffs and so invalidate the loop over entries_. The
// collected shared pointers keep those buffs alive meanwhile. A frame without a change returns
// early and emits no compute_ok.
void TesselBuffManager::process(double delta) {
    std::vector<TesselBaseBuffPtr> started;
    std::vector<TesselBaseBuffPtr> stopped;
    std::vector<TesselBaseBuffPtr> expired;
    for (Entry& e : entries_) {
        if (!is_timed(e)) continue;
        const TesselBaseBuff& buff = *e.buff;
        const bool was_active = e.phase == Phase::ACTIVE;
        bool ended = false;
        e.time_left -= delta;
        for (int guard = 0; !ended && e.time_left <= TIME_EPSILON && guard < MAX_TRANSITIONS_PER_FRAME; ++guard) {
            switch (e.phase) {
                case Phase::PREPARE:
                case Phase::COOLDOWN:
                    e.phase = Phase::ACTIVE;
                    // Added, not assigned, so the overshoot carries over: 0.01 seconds left and a
                    // delta of 0.03 leave -0.02, and an active_time of 5 then starts at 4.98.
                    e.time_left += static_cast<double>(buff.active_time);
                    break;
                case Phase::ACTIVE: {
                    ++e.periods_done;
                    // With repeat_count 3 the buff goes on after its first and second period and
                    // ends after the third; without repeat it ends after the first.
                    const bool again = buff.repeat && (buff.repeat_count <= 0 || e.periods_done < buff.repeat_count);
                    if (!again) {
                        ended = true;
                    } else if (buff.cooldown_time > 0) {
                        e.phase = Phase::COOLDOWN;
                        e.time_left += static_cast<double>(buff.cooldown_time);
                    } else {
                        // With no gap the buff stays ACTIVE from period to period, so no hook runs
                        // between them.
                        e.time_left += static_cast<double>(buff.active_time);
                    }
                    break;
                }
            }
            // Without this stop an infinite buff with active_time 0 would end in the very frame
            // its preparation finishes.
            if (e.phase == Phase::ACTIVE && buff.infinite) break;  // lasts from now on until removed
        }
        // Only the state before and after the frame is compared, so a buff that cools down and
        // restarts within one long frame gets no hooks.
        const bool active = !ended && e.phase == Phase::ACTIVE;
        if (ended) expired.push_back(e.buff);
        if (was_active && !active) stopped.push_back(e.buff);
        if (!was_active && active) started.push_back(e.buff);
    }
    if (started.empty() && stopped.empty() && expired.empty()) return;

    for (const auto& buff : stopped) buff->un_take_effect(*this);
    for (const auto& buff : expired) {
        const int index = find_entry(*buff);  // a hook may have removed it already
        if (index >= 0) erase_entry(static_cast<std::size_t>(index));
    }
    for (const auto& buff : started) buff->take_effect(*this);
    update_processing();
    compute_only_values();
}

}  // namespace game
