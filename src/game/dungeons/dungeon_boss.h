// The boss a dungeon row names, as the dungeon screens show it: its name and its portrait (the head of its skin).
#pragma once

#include <string>

namespace game {

class DungeonData;

struct DungeonBoss {
    static constexpr const char* PORTRAIT = "Assets/Characters/Enemies/%s/Head.png";

    std::string name;
    std::string portrait;  // empty when the dungeon-enemy table lacks the boss
};

DungeonBoss boss_of(const DungeonData& dungeon);

}  // namespace game
