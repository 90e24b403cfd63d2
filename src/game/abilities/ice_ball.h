// IceBall: the ice projectile of IceShot and IceGround. It flies by its velocity; after every hit it deals it
// runs `hited_function` (IceShot's burst). Its hit box also sees enemy bodies (layer 3), so that get_enemys()
// lists the enemies it overlaps for a splash. The launcher says how long it lives. Owned by the effect that
// launched it.
#pragma once

#include <functional>
#include <vector>

#include "game/abilities/skill_bullet.h"

namespace engine {
class PhysicsBody2D;
}

namespace game {

class IceBall : public SkillBullet {
public:
    // Run after each hit the ball deals; nothing by default.
    std::function<void()> hited_function;

    // The bodies its hit box overlaps as of the last physics step.
    std::vector<engine::PhysicsBody2D*> get_enemys() const;

    void enter_tree() override;

private:
    bool connected_ = false;
};

}  // namespace game
