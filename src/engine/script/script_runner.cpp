/*
 * Carries out parsed commands in order against a ScriptHost and gathers the outcome in a
 * ScriptResult. run_script refuses a script that failed to parse, then passes each command to
 * run_one, which looks up the target node where the verb needs one and calls the host. An empty
 * string means success on the way back, and the first non-empty one ends the run with the
 * command's line number put in front.
 */
#include "engine/script/script_runner.h"

#include <chrono>

#include "engine/scene/node.h"

namespace engine {

namespace {
// Depth first, a node before its children.
Node* first_descendant(const Node& from, std::string_view name) {
    // `from` itself is not compared, so a path can never name the root.
    for (std::size_t i = 0; i < from.get_child_count(); ++i) {
        Node* child = from.get_child(i);
        if (child->get_name() == name) return child;
        if (Node* below = first_descendant(*child, name)) return below;
    }
    return nullptr;
}
}  // namespace

// Follows only the first match of each name and does not go back: with two nodes A where only the
// second holds B, "A/B" finds nothing. A leading or doubled slash gives an empty name and fails,
// but "A/" ends after A and finds it.
Node* find_script_path(Node* root, std::string_view path) {
    if (!root || path.empty()) return nullptr;
    Node* at = root;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (name.empty()) return nullptr;
        at = first_descendant(*at, name);
        if (!at) return nullptr;
    }
    return at;
}

namespace {

// Frames go on until PATH is shown or `seconds` of the wall clock have passed: what comes from outside the game (a
// service's answer) takes real time, however fast headless frames run.
std::string wait_for(const ScriptCommand& c, ScriptHost& host) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(c.seconds);
    for (;;) {
        // The path is looked up again on each pass, because a step may create or free nodes.
        // Looking before checking the clock lets a target that is already shown succeed without a
        // step.
        if (Node* target = find_script_path(host.script_root(), c.path); target && host.is_shown(*target)) return {};
        if (std::chrono::steady_clock::now() >= until || host.quit_requested()) return "等待 " + c.path + " 超时";
        host.step(1);
    }
}

std::string run_one(const ScriptCommand& c, ScriptHost& host) {
    Node* target = nullptr;
    // WAIT_FOR is left out because its node may not exist yet. EXPECT_HIDDEN is in, so a missing
    // node is an error and does not count as hidden.
    const bool needs_node = c.verb == ScriptVerb::CLICK || c.verb == ScriptVerb::TYPE ||
                            c.verb == ScriptVerb::EXPECT_TEXT || c.verb == ScriptVerb::EXPECT_VISIBLE ||
                            c.verb == ScriptVerb::EXPECT_HIDDEN;
    if (needs_node) {
        target = find_script_path(host.script_root(), c.path);
        if (!target) return "找不到节点 " + c.path;
    }
    switch (c.verb) {
        case ScriptVerb::CLICK:
            return host.click(*target);
        case ScriptVerb::TYPE:
            return host.type_text(*target, c.text);
        case ScriptVerb::KEY:
            return host.press_key(c.path);
        case ScriptVerb::WAIT:
            host.advance(c.seconds);
            return {};
        case ScriptVerb::WAIT_FOR:
            return wait_for(c, host);
        case ScriptVerb::STEP:
            host.step(c.steps);
            return {};
        case ScriptVerb::EXPECT_TEXT: {
            std::string shown;
            if (!host.text_of(*target, shown)) return c.path + " 不显示文字";
            if (shown != c.text) return c.path + " 显示 \"" + shown + "\"，期望 \"" + c.text + "\"";
            return {};
        }
        case ScriptVerb::EXPECT_VISIBLE:
            return host.is_shown(*target) ? std::string{} : c.path + " 不可见";
        case ScriptVerb::EXPECT_HIDDEN:
            return host.is_shown(*target) ? c.path + " 可见" : std::string{};
        case ScriptVerb::SCREENSHOT:
            return host.screenshot(c.path);
        case ScriptVerb::SET:
            // front() relies on read_arguments, which accepts `set` only after storing its one
            // value.
            return host.set_value(c.path, c.values.front());
        case ScriptVerb::EMIT:
            return host.emit_signal(c.path, c.values);
        case ScriptVerb::QUIT:
            host.quit();
            return {};
    }
    return "未知命令";
}

}  // namespace

ScriptResult run_script(const ParsedScript& script, ScriptHost& host) {
    ScriptResult result;
    if (!script.ok()) {
        result.ok = false;
        result.error = script.error;
        return result;
    }
    for (const ScriptCommand& c : script.commands) {
        if (std::string error = run_one(c, host); !error.empty()) {
            result.ok = false;
            result.error = "第 " + std::to_string(c.line) + " 行: " + error;
            return result;
        }
        // Asked only after the command succeeded, so a failure is still reported when the game
        // wants to end. Stopping here skips the remaining commands and leaves `ok` true.
        if (c.verb == ScriptVerb::QUIT || host.quit_requested()) {
            result.quit = true;
            return result;
        }
    }
    return result;
}

}  // namespace engine
