/*
 * Turns Variant values into JSON text and back, using objects with "$" keys for what JSON cannot
 * express: maps with integer keys, vectors, typed lists, raw bytes, non-finite reals and shared
 * records. Encoder walks a value twice, first counting record uses and then writing text; Decoder
 * walks a parsed tree and rebuilds the value. Both keep ids, open containers and the first problem
 * as state for one value, so each call makes a fresh one. The two sides depend on the same field
 * order, since a record's id must be read before any reference to it.
 */
#include "engine/save/variant_json.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <set>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/core/log.h"

namespace engine {

namespace {

using json = nlohmann::json;

// A map level is three brackets deep in JSON ({"$map": [[k, v]]}), plus a few for a vec2 leaf.
constexpr int MAX_JSON_DEPTH = MAX_VALUE_DEPTH * 3 + 8;

// nlohmann refuses to write invalid UTF-8, so such texts travel as hex bytes instead.
bool valid_utf8(std::string_view s) {
    // Walks one sequence at a time: the first byte gives the length and the top bits, the
    // following bytes add six bits each.
    std::size_t i = 0;
    const std::size_t n = s.size();
    while (i < n) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c < 0x80) {
            ++i;
            continue;
        }
        std::size_t len = 0;
        std::uint32_t cp = 0;
        // C0 and C1 are left out because they could only start an overlong form of an ASCII
        // character.
        if (c >= 0xC2 && c <= 0xDF) {
            len = 2;
            cp = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            len = 3;
            cp = c & 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            // A first byte above F4 would lie beyond the last code point, 0x10FFFF.
            len = 4;
            cp = c & 0x07;
        } else {
            return false;
        }
        // The text ends inside the sequence. Since i < n here, the subtraction cannot wrap.
        if (n - i < len) return false;
        for (std::size_t k = 1; k < len; ++k) {
            const auto cc = static_cast<unsigned char>(s[i + k]);
            if ((cc & 0xC0) != 0x80) return false;
            // E4 BD A0 goes from 0x4 to 0x13D to 0x4F60.
            cp = (cp << 6) | (cc & 0x3F);
        }
        // Refuses overlong three-byte forms and the surrogates, which are not characters on their
        // own.
        if (len == 3 && (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF))) return false;
        // F0 can still start an overlong form and F4 can still pass the upper end, so the finished
        // number is tested.
        if (len == 4 && (cp < 0x10000 || cp > 0x10FFFF)) return false;
        i += len;
    }
    return true;
}

std::string to_hex(std::string_view bytes) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 2);
    for (char ch : bytes) {
        // char may be signed: shifting a negative value would give a negative index into the
        // digits.
        const auto c = static_cast<unsigned char>(ch);
        out.push_back(digits[c >> 4]);
        out.push_back(digits[c & 15]);
    }
    return out;
}

// Takes both cases, though to_hex writes only lower case; -1 marks any other character.
int hex_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// An empty text is valid and gives no bytes. After a bad digit `out` holds the bytes read so far,
// so callers must drop it on false.
bool from_hex(std::string_view hex, std::string* out) {
    if (hex.size() % 2 != 0) return false;
    out->clear();
    out->reserve(hex.size() / 2);
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        const int hi = hex_digit(hex[i]);
        const int lo = hex_digit(hex[i + 1]);
        if (hi < 0 || lo < 0) return false;
        // "4a" gives 4 * 16 + 10 = 74.
        out->push_back(static_cast<char>(hi * 16 + lo));
    }
    return true;
}

void write_hex_escape(unsigned char c, std::string& out) {
    static constexpr char digits[] = "0123456789abcdef";
    out += "\\u00";
    out.push_back(digits[c >> 4]);
    out.push_back(digits[c & 15]);
}

// A JSON string of UTF-8 text, escaped as the library escapes it.
void write_string(std::string_view s, std::string& out) {
    out.push_back('"');
    for (char ch : s) {
        // As a signed char, a byte of a multi-byte character would be negative and pass the "below
        // 0x20" test. With the cast such bytes are copied unchanged, which is why the text must
        // already be valid UTF-8.
        const auto c = static_cast<unsigned char>(ch);
        switch (ch) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\b':
                out += "\\b";
                break;
            case '\f':
                out += "\\f";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (c < 0x20)
                    write_hex_escape(c, out);
                else
                    out.push_back(ch);
        }
    }
    out.push_back('"');
}

