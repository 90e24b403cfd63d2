#include "engine/core/random.h"

namespace engine {

std::uint64_t Random::fresh_seed() {
    std::random_device device;
    return (std::uint64_t{device()} << 32) ^ device();
}

std::int64_t Random::int_range(std::int64_t a, std::int64_t b) {
    if (a >= b) return a;
    return std::uniform_int_distribution<std::int64_t>(a, b)(engine_);
}

double Random::real_range(double a, double b) {
    if (!(a < b)) return a;
    // The closed range of the game's rule; the top end is reachable through rounding only.
    return a + (b - a) * std::generate_canonical<double, 53>(engine_);
}

double Random::unit() { return std::generate_canonical<double, 53>(engine_); }

std::int64_t Random::pick_index(std::size_t size) {
    if (size == 0) return -1;
    return int_range(0, static_cast<std::int64_t>(size) - 1);
}

}  // namespace engine
