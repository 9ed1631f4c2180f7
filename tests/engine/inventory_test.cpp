/*
 * Follows items from the scene into the inventory slots and out again. takeItem puts a copy into a
 * slot and run lets it fly there, tapSlot sets selectedItemIndex, and removeUsedItem drops what is
 * selected.
 */
#include "frontend/in_game_widgets.h"
#include "platform/core/device.h"
#include "tests/support/level_test.h"

namespace vellaro {
namespace {

using namespace CameraControls;
using namespace LevelBase;

enum Items { Key, Gem };

struct InventoryTest : LevelTest {
    InventoryTest() {
        // The level has to start first, because initItems needs its elements.
        startLevel(R"(thing "key" { at = {3, 2, 0}, thing "bit" {} }, thing "gem" { size = {2, 4, 4} })");
        initItems({{"Key", element("key"), {0, 0, 0, 0, 0, 90, 0.25f}}, {"Gem", element("gem"), {}}});
    }
};

TEST_F(InventoryTest, ItemFliesFromTheSceneToItsSlotOnAnyScreen) {
    ASSERT_TRUE(takeItem(Key));
    GameObject& copy = *inventory[0]->gameObject;
    EXPECT_THAT(copy.position(), IsNear(Vector3{3, 2, 0}, 1e-3f));
    EXPECT_EQ(copy.child("bit")->layer, Layer::named("Item"));
    run(0.6f);
    EXPECT_FALSE(element("key")->gameObject->activeSelf());
    EXPECT_EQ(copy.localScale(), Vector3::all(0.25f));

    for (const int width : {720, 1000}) {
        Screen::width = width;
        step(2);
        EXPECT_THAT(pixelOf(copy.position()), IsNear(InGameUI::slots[0]->rect().screenPosition(), 0.5f));
    }
}

TEST_F(InventoryTest, SlotShowsTheOtherLookAndFitsAnItemWithoutAPose) {
    itemAltObjects[Key] = element("gem");
    itemTransforms.clear();
    takeItem(Key);
    run(0.6f);
    EXPECT_FALSE(element("key")->visible);
    EXPECT_TRUE(element("gem")->visible);
    // Without a pose the scale comes from the gem's size: half of {2, 4, 4} is {1, 2, 2}, whose
    // length is 3, and 0.5 / 3 fits that to the slot.
    EXPECT_EQ(inventory[0]->gameObject->localScale(), Vector3::all(0.5f / 3));
}

TEST_F(InventoryTest, TapsSelectAndUseRemoves) {
    takeItem(Key);
    takeItem(Gem);
    // Nothing is selected yet, so both items must stay.
    removeUsedItem();
    // A second tap on the same slot deselects, and a tap on the empty slot 4 leaves the selection
    // alone.
    for (const auto& [slot, selected] : {std::pair{1, 1}, {1, -1}, {0, 0}, {4, 0}, {1, 1}}) {
        tapSlot(slot);
        EXPECT_EQ(selectedItemIndex, selected);
    }
    EXPECT_TRUE(usingItem(Gem));
    EXPECT_FALSE(usingItem(Key));

    const ObjectRef copy = inventory[1]->gameObject;
    removeUsedItem();
    EXPECT_FALSE(copy);
    EXPECT_FALSE(usingItem(Gem));
    EXPECT_TRUE(inventory[0]);
}

TEST_F(InventoryTest, SeventhItemStaysAndShakesTheOthersOnce) {
    for (int i = 0; i < inventorySlots; ++i) takeItem(Gem);
    EXPECT_FALSE(takeItem(Key));
    EXPECT_TRUE(element("key")->visible);
    run(0.5f);
    EXPECT_NEAR(inventorySlotPositions[0]->localScale().x, 1.5f, 1e-3f);

    takeItem(Key);
    selectedItemIndex = 0;
    removeUsedItem();
    // The shake peaks at 0.5 s and is over by 1.05 s. Had the second refusal begun it anew, the
    // anchors would now be near their peak again. The slot emptied meanwhile must return to scale
    // one too.
    run(0.55f);
    for (const ObjectRef& anchor : inventorySlotPositions) EXPECT_EQ(anchor->localScale(), Vector3::one);
}

}  // namespace
}  // namespace vellaro
