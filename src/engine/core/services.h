// The service registry: the one place that holds the engine services and the game's named singletons.
// main() (or a test) creates it; services are destroyed in reverse order of provision when it dies.
// Code reaches it through Services::current(); only one registry is alive at a time.
#pragma once

#include <cassert>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace engine {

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
        entries_.push_back(Entry{std::type_index(typeid(T)), std::shared_ptr<void>(std::move(service))});
        index_[std::type_index(typeid(T))] = &ref;
        return ref;
    }
    template <class T, class... Args>
    T& emplace(Args&&... args) {
        return provide(std::make_unique<T>(std::forward<Args>(args)...));
    }
    template <class T>
    T* find() const {
        auto it = index_.find(std::type_index(typeid(T)));
        return it == index_.end() ? nullptr : static_cast<T*>(it->second);
    }
    template <class T>
    T& get() const {
        T* s = find<T>();
        assert(s && "service not provided");
        return *s;
    }

private:
    struct Entry {
        std::type_index type;
        std::shared_ptr<void> object;
    };
    std::vector<Entry> entries_;
    std::unordered_map<std::type_index, void*> index_;
    Services* previous_ = nullptr;
};

// Shorthand for Services::current().get<T>().
template <class T>
T& service() {
    return Services::current().get<T>();
}

}  // namespace engine