// Type and field names come from code; one that is not UTF-8 is written with replacement characters.
void write_name(const std::string& name, std::string& out) {
    if (valid_utf8(name))
        write_string(name, out);
    else
        out += json(name).dump(-1, ' ', false, json::error_handler_t::replace);
}

void write_text(const std::string& s, std::string& out) {
    if (valid_utf8(s)) {
        write_string(s, out);
        return;
    }
    // Hex digits need no escaping, so they go in directly. The decoder turns this form back into
    // the same bytes.
    out += "{\"$bytes\":\"";
    out += to_hex(s);
    out += "\"}";
}

void write_int(std::int64_t i, std::string& out) {
    // The longest value, -9223372036854775808, takes 20 characters. to_chars adds no terminating
    // zero, hence the explicit end.
    char buf[24];
    const auto end = std::to_chars(buf, buf + sizeof buf, i).ptr;
    out.append(buf, end);
}

// JSON has no inf or nan; an integral real gets ".0" so that it stays real. The shortest text that reads back
// as the same double.
void write_real(double d, std::string& out) {
    if (std::isnan(d)) {
        out += "{\"$real\":\"nan\"}";
        return;
    }
    if (std::isinf(d)) {
        out += d > 0 ? "{\"$real\":\"inf\"}" : "{\"$real\":\"-inf\"}";
        return;
    }
    char buf[32];
    const auto end = std::to_chars(buf, buf + sizeof buf, d).ptr;
    const std::string_view digits(buf, static_cast<std::size_t>(end - buf));
    out += digits;
    // 3.0 comes out as "3" and would be read back as an integer, so it becomes "3.0". "1e+22" is
    // already read as a real and is left alone.
    if (digits.find_first_of(".e") == std::string_view::npos) out += ".0";
}

// Writes text directly rather than building a JSON tree first: every save encodes every key it checks.
class Encoder {
public:
    // With a null `types` no record type is refused as unknown.
    explicit Encoder(const RecordTypes* types) : types_(types) {}

    std::string encode(const Variant& value) {
        // Counting has to finish first: whether a record needs an id must be known when it is
        // first written, before its second use is reached.
        count(value, 1);
        std::string out;
        emit(value, 1, out);
        return out;
    }
    const std::string& problem() const { return problem_; }

private:
    void report(std::string text) {
        // Later problems are often consequences of the first, so only that one is kept.
        if (problem_.empty()) problem_ = std::move(text);
    }

    // Fields in the order the decoder meets them (JSON objects iterate sorted by name), so a record
    // gets its id before any reference to it is read back. A field redeclared by a subclass counts once.
    const std::vector<const Property*>& fields_of(const ClassInfo& info) {
        // Cached per class, as a save may hold many records of the same one.
        auto it = fields_.find(&info);
        if (it != fields_.end()) return it->second;
        std::vector<const Property*> props;
        for (const Property* p : info.properties())
            if (info.find(p->name) == p) props.push_back(p);
        std::sort(props.begin(), props.end(), [](const Property* a, const Property* b) { return a->name < b->name; });
        // The returned reference stays good while nested records add their own classes: an
        // unordered_map does not move its elements when it grows. Both passes recurse while
        // iterating over this vector.
        return fields_.emplace(&info, std::move(props)).first->second;
    }

