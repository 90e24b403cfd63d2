// NavigationAgent2D: steers its parent Node2D to a target over the walkable area of a NavigationRegion2D
// (the one set, else the first region in the tree; with none, in a straight line). Callers set
// `target_position` each step and move towards get_next_path_position(); the agent keeps its path and plans
// again only when the target moved from where the path was planned to by more than `repath_distance` plus
// a quarter of its distance (a far target's moves change the way there little), when the path's last leg
// can no longer follow it, when the parent strayed more than `path_max_distance` from the path, or when the
// region was baked again.
// A waypoint counts as passed within `path_desired_distance`; the agent has arrived (navigation finished)
// within `target_desired_distance` of the path's end, which is the target itself when the target is
// reachable and the nearest reachable point when it is not.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/navigation/navigation_region_2d.h"
#include "engine/scene/node.h"

namespace engine {

class NavigationAgent2D : public Node {
public:
    static constexpr double REPATH_FRACTION = 0.25;

    NavigationAgent2D() = default;
    explicit NavigationAgent2D(std::string name) : Node(std::move(name)) {}

    static const ClassInfo& static_class_info();
    const ClassInfo& class_info() const override { return static_class_info(); }

    Vec2 get_target_position() const { return target_position_; }
    void set_target_position(Vec2 target) { target_position_ = target; }
    double get_target_desired_distance() const { return target_desired_distance_; }
    void set_target_desired_distance(double distance) { target_desired_distance_ = distance; }
    double get_path_desired_distance() const { return path_desired_distance_; }
    void set_path_desired_distance(double distance) {
        path_desired_distance_ = distance;
        updated_ = false;
    }
    double get_repath_distance() const { return repath_distance_; }
    void set_repath_distance(double distance) {
        repath_distance_ = distance;
        updated_ = false;
    }
    double get_path_max_distance() const { return path_max_distance_; }
    void set_path_max_distance(double distance) {
        path_max_distance_ = distance;
        updated_ = false;
    }

    // An explicit region; nullptr goes back to the tree's first one.
    void set_navigation_region(NavigationRegion2D* region) { chosen_region_ = region; }

    // The point to walk to now: the next waypoint, or the path's end once arrived.
    Vec2 get_next_path_position();
    bool is_navigation_finished();
    // Within `target_desired_distance` of the target itself (false while the target is out of reach).
    bool is_target_reached();
    // The end of the current path: the target, or the nearest point to it that can be reached.
    Vec2 get_final_position();
    // The current path, from where it was planned to its end.
    const std::vector<Vec2>& get_current_navigation_path();
    std::size_t get_current_navigation_path_index();

private:
    Vec2 agent_position() const;
    void engine_enter_tree() override;
    NavigationRegion2D* region();
    bool needs_plan(Vec2 position, const NavigationRegion2D* region) const;
    void plan(Vec2 position, NavigationRegion2D* region);
    // Brings the path up to date with the target and the parent's position.
    void update();

    Vec2 target_position_{0, 0};
    double target_desired_distance_ = 10;
    double path_desired_distance_ = 20;
    double repath_distance_ = 32;
    double path_max_distance_ = 100;

    WeakRef<NavigationRegion2D> chosen_region_;
    WeakRef<NavigationRegion2D> found_region_;
    WeakRef<NavigationRegion2D> planned_region_;
    std::uint64_t planned_revision_ = 0;
    bool planned_ = false;
    Vec2 planned_target_{0, 0};
    bool reaches_target_ = false;  // the path ends at the target itself, so the end may follow it
    std::vector<Vec2> path_;
    std::size_t index_ = 0;
    // The last leg was found clear when it ended at `leg_checked_end_`; while the target stays within
    // `leg_room_` of that point the leg is clear without a test (a hero moving every step would otherwise
    // have every chaser test its leg against every edge every step).
    Vec2 leg_checked_end_{0, 0};
    double leg_room_ = -1;
    // What the last update saw: asked again with the same, the path is up to date.
    bool updated_ = false;
    Vec2 updated_position_{0, 0};
    Vec2 updated_target_{0, 0};
    WeakRef<NavigationRegion2D> updated_region_;
    std::uint64_t updated_revision_ = 0;
    const Node2D* body_ = nullptr;  // the parent, when it is a Node2D
};

}  // namespace engine
