/*
 * Turns the argument list into an Options value by way of one table: a row of OPTIONS holds an
 * option's names, the values it takes, its help text and the function that stores it.
 * parse_command_line walks the arguments once, finds the row for each option and calls its reader,
 * stopping at the first fault with a message in `error`. check_modes runs only after the whole
 * line has been read, so the order of the options does not matter to it. help_text is built from
 * the same table, so a new row is parsed and documented together.
 */
#include "app/command_line.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <set>
#include <string_view>
#include <system_error>

namespace app {
namespace {

// Each reader stores the value and returns an error text, empty on success. Options with two values (value_name
// holds two words) get the second as `second`.
using Apply = std::string (*)(Options&, std::string_view option, const std::string& value, const std::string& second);

// The shape of value_name drives the parser: empty means a flag, one word means one value, and a
// space in it means a second value is read from the next argument.
struct OptionDef {
    std::string_view name;
    std::string_view short_name;
    std::string_view value_name;  // empty for a flag
    std::string_view help;
    Apply apply;
};

std::string quoted(const std::string& value) { return "\"" + value + "\""; }

// An empty value, as in "--script=", is refused here, so a text option that is set holds at least
// one character.
std::string read_text(std::optional<std::string>& out, std::string_view option, const std::string& value) {
    if (value.empty()) return "选项 " + std::string(option) + " 的值不能为空";
    out = value;
    return {};
}

// The member pointer is a template argument, so each instance is a plain function that fits the
// Apply pointer in the table without any captured state.
template <bool Options::*Flag>
std::string set_flag(Options& o, std::string_view, const std::string&, const std::string&) {
    o.*Flag = true;
    return {};
}

template <std::optional<std::string> Options::*Field>
std::string set_text(Options& o, std::string_view option, const std::string& value, const std::string&) {
    return read_text(o.*Field, option, value);
}

std::string read_unsigned(std::uint64_t& out, std::string_view option, const std::string& value) {
    const char* end = value.data() + value.size();
    // from_chars takes no leading blank or plus sign, and for an unsigned type no minus either, so
    // "-5" fails as not a number instead of wrapping round to a huge seed.
    const auto [ptr, ec] = std::from_chars(value.data(), end, out);
    if (ec == std::errc::result_out_of_range)
        return "选项 " + std::string(option) + " 超出范围（0 到 18446744073709551615）：" + value;
    // from_chars stops at the first character it cannot use and still reports success: "12x" gives
    // 12 with ptr on the "x". Comparing ptr with end is what refuses such a tail.
    if (ec != std::errc() || ptr != end || value.empty())
        return "选项 " + std::string(option) + " 需要一个非负整数，收到 " + quoted(value);
    return {};
}

std::string read_integer(std::int64_t& out, std::string_view option, const std::string& value) {
    const char* end = value.data() + value.size();
    const auto [ptr, ec] = std::from_chars(value.data(), end, out);
    if (ec == std::errc::result_out_of_range) return "选项 " + std::string(option) + " 超出范围：" + value;
    if (ec != std::errc() || ptr != end || value.empty())
        return "选项 " + std::string(option) + " 需要一个整数，收到 " + quoted(value);
    return {};
}

// Reads into a local first, so the optional stays unset when the text is refused; "12x" would
// otherwise leave a 12 behind.
std::string read_seed(Options& o, std::string_view option, const std::string& value, const std::string&) {
    std::uint64_t seed = 0;
    std::string error = read_unsigned(seed, option, value);
    if (error.empty()) o.seed = seed;
    return error;
}

std::string read_frames(Options& o, std::string_view option, const std::string& value, const std::string&) {
    std::int64_t frames = 0;
    if (std::string error = read_integer(frames, option, value); !error.empty()) return error;
    // Zero passes and is stored, which is not the same as leaving the option out: the optional
    // then has a value.
    if (frames < 0) return "选项 " + std::string(option) + " 不能为负数：" + value;
    o.frames = frames;
    return {};
}

std::string read_slot_number(int& out, std::string_view option, const std::string& value) {
    std::int64_t slot = 0;
    if (std::string error = read_integer(slot, option, value); !error.empty()) return error;
    // The range is checked while the number is still 64 bits wide. After the cast to int a huge
    // value could have been cut down to one that looks valid.
    if (slot < 1 || slot > SAVE_SLOT_COUNT)
        return "选项 " + std::string(option) + " 超出范围（1 到 " + std::to_string(SAVE_SLOT_COUNT) + "）：" + value;
    out = static_cast<int>(slot);
    return {};
}

std::string read_slot(Options& o, std::string_view option, const std::string& value, const std::string&) {
    int slot = 0;
    std::string error = read_slot_number(slot, option, value);
    if (error.empty()) o.slot = slot;
    return error;
}

// Shared by export and import, with the target field as template argument. The field is assigned
// last, once both the slot and the file name have passed, so it never holds half a pair.
template <std::optional<SlotFile> Options::*Field>
std::string read_slot_file(Options& o, std::string_view option, const std::string& value, const std::string& file) {
    SlotFile slot_file;
    if (std::string error = read_slot_number(slot_file.slot, option, value); !error.empty()) return error;
    if (file.empty()) return "选项 " + std::string(option) + " 的文件名不能为空";
    slot_file.file = file;
    o.*Field = std::move(slot_file);
    return {};
}

std::string read_seconds(Options& o, std::string_view option, const std::string& value, const std::string&) {
    double seconds = 0;
    const char* end = value.data() + value.size();
    const auto [ptr, ec] = std::from_chars(value.data(), end, seconds);
    // from_chars also reads "inf" and "nan", which are no durations.
    if (ec != std::errc() || ptr != end || value.empty() || !std::isfinite(seconds))
        return "选项 " + std::string(option) + " 需要一个秒数，收到 " + quoted(value);
    // Tested apart from the syntax so that "-5" is told it is negative and not that it is no
    // number. Zero is accepted.
    if (seconds < 0) return "选项 " + std::string(option) + " 不能为负数：" + value;
    o.sim_seconds = seconds;
    return {};
}

// Negative offsets are valid here, so the number is taken as read, with no range check beyond that
// of 64 bits.
std::string read_clock_offset(Options& o, std::string_view option, const std::string& value, const std::string&) {
    return read_integer(o.clock_offset, option, value);
}

// The array size must match the rows. One row too many does not compile, while one too few leaves
// an empty row at the end whose apply is null and which help_text would still list. The help of
// --slot spells out its range, so it has to follow a change of SAVE_SLOT_COUNT.
constexpr std::array<OptionDef, 19> OPTIONS{{
    {"--help", "-h", "", "显示本帮助并退出", set_flag<&Options::help>},
    {"--version", "", "", "显示版本并退出", set_flag<&Options::version>},
    {"--headless", "", "", "不开窗口运行，尽可能快地推进固定步长循环", set_flag<&Options::headless>},
    {"--seed", "", "N", "随机种子（0 到 2^64-1）；同一种子的无窗口运行结果相同", read_seed},
    {"--save-dir", "", "DIR", "存档目录（默认 $XDG_DATA_HOME/ascend 或 ~/.local/share/ascend）",
     set_text<&Options::save_dir>},
    {"--data-dir", "", "DIR", "游戏数据目录（场景文件与数据表）", set_text<&Options::data_dir>},
    {"--frames", "", "N", "运行 N 帧后退出", read_frames},
    {"--script", "", "FILE", "按脚本操作界面：按节点名点击、等待、断言、截图", set_text<&Options::script>},
    {"--new-game", "", "NAME", "在 --slot 指定的存档位新建名为 NAME 的角色（名字规则同创建角色界面）",
     set_text<&Options::new_game>},
    {"--continue", "", "", "继续 --slot 指定的存档位", set_flag<&Options::continue_game>},
    {"--slot", "", "N", "存档位（1 到 3）", read_slot},
    {"--sim-seconds", "", "S", "不开窗口尽快游玩 S 秒游戏时间，存档并输出一行 JSON 摘要", read_seconds},
    {"--report", "", "FILE",
     "与 --sim-seconds 一起使用：每 60 秒游戏时间记录一次进度，写出 FILE.svg（图）与 FILE.csv（数据）；"
     "FILE 以 .svg 或 .csv 结尾时去掉该结尾",
     set_text<&Options::report>},
    {"--gallery", "", "", "在一个画面上展示所有控件、图标与字体", set_flag<&Options::gallery>},
    {"--dev", "", "", "开发者模式：“更多”里显示白送技能与装备的测试按钮", set_flag<&Options::dev>},
    {"--issue-code", "", "PAYLOAD", "输出内容为 PAYLOAD 的礼包码并退出", set_text<&Options::issue_code>},
    {"--export-slot", "", "N FILE", "把存档位 N 导出为一行存档文本写入 FILE 并退出",
     read_slot_file<&Options::export_slot>},
    {"--import-slot", "", "N FILE", "把 FILE 中的存档文本导入空存档位 N 并退出（已有存档的存档位不会被覆盖）",
     read_slot_file<&Options::import_slot>},
    {"--clock-offset", "", "S", "把游戏看到的时钟拨快 S 秒（负数拨慢），用来试每日刷新与签到", read_clock_offset},
}};

// The returned pointer leads into the constant table and stays valid for the whole run; null means
// the name is unknown.
const OptionDef* find_option(std::string_view name) {
    for (const OptionDef& def : OPTIONS)
        if (def.name == name || (!def.short_name.empty() && def.short_name == name)) return &def;
    return nullptr;
}

// Modes that cannot be combined, and the settings that only make sense with a mode.
std::string check_modes(const Options& o) {
    if (o.new_game && o.continue_game) return "--new-game 与 --continue 不能同时使用";
    const bool plays_slot = o.new_game || o.continue_game;
    // At most one of the two is set by now, the line above having refused both together, so the
    // message can name the one that was given.
    if (plays_slot && !o.slot) return std::string(o.new_game ? "--new-game" : "--continue") + " 需要 --slot 指定存档位";
    if (o.slot && !plays_slot) return "--slot 只能与 --new-game 或 --continue 一起使用";
    // This and the next rules lean on each other: --report needs --sim-seconds, which needs a
    // played slot, which needs --slot.
    if (o.sim_seconds && !plays_slot) return "--sim-seconds 需要 --new-game 或 --continue";
    if (o.sim_seconds && o.frames) return "--frames 与 --sim-seconds 不能同时使用";
    if (o.report && !o.sim_seconds) return "--report 需要 --sim-seconds";
    if (o.gallery && plays_slot) return "--gallery 与 --new-game、--continue 不能同时使用";
    // The list can leave out --slot, --sim-seconds and --report: without a played slot the checks
    // above have already refused them, and a played slot is refused here.
    if (o.issue_code && (plays_slot || o.gallery || o.script || o.frames))
        return "--issue-code 只输出礼包码，不能与 --new-game、--continue、--gallery、--script、--frames 同时使用";
    const bool transfers = o.export_slot || o.import_slot;
    if (o.export_slot && o.import_slot) return "--export-slot 与 --import-slot 不能同时使用";
    if (transfers && (plays_slot || o.gallery || o.script || o.frames || o.issue_code))
        return std::string(o.export_slot ? "--export-slot" : "--import-slot") +
               " 只转移存档，不能与 --new-game、--continue、--gallery、--script、--frames、--issue-code 同时使用";
    return {};
}

}  // namespace

ParseResult parse_command_line(std::vector<std::string> args) {
    ParseResult result;
    // Holds the names from the table, not the text typed, so "-h --help" counts as a repeat. The
    // views point at string literals and so outlive the loop's local strings.
    std::set<std::string_view> seen;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // An empty argument and a lone "-" end up here too, since an option needs a dash and at
        // least one more character.
        if (arg.size() < 2 || arg[0] != '-') {
            result.error = "多余的参数：" + quoted(arg);
            return result;
        }
        std::string name = arg;
        std::optional<std::string> inline_value;
        // Splits at the first "=" only, so "--script=a=b" gives the value "a=b". A short option is
        // not split: "-h=1" is looked up whole and reported as unknown.
        if (const auto eq = arg.find('='); arg.starts_with("--") && eq != std::string::npos) {
            name = arg.substr(0, eq);
            inline_value = arg.substr(eq + 1);
        }
        const OptionDef* def = find_option(name);
        if (!def) {
            result.error = "未知选项：" + name;
            return result;
        }
        if (!seen.insert(def->name).second) {
            result.error = "选项 " + std::string(def->name) + " 重复出现";
            return result;
        }
        std::string value;
        std::string second;
        const bool takes_two = def->value_name.find(' ') != std::string_view::npos;
        if (def->value_name.empty()) {
            // Tests whether a value was given, not whether it has text, so even "--headless=" is
            // refused.
            if (inline_value) {
                result.error = "选项 " + std::string(def->name) + " 不接受值";
                return result;
            }
        } else if (inline_value) {
            value = *inline_value;
        } else if (i + 1 < args.size() && !args[i + 1].starts_with("--")) {
            // A lone dash may start a value ("-5"), which the reader then judges.
            value = args[++i];
        } else {
            result.error = "选项 " + std::string(def->name) + " 缺少值 " + std::string(def->value_name);
            return result;
        }
        // The first value may be inline but the second is always an argument of its own:
        // "--export-slot=2 out.txt" and "--export-slot 2 out.txt" mean the same.
        if (takes_two) {
            if (i + 1 >= args.size() || args[i + 1].starts_with("--")) {
                result.error = "选项 " + std::string(def->name) + " 缺少值 " + std::string(def->value_name);
                return result;
            }
            second = args[++i];
        }
        // The reader gets the long name from the table, so its messages use that spelling
        // whichever one was typed.
        if (std::string error = def->apply(result.options, def->name, value, second); !error.empty()) {
            result.error = std::move(error);
            return result;
        }
    }
    // Help and version only print, so the rest of the line does not have to form a mode.
    if (result.options.help || result.options.version) return result;
    result.error = check_modes(result.options);
    // Set after check_modes and only on a valid line, so callers need to look at `headless` alone
    // to know whether a window is wanted.
    if (result.ok() && result.options.sim_seconds) result.options.headless = true;
    return result;
}