    // First pass: which records are met more than once and so need an id.
    void count(const Variant& value, int depth) {
        // Stops quietly; emit reaches the same depth and reports it.
        if (depth > MAX_VALUE_DEPTH) return;
        switch (value.kind()) {
            case VariantKind::LIST: {
                const auto list = value.as_list();
                // A failed insert means the list is already being walked, so it contains itself.
                // Erasing it afterwards lets the same list appear again elsewhere, where it is
                // written out in full.
                if (!list || !open_.insert(list.get()).second) return;
                for (const auto& item : list->items) count(item, depth + 1);
                open_.erase(list.get());
                return;
            }
            case VariantKind::MAP: {
                const auto map = value.as_map();
                if (!map || !open_.insert(map.get()).second) return;
                for (const auto& [k, v] : *map) count(v, depth + 1);
                open_.erase(map.get());
                return;
            }
            case VariantKind::RECORD: {
                const auto record = value.as_record();
                if (!record || open_.contains(record.get())) return;
                // From the second meeting on only the number matters. The fields are not walked
                // again, because they will be written just once: a record held in two list slots
                // counts 2, but a record held only inside it counts 1.
                if (++uses_[record.get()] > 1) return;
                open_.insert(record.get());
                for (const Property* p : fields_of(record->class_info())) count(p->get(*record), depth + 1);
                open_.erase(record.get());
                return;
            }
            default:
                return;
        }
    }

    // A piece that cannot be read back is written as null; the checked callers then refuse the whole text.
    void emit(const Variant& value, int depth, std::string& out) {
        switch (value.kind()) {
            case VariantKind::NIL:
                out += "null";
                return;
            case VariantKind::BOOL:
                out += value.to_bool() ? "true" : "false";
                return;
            case VariantKind::INT:
                write_int(value.to_int(), out);
                return;
            case VariantKind::REAL:
                write_real(value.to_real(), out);
                return;
            case VariantKind::TEXT:
                write_text(value.to_text(), out);
                return;
            case VariantKind::VEC2: {
                const Vec2 v = value.to_vec2();
                out += "{\"$vec2\":[";
                // Coordinates share the rules for reals, so an infinite one becomes a nested
                // "$real" object, which decode_coordinate accepts.
                write_real(v.x, out);
                out.push_back(',');
                write_real(v.y, out);
                out += "]}";
                return;
            }
            case VariantKind::LIST:
                emit_list(value.as_list(), depth, out);
                return;
            case VariantKind::MAP:
                emit_map(value.as_map(), depth, out);
                return;
            case VariantKind::RECORD:
                emit_record(value.as_record(), depth, out);
                return;
        }
        out += "null";
    }

    void emit_list(const ListPtr& list, int depth, std::string& out) {
        // A successful enter marks the list as open, and the erase at the end must undo it.
        // Otherwise a second, harmless use would look like a cycle.
        if (!list || !enter(list.get(), depth, "列表")) {
            out += "null";
            return;
        }
        // A list without an element type is a bare array; a typed one is wrapped as {"$list":
        // type, "items": [...]} so that the type survives.
        if (!list->element_type.empty()) {
            out += "{\"$list\":";
            write_name(list->element_type, out);
            out += ",\"items\":";
        }
        out.push_back('[');
        for (std::size_t i = 0; i < list->items.size(); ++i) {
            if (i > 0) out.push_back(',');
            emit(list->items[i], depth + 1, out);
        }
        out.push_back(']');
        if (!list->element_type.empty()) out.push_back('}');
        open_.erase(list.get());
    }

    void emit_map(const MapPtr& map, int depth, std::string& out) {
        if (!map || !enter(map.get(), depth, "字典")) {
            out += "null";
            return;
        }
        out += "{\"$map\":[";
        bool first = true;
        // Entries are [key, value] pairs because JSON object keys can only be text: this way the
        // keys 1 and "1" stay distinct.
        for (const auto& [k, v] : *map) {
            if (!first) out.push_back(',');
            first = false;
            out.push_back('[');
            if (std::holds_alternative<std::int64_t>(k))
                write_int(std::get<std::int64_t>(k), out);
            else
                write_text(std::get<std::string>(k), out);
            out.push_back(',');
            emit(v, depth + 1, out);
            out.push_back(']');
        }
        out += "]}";
        open_.erase(map.get());
    }

