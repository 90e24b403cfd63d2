// Scripted play: a script is lines of commands that drive the running game as a player would (click, type,
// press keys, wait) and check what is on screen. Tests of the screens run them headless. This file reads the
// text; script_runner.h runs it.
//
//   click PATH               type PATH TEXT            key NAME
//   wait SECONDS             step N                    screenshot FILE
//   expect_text PATH TEXT    expect_visible PATH       expect_hidden PATH
//   set NAME VALUE           emit SIGNAL ARGS…         quit
//
// Blank lines and lines starting with '#' are skipped. TEXT is the rest of the line (surrounding double quotes
// are removed). ARGS and VALUE are values: true/false, integers, reals, or text (in double quotes when it holds
// spaces). NAME is kept whole (the host reads it: the game sets "master.coins").
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/variant.h"

namespace engine {

enum class ScriptVerb {
    CLICK,
    TYPE,
    KEY,
    WAIT,
    WAIT_FOR,
    STEP,
    EXPECT_TEXT,
    EXPECT_VISIBLE,
    EXPECT_HIDDEN,
    SCREENSHOT,
    SET,
    EMIT,
    QUIT,
};

struct ScriptCommand {
    int line = 0;  // 1-based line in the file
    ScriptVerb verb = ScriptVerb::QUIT;
    std::string path;  // PATH, FILE, NAME or SIGNAL
    std::string text;  // TEXT
    double seconds = 0;
    int steps = 0;
    std::vector<Variant> values;  // ARGS, or the one VALUE
};

struct ParsedScript {
    std::vector<ScriptCommand> commands;
    std::string error;  // "第 N 行: …" for the first line that cannot be read; empty when all could
    bool ok() const { return error.empty(); }
};

ParsedScript parse_script(std::string_view source);
// One value as scripts write it; a token in double quotes is always text.
Variant parse_script_value(std::string_view token);

}  // namespace engine
