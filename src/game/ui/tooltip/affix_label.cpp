/*
 * Gives AffixLabel its class record, chained to RichTextLabel's, and adds no behaviour.
 */
#include "game/ui/tooltip/affix_label.h"

namespace game {

const engine::ClassInfo& AffixLabel::static_class_info() {
    static const engine::ClassInfo info("AffixLabel", &engine::RichTextLabel::static_class_info());
    return info;
}

}  // namespace game
