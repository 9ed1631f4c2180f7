#include <bit>

#include "engine/camera_stack.h"
#include "engine/level_base.h"
#include "levels/episode2/level25/script.h"
#include "platform/scene/game_object.h"
#include "tests/support/played_level.h"

namespace vellaro {
namespace {

using Level25::Layout, Level25::Layouts;
using LevelBase::isQuestOpen, LevelBase::wasStamped;

// The places in the block: three tables of 3, 4 and 4 rows of nine cells, each row its length and its cells; the
// unread float, five flags, the two rotation arrays of four and the hold's timer.
constexpr int floor1 = 0, floor2 = 124, floor3 = 288, flags = 456, targets = 461, currents = 481, timer = 501,
              blockSize = 505;
// A cell of a table: its row's length comes first.
constexpr int cellAt(int table, int row, int cell) { return table + 4 + row * 40 + 4 + cell * 4; }

bool active(std::string_view name) { return GameObject::find(name) && GameObject::find(name)->activeInHierarchy(); }

bool playing(std::string_view name) {
    const ObjectRef object = GameObject::find(name);
    return object && object->get<ParticleSystem>()->isPlaying();
}

Layout cells(std::initializer_list<int> lit) {
    Layout layout{};
    for (const int cell : lit) layout[cell - 1] = 1;
    return layout;
}

TEST(Level25, ElementsKeepTheirPlacesInTheRegistryAndTheListsTakeTheNumberedNames) {
    PlayedLevel level(25);
    PlayedLevel::expectRegistry(338, {{0, "gravityRoom4BackZoom"},
                                      {3, "portalKeyRiser.item_portalKey"},
                                      {71, "empty89.columnFloorRotate1"},
                                      {196, "level2HintPanelButton1"},
                                      {203, "level1HintPanelButton9"},
                                      {263, "pyramidLevel4"},
                                      {300, "pot6_1"},
                                      {337, "bar0"}});
    using namespace LevelBase25;
    const struct {
        const SceneList* list;
        int size;
        int index;
        const char* name;
    } lists[] = {
        {&level2HintPanelButtonList, 7, 2, "level2HintPanelButton4"},
        {&level1HintPanelButtonList, 9, 0, "level1HintPanelButton1"},
        {&cam1GravityRoomList, 6, 5, "cam1GravityRoom8"},
        {&barList, 5, 0, "bar0"},
        {&columnFloorRotateList, 4, 0, "empty89.columnFloorRotate1"},
        {&pyramidLevelList, 4, 3, "pyramidLevel4"},
        {&potList, 16, 1, "pot4"},
        {&pot6_List, 4, 3, "pot6_4"},
        {&emptyList, 1, 0, "empty89"},
        {&floor3gList, 9, 8, "empG9Floor3.floor3g9"},
    };
    for (const auto& each : lists) {
        ASSERT_EQ(each.list->size(), each.size) << each.name;
        EXPECT_EQ((*each.list)[each.index]->name, each.name);
    }
}

TEST(Level25, AFreshBlockHoldsEmptyBoardsAndTheStartingTurns) {
    PlayedLevel level(25);
    const Bytes block = level.savedBlock(blockSize);
    for (const auto& [offset, value] : {std::pair{floor1, 3},
                                        {floor1 + 4, 9},
                                        {floor2, 4},
                                        {floor3, 4},
                                        {floor3 + 4 + 3 * 40, 9},
                                        {targets, 4},
                                        {currents, 4}})
        EXPECT_EQ(PlayedLevel::int32At(block, offset), value) << offset;
    const Array<int, 5> flagBytes{1, 0, 0, 1, 1};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(block[flags + i], flagBytes[i]) << "flag " << i;
    EXPECT_EQ(std::bit_cast<float>(PlayedLevel::int32At(block, targets + 4 + 4)), 0.5f);
    EXPECT_EQ(std::bit_cast<float>(PlayedLevel::int32At(block, currents + 4 + 12)), 0.75f);
    EXPECT_EQ(std::bit_cast<float>(PlayedLevel::int32At(block, timer)), -1.f);
}

TEST(Level25, ValuesOutOfTheirRangesMakeTheSaveUnreadable) {
    const struct {
        const char* what;
        std::initializer_list<std::pair<int, int>> patches;
        bool refused;
    } cases[] = {
        {"a pressed button", {{cellAt(floor2, 3, 8), 1}}, false},
        {"a button pressed twice", {{cellAt(floor2, 3, 8), 2}}, true},
        {"a first floor of four rests", {{floor1, 4}}, true},
        {"a row of eight cells", {{floor3 + 4, 8}}, true},
        {"a pyramid of five levels", {{targets, 5}}, true},
        {"the first machine running after its start", {{flags + 1, 0x00000001}}, false},
        {"a machine running that never started", {{flags + 1, 0x00010001}}, true},
        {"a hold begun at two seconds", {{timer, std::bit_cast<int>(2.f)}}, false},
        {"a hold begun before the level", {{timer, std::bit_cast<int>(-2.f)}}, true},
    };
    for (const auto& each : cases) {
        PlayedLevel level(25);
        EXPECT_EQ(level.refusesSaveWith(each.patches), each.refused) << each.what;
    }
}

// The layouts kept at the rests must be the panel's pictures in its own order, from any picture on.
TEST(Level25, ABoardIsSolvedByThePicturesInTheirCyclicOrderFromAnyStart) {
    const Layouts rows{cells({1, 2, 3}), cells({4, 5, 6}), cells({7, 8, 9})};
    const struct {
        Layouts kept;
        bool solved;
    } cases[] = {
        {{cells({1, 2, 3}), cells({4, 5, 6}), cells({7, 8, 9})}, true},
        {{cells({4, 5, 6}), cells({7, 8, 9}), cells({1, 2, 3})}, true},
        {{cells({7, 8, 9}), cells({4, 5, 6}), cells({1, 2, 3})}, false},
        {{cells({1, 2, 3}), cells({4, 5, 6}), cells({})}, false},
    };
    for (const auto& each : cases) {
        for (int rest = 0; rest < 3; ++rest)
            EXPECT_EQ(Level25::CheckBoardSolution(each.kept, rows, each.kept[rest], rest), each.solved) << rest;
    }
}

// The panels change together by the whole seconds of the clock; the second has no stones for cells 3 and 6.
TEST(Level25, ThePanelsShowThePictureOfTheWholeSecond) {
    PlayedLevel level(25);
    level.stage.run(7.3f - LevelTime::time);
    while (LevelTime::time < 7.3f || static_cast<int>(Level25::state.hintTimestamp) != 7) level.stage.run(0.05f);
    level.stage.run(0.3f);
    using namespace LevelBase25;
    // Picture 1 of the rows, 3 of the corners (bottom right) and 3 of the T (bar at the left).
    const Array<int, 9> row{0, 0, 0, 1, 1, 1, 0, 0, 0}, tLeft{1, 0, 0, 1, 1, 0, 1, 0, 0};
    const Array<int, 7> corner{0, 0, 0, 1, 0, 0, 1};
    for (int i = 0; i < 9; ++i) EXPECT_EQ(level1HintPanelButtonList[i]->current, row[i]) << i;
    for (int i = 0; i < 7; ++i) EXPECT_EQ(level2HintPanelButtonList[i]->current, corner[i]) << i;
    for (int i = 0; i < 9; ++i) EXPECT_EQ(level3HintPanelButtonList[i]->current, tLeft[i]) << i;
}

// The panels' clock is the level's: a later start in the same process shows pictures within a second or two, and
// does not keep every stone lit for as long as the earlier play lasted.
TEST(Level25, APlayAfterAnotherInTheSameProcessShowsThePicturesAtOnce) {
    {
        PlayedLevel earlier(25);
        earlier.stage.run(30);
    }
    PlayedLevel level(25);
    level.stage.run(2.5f);
    int lit = 0;
    for (const ElementRef stone : LevelBase25::level1HintPanelButtonList) lit += stone->current > 0.5f;
    EXPECT_EQ(lit, 3) << "a row shows";
}

// The buttons show the layout of the rest that the slider glides to, and a tap goes into that layout.
TEST(Level25, ATapWhileTheSliderGlidesIsKeptUnderTheRestItGlidesTo) {
    PlayedLevel level(25);
    level.playUntil("GetKey1");
    level.play("tap leftBridgeZoom\n tap templeInFrontZoom\n tap templeClimbZoom\n tap floor2InsideLeftZoom");
    const ElementRef slider = level["sliderFloor2"];
    // Let go of just past half way to the second rest, so that it glides on to it; on the way its value alone would
    // still count as the first rest.
    LevelBase::stateSet(slider, 0.2f, true);
    level.stage.run(0.05f);
    ASSERT_LT(slider->current, 0.3f) << "still gliding";
    level.tapDirectly("floor2g5");
    EXPECT_EQ(Level25::state.floor2BoardLayouts[1][4], 1);
    EXPECT_EQ(Level25::state.floor2BoardLayouts[0][4], 0);
}

TEST(Level25, ASecondKeyOnAFullHolderIsRefusedAndTheOtherHolderOpensTheDoor) {
    PlayedLevel level(25);
    level.playUntil("UseKey");
    level.play(
        "back to camInfrontTemple\n back\n tap column3Zoom\n drag columnFloorRotate3 -2 0\n back\n"
        " tap templeInFrontZoom\n tap templeClimbZoom\n use GateKey1 keyHolderLeft\n select GateKey2");
    level.tapDirectly("keyHolderLeft");
    EXPECT_TRUE(PlayedLevel::holds(Level25::GateKey2)) << "the full holder takes no second key";
    EXPECT_TRUE(isQuestOpen("UseKey"));
    level.play("use GateKey2 keyHolderRight");
    EXPECT_FALSE(isQuestOpen("UseKey"));
    level.stage.run(2);
    EXPECT_TRUE(wasStamped(level["doorPyramidCenter"]));
}

// A button pressed in the state that it switches to does nothing: the buttons keep showing which way gravity is.
TEST(Level25, EachGravityButtonWorksOnlyInTheStateThatItSwitchesFrom) {
    PlayedLevel level(25);
    level.playThrough("UseGravityMachine1Piece");
    level.tapDirectly("gravityMachine1ButtonNormal");
    level.stage.run(1.5f);
    EXPECT_TRUE(Level25::state.isGravMachine1Enabled);
    EXPECT_GT(level["gravityMachine1ButtonNormal"]->current, 0.9f);
    EXPECT_LT(level["gravityMachine1ButtonReverse"]->current, 0.1f);

    level.playThrough("UseGravitymachine2Piece");
    ASSERT_FALSE(Level25::state.isGravMachine1Enabled);
    const int depth = CameraControls::cameraStack.size();
    level.tapDirectly("gravityMachine1ButtonReverse");
    level.stage.run(1.5f);
    EXPECT_EQ(CameraControls::getCurrentCamera(), level["cam2GravityRoom8"]);
    EXPECT_EQ(CameraControls::cameraStack.size(), depth) << "the view stays where it is";
    EXPECT_GT(level["gravityMachine1ButtonReverse"]->current, 0.9f);
    EXPECT_LT(level["gravityStone1"]->current, 0.1f);
}

// No save knows of the machines' effects: a restored running machine starts them again.
TEST(Level25, ARestoredRunningMachineRunsItsSparksAndWaterfalls) {
    PlayedLevel level(25);
    level.playThrough("UseGravitymachine2Piece");
    level.resume();
    EXPECT_TRUE(playing("L25ParticlesRed1") && playing("L25ParticlesRed2"));
    EXPECT_TRUE(active("Waterfall35 (2)") && active("Waterfall35 (3)"));
    EXPECT_FALSE(playing("L25ParticlesOrange1")) << "the first machine was stopped";
    EXPECT_EQ(CameraControls::getCurrentCamera(), level["cam2GravityRoom8"]);
    EXPECT_FALSE(CameraControls::isBackButtonActive()) << "only the reverse button leaves a reversed room";
}

TEST(Level25, ARestoredGateWithItsKeyInIsLitAndOpen) {
    PlayedLevel level(25);
    EXPECT_FALSE(active("portalV3Effect"));
    level.playThrough("UsePortalKey");
    level.resume();
    EXPECT_TRUE(active("portalV3Effect"));
    for (const char* shown : {"item_portalKeyPlaced", "prednji", "zadnji"}) EXPECT_TRUE(level[shown]->visible) << shown;
    EXPECT_TRUE(level["Portal"]->usable);
}

// The climb goes through the lowest doorway that faces it, past every level that shows it a stair.
TEST(Level25, TheClimbEntersTheFirstFloorTurnedHalfRoundAndPassesWholeTurns) {
    const struct {
        Level25::Turns turns;
        const char* reaches;
    } cases[] = {
        {{0, 0.5f, 0.25f, 0.75f}, "camTempleFloor2InsideMid"},
        {{0.5f, 0.5f, 0.25f, 0.75f}, "camTempleFloor1InsideMid"},
        {{0.25f, 0.5f, 0.5f, 0}, "camInfrontTemple"},
        {{1, 0, -1, 0}, "camTempleTopLevel"},
        {{0, 0, 0, 0.5f}, "camInfrontTemple"},
        {{0, 1, 0.5f, 0}, "camTempleFloor3InsideMid"},
    };
    for (const auto& each : cases) {
        PlayedLevel level(25);
        level.play("tap leftBridgeZoom\n tap templeInFrontZoom");
        Level25::state.templeRotationTarget = each.turns;
        Level25::state.templeRotationCurrent = each.turns;
        level.tapDirectly("templeClimbZoom");
        level.stage.settle();
        EXPECT_EQ(CameraControls::getCurrentCamera(), level[each.reaches]) << each.reaches;
    }
}

// A column let go of half way between two quarters goes to the even one; the top's quest wants 0 or 1 itself.
TEST(Level25, ReleasedColumnsGoToTheEvenQuarterAndOnlyTheTopAtZeroOrOneSolvesItsQuest) {
    PlayedLevel level(25);
    const struct { float from, to; } halves[] = {{0.125f, 0}, {0.375f, 0.5f}, {0.625f, 0.5f}, {0.875f, 1}};
    for (const auto& each : halves) {
        Level25::state.templeRotationTarget[0] = each.from;
        level.stage.run(1.5f);
        EXPECT_EQ(Level25::state.templeRotationTarget[0], each.to) << each.from;
    }
    Level25::state.templeRotationTarget[3] = 2;
    level.stage.run(0.5f);
    EXPECT_TRUE(isQuestOpen("MoveRotator4"));
    EXPECT_TRUE(level["columnFloorRotate4"]->usable);
    Level25::state.templeRotationTarget[3] = 1.004f;
    level.stage.run(0.1f);
    EXPECT_FALSE(isQuestOpen("MoveRotator4"));
    EXPECT_FALSE(level["columnFloorRotate4"]->usable);
}

// The second floor held a hair off its rest while the others rest: the bars rise, and after two seconds the casket
// opens. Let go too soon, the hold starts over.
TEST(Level25, HoldingTheSecondFloorOffItsRestOpensTheCasketAfterTwoSeconds) {
    PlayedLevel level(25);
    level.playThrough("UseKey");
    // Each resting corner of a drag holds the finger still for about half a second.
    level.play(
        "back to camLeftBridgeAcross\n back\n tap rightBridgeZoom\n drag columnFloorRotate2 -0.16 0 0 0 0 0 0 0");
    EXPECT_FALSE(wasStamped(level["note3Lid"])) << "let go too soon";
    EXPECT_EQ(Level25::state.timer, LevelBase::idleTimer);
    EXPECT_LT(level["bar0"]->current, 0.1f) << "the bars have sunk again";
    level.play("drag columnFloorRotate2 -0.16 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0");
    EXPECT_TRUE(wasStamped(level["note3Lid"]));
    EXPECT_TRUE(level["note3"]->usable);
    EXPECT_GT(level["bar0"]->current, 0.2f) << "the bars stay risen";
}

}  // namespace
}  // namespace vellaro
