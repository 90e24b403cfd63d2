// BlockWords: the word filter's list of words a player name may not contain, and the matching. Texts are compared
// after folding full-width Latin to ASCII, Latin to lower case and dropping spaces and separators, so "G M",
// "ｇｍ" and "g_m" all read as "gm". A plain value; the word filter node owns one.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace game {

class BlockWords {
public:
    BlockWords() = default;
    explicit BlockWords(const std::vector<std::string>& words);

    // One word a line; blank lines and lines starting with '#' are skipped. A Latin word written "=word" counts
    // only as a whole run of letters, like the short ones (so "=rape" leaves "Grape" alone).
    static BlockWords parse(std::string_view file_text);

    // True when `text` holds one of the words. A Latin word of up to three letters counts only as a whole run of
    // letters ("gm" blocks "GM小明" but not "Sigma"); every other word counts anywhere in the text.
    bool matches(std::string_view text) const;

    std::size_t size() const { return whole_runs_.size() + anywhere_.size(); }

    // The folded form both sides are compared in.
    static std::u32string fold(std::string_view text);

private:
    void add(std::string_view word, bool whole_run = false);

    std::vector<std::u32string> whole_runs_;
    std::vector<std::u32string> anywhere_;
};

}  // namespace game
