#include <string>

#include "engine/archive.h"
#include "engine/camera_stack.h"
#include "engine/level_base.h"
#include "engine/level_flow.h"
#include "levels/episode3/level52/script.h"
#include "tests/support/played_level.h"

namespace vellaro {
namespace {

using Level52::DropPuzzle, Level52::state;
using LevelBase::isQuestOpen, LevelBase::wasStamped;
using enum InteractionEventType;

// The registry's order is the save's: each element is known there by its place.
TEST(Level52, ElementsKeepTheirPlacesInTheRegistry) {
    PlayedLevel level(52);
    PlayedLevel::expectRegistry(564, {{0, "camLaserTower"},
                                      {12, "pot22.pot2_2"},
                                      {252, "empR1.r1.rG11.empR2.r2.rG22.empR3.r3.rG33.r4"},
                                      {440, "Cube.5631.doorReciver2"},
                                      {517, "Cube.6205.doorReciver"},
                                      {549, "pot6.pot6_2.note2"},
                                      {561, "note3"},
                                      {563, "zadnji"}});

    // Lists take the names that end in digits, in the order of their numbers, and nothing else.
    EXPECT_EQ(LevelBase52::pot2_List.size(), 3);
    EXPECT_EQ(LevelBase52::pot2_List[1]->name, "pot22.pot2_2");
    EXPECT_EQ(LevelBase52::pot22_List.size(), 2);
    EXPECT_EQ(LevelBase52::rGList[3]->shortName(), "rG11");
    EXPECT_EQ(LevelBase52::canHintBackList.size(), 1);
    EXPECT_EQ(LevelBase52::empP5_List.size(), 54);
    EXPECT_EQ(LevelBase52::camOutViaList[0]->shortName(), "camOutVia0");
}

bool portalEffectShows() {
    return CameraControls::levelContainer->object().descendant("portalV3Effect")->activeInHierarchy();
}

TEST(Level52, ARestoredOpenGateIsLit) {
    PlayedLevel level(52);
    EXPECT_FALSE(portalEffectShows());
    level.playThrough("UseKey");
    ASSERT_TRUE(portalEffectShows());
    level.resume();
    EXPECT_TRUE(level["item_portalKeyPlaced"]->visible);
    EXPECT_TRUE(portalEffectShows());
}

// Once the door has been pushed open for the fourth time it stays open, and the count with it.
TEST(Level52, TheSecretDoorCountsFourOpeningsAndNoMore) {
    PlayedLevel level(52);
    level.playUntil("GetPortalKey");
    level.play(
        "back to camCentral\n look -2.5 0\n tap courtRightZoom\n drag shaker1_1 0 -1.6\n drag shaker1_2 0 1.6\n"
        "tap insideLaddersZoom\n tap topBridgeZoom");
    // Each push is made on the band of the leaf that it takes away: a press on a leaf behind goes to the front one.
    const char* const leaves[] = {"doorSecret4", "doorSecret3", "doorSecret2", "doorSecret1"};
    for (int push = 1; push <= 4; ++push) {
        level.play(std::string("drag ") + leaves[push - 1] + " 0 -0.8");
        EXPECT_EQ(state.solvedSecretCount, push);
        EXPECT_FALSE(level[leaves[push - 1]]->visible) << push;
        EXPECT_EQ(level["secretZoom"]->usable, push == 4) << push;
    }
    level.stage.run(2);
    EXPECT_EQ(state.solvedSecretCount, 4);
    EXPECT_EQ(level["doorSecret1"]->commited, 1);
}

// A column of two cells of the first board, with one piece over one support, played by hand.
struct Level52Fall : testing::Test {
    Level52Fall() { LevelTime::deltaTime = 1 / 60.0f; }

    DropPuzzle column(float aboveTop) {
        const ElementRef top = level["empP1_1"], bottom = level["empP1_3"];
        piece->gameObject->setPosition(top->gameObject->position() + Vector3{0, aboveTop, 0});
        support->gameObject->setPosition(bottom->gameObject->position());
        support->usable = support->visible = true;
        Grid<ElementRef> grid{{top}, {bottom}};
        const float distMin = distance(top->gameObject->position(), bottom->gameObject->position());
        return {grid, {support}, {piece}, {}, {DropPuzzle::Left}, level["p1Reset"], level["reset1Hider"], distMin};
    }
    static void press(DropPuzzle& puzzle, ElementRef element) {
        element->focused = true;
        puzzle.process(Up);
        element->focused = false;
    }
    static void frames(DropPuzzle& puzzle, int count) {
        for (int frame = 0; frame < count; ++frame) puzzle.process(Update);
    }

