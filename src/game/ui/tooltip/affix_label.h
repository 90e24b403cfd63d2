// AffixLabel: one affix line of the item tooltip (prefab "Scene/UI/AffixLabel"): rich text, so the colour tags
// of an affix's description show as colours. Owned by the affix list that holds it.
#pragma once

#include "engine/ui/label.h"

namespace game {

class AffixLabel : public engine::RichTextLabel {
public:
    static const engine::ClassInfo& static_class_info();
    const engine::ClassInfo& class_info() const override { return static_class_info(); }
};

}  // namespace game
