// The service registry: the one place that holds the engine services and the game's named singletons.
// main() (or a test) creates it; services are destroyed in reverse order of provision when it dies.
// Code reaches it through Services::current(); only one registry is alive at a time.
#pragma once

#include <cassert>
#include <cstddef>
#include <memory>
#include <vector>

namespace engine {

namespace detail {
std::size_t next_service_slot();
// Each service type's place in a registry's table, the same in every registry: a lookup is one index, which
// matters because the game looks services up in its per-step code.
template <class T>
std::size_t service_slot() {
    static const std::size_t slot = next_service_slot();
    return slot;
}
}  // namespace detail

class Services {
public:
    Services();
    ~Services();
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;

    static Services& current();
    static bool exists();

    template <class T>
    T& provide(std::unique_ptr<T> service) {
        T& ref = *service;
        const std::size_t slot = detail::service_slot<T>();
        entries_.push_back(Entry{slot, std::shared_ptr<void>(std::move(service))});
        if (slot >= slots_.size()) slots_.resize(slot + 1, nullptr);
        slots_[slot] = &ref;
        return ref;
    }
    template <class T, class... Args>
    T& emplace(Args&&... args) {
        return provide(std::make_unique<T>(std::forward<Args>(args)...));
    }
    template <class T>
    T* find() const {
        const std::size_t slot = detail::service_slot<T>();
        return slot < slots_.size() ? static_cast<T*>(slots_[slot]) : nullptr;
    }
    template <class T>
    T& get() const {
        T* s = find<T>();
        assert(s && "service not provided");
        return *s;
    }

private:
    struct Entry {
        std::size_t slot;
        std::shared_ptr<void> object;
    };
    std::vector<Entry> entries_;
    std::vector<void*> slots_;  // by service_slot<T>()
    Services* previous_ = nullptr;
};

// Shorthand for Services::current().get<T>().
template <class T>
T& service() {
    return Services::current().get<T>();
}

}  // namespace engine
