// The equipment slot: what it draws from the world's slots (pictures, backgrounds, tints) for each kind, that it
// follows only its own kind, and the tooltip its press asks for.
#include "game/ui/inventory/equipment_slot.h"

#include <gtest/gtest.h>

#include "engine/ui/texture_rect.h"
#include "inventory_fixture.h"

namespace inventory_test {
namespace {

// Each test puts an equipment slot scene into the game and drives it through the bus:
// equipment_up_ok and equipment_down_ok change what is worn, and load_save brings in the hero's
// record. The slot's get_item, icon texture, tint and background then show what it took from the
// signal. A press travels the other way, from the slot to the bus, where the base fixture's log
// records the tooltip request. A slot also has to pick up equipment that was put on before it
// existed.
class EquipmentSlotTest : public InventoryUiTest {
protected:
    // The slot is instantiated with its default kind and changed afterwards, so each use also
    // relies on the setter redrawing a slot that is already there.
    game::EquipmentSlot* make_slot(T type) {
        auto* slot = fixture.instance<game::EquipmentSlot>("Scene/UI/EquipmentSlot");
        slot->set_current_equipment_type(type);
        return slot;
    }
    static engine::TextureRect* icon(game::EquipmentSlot& slot) {
        return slot.get_node_as<engine::TextureRect>("%Icon");
    }
    static std::string background(game::EquipmentSlot& slot) {
        return slot.get_node_as<engine::TextureRect>("%Background")->get_texture();
    }
};

TEST_F(EquipmentSlotTest, EmptyShowsTheKindsPlaceholderDimmedAndWornShowsTheItemBright) {
    const struct {
        T type;
        const char* placeholder;
    } cases[] = {
        {T::头盔, "Assets/Texture/Icons/头盔/4.png"},       {T::胸甲, "Assets/Texture/Icons/胸甲/2.png"},
        {T::手套, "Assets/Texture/Icons/手套/7.png"},       {T::靴子, "Assets/Texture/Icons/靴子/1.png"},
        {T::皮带, "Assets/Texture/Icons/皮带/1.png"},       {T::裤子, "Assets/Texture/Icons/裤子/1.png"},
        {T::护身符, "Assets/Texture/Icons/护身符/25.png"},  {T::戒指, "Assets/Texture/Icons/戒指/1.png"},
        {T::武器, "Assets/Texture/Icons/Sword/Sword1.png"},
    };
    const engine::Color dim = engine::Color::from_hex("#636363");
    const engine::Color bright = engine::Color::from_hex("#FFFFFF");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.placeholder);
        game::EquipmentSlot* slot = make_slot(c.type);
        EXPECT_EQ(icon(*slot)->get_texture(), c.placeholder);
        EXPECT_EQ(icon(*slot)->get_modulate(), dim);
        EXPECT_EQ(background(*slot), "Assets/UI/Texture/ItemBgNull.png");

        // DEEP_YELLOW is the quality expected to give the purple background checked below.
        auto item = make_item("戴上的", Q::DEEP_YELLOW, c.type);
        // This picture matches none of the placeholders, not even the ring's 戒指/1.png, so seeing
        // it proves the icon came from the item.
        item->texture_path = "Assets/Texture/Icons/戒指/3.png";
        fixture.bus->equipment_up_ok.emit(c.type, item);
        EXPECT_EQ(slot->get_item(), item);
        EXPECT_EQ(icon(*slot)->get_texture(), "Assets/Texture/Icons/戒指/3.png");
        EXPECT_EQ(icon(*slot)->get_modulate(), bright);
        EXPECT_EQ(background(*slot), "Assets/UI/Texture/ItemBgPurple.png");

        // Taking the item off must restore all four things checked at the start: no item,
        // placeholder, dim tint and empty background.
        fixture.bus->equipment_down_ok.emit(c.type, item, true);
        EXPECT_EQ(slot->get_item(), nullptr);
        EXPECT_EQ(icon(*slot)->get_texture(), c.placeholder);
        EXPECT_EQ(icon(*slot)->get_modulate(), dim);
        EXPECT_EQ(background(*slot), "Assets/UI/Texture/ItemBgNull.png");
        // queue_free defers the removal, so a frame runs to let this slot go before the next case
        // makes its own.
        slot->queue_free();
        fixture.frames(1);
    }
}

