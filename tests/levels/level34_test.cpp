#include <bit>
#include <cstring>

#include "engine/camera_stack.h"
#include "engine/inventory.h"
#include "engine/level_base.h"
#include "levels/episode2/level34/script.h"
#include "platform/scene/game_object.h"
#include "tests/support/played_level.h"

namespace vellaro {
namespace {

using Level34::state;
using LevelBase::isQuestOpen, LevelBase::stateSet, LevelBase::wasStamped;

// The places in the block: the ten slots, the nine pillars, their nine starts, the direction of the columns and the
// toggle's wait, the viewpoint, the nine segments and the last thing the beam struck.
constexpr int slots = 0, pillars = 14, starts = 54, up = 94, numb = 95, viewpoint = 99, segments = 103, lastHit = 143,
              blockSize = 147;
// Registry places.
constexpr int pot49 = 0, centerColumnRotate1 = 20, leftColumnRotate1 = 38, camMain = 175, pillarBottomRight = 185;

bool gateIsLit() {
    const ObjectRef light = GameObject::find("portalV3Effect");
    return light && light->activeInHierarchy();
}

// Six things in the inventory, so that nothing more goes in.
void fillInventory(PlayedLevel& level) {
    for (int i = 0; i < CameraControls::inventorySlots; ++i) {
        if (!CameraControls::inventory[i]) CameraControls::takeItem(level["pot2"], Level34::Item_Key, false, false);
    }
}

void setBoard(const Level34::Slots& keys) { state.blockSlots = keys; }

TEST(Level34, ElementsKeepTheirPlacesInTheRegistryAndTheListsTakeTheNumberedNames) {
    PlayedLevel level(34);
    PlayedLevel::expectRegistry(288, {{pot49, "pot49"},
                                      {48, "empty"},
                                      {49, "empty.item_portalKeyPlaced"},
                                      {97, "segmentClicker10"},
                                      {106, "segmentClicker1"},
                                      {108, "empSegment"},
                                      {camMain, "camMain"},
                                      {187, "empPillarBottomRight.pillarBottomRight.Empty"},
                                      {287, "pot31.pot31_3"}});
    using namespace LevelBase34;
    ASSERT_EQ(potList.size(), 14);
    EXPECT_EQ(potList[0]->name, "pot2") << "jars go by their numbers";
    EXPECT_EQ(potList[13]->name, "pot88");
    EXPECT_EQ(segmentClickerList[0]->name, "segmentClicker1");
    EXPECT_EQ(segmentClickerList[9]->name, "segmentClicker10");
    EXPECT_EQ(segmentList.size(), 10) << "empSegment is a name of its own";
    EXPECT_EQ(segmentList[6]->name, "empsegment7.segment7");
    EXPECT_NE(empty.get(), Empty.get());
    EXPECT_EQ(empsegmentList.size(), 2);
    EXPECT_EQ(HitButtonList[1]->name, "empColumnMid.centerColumnRotate3.HitButton2");
    EXPECT_EQ(camCenterTempleLeftViaList[0]->name, "camCenterTempleLeftVia1");
}

TEST(Level34, AFreshBlockHoldsSlotTwosKeyThePillarsAndTheSegmentsInTheirOrder) {
    PlayedLevel level(34);
    const Bytes block = level.savedBlock(blockSize);
    EXPECT_EQ(PlayedLevel::int32At(block, slots), 10);
    for (int n = 0; n < 10; ++n) EXPECT_EQ(block[slots + 4 + n], n == 1 ? 1 : 0) << "slot " << n + 1;
    const struct {
        int offset, value;
    } expected[] = {{pillars, 9},
                    {pillars + 4, pillarBottomRight},
                    {pillars + 8, 190},
                    {starts, 9},
                    {segments, 9},
                    {segments + 4, leftColumnRotate1},
                    {segments + 16, centerColumnRotate1},
                    {viewpoint, camMain}};
    for (const auto& each : expected) EXPECT_EQ(PlayedLevel::int32At(block, each.offset), each.value) << each.offset;
    EXPECT_EQ(block[up], 0);
    float idle;
    std::memcpy(&idle, &block[numb], 4);
    EXPECT_EQ(idle, -1);
}

// The board has one flag a slot, the pillars and the segments are the level's own nine, and the toggle waits at most
// two seconds; anything else is not this level's save.
TEST(Level34, ValuesOutOfTheirRangesMakeTheSaveUnreadable) {
    const int two = std::bit_cast<int>(2.0f), three = std::bit_cast<int>(3.0f);
    const struct {
        const char* what;
        std::initializer_list<std::pair<int, int>> patches;
        bool refused;
    } cases[] = {
        {"a board of eleven slots", {{slots, 11}}, true},
        {"the pillars in another order", {{pillars + 4, 190}, {pillars + 8, pillarBottomRight}}, true},
        {"a jar for a pillar", {{pillars + 4, pot49}}, true},
        {"eight segments", {{segments, 8}}, true},
        {"a jar for a segment", {{segments + 4, pot49}}, true},
        {"a toggle waiting two seconds", {{numb, two}}, false},
        {"a toggle waiting three seconds", {{numb, three}}, true},
        {"a jar for the viewpoint", {{viewpoint, pot49}}, true},
        {"a jar that the beam struck", {{lastHit, pot49}}, false},
    };
    for (const auto& each : cases) {
        PlayedLevel level(34);
        EXPECT_EQ(level.refusesSaveWith(each.patches), each.refused) << each.what;
    }
}

// Each pattern opens its door once; a door stays open whatever the board does later, and a key more breaks a pattern.
TEST(Level34, ThePatternsOpenTheirDoorsOnceAndExactly) {
    PlayedLevel level(34);
    level.stage.run(0.5f);
    EXPECT_FALSE(wasStamped(level["doorLeftTemple"])) << "the starting board opens nothing";

    setBoard({0, 0, 0, 1, 0, 0, 1, 1, 0, 0});
    level.stage.run(0.1f);
    EXPECT_TRUE(wasStamped(level["doorLeftTemple"]));
    EXPECT_TRUE(level["leftTempleZoomInside"]->usable);
    setBoard({});
    level.stage.run(3);
    EXPECT_EQ(level["doorLeftTemple"]->current, 1) << "taking the keys back shuts nothing";

    setBoard({1, 1, 1, 1, 1, 0, 0, 0, 0, 1});
    level.stage.run(3);
    EXPECT_FALSE(wasStamped(level["doorMiddleTemple"])) << "a sixth key breaks the middle door's pattern";
    setBoard({1, 1, 1, 1, 1, 0, 0, 0, 0, 0});
    level.stage.run(3);
    EXPECT_TRUE(wasStamped(level["doorMiddleTemple"]));
    EXPECT_FALSE(isQuestOpen("OpenMiddleGate"));
    EXPECT_TRUE(level["centerTempleZoomGoInside"]->usable);

    EXPECT_FALSE(level["note3"]->usable);
    setBoard({1, 1, 1, 0, 1, 1, 0, 0, 1, 1});
    level.stage.run(3);
    EXPECT_TRUE(wasStamped(level["note3Lid"]));
    EXPECT_TRUE(level["note3"]->usable);
    EXPECT_FALSE(wasStamped(level["doorRightTemple"]));
}

// Slots are tapped for their keys and take a key let go over them; a full slot takes no other, an empty one gives none.
TEST(Level34, ASlotGivesItsKeyAndTakesOneOnlyWhenEmpty) {
    PlayedLevel level(34);
    level.play("tap centerTempleZoomInfront\n tap centerTempleZoomInFrontPuzzle\n tap segmentClicker1");
    EXPECT_FALSE(PlayedLevel::holds(Level34::Item_Key)) << "slot 1 is empty";
    level.play("tap segmentClicker2");
    EXPECT_TRUE(PlayedLevel::holds(Level34::Item_Key));
    EXPECT_FALSE(state.blockSlots[1]);
    EXPECT_FALSE(level["item_placedKey2"]->visible);
    level.play("use Item_Key segmentClicker5");
    EXPECT_FALSE(PlayedLevel::holds(Level34::Item_Key));
    EXPECT_TRUE(state.blockSlots[4]);
    EXPECT_TRUE(level["item_placedKey5"]->visible);
    EXPECT_EQ(level["segment5"]->current, 1) << "the slot's bar stands out";
    EXPECT_EQ(level["segment2"]->current, 0);
}

// A pillar let go of settles on its nearest sixth; the second key and the second note are within reach above 0.8.
TEST(Level34, PillarsSettleOnSixthsAndFreeTheKeyAndTheNoteAboveEightTenths) {
    PlayedLevel level(34);
    const struct { float from, to; } settles[] = {{0.55f, 0.5f}, {0.6f, 4 / 6.0f}, {0.97f, 1}};
    for (const auto& each : settles) {
        stateSet(level["pillarMiddleMiddle"], each.from, true);
        level.stage.run(1.5f);
        EXPECT_FLOAT_EQ(level["pillarMiddleMiddle"]->current, each.to) << each.from;
    }
    for (const auto& [height, reached] : {std::pair{0.85f, true}, {0.78f, false}}) {
        stateSet(level["pillarBottomRight"], height, true);
        stateSet(level["pillarTopRight"], height, true);
        level.stage.run(1 / 60.0f);
        for (const char* name : {"item_Key2", "key2Pickup", "note2"}) EXPECT_EQ(level[name]->usable, reached) << name;
    }
}

// One stair whole and the other not: only its climb opens, and the stairs' quest waits for both.
TEST(Level34, AStairOpensItsClimbAloneAndTheQuestWaitsForBothAndTheKey) {
    PlayedLevel level(34);
    const auto raise = [&](std::initializer_list<std::pair<const char*, int>> heights) {
        for (const auto& [pillar, sixths] : heights) stateSet(level[pillar], sixths / 6.0f, true);
        level.stage.run(0.1f);
    };
    raise({{"pillarBottomMiddle", 6}, {"pillarBottomLeft", 4}, {"pillarMiddleLeft", 2}});
    EXPECT_TRUE(level["pillarBottomMiddle"]->usable);
    EXPECT_FALSE(level["pillarTopMiddle"]->usable);
    EXPECT_FALSE(level["pillarsTopStairs"]->usable);
    raise({{"pillarTopMiddle", 6}, {"pillarMiddleMiddle", 4}, {"pillarMiddleRight", 2}});
    EXPECT_TRUE(level["pillarTopMiddle"]->usable);
    EXPECT_TRUE(isQuestOpen("AdjustStairs")) << "the second key's pillar is still down";
    raise({{"pillarBottomRight", 5}});
    EXPECT_FALSE(isQuestOpen("AdjustStairs"));
}

// The column segments turn while the ball stands still: the beam is cast anew, and finds the other button.
TEST(Level34, TheBeamFollowsTheSegmentsAsTheyTurnUnderIt) {
    PlayedLevel level(34);
    level.playThrough("SolveRightPuzzle");
    level.play("back\n tap centerTempleZoomLadders\n look -0.49 0.28");
    ASSERT_EQ(level["ballMainLaser"]->laserHit, level["HitButtonDown5"]);
    state.up = true;
    level.stage.run(1.5f);
    EXPECT_EQ(level["ballMainLaser"]->laserHit, level["HitButton5"]);
    const float raised = level["pillarMiddleMiddle"]->current;
    level.stage.run(1);
    EXPECT_LT(level["pillarMiddleMiddle"]->current, raised) << "the lowering button now has the beam";
}

// The toggle button under the beam turns the columns at once and then every two seconds.
TEST(Level34, TheToggleButtonTurnsTheColumnsEveryTwoSeconds) {
    PlayedLevel level(34);
    level.playThrough("SolveRightPuzzle");
    level.play("back\n tap centerTempleZoomLadders\n look -0.49 -1.15");
    ASSERT_EQ(level["ballMainLaser"]->laserHit, level["HitButtonUp"]);
    const bool before = state.up;
    for (int frame = 0; frame < 180 && state.up == before; ++frame) level.stage.run(1 / 60.0f);
    ASSERT_NE(state.up, before);
    level.stage.run(1.9f);
    EXPECT_NE(state.up, before);
    level.stage.run(0.2f);
    EXPECT_EQ(state.up, before);
}

// A dial settles on its nearest eighth, 1 wrapping to 0; once its set is solved it is locked.
TEST(Level34, DialsSettleOnEighthsAndASolvedSetLocks) {
    PlayedLevel level(34);
    const struct { float from, to; } settles[] = {{0.3f, 0.25f}, {0.97f, 0}};
    for (const auto& each : settles) {
        stateSet(level["templeRightPuzzleOne"], each.from, true);
        level.stage.run(1);
        EXPECT_FLOAT_EQ(level["templeRightPuzzleOne"]->current, each.to) << each.from;
    }
    for (const auto& [dial, turn] :
         {std::pair{"templeRightPuzzleOne", 0.75f}, {"templeRightPuzzleTwo", 0.25f}, {"templeRightPuzzleThree", 0.0f}})
        stateSet(level[dial], turn, true);
    level.stage.run(0.1f);
    EXPECT_TRUE(wasStamped(level["rightTempleKeyRiser"]));
    EXPECT_TRUE(level["item_Key4"]->usable);
    EXPECT_FALSE(level["templeRightPuzzleOne"]->usable);
}

// Of the middle temple's two sets the first solved opens the hatch, the second raises the stair to the ladders.
TEST(Level34, TheFirstSetOpensTheHatchAndTheSecondRaisesTheStair) {
    PlayedLevel level(34);
    const auto solve = [&](std::initializer_list<std::pair<const char*, float>> dials) {
        for (const auto& [dial, turn] : dials) stateSet(level[dial], turn, true);
        level.stage.run(0.1f);
    };
    solve({{"centerTemplePuzzleTopRightOne", 0.5f},
           {"centerTemplePuzzleTopRightTwo", 0.25f},
           {"centerTemplePuzzleTopRightThree", 0.875f}});
    EXPECT_FALSE(isQuestOpen("SolveRightPuzzle"));
    EXPECT_TRUE(wasStamped(level["Hatch"]));
    EXPECT_FALSE(wasStamped(level["Stairs"]));
    EXPECT_FALSE(level["centerTempleZoomLadders"]->usable);
    solve({{"centerTemplePuzzleTopLeftOne", 0.375f},
           {"centerTemplePuzzleTopLeftTwo", 0.75f},
           {"centerTemplePuzzleTopLeftThree", 0.0f}});
    EXPECT_FALSE(isQuestOpen("SolveLeftPuzzle"));
    EXPECT_TRUE(wasStamped(level["Stairs"]));
    EXPECT_TRUE(level["centerTempleZoomLadders"]->usable);
}

// With no room for the gate key it stays where it lies, and so does its quest.
TEST(Level34, TheGateKeyLeftForWantOfRoomKeepsItsQuestOpen) {
    PlayedLevel level(34);
    level.playUntil("GetPortalKey");
    fillInventory(level);
    level.play("back to camMain\n tap pillarBottomMiddle\n tap templeTopLeftInsideZoom\n tap item_PortalKey");
    EXPECT_TRUE(isQuestOpen("GetPortalKey"));
    EXPECT_TRUE(level["item_PortalKey"]->visible);
    CameraControls::selectedItemIndex = 0;
    CameraControls::removeUsedItem();
    level.play("tap item_PortalKey");
    EXPECT_FALSE(isQuestOpen("GetPortalKey"));
    EXPECT_TRUE(PlayedLevel::holds(Level34::Item_PortalKey));
}

// The key in the gate's key is taken only when there is room for it; until then it waits drawn out for a later touch,
// for the third note needs all seven keys.
TEST(Level34, TheInnerKeyWaitsForRoomInsteadOfBeingLost) {
    PlayedLevel level(34);
    level.playThrough("UsePortalKey");
    fillInventory(level);
    level.play("drag portalKeyHit 1.4 0\n tap portalKeyHit");
    EXPECT_FALSE(wasStamped(level["innerKey"]));
    EXPECT_TRUE(level["innerKey"]->visible);
    EXPECT_TRUE(level["portalKeyHit"]->usable);
    CameraControls::selectedItemIndex = 0;
    CameraControls::removeUsedItem();
    level.play("tap portalKeyHit");
    EXPECT_TRUE(wasStamped(level["innerKey"]));
    EXPECT_FALSE(level["innerKey"]->visible);
    EXPECT_FALSE(level["portalKeyHit"]->usable);
}

// The inner key is drawn by a drag and taken by the next touch, not by the drag itself.
TEST(Level34, TheInnerKeyIsTakenByATouchAfterItIsDrawn) {
    PlayedLevel level(34);
    level.playThrough("UsePortalKey");
    level.play("drag portalKeyHit 1.4 0");
    EXPECT_GT(level["innerKey"]->commited, 0.9f);
    EXPECT_FALSE(PlayedLevel::holds(Level34::Item_Key));
    level.play("tap portalKeyHit");
    EXPECT_TRUE(PlayedLevel::holds(Level34::Item_Key));
}

TEST(Level34, ARestoredGateWithItsKeyInIsLitAndOpen) {
    PlayedLevel level(34);
    EXPECT_FALSE(gateIsLit());
    level.playThrough("UsePortalKey");
    level.resume();
    EXPECT_TRUE(gateIsLit());
    for (const char* shown : {"item_portalKeyPlaced", "prednji", "zadnji", "innerKey"})
        EXPECT_TRUE(level[shown]->visible) << shown;
    EXPECT_TRUE(level["PortalGate"]->usable);
}

// A zoom that leads two ways goes by where the player stands: from a corner of the field, back the way they came.
TEST(Level34, ACornersZoomLeadsByWhereThePlayerStands) {
    PlayedLevel level(34);
    const struct {
        const char* zoom;
        const char* arrives;
    } taps[] = {
        {"pillarsBottomRightZoom", "camPillarsBottomRight"},    {"pillarsTopRightZoom", "camPillarsTopRight"},
        {"pillarsTopRightZoom", "camPillarsBottomRight"},       {"pillarsBottomFromRToLZoom", "camPillarsBottomLeft"},
        {"pillarsBottomFromRToLZoom", "camPillarsBottomRight"},
    };
    for (const auto& each : taps) {
        level.tapDirectly(each.zoom);
        level.stage.settle();
        EXPECT_EQ(CameraControls::getCurrentCamera(), level[each.arrives]) << each.zoom << " to " << each.arrives;
    }
}

}  // namespace
}  // namespace vellaro
