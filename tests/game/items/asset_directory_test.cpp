// The file listing behind item icons: generated pictures under their logical names, and every icon
// directory of the built resources holding pictures.
#include "game/items/asset_directory.h"

#include <gtest/gtest.h>

#include "game/items/inventory_item.h"
#include "game/items/item_texts.h"
#include "support/temp_dir.h"

TEST(AssetDirectory, GeneratedPicturesAreListedByTheirLogicalNames) {
    test_support::TempDir dir;
    const auto bows = dir / "Assets/Texture/Icons/Bows";
    std::filesystem::create_directories(bows / "nested");
    for (const char* file : {"Bow2.svg", "Bow1.svg", "Bow3.png", "Bow3.svg", "notes.txt", "nested/Bow9.svg"})
        test_support::write_bytes(bows / file, "x");
    const game::AssetDirectory list = game::file_asset_directory(dir.path());
    EXPECT_EQ(list("Assets/Texture/Icons/Bows/"), (std::vector<std::string>{"Bow1.png", "Bow2.png", "Bow3.png"}));
    EXPECT_TRUE(list("Assets/Texture/Icons/Nothing/").empty());
}

TEST(AssetDirectory, EveryIconDirectoryOfTheBuiltResourcesHasPictures) {
    const game::AssetDirectory list = game::file_asset_directory(ASCEND_RES_DIR);
    game::InventoryItem item;
    for (const auto type : game::Const::all_members<game::Const::EQUIPMENT_TYPE>()) {
        item.type = type;
        for (const auto weapon : game::Const::all_members<game::Const::WEAPONS_TYPE>()) {
            item.weapon_type = weapon;
            for (const auto ranged : game::Const::all_members<game::Const::RANGED_WEAPONS_TYPE>()) {
                item.ranged_weapon_type = ranged;
                EXPECT_FALSE(list(game::icon_directory(item)).empty()) << game::icon_directory(item);
            }
        }
    }
}