    void emit_record(const RecordPtr& record, int depth, std::string& out) {
        if (!record) {
            out += "null";
            return;
        }
        const ClassInfo& info = record->class_info();
        // A record that is still open is inside itself. It skips the reference and goes on to
        // enter, which reports the cycle; the decoder would refuse such a reference anyway.
        if (!open_.contains(record.get())) {
            if (auto id = ids_.find(record.get()); id != ids_.end()) {
                out += "{\"$ref\":";
                write_int(id->second, out);
                out.push_back('}');
                return;
            }
        }
        if (!enter(record.get(), depth, "记录 " + info.name())) {
            out += "null";
            return;
        }
        if (types_ && !types_->knows(info.name())) {
            // enter has already marked the record as open, so this early exit has to undo that as
            // well.
            open_.erase(record.get());
            report("记录类型 " + info.name() + " 未登记，读档时无法重建");
            out += "null";
            return;
        }
        // Keys in the library's sorted order: "$id" and "$type" sort before every field name.
        out.push_back('{');
        // Used twice, a record is written first as {"$id":1,"$type":...} and then as {"$ref":1}.
        // One used once carries no id.
        if (uses_[record.get()] > 1) {
            const std::int64_t id = next_id_++;
            // Stored before the fields are written, so ids are given in the order in which records
            // open.
            ids_.emplace(record.get(), id);
            out += "\"$id\":";
            write_int(id, out);
            out.push_back(',');
        }
        out += "\"$type\":";
        write_name(info.name(), out);
        for (const Property* p : fields_of(info)) {
            out.push_back(',');
            write_name(p->name, out);
            out.push_back(':');
            emit(p->get(*record), depth + 1, out);
        }
        out.push_back('}');
        open_.erase(record.get());
    }

    bool enter(const void* container, int depth, const std::string& what) {
        // Depth is tested before the insert, so a refused container is left unmarked. Callers must
        // erase only after a true result.
        if (depth > MAX_VALUE_DEPTH) {
            report(what + " 嵌套超过 " + std::to_string(MAX_VALUE_DEPTH) + " 层");
            return false;
        }
        if (!open_.insert(container).second) {
            report(what + " 包含自身");
            return false;
        }
        return true;
    }

    const RecordTypes* types_;
    std::string problem_;
    std::unordered_map<const ClassInfo*, std::vector<const Property*>> fields_;
    // Filled by count and read by emit_record to decide who gets an id.
    std::unordered_map<const void*, int> uses_;
    // Holds only records whose text has been started, so finding one here means a reference can be
    // written.
    std::unordered_map<const void*, std::int64_t> ids_;
    std::unordered_set<const void*> open_;  // containers being walked: meeting one again is a cycle
    std::int64_t next_id_ = 1;
};

// Leaves `out` untouched when the number is not an integer or does not fit.
bool read_int(const json& j, std::int64_t* out) {
    // The library stores parsed non-negative integers as unsigned and also reports them as
    // integers, so this case has to come first.
    if (j.is_number_unsigned()) {
        const auto u = j.get<std::uint64_t>();
        // 9223372036854775808 is one too many for the signed type; it is refused here and would
        // otherwise turn negative.
        if (u > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) return false;
        *out = static_cast<std::int64_t>(u);
        return true;
    }
    if (j.is_number_integer()) {
        *out = j.get<std::int64_t>();
        return true;
    }
    return false;
}

class Decoder {
public:
    explicit Decoder(const RecordTypes& types) : types_(types) {}

    // The top value is at depth 1, as in the encoder. After false the reason is in error() and
    // `out` is not to be used.
    bool decode(const json& j, int depth, Variant* out) {
        switch (j.type()) {
            case json::value_t::null:
                *out = Variant();
                return true;
            case json::value_t::boolean:
                *out = j.get<bool>();
                return true;
            case json::value_t::number_integer:
            case json::value_t::number_unsigned: {
                std::int64_t i = 0;
                if (!read_int(j, &i)) return fail("整数超出范围");
                *out = static_cast<long long>(i);
                return true;
            }
            case json::value_t::number_float:
                *out = j.get<double>();
                return true;
            case json::value_t::string:
                *out = j.get<std::string>();
                return true;
            case json::value_t::array:
                // A bare array is a list with no element type.
                return decode_list(j, std::string(), depth, out);
            case json::value_t::object:
                return decode_object(j, depth, out);
            default:
                return fail("无法识别的 JSON 值");
        }
    }
    const std::string& error() const { return error_; }

private:
    bool fail(std::string text) {
        // Returns false so that callers can report and leave in one statement. The deepest failure
        // reports first and is the one kept.
        if (error_.empty()) error_ = std::move(text);
        return false;
    }
    bool too_deep(int depth) { return depth > MAX_VALUE_DEPTH; }

