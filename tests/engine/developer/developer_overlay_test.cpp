/*
 * Works the developer panels through clicks at fixed pixels and through keys, then checks what
 * became of the level. Flags on the scene driver open the panels, and the click positions depend
 * on their layout, so moving a button or a cell means changing the numbers here.
 */
#include <algorithm>

#include "engine/scene_driver.h"
#include "platform/core/input.h"
#include "tests/support/level_test.h"

namespace vellaro {
namespace {

using namespace CameraControls;

struct DeveloperOverlayTest : LevelTest {
    static SceneDriver& driver() { return *mainCamera->object().get<SceneDriver>(); }

    static void type(char letter) {
        Input::feedKey(Input::Key{letter}, true);
        Input::feedKey(Input::Key{letter}, false);
        step(2);
    }

    // The grid has to be open, since its object is looked up without a check.
    static long previews() {
        return std::ranges::count_if(GameObject::find("DebugCameras")->children(), &GameObject::activeSelf);
    }
};

TEST(ViewpointGrid, CaptionsAreTheWordsOfTheName) {
    EXPECT_EQ(ViewpointGrid::captionOf("wall.camThroughPortal"), "Through Portal");
}

TEST_F(DeveloperOverlayTest, GridPagesThroughTheViewpointsAndJumpsToOne) {
    // The name contains "cam" but belongs to a thing, so it must not get a cell.
    std::string views = "thing 'scam' {},";
    for (int i = 1; i < 30; ++i) views += "view 'cam" + std::to_string(i) + "' {},";
    startLevel(views);
    driver().drawDebugLevelSelect = true;
    const Vector2 nextPage{650, 200}, secondCell{200, 1100};
    // With camMain there are 30 viewpoints, 24 to a page. The grid opens on the full page, so
    // three clicks show 6, 24 and 6 again.
    for (const int shown : {6, 24, 6}) {
        clickPanel(nextPage);
        EXPECT_EQ(previews(), shown);
    }
    clickPanel(secondCell);
    settle();
    // camMain to cam23 fill the first page, which makes cam25 the second cell of the next.
    EXPECT_EQ(getCurrentCamera()->name, "cam25");
    EXPECT_FALSE(GameObject::find("DebugCameras"));
}

TEST_F(DeveloperOverlayTest, ButtonsGiveItemsAndKeysSaveAndRestore) {
    startLevel(R"(thing "key" {}, thing "gem" {})");
    LevelBase::initItems({{"Key", element("key"), {}}, {"Gem", element("gem"), {}}});
    // Saved while the inventory is empty, so the restore below has to remove the item again.
    type('U');
    driver().drawDebugItems = true;
    clickPanel({100, 1280 - 40});
    ASSERT_TRUE(inventory[0]);
    EXPECT_EQ(inventory[0]->itemId, 1);
    EXPECT_TRUE(element("gem")->visible);

    const ObjectRef copy = inventory[0]->gameObject;
    type('I');
    EXPECT_FALSE(inventory[0] || copy);
}

}  // namespace
}  // namespace vellaro
