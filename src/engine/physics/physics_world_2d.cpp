/*
 * Finds what each area overlaps once per physics frame, reports entries and exits, and lists solid
 * shapes by mask for sliding bodies. Objects sit in slots of objects_, and each slot owns a run of
 * entries in the flat arrays proxies_ and bounds_. Changes mostly set flags, which refresh() later
 * turns into placing, appending or a full layout. A pass then sorts the candidates, detects and
 * compares area by area, and calls handlers last, when all overlap lists are up to date.
 */
#include "engine/physics/physics_world_2d.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/physics/area_2d.h"
#include "engine/physics/collision_object_2d.h"
#include "engine/physics/collision_shape_2d.h"
#include "engine/physics/physics_body_2d.h"
#include "engine/scene/scene_tree.h"

namespace engine {

const ClassInfo& PhysicsWorld2D::static_class_info() {
    static const ClassInfo info("PhysicsWorld2D", &Node::static_class_info());
    return info;
}

// Overlap lists are kept in this order, which is what lets them be searched with lower_bound and
// compared by merging.
bool PhysicsWorld2D::earlier(const CollisionObject2D* a, const CollisionObject2D* b) { return a->serial_ < b->serial_; }

PhysicsWorld2D& PhysicsWorld2D::of(SceneTree& tree) {
    Node* root = tree.get_root();
    // Only direct children of the root are searched. The first object to enter a tree creates the
    // world, and later ones find it here.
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
    // Serials and slots both grow with joining, so ascending slots mean ascending serials; detect
    // relies on this.
    object->serial_ = ++next_serial_;
    object->slot_ = objects_.size();
    objects_.push_back(object);
    ++object_count_;
    solids_stale_ = true;  // its proxies are appended at the next pass
}

void PhysicsWorld2D::remove_object(CollisionObject2D* object) {
    // The slot number alone proves nothing, as slot_ starts at 0 and another object may sit there;
    // the pointer must match too.
    if (object->slot_ >= objects_.size() || objects_[object->slot_] != object) return;
    const std::size_t slot = object->slot_;
    // The slot is emptied rather than erased, because erasing would shift later objects away from
    // their slot_ and their entries in ranges_.
    objects_[slot] = nullptr;
    ++holes_;
    --object_count_;
    solids_stale_ = true;
    // Its proxies stay, switched off, until the slots are compacted: nothing finds them.
    if (slot < ranges_.size()) {
        ProxyRange& range = ranges_[slot];
        for (std::uint32_t k = range.first; k < range.first + range.count; ++k) bounds_[k].enabled = false;
        // With a count of 0, place() returns before it touches the object pointer, which is now
        // null.
        range.count = 0;
        moved_[slot] = 0;
    }
    // Forgotten at once: no report will name it again.
    for (CollisionObject2D* o : objects_) {
        if (!o || o->is_body()) continue;
        auto& list = static_cast<Area2D*>(o)->overlaps_;
        auto at = std::lower_bound(list.begin(), list.end(), object, earlier);
        if (at != list.end() && *at == object) list.erase(at);
    }
    // Starting from an empty list, an area that joins again reports whatever it then touches as
    // newly entered.
    if (!object->is_body()) static_cast<Area2D*>(object)->overlaps_.clear();
}

void PhysicsWorld2D::object_moved(const CollisionObject2D& object) {
    // Objects that joined since the last layout are placed with it.
    if (object.slot_ < moved_.size() && objects_[object.slot_] == &object) moved_[object.slot_] = 1;
}

void PhysicsWorld2D::shapes_changed(const CollisionObject2D& object) {
    object_moved(object);
    // Makes solid_shapes refresh and rebuild even if its lists were already built in this step.
    solids_stale_ = true;
}

void PhysicsWorld2D::layout_changed(const CollisionObject2D& object) {
    // An object not laid out yet is appended as it is by then.
    if (object.slot_ < ranges_.size() && objects_[object.slot_] == &object) layout_dirty_ = true;
}

void PhysicsWorld2D::compact() {
    if (holes_ == 0) return;
    // Erasing keeps the order, so slots still ascend with the serials. With A, a hole and B, B
    // goes from slot 2 to 1 while ranges_[1] still describes the hole, hence the full layout asked
    // for below.
    std::erase(objects_, nullptr);
    for (std::size_t i = 0; i < objects_.size(); ++i) objects_[i]->slot_ = i;
    holes_ = 0;
    layout_dirty_ = true;
}

// --- placing

void PhysicsWorld2D::refresh() {
    // Empty slots cost every loop a look: a quarter of them is worth a new layout.
    if (holes_ * 4 > objects_.size()) compact();
    // Comes before any placing, because ranges may hold outdated shape counts. If compact()
    // already ran above, holes_ is 0 and the second call returns at once.
    if (layout_dirty_) {
        compact();
        lay_out();
        return;
    }
    // The per-slot arrays end where the last layout or append stopped, so their size is the first
    // slot still to be added. append() places the new object itself.
    for (auto slot = static_cast<std::uint32_t>(ranges_.size()); slot < objects_.size(); ++slot) append(slot);
    for (std::uint32_t slot = 0; slot < moved_.size(); ++slot) {
        if (!moved_[slot]) continue;
        moved_[slot] = 0;
        place(slot);
    }
}

void PhysicsWorld2D::lay_out() {
    proxies_.clear();
    bounds_.clear();
    detectable_.clear();
    // Candidates hold proxy indices and were chosen by layer, and both may have changed; detect
    // has the lists built again on demand.
    candidates_.clear();
    ranges_.clear();
    moved_.clear();
    marks_.clear();
    for (std::uint32_t slot = 0; slot < objects_.size(); ++slot) append(slot);
    layout_dirty_ = false;
}

// Must be called in slot order, since each push has to land at index slot. An empty slot gets its
// entries too, which keeps the arrays in line with objects_.
void PhysicsWorld2D::append(std::uint32_t slot) {
    ranges_.push_back(ProxyRange{});
    moved_.push_back(0);
    marks_.push_back(0);
    CollisionObject2D* o = objects_[slot];
    if (!o) return;  // joined and left between two passes
    const bool is_area = !o->is_body();
    const bool detected = o->layer_ != 0 && (!is_area || static_cast<Area2D*>(o)->monitorable_);
    const bool detecting = is_area && static_cast<Area2D*>(o)->monitoring_ && o->mask_ != 0;
    // An object that can neither be found nor find others gets no proxies. Its range stays empty
    // until a layout change, so shape moves cost it nothing.
    if (!detected && !detecting) return;
    ProxyRange& range = ranges_[slot];
    // The object's shapes take one unbroken run: with 5 proxies present, an object with two shapes
    // gets first 5 and count 2, that is proxies 5 and 6.
    range.first = static_cast<std::uint32_t>(proxies_.size());
    range.count = static_cast<std::uint32_t>(o->shapes_.size());
    for (std::uint32_t k = 0; k < range.count; ++k) {
        proxies_.push_back(Proxy{o, {}});
        bounds_.push_back(ProxyBounds{0, 0, 0, slot, false, false});
    }
    place(slot);
    // An area that detects but cannot be detected needs its proxies for its own search, yet must
    // not appear as a candidate.
    if (!detected) return;
    for (std::uint32_t proxy = range.first; proxy < range.first + range.count; ++proxy) {
        detectable_.push_back(proxy);
        // At the end of the lists already made; the next sort moves it into its place.
        const ProxyBounds& b = bounds_[proxy];
        // widest is left alone here: sort_candidates works it out again before detect reads these
        // lists.
        for (Candidates& c : candidates_)
            if (o->layer_ & c.mask)
                c.sorted.push_back(Candidate{b.x, b.y, b.bound, b.slot, proxy, b.circle, b.enabled});
    }
}

void PhysicsWorld2D::place(std::uint32_t slot) {
    const ProxyRange range = ranges_[slot];
    if (range.count == 0) return;
    CollisionObject2D* o = objects_[slot];
    // A switched-off shape is read by nothing, and switching it on places it again: a sheathed weapon that
    // swings with its bone every step costs nothing here.
    bool have_xf = false;
    Transform2D xf;
    for (std::uint32_t k = 0; k < range.count; ++k) {
        const CollisionShape2D* s = o->shapes_[k];
        ProxyBounds& bounds = bounds_[range.first + k];
        if (s->is_disabled()) {
            bounds.enabled = false;
            continue;
        }
        if (!have_xf) {
            xf = o->get_global_transform();
            have_xf = true;
        }
        PlacedShape& shape = proxies_[range.first + k].shape;
        shape = s->placed_under(xf);
        bounds =
            ProxyBounds{shape.position.x, shape.position.y, shape.bound, slot, shape.kind == ShapeKind::CIRCLE, true};
    }
}

// --- the overlap pass

PhysicsWorld2D::Candidates& PhysicsWorld2D::candidates(std::uint32_t mask) {
    // Areas with equal masks share one list, which lasts until the next full layout.
    for (Candidates& c : candidates_)
        if (c.mask == mask) return c;
    Candidates& c = candidates_.emplace_back(Candidates{mask, {}, 0});
    for (std::uint32_t proxy : detectable_) {
        const ProxyBounds& b = bounds_[proxy];
        const CollisionObject2D* owner = objects_[b.slot];  // null once it left
        if (!owner || !(owner->layer_ & mask)) continue;
        // Switched-off proxies are listed too, so switching one on needs no new list:
        // sort_candidates copies its new state.
        c.sorted.push_back(Candidate{b.x, b.y, b.bound, b.slot, proxy, b.circle, b.enabled});
        if (b.enabled) c.widest = std::max(c.widest, b.bound);
    }
    std::sort(c.sorted.begin(), c.sorted.end(), [](const Candidate& a, const Candidate& b) { return a.x < b.x; });
    return c;
}

// Copies the current bounds into the lists, then restores the order by x that the binary search in
// detect needs. Entries already in order cost one comparison each; for x values 1, 5, 3 only the 3
// moves, past the 5.
void PhysicsWorld2D::sort_candidates() {
    // Things move little between steps, so last step's order is nearly right: insertion sort.
    for (Candidates& c : candidates_) {
        c.widest = 0;
        for (Candidate& e : c.sorted) {
            const ProxyBounds& b = bounds_[e.proxy];
            e = Candidate{b.x, b.y, b.bound, b.slot, e.proxy, b.circle, b.enabled};
            if (b.enabled) c.widest = std::max(c.widest, b.bound);
        }
        for (std::size_t i = 1; i < c.sorted.size(); ++i) {
            const Candidate e = c.sorted[i];
            std::size_t j = i;
            for (; j > 0 && e.x < c.sorted[j - 1].x; --j) c.sorted[j] = c.sorted[j - 1];
            c.sorted[j] = e;
        }
    }
}

void PhysicsWorld2D::detect(Area2D& area, std::uint32_t slot) {
    found_.clear();
    // found_ is empty at this point, so diff reports an exit for whatever the area still lists.
    if (!area.monitoring_ || area.mask_ == 0) return;
    const ProxyRange own = ranges_[slot];
    const Candidates& c = candidates(area.mask_);
    // A new mark for each search makes the marks of earlier searches void without clearing marks_.
    const std::uint64_t mark = ++detector_mark_;
    found_slots_.clear();
    for (std::uint32_t i = own.first; i < own.first + own.count; ++i) {
        const ProxyBounds mine = bounds_[i];
        if (!mine.enabled) continue;
        // Only candidates across our width (and the widest of theirs) can touch; the slack covers rounding.
        const double half = mine.bound + c.widest;
        const double slack = 1e-9 * (std::abs(mine.x) + half) + 1e-9;
        const double from = mine.x - half - slack;
        const double to = mine.x + half + slack;
        auto it = std::lower_bound(c.sorted.begin(), c.sorted.end(), from,
                                   [](const Candidate& e, double x) { return e.x < x; });
        for (; it != c.sorted.end() && it->x <= to; ++it) {
            const Candidate& other = *it;
            // Skips switched-off shapes, the area's own shapes and objects already found, so an
            // object touching with several shapes is listed once.
            if (!other.enabled || other.slot == slot || marks_[other.slot] == mark) continue;
            const double dx = mine.x - other.x;
            const double dy = mine.y - other.y;
            const double reach = mine.bound + other.bound;
            // Squares avoid a root. Exact contact passes: dx 3, dy 4 and reach 5 compare 25 with
            // 25. For two circles this test is final; other pairs go on to the exact shape test.
            if (dx * dx + dy * dy > reach * reach) continue;
            if (!(mine.circle && other.circle) && !shapes_overlap(proxies_[i].shape, proxies_[other.proxy].shape))
                continue;
            marks_[other.slot] = mark;
            found_slots_.push_back(other.slot);
        }
    }
    // Slots follow the joining order, as the serials do.
    std::sort(found_slots_.begin(), found_slots_.end());
    for (std::uint32_t s : found_slots_) found_.push_back(objects_[s]);
}

// Both lists ascend by serial, so each loop walks them side by side. With old serials 1, 3, 5 and
// found 3, 4, the first loop reports exits for 1 and 5, the second an entry for 4. old refers to
// the area's own list, so it may be overwritten only after both loops.
void PhysicsWorld2D::diff(Area2D& area) {
    const auto& old = area.overlaps_;
    if (old == found_) return;  // the usual case: nothing entered or left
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
    // The order matters: sorting copies the bounds that refresh() has just placed, and detect
    // needs sorted lists.
    refresh();
    sort_candidates();
    reports_.clear();
    for (std::size_t slot = 0; slot < objects_.size(); ++slot) {
        CollisionObject2D* o = objects_[slot];
        if (!o || o->is_body()) continue;
        auto& area = static_cast<Area2D&>(*o);
        // An area that stopped monitoring is still visited while its list holds something, so that
        // the exits are reported and the list emptied.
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
        // Drops reports whose area or other object is gone, has left the tree or has joined
        // another world.
        if (!area || !other || area->world_.get() != this || other->world_.get() != this) continue;
        const auto& now = area->overlaps_;
        const auto at = std::lower_bound(now.begin(), now.end(), other, earlier);
        // An entry counts only while the object is still listed, an exit only while it is not. An
        // object that an earlier handler took out of the tree and put back has lost its listing,
        // so its waiting entry is dropped.
        if ((at != now.end() && *at == other) != r.entered) continue;
        // The casts rest on the kind: AREA has to mean an Area2D, and the other kinds a
        // PhysicsBody2D.
        if (other->is_body()) {
            auto* body = static_cast<PhysicsBody2D*>(other);
            r.entered ? area->emit_body_entered(body) : area->emit_body_exited(body);
        } else {
            auto* o = static_cast<Area2D*>(other);
            r.entered ? area->emit_area_entered(o) : area->emit_area_exited(o);
        }
    }
    if (reports_.empty()) reports_ = std::move(batch);  // keep the capacity
}

// --- sliding support

const std::vector<PhysicsWorld2D::SolidShape>& PhysicsWorld2D::solid_shapes(std::uint32_t mask) {
    const std::int64_t step = get_tree() ? get_tree()->physics_step_count() : -1;
    // Calls within one step share the lists. A plain move does not make them stale, so lists
    // already built keep the positions they were built with until the next step or a shape,
    // joining or leaving change.
    if (solids_stale_ || step != solids_step_) {
        refresh();
        for (Solids& s : solids_) s.built = false;
        solids_step_ = step;
        solids_stale_ = false;
    }
    auto it = std::find_if(solids_.begin(), solids_.end(), [&](const Solids& s) { return s.mask == mask; });
    if (it == solids_.end()) it = solids_.insert(solids_.end(), Solids{mask, {}, false});
    if (!it->built) {
        it->shapes.clear();
        for (std::uint32_t slot = 0; slot < objects_.size(); ++slot) {
            CollisionObject2D* o = objects_[slot];
            // Areas are left out, but the asking body is not: if its own layer is on the mask, its
            // shapes are in the list, and the object pointer in each entry tells them apart.
            if (!o || !o->is_body() || !(o->layer_ & mask)) continue;
            const ProxyRange range = ranges_[slot];
            for (std::uint32_t k = range.first; k < range.first + range.count; ++k)
                if (bounds_[k].enabled) it->shapes.push_back(SolidShape{o, proxies_[k].shape});
        }
        it->built = true;
    }
    // This is the cached list itself, not a copy, so a later call may refill it.
    return it->shapes;
}

}  // namespace engine
