#include "game/ui/front/word_filter.h"

#include "engine/core/log.h"
#include "game/ui/front/data_text.h"

namespace game {

const engine::ClassInfo& WordFilter::static_class_info() {
    static const engine::ClassInfo info = [] {
        engine::ClassInfo i("WordFilter", &engine::Node::static_class_info());
        i.property("word_list", &WordFilter::get_word_list, &WordFilter::set_word_list);
        return i;
    }();
    return info;
}

void WordFilter::ready() {
    std::string text;
    // Without its list the filter blocks nothing; the log says why.
    if (!read_data_text(word_list_, text)) return;
    words_ = BlockWords::parse(text);
    engine::log_info("违禁词表: {} 个词", words_.size());
}

}  // namespace game
