// Typed broadcast: handlers run at once, in connection order, before the emission returns.
// Each handler belongs to the Object that connected it and is dropped when that object dies.
// Connects and disconnects made during an emission take effect from the next emission on.
//
// Three faces: Sink<Args...> is what listeners see (connect, disconnect, queries); Signal<Owner, Args...> is a
// member only its Owner can raise; OpenSignal<Args...> anyone can raise (the game's EventBus, tests).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/object.h"

namespace engine {

using ConnectionId = std::uint64_t;

template <class... Args>
class Sink {
public:
    using Handler = std::function<void(Args...)>;

    ConnectionId connect(const Object& owner, Handler handler) {
        auto slot = std::make_shared<Slot>();
        slot->owner = owner.liveness();
        slot->id = ++last_id_;
        slot->handler = std::move(handler);
        slots_.push_back(std::move(slot));
        return last_id_;
    }

    bool is_connected(const Object& owner) const {
        const auto* token = owner.liveness().lock().get();
        for (const auto& slot : slots_)
            if (!slot->removed && slot->owner.lock().get() == token) return true;
        return false;
    }
    bool is_connected(ConnectionId id) const {
        for (const auto& slot : slots_)
            if (slot->id == id) return !slot->removed && !slot->owner.expired();
        return false;
    }

    // Removes every handler of this owner.
    void disconnect(const Object& owner) {
        const auto* token = owner.liveness().lock().get();
        for (auto& slot : slots_)
            if (slot->owner.lock().get() == token) slot->removed = true;
        if (depth_ == 0) sweep();
    }
    void disconnect(ConnectionId id) {
        for (auto& slot : slots_)
            if (slot->id == id) slot->removed = true;
        if (depth_ == 0) sweep();
    }
    void disconnect_all() {
        for (auto& slot : slots_) slot->removed = true;
        if (depth_ == 0) sweep();
    }

    std::size_t connection_count() const {
        std::size_t n = 0;
        for (const auto& slot : slots_) n += !slot->removed && !slot->owner.expired();
        return n;
    }

protected:
    // Only as the base of a signal: a Sink by itself could never be raised.
    Sink() = default;
    // A signal belongs to its holder; copying the holder does not copy its listeners.
    Sink(const Sink&) {}
    Sink& operator=(const Sink&) { return *this; }
    ~Sink() {
        if (alive_) *alive_ = false;
    }

    void raise(Args... args) {
        // A handler may destroy the signal's holder (a node freed outright by what it reported): then the
        // emission ends there and touches nothing of the signal again.
        if (!alive_) alive_ = std::make_shared<bool>(true);
        const std::shared_ptr<bool> alive = alive_;
        const std::size_t count = slots_.size();
        ++depth_;
        for (std::size_t i = 0; i < count; ++i) {
            std::shared_ptr<Slot> slot = slots_[i];  // keeps the handler alive while it runs
            if (slot->owner.expired()) continue;
            slot->handler(args...);
            if (!*alive) return;
        }
        if (--depth_ == 0) sweep();
    }

private:
    struct Slot {
        std::weak_ptr<const Object::Token> owner;
        ConnectionId id = 0;
        Handler handler;
        bool removed = false;
    };

    void sweep() {
        std::erase_if(slots_, [](const auto& s) { return s->removed || s->owner.expired(); });
    }

    std::vector<std::shared_ptr<Slot>> slots_;
    ConnectionId last_id_ = 0;
    int depth_ = 0;
    std::shared_ptr<bool> alive_;  // made at the first emission
};

// A signal member of Owner: everyone may listen, only Owner raises it. A derived class or another system that
// needs it raised asks the owner through a method of the owner's.
template <class Owner, class... Args>
class Signal : public Sink<Args...> {
private:
    friend Owner;
    void emit(Args... args) { this->raise(std::forward<Args>(args)...); }
};

// A signal anyone may raise: the game's EventBus, and tests of the mechanism itself.
template <class... Args>
class OpenSignal : public Sink<Args...> {
public:
    void emit(Args... args) { this->raise(std::forward<Args>(args)...); }
};

}  // namespace engine
