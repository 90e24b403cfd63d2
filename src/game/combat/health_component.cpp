/*
 * Keeps a record pointer in step with a buff manager, refreshing it on attachment, on tree entry
 * and on each compute_ok signal.
 */
#include "game/combat/health_component.h"

#include "game/tessel/tessel_buff_manager.h"

namespace game {

const engine::ClassInfo& HealthComponent::static_class_info() {
    static const engine::ClassInfo info = [] {
        engine::ClassInfo i("HealthComponent", &engine::Node::static_class_info());
        i.property("data", &HealthComponent::get_data, &HealthComponent::set_data);
        return i;
    }();
    return info;
}

void HealthComponent::set_buff_manager(TesselBuffManager* manager) {
    // Unsubscribe first, or the previous manager's recomputations would go on triggering refreshes
    // here.
    if (TesselBuffManager* old = buff_manager_.get()) old->compute_ok.disconnect(*this);
    buff_manager_ = manager;
    // Detaching keeps the last record in data_ instead of clearing it.
    if (!manager) return;
    manager->compute_ok.connect(*this, [this] { follow_manager(); });
    follow_manager();
}

void HealthComponent::enter_tree() { follow_manager(); }

void HealthComponent::follow_manager() {
    // Without a live manager a record given through set_data stays; with one, the next refresh
    // overwrites it.
    if (const TesselBuffManager* manager = buff_manager_.get()) data_ = manager->output_data();
}

void HealthComponent::damage(double value) {
    if (data_) data_->set_hp(data_->hp() - value);
}

}  // namespace game
