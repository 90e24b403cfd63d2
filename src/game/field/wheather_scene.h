// WheatherScene: the base of every weather effect the world places under its `Wheathers` container. It keeps
// the weather's record (informational) and lets the effects reach the hero; disappear() gives back what an
// effect took from the hero's base record and removes the effect at the end of the frame. What a weather looks
// and sounds like is its prefab's (particles on a screen layer, AmbientSound timers). Owned by the world's
// weather container.
#pragma once

#include <memory>

#include "engine/scene/node.h"
#include "game/records/wheather_data.h"
#include "game/resources/character_data.h"

namespace game {

class Player;

class WheatherScene : public engine::Node {
public:
    WheatherScene() = default;
    ~WheatherScene() override = default;

    static const engine::ClassInfo& static_class_info();
    const engine::ClassInfo& class_info() const override { return static_class_info(); }

    std::shared_ptr<WheatherData> wheather_info;

    // Returns what the effect took from the hero (if anything) and removes the effect at the end of the frame.
    virtual void disappear();

    void ready() override;

protected:
    // The effect's own start, once the effect is in the field.
    virtual void arrive() {}
    // The registered hero, or nullptr when there is none.
    static Player* hero();
    // The hero's base record (its buff manager's compute record), or null without a hero.
    static CharacterDataPtr hero_base_record();

    // Lowers one stat of the hero's base record by `amount` through its setter, so the record's limits apply,
    // and remembers the drop that actually happened; give_back() returns exactly that drop to the same record.
    // The output stats follow at the hero's next recomputation.
    using StatGetter = double (CharacterData::*)() const;
    using StatSetter = void (CharacterData::*)(double);
    // `property` names the stat for the hero's saves, which leave the drop out.
    void take_from_hero(const char* property, StatGetter get, StatSetter set, double amount);
    void give_back();

private:
    std::weak_ptr<CharacterData> taken_from_;
    StatGetter taken_get_ = nullptr;
    StatSetter taken_set_ = nullptr;
    double taken_ = 0;
};

}  // namespace game
