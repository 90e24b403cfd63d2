// Base of everything that can vanish while others still refer to it (nodes, records, signal owners).
// An Object owns a liveness token; WeakRef<T> watches that token, so "the target is gone" is a test.
#pragma once

#include <memory>

namespace engine {

class Object {
public:
    Object() : life_(std::make_shared<Token>()) {}
    // A copy is a new object with a liveness of its own; it inherits no connections.
    Object(const Object&) : Object() {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object() = default;

    struct Token {};
    std::weak_ptr<const Token> liveness() const { return life_; }

private:
    std::shared_ptr<Token> life_;
};

// A non-owning reference that knows when its target has been destroyed.
template <class T>
class WeakRef {
public:
    WeakRef() = default;
    WeakRef(std::nullptr_t) {}
    WeakRef(T* target) : target_(target) {
        if (target) life_ = static_cast<const Object*>(target)->liveness();
    }
    WeakRef(T& target) : WeakRef(&target) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> WeakRef(const WeakRef<U>& other) : WeakRef(other.get()) {}

    bool valid() const { return target_ && !life_.expired(); }
    explicit operator bool() const { return valid(); }
    T* get() const { return valid() ? target_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    void reset() { *this = WeakRef(); }

    friend bool operator==(const WeakRef& a, const WeakRef& b) { return a.get() == b.get(); }
    friend bool operator==(const WeakRef& a, const T* b) { return a.get() == b; }

private:
    T* target_ = nullptr;
    std::weak_ptr<const Object::Token> life_;
};

}  // namespace engine