    bool decode_list(const json& items, std::string element_type, int depth, Variant* out) {
        // Lists, maps and records each make this test, and all recursion passes through them, so
        // it bounds the stack.
        if (too_deep(depth)) return fail("嵌套超过 " + std::to_string(MAX_VALUE_DEPTH) + " 层");
        auto list = make_list({}, std::move(element_type));
        list->items.reserve(items.size());
        for (const auto& item : items) {
            Variant v;
            if (!decode(item, depth + 1, &v)) return false;
            list->items.push_back(std::move(v));
        }
        *out = list;
        return true;
    }

    bool decode_object(const json& j, int depth, Variant* out) {
        // Tested first, because a record may have any number of fields; the other forms are told
        // apart by their exact size.
        if (j.contains("$type")) return decode_record(j, depth, out);
        if (j.size() == 1) {
            const auto first = j.begin();
            const std::string& name = first.key();
            const json& body = first.value();
            if (name == "$map") return decode_map(body, depth, out);
            if (name == "$vec2") return decode_vec2(body, out);
            if (name == "$real") return decode_real(body, out);
            if (name == "$ref") return decode_ref(body, out);
            if (name == "$bytes") {
                std::string text;
                if (!body.is_string() || !from_hex(body.get_ref<const std::string&>(), &text))
                    return fail("$bytes 不是十六进制文本");
                *out = std::move(text);
                return true;
            }
        }
        // The size test keeps objects with extra keys from passing as a typed list.
        if (j.size() == 2 && j.contains("$list") && j.contains("items")) {
            const json& type = j.at("$list");
            const json& items = j.at("items");
            if (!type.is_string() || !items.is_array()) return fail("$list 的形式不对");
            return decode_list(items, type.get<std::string>(), depth, out);
        }
        // A plain object such as {"a": 1} is refused: a map is accepted only in its "$map" form.
        return fail("无法识别的对象形式");
    }

    bool decode_real(const json& body, Variant* out) {
        if (body.is_string()) {
            const auto& s = body.get_ref<const std::string&>();
            if (s == "nan")
                *out = std::numeric_limits<double>::quiet_NaN();
            else if (s == "inf")
                *out = std::numeric_limits<double>::infinity();
            else if (s == "-inf")
                *out = -std::numeric_limits<double>::infinity();
            else
                return fail("$real 的值不对");
            return true;
        }
        return fail("$real 的值不对");
    }

    bool decode_coordinate(const json& j, double* out) {
        // An integer is accepted as well and widened to a real.
        if (j.is_number()) {
            *out = j.get<double>();
            return true;
        }
        Variant v;
        if (j.is_object() && j.size() == 1 && j.contains("$real") && decode_real(j.at("$real"), &v)) {
            *out = v.to_real();
            return true;
        }
        return fail("$vec2 的坐标不是数");
    }

    bool decode_vec2(const json& body, Variant* out) {
        if (!body.is_array() || body.size() != 2) return fail("$vec2 需要两个坐标");
        Vec2 v;
        if (!decode_coordinate(body[0], &v.x) || !decode_coordinate(body[1], &v.y)) return false;
        *out = v;
        return true;
    }

