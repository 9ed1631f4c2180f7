#include <bit>

#include "engine/camera_stack.h"
#include "engine/level_base.h"
#include "engine/level_flow.h"
#include "engine/pointer.h"
#include "levels/common/refusal.h"
#include "tests/support/played_level.h"

namespace vellaro {
namespace {

using LevelBase::wasStamped;

ElementRef view() { return CameraControls::getCurrentCamera(); }

// Before the third blow the column's ice takes only the pick; after it, its key comes away whatever is in the hand.
TEST(Level55, TheKeyColumnGivesItsKeyOnlyOnceItsIceIsOff) {
    PlayedLevel level(55);
    level.playUntil("GetKey2");
    level.play("back to camFork2\n look -1.25 0\n tap key2Zoom\n use Pick key2Pickup\n tap key2Pickup");
    EXPECT_TRUE(wasStamped(level["columnPiece3"]));
    level.play("select none\n tap key2Pickup");
    EXPECT_FALSE(wasStamped(level["columnPiece4"]));
    EXPECT_TRUE(level["key2Pickup"]->usable);

    level.play("use Pick key2Pickup\n select Key1\n tap key2Pickup");
    EXPECT_FALSE(level["key2Pickup"]->usable);
    EXPECT_FALSE(level["item_key2"]->visible);
    EXPECT_FALSE(LevelBase::isQuestOpen("GetKey2"));
}

TEST(Level55, EitherKeyFitsEitherSocketButOneKeyTurnsNothing) {
    PlayedLevel level(55);
    level.playUntil("UseKey1AndKey2");
    level.play("back to camFork2\n tap keysGateZoom\n use Key2 key1Base\n wait 2");
    EXPECT_FALSE(wasStamped(level["key1Placed"]));
    level.play("use Key1 key2Base");
    EXPECT_TRUE(wasStamped(level["keysGate"]));
    EXPECT_TRUE(level["fork3Zoom"]->usable);
}

// The door follows the finger from where it was let go, and runs on by itself once it is past three quarters.
TEST(Level55, TheSmallDoorOpensOnlyPastThreeQuarters) {
    PlayedLevel level(55);
    level.playUntil("SolvePuzzle2");
    level.play("back to camFork1\n tap puzzle2Zoom\n use Handle p2HandleSlot\n drag item_handlePlaced 0 -1.2");
    EXPECT_NEAR(level["p2door"]->current, 0.6f, 0.02f);
    EXPECT_FALSE(level["p2b1"]->usable);

    level.play("drag item_handlePlaced 0 -0.4");
    EXPECT_FLOAT_EQ(level["p2door"]->current, 1);
    EXPECT_FALSE(level["item_handlePlaced"]->usable);
    EXPECT_TRUE(level["p2b1"]->usable && level["p2b4"]->usable);
}

// Turned towards each other, neither shape of a ring comes within three quarters of a slot of the other, also where
// the ring's value wraps round; let go, each slides back to its slot.
TEST(Level55, TheShapesOfARingCannotPassEachOther) {
    PlayedLevel level(55);
    level.playUntil("SolveRotationLeft");
    level.play("tap fork3Zoom\n look 1.25 0\n tap fork3LZoom");
    refusedAt = -1;
    level.play("turn square 1/4 about empR1Square");
    EXPECT_FLOAT_EQ(level["empR1Square"]->current, 0);
    // Held off, it knocks against the other shape.
    EXPECT_GE(refusedAt, 0);
    level.play("turn circle -1/4 about empR1Circle");
    EXPECT_FLOAT_EQ(level["empR1Circle"]->current, 0.875f);
    EXPECT_TRUE(LevelBase::isQuestOpen("SolveRotationLeft"));
}

// The first ring set opens the portal gate a little after a while; a save taken before it has done so carries on.
TEST(Level55, APartialOpeningOfThePortalGateGoesOnAfterARestore) {
    PlayedLevel level(55);
    level.playUntil("SolveRotationLeft");
    level.play("tap fork3Zoom\n look 1.25 0\n tap fork3LZoom\n turn square -1/2 about empR1Square");
    level.play("turn circle -1/4 about empR1Circle now\n wait 0.8 now");
    ASSERT_FALSE(LevelBase::isQuestOpen("SolveRotationLeft"));
    ASSERT_LT(level["portalGate"]->current, 0.2f);
    level.resume();
    level.play("wait 2");
    EXPECT_FLOAT_EQ(level["portalGate"]->current, 0.2f);
    EXPECT_FALSE(level["portalZoom"]->usable);
}

// The tap that puts the key in leaves the view where it is; the next one on the socket goes up to the key's maze.
TEST(Level55, TheKeysSocketLeadsToItsMazeOnlyOnceTheKeyIsIn) {
    PlayedLevel level(55);
    level.playUntil("UsePortalKey");
    level.play("back to camHintGate\n tap portalZoom\n tap finishClick");
    EXPECT_EQ(CameraControls::levelEndTimestamp, -1);
    level.play("use PortalKey placeKey");
    EXPECT_EQ(view(), level["camPortal"]);
    level.play("tap placeKey");
    EXPECT_EQ(view(), level["camNote3"]);
}

// What presses from the present viewpoint at an element's middle and around it, that far out, reach.
List<ElementRef> pressedAround(ElementRef element, float reach) {
    const Vector3 eye = CameraControls::getCurrentCamera()->gameObject->position();
    const Vector3 middle = element->gameObject->position();
    List<ElementRef> reached;
    for (const Vector3 offset : {Vector3::zero, {reach, 0, 0}, {-reach, 0, 0}, {0, reach, 0}, {0, -reach, 0}})
        reached.push_back(CameraControls::elementUnder({eye, (middle + offset - eye).normalized()}));
    return reached;
}

// The socket stays pressable once the key is in, and lies before the gate and among the arrows of the key's maze.
TEST(Level55, TheKeysSocketShieldsNeitherTheWayOutNorTheArrowsOfItsMaze) {
    PlayedLevel level(55);
    level.playThrough("UsePortalKey");
    for (const ElementRef reached : pressedAround(level["finishClick"], 2.5f)) EXPECT_EQ(reached, level["finishClick"]);
    level.play("tap placeKey");
    for (const char* arrow : {"secretButton1", "secretButton2", "secretButton3", "secretButton4"}) {
        for (const ElementRef reached : pressedAround(level[arrow], 0.3f)) EXPECT_EQ(reached, level[arrow]) << arrow;
    }
}

bool portalEffectShows() {
    return CameraControls::levelContainer->object().descendant("portalV3Effect")->activeInHierarchy();
}

TEST(Level55, ARestoredPortalWithItsKeyInShowsItsEffect) {
    PlayedLevel level(55);
    level.playThrough("UsePortalKey");
    ASSERT_TRUE(portalEffectShows());
    level.resume();
    EXPECT_TRUE(portalEffectShows());
}

// The block is the five mazes (880 bytes: the first one's shape is at 28), the three ring flags (880 to 882), the
// portal gate's wait (883) and where it opens partly to (887). A fresh level has no ring set.
TEST(Level55, AStateThatPlayCannotReachMakesTheSaveUnreadable) {
    const struct {
        const char* what;
        int offset, value;
        bool refused = true;
    } cases[] = {
        {"the first shape off its board", 28, 3},
        {"the portal gate open without its rings", 880, 1},
        {"both rings and the open gate", 880, 0x010101, false},
        {"a wait longer than any ring gives", 883, std::bit_cast<int>(2.0f)},
        {"the wait that a ring gives", 883, std::bit_cast<int>(0.75f), false},
        {"a partial opening without a ring", 887, std::bit_cast<int>(0.2f)},
        {"a partial opening to somewhere else", 887, std::bit_cast<int>(0.5f)},
    };
    for (const auto& each : cases)
        EXPECT_EQ(PlayedLevel(55).refusesSaveWith(each.offset, each.value), each.refused) << each.what;
}

}  // namespace
}  // namespace vellaro
