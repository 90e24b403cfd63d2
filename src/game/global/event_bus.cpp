/*
 * Raises a bus signal picked by name at run time, with arguments taken from script values.
 * emit_by_name scans ENTRIES, a table built at compile time from the signal list; the matching
 * raise instance selects the bus member, and raise_plain checks the count and kinds before it
 * emits. All arguments are read into a tuple first, so one bad argument means that no handler
 * runs.
 */
#include "game/global/event_bus.h"

#include <cstddef>
#include <tuple>

#include "engine/core/log.h"

namespace game {
namespace {

using engine::Variant;
using engine::VariantKind;

// How one argument is read from a script value; only plain kinds have a reader.
template <class T>
struct Arg;

// The kind must match exactly: a real is refused even when it is whole.
template <>
struct Arg<std::int64_t> {
    static constexpr std::string_view kind = "int";
    static bool read(const Variant& v, std::int64_t& out) {
        if (v.kind() != VariantKind::INT) return false;
        out = v.to_int();
        return true;
    }
};
template <>
struct Arg<double> {
    static constexpr std::string_view kind = "real";
    static bool read(const Variant& v, double& out) {
        if (!v.is_number()) return false;  // scripts write whole amounts without a point
        out = v.to_real();
        return true;
    }
};
template <>
struct Arg<bool> {
    static constexpr std::string_view kind = "bool";
    static bool read(const Variant& v, bool& out) {
        if (v.kind() != VariantKind::BOOL) return false;
        out = v.to_bool();
        return true;
    }
};
template <>
struct Arg<std::string> {
    static constexpr std::string_view kind = "text";
    static bool read(const Variant& v, std::string& out) {
        if (v.kind() != VariantKind::TEXT) return false;
        out = v.to_text();
        return true;
    }
};
template <>
struct Arg<engine::Vec2> {
    static constexpr std::string_view kind = "point";
    static bool read(const Variant& v, engine::Vec2& out) {
        if (v.kind() != VariantKind::VEC2) return false;
        out = v.to_vec2();
        return true;
    }
};
template <>
struct Arg<engine::MapPtr> {
    static constexpr std::string_view kind = "map";
    static bool read(const Variant& v, engine::MapPtr& out) {
        // The pointer itself is the test: null counts as the wrong kind, so a signal raised by
        // name never hands its handlers a null map.
        out = v.as_map();
        return out != nullptr;
    }
};
template <>
struct Arg<engine::ListPtr> {
    static constexpr std::string_view kind = "list";
    static bool read(const Variant& v, engine::ListPtr& out) {
        out = v.as_list();
        return out != nullptr;
    }
};
// One item that is not an int fails the whole list, while an empty list is accepted as no ids.
// After a failure `out` may hold the leading ids; raise_plain then drops it.
template <>
struct Arg<AbilityIds> {
    static constexpr std::string_view kind = "list of ints";
    static bool read(const Variant& v, AbilityIds& out) {
        const engine::ListPtr list = v.as_list();
        if (!list) return false;
        out.clear();
        for (const Variant& item : list->items) {
            if (item.kind() != VariantKind::INT) return false;
            out.push_back(item.to_int());
        }
        return true;
    }
};

// Arg is only declared for other types, so naming its kind there makes this concept false instead
// of stopping the build.
template <class T>
concept Plain = requires {
    Arg<T>::kind;
};

// Reads args[I] into each element of `values`; the index of the first bad one, or -1.
template <class... Args, std::size_t... I>
int read_args([[maybe_unused]] const std::vector<Variant>& args, [[maybe_unused]] std::tuple<Args...>& values,
              std::index_sequence<I...>) {
    // The fold below stops at the first failed read, and the comma expression stores that index
    // before yielding false. If the third argument is bad, `bad` becomes 2 and later ones are not
    // read; with no arguments it stays -1.
    int bad = -1;
    (void)((Arg<Args>::read(args[I], std::get<I>(values)) || (bad = static_cast<int>(I), false)) && ...);
    return bad;
}

template <class... Args>
bool raise_plain(std::string_view name, engine::OpenSignal<Args...>& signal, const std::vector<Variant>& args) {
    // The test has to be `if constexpr`: for a type without a reader the other branch would not
    // compile.
    if constexpr (!(Plain<Args> && ...)) {
        engine::log_warn("信号 {} 带有记录、节点或回调，不能按名字发出", name);
        return false;
    } else {
        // read_args indexes `args` without a bounds check, so the count must be settled first.
        if (args.size() != sizeof...(Args)) {
            engine::log_warn("信号 {} 需要 {} 个参数，收到 {} 个", name, sizeof...(Args), args.size());
            return false;
        }
        std::tuple<Args...> values;
        const int bad = read_args(args, values, std::index_sequence_for<Args...>{});
        if (bad >= 0) {
            static constexpr std::array<std::string_view, sizeof...(Args)> kinds{Arg<Args>::kind...};
            engine::log_warn("信号 {} 的第 {} 个参数应为 {}，收到 {}", name, bad + 1,
                             kinds[static_cast<std::size_t>(bad)], args[static_cast<std::size_t>(bad)].describe());
            return false;
        }
        std::apply([&](auto&... v) { signal.emit(std::move(v)...); }, values);
        return true;
    }
}

using Raiser = bool (*)(EventBus&, std::string_view, const std::vector<Variant>&);

// One instance exists per signal, all with the signature of Raiser, so signals of different types
// fit in one table.
template <auto Member>
bool raise(EventBus& bus, std::string_view name, const std::vector<Variant>& args) {
    return raise_plain(name, bus.*Member, args);
}

// The popup's callbacks cannot come from a script, so only the plain leading arguments are taken.
template <>
bool raise<&EventBus::show_popup>(EventBus& bus, std::string_view name, const std::vector<Variant>& args) {
    if (args.size() < 2 || args.size() > 3) {
        engine::log_warn("信号 {} 需要 2 或 3 个参数，收到 {} 个", name, args.size());
        return false;
    }
    // The size test in front of args[2] keeps a two-argument call from reading past the end.
    if (args[0].kind() != VariantKind::TEXT || args[1].kind() != VariantKind::TEXT ||
        (args.size() == 3 && args[2].kind() != VariantKind::BOOL)) {
        engine::log_warn("信号 {} 的参数应为 (text, text[, bool])", name);
        return false;
    }
    // With two arguments the last expression is false, so there is no cancel button. Both
    // callbacks are left to the empty defaults of ShowPopupSignal::emit.
    bus.show_popup.emit(args[0].to_text(), args[1].to_text(), args.size() == 3 && args[2].to_bool());
    return true;
}

struct Entry {
    std::string_view name;
    Raiser raise;
};

// The text and the member pointer come from the same token, so they cannot drift apart. The
// variadic part absorbs signal types whose template commas would split them into several macro
// arguments.
#define ASCEND_BUS_ENTRY(name, ...) Entry{#name, &raise<&EventBus::name>},
constexpr std::array ENTRIES{ASCEND_EVENT_BUS_SIGNALS(ASCEND_BUS_ENTRY)};
#undef ASCEND_BUS_ENTRY

}  // namespace

// True means the signal was emitted, not that a handler was connected. An unknown name and refused
// arguments both return false; only the log tells them apart.
bool EventBus::emit_by_name(std::string_view name, const std::vector<engine::Variant>& args) {
    for (const Entry& entry : ENTRIES)
        if (entry.name == name) return entry.raise(*this, name, args);
    engine::log_warn("没有名为 {} 的信号", name);
    return false;
}

}  // namespace game
