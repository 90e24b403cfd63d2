#include "engine/core/services.h"

#include <cstdio>
#include <cstdlib>

namespace engine {

namespace {
Services* g_current = nullptr;
}

Services::Services() : previous_(g_current) { g_current = this; }

Services::~Services() {
    while (!entries_.empty()) {
        index_.erase(entries_.back().type);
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
