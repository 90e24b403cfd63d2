/*
 * Turns dialogue text into an immutable resource and loads it from disk. load_dialogue reads the
 * file and passes its text to parse_dialogue, which runs a fresh Parser over it line by line.
 * Statements build up the latest section or line and record the titles they lead to; those targets
 * are checked only after the last line, because a target may name a title further down. The first
 * fault stops the parse, and then no resource is returned.
 */
#include "engine/dialogue/dialogue_resource.h"

#include <charconv>
#include <cmath>
#include <iterator>
#include <set>

#include "engine/core/log.h"
#include "engine/core/read_file.h"
#include "engine/scene/scene_file.h"

namespace engine {

namespace {

constexpr std::string_view FULL_WIDTH_COLON = "\xEF\xBC\x9A";  // ：
constexpr std::string_view UTF8_BOM = "\xEF\xBB\xBF";          // some editors start a file with it

// Strips \r as well, because run() splits at \n only and a CRLF file leaves one at the end of a
// line. The result is a view into the caller's text, not a copy.
std::string_view trim(std::string_view s) {
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const auto last = s.find_last_not_of(" \t\r");
    return s.substr(first, last - first + 1);
}

bool has_space(std::string_view s) { return s.find_first_of(" \t") != std::string_view::npos; }

// "speaker: text" or "speaker：text"; without a separator the whole line is narration.
void split_speaker(std::string_view body, DialogueLine& line) {
    const auto ascii = body.find(':');
    const auto wide = body.find(FULL_WIDTH_COLON);
    // The earlier separator wins, and npos, being the largest value, loses to one that was found.
    // In "A: b：c" the ASCII colon at 1 beats the wide one at 4, so the speaker is "A" and the text
    // keeps "b：c".
    const auto at = std::min(ascii, wide);
    if (at == std::string_view::npos) {
        line.text = trim(body);
        return;
    }
    // The wide colon takes three bytes in UTF-8; skipping just one would leave two stray bytes at
    // the front of the text.
    const std::size_t width = at == wide ? FULL_WIDTH_COLON.size() : 1;
    line.speaker = trim(body.substr(0, at));
    line.text = trim(body.substr(at + width));
}

// "text => target" → (text, target); without an arrow the target is empty.
std::pair<std::string_view, std::string_view> split_target(std::string_view s) {
    // Searched from the end, so only the last arrow splits: "a => b => c" gives the text "a => b"
    // and the target "c".
    const auto arrow = s.rfind("=>");
    if (arrow == std::string_view::npos) return {trim(s), {}};
    return {trim(s.substr(0, arrow)), trim(s.substr(arrow + 2))};
}

// Holds the state of one parse. run() moves sections_ out when it succeeds, so an instance serves
// a single text.
class Parser {
public:
    DialogueParseResult run(std::string_view text) {
        if (text.starts_with(UTF8_BOM)) text.remove_prefix(UTF8_BOM.size());
        std::size_t start = 0;
        // With <= the empty piece after a final newline still passes as a blank statement; end + 1
        // then exceeds the size and the loop stops.
        while (start <= text.size() && error_.empty()) {
            const std::size_t end = std::min(text.find('\n', start), text.size());
            ++line_number_;
            statement(trim(text.substr(start, end - start)));
            start = end + 1;
        }
        if (error_.empty()) check_sections();
        if (!error_.empty()) return {nullptr, error_};
        return {std::make_shared<const DialogueResource>(std::move(sections_)), {}};
    }

private:
    // The latest accepted statement. Blank lines and comments leave it unchanged, so they may
    // stand between a line and its responses.
    enum class Last { NOTHING, TITLE, LINE, RESPONSE, JUMP };

    void fail(std::string_view message) {
        if (error_.empty()) error_ = "第 " + std::to_string(line_number_) + " 行：" + std::string(message);
    }

    DialogueLine* current_line() {
        return sections_.empty() || sections_.back().lines.empty() ? nullptr : &sections_.back().lines.back();
    }

    // The order of the tests matters: a title comes before the check for an open section because
    // it is what opens one, and plain text is the fallback at the end.
    void statement(std::string_view s) {
        if (s.empty() || s.front() == '#') return;
        if (s.front() == '~') return title(trim(s.substr(1)));
        if (sections_.empty()) return fail("台词之前缺少标题（~ 标题）");
        if (s.starts_with("=>")) return jump(trim(s.substr(2)));
        if (s.front() == '-') return response(s.substr(1));
        if (s.front() == '[') return timed_line(s);
        line(s, std::nullopt);
    }

    void title(std::string_view name) {
        if (name.empty() || has_space(name)) return fail("标题不能为空，也不能含空格");
        // The runner compares a target with END before it looks up titles, so no jump could ever
        // reach a section of that name.
        if (name == DialogueResource::END) return fail("END 是结束的意思，不能用作标题");
        if (!titles_.emplace(name).second) return fail("标题重复：" + std::string(name));
        sections_.push_back({std::string(name), {}});
        last_ = Last::TITLE;
    }

