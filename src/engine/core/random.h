// The one random source of the game: seedable so that a headless run with --seed repeats exactly.
// Owned by the service registry.
#pragma once

#include <cstdint>
#include <random>
#include <vector>

namespace engine {

class Random {
public:
    explicit Random(std::uint64_t seed = 0x5eed) : engine_(seed) {}
    void seed(std::uint64_t value) { engine_.seed(value); }
    // A seed from the machine's entropy, for runs that give none.
    static std::uint64_t fresh_seed();

    // Both ends included; an empty range (a > b) gives a.
    std::int64_t int_range(std::int64_t a, std::int64_t b);
    double real_range(double a, double b);
    // A uniform real in [0, 1).
    double unit();
    // Index of one element of a list of `size`; -1 when empty.
    std::int64_t pick_index(std::size_t size);
    template <class T>
    const T* pick(const std::vector<T>& items) {
        const auto i = pick_index(items.size());
        return i < 0 ? nullptr : &items[static_cast<std::size_t>(i)];
    }

private:
    std::mt19937_64 engine_;
};

}  // namespace engine
