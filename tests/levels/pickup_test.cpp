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
    const SceneElement lock{objects, "lock"}, keyIn{objects, "keyIn"}, socket{objects, "socket"},
        coinIn{objects, "coinIn"};
    // The key lies under a lid, the gem on a riser and is taken by a tap on the place in front of it, the coin is free.
    const Pickup pickups[3] = {{key, Key, "GetKey", lid}, {gemPlace, Gem, "GetGem", riser, 0.75f}, {coin, Coin}};
    // Side by side: the key goes into the lock where the finger is let go, the coin into the socket where the press
    // began.
    const ItemPlace placements[2] = {{lock, keyIn, Key}, {socket, coinIn, Coin, true}};

    PickupTest() {
        script.objects = &objects;
        script.init = [this] {
            initQuests({"GetKey", "GetGem"});
            initItems({{"Key", key, {}}, {"Gem", gem, {}}, {"Coin", coin, {}}});
            keyIn->visible = coinIn->visible = false;
        };
        script.processEvent = [this](InteractionEventType type) {
            if (type != Up) return;
            takePickups(pickups);
            for (const ItemPlace& place : placements) std::ignore = place.put();
        };
        startLevel(R"(
            thing "key" { at = {-6, 0, 0} }, thing "lid" { at = {-6, -4, 0} },
            thing "gem" { at = {0, 0, 2} }, thing "gemPlace" { at = {0, 0, 0}, size = 2 }, thing "riser" { at = {0, -4, 0} },
            thing "coin" { at = {6, 0, 0} },
            thing "lock" { at = {-0.6, 8, 0} }, thing "keyIn" { at = {-0.6, 8, -1}, solid = false },
            thing "socket" { at = {0.6, 8, 0} }, thing "coinIn" { at = {0.6, 8, -1}, solid = false })");
    }

    // Presses on one thing and lets go over its neighbour, near enough for a tap.
    static void slide(ElementRef from, ElementRef to) {
        press(pixelOf(from));
        moveTo(pixelOf(to), 10);
        release();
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

TEST_F(PickupTest, APlacementSpendsTheChosenItemWhereItsTapCounts) {
    takeItem(Key);
    takeItem(Coin);
    tap(lock);
    EXPECT_FALSE(keyIn->visible) << "nothing is chosen";

    tapSlot(1);
    tap(lock);
    EXPECT_FALSE(keyIn->visible || coinIn->visible) << "the coin does not fit the lock";
    slide(lock, socket);
    EXPECT_FALSE(coinIn->visible) << "the press began on the lock";
    slide(socket, lock);
    EXPECT_TRUE(coinIn->visible);
    EXPECT_FALSE(inventory[1]);

    tapSlot(0);
    slide(lock, socket);
    EXPECT_FALSE(keyIn->visible) << "the finger was let go over the socket";
    slide(socket, lock);
    EXPECT_TRUE(keyIn->visible);
    EXPECT_EQ(held(), 0);
}

}  // namespace
}  // namespace vellaro