    bool decode_map(const json& pairs, int depth, Variant* out) {
        if (too_deep(depth)) return fail("嵌套超过 " + std::to_string(MAX_VALUE_DEPTH) + " 层");
        if (!pairs.is_array()) return fail("$map 需要键值对列表");
        auto map = make_map();
        for (const auto& pair : pairs) {
            if (!pair.is_array() || pair.size() != 2) return fail("$map 的条目不是 [键, 值]");
            MapKey key;
            const json& k = pair[0];
            std::int64_t i = 0;
            // Tried first for every key. An integer out of range, or a real, fails here and then
            // matches none of the text forms, so it ends in the error below.
            if (read_int(k, &i)) {
                key = i;
            } else if (k.is_string()) {
                key = k.get<std::string>();
            } else if (k.is_object() && k.size() == 1 && k.contains("$bytes") && k.at("$bytes").is_string()) {
                std::string text;
                if (!from_hex(k.at("$bytes").get_ref<const std::string&>(), &text))
                    return fail("$bytes 不是十六进制文本");
                key = std::move(text);
            } else {
                return fail("字典的键只能是整数或文本");
            }
            // Setting the same key again would silently lose one of the two values.
            if (map->contains(key)) return fail("字典有重复的键 " + map_key_text(key));
            Variant v;
            if (!decode(pair[1], depth + 1, &v)) return false;
            map->set(key, std::move(v));
        }
        *out = map;
        return true;
    }

    bool decode_ref(const json& body, Variant* out) {
        std::int64_t id = 0;
        if (!read_int(body, &id)) return fail("$ref 不是整数");
        // Only records met earlier in the walk are known, so a reference that comes before its
        // record is an error. The stored pointer is handed out, not a copy, which restores the
        // sharing.
        auto it = ids_.find(id);
        if (it == ids_.end()) return fail("引用了未知的记录编号 " + std::to_string(id));
        // A record reaching itself would be a reference cycle: shared_ptr could never free it.
        if (building_.contains(id)) return fail("记录引用了自身");
        *out = it->second;
        return true;
    }

    // Whether a decoded value may be stored in a field of `kind` (ints widen to reals; null empties a
    // list, map or record field, the state a null pointer saved as).
    static bool fits(VariantKind kind, Variant& value) {
        // A field of kind NIL takes a value of any kind.
        if (kind == VariantKind::NIL) return true;
        if (value.is_nil()) return kind == VariantKind::LIST || kind == VariantKind::MAP || kind == VariantKind::RECORD;
        // A saved 3 becomes 3.0 in a real field, changed in place. The other direction is refused,
        // as a real could lose its fraction.
        if (kind == VariantKind::REAL && value.kind() == VariantKind::INT) {
            value = value.to_real();
            return true;
        }
        return value.kind() == kind;
    }

    bool decode_record(const json& j, int depth, Variant* out) {
        if (too_deep(depth)) return fail("嵌套超过 " + std::to_string(MAX_VALUE_DEPTH) + " 层");
        const json& type = j.at("$type");
        if (!type.is_string()) return fail("$type 不是文本");
        const auto& name = type.get_ref<const std::string&>();
        // Fields that the save does not mention keep whatever the newly created record holds.
        auto record = types_.create(name);
        if (!record) return fail("未知的记录类型 " + name);
        std::int64_t id = 0;
        const bool has_id = j.contains("$id");
        if (has_id) {
            if (!read_int(j.at("$id"), &id)) return fail("$id 不是整数");
            // Registered before the fields are read, so that a reference from inside the record is
            // recognised as a cycle and not as an unknown id.
            if (!ids_.emplace(id, record).second) return fail("重复的记录编号 " + std::to_string(id));
            building_.insert(id);
        }
        const ClassInfo& info = record->class_info();
        // The library iterates keys sorted by name, the order in which the encoder wrote them and
        // assigned ids.
        for (auto it = j.begin(); it != j.end(); ++it) {
            const std::string& field = it.key();
            const json& body = it.value();
            if (field == "$type" || field == "$id") continue;
            const Property* p = info.find(field);
            if (!p) {
                // Fields dropped from a newer build of the record; one line per field is enough.
                if (unknown_logged_.emplace(name, field).second)
                    log_info("存档中的 {} 有已不存在的字段 {}，已忽略", name, field);
                continue;
            }
            Variant v;
            if (!decode(body, depth + 1, &v)) return false;
            // fits may change `v` from integer to real, so it must run before the value is stored.
            if (!fits(p->kind, v))
                return fail(name + "." + field + " 应为 " + variant_kind_name(p->kind) + "，存档中是 " +
                            variant_kind_name(v.kind()));
            p->set_raw(*record, v);
            // A record field only holds its own record type; anything else would be stored as null.
            if (p->kind == VariantKind::RECORD && v.as_record() && p->get(*record).as_record() != v.as_record())
                return fail(name + "." + field + " 不能存放 " + v.as_record()->class_info().name());
        }
        // The record is complete, so later references to it are allowed from here on.
        if (has_id) building_.erase(id);
        *out = record;
        return true;
    }

