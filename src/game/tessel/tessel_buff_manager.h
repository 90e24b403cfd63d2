// TesselBuffManager: one per character, a node the character carries. It turns the base record
// (compute_data) and the attached buffs (buff_list) into the output record (output_data) and runs the buffs'
// timing on the tree's game time (process). It shares the two records with their holders and refers to the
// buffs, which their affixes or skills own. The arithmetic and the timing are described in docs/buffs.md.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/signal.h"
#include "engine/core/variant.h"
#include "engine/scene/node.h"
#include "game/resources/character_data.h"
#include "game/tessel/tessel_base_buff.h"

namespace game {

class TesselBuffManager : public engine::Node {
public:
    static constexpr const char* BUFF_LIST_TYPE = "TesselBaseBuff";

    // Starts with a fresh base record and an output record computed from it.
    TesselBuffManager();
    explicit TesselBuffManager(std::string name);

    static const engine::ClassInfo& static_class_info();
    const engine::ClassInfo& class_info() const override { return static_class_info(); }

    // Emitted once by every add, remove and computation, before it returns; holders re-read output_data here.
    engine::Signal<TesselBuffManager> compute_ok;

    // The base record; callers edit it or replace it wholesale, then compute. A null record is refused.
    const CharacterDataPtr& compute_data() const { return compute_data_; }
    void set_compute_data(const CharacterDataPtr& data);
    // The computed record, with the buffs and the live hp and magic; hits and potions change this one.
    const CharacterDataPtr& output_data() const { return output_data_; }
    void set_output_data(const CharacterDataPtr& data);

    // The attached buffs in the order they were added: the value the save keeps. Read it; change it only
    // through add and remove, which keep the timing beside it.
    const engine::ListPtr& buff_list() const { return buff_list_; }

    // Attach and recompute (values only). A buff already attached (this very object) is ignored.
    void add_buff(const TesselBaseBuffPtr& buff);
    void add_buff_list(const std::vector<TesselBaseBuffPtr>& buffs);
    // A saved buff list; entries that are not buffs are skipped.
    void add_buff_list(const engine::ListPtr& buffs);
    // Detach and recompute. Each buff is matched by identity, else by equal content (a buff loaded from a
    // save is another object than the one its item holds).
    void remove_buff(const TesselBaseBuffPtr& buff);
    void remove_buff_list(const std::vector<TesselBaseBuffPtr>& buffs);
    void remove_buff_list(const engine::ListPtr& buffs);

    // Full recomputation: output_data becomes a new record (connect its hp_is_zero again on compute_ok).
    void compute();
    // The same values written into the existing output record.
    void compute_only_values();

    bool has_buff(const TesselBaseBuffPtr& buff) const;
    // Whether the buff's modifications count now (false while it prepares or cools down).
    bool is_buff_active(const TesselBaseBuffPtr& buff) const;
    std::size_t buff_count() const { return entries_.size(); }

    void process(double delta) override;

private:
    enum class Phase { PREPARE, ACTIVE, COOLDOWN };
    struct Entry {
        TesselBaseBuffPtr buff;
        Phase phase = Phase::ACTIVE;
        double time_left = 0;
        std::int64_t periods_done = 0;  // finished active periods
    };
    // Per target property, the sums and product of the arithmetic.
    struct Accumulator {
        double increase = 0;
        double more = 0;
        double complex_more = 1;
        double complex_increase = 0;
        bool touched = false;
    };

    bool attach(const TesselBaseBuffPtr& buff);
    bool detach(const TesselBaseBuffPtr& buff);
    int find_entry(const TesselBaseBuff& buff) const;
    // Takes the entry out of entries_ and buff_list_.
    Entry erase_entry(std::size_t index);
    void fill_output(CharacterData& out, const CharacterData* live);
    // Timed entries need the per-frame pass; infinite active ones do not.
    void update_processing();
    static bool is_timed(const Entry& entry);
    static void log_unusable_values(const TesselBaseBuff& buff);

    CharacterDataPtr compute_data_;
    CharacterDataPtr output_data_;
    engine::ListPtr buff_list_ = engine::make_list({}, BUFF_LIST_TYPE);
    std::vector<Entry> entries_;
    std::vector<Accumulator> accumulators_;  // reused by every computation
};

}  // namespace game
