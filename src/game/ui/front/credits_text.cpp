/*
 * Converts Markdown to the engine's markup in two passes. The first goes line by line and collects
 * blocks, keeping the current text open in paragraph until a blank line, a heading, a new item or
 * an unindented line after an item closes it. The second joins the blocks with one or two
 * newlines, chosen by the kinds on either side.
 */
#include "game/ui/front/credits_text.h"

#include <vector>

#include "engine/text/rich_text.h"

namespace game {

namespace {

constexpr const char* GOLD = "#E0C25A";

// Also removes the '\r' of Windows line ends. A line of blanks gives an empty view, which the main
// loop reads as a blank line.
std::string_view strip(std::string_view line) {
    const std::size_t first = line.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const std::size_t last = line.find_last_not_of(" \t\r");
    return line.substr(first, last - first + 1);
}

// Inline code marks only set names apart in the file; on screen the names read plainly.
std::string plain(std::string_view text) {
    std::string out;
    for (char c : text)
        if (c != '`') out += c;
    // Escaped before the colour and centre tags are added around it, so brackets in the credits
    // show as text and the tags still work.
    return engine::escape_markup(out);
}

// Wrapped Latin words are joined by a space; Chinese text runs on without one, as it is written.
void join_line(std::string& paragraph, std::string_view line) {
    // Neither string may be empty, since back and front are read. In UTF-8 a byte from 0x80 up
    // belongs to a multi-byte character, so "foo" and "bar" give "foo bar", while "音乐" and "bar"
    // are joined without a space.
    const auto ascii = [](char c) { return static_cast<unsigned char>(c) < 0x80; };
    if (ascii(paragraph.back()) && ascii(line.front())) paragraph += ' ';
    paragraph.append(line);
}

enum class Kind { TITLE, HEADING, ITEM, PARAGRAPH };

// The text is finished markup, already escaped.
struct Block {
    Kind kind;
    std::string text;
};

}  // namespace

std::string credits_rich_text(std::string_view markdown) {
    std::vector<Block> blocks;
    std::string paragraph;
    Kind paragraph_kind = Kind::PARAGRAPH;
    // Does nothing when no text is open, so the branches below can call it first without checking.
    const auto end_paragraph = [&] {
        if (!paragraph.empty()) blocks.push_back({paragraph_kind, plain(paragraph)});
        paragraph.clear();
    };
    while (!markdown.empty()) {
        const std::size_t end = markdown.find('\n');
        const std::string_view raw = markdown.substr(0, end);
        markdown.remove_prefix(end == std::string_view::npos ? markdown.size() : end + 1);
        const std::string_view line = strip(raw);
        // Tested on the raw line, because strip removes the indent that ties a line to its list
        // item.
        const bool continues = !raw.empty() && (raw.front() == ' ' || raw.front() == '\t');
        if (line.empty()) {
            end_paragraph();
        } else if (line.starts_with("#")) {
            end_paragraph();
            // A single '#' makes the centred title; two or more all make the same plain heading.
            const bool top = !line.starts_with("##");
            const std::string heading = plain(strip(line.substr(line.find_first_not_of('#'))));
            const std::string coloured = "[color=" + std::string(GOLD) + "]" + heading + "[/color]";
            blocks.push_back(top ? Block{Kind::TITLE, "[center]" + coloured + "[/center]"}
                                 : Block{Kind::HEADING, coloured});
        } else if (line.starts_with("- ") || line.starts_with("* ")) {
            end_paragraph();
            paragraph = "• " + std::string(strip(line.substr(2)));
            paragraph_kind = Kind::ITEM;
        } else if (!paragraph.empty() && (continues || paragraph_kind == Kind::PARAGRAPH)) {
            // After "- a", an indented "b" extends the item, while an unindented "b" starts a new
            // paragraph. An open paragraph takes both.
            join_line(paragraph, line);
        } else {
            end_paragraph();
            paragraph = std::string(line);
            paragraph_kind = Kind::PARAGRAPH;
        }
    }
    // The text may end without a blank line, which leaves the last block open.
    end_paragraph();
    // A heading sits on the line above its text, list items on consecutive lines; other blocks stand apart.
    std::string out;
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        if (i > 0) {
            const Kind before = blocks[i - 1].kind;
            // A heading, two items and a paragraph are joined by one newline, one newline and then
            // two.
            const bool tight = before == Kind::HEADING || (before == Kind::ITEM && blocks[i].kind == Kind::ITEM);
            out += tight ? "\n" : "\n\n";
        }
        out += blocks[i].text;
    }
    return out;
}

}  // namespace game
