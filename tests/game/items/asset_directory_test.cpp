// The listing behind item icons: pictures under their logical names from the asset index, and every icon
// directory of the built resources holding pictures.
#include "game/items/asset_directory.h"

#include <gtest/gtest.h>

#include "engine/assets/asset_index.h"
#include "engine/core/log.h"
#include "game/items/inventory_item.h"
#include "game/items/item_texts.h"
#include "support/temp_dir.h"

// The index maps a logical .png name to the .svg it stands for, and the listing returns the
// logical names. Numbers in names are ordered by value: Bow2 comes before Bow10, where a plain
// text sort would give Bow1, Bow10, Bow2. The entry under nested/ must not appear, and an unknown
// directory gives an empty list. No picture is written to disk, so the names can only come from
// the index.
TEST(AssetDirectory, PicturesAreListedByTheirNamesDirectlyInTheDirectory) {
    test_support::TempDir dir;
    std::filesystem::create_directories(dir / "Assets");
    test_support::write_bytes(dir / "Assets/asset_index.json", R"({"pictures": {
        "Assets/Texture/Icons/Bows/Bow2.png": "Assets/Texture/Icons/Bows/Bow2.svg",
        "Assets/Texture/Icons/Bows/Bow10.png": "Assets/Texture/Icons/Bows/Bow10.svg",
        "Assets/Texture/Icons/Bows/Bow1.png": "Assets/Texture/Icons/Bows/Bow1.svg",
        "Assets/Texture/Icons/Bows/nested/Bow9.png": "Assets/Texture/Icons/Bows/nested/Bow9.svg"}})");
    engine::set_log_quiet(true);  // no sound index here
    const engine::AssetIndex index(dir.path());
    engine::set_log_quiet(false);
    const game::AssetDirectory list = game::index_asset_directory(index);
    EXPECT_EQ(list("Assets/Texture/Icons/Bows/"), (std::vector<std::string>{"Bow1.png", "Bow2.png", "Bow10.png"}));
    EXPECT_TRUE(list("Assets/Texture/Icons/Nothing/").empty());
}

// Runs through every combination of the three enums, so a newly added member is checked without a
// change here. The same item is reused, since each loop sets its own field before the directory is
// asked for. A failure prints the directory that has fewer than six pictures.
TEST(AssetDirectory, EveryIconDirectoryOfTheBuiltResourcesHasPictures) {
    const engine::AssetIndex index(ASCEND_RES_DIR);
    const game::AssetDirectory list = game::index_asset_directory(index);
    game::InventoryItem item;
    for (const auto type : game::Const::all_members<game::Const::EQUIPMENT_TYPE>()) {
        item.type = type;
        for (const auto weapon : game::Const::all_members<game::Const::WEAPONS_TYPE>()) {
            item.weapon_type = weapon;
            for (const auto ranged : game::Const::all_members<game::Const::RANGED_WEAPONS_TYPE>()) {
                item.ranged_weapon_type = ranged;
                EXPECT_GE(list(game::icon_directory(item)).size(), 6u) << game::icon_directory(item);
            }
        }
    }
}
