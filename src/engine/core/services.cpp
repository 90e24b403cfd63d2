/*
 * Tracks the current registry in g_current, set by the constructor and handed back by the
 * destructor, and numbers the service types.
 */
#include "engine/core/services.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>

namespace engine {

namespace {
Services* g_current = nullptr;
}

std::size_t detail::next_service_slot() {
    static std::atomic<std::size_t> next{0};
    return next++;
}

Services::Services() : previous_(g_current) { g_current = this; }

Services::~Services() {
    while (!entries_.empty()) {
        // Cleared before the object dies, so a lookup from its destructor gets null.
        slots_[entries_.back().slot] = nullptr;
        entries_.pop_back();
    }
    g_current = previous_;
}

Services& Services::current() {
    if (!g_current) {
        std::fputs("no service registry is alive\n", stderr);
        std::abort();
    }
    return *g_current;
}

bool Services::exists() { return g_current != nullptr; }

}  // namespace engine