TEST_F(EquipmentSlotTest, TheRangedWeaponShowsThePictureTheLayoutGivesIt) {
    game::EquipmentSlot* slot = make_slot(T::远程武器);
    EXPECT_EQ(icon(*slot)->get_texture(), "");
    // This kind is absent from the table above because its picture comes from the
    // placeholder_texture property. Setting the property must redraw the icon at once, without any
    // bus signal.
    slot->set("placeholder_texture", std::string("Assets/Texture/Icons/Bows/Bow1.png"));
    EXPECT_EQ(icon(*slot)->get_texture(), "Assets/Texture/Icons/Bows/Bow1.png");
}

TEST_F(EquipmentSlotTest, KindIsSetByNameAndFollowsOnlyItsOwnKind) {
    auto* slot = fixture.instance<game::EquipmentSlot>("Scene/UI/EquipmentSlot");
    // A slot whose kind was never set stands for 头盔, which is why the next step picks a different
    // kind.
    EXPECT_EQ(slot->get_current_equipment_type(), T::头盔);
    // The property takes the kind's name as text, while the getter returns the enum value.
    slot->set("current_equipment_type", std::string("戒指"));
    EXPECT_EQ(slot->get_current_equipment_type(), T::戒指);

    // A helmet put on now matches the slot's former kind only, so a slot that kept its old filter
    // would wrongly take it.
    fixture.bus->equipment_up_ok.emit(T::头盔, make_item("头盔"));
    EXPECT_EQ(slot->get_item(), nullptr);
    const auto ring = make_item("戒指", Q::BLUE, T::戒指);
    fixture.bus->equipment_up_ok.emit(T::戒指, ring);
    EXPECT_EQ(slot->get_item(), ring);
}

TEST_F(EquipmentSlotTest, ShowsWhatIsWornAlreadyAndWhatALoadBrings) {
    const auto worn = make_item("旧盔", Q::GOLD);
    // The signal is sent before the slot is made, so the slot cannot have heard it and has to read
    // the state already held by the world.
    fixture.bus->equipment_up_ok.emit(T::头盔, worn);
    game::EquipmentSlot* slot = make_slot(T::头盔);
    EXPECT_EQ(slot->get_item(), worn);

    const auto loaded = make_item("存档的盔", Q::BLUE);
    // The record is changed first and load_save sent after; the blue background confirms that the
    // slot is redrawn and not just given the new item.
    hero->set_quipment(T::头盔, loaded);
    fixture.bus->load_save.emit();
    EXPECT_EQ(slot->get_item(), loaded);
    EXPECT_EQ(background(*slot), "Assets/UI/Texture/ItemBgBlue.png");
}

TEST_F(EquipmentSlotTest, PressOpensTheUnequipFormOrClosesWhenEmpty) {
    game::EquipmentSlot* slot = make_slot(T::靴子);
    ASSERT_TRUE(fixture.click(*slot));
    // An empty slot still sends one request: a null item with down true and the other flags false.
    // With boots worn, only the item differs.
    EXPECT_EQ(log.tooltips, std::vector<TooltipCall>{(TooltipCall{nullptr, true, false, false, false, nullptr})});
    const auto boots = make_item("靴", Q::BLUE, T::靴子);
    fixture.bus->equipment_up_ok.emit(T::靴子, boots);
    log.tooltips.clear();
    // The same sound can play again only after a frame, so without this step the second click
    // might not be heard and the count of two below would fail.
    fixture.frames(1);
    ASSERT_TRUE(fixture.click(*slot));
    ASSERT_EQ(log.tooltips.size(), 1u);
    EXPECT_EQ(log.tooltips[0], (TooltipCall{boots, true, false, false, false, nullptr}));
    EXPECT_EQ(clicks_played(), 2);
}

}  // namespace
}  // namespace inventory_test
