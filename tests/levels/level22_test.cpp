#include <bit>

#include "engine/camera_stack.h"
#include "engine/level_base.h"
#include "frontend/in_game_widgets.h"
#include "levels/episode2/level22/objects.h"
#include "platform/scene/game_object.h"
#include "platform/scene/particle_system.h"
#include "tests/support/played_level.h"

namespace vellaro {
namespace {

using LevelBase::isQuestOpen, LevelBase::stateSet, LevelBase::wasStamped;

bool active(std::string_view name) { return GameObject::find(name) && GameObject::find(name)->activeInHierarchy(); }

bool playing(std::string_view path) {
    const ObjectRef object = GameObject::find(path);
    return object && object->get<ParticleSystem>()->isPlaying();
}

// Into the left court, the dials set to nought, and on to the wheel's button beside them.
constexpr const char* toWheelButton =
    "tap startleftZoom leftTempleBottomDoorOutsideZoom leftTempleGoInsideZoom\n look 2 0\n"
    " tap leftTempleInsidePuzzleOneZoom\n turn leftTemplePuzzle1Piece1 2/9\n turn leftTemplePuzzle1Piece2 4/9\n"
    " turn leftTemplePuzzle1Piece3 -4/9\n back\n tap leftTempleInsideWaterWheelZoom";

constexpr const char* solveUpstairsWall =
    "tap topTempleColumnZoom\n turn rightTempleTopPuzzleRotator1 0.05\n turn rightTempleTopPuzzleRotator2 -0.25\n"
    " turn rightTempleTopPuzzleRotator3 0.05\n turn rightTempleTopPuzzleRotator4 -0.25";

TEST(Level22, ElementsKeepTheirPlacesInTheRegistryAndTheListsTakeTheNumberedNames) {
    PlayedLevel level(22);
    PlayedLevel::expectRegistry(266, {{0, "pot55_3"},
                                      {22, "empCameraTopRotate.camRightTempleUpstairsMiddle"},
                                      {11, "camPortalFinish"},
                                      {196, "camMain"},
                                      {265, "rightTempleTopDoorKeyPlacePosition"}});

    using namespace LevelBase22;
    const struct {
        const Elements& list;
        std::initializer_list<std::string_view> names;
    } lists[] = {
        {pot55_List, {"pot55_1", "pot55_2", "pot55_3"}},
        {portalKeyLidList, {"portalKeyLid2"}},
        {camLeftStairsMiddleList, {"camLeftStairsMiddle1", "camLeftStairsMiddle2"}},
        {camLeftTempleList, {"camLeftTemple180"}},
        {potList,
         {"pot6", "pot7", "pot8", "pot9", "pot10", "pot36", "pot39",
          "empLeftTempleKeyRisingElement.leftTempleKeyRisingElement.pot43", "pot45", "pot54", "pot57"}},
    };
    for (const auto& [list, names] : lists) {
        ASSERT_EQ(list.size(), static_cast<int>(names.size()));
        int i = 0;
        for (const std::string_view name : names) EXPECT_EQ(list[i++]->name, name);
    }
    // The column's sliders skip the numbers 7 and 8, which only their empty holders have.
    ASSERT_EQ(waterWheelPuzzleList.size(), 12);
    EXPECT_EQ(waterWheelPuzzleList[6]->name, "empWaterWheelPuzzle9.waterWheelPuzzle9");
    ASSERT_EQ(empWaterWheelPuzzleList.size(), 16);
    EXPECT_EQ(empWaterWheelPuzzleList[7]->name, "empWaterWheelPuzzle8");
}

// The block is the two door flags and the door's action time, which nothing in play changes.
TEST(Level22, TheBlockHoldsWhatInitSetAndAnythingElseMakesTheSaveUnreadable) {
    PlayedLevel level(22);
    const Bytes block = level.savedBlock(6);
    EXPECT_EQ(block, (Bytes{0x01, 0x00, 0x00, 0x00, 0x80, 0xBF}));

    const struct {
        const char* what;
        std::initializer_list<std::pair<int, int>> patches;
        bool refused;
    } cases[] = {
        {"the block as it was saved", {{2, std::bit_cast<int>(-1.0f)}}, false},
        {"the left door flag cleared", {{0, 0x0000}}, true},
        {"the right door flag set", {{0, 0x0101}}, true},
        {"another action time", {{2, std::bit_cast<int>(0.5f)}}, true},
    };
    for (const auto& each : cases) {
        PlayedLevel fresh(22);
        EXPECT_EQ(fresh.refusesSaveWith(each.patches), each.refused) << each.what;
    }
}

// The falling water is no element, so no save knows of it: a restore with the lever pulled starts it again, but not
// the sand that the wheel's blocks shook down.
TEST(Level22, ARestoredLevelWithTheLeverPulledShowsTheWaterFallingAgain) {
    PlayedLevel level(22);
    level.playThrough("PullLever");
    level.resume();
    EXPECT_TRUE(level["waterNorth"]->visible);
    EXPECT_TRUE(level["waterSouth"]->visible);
    for (const char* fall :
         {"Waterfall33/Particle System", "Waterfall33/Particle System (1)", "WaterfallLong/Particle System"})
        EXPECT_TRUE(playing(fall)) << fall;
    EXPECT_FALSE(playing("WaterfallLong/Particle System (1)"));
    for (const char* foam : {"Foam", "WaterFoam", "WaterFoam (1)", "WaterFoam (2)", "WaterFoam (3)"})
        EXPECT_TRUE(active(foam)) << foam;
    EXPECT_FALSE(playing("FallingSand (2)"));
    EXPECT_FALSE(playing("FallingSand"));
}

TEST(Level22, ARestoredGateWithItsKeyInShowsItsEffectAndBothFaces) {
    PlayedLevel level(22);
    EXPECT_FALSE(active("portalV3Effect"));
    level.playThrough("UsePortalKey");
    level.resume();
    EXPECT_TRUE(active("portalV3Effect"));
    EXPECT_TRUE(level["prednji"]->visible);
    EXPECT_TRUE(level["zadnji"]->visible);
    EXPECT_TRUE(level["Portal"]->usable);
}

// The column is judged by committed values; its first pair only by how full its slot is, and every window is open.
TEST(Level22, TheColumnOpensTheKeysLidsOnlyWithinItsOpenWindows) {
    const Array<float, 12> opening{0.5f, 0, 1, 0.475f, 0, 0.475f, 0.45f, 1, 0, 0.475f, 1, 0.475f};
    const struct {
        const char* what;
        int member;
        float value;
        bool opens;
    } cases[] = {
        {"the arrangement", 0, 0.5f, true},
        {"the first pair full the other way round", 0, 0.05f, true},
        {"the first pair short of nine tenths", 0, 0.4f, false},
        {"a slider on the edge of its window", 1, 0.2f, false},
        {"a slider just inside it", 8, 0.19f, true},
    };
    for (const auto& each : cases) {
        PlayedLevel level(22);
        for (int i = 0; i < 12; ++i) stateSet(LevelBase22::waterWheelPuzzleList[i], opening[i], true);
        if (each.member == 0 && each.value == 0.05f) stateSet(LevelBase22::waterWheelPuzzleList[6], 0.9f, true);
        stateSet(LevelBase22::waterWheelPuzzleList[each.member], each.value, true);
        level.stage.settle();
        EXPECT_EQ(wasStamped(level["portalKeyLid"]), each.opens) << each.what;
        EXPECT_EQ(wasStamped(level["portalKeyLid2"]), each.opens) << each.what;
        EXPECT_FALSE(wasStamped(level["note3Lid"])) << each.what;
    }
}

// Two sliders share a slot: pushing one pushes the other back at once, committed, down to nothing.
TEST(Level22, ASliderPushedAgainstItsPartnerPushesItBack) {
    PlayedLevel level(22);
    level.play("tap startrightZoom\n look 1.5 0\n tap waterWheelPuzzleColumnZoom\n drag waterWheelPuzzle2 0.6 0");
    EXPECT_NEAR(level["waterWheelPuzzle2"]->commited, 0.3f, 0.01f);
    level.play("drag waterWheelPuzzle10 -1.5 0");
    EXPECT_NEAR(level["waterWheelPuzzle10"]->commited, 0.75f, 0.01f);
    EXPECT_NEAR(level["waterWheelPuzzle2"]->commited, 0.18f, 0.01f);
    level.play("drag waterWheelPuzzle10 -1 0");
    EXPECT_EQ(level["waterWheelPuzzle10"]->commited, 1);
    EXPECT_EQ(level["waterWheelPuzzle2"]->commited, 0);
}

// Rotator i turns its own part with it and every later part twice as far; the parts before it stay.
TEST(Level22, ARotatorTurnsItsPartAndEveryLaterPartTwiceAsFar) {
    PlayedLevel level(22);
    level.playUntil("SolveUpstairsRightTemplePuzzle");
    level.play("tap rightTempleOutsideTopDoorZoom topTempleColumnZoom\n turn rightTempleTopPuzzleRotator1 1/4");
    const float after[] = {0.45f, 0.9f, 0.1f, 0.3f};
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(LevelBase22::rightTempleTopPuzzlePartList[i]->commited, after[i], 0.001f) << i;
    level.play("turn rightTempleTopPuzzleRotator4 0.05");
    EXPECT_NEAR(LevelBase22::rightTempleTopPuzzlePartList[2]->commited, 0.1f, 0.001f);
    EXPECT_NEAR(LevelBase22::rightTempleTopPuzzlePartList[3]->commited, 0.35f, 0.001f);
}

// The parts keep their turn within one turn, so a wall wound round the long way, a whole turn past its marks, opens as
// surely as one turned the short way: what counts is where each arrow points.
TEST(Level22, AWallWoundRoundTheLongWayOpensAsItsArrowsPoint) {
    const struct {
        const char* wall;
        const char* before;
        const char* steps;
        const char* opens;
    } walls[] = {
        {"back room", "SolveLeftTemplePuzzle1",
         "tap startleftZoom leftTempleBottomDoorOutsideZoom leftTempleGoInsideZoom leftTempleInsidePuzzleTwoZoom\n"
         " turn leftTemplePuzzle2RotatorPart1 1.55\n turn leftTemplePuzzle2RotatorPart2 1.75",
         "leftFrontCover"},
        {"lower right", "SolveRightTemplePuzzle1",
         "back to camMain\n tap startrightZoom rightTempleBottomDoorOutsideZoom rightTempleBottomDoorGoInsideZoom\n"
         " tap rightTempleBottomPuzzleOneZoom\n turn rightTemplePuzzle1RotatorPart1 1.55\n"
         " turn rightTemplePuzzle1RotatorPart2 1.25\n turn rightTemplePuzzle1RotatorPart3 -1.45",
         "rightCover"},
        {"upstairs", "SolveUpstairsRightTemplePuzzle",
         "tap rightTempleOutsideTopDoorZoom topTempleColumnZoom\n turn rightTempleTopPuzzleRotator1 1.05\n"
         " turn rightTempleTopPuzzleRotator2 -1.25\n turn rightTempleTopPuzzleRotator3 1.05\n"
         " turn rightTempleTopPuzzleRotator4 -1.25",
         "rightTempleUpstairsWaterfallDoor"},
    };
    for (const auto& each : walls) {
        PlayedLevel level(22);
        level.playUntil(each.before);
        level.play(each.steps);
        EXPECT_TRUE(wasStamped(level[each.opens])) << each.wall;
    }
}

// A spring button let go of short of half its way runs back and opens nothing; past it, it runs home and fires once.
TEST(Level22, ASpringButtonFiresOnlyWhenLetGoPastHalfItsWay) {
    PlayedLevel level(22);
    level.playUntil("SolveLeftTemplePuzzle1");
    level.play(toWheelButton);
    level.play("drag leftButton 0 -0.45");
    EXPECT_EQ(level["leftButton"]->current, 0);
    EXPECT_FALSE(wasStamped(level["waterWheelUnblockLeft"]));
    EXPECT_TRUE(isQuestOpen("SolveLeftTemplePuzzle1"));

    level.play("drag leftButton 0 -0.8");
    EXPECT_EQ(level["leftButton"]->current, 1);
    EXPECT_TRUE(wasStamped(level["waterWheelUnblockLeft"]));
    EXPECT_TRUE(wasStamped(level["waterWheelUnblockRight"]));
    EXPECT_FALSE(level["leftButton"]->usable);
    EXPECT_TRUE(playing("FallingSand (2)"));
}

// A lever let go of at half its way stays there; past six tenths it runs on and the water falls.
TEST(Level22, TheLeverFiresOnlyWhenLetGoPastSixTenths) {
    PlayedLevel level(22);
    level.playUntil("PullLever");
    level.play("look 3 0\n tap rightUpHelpZoom\n drag waterfallStartLever 1 0");
    EXPECT_NEAR(level["waterfallStartLever"]->current, 0.5f, 0.01f);
    EXPECT_FALSE(wasStamped(level["waterfallStartLever"]));
    EXPECT_FALSE(level["waterNorth"]->visible);

    level.play("drag waterfallStartLever 0.4 0");
    EXPECT_EQ(level["waterfallStartLever"]->current, 1);
    EXPECT_TRUE(level["waterNorth"]->visible);
    EXPECT_FALSE(level["doorHideWaterfall"]->visible);
    EXPECT_TRUE(playing("Waterfall33/Particle System"));
    EXPECT_FALSE(isQuestOpen("PullLever"));
}

// The floor under the rings turns only while the player looks at it, and for good no more once they rest square.
TEST(Level22, TheRingFloorTurnsOnlyWhileItsViewIsLive) {
    PlayedLevel level(22);
    level.playUntil("SolveRightTemplePuzzleRotating");
    level.play("back to camRightTempleDownstairsInsideMainRoom\n tap rightTempleBottomPuzzleRoomZoom");
    const ElementRef floor = level["rightTemplePuzzle2Rotating"];
    const float before = floor->commited;
    level.play("wait 2");
    EXPECT_EQ(floor->commited, before);

    level.play("tap rightTempleBottomPuzzleRoomPuzzleZoom\n wait 2");
    EXPECT_GT(floor->commited, before + 0.09f);
    level.playThrough("SolveRightTemplePuzzleRotating");
    const float solved = floor->commited;
    level.play("back to camRightTempleDownstairsPuzzleRoomBorder\n tap rightTempleBottomPuzzleRoomPuzzleZoom\n wait 2");
    EXPECT_EQ(floor->commited, solved);
}

// The waterfall room's door leads into the room once it has opened, and before that only to the door.
TEST(Level22, TheUpperDoorTapLeadsToTheShutDoorUntilTheWallIsSolved) {
    PlayedLevel level(22);
    level.playUntil("SolveUpstairsRightTemplePuzzle");
    level.play(
        "tap rightTempleOutsideTopDoorZoom rightTempleUpstairsDoorInsideZoom\n expect view camTopTempleDoorInside");
    level.play("back to camRightTempleUpstairsEntrance");
    level.play(solveUpstairsWall);
    EXPECT_FALSE(isQuestOpen("SolveUpstairsRightTemplePuzzle"));
    level.play("back to camRightTempleUpstairsEntrance\n tap rightTempleUpstairsDoorInsideZoom");
    level.play("expect view camRightTempleUpstairsInsideWaterfallRoom");
}

// In a temple's hall the way back is shut while that temple's lower door stands closed, unless the view is turned.
TEST(Level22, TheBackButtonHidesInAHallWhoseDoorIsShutUntilTheViewIsTurned) {
    PlayedLevel level(22);
    level.play("tap startleftZoom leftTempleBottomDoorOutsideZoom leftTempleGoInsideZoom");
    EXPECT_TRUE(InGameUI::backButton->object().activeSelf());
    stateSet(level["leftTempleBottomDoor"], 1, true);
    level.stage.settle();
    EXPECT_FALSE(InGameUI::backButton->object().activeSelf());
    level.play("look 2 0");
    EXPECT_TRUE(InGameUI::backButton->object().activeSelf());
}

}  // namespace
}  // namespace vellaro
