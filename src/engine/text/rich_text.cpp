/*
 * Turns markup into styled runs in one pass from left to right. The parser cuts the input into
 * plain stretches and bracketed tags; tags change the builder's colour and alignment stacks, and
 * text takes whatever is on top of them. A tag that is refused goes back in as ordinary text, so
 * malformed markup never fails.
 */
#include "engine/text/rich_text.h"

namespace engine {

namespace {

// Each stack starts with its base value and never loses it, so back() is always valid. The two
// stacks are independent: a colour opened inside [center] lasts past [/center].
class RunBuilder {
public:
    RunBuilder(Color color, TextAlign align) : colors_{color}, aligns_{align} {}

    void text(std::string_view s) {
        if (s.empty()) return;
        // The break waits for the next visible text, so several alignment tags in a row give one
        // newline and a tag at the very end gives none. The newline joins the new alignment's run:
        // "a[center]b" becomes "a" and "\nb".
        if (break_pending_) {
            break_pending_ = false;
            // A text that opens with its own newline already gives the break ("[/center]\n…").
            if (!at_line_start() && s.front() != '\n') put("\n");
        }
        put(s);
    }
    void push_color(Color c) { colors_.push_back(c); }
    bool pop_color() {
        // Refusing to pop the base makes the stray closing tag show literally.
        if (colors_.size() <= 1) return false;
        colors_.pop_back();
        return true;
    }
    void push_align(TextAlign a) {
        aligns_.push_back(a);
        break_pending_ = true;
    }
    bool pop_align() {
        if (aligns_.size() <= 1) return false;
        aligns_.pop_back();
        break_pending_ = true;
        return true;
    }
    std::vector<TextRun> take() { return std::move(runs_); }

private:
    // Reading back() of the text relies on no run being empty: put() is only called with at least
    // one character.
    bool at_line_start() const { return runs_.empty() || runs_.back().text.back() == '\n'; }
    void put(std::string_view s) {
        const Color c = colors_.back();
        const TextAlign a = aligns_.back();
        // Text in an unchanged style extends the last run, so "a[lb]b" stays one run.
        if (runs_.empty() || !(runs_.back().color == c) || runs_.back().align != a) runs_.push_back({"", c, a});
        runs_.back().text.append(s);
    }

    std::vector<Color> colors_;
    std::vector<TextAlign> aligns_;
    std::vector<TextRun> runs_;
    bool break_pending_ = false;
};

// Handles one tag; false when it is no tag of ours (it is then shown literally).
bool apply_tag(std::string_view tag, RunBuilder& out) {
    if (tag == "lb") {
        out.text("[");
        return true;
    }
    if (tag == "rb") {
        out.text("]");
        return true;
    }
    if (tag == "center") {
        out.push_align(TextAlign::CENTER);
        return true;
    }
    if (tag == "/center") return out.pop_align();
    if (tag == "/color") return out.pop_color();
    constexpr std::string_view COLOR = "color=";
    if (tag.substr(0, COLOR.size()) == COLOR) {
        std::string_view value = tag.substr(COLOR.size());
        if (value.empty() || value.front() != '#') return false;
        Color c;
        if (!Color::parse_hex(value, c)) return false;
        out.push_color(c);
        return true;
    }
    return false;
}

}  // namespace

std::vector<TextRun> parse_rich_text(std::string_view markup, Color base_color, TextAlign base_align) {
    RunBuilder out(base_color, base_align);
    std::size_t pos = 0;
    while (pos < markup.size()) {
        const std::size_t open = markup.find('[', pos);
        if (open == std::string_view::npos) {
            out.text(markup.substr(pos));
            break;
        }
        out.text(markup.substr(pos, open - pos));
        const std::size_t close = markup.find(']', open + 1);
        const std::size_t next_open = markup.find('[', open + 1);
        // npos is the largest value, so a missing next "[" never counts as nearer. In "[a[lb]" the
        // first bracket is literal and the scan resumes at "a", giving "[a[".
        if (close == std::string_view::npos || next_open < close) {
            // "[" that opens no tag shows as itself.
            out.text("[");
            pos = open + 1;
            continue;
        }
        const std::string_view tag = markup.substr(open + 1, close - open - 1);
        if (!apply_tag(tag, out)) out.text(markup.substr(open, close - open + 1));
        pos = close + 1;
    }
    return out.take();
}

std::string escape_markup(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        // A "]" needs no escape, since the parser looks for one only after a "[".
        if (c == '[')
            out += "[lb]";
        else
            out.push_back(c);
    }
    return out;
}

std::string runs_plain_text(const std::vector<TextRun>& runs) {
    std::string out;
    for (const auto& r : runs) out += r.text;
    return out;
}

}  // namespace engine
