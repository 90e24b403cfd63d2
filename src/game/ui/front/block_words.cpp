/*
 * Decides whether a text contains a listed word by comparing both in one folded form. Words are
 * folded once, when added, and sorted into two lists: Latin words that must equal a whole run of
 * letters, and the rest, which may sit anywhere. matches folds its text the same way, tries the
 * second list first and then walks the text run by run.
 */
#include "game/ui/front/block_words.h"

#include "engine/text/utf8.h"

namespace game {

namespace {

// Compared with the length after folding, so "G.M" counts as two letters.
constexpr std::size_t SHORT_LATIN_WORD = 3;

// Spaces and the separators people put between letters to slip a word past a filter.
bool is_dropped(char32_t c) {
    constexpr std::u32string_view DROPPED = U" \t\n\r\u00A0\u3000_-.*\u00B7\u30FB";
    return DROPPED.find(c) != std::u32string_view::npos;
}

bool is_latin_letter(char32_t c) { return c >= U'a' && c <= U'z'; }

bool all_latin(const std::u32string& word) {
    for (char32_t c : word)
        if (!is_latin_letter(c)) return false;
    return true;
}

}  // namespace

BlockWords::BlockWords(const std::vector<std::string>& words) {
    for (const std::string& word : words) add(word);
}

BlockWords BlockWords::parse(std::string_view file_text) {
    BlockWords words;
    while (!file_text.empty()) {
        const std::size_t end = file_text.find('\n');
        std::string_view line = file_text.substr(0, end);
        // A last line without a newline takes all that is left; npos + 1 would wrap to 0 and the
        // loop would never end.
        file_text.remove_prefix(end == std::string_view::npos ? file_text.size() : end + 1);
        const std::size_t first = line.find_first_not_of(" \t\r");
        if (first == std::string_view::npos || line[first] == '#') continue;
        const bool whole_run = line[first] == '=';
        words.add(line.substr(first + (whole_run ? 1 : 0)), whole_run);
    }
    return words;
}

std::u32string BlockWords::fold(std::string_view text) {
    std::u32string out;
    for (char32_t c : engine::utf8_decode(text)) {
        // U+FF27 less 0xFEE0 is U+0047, 'G'. This comes first so that full-width separators and
        // capitals also pass through the two steps below.
        if (c >= U'\uFF01' && c <= U'\uFF5E') c -= 0xFEE0;  // full-width Latin, digits and marks
        if (is_dropped(c)) continue;
        if (c >= U'A' && c <= U'Z') c += U'a' - U'A';
        out.push_back(c);
    }
    return out;
}

void BlockWords::add(std::string_view word, bool whole_run) {
    std::u32string folded = fold(word);
    // A word made only of separators folds to nothing, and an empty word would be found in every
    // text.
    if (folded.empty()) return;
    if ((whole_run || folded.size() <= SHORT_LATIN_WORD) && all_latin(folded))
        whole_runs_.push_back(std::move(folded));
    else
        anywhere_.push_back(std::move(folded));
}

bool BlockWords::matches(std::string_view text) const {
    const std::u32string folded = fold(text);
    for (const std::u32string& word : anywhere_)
        if (folded.find(word) != std::u32string::npos) return true;
    if (whole_runs_.empty()) return false;
    // Each run of letters is compared as a whole: "gm小明" yields the run "gm", while "sigma" is a
    // single run that does not equal it.
    for (std::size_t i = 0; i < folded.size();) {
        if (!is_latin_letter(folded[i])) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < folded.size() && is_latin_letter(folded[end])) ++end;
        const std::u32string_view run(folded.data() + i, end - i);
        for (const std::u32string& word : whole_runs_)
            if (run == word) return true;
        i = end;
    }
    return false;
}

}  // namespace game
