// Builder::get_a_simple_buff, the buff skills make in code, and how it behaves in a buff manager.
#include <gtest/gtest.h>

#include "engine/scene/scene_tree.h"
#include "game/global/builder.h"
#include "game/tessel/tessel_buff_manager.h"

using game::Builder;
using game::TesselBuffManager;
using Type = game::TesselConst::COMPUTE_TYPE;

// The four types differ in how a manager applies the value, not in how the buff is built, so one
// loop checks them all. With the three times at 0 and infinite set, such a buff counts as soon as
// it is added.
TEST(SimpleBuff, OneTempValueThatLastsUntilRemoved) {
    for (Type type : {Type::MORE, Type::INCREASE, Type::COMPLEX_MORE, Type::COMPLEX_INCREASE}) {
        const auto buff = Builder::get_a_simple_buff("toxic_resistance", 0.25, type);
        ASSERT_NE(buff, nullptr);
        EXPECT_EQ(buff->name, "");
        EXPECT_FALSE(buff->repeat);
        EXPECT_TRUE(buff->infinite);
        EXPECT_EQ(buff->prepare_time, 0);
        EXPECT_EQ(buff->active_time, 0);
        EXPECT_EQ(buff->cooldown_time, 0);
        const auto values = buff->compute_value_list();
        ASSERT_EQ(values.size(), 1u);
        EXPECT_EQ(values[0]->id, "temp");
        EXPECT_EQ(values[0]->type, type);
        EXPECT_EQ(values[0]->value, 0.25);
        EXPECT_EQ(values[0]->target_property, "toxic_resistance");
        EXPECT_EQ(values[0]->formual, "");
    }
    // Each call is a new buff.
    EXPECT_NE(Builder::get_a_simple_buff("damage", 1, Type::MORE), Builder::get_a_simple_buff("damage", 1, Type::MORE));
}

TEST(SimpleBuff, AShieldPairStaysOnUntilTakenOffAndThenLeavesNoTrace) {
    engine::SceneTree tree;
    auto* manager = tree.get_root()->add_child(std::make_unique<TesselBuffManager>());
    manager->compute_data()->set_toxic_resistance(2);
    manager->compute_data()->set_physical_resistance(0);
    // The setters above write to the base record only; compute() carries the values over to the
    // output record that is read next.
    manager->compute();
    const auto out = manager->output_data();
    // Both values are taken from the output before either buff is added. Toxic gives 2 * 0.06 =
    // 0.12, which MORE reads as 0.12 * 10 = 1.2 percent, so the buffed result is 2 * 1.012 =
    // 2.024.
    const auto toxic = Builder::get_a_simple_buff("toxic_resistance", out->toxic_resistance() * 0.06, Type::MORE);
    const auto physical =
        Builder::get_a_simple_buff("physical_resistance", out->physical_resistance() * 0.06, Type::MORE);
    manager->add_buff(toxic);
    manager->add_buff(physical);
    EXPECT_DOUBLE_EQ(manager->output_data()->toxic_resistance(), 2 * (1 + 0.12 * 10 / 100));
    EXPECT_EQ(manager->output_data()->physical_resistance(), 0);  // a value of 0 changes nothing
    // 600 steps are 10 s at 60 steps per second, and neither buff may run out in that time.
    tree.step_physics(600);
    EXPECT_TRUE(manager->has_buff(toxic));
    EXPECT_TRUE(manager->has_buff(physical));
    manager->remove_buff_list({toxic, physical});
    EXPECT_EQ(manager->buff_count(), 0u);
    EXPECT_DOUBLE_EQ(manager->output_data()->toxic_resistance(), 2);
}
