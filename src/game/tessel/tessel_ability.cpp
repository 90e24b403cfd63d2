/*
 * Casts an active skill and tracks the scenes it started. active() runs its checks in turn, builds
 * the prefab, takes the cost, starts the cooldown, places the scene and starts its countdown, then
 * activates the sub abilities by the same method. scenes_ refers to the running effects without
 * owning them, since the node tree does; un_active() ends them early. The cooldown is stored as a
 * point in the scene tree's elapsed time, so nothing has to tick it down.
 */
#include "game/tessel/tessel_ability.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/services.h"
#include "engine/scene/node2d.h"
#include "engine/scene/scene_tree.h"
#include "game/global/builder.h"
#include "game/resources/character_data.h"
#include "game/tessel/ability_scene.h"
#include "game/tessel/tessel_ability_container.h"

namespace game {

namespace {
// Same tolerance as the engine's timers: a cooldown of 1 s is over after 60 frames of 1/60 s.
constexpr double TIME_EPSILON = 1e-9;
}  // namespace

const engine::ClassInfo& TesselAbility::static_class_info() {
    static const engine::ClassInfo info = [] {
        engine::ClassInfo i("TesselAbility");
        i.field("id", &TesselAbility::id)
            .field("name", &TesselAbility::name)
            .field("desc", &TesselAbility::desc)
            .field("icon_path", &TesselAbility::icon_path)
            .field("cooldown", &TesselAbility::cooldown)
            .field("casting_time", &TesselAbility::casting_time)
            .field("running_time", &TesselAbility::running_time)
            .field("global", &TesselAbility::global)
            .field("scene", &TesselAbility::scene)
            .field("cost", &TesselAbility::cost)
            .field("cost_type", &TesselAbility::cost_type)
            .field("cost_value", &TesselAbility::cost_value)
            .field("is_sub_ability", &TesselAbility::is_sub_ability)
            .field("sub_ability", &TesselAbility::sub_ability);
        return i;
    }();
    return info;
}

// Cast at 12 s with a 5 s cooldown, ready_at_ is 17 and at 14.5 s this gives 2.5.
double TesselAbility::get_cooldown_left() const {
    const engine::SceneTree* tree = tree_.get();
    if (!tree) return 0;
    const double left = ready_at_ - tree->elapsed();
    return left > TIME_EPSILON ? left : 0;
}

// Magic may be spent to zero, health may not: 20 magic pays a cost of 20, 20 health does not. Any
// cost type other than MAGIC counts as health.
bool TesselAbility::can_pay(const CharacterData& caster) const {
    if (cost_type == COST_TYPE::MAGIC) return caster.magic() >= cost_value;
    return caster.hp() > cost_value;
}

bool TesselAbility::active(engine::Node& actor, CharacterData& caster) {
    // Set while the sub abilities are activated, so a sub that lists this ability again cannot
    // start it a second time.
    if (activating_) {
        engine::log_info("技能 {} 正在释放中, 不能再次释放", name);
        return false;
    }
    if (get_cooldown_left() > 0) {
        engine::log_info("技能 {} 冷却中, 还剩 {:.2f} 秒", name, get_cooldown_left());
        return false;
    }
    if (!can_pay(caster)) {
        engine::log_info("技能 {} 释放失败: {}不足", name, cost_type == COST_TYPE::MAGIC ? "魔法值" : "生命值");
        return false;
    }
    engine::SceneTree* tree = actor.get_tree();
    if (!tree) {
        engine::log_info("技能 {} 释放失败: 释放者不在场景树中", name);
        return false;
    }
    // The scene shares ownership of its ability, so an ability not held by a shared pointer is
    // refused.
    const TesselAbilityPtr self = weak_from_this().lock();
    if (!self) {
        engine::log_info("技能 {} 释放失败: 技能没有被共享持有", name);
        return false;
    }
    Builder* builder = engine::Services::exists() ? engine::Services::current().find<Builder>() : nullptr;
    if (!builder || scene.empty()) {
        engine::log_info("技能 {} 释放失败: 没有技能场景 {}", name, scene);
        return false;
    }
    // The prefab is checked before anything is paid.
    std::unique_ptr<engine::Node> node = builder->build(scene);
    auto* ability_scene = dynamic_cast<AbilityScene*>(node.get());
    if (!ability_scene) {
        engine::log_info("技能 {} 释放失败: {} 不是技能场景", name, scene);
        return false;
    }

    if (cost_type == COST_TYPE::MAGIC)
        caster.set_magic(caster.magic() - cost_value);
    else
        caster.set_hp(caster.hp() - cost_value);
    tree_ = tree;
    ready_at_ = tree->elapsed() + cooldown;

    // Set before add_child(), so the scene's code finds both when it enters the tree.
    ability_scene->actor = &actor;
    ability_scene->ability_data = self;
    engine::Node* parent = &actor;
    if (global) {
        parent = tree->get_current_scene() ? tree->get_current_scene() : tree->get_root();
        // A global skill starts where its caster stands.
        if (auto* actor_2d = dynamic_cast<engine::Node2D*>(&actor)) {
            const engine::Vec2 at = actor_2d->get_global_position();
            auto* parent_2d = dynamic_cast<engine::Node2D*>(parent);
            // The position is local to the parent: an unturned, unscaled parent at (100, 50) and a
            // caster at (130, 90) give (30, 40).
            ability_scene->set_position(parent_2d ? parent_2d->to_local(at) : at);
        }
    }
    parent->add_child(std::move(node));
    // The countdown needs the tree, so it starts after add_child(); ability_scene still points to
    // the node, now owned by the parent.
    ability_scene->start_countdown(running_time);
    std::erase_if(scenes_, [](const auto& s) { return !s.valid(); });
    scenes_.emplace_back(ability_scene);

    if (!is_sub_ability) {
        activating_ = true;
        active_sub_abilitys(actor, caster);
        activating_ = false;
    }
    return true;
}

void TesselAbility::un_active() {
    // Sub abilities keep their own scenes_, so their effects run on.
    for (const auto& scene_ref : scenes_)
        if (AbilityScene* s = scene_ref.get()) s->queue_free();
    scenes_.clear();
}

void TesselAbility::del_self() {
    un_active();
    if (TesselAbilityContainer* container = container_.get()) {
        // self keeps this object alive while the container lets go of it.
        if (const TesselAbilityPtr self = weak_from_this().lock()) container->remove_a_ability(self);
    }
}

int TesselAbility::active_sub_abilitys(engine::Node& actor, CharacterData& caster) {
    int count = 0;
    if (!sub_ability) return count;
    const auto subs = sub_ability->items;  // an activation may change the list
    for (const auto& item : subs)
        if (auto sub = item.as<TesselAbility>(); sub && sub.get() != this && sub->active(actor, caster)) ++count;
    return count;
}

std::vector<AbilityScene*> TesselAbility::running_scenes() const {
    std::vector<AbilityScene*> out;
    // queue_free() leaves a node in place for a while, so queued ones are filtered out.
    for (const auto& s : scenes_)
        if (AbilityScene* scene_node = s.get(); scene_node && !scene_node->is_queued_for_deletion())
            out.push_back(scene_node);
    return out;
}

}  // namespace game
