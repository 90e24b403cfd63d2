/*
 * Turns script text into a list of commands, giving up at the first line that cannot be read.
 * parse_script cuts the source into lines, takes the first token as the verb, looks it up in VERBS
 * and hands the remainder to read_arguments, which fills one ScriptCommand and checks its shape.
 * Values go through parse_script_value, which picks their type from how they are written. Errors
 * travel as strings, and an empty one means success.
 */
#include "engine/script/script.h"

#include <charconv>
#include <cmath>
#include <utility>

namespace engine {

namespace {

std::string_view trim(std::string_view s) {
    // '\r' counts as blank so that lines ending in CRLF parse like those ending in LF.
    const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!s.empty() && space(s.front())) s.remove_prefix(1);
    while (!s.empty() && space(s.back())) s.remove_suffix(1);
    return s;
}

// The next token: a run of non-blanks, or a double-quoted text (which may hold spaces). `rest` moves past it.
bool next_token(std::string_view& rest, std::string& token) {
    rest = trim(rest);
    if (rest.empty()) return false;
    std::size_t end = 0;
    if (rest.front() == '"') {
        end = rest.find('"', 1);
        // The quotes stay in the token, so that parse_script_value can still tell "12" from 12. An
        // unclosed quote takes everything to the end of the line.
        end = end == std::string_view::npos ? rest.size() : end + 1;
    } else {
        end = rest.find_first_of(" \t");
        if (end == std::string_view::npos) end = rest.size();
    }
    token = std::string(rest.substr(0, end));
    rest.remove_prefix(end);
    return true;
}

std::string unquote(std::string_view s) {
    // The size check keeps a lone quote from counting as both the opening and the closing one.
    if (s.size() >= 2 && s.front() == '"' && s.back() == '"') return std::string(s.substr(1, s.size() - 2));
    return std::string(s);
}

// A word without a row here is refused before read_arguments runs, so a new verb needs a row here,
// a case there and one in run_one.
const std::pair<std::string_view, ScriptVerb> VERBS[] = {
    {"click", ScriptVerb::CLICK},
    {"type", ScriptVerb::TYPE},
    {"key", ScriptVerb::KEY},
    {"wait", ScriptVerb::WAIT},
    {"wait_for", ScriptVerb::WAIT_FOR},
    {"step", ScriptVerb::STEP},
    {"expect_text", ScriptVerb::EXPECT_TEXT},
    {"expect_visible", ScriptVerb::EXPECT_VISIBLE},
    {"expect_hidden", ScriptVerb::EXPECT_HIDDEN},
    {"screenshot", ScriptVerb::SCREENSHOT},
    {"set", ScriptVerb::SET},
    {"emit", ScriptVerb::EMIT},
    {"quit", ScriptVerb::QUIT},
};

// Reads the arguments of one line into `c`; an error text when they do not fit the verb.
std::string read_arguments(std::string_view verb_word, std::string_view rest, ScriptCommand& c) {
    std::string first;
    const bool has_first = next_token(rest, first);
    const std::string_view tail = trim(rest);
    // The cases below fill `c` first and judge it afterwards; on an error parse_script throws the
    // half-filled command away.
    const auto need = [&](bool ok, const char* usage) { return ok ? std::string{} : std::string("用法: ") + usage; };
    switch (c.verb) {
        case ScriptVerb::CLICK:
        case ScriptVerb::EXPECT_VISIBLE:
        case ScriptVerb::EXPECT_HIDDEN:
        case ScriptVerb::KEY:
        case ScriptVerb::SCREENSHOT:
            c.path = unquote(first);
            return need(has_first && tail.empty(), c.verb == ScriptVerb::KEY ? "key NAME"
                                                   : c.verb == ScriptVerb::SCREENSHOT
                                                       ? "screenshot FILE"
                                                       : "click|expect_visible|expect_hidden PATH");
        case ScriptVerb::TYPE:
        case ScriptVerb::EXPECT_TEXT:
            c.path = first;
            c.text = unquote(tail);
            // Only the path is required: `expect_text PATH` with nothing after it expects an empty
            // text.
            return need(has_first, c.verb == ScriptVerb::TYPE ? "type PATH TEXT" : "expect_text PATH TEXT");
        case ScriptVerb::WAIT: {
            const Variant v = parse_script_value(first);
            c.seconds = v.to_real(-1);
            // The finite check matters because from_chars also reads "inf" and "nan" as reals.
            return need(has_first && tail.empty() && v.is_number() && std::isfinite(c.seconds) && c.seconds >= 0,
                        "wait SECONDS (0 或更大)");
        }
        case ScriptVerb::WAIT_FOR: {
            c.path = unquote(first);
            // The whole tail is read as one value, so `wait_for A 3 4` gives the text "3 4", which
            // is no number and is refused.
            const Variant v = parse_script_value(tail);
            c.seconds = v.to_real(-1);
            return need(has_first && v.is_number() && std::isfinite(c.seconds) && c.seconds > 0,
                        "wait_for PATH SECONDS (大于 0 的真实秒数)");
        }
        case ScriptVerb::STEP: {
            const Variant v = parse_script_value(first);
            c.steps = static_cast<int>(v.to_int(-1));
            return need(has_first && tail.empty() && v.kind() == VariantKind::INT && c.steps >= 0,
                        "step N (0 或更大的整数)");
        }
        case ScriptVerb::SET:
            c.path = first;
            // The rest of the line is a single value: `set x a b` stores the text "a b".
            if (!tail.empty()) c.values.push_back(parse_script_value(tail));
            return need(has_first && !tail.empty(), "set NAME VALUE");
        case ScriptVerb::EMIT: {
            c.path = first;
            std::string token;
            while (next_token(rest, token)) c.values.push_back(parse_script_value(token));
            // Arguments are optional, and each token is typed by itself: `emit s 1 "a b"` passes
            // the integer 1 and the text "a b".
            return need(has_first, "emit SIGNAL ARGS…");
        }
        case ScriptVerb::QUIT:
            return need(!has_first, "quit");
    }
    return "未知命令 " + std::string(verb_word);
}

}  // namespace