    PlayedLevel level{52};
    const ElementRef piece = level["p1Solution1"], support = level["p1Dropper1"];
};

// A piece that comes to rest on a cell, or that stood a hair above one, is not falling any more: the fall ends and the
// reset button answers again.
TEST_F(Level52Fall, APieceRestingOnACellEndsTheFall) {
    for (const float aboveTop : {0.0f, 0.0004f}) {
        DropPuzzle puzzle = column(aboveTop);
        press(puzzle, support);
        EXPECT_TRUE(puzzle.animating);
        frames(puzzle, 60);
        EXPECT_FALSE(puzzle.animating) << aboveTop;
        EXPECT_EQ(piece->gameObject->position(), level["empP1_3"]->gameObject->position()) << aboveTop;
        press(puzzle, puzzle.reset);
        EXPECT_TRUE(wasStamped(puzzle.reset)) << aboveTop;
        LevelBase::unstamp(puzzle.reset);
    }
}

// A sideways move of a plate turns its pillar, and one along the diagonal moves nothing; the first pillar starts on the
// quarter at 1, which no answer names, and a turn past it wraps round to the start.
TEST(Level52, APlateTurnsItsPillarOnlyForASidewaysMoveAndAPillarWraps) {
    PlayedLevel level(52);
    LevelTime::deltaTime = 1 / 60.0f;
    Level52::PillarsPuzzle& row = state.pillarsPuzzle1;
    const ElementRef tube = level["leftPuzzleRot1"], plate = level["startLefttRotator1"];
    EXPECT_EQ(LevelBase::selectedHotspot(tube, row.hotspots5), 4);

    plate->focused = true;
    CameraControls::differenceFrame = {0.03f, 0.03f, 0};
    row.process(Drag);
    EXPECT_EQ(tube->current, 1);
    EXPECT_EQ(plate->current, 0.5f);
    EXPECT_TRUE(row.animating);

    CameraControls::differenceFrame = {-0.1f, 0, 0};
    row.process(Drag);
    EXPECT_NEAR(tube->current, 0.022f, 1e-4f) << "a move is shortened to 0.04";
    plate->focused = false;
    for (int frame = 0; frame < 60; ++frame) row.process(Update);
    EXPECT_EQ(LevelBase::selectedHotspot(tube, row.hotspots5), 0);
    EXPECT_FALSE(row.animating);
    EXPECT_FALSE(row.solved);
}

// A finger anywhere on a pillar has its plate, whichever way the plate faces: the third plate starts on the far side,
// out of sight, and still slides and turns its pillar.
TEST(Level52, APressAnywhereOnAPillarTakesItsPlate) {
    PlayedLevel level(52);
    level.play(
        "tap startClick1Zoom\n tap startClick2Zoom\n tap startClick3Zoom\n tap startUpZoom\n tap startLeftZoom\n"
        "drag gateStartLeft 0 -1.6\n tap startLeftInsideZoom");
    const ElementRef tube = level["leftPuzzleRot3"], plate = level["startLefttRotator3"];
    ASSERT_EQ(tube->current, 0.5f);
    level.play("drag leftPuzzleRot3 0 -1 over 1");
    EXPECT_EQ(plate->current, 1);
    level.play("drag leftPuzzleRot3 -0.46 0 over 0.5");
    EXPECT_EQ(tube->current, 0.25f);
    EXPECT_EQ(plate->current, 1);
}

// A riser let go between two heights glides to the nearer one, and the box is done only with every riser at its own.
TEST(Level52, ARiserSettlesOnTheNearerHeight) {
    PlayedLevel level(52);
    LevelTime::deltaTime = 1 / 60.0f;
    Level52::BoxPuzzle& box = state.boxPuzzle1;
    LevelBase::stateSet(box.risers[0], 0.45f, true);
    box.process(Update);
    EXPECT_TRUE(box.animating);
    for (int frame = 0; frame < 60; ++frame) box.process(Update);
    EXPECT_EQ(LevelBase::selectedHotspot(box.risers[0], box.hotspots4), 1);
    EXPECT_FALSE(box.solved);
    for (int i = 0; i < box.risers.size(); ++i) LevelBase::stateSet(box.risers[i], box.solutions[i] / 3.0f, true);
    box.process(Update);
    EXPECT_TRUE(box.solved);
}

// The plain fields of the block follow the nine puzzles' records.
int afterThePuzzles() {
    BinaryWriter writer;
    Archive archive(writer);
    archive(state.pillarsPuzzle1, state.pillarsPuzzle2);
    archive(state.dropPuzzle1, state.dropPuzzle2, state.dropPuzzle3, state.dropPuzzle4, state.dropPuzzle5);
    archive(state.boxPuzzle1, state.boxPuzzle2);
    return static_cast<int>(writer.bytes().size());
}

// A record of another shape, an element that is not there, or a count out of its range belongs to no save of this
// level: the level starts afresh. The first pillars record is 62 bytes, so the first board's grid starts at 124.
TEST(Level52, RecordsOfAnotherShapeOrCountsOutOfRangeMakeTheSaveUnreadable) {
    constexpr int noElement = 9999;
    const struct {
        const char* what;
        int offset;
        int value;
        bool refused;
    } cases[] = {
        {"three pillars, as built", 0, 3, false},           {"two pillars", 0, 2, true},
        {"a pillar that is not there", 4, noElement, true}, {"two rows of answers for three pillars", 32, 2, true},
        {"a board of five rows for four", 124, 5, true},    {"a board with no grid", 124, -1, true},
    };
    for (const auto& each : cases) {
        PlayedLevel level(52);
        EXPECT_EQ(level.refusesSaveWith(each.offset, each.value), each.refused) << each.what;
    }
    const struct {
        const char* what;
        int field;
        int value;
        bool refused;
    } counts[] = {{"three rings", 0, 3, false},   {"four rings", 0, 4, true},    {"rings below none", 0, -1, true},
                  {"four openings", 5, 4, false}, {"five openings", 5, 5, true}, {"openings below none", 5, -1, true}};
    for (const auto& each : counts) {
        PlayedLevel level(52);
        EXPECT_EQ(level.refusesSaveWith(afterThePuzzles() + each.field, each.value), each.refused) << each.what;
    }
}

// One row of pillars lifts the gate a fifth of the way and closes its quest once, also across a restore; the second
// row opens it.
TEST(Level52, OneRowOfPillarsLiftsTheGateAFifthAndBothOpenIt) {
    PlayedLevel level(52);
    level.playThrough("SolveFirstDoorLeftPuzzle");
    level.stage.run(1);
    EXPECT_NEAR(level["gateFront"]->current, 0.2f, 0.01f);
    EXPECT_FALSE(level["startMidZoom"]->usable);
    level.resume();
    EXPECT_TRUE(state.finishedPillarsPuzzle1);
    EXPECT_FALSE(isQuestOpen("SolveFirstDoorLeftPuzzle"));
    EXPECT_NEAR(level["gateFront"]->current, 0.2f, 0.01f);
    level.playThrough("SolveFirstDoorRightPuzzle");
    EXPECT_TRUE(wasStamped(level["gateFront"]));
    EXPECT_TRUE(level["startMidZoom"]->usable);
}

// The lever holds the middle gate open only at its far end and only with the beam across; the quest closes once.
TEST(Level52, TheLaserLeverHoldsTheMiddleGateOpenOnlyWithTheBeamAcross) {
    PlayedLevel level(52);
    level.playUntil("OpenLaserDoor");
    level.play(
        "tap towerZoom\n drag towerOutDoors 0 -1.6\n tap towerInZoom\n tap towerInLaserZoom\n"
        "drag leverLaserLeft 2.1 0");
    EXPECT_FALSE(wasStamped(level["largeGateMid"])) << "no beam yet";
    level.play("drag leverLaserLeft -2.1 0\n back\n tap towerRotoZoom\n drag rG1 1 0\n drag rG2 1 0");
    EXPECT_FALSE(level["laserDoorBig"]->visible) << "two rings of three";
    level.play("drag rG3 0.84 0");
    EXPECT_TRUE(level["laserDoorBig"]->visible) << "the third near enough";
    EXPECT_EQ(level["empR3"]->current, 0.5f);
    level.play("back to camTowerInterior\n tap towerInLaserZoom\n drag leverLaserLeft 2.1 0");
    EXPECT_TRUE(level["goTempleYardZoom"]->usable);
    EXPECT_FALSE(isQuestOpen("OpenLaserDoor"));
    level.play("drag leverLaserLeft -0.4 0");
    EXPECT_FALSE(level["goTempleYardZoom"]->usable);
    level.play("drag leverLaserLeft 0.4 0");
    EXPECT_TRUE(level["goTempleYardZoom"]->usable);
}

// Each swing of the bell opens the end door a little more; taps during a swing and a fourth ring do nothing.
TEST(Level52, TheBellOpensTheEndDoorInThreeRings) {
    PlayedLevel level(52);
    level.playUntil("OpenPortalDoor");
    level.play(
        "back to camUp1\n look 1.25 0\n tap upStairs2Zoom\n tap goBellZoom\n use BellKey placeKeyBell\n"
        "tap bellInZoom\n tap bell now");
    level.stage.run(1);
    level.play("tap bell now");
    EXPECT_EQ(state.bellClickCount, 1) << "during the swing";
    level.stage.run(4);
    EXPECT_NEAR(level["doorEnd"]->current, 0.1f, 0.01f);
    level.play("tap bell\n wait 3.5");
    EXPECT_NEAR(level["doorEnd"]->current, 0.2f, 0.01f);
    EXPECT_FALSE(level["portalZoom"]->usable);
    level.play("tap bell\n wait 3.5\n tap bell\n wait 3.5");
    EXPECT_EQ(state.bellClickCount, 3);
    EXPECT_FALSE(isQuestOpen("OpenPortalDoor"));
    EXPECT_TRUE(level["portalZoom"]->usable);
}

}  // namespace
}  // namespace vellaro
