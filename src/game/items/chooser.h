// Chooser: a weighted random picker over values of any type (qualities for the item generator, rewards for
// the gacha and the daily free draw). Each picker owns its entries and refers to the game's random source.
// Picks are independent and never use entries up; a value comes back as it was entered.
#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/random.h"

namespace game {

// The highest luck a pick takes; higher values count as this.
inline constexpr double CHOOSER_MAX_LUCK = 0.99;

// The chance of each entry for a pick with `luck`, in entry order; they add up to 1 (all 0 when no weight is
// positive). Without luck an entry's chance is its weight over the sum of weights (weights of 0 or less
// count as 0). With luck f in [0, 0.99] the picker, with chance f, draws twice and keeps the entry further
// down the list, so luck moves chance towards the last entries: (1 - f) p_i + f (F_i^2 - F_(i-1)^2), with p
// the plain chances and F their running sums.
std::vector<double> chooser_chances(const std::vector<double>& weights, double luck);
// One index drawn by those chances with one uniform draw of `random`; -1 when no weight is positive.
std::int64_t chooser_pick_index(const std::vector<double>& weights, double luck, engine::Random& random);

template <class T>
class Chooser {
public:
    explicit Chooser(engine::Random& random) : random_(&random) {}
    // [value, weight] pairs in order.
    Chooser(engine::Random& random, const std::vector<std::pair<T, double>>& items) : random_(&random) {
        for (const auto& [value, weight] : items) add_item(value, weight);
    }

    void add_item(T value, double weight) {
        values_.push_back(std::move(value));
        weights_.push_back(weight);
    }

    // Nothing when no entry has a positive weight.
    std::optional<T> pick() const { return pick(0.0); }
    // `luck` in [0, 0.99] favours the entries entered last (see chooser_chances).
    std::optional<T> pick(double luck) const {
        const std::int64_t i = chooser_pick_index(weights_, luck, *random_);
        if (i < 0) return std::nullopt;
        return values_[static_cast<std::size_t>(i)];
    }

    std::vector<double> chances(double luck = 0.0) const { return chooser_chances(weights_, luck); }
    std::size_t size() const { return values_.size(); }

private:
    engine::Random* random_;
    std::vector<T> values_;
    std::vector<double> weights_;
};

}  // namespace game
