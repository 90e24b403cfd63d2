// WordFilter: the creation screen's component that knows the blocked words. It reads its word list (a text file
// under the data folder, one word a line) when it is ready. Owned by the creation screen it sits in.
#pragma once

#include <string>

#include "engine/scene/node.h"
#include "game/ui/front/block_words.h"

namespace game {

class WordFilter : public engine::Node {
public:
    static constexpr const char* WORD_LIST = "Assets/Resources/BlockWords.txt";

    static const engine::ClassInfo& static_class_info();
    const engine::ClassInfo& class_info() const override { return static_class_info(); }

    // True when the text contains a blocked word (see BlockWords for how texts are compared).
    bool is_block_word(const std::string& text) const { return words_.matches(text); }

    const std::string& get_word_list() const { return word_list_; }
    void set_word_list(const std::string& path) { word_list_ = path; }
    const BlockWords& words() const { return words_; }

    void ready() override;

private:
    std::string word_list_ = WORD_LIST;
    BlockWords words_;
};

}  // namespace game