    const RecordTypes& types_;
    std::string error_;
    std::unordered_map<std::int64_t, RecordPtr> ids_;
    // Ids of records whose fields are still being read; a reference to one of them would close a
    // cycle.
    std::unordered_set<std::int64_t> building_;
    // Pairs of type and field name, so a thousand records with the same dropped field log a single
    // line.
    std::set<std::pair<std::string, std::string>> unknown_logged_;
};

// Callers that do not want the reason pass null. Passing an empty text on success clears an older
// message.
void set_error(std::string* error, std::string text) {
    if (error) *error = std::move(text);
}

// The library parser is iterative, but everything that walks the tree afterwards recurses.
bool nesting_within_limit(std::string_view text) {
    int depth = 0;
    bool in_string = false;
    bool escaped = false;
    for (char c : text) {
        // Brackets inside a string are not nesting, so strings are skipped. An escaped quote does
        // not end one: in "a\"[" the bracket is still text.
        if (in_string) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                in_string = false;
        } else if (c == '"') {
            in_string = true;
        } else if (c == '[' || c == '{') {
            // Counts JSON brackets, not value levels, hence the larger limit. Unbalanced text may
            // pass here and is left to the parser.
            if (++depth > MAX_JSON_DEPTH) return false;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return true;
}

}  // namespace

nlohmann::json to_json(const Variant& value) {
    // With no type list an unknown record type is written as usual. Only cycles and excessive
    // depth become null, with a warning, and the rest of the value is kept.
    Encoder encoder(nullptr);
    const std::string text = encoder.encode(value);
    if (!encoder.problem().empty()) log_warn("保存的值有无法读回的部分，已写为 null: {}", encoder.problem());
    return json::parse(text);
}

nlohmann::json to_json(const Variant& value, const RecordTypes& types, std::string* error) {
    std::string problem;
    const std::string text = to_json_text(value, types, &problem);
    set_error(error, problem);
    // A NIL value also gives JSON null, so the caller has to look at `error` to tell the two
    // apart.
    if (!problem.empty()) return nullptr;
    return json::parse(text);
}

// Returns NIL on failure, which is also a legitimate value; only `error` separates them. It is
// cleared on success.
Variant from_json(const nlohmann::json& json, const RecordTypes& types, std::string* error) {
    Decoder decoder(types);
    Variant out;
    if (!decoder.decode(json, 1, &out)) {
        set_error(error, decoder.error());
        return {};
    }
    set_error(error, {});
    return out;
}

std::string to_json_text(const Variant& value, const RecordTypes& types, std::string* error) {
    Encoder encoder(&types);
    std::string text = encoder.encode(value);
    set_error(error, encoder.problem());
    // One piece that could not be read back discards the whole text, so a caller cannot store a
    // partly emptied value by mistake.
    if (!encoder.problem().empty()) return {};
    return text;
}

Variant from_json_text(std::string_view text, const RecordTypes& types, std::string* error) {
    // Runs before the parser, since a deeply nested tree would already be costly to walk or
    // destroy.
    if (!nesting_within_limit(text)) {
        set_error(error, "JSON 嵌套过深");
        return {};
    }
    // The last argument turns exceptions off: malformed text gives a discarded value, tested next.
    const json j = json::parse(text.begin(), text.end(), nullptr, false);
    if (j.is_discarded()) {
        set_error(error, "不是有效的 JSON");
        return {};
    }
    return from_json(j, types, error);
}

}  // namespace engine
