/*
 * Plays level 13 and checks its four knight boards, its pillars with their stones and secret order
 * of handles, its lift, its doors and its saves. Boards are read through the lit markers, which
 * show where the piece may jump next. Many tests first play up to a named step of the solution and
 * then stray from it, since later parts of the level open only after earlier ones. Restores are
 * made at rest and in the middle of a move, and the last test patches the saved block at computed
 * offsets.
 */
#include <algorithm>
#include <string>

#include "engine/camera_stack.h"
#include "engine/driver/camera_steps.h"
#include "engine/level_base.h"
#include "levels/common/knight_board.h"
#include "levels/episode1/level13/objects.h"
#include "levels/episode1/level13/pillars.h"
#include "tests/support/played_level.h"

namespace vellaro {
namespace {

using LevelBase::isQuestOpen, LevelBase::wasStamped;

// The cells of a board whose lit markers show.
std::vector<int> litCells(const PlayedLevel& level, int board) {
    using namespace LevelBase13;
    // Boards are numbered from 1, the array from 0.
    const SceneList* cells[] = {&k1oList, &k2oList, &k3oList, &k4oList};
    std::vector<int> lit;
    // The number follows the three characters of the prefix, so "k2o11" gives 11. The markers are
    // elements of their own, named after the cell with "Glow" added.
    for (const ElementRef cell : *cells[board - 1]) {
        if (level[cell->name + "Glow"]->visible) lit.push_back(std::stoi(cell->name.substr(3)));
    }
    // Sorted by number, so that the expected lists do not depend on the order of the elements.
    std::sort(lit.begin(), lit.end());
    return lit;
}

TEST(Level13, ElementsKeepTheirPlacesInTheRegistryAndTheListsTheirNumberOrder) {
    PlayedLevel level(13);
    PlayedLevel::expectRegistry(377, {{0, "camActionFlap"},
                                      {1, "note3"},
                                      {2, "note2"},
                                      {243, "movingMiddleUpFloor.buttonLiftStand.backgroundCube2.buttonLift"},
                                      {251, "camMain"},
                                      {313, "portalGate.portal"},
                                      {370, "pot28.po28_3"},
                                      {376, "note1"}});
    using namespace LevelBase13;
    // The registry keeps note3 before note2 and note1, while the list puts them in the order of
    // their numbers.
    EXPECT_EQ(noteList[0]->name, "note1");
    EXPECT_EQ(noteList[2]->name, "note3");
    EXPECT_EQ(pot28_List.size(), 3);
    // One piece is spelled po28_3, without the t, and so falls into a list of its own. That leaves
    // pot28_4 as the third entry here.
    EXPECT_EQ(pot28_List[2]->name, "pot28.pot28_4");
    EXPECT_EQ(po28_List.size(), 1);
    EXPECT_EQ(k3oList.size(), 13);
    // Positions in a list are not cell numbers, because boards have gaps: the fourth entry is cell
    // 7.
    EXPECT_EQ(k3oList[3]->name, "k3o7");
    EXPECT_EQ(k4oList.size(), 19);
    EXPECT_EQ(k4oList[6]->name, "k4o8");
    EXPECT_EQ(potList.size(), 21);
    EXPECT_EQ(potList[0]->name, "pot2");
    EXPECT_EQ(fdList[2]->name, "EmptyDoor2.frontDoor2.fd3");
    EXPECT_EQ(camDownMiddleList.size(), 1) << "camDownMiddle bears no number";
}

TEST(Level13, ColumnsWrapForEveryNumber) {
    // Rows are five cells wide and columns run from 1 to 5. Numbers of 0 and below must wrap too:
    // 0 is column 5 and -1 is column 4. A plain % would give negative remainders there.
    for (const auto& [number, column] : {std::pair{1, 1}, {5, 5}, {6, 1}, {20, 5}, {0, 5}, {-1, 4}, {-9, 1}})
        EXPECT_EQ(KnightBoard::column(number), column) << number;
}

TEST(Level13, EachBoardLightsTheKnightsJumpsFromItsStart) {
    PlayedLevel level(13);
    EXPECT_EQ(litCells(level, 1), (std::vector{8, 10, 12}));
    // From cell 8, in the third column of the second row, a knight reaches 1 and 5 above, 11 and
    // 15 below, and 17 and 19 two rows down.
    EXPECT_EQ(litCells(level, 2), (std::vector{1, 5, 11, 15, 17, 19}));
    EXPECT_EQ(litCells(level, 3), std::vector<int>{}) << "the third board waits for its piece";
    EXPECT_EQ(litCells(level, 4), (std::vector{9, 11, 15})) << "the fourth board has no cell 7";
    for (const char* stone : {"LRotation1", "LRotation2", "LRotation3", "LRotation4", "LRotation5", "LRotation6"}) {
        const float start = level[stone]->current;
        // A stone starts at a quarter or a half, never at 0.
        EXPECT_TRUE(start == 0.25f || start == 0.5f) << stone << " starts at " << start;
    }
    EXPECT_FALSE(level["buttonLift"]->usable);
}

// The second board's first target is 3, its second 18, which is a jump from 15 and from 9.
TEST(Level13, ALaterTargetIsOfferedOnlyOnceTheOneBeforeIsReached) {
    PlayedLevel level(13);
    level.playUntil("SolveKnight1");
    level.play("tap frontInZoom");
    level.tapDirectly("k2Zoom");
    // Runs the stage until the camera has arrived, since the next line asks for the view.
    level.stage.settle();
    ASSERT_TRUE(CameraControls::getCurrentCamera() == level["camk2"]);
    level.tapDirectly("k2o11Glow");
    level.stage.settle();
    EXPECT_TRUE(level["k2o8"]->visible) << "under its cover the board takes no tap";
    EXPECT_FALSE(level["k2o11"]->visible);

    // The first board has to be solved before the second one loses its cover.
    level.play("back\n tap k1Zoom k1o8Glow k1o1Glow\n back\n tap k2Zoom");
    level.play("tap k2o15Glow");
    // By its jumps alone, 15 also leads to 18, but that cell is the second target and the first
    // has not been reached.
    EXPECT_EQ(litCells(level, 2), (std::vector{4, 8})) << "18 is a jump away but not yet a target";
    // Goes 15, 8, 1, 12, 3, each a knight's jump from the one before. Reaching 3 takes away the
    // first target and turns the second from inactive to shown.
    level.play("tap k2o8Glow k2o1Glow k2o12Glow k2o3Glow");
    EXPECT_FALSE(level["k2Target1"]->visible);
    EXPECT_TRUE(level["k2Target2"]->visible);
    EXPECT_FALSE(level["k2Target2Inactive"]->visible);
    // Back on the reached target, and away again: nothing more is counted.
    level.play("tap k2o12Glow k2o3Glow k2o12Glow k2o9Glow");
    EXPECT_TRUE(isQuestOpen("SolveKnight2"));
    // The piece stands on 9, and now 18 is lit among its jumps.
    EXPECT_EQ(litCells(level, 2), (std::vector{2, 12, 18, 20}));
    level.play("tap k2o18Glow");
    EXPECT_FALSE(isQuestOpen("SolveKnight2"));
    EXPECT_EQ(litCells(level, 2), std::vector<int>{}) << "a solved board stays dark";
    EXPECT_TRUE(level["k2o18"]->visible);
}

TEST(Level13, TheThirdBoardWakesWithItsPieceOnSixteen) {
    PlayedLevel level(13);
    level.playUntil("UseKnightPiece");
    level.play("back to camDownMiddle2\n look 1.5 0\n tap cubesPuzzleEnterZoom");
    EXPECT_FALSE(level["k3o16"]->visible);
    level.play("use Block blockPlacement");
    EXPECT_TRUE(level["k3o16"]->visible);
    EXPECT_FALSE(level["blockPlacement"]->visible);
    // From 16, in the first column of the fourth row, the jumps that stay on the board lead to 7
    // and 13.
    EXPECT_EQ(litCells(level, 3), (std::vector{7, 13}));
}

// Only the handles count, in the order l2Down, l2Up, l3Down, l3Up, l1Up, l1Down; a wrong one, even the one just
// tapped again, starts it afresh.
TEST(Level13, TheSecretOrderOfTheHandlesOpensTheFlap) {
    PlayedLevel level(13);
    level.playThrough("OpenLiftButton");
    level.play("tap chestForwardZoom buttonLift downMiddleZoom rotPuzzleZoom");
    // The second l2Down is not taken as a new beginning either. If it were, the five handles after
    // it would complete the order and open the flap.
    level.play("tap l2Down l2Down l2Up l3Down l3Up l1Up l1Down");
    EXPECT_FALSE(wasStamped(level["flap"])) << "l2Down twice";
    level.play("tap l2Down b1 l2Up l3Down b3 l3Up l1Up l1Down");
    EXPECT_TRUE(wasStamped(level["flap"])) << "the buttons take no part";
    EXPECT_TRUE(level["note3"]->usable);
}

// A pillar saved on its way has lost where it went: a tap on its handle sends it to the nearest height, from where it
// answers as before, so the locks can still open.
TEST(Level13, APillarOrStoneSavedOnItsWayGoesOnAfterARestore) {
    PlayedLevel level(13);
    level.playUntil("SolvePillars");
    level.play("tap l2Down now");
    // Restores the level while the pillar is between its heights, and returns the value it had
    // then.
    const float midway = level.resumeMidway("r1", 0.2f, 0.05f, 0.45f);
    EXPECT_EQ(level["r1"]->current, midway);
    level.play("tap l2Down");
    // The pillar goes back to 0 instead of on to 0.5, where the first tap had sent it. The next
    // tap then moves it up as usual.
    EXPECT_EQ(level["r1"]->current, 0) << "the nearest height";
    level.play("tap l2Down");
    EXPECT_EQ(level["r1"]->current, 0.5f);

    level.play("tap b2 now");
    level.stage.run(0.2f);
    level.resume();
    const float stoneMidway = level["r1o2"]->current;
    // The stone must be past the middle between 0 and 0.25, so that 0.25 is the nearest stop for
    // the tap below.
    ASSERT_GT(stoneMidway, 0.125f);
    ASSERT_LT(stoneMidway, 0.25f);
    level.play("tap b2");
    EXPECT_EQ(level["r1o2"]->current, 0.25f);
    level.play("tap b2");
    EXPECT_EQ(level["r1o2"]->current, 0.5f);
}

TEST(Level13, TheLocksOpenTheDoorsAndOnlyTheLastSolutionShowsThemLong) {
    PlayedLevel level(13);
    level.playThrough("SolvePillars");
    EXPECT_TRUE(wasStamped(level["lock1"]) && wasStamped(level["lock2"]));
    // Both locks are open by now, yet the doors must wait until the boards are solved as well.
    EXPECT_FALSE(wasStamped(level["door1"]));
    level.playThrough("SolveKnight4");
    EXPECT_FALSE(wasStamped(level["door1"]));
    level.playUntil("SolveKnight3");
    // Takes the piece from 16 over 7, 14 and 17 to its target 8. The last tap uses "now", because
    // the shot of the locks would be over once everything had settled.
    level.play("tap k3o7Glow k3o14Glow k3o17Glow\n tap k3o8Glow now");
    ASSERT_TRUE(CameraControls::actionCameraSignal || CameraControls::actionCameraTarget) << "the locks are shown";
    // The shot can sit in either of two places, so whichever is filled is read. The check above
    // makes sure that one of them is.
    const CameraControls::CameraEntry& shot =
        CameraControls::actionCameraSignal ? CameraControls::actionCameraSignal : CameraControls::actionCameraTarget;
    EXPECT_EQ(shot->duration, 3);
    // Longer than the shot's 3 seconds, so the doors have had their turn.
    level.play("wait 4");
    EXPECT_TRUE(wasStamped(level["door1"]) && wasStamped(level["door2"]));
}

// The lift goes one way. Its lock of Back is not saved, so a restore below holds it again.
TEST(Level13, TheLiftLeavesThePlayerBelowAndBackStaysThereAfterARestore) {
    PlayedLevel level(13);
    level.playThrough("OpenLiftButton");
    // Back is held when the lock reaches the stack's size: with two viewpoints on the stack, a
    // lock of 2 holds it and a lock of 1 does not.
    const auto backHeld = [] { return CameraControls::cameraStackLockIndex >= CameraControls::cameraStack.size(); };
    level.play("tap chestForwardZoom buttonLift");
    EXPECT_TRUE(CameraControls::getCurrentCamera() == level["camTrapdorDown"]);
    EXPECT_TRUE(backHeld());
    level.resume();
    EXPECT_TRUE(CameraControls::getCurrentCamera() == level["camTrapdorDown"]);
    EXPECT_TRUE(backHeld());
    level.play("tap downMiddleZoom");
    EXPECT_TRUE(CameraControls::getCurrentCamera() == level["camDownMiddle"]);
}

TEST(Level13, ARestoreKeepsTheBoardsAndTheOpenPortal) {
    PlayedLevel level(13);
    level.playUntil("UseKnightPiece");
    level.play("back to camChestsTop\n tap k4Zoom");
    level.resume();
    EXPECT_FALSE(level["k4Target1"]->visible);
    // The piece has left its start on 18 and stands on 3, and the restore must not put it back.
    EXPECT_FALSE(level["k4o18"]->visible);
    EXPECT_TRUE(level["k4o3"]->visible);
    level.playThrough("UseKey");
    level.resume();
    EXPECT_TRUE(LevelBase::portalParticles->activeInHierarchy());
    EXPECT_TRUE(level["portal"]->usable);
    // The third board keeps its piece on the target where it was solved.
    EXPECT_TRUE(level["k3o8"]->visible);
}

// The block: two flags, the pillars and their stones, four boards of six fields, the secret order and its count.
TEST(Level13, ADamagedBlockStartsTheLevelAfresh) {
    // Offsets in bytes: after the 2 flags come 16 for the pillars and three runs of 16 for the
    // stones, which puts the first board at 66. The first two boards take 192 and 204, so the
    // third begins at 462. The order at 906 is a count and six entries of 4 bytes each, which
    // leads to its index at 934.
    constexpr int board1 = 2 + 16 + 3 * 16, board3 = board1 + 192 + 204, secret = 906, secretIndex = 934;
    // Numbers that stand for these two cells in a save, one from the third board and one from the
    // fourth.
    constexpr int k3o16 = 117, k4o18 = 78;
    PlayedLevel level(13);
    level.playUntil("GetKnightPiece");
    const Bytes block = level.savedBlock(938);
    EXPECT_EQ(PlayedLevel::int32At(block, 2), 3);
    EXPECT_EQ(PlayedLevel::int32At(block, board3 + 4), 1) << "one target";
    EXPECT_EQ(PlayedLevel::int32At(block, secret), 6);

    // Shows that the value itself is fine at this place, so the refusal of k4o18 below is about
    // the wrong board.
    EXPECT_FALSE(level.refusesSaveWith(board3, k3o16)) << "the third board's piece may stand on one of its cells";
    // Each pair damages one rule: four pillars, a missing knight, a cell of another board, a
    // second target where there is one, an order of five, an index outside 0 to 6, and a changed
    // last entry of the order.
    for (const auto& [offset, value] : {std::pair{2, 4},
                                        {board1, -1},  // the first board without its knight
                                        {board3, k4o18},
                                        {board3 + 4, 2},
                                        {secret, 5},
                                        {secretIndex, 7},
                                        {secretIndex, -1},
                                        {secretIndex - 4, 20}})
        EXPECT_TRUE(level.refusesSaveWith(offset, value)) << offset;
}

}  // namespace
}  // namespace vellaro
