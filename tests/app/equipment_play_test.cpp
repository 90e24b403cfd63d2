// Wearing gear through the real binary: a bag filled to its 50 cells from the HUD's item button, eleven items
// put on from the first cell (so at least one is a swap while the bag is full), nothing lost or doubled, the
// tooltip's closing rules, then taking an item off into a full bag refused with "背包已满", and the same state
// after --continue.
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "game/global/const.h"
#include "game/items/inventory.h"
#include "game/resources/character_data.h"
#include "support/scripted_play.h"

namespace {

constexpr int BAG_SIZE = 50;
constexpr int EQUIPS = 11;  // one more than there are kinds, so a swap must happen
// The level-up that brought the reward shows its summary once the popup is answered; Escape closes it.
const std::string PAST_THE_SUMMARY = "expect_visible LevelUpAnimation\nkey Escape\nstep 2\n";
// With seed 3 the eleven items put on include a chest piece.
const std::string WORN_KIND = "胸甲";
// Escape closes a level-up summary the fight may have brought, takes the open page home, and on the home page
// closes the game as the window's close button does; the script ends with the game.
const std::string CLOSE = "key Escape\nstep 1\nkey Escape\nstep 1\nkey Escape\nstep 1\nquit\n";

test_support::GameRun play(const test_support::TempDir& saves, const std::string& mode, const std::string& script) {
    // The item button is one of the developer's.
    return test_support::run_script(saves, mode + " --slot 1 --seed 4 --dev", script);
}

// Presses the item button until more items than the bag holds are on their way, and lets them land.
std::string fill_the_bag(int presses) {
    std::string s = "click ShowMoreBtn\nstep 30\n";
    for (int i = 0; i < presses; ++i) s += "click GetEquipmentBtn\n";
    return s + "step 150\nclick ShowMoreBtn\nstep 30\nclick InventoryBtn\nstep 2\n" +
           "expect_text Inventory/CapacityLabel \"容量 50 / 50\"\n";
}

struct Saved {
    std::int64_t bag = -1;
    std::vector<std::string> worn;  // kind names, in kind order
};

Saved saved(const test_support::TempDir& saves) {
    const test_support::SavedSlots slots(saves);
    Saved out;
    if (auto bag = slots.get("inventory").as<game::Inventory>()) out.bag = bag->count();
    auto hero = slots.get("player_compute_data").as<game::CharacterData>();
    if (hero && hero->quipments())
        for (const auto& [key, value] : *hero->quipments())
            if (!value.is_nil())
                if (const auto* kind = std::get_if<std::int64_t>(&key))
                    out.worn.emplace_back(game::Const::name_of(static_cast<game::Const::EQUIPMENT_TYPE>(*kind)));
    return out;
}

TEST(EquipmentPlay, SwapsWithAFullBagLoseNothingAndTakingOffIntoAFullBagIsRefused) {
    test_support::TempDir saves;
    // The first level's reward popup comes at once; after it the field gives no overlay for a while.
    // The first full bag of the run is opened with the automatic recycling offered over it.
    std::string script = "wait 7\nexpect_text Popup/TitleLabel 升级！获得奖励\nclick Popup/YesBtn\nstep 2\n" +
                         PAST_THE_SUMMARY + fill_the_bag(BAG_SIZE + 6) +
                         "expect_visible AutoRecyclePanel\nclick AutoRecyclePanel/CancelBtn\nstep 1\n";
    for (int i = 0; i < EQUIPS; ++i)
        script +=
            "click Inventory/Items/Cell0\nexpect_text ItemToolTip/UseBtn 装备\nclick ItemToolTip/UseBtn\nstep 1\n"
            "expect_hidden ItemToolTip\nclick PropertyContrast\nstep 1\n";
    // Full again, then an item off: refused, nothing moves.
    // The tooltip's closing rules: a second press on the shown item closes it, the next opens it again, and going
    // home closes it.
    script +=
        "click Inventory/Items/Cell0\nexpect_visible ItemToolTip\nclick Inventory/Items/Cell0\n"
        "expect_hidden ItemToolTip\nclick Inventory/Items/Cell0\nexpect_visible ItemToolTip\n";
    script += "key Escape\nstep 1\nexpect_hidden ItemToolTip\n" + fill_the_bag(BAG_SIZE) + "click Inventory/Slot" +
              WORN_KIND + "\n" +
              "expect_text ItemToolTip/UseBtn 卸下\nclick ItemToolTip/UseBtn\nstep 1\n"
              "expect_text Tips/TextLabel 背包已满\nexpect_text Inventory/CapacityLabel \"容量 50 / 50\"\n";
    const auto first = play(saves, "--new-game 穿戴者", script + CLOSE);
    ASSERT_EQ(first.status, 0) << first.output;
    const Saved worn = saved(saves);
    ASSERT_GE(worn.worn.size(), 2u);
    ASSERT_LT(worn.worn.size(), static_cast<std::size_t>(EQUIPS));
    EXPECT_EQ(worn.bag, BAG_SIZE);

    // The next start finds the same bag and the same worn kinds (Escape answers the offline popup, closes a
    // level-up summary if one came, and closes the game on the home page).
    const auto again = play(saves, "--continue", "step 10\nkey Escape\nstep 1\nkey Escape\nstep 1\nkey Escape\nquit\n");
    ASSERT_EQ(again.status, 0) << again.output;
    const Saved after = saved(saves);
    EXPECT_EQ(after.bag, BAG_SIZE);
    EXPECT_EQ(after.worn, worn.worn);
}

}  // namespace
