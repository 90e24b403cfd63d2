// Variant <-> JSON: the form every saved value takes, exact for every kind (ints stay ints, 2.0 stays real,
// typed lists, int map keys and map order survive). Plain functions; results are owned by the caller.
// Forms: null, true/false, integers, reals, strings, plain arrays (untyped lists) and marked objects
// {"$real"}, {"$bytes"}, {"$vec2"}, {"$list", "items"}, {"$map"}, {"$type", "$id"?, fields...}, {"$ref"}.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "engine/core/record_types.h"
#include "engine/core/variant.h"

namespace engine {

// Lists, maps and records nested deeper than this are refused both ways, so hostile files cannot
// exhaust the stack and everything we write can be read back.
inline constexpr int MAX_VALUE_DEPTH = 200;

// Pieces that could not be read back (a record that contains itself, nesting beyond MAX_VALUE_DEPTH)
// are written as null and logged. A record met twice in one value is written once and referred to by id.
nlohmann::json to_json(const Variant& value);
// The same, but refuses instead of logging: `*error` names the first problem, also a record type
// that `types` cannot build. Callers that must not write an unloadable save use this form.
nlohmann::json to_json(const Variant& value, const RecordTypes& types, std::string* error);

// Builds the value again; records come from `types` with their fields stored by set_raw (a saved state
// already obeyed the assignment rules). Unknown record fields are skipped with a log line; absent ones
// keep their defaults. A record written once with an id comes back as one shared object.
// On failure returns nil and sets `*error` (cleared on success); never crashes on garbage.
Variant from_json(const nlohmann::json& json, const RecordTypes& types, std::string* error);

// Compact JSON text; empty with `*error` set when the checked encoding refuses.
std::string to_json_text(const Variant& value, const RecordTypes& types, std::string* error);
// Parses and decodes text from a file; too deep or malformed text is an error, not a crash.
Variant from_json_text(std::string_view text, const RecordTypes& types, std::string* error);

}  // namespace engine
