#include "engine/physics/physics_world_2d.h"

#include <algorithm>
#include <bit>

#include "engine/physics/area_2d.h"
#include "engine/physics/collision_object_2d.h"
#include "engine/physics/collision_shape_2d.h"
#include "engine/physics/physics_body_2d.h"
#include "engine/scene/scene_tree.h"

namespace engine {

namespace {

template <class F>
void for_each_layer(std::uint32_t bits, F&& f) {
    while (bits) {
        f(std::countr_zero(bits));
        bits &= bits - 1;
    }
}

}  // namespace

const ClassInfo& PhysicsWorld2D::static_class_info() {
    static const ClassInfo info("PhysicsWorld2D", &Node::static_class_info());
    return info;
}

bool PhysicsWorld2D::earlier(const CollisionObject2D* a, const CollisionObject2D* b) { return a->serial_ < b->serial_; }

PhysicsWorld2D& PhysicsWorld2D::of(SceneTree& tree) {
    Node* root = tree.get_root();
    for (std::size_t i = 0; i < root->get_child_count(); ++i)
        if (auto* world = dynamic_cast<PhysicsWorld2D*>(root->get_child(i))) return *world;
    return *root->add_child(std::make_unique<PhysicsWorld2D>());
}

void PhysicsWorld2D::engine_enter_tree() {
    get_tree()->physics_frame.connect(*this, [this] { flush_overlaps(); });
}

void PhysicsWorld2D::engine_exit_tree() { get_tree()->physics_frame.disconnect(*this); }

// --- registration

void PhysicsWorld2D::add_object(CollisionObject2D* object) {
    object->serial_ = ++next_serial_;
    object->slot_ = objects_.size();
    object->placed_pass_ = 0;
    objects_.push_back(object);
    ++object_count_;
    solids_dirty_ = true;
}

void PhysicsWorld2D::remove_object(CollisionObject2D* object) {
    if (object->slot_ >= objects_.size() || objects_[object->slot_] != object) return;
    objects_[object->slot_] = nullptr;
    has_holes_ = true;
    --object_count_;
    solids_dirty_ = true;
    // Forgotten at once: no report will name it again.
    for (CollisionObject2D* o : objects_) {
        if (!o || o->is_body()) continue;
        auto& list = static_cast<Area2D*>(o)->overlaps_;
        auto at = std::lower_bound(list.begin(), list.end(), object, earlier);
        if (at != list.end() && *at == object) list.erase(at);
    }
    if (!object->is_body()) static_cast<Area2D*>(object)->overlaps_.clear();
}

void PhysicsWorld2D::compact() {
    if (!has_holes_) return;
    std::erase(objects_, nullptr);
    for (std::size_t i = 0; i < objects_.size(); ++i) objects_[i]->slot_ = i;
    has_holes_ = false;
}

// --- the overlap pass

void PhysicsWorld2D::place_proxies() {
    const std::uint64_t pass = next_pass();
    proxies_.clear();
    bounds_.clear();
    for (auto& bucket : by_layer_) bucket.clear();
    ranges_.assign(objects_.size(), ProxyRange{});
    marks_.assign(objects_.size(), 0);
    for (std::size_t slot = 0; slot < objects_.size(); ++slot) {
        CollisionObject2D* o = objects_[slot];
        const bool is_area = !o->is_body();
        const bool detected = o->layer_ != 0 && (!is_area || static_cast<Area2D*>(o)->monitorable_);
        const bool detecting = is_area && static_cast<Area2D*>(o)->monitoring_ && o->mask_ != 0;
        if (!detected && !detecting) continue;
        const Transform2D& xf = o->place(pass);
        ProxyRange& range = ranges_[slot];
        range.first = static_cast<std::uint32_t>(proxies_.size());
        for (const CollisionShape2D* s : o->shapes_) {
            if (s->is_disabled()) continue;
            const auto index = static_cast<std::uint32_t>(proxies_.size());
            const Proxy& p = proxies_.emplace_back(Proxy{o, s->placed_under(xf)});
            bounds_.push_back(ProxyBounds{p.shape.position.x, p.shape.position.y, p.shape.bound,
                                          static_cast<std::uint32_t>(slot), p.shape.kind == ShapeKind::CIRCLE});
            if (detected) for_each_layer(o->layer_, [&](int bit) { by_layer_[bit].push_back(index); });
        }
        range.count = static_cast<std::uint32_t>(proxies_.size()) - range.first;
    }
}

void PhysicsWorld2D::detect(Area2D& area, std::uint32_t slot) {
    found_.clear();
    if (!area.monitoring_) return;
    found_slots_.clear();
    const std::uint64_t mark = ++detector_mark_;
    const ProxyRange& own = ranges_[slot];
    for (std::uint32_t i = own.first; i < own.first + own.count; ++i) {
        const ProxyBounds mine = bounds_[i];
        for_each_layer(area.mask_, [&](int bit) {
            for (std::uint32_t index : by_layer_[bit]) {
                const ProxyBounds& other = bounds_[index];
                if (other.slot == slot || marks_[other.slot] == mark) continue;
                const double dx = mine.x - other.x;
                const double dy = mine.y - other.y;
                const double reach = mine.bound + other.bound;
                if (dx * dx + dy * dy > reach * reach) continue;
                if (!(mine.circle && other.circle) && !shapes_overlap(proxies_[i].shape, proxies_[index].shape))
                    continue;
                marks_[other.slot] = mark;
                found_slots_.push_back(other.slot);
            }
        });
    }
    // Slots follow the joining order, as the serials do.
    std::sort(found_slots_.begin(), found_slots_.end());
    for (std::uint32_t s : found_slots_) found_.push_back(objects_[s]);
}

void PhysicsWorld2D::diff(Area2D& area) {
    const auto& old = area.overlaps_;
    // Exits first, then entries, each in joining order.
    for (std::size_t i = 0, j = 0; i < old.size(); ++i) {
        while (j < found_.size() && found_[j]->serial_ < old[i]->serial_) ++j;
        if (j == found_.size() || found_[j] != old[i])
            reports_.push_back(Report{WeakRef<Area2D>(&area), WeakRef<CollisionObject2D>(old[i]), false});
    }
    for (std::size_t i = 0, j = 0; j < found_.size(); ++j) {
        while (i < old.size() && old[i]->serial_ < found_[j]->serial_) ++i;
        if (i == old.size() || old[i] != found_[j])
            reports_.push_back(Report{WeakRef<Area2D>(&area), WeakRef<CollisionObject2D>(found_[j]), true});
    }
    area.overlaps_.assign(found_.begin(), found_.end());
}

void PhysicsWorld2D::flush_overlaps() {
    compact();
    place_proxies();
    reports_.clear();
    for (std::size_t slot = 0; slot < objects_.size(); ++slot) {
        CollisionObject2D* o = objects_[slot];
        if (o->is_body()) continue;
        auto& area = static_cast<Area2D&>(*o);
        if (area.overlaps_.empty() && !area.monitoring_) continue;
        detect(area, static_cast<std::uint32_t>(slot));
        diff(area);
    }
    emit_reports();
}

void PhysicsWorld2D::emit_reports() {
    // Handlers may free, add or move objects: each report is checked against the lists as they are now.
    std::vector<Report> batch = std::move(reports_);
    reports_.clear();
    for (const Report& r : batch) {
        Area2D* area = r.area.get();
        CollisionObject2D* other = r.other.get();
        if (!area || !other || area->world_.get() != this || other->world_.get() != this) continue;
        const auto& now = area->overlaps_;
        const auto at = std::lower_bound(now.begin(), now.end(), other, earlier);
        if ((at != now.end() && *at == other) != r.entered) continue;
        if (other->is_body()) {
            auto* body = static_cast<PhysicsBody2D*>(other);
            r.entered ? area->body_entered.emit(body) : area->body_exited.emit(body);
        } else {
            auto* o = static_cast<Area2D*>(other);
            r.entered ? area->area_entered.emit(o) : area->area_exited.emit(o);
        }
    }
    if (reports_.empty()) reports_ = std::move(batch);  // keep the capacity
}

// --- sliding support

const std::vector<PhysicsWorld2D::SolidShape>& PhysicsWorld2D::solid_shapes() {
    const std::int64_t step = get_tree() ? get_tree()->physics_step_count() : -1;
    if (!solids_dirty_ && step == solids_step_) return solids_;
    compact();
    const std::uint64_t pass = next_pass();
    solids_.clear();
    for (CollisionObject2D* o : objects_) {
        if (!o->is_body() || o->layer_ == 0) continue;
        const Transform2D& xf = o->place(pass);
        for (const CollisionShape2D* s : o->shapes_)
            if (!s->is_disabled()) solids_.push_back(SolidShape{o, s->placed_under(xf)});
    }
    solids_step_ = step;
    solids_dirty_ = false;
    return solids_;
}

}  // namespace engine
