// Particles2D: a simple emitter for weather and effects. Particles leave from a point or a box at a rate
// (or all at once, one_shot), fly with a speed spread around a direction, fall with gravity, take their colour
// from a ramp over their life, and draw as dots, streaks (rain) or a picture. Runs on its own random source,
// seeded from the game's engine::Random (or from `seed`), so a seeded run repeats exactly. Owned like any node;
// a subclass overriding process() calls Particles2D::process().
#pragma once

#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/scene/node2d.h"

namespace engine {

class Particles2D : public Node2D {
public:
    static constexpr int MAX_PARTICLES = 4096;

    struct Particle {
        Vec2 position;  // in the emitter's space, or the global space when local_coords is off
        Vec2 velocity;
        double age = 0;
        double life = 1;
        double size = 1;
    };

    Particles2D() = default;
    explicit Particles2D(std::string name) : Node2D(std::move(name)) {}

    static const ClassInfo& static_class_info();
    const ClassInfo& class_info() const override { return static_class_info(); }

    bool is_emitting() const { return emitting_; }
    // Turning a one-shot emitter on fires its burst at the next step.
    void set_emitting(bool emitting);
    double get_rate() const { return rate_; }  // particles per second
    void set_rate(double rate) { rate_ = rate < 0 ? 0 : rate; }
    int get_amount() const { return amount_; }  // a one-shot burst
    void set_amount(int amount) { amount_ = amount < 0 ? 0 : amount; }
    bool is_one_shot() const { return one_shot_; }
    void set_one_shot(bool one_shot) { one_shot_ = one_shot; }
    double get_lifetime() const { return lifetime_; }
    void set_lifetime(double seconds) { lifetime_ = seconds > 0 ? seconds : 0.001; }
    // A particle lives lifetime × (1 − random share of this), 0..1.
    double get_lifetime_randomness() const { return lifetime_randomness_; }
    void set_lifetime_randomness(double share) { lifetime_randomness_ = share < 0 ? 0 : share > 1 ? 1 : share; }
    Vec2 get_emission_extents() const { return extents_; }  // half size of the emission box; (0, 0): a point
    void set_emission_extents(Vec2 extents) { extents_ = extents; }
    Vec2 get_direction() const { return direction_; }
    void set_direction(Vec2 direction) { direction_ = direction; }
    double get_spread() const { return spread_; }  // degrees either side of the direction
    void set_spread(double degrees) { spread_ = degrees; }
    double get_speed_min() const { return speed_min_; }
    void set_speed_min(double speed) { speed_min_ = speed; }
    double get_speed_max() const { return speed_max_; }
    void set_speed_max(double speed) { speed_max_ = speed; }
    Vec2 get_gravity() const { return gravity_; }
    void set_gravity(Vec2 gravity) { gravity_ = gravity; }
    double get_size_min() const { return size_min_; }  // dot radius, streak width, or picture scale
    void set_size_min(double size) { size_min_ = size; }
    double get_size_max() const { return size_max_; }
    void set_size_max(double size) { size_max_ = size; }
    // Seconds of flight a streak shows behind a particle; 0 draws dots or pictures.
    double get_streak() const { return streak_; }
    void set_streak(double seconds) { streak_ = seconds < 0 ? 0 : seconds; }
    // Colours spread evenly over a particle's life, blended between (a list of colours in scene files).
    const std::vector<Color>& get_colors() const { return colors_; }
    void set_colors(std::vector<Color> colors);
    ListPtr get_color_ramp() const;
    void set_color_ramp(ListPtr colors);
    const std::string& get_texture() const { return texture_; }  // empty: dots
    void set_texture(const std::string& path) { texture_ = path; }
    // On: particles move with the emitter. Off: they stay where they were emitted (trails).
    bool is_local_coords() const { return local_coords_; }
    void set_local_coords(bool local) { local_coords_ = local; }
    // 0: drawn from the game's random source when the emitter first enters a tree.
    int get_seed() const { return seed_; }
    void set_seed(int seed);

    // Advances the particles (process() does this each frame).
    void step(double delta);
    // Forgets every particle and, for a one-shot emitter, fires again.
    void restart();
    const std::vector<Particle>& particles() const { return particles_; }
    Color color_at(double life_share) const;

    void process(double delta) override { step(delta); }
    void draw(Canvas& canvas) override;

protected:
    void engine_ready() override;

private:
    void emit(const Transform2D& global);

    bool emitting_ = true;
    double rate_ = 20;
    int amount_ = 16;
    bool one_shot_ = false;
    bool burst_pending_ = true;
    double lifetime_ = 1;
    double lifetime_randomness_ = 0;
    Vec2 extents_{0, 0};
    Vec2 direction_{0, -1};
    double spread_ = 45;
    double speed_min_ = 100;
    double speed_max_ = 100;
    Vec2 gravity_{0, 98};
    double size_min_ = 4;
    double size_max_ = 4;
    double streak_ = 0;
    std::vector<Color> colors_{Color{}};
    std::string texture_;
    bool local_coords_ = false;
    int seed_ = 0;
    bool seeded_ = false;

    Random random_;
    double emit_debt_ = 0;
    std::vector<Particle> particles_;
};

}  // namespace engine
