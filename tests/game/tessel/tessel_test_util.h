// Helpers shared by the buff runtime tests: buffs made from a short list of modifications.
#pragma once

#include <initializer_list>
#include <memory>
#include <string>

#include "game/tessel/tessel_base_buff.h"

namespace tessel_test {

using Type = game::TesselConst::COMPUTE_TYPE;

struct Mod {
    std::string property;
    Type type;
    double value;
};

inline game::TesselComputeDataPtr compute_value(const Mod& mod, std::string id = "t") {
    auto v = std::make_shared<game::TesselComputeData>();
    v->id = std::move(id);
    v->target_property = mod.property;
    v->type = mod.type;
    v->value = mod.value;
    return v;
}

template <class Buff = game::TesselBaseBuff>
std::shared_ptr<Buff> buff(std::initializer_list<Mod> mods, std::string name = "测试") {
    auto b = std::make_shared<Buff>();
    b->name = std::move(name);
    for (const auto& m : mods) b->add_compute_value(compute_value(m));
    return b;
}

}  // namespace tessel_test
