/*
 * Keeps a path from the parent's position to the target and hands out the point to walk to next.
 * Queries that depend on the path first go through update(), which compares position, target,
 * region and revision with its last run, then replans, moves the path's end or leaves the path
 * alone. Last, it steps the index past waypoints already near enough, stopping at the final point.
 */
#include "engine/navigation/navigation_agent_2d.h"

#include "engine/navigation/nav_geometry.h"
#include "engine/scene/node2d.h"
#include "engine/scene/scene_tree.h"

namespace engine {

const ClassInfo& NavigationAgent2D::static_class_info() {
    using A = NavigationAgent2D;
    static const ClassInfo info = std::move(
        ClassInfo("NavigationAgent2D", &Node::static_class_info())
            .property("target_position", &A::get_target_position, &A::set_target_position)
            .property("target_desired_distance", &A::get_target_desired_distance, &A::set_target_desired_distance)
            .property("path_desired_distance", &A::get_path_desired_distance, &A::set_path_desired_distance)
            .property("repath_distance", &A::get_repath_distance, &A::set_repath_distance)
            .property("path_max_distance", &A::get_path_max_distance, &A::set_path_max_distance));
    return info;
}

void NavigationAgent2D::engine_enter_tree() { body_ = dynamic_cast<const Node2D*>(get_parent()); }

Vec2 NavigationAgent2D::agent_position() const {
    // Outside a tree the parent may have changed since the agent last entered one.
    const Node2D* body = is_inside_tree() ? body_ : dynamic_cast<const Node2D*>(get_parent());
    return body ? body->get_global_position() : Vec2{0, 0};
}

// An explicitly chosen region wins without a check that it is in the tree. The group lookup is
// repeated only while the agent is in a tree and the cached result is gone or has left its own.
NavigationRegion2D* NavigationAgent2D::region() {
    if (NavigationRegion2D* chosen = chosen_region_.get()) return chosen;
    NavigationRegion2D* found = found_region_.get();
    if ((!found || !found->is_inside_tree()) && is_inside_tree()) {
        found = dynamic_cast<NavigationRegion2D*>(get_tree()->get_first_node_in_group(NavigationRegion2D::GROUP));
        found_region_ = found;
    }
    return found;
}

bool NavigationAgent2D::needs_plan(Vec2 position, const NavigationRegion2D* region) const {
    // Must come first: before the first plan path_ is empty and the indexing below would be out of
    // range.
    if (!planned_ || region != planned_region_.get()) return true;
    if (region && region->get_revision() != planned_revision_) return true;
    // With the default 32, a target 400 away may move 32 + 100 = 132 before a new plan, one 40
    // away only 42.
    const double allowed = repath_distance_ + REPATH_FRACTION * nav::distance(position, target_position_);
    if (nav::distance(target_position_, planned_target_) > allowed) return true;
    // The leg being walked runs from the previous waypoint to the current one; for a path of one
    // point both ends are that point.
    const Vec2 from = path_[index_ > 0 ? index_ - 1 : 0];
    return nav::point_segment_distance(position, from, path_[index_]) > path_max_distance_;
}

void NavigationAgent2D::plan(Vec2 position, NavigationRegion2D* region) {
    path_ = region ? region->find_path(position, target_position_) : std::vector<Vec2>{position, target_position_};
    planned_ = true;
    planned_region_ = region;
    planned_revision_ = region ? region->get_revision() : 0;
    planned_target_ = target_position_;
    reaches_target_ = path_.back() == target_position_;
    index_ = path_.size() > 1 ? 1 : 0;  // the first point is where the agent stood
    // No distance is below -1, so the first shift of the end after a plan has to pass the real
    // clearance test.
    leg_room_ = -1;
}

void NavigationAgent2D::update() {
    const Vec2 position = agent_position();
    NavigationRegion2D* r = region();
    // Has to precede reading the revision, so that a fresh bake shows up in the comparison below.
    if (r) r->get_graph();  // bakes first when the shapes or the region's place changed
    const std::uint64_t revision = r ? r->get_revision() : 0;
    // The tuning distances are not compared here; the setters of those that shape the path clear
    // updated_ instead.
    if (updated_ && position == updated_position_ && target_position_ == updated_target_ &&
        r == updated_region_.get() && revision == updated_revision_)
        return;
    if (needs_plan(position, r)) {
        plan(position, r);
    } else if (target_position_ != path_.back() && path_.size() >= 2 && reaches_target_) {
        // A small move of a reachable target: the last leg follows it while it stays clear. (A path of one
        // point stands still: nothing was reachable from here.)
        const Vec2 leg_start = path_[path_.size() - 2];
        // leg_start stays fixed between plans, so the room holds around the end last tested, not
        // the latest one. With room 50 checked at (100,0), a target at (130,0) passes untested,
        // while (160,0) is tested again.
        if (!r || nav::distance(target_position_, leg_checked_end_) < leg_room_) {
            path_.back() = target_position_;
        } else if (const NavigationGraph& graph = r->get_graph(); graph.is_segment_clear(leg_start, target_position_)) {
            path_.back() = target_position_;
            leg_checked_end_ = target_position_;
            leg_room_ = graph.segment_room(leg_start, target_position_);
        } else {
            plan(position, r);
        }
    }
    while (index_ + 1 < path_.size() && nav::distance(position, path_[index_]) <= path_desired_distance_) ++index_;
    updated_ = true;
    updated_position_ = position;
    updated_target_ = target_position_;
    updated_region_ = r;
    updated_revision_ = r ? r->get_revision() : 0;
}

Vec2 NavigationAgent2D::get_next_path_position() {
    update();
    // In range because update() plans on its first run and the index never passes the last point.
    return path_[index_];
}

bool NavigationAgent2D::is_navigation_finished() {
    update();
    // Measured to the path's end, so an agent can finish even though its target is unreachable.
    return nav::distance(agent_position(), path_.back()) <= target_desired_distance_;
}

bool NavigationAgent2D::is_target_reached() {
    // Compares only positions, so it needs no path and skips update().
    return nav::distance(agent_position(), target_position_) <= target_desired_distance_;
}

Vec2 NavigationAgent2D::get_final_position() {
    update();
    return path_.back();
}

// Returns the agent's own vector, whose contents change when a later update replans or moves the
// end; copy it to keep a snapshot.
const std::vector<Vec2>& NavigationAgent2D::get_current_navigation_path() {
    update();
    return path_;
}

std::size_t NavigationAgent2D::get_current_navigation_path_index() {
    update();
    return index_;
}

}  // namespace engine
