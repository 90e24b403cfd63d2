/*
 * Simulates a particle emitter and draws its particles. step() ages and moves the living ones,
 * removes the expired, then emits new ones through emit(), which rolls their start values from
 * random_; draw() only reads the result. One-shot emitters are steered by emitting_ and
 * burst_pending_, which set_emitting(), restart() and step() share. The random source should be
 * seeded before the first step, by set_seed() or else by engine_ready().
 */
#include "engine/render/particles_2d.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/services.h"
#include "engine/render/canvas.h"

namespace engine {

const ClassInfo& Particles2D::static_class_info() {
    using P = Particles2D;
    // A function-local static, built at the first call and shared by later ones.
    static const ClassInfo info =
        std::move(ClassInfo("Particles2D", &Node2D::static_class_info())
                      .property("emitting", &P::is_emitting, &P::set_emitting)
                      .property("rate", &P::get_rate, &P::set_rate)
                      .property("amount", &P::get_amount, &P::set_amount)
                      .property("one_shot", &P::is_one_shot, &P::set_one_shot)
                      .property("lifetime", &P::get_lifetime, &P::set_lifetime)
                      .property("lifetime_randomness", &P::get_lifetime_randomness, &P::set_lifetime_randomness)
                      .property("emission_extents", &P::get_emission_extents, &P::set_emission_extents)
                      .property("direction", &P::get_direction, &P::set_direction)
                      .property("spread", &P::get_spread, &P::set_spread)
                      .property("speed_min", &P::get_speed_min, &P::set_speed_min)
                      .property("speed_max", &P::get_speed_max, &P::set_speed_max)
                      .property("gravity", &P::get_gravity, &P::set_gravity)
                      .property("size_min", &P::get_size_min, &P::set_size_min)
                      .property("size_max", &P::get_size_max, &P::set_size_max)
                      .property("streak", &P::get_streak, &P::set_streak)
                      .property("color_ramp", &P::get_color_ramp, &P::set_color_ramp)
                      .property("texture", &P::get_texture, &P::set_texture)
                      .property("local_coords", &P::is_local_coords, &P::set_local_coords)
                      .property("seed", &P::get_seed, &P::set_seed));
    return info;
}

void Particles2D::set_emitting(bool emitting) {
    // Only the change from off to on arms a burst, so assigning true again while emitting does not
    // fire a second one.
    if (emitting && !emitting_) burst_pending_ = true;
    emitting_ = emitting;
}

void Particles2D::set_colors(std::vector<Color> colors) {
    // Keeps colors_ from being empty, which color_at() relies on when it takes front() and size()
    // - 1.
    colors_ = colors.empty() ? std::vector<Color>{Color{}} : std::move(colors);
}

ListPtr Particles2D::get_color_ramp() const {
    auto list = std::make_shared<List>();
    for (const Color& c : colors_) list->items.push_back(c.to_variant());
    return list;
}

void Particles2D::set_color_ramp(ListPtr colors) {
    std::vector<Color> ramp;
    if (colors) {
        for (const Variant& v : colors->items) {
            Color c;
            // Entries that are not colours are skipped. A null list, or one with no colour in it,
            // ends as the single default colour.
            if (Color::from_variant(v, c)) ramp.push_back(c);
        }
    }
    set_colors(std::move(ramp));
}

void Particles2D::set_seed(int seed) {
    seed_ = seed;
    // Zero neither reseeds nor clears seeded_, so going back to 0 keeps the current random
    // sequence.
    if (seed_ != 0) {
        random_.seed(static_cast<std::uint64_t>(seed_));
        seeded_ = true;
    }
}

void Particles2D::engine_ready() {
    // A seed given before the node enters the tree wins over the game's random source.
    if (seeded_) return;
    Random* game_random = Services::exists() ? Services::current().find<Random>() : nullptr;
    if (game_random) random_.seed(static_cast<std::uint64_t>(game_random->int_range(1, INT64_MAX)));
    seeded_ = true;
}

Color Particles2D::color_at(double share) const {
    if (colors_.size() == 1) return colors_.front();
    // With three colours and a share of 0.75, t is 1.5: index 1, blended halfway towards index 2.
    // At a share of 1 the index is capped at 1 and the blend is 1, which gives the last colour.
    const double t = std::clamp(share, 0.0, 1.0) * static_cast<double>(colors_.size() - 1);
    const auto i = std::min(static_cast<std::size_t>(t), colors_.size() - 2);
    return colors_[i].lerp(colors_[i + 1], t - static_cast<double>(i));
}

void Particles2D::restart() {
    particles_.clear();
    emit_debt_ = 0;
    burst_pending_ = true;
    if (one_shot_) emitting_ = true;
}

void Particles2D::emit(const Transform2D& global) {
    // A particle over the cap is dropped, not queued; step() still takes it off the debt.
    if (particles_.size() >= MAX_PARTICLES) return;
    Particle p;
    // Braces evaluate left to right, so the rolls come in a fixed order: x, y, angle, speed, life,
    // size. Reordering them changes what a given seed produces.
    const Vec2 local{random_.real_range(-extents_.x, extents_.x), random_.real_range(-extents_.y, extents_.y)};
    const double base = std::atan2(direction_.y, direction_.x);
    const double angle = base + random_.real_range(-spread_, spread_) * std::numbers::pi / 180;
    // Sorting the two bounds lets speed_min be set above speed_max.
    const double speed = random_.real_range(std::min(speed_min_, speed_max_), std::max(speed_min_, speed_max_));
    Vec2 velocity{std::cos(angle) * speed, std::sin(angle) * speed};
    p.position = local;
    if (!local_coords_) {
        p.position = global.xform(local);
        // Only the basis is applied: a velocity turns and scales with the emitter but must not
        // pick up its position.
        velocity = global.basis_xform(velocity);
    }
    p.velocity = velocity;
    // With a lifetime of 2, randomness of 0.5 and a roll of 0.5, the particle lives 2 * (1 - 0.25)
    // = 1.5 seconds.
    p.life = lifetime_ * (1 - lifetime_randomness_ * random_.unit());
    p.size = random_.real_range(std::min(size_min_, size_max_), std::max(size_min_, size_max_));
    particles_.push_back(p);
}

void Particles2D::step(double delta) {
    if (delta <= 0) return;
    for (Particle& p : particles_) {
        p.age += delta;
        // Velocity changes before position: gravity of 98 over a 0.1 s step adds 9.8 to the speed,
        // and that already moves the particle by 0.98.
        p.velocity = p.velocity + gravity_ * delta;
        p.position = p.position + p.velocity * delta;
    }
    // Runs before emission, so new particles are first drawn at age 0.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.life; });
    // Switching emission off still lets living particles finish their flight.
    if (!emitting_) return;
    const Transform2D global = local_coords_ ? Transform2D{} : get_global_transform();
    if (one_shot_) {
        if (burst_pending_) {
            for (int i = 0; i < amount_; ++i) emit(global);
            burst_pending_ = false;
        }
        // The emitter stops once its burst has flown.
        if (particles_.empty()) emitting_ = false;
        return;
    }
    // The fraction carries over: at 20 per second and steps of 0.016 s the debt grows by 0.32, so
    // the fourth step reaches 1.28, emits one and keeps 0.28.
    emit_debt_ += rate_ * delta;
    while (emit_debt_ >= 1) {
        emit(global);
        emit_debt_ -= 1;
    }
}

void Particles2D::draw(Canvas& canvas) {
    if (particles_.empty()) return;
    // Global particles are brought back into the emitter's space, which is what the canvas draws in.
    const Transform2D to_local = local_coords_ ? Transform2D{} : get_global_transform().affine_inverse();
    const Vec2 picture = texture_.empty() ? Vec2{} : canvas.texture_size(texture_);
    for (const Particle& p : particles_) {
        const Color c = color_at(p.age / p.life);
        if (c.a <= 0) continue;
        const Vec2 at = to_local.xform(p.position);
        if (streak_ > 0) {
            // A streak takes precedence over a texture. Its tail is found in the particle's own
            // space and then mapped, so it turns together with the head.
            canvas.draw_line(to_local.xform(p.position - p.velocity * streak_), at, c, p.size);
        } else if (!texture_.empty()) {
            // Here the particle's size is a scale on the texture, and the picture is centred on
            // the particle.
            const Vec2 size = picture * p.size;
            canvas.draw_texture(texture_, {at.x - size.x / 2, at.y - size.y / 2, size.x, size.y}, c);
        } else {
            canvas.draw_circle(at, p.size, c);
        }
    }
}

}  // namespace engine
