// TesselData: the base of the stat records the buff runtime computes (CharacterData). Stats are read and
// written by property name through the record's ClassInfo. Held through std::shared_ptr like every record.
#pragma once

#include "engine/core/record.h"

namespace game {

class TesselData : public engine::Record {
public:
    static const engine::ClassInfo& static_class_info();
};

}  // namespace game
