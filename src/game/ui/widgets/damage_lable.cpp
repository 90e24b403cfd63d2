/*
 * Shows a hit's number popping, rising and fading, and joins hits that follow closely at one place
 * into one number. set_up must come before ready, which offers the hit to the sibling labels and
 * plays its own motion only if none absorbs it. Only the %Float child moves; the label stays at
 * the hit point, which the distance checks between siblings rely on.
 */
#include "game/ui/widgets/damage_lable.h"

#include <charconv>
#include <cmath>

#include "engine/core/random.h"
#include "engine/core/services.h"
#include "engine/scene/scene_tree.h"
#include "engine/ui/label.h"

namespace game {

namespace {

constexpr engine::Color CRIT_RED{1, 0, 0, 1};

// The whole text must be an integer: "-12" gives -12, while "", "+5" and "12%" give nothing, and
// such a number never merges.
std::optional<std::int64_t> integer_of(const std::string& text) {
    std::int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, fault] = std::from_chars(text.data(), end, value);
    if (fault != std::errc{} || stop != end) return std::nullopt;
    return value;
}

// FNV-1a over the hit's whole-pixel point and its text, folded into [0, 1).
double hash01(engine::Vec2 hit, const std::string& text) {
    std::uint64_t h = 14695981039346656037ull;
    const auto mix = [&h](std::uint64_t byte) {
        h ^= byte;
        h *= 1099511628211ull;
    };
    for (const double coordinate : {hit.x, hit.y}) {
        const auto whole = static_cast<std::uint64_t>(std::llround(coordinate));
        for (int shift = 0; shift < 64; shift += 8) mix((whole >> shift) & 0xFF);
    }
    for (const char c : text) mix(static_cast<unsigned char>(c));
    // The top 53 bits fit a double exactly, so the result stays below 1.
    return static_cast<double>(h >> 11) / static_cast<double>(1ull << 53);
}

}  // namespace

const engine::ClassInfo& DamageLable::static_class_info() {
    static const engine::ClassInfo info("DamageLable", &engine::Control::static_class_info());
    return info;
}

double DamageLable::jitter_of(engine::Vec2 hit, const std::string& text, int crowd) {
    // Steps of the golden ratio keep the numbers already shown at one place apart from the next one.
    constexpr double GOLDEN = 0.6180339887498949;
    // A hash of 0.9 with one neighbour gives 1.518, folded to 0.518, so the offset is about 0.036
    // of JITTER. The result lies in [-JITTER, JITTER).
    const double spread = std::fmod(hash01(hit, text) + GOLDEN * crowd, 1.0);
    return JITTER * (2 * spread - 1);
}

void DamageLable::set_up(engine::Vec2 pos, const std::string& text, bool crit) {
    set_position(pos);
    text_ = text;
    crit_ = crit;
    value_ = integer_of(text);
}

void DamageLable::take_hit_draw() {
    // Every reported hit has always taken one draw from the game's random source, and still does, so seeded games
    // (the simulator's figures, timed scripted plays) keep their course; nothing shown depends on the draw.
    engine::service<engine::Random>().unit();
}

void DamageLable::ready() {
    // Drawn before the loop that may return early, so an absorbed hit takes its draw too.
    take_hit_draw();
    const double now = get_tree() ? get_tree()->elapsed() : 0;
    int crowd = 0;
    if (engine::Node* parent = get_parent()) {
        for (std::size_t i = 0; i < parent->get_child_count(); ++i) {
            auto* other = dynamic_cast<DamageLable*>(parent->get_child(i));
            // A label queued for deletion is still a child, but a hit added to it would vanish
            // with it.
            if (!other || other == this || other->is_queued_for_deletion()) continue;
            if (other->absorb(*this, now)) {
                // Hidden at once, because the queued deletion comes later.
                set_visible(false);
                queue_free();
                return;
            }
            if ((other->get_position() - get_position()).length() < 2 * JITTER) ++crowd;
        }
    }
    last_hit_at_ = now;
    start_ = {jitter_of(get_position(), text_, crowd), -LIFT};
    if (auto* text = get_node_as<engine::Control>("%Float")) text->set_position(start_);
    show_text();
    play();
}

// A refusal changes nothing. The time runs from the last hit merged, so a steady series keeps
// adding to one number: 120 and then 30 show 150.
bool DamageLable::absorb(const DamageLable& other, double now) {
    if (other.crit_ != crit_ || !value_ || !other.value_) return false;
    if (now - last_hit_at_ > MERGE_SECONDS || (other.get_position() - get_position()).length() > MERGE_DISTANCE)
        return false;
    *value_ += *other.value_;
    text_ = std::to_string(*value_);
    last_hit_at_ = now;
    show_text();
    play();
    return true;
}

void DamageLable::show_text() {
    auto* label = get_node_as<engine::Label>("%TextLabel");
    if (!label) return;
    label->set_text(text_);
    // Never needs resetting, as absorb joins only hits with the same crit_.
    if (crit_) {
        label->set_role(engine::TextRole::DAMAGE_CRITICAL);
        label->set_font_color(CRIT_RED);
    }
}

void DamageLable::play() {
    // The old motion ends by freeing the label, so it must stop before a repeat starts a new one.
    // The full colour undoes a fade already begun.
    if (motion_) motion_->kill();
    set_modulate(engine::Color{1, 1, 1, 1});
    motion_ = create_tween();
    if (auto* text = get_node_as<engine::Control>("%Float")) {
        const double rest = crit_ ? CRIT_SCALE : 1.0;
        const double pop = crit_ ? CRIT_POP_SCALE : POP_SCALE;
        text->set_scale({pop, pop});
        // A repeat pops the number where it is and lets it finish its rise from there.
        motion_->tween_property(*text, "scale", engine::Vec2{rest, rest}, POP_SECONDS)
            .set_trans(engine::Tween::QUAD)
            .set_ease(engine::Tween::EASE_OUT);
        // The target is counted from start_, not from the present place, so repeats do not push
        // the number ever higher.
        motion_->parallel()
            .tween_property(*text, "position", start_ + engine::Vec2{0, -RISE}, RISE_SECONDS)
            .set_trans(engine::Tween::QUAD)
            .set_ease(engine::Tween::EASE_OUT);
    }
    motion_->tween_interval(HOLD_SECONDS);
    motion_->tween_property(*this, "modulate", engine::Color{1, 1, 1, 0}, FADE_SECONDS);
    motion_->tween_callback([this] { queue_free(); });
}

}  // namespace game