std::string help_text() {
    std::string text =
        "飞升之路 (ascend)：放置动作角色扮演游戏\n"
        "\n"
        "用法：ascend [选项]\n"
        "不带选项时在窗口中游玩。带值的选项写作 --选项 值 或 --选项=值。\n"
        "\n"
        "选项：\n";
    constexpr std::size_t column = 24;
    for (const OptionDef& def : OPTIONS) {
        std::string left = "  ";
        if (!def.short_name.empty()) left += std::string(def.short_name) + ", ";
        left += def.name;
        if (!def.value_name.empty()) left.append(" ").append(def.value_name);
        // Pads the left part to the column where the help begins, keeping at least one space: "
        // -h, --help" has 12 characters and grows to 24, while a left part of 30 would become 31
        // and push its help to the right. The size counts bytes, which equals the width only as
        // long as names and value names are ASCII.
        left.resize(std::max(left.size() + 1, column), ' ');
        text += left + std::string(def.help) + "\n";
    }
    text +=
        "\n"
        "--new-game NAME 或 --continue 须与 --slot N 一起使用；加上 --sim-seconds S 时不开窗口运行。\n";
    return text;
}

std::string version_text() { return std::string("飞升之路 (ascend) ") + ASCEND_VERSION; }

}  // namespace app
