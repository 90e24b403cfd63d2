// Helpers for the physics tests: areas and bodies with one shape, and a log of overlap reports.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/physics/area_2d.h"
#include "engine/physics/character_body_2d.h"
#include "engine/physics/collision_shape_2d.h"
#include "engine/physics/physics_body_2d.h"

namespace physics_test {

// Builds the small scenes the physics tests step. A shape is made and set up first, then handed to
// its parent, which takes ownership and returns a raw pointer into the tree. ReportLog gathers the
// four overlap signals of an area in one list, so a test can compare order as well as content.
inline engine::CollisionShape2D* add_circle(engine::Node& parent, double radius) {
    auto shape = std::make_unique<engine::CollisionShape2D>("Shape");
    shape->set_radius(radius);
    return parent.add_child(std::move(shape));
}

inline engine::CollisionShape2D* add_rectangle(engine::Node& parent, engine::Vec2 size) {
    auto shape = std::make_unique<engine::CollisionShape2D>("Shape");
    shape->set_shape_kind(engine::ShapeKind::RECTANGLE);
    shape->set_size(size);
    return parent.add_child(std::move(shape));
}

// Place, layer, mask and circle are all set before add_child, so the object joins its parent
// complete.
template <class T>
T* add_object(engine::Node& parent, const std::string& name, engine::Vec2 at, double radius, std::uint32_t layer,
              std::uint32_t mask) {
    auto object = std::make_unique<T>(name);
    object->set_position(at);
    object->set_collision_layer(layer);
    object->set_collision_mask(mask);
    add_circle(*object, radius);
    return parent.add_child(std::move(object));
}

// Every report of an area, as "+Name" (entered) and "-Name" (exited), bodies and areas alike.
struct ReportLog {
    engine::Object listener;
    std::vector<std::string> lines;
    // The callbacks capture `this`, so a log must stay where it is while a watched area can still
    // report.
    void watch(engine::Area2D& area) {
        area.body_entered.connect(listener, [this](engine::PhysicsBody2D* b) { lines.push_back("+" + b->get_name()); });
        area.body_exited.connect(listener, [this](engine::PhysicsBody2D* b) { lines.push_back("-" + b->get_name()); });
        area.area_entered.connect(listener, [this](engine::Area2D* a) { lines.push_back("+" + a->get_name()); });
        area.area_exited.connect(listener, [this](engine::Area2D* a) { lines.push_back("-" + a->get_name()); });
    }
};

// Layers count from 1: layer 1 gives 1, layer 3 gives 4. Outside 1 to 32 the shift is undefined.
inline std::uint32_t layer_bit(int layer) { return 1u << (layer - 1); }

}  // namespace physics_test
