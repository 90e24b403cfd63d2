// Runs a parsed script against a host that knows the running game: the runner finds the nodes a PATH names and
// checks the expectations; the host does what needs the screen, the input and the game (clicks, keys, time,
// screenshots, the values scripts set and signals). The first failure stops the run with a message naming the line.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/variant.h"
#include "engine/script/script.h"

namespace engine {

class Node;

class ScriptHost {
public:
    virtual ~ScriptHost() = default;
    virtual Node* script_root() = 0;
    // Each returns an empty text on success, else what went wrong.
    virtual std::string click(Node& target) = 0;
    virtual std::string type_text(Node& target, const std::string& text) = 0;
    virtual std::string press_key(const std::string& name) = 0;
    virtual void advance(double seconds) = 0;  // game time; a window shows the frames as they pass
    virtual void step(int physics_steps) = 0;
    virtual std::string screenshot(const std::string& file) = 0;
    // NAME of `set NAME VALUE` as written; the host knows which names it takes and refuses the others.
    virtual std::string set_value(const std::string& name, const Variant& value) = 0;
    virtual std::string emit_signal(const std::string& name, const std::vector<Variant>& args) = 0;
    // The text a node shows (a label's, a button's, a line edit's); false when it shows none.
    virtual bool text_of(Node& node, std::string& out) = 0;
    virtual bool is_shown(Node& node) = 0;
    virtual void quit() = 0;
    // The game itself asked to end (a quit button, Escape on the home screen): the script ends there as with quit.
    virtual bool quit_requested() = 0;
};

struct ScriptResult {
    bool ok = true;
    bool quit = false;  // the script ended with quit, or the game asked to end
    std::string error;  // "第 N 行: …"
};

// "A/B/C": A among the descendants of the root, B among A's, C among B's; each the first in tree order (a node
// before its children, children in order). nullptr when any name finds nothing.
Node* find_script_path(Node* root, std::string_view path);

ScriptResult run_script(const ParsedScript& script, ScriptHost& host);

}  // namespace engine