    void line(std::string_view body, std::optional<double> wait) {
        DialogueLine l;
        split_speaker(body, l);
        if (l.text.empty()) return fail("台词内容为空");
        l.wait_seconds = wait;
        l.source_line = line_number_;
        sections_.back().lines.push_back(std::move(l));
        last_ = Last::LINE;
    }

    void timed_line(std::string_view s) {
        const auto close = s.find(']');
        if (close == std::string_view::npos) return fail("定时台词缺少 ]");
        const std::string_view number = trim(s.substr(1, close - 1));
        double seconds = 0;
        const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), seconds);
        // The number must fill the brackets, so "2.5s" is refused. from_chars also accepts "inf"
        // and "nan", which the isfinite test rejects.
        if (ec != std::errc() || end != number.data() + number.size() || !std::isfinite(seconds) || seconds <= 0)
            return fail("定时台词的秒数必须是正数：" + std::string(number));
        line(s.substr(close + 1), seconds);
    }

    void response(std::string_view body) {
        DialogueLine* l = current_line();
        // The pointer alone is not enough: after a jump the line still exists, but last_ is JUMP
        // and its menu is closed.
        if (!l || (last_ != Last::LINE && last_ != Last::RESPONSE)) return fail("回应必须紧跟在一句台词之后");
        if (l->wait_seconds) return fail("定时台词不能带回应");
        const auto [text, target] = split_target(body);
        if (text.empty()) return fail("回应内容为空");
        // Without an arrow an empty target is valid and means the line's own next; with an arrow
        // it is a fault.
        if (body.find("=>") != std::string_view::npos && target.empty()) return fail("=> 之后缺少目标标题");
        l->responses.push_back({std::string(text), std::string(target)});
        targets_.emplace_back(std::string(target), line_number_);
        last_ = Last::RESPONSE;
    }

    void jump(std::string_view target) {
        DialogueLine* l = current_line();
        if (!l || (last_ != Last::LINE && last_ != Last::RESPONSE)) return fail("跳转必须跟在一句台词之后");
        if (target.empty()) return fail("=> 之后缺少目标标题");
        // Responses of this line that name no target of their own follow this one too.
        l->next = target;
        targets_.emplace_back(std::string(target), line_number_);
        last_ = Last::JUMP;
    }

    void check_sections() {
        for (const auto& [target, at] : targets_) {
            if (target.empty() || target == DialogueResource::END || titles_.contains(target)) continue;
            // Parsing has already reached the last line, so the number goes back to the statement
            // that named the target.
            line_number_ = at;
            return fail("没有这个标题：" + target);
        }
        for (const auto& section : sections_)
            if (section.lines.empty()) {
                // Set without fail(), because this message names the title instead of a line
                // number. The runner shows the first line of a section without checking that there
                // is one, so an empty section must not get through.
                line_number_ = 0;
                error_ = "标题 " + section.title + " 之下没有台词";
                return;
            }
    }

    std::vector<DialogueResource::Section> sections_;
    std::set<std::string, std::less<>> titles_;
    std::vector<std::pair<std::string, int>> targets_;  // every jump and response target, with its line
    Last last_ = Last::NOTHING;
    int line_number_ = 0;
    std::string error_;
};

}  // namespace

DialogueResource::DialogueResource(std::vector<Section> sections) : sections_(std::move(sections)) {
    // Stores positions in sections_, which stays unchanged after this. emplace would keep the
    // first of two equal titles, but the parser has already refused duplicates.
    for (std::size_t i = 0; i < sections_.size(); ++i) by_title_.emplace(sections_[i].title, i);
}

// The returned pointer leads into sections_, so it must not outlive the resource.
const DialogueResource::Section* DialogueResource::section(std::string_view title) const {
    const auto it = by_title_.find(std::string(title));
    return it == by_title_.end() ? nullptr : &sections_[it->second];
}

DialogueParseResult parse_dialogue(std::string_view text) { return Parser().run(text); }

std::shared_ptr<const DialogueResource> load_dialogue(const std::filesystem::path& data_root, std::string_view path) {
    // Tested before the path is joined to data_root, so a refused path never reaches the file
    // system here.
    if (!SceneLoader::is_safe_path(path)) {
        log_warn("对话路径不安全, 拒绝加载: \"{}\"", path);
        return nullptr;
    }
    const std::filesystem::path file = data_root / (std::string(path) + std::string(DialogueResource::FILE_EXTENSION));
    std::string text;
    if (!read_file(file, text)) {
        log_warn("找不到对话文件 {}", file.string());
        return nullptr;
    }
    DialogueParseResult parsed = parse_dialogue(text);
    if (!parsed.resource) log_warn("对话文件 {} 有误: {}", file.string(), parsed.error);
    return parsed.resource;
}

}  // namespace engine
