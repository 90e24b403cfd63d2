#include "game/ui/widgets/damage_lable.h"

#include <cmath>
#include <numbers>

#include "engine/core/random.h"
#include "engine/core/services.h"
#include "engine/scene/tween.h"
#include "engine/ui/label.h"

namespace game {

const engine::ClassInfo& DamageLable::static_class_info() {
    static const engine::ClassInfo info("DamageLable", &engine::Control::static_class_info());
    return info;
}

void DamageLable::set_up(engine::Vec2 pos, const std::string& text, bool crit) {
    set_position(pos);
    text_ = text;
    crit_ = crit;
}

void DamageLable::ready() {
    if (auto* label = get_node_as<engine::Label>("%TextLabel")) {
        label->set_text(text_);
        if (crit_) {
            label->set_role(engine::TextRole::DAMAGE_CRITICAL);
            label->set_font_color({1, 0, 0, 1});
        }
    }
    // (0, -DRIFT) turned by an angle within a quarter turn around straight up.
    const double angle = engine::service<engine::Random>().real_range(-std::numbers::pi / 4, std::numbers::pi / 4);
    target_ = get_position() + engine::Vec2{DRIFT * std::sin(angle), -DRIFT * std::cos(angle)};

    auto tween = create_tween();
    tween->set_trans(engine::Tween::LINEAR);
    tween->tween_property(*this, "position", target_, MOVE_SECONDS);
    tween->tween_property(*this, "modulate", engine::Color{1, 1, 1, 0}, FADE_SECONDS);
    if (crit_)
        tween->tween_property(*this, "scale", engine::Vec2{2, 2}, CRIT_GROW_SECONDS)
            .set_trans(engine::Tween::BACK)
            .set_ease(engine::Tween::EASE_IN);
    tween->tween_callback([this] { queue_free(); });
}

}  // namespace game
