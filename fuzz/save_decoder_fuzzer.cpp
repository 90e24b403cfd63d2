// Save values: any text is decoded or refused without fault (the sanitizers watch), with every record type a
// save may hold; a refused text gives nothing; a decoded value is written again as a text that reads back to
// the same text, so whatever a slot held survives the next save.
#include <string>
#include <string_view>

#include "engine/core/log.h"
#include "engine/core/record_types.h"
#include "engine/save/variant_json.h"
#include "fuzz_check.h"
#include "game/global/game_services.h"

namespace {

const engine::RecordTypes& record_types() {
    static const engine::RecordTypes types = [] {
        // Unknown fields are logged once each; thousands of inputs would flood the console.
        engine::set_log_quiet(true);
        engine::RecordTypes made;
        game::register_game_record_types(made);
        return made;
    }();
    return types;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const engine::RecordTypes& types = record_types();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const engine::Variant value = engine::from_json_text(text, types, &error);
    if (!error.empty()) {
        FUZZ_CHECK(value.is_nil());
        return 0;
    }
    const std::string written = engine::to_json_text(value, types, &error);
    FUZZ_CHECK(error.empty());
    const engine::Variant again = engine::from_json_text(written, types, &error);
    FUZZ_CHECK(error.empty());
    FUZZ_CHECK(engine::to_json_text(again, types, &error) == written);
    return 0;
}