Variant parse_script_value(std::string_view token) {
    token = trim(token);
    // Quotes are tested first, so "true" or "12" in quotes stays text.
    if (token.size() >= 2 && token.front() == '"' && token.back() == '"') return unquote(token);
    if (token == "true") return true;
    if (token == "false") return false;
    std::int64_t i = 0;
    const char* end = token.data() + token.size();
    // The number must use up the whole token: 1.5 stops at the point and falls through to the real
    // below, while 12abc fails both and ends as text. An integer too large for 64 bits also falls
    // through and becomes a real.
    if (auto [p, ec] = std::from_chars(token.data(), end, i); ec == std::errc{} && p == end) return i;
    double r = 0;
    if (auto [p, ec] = std::from_chars(token.data(), end, r); ec == std::errc{} && p == end) return r;
    return std::string(token);
}

ParsedScript parse_script(std::string_view source) {
    ParsedScript out;
    int line_no = 0;
    // `<=` allows a last, empty line after a closing newline; it is skipped, and end + 1 then
    // passes the size and ends the loop. For "quit\n" start goes 0, 5, 6.
    for (std::size_t start = 0; start <= source.size();) {
        const std::size_t nl = source.find('\n', start);
        const std::size_t end = nl == std::string_view::npos ? source.size() : nl;
        ++line_no;
        std::string_view line = trim(source.substr(start, end - start));
        start = end + 1;
        if (line.empty() || line.front() == '#') continue;
        std::string verb_word;
        next_token(line, verb_word);
        ScriptCommand c;
        c.line = line_no;
        bool known = false;
        for (const auto& [word, verb] : VERBS) {
            if (word == verb_word) {
                c.verb = verb;
                known = true;
            }
        }
        const std::string error = known ? read_arguments(verb_word, line, c) : "未知命令 " + verb_word;
        if (!error.empty()) {
            out.error = "第 " + std::to_string(line_no) + " 行: " + error;
            // A script with an error keeps none of its commands, so it cannot be run in part.
            out.commands.clear();
            return out;
        }
        out.commands.push_back(std::move(c));
    }
    return out;
}

}  // namespace engine
