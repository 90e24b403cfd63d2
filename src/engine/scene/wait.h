// Waits as C++20 coroutines: a coroutine returning engine::Task is started by a node, which keeps its frame;
// destroying the node destroys the frame, so nothing resumes after its owner died.
// Awaiters own their signal connection through an Object in the frame: a dead frame or a dead signal is never
// touched again. Resumption happens inside the emission that ends the wait, like any signal handler.
#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <tuple>
#include <type_traits>
#include <utility>

#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "engine/scene/scene_timer.h"

namespace engine {

class Node;
class SceneTree;

// Lazy: a Task runs only once a node starts it (Node::start) or another Task awaits it.
class Task {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        Node* owner = nullptr;                 // set for a Task started by a node
        std::coroutine_handle<> continuation;  // set for a Task awaited by another Task

        Task get_return_object() noexcept { return Task(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }

        struct FinalAwaiter {
            promise_type* promise;
            // A node's Task frees its frame on completion; a nested one waits for its awaiting Task to drop it.
            bool await_ready() const noexcept { return promise->owner != nullptr; }
            std::coroutine_handle<> await_suspend(Handle) const noexcept {
                if (promise->continuation) return promise->continuation;
                return std::noop_coroutine();
            }
            void await_resume() const noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {this}; }
        void return_void() noexcept {}
        // Game code throws nothing; an escaping exception is a bug worth stopping at.
        void unhandled_exception() noexcept { std::terminate(); }
        ~promise_type();
    };

    Task() = default;
    Task(Task&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Task& operator=(Task&& o) noexcept {
        if (this != &o) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() {
        if (handle_) handle_.destroy();
    }

    bool valid() const { return static_cast<bool>(handle_); }
    bool done() const { return !handle_ || handle_.done(); }

    // Nested waiting: `co_await other_task();` runs it and continues when it ends.
    struct Awaiter {
        Handle handle;
        bool await_ready() const noexcept { return !handle || handle.done(); }
        std::coroutine_handle<> await_suspend(std::coroutine_handle<> awaiting) const noexcept {
            handle.promise().continuation = awaiting;
            return handle;
        }
        void await_resume() const noexcept {}
    };
    Awaiter operator co_await() & noexcept { return {handle_}; }
    Awaiter operator co_await() && noexcept { return {handle_}; }

private:
    friend class Node;
    explicit Task(Handle h) : handle_(h) {}
    Handle release() { return std::exchange(handle_, {}); }

    Handle handle_;
};

// What `co_await signal` gives back: nothing, the single argument, or a tuple of them.
template <class... Args>
struct EmissionValue {
    using type = std::tuple<std::decay_t<Args>...>;
};
template <>
struct EmissionValue<> {
    using type = void;
};
template <class A>
struct EmissionValue<A> {
    using type = std::decay_t<A>;
};

// Waits for the next emission of a signal. The signal is only touched while connecting.
template <class... Args>
class SignalWait {
public:
    explicit SignalWait(Sink<Args...>& signal) : signal_(&signal) {}

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> handle) {
        handle_ = handle;
        signal_->connect(listener_, [this](Args... args) {
            if (fired_) return;  // a nested emission before the frame moved on
            fired_ = true;
            values_.emplace(args...);
            handle_.resume();  // may destroy this awaiter: nothing of it is used afterwards
        });
        signal_ = nullptr;
    }
    typename EmissionValue<Args...>::type await_resume() {
        if constexpr (sizeof...(Args) == 0)
            return;
        else if constexpr (sizeof...(Args) == 1)
            return std::move(std::get<0>(*values_));
        else
            return std::move(*values_);
    }

private:
    Sink<Args...>* signal_;
    Object listener_;  // the connection dies with the awaiter, i.e. with the coroutine frame
    std::coroutine_handle<> handle_;
    std::optional<std::tuple<std::decay_t<Args>...>> values_;
    bool fired_ = false;
};

template <class... Args>
SignalWait<Args...> next_emission(Sink<Args...>& signal) {
    return SignalWait<Args...>(signal);
}
// `co_await timer.timeout;`, `co_await tween->finished;`
template <class... Args>
SignalWait<Args...> operator co_await(Sink<Args...>& signal) {
    return SignalWait<Args...>(signal);
}

// Waits a number of game seconds on a SceneTimer of the tree. Without a tree it logs and does not wait.
class SecondsWait {
public:
    SecondsWait(SceneTree* tree, double seconds, bool process_in_physics = false);

    bool await_ready() const noexcept { return !timer_; }
    void await_suspend(std::coroutine_handle<> handle);
    void await_resume() const noexcept {}

private:
    std::shared_ptr<SceneTimer> timer_;
    Object listener_;
    std::coroutine_handle<> handle_;
};

inline SecondsWait wait_seconds(SceneTree& tree, double seconds, bool process_in_physics = false) {
    return SecondsWait(&tree, seconds, process_in_physics);
}

}  // namespace engine
