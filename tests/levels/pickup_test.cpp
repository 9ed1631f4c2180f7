#include "levels/common/pickup.h"

#include "tests/support/level_test.h"

namespace vellaro {
namespace {

using namespace CameraControls;
using namespace LevelBase;
using enum InteractionEventType;

enum Items { Key, Gem, Coin };

struct PickupTest : LevelTest {
    ObjectTable objects;
    const SceneElement camMain{objects, "camMain"}, key{objects, "key"}, lid{objects, "lid"}, gem{objects, "gem"};
    const SceneElement gemPlace{objects, "gemPlace"};
    const SceneElement riser{objects, "riser"}, coin{objects, "coin"};
    // The key lies under a lid, the gem on a riser and is taken by a tap on the place in front of it, the coin is free.
    const Pickup pickups[3] = {{key, Key, "GetKey", lid}, {gemPlace, Gem, "GetGem", riser, 0.75f}, {coin, Coin}};

    PickupTest() {
        script.objects = &objects;
        script.init = [this] {
            initQuests({"GetKey", "GetGem"});
            initItems({{"Key", key, {}}, {"Gem", gem, {}}, {"Coin", coin, {}}});
        };
        script.processEvent = [this](InteractionEventType type) {
            if (type == Up) takePickups(pickups);
        };
        startLevel(R"(
            thing "key" { at = {-6, 0, 0} }, thing "lid" { at = {-6, -4, 0} },
            thing "gem" { at = {0, 0, 2} }, thing "gemPlace" { at = {0, 0, 0}, size = 2 }, thing "riser" { at = {0, -4, 0} },
            thing "coin" { at = {6, 0, 0} })");
    }

    static int held() {
        int count = 0;
        for (const auto& slot : inventory) count += slot ? 1 : 0;
        return count;
    }
};

// A door or lid that has only been set going, and has not moved yet, already lets the tap through.
TEST_F(PickupTest, ACoverWithNoMarkLetsGoOnceItHasBeenSetGoing) {
    tap(key);
    EXPECT_EQ(held(), 0);
    EXPECT_TRUE(isQuestOpen("GetKey"));

    stampNow(lid, 1, 5);
    tap(key);
    EXPECT_TRUE(inventory[0] && inventory[0]->itemId == Key);
    EXPECT_FALSE(key->visible);
    EXPECT_FALSE(isQuestOpen("GetKey"));
}

TEST_F(PickupTest, ACoverWithAMarkLetsGoOnlyPastIt) {
    for (const float risen : {0.5f, 0.75f}) {
        riser->current = risen;
        tap(gemPlace);
        EXPECT_EQ(held(), 0) << risen;
    }
    riser->current = 0.8f;
    tap(gemPlace);
    EXPECT_TRUE(inventory[0] && inventory[0]->itemId == Gem);
    EXPECT_FALSE(gem->visible);
    EXPECT_FALSE(gemPlace->visible) << "the place goes with the gem, so that a second tap takes nothing";
    EXPECT_FALSE(isQuestOpen("GetGem"));
    tap(gemPlace);
    EXPECT_EQ(held(), 1);
}

TEST_F(PickupTest, APickupWithNoCoverIsTakenAtOnceAndSolvesNothing) {
    tap(coin);
    EXPECT_EQ(held(), 1);
    EXPECT_FALSE(coin->visible);
    EXPECT_EQ(openQuests.size(), 2);
}

}  // namespace
}  // namespace vellaro
