// The puzzles of dials, discs and turning blocks.
#include "puzzles/aim_puzzle.h"
#include "puzzles/joined_rotation_puzzle.h"
#include "puzzles/rotating_swap_puzzle.h"
#include "puzzles/rotator_puzzle.h"
#include "tests/puzzles/puzzle_test.h"

namespace vellaro {
namespace {

using testing::ElementsAre;

using RotatorTest = PuzzleTest<RotatorPuzzle>;

TEST_F(RotatorTest, EveryDialMustComeToZero) {
    start(things("dial", 2, 1, {{0, 3, 0}}), [] { return RotatorPuzzle(family("dial")); });
    circle(element("dial1"), -0.45f);
    circle(element("dial2"), 0.3f);
    run(0.5f);
    EXPECT_EQ(element("dial1")->current, 0) << "up to the full turn, which is zero";
    EXPECT_FLOAT_EQ(element("dial2")->current, 1 / 6.f);

    saveAndRestore();
    // The record holds references to the dials and the solved flag, but no angles.
    expectRecord(Spelt(2, family("dial"), false));
    const Bytes halfWay = record();
    circle(element("dial2"), 0.15f);
    EXPECT_TRUE(puzzle.solved);
    // A solved puzzle no longer lets its dials be turned.
    circle(element("dial1"), 0.3f);
    EXPECT_EQ(element("dial1")->current, 0);
    expectDamageIsCaught(halfWay);
}

using AimTest = PuzzleTest<AimPuzzle>;

TEST_F(AimTest, CapsulesFillWithTheAimersThatPointAtThem) {
    // All aimers start pointing left: the first at the tall capsule, the others at nothing.
    start(thing("aimer1", {3, 3, 0}) + thing("aimer2", {-3, -3, 0}) + thing("aimer3", {3, 0, 0}) +
              thing("capsule1", {-3, 3, 2}) + thing("capsule2", {3, -6, 0}),
          [] {
              for (const ElementRef aimer : family("aimer")) aimer->axis = Vector3::forward;
              return AimPuzzle(family("aimer"), family("capsule"), {2, 1});
          });
    // An aimer makes 0.9 of the finger's turn.
    const auto turn = [](const char* aimer, float degrees) {
        // To turn an aimer by -80 degrees the finger has to go -80 / 360 / 0.9, about -0.247 of a
        // circle.
        circle(element(aimer), degrees / 360 / 0.9f);
        run(1.1f);
    };
    // The tall capsule is straight above this aimer, 90 degrees from its start. After 80 degrees
    // it does not count as pointing there, after 81 it does, and the capsule goes from one of two
    // to full.
    turn("aimer2", -80);
    EXPECT_EQ(element("capsule1")->current, 0.5f);
    turn("aimer2", -1);
    EXPECT_EQ(element("capsule1")->current, 1);
    // From (3, 0) the tall capsule is atan(3 / 6), about 26.6 degrees, above the left. Now all
    // three aimers point at it and none at the other: the 3, 0 in the record.
    turn("aimer3", -26);
    EXPECT_TRUE(puzzle.allPointedAtTwos);

    saveAndRestore();
    expectRecord(Spelt(3, family("aimer"), 2, family("capsule"), 2, 2, 1, 2, 3, 0, false, false, true));
    const Bytes halfWay = record();
    // -26 + 116 = 90 degrees, which is straight down at the second capsule.
    turn("aimer3", 116);
    EXPECT_TRUE(puzzle.solved);
    EXPECT_FALSE(puzzle.allPointedAtTwos);
    expectDamageIsCaught(halfWay);
}

using JoinedRotationTest = PuzzleTest<JoinedRotationPuzzle>;

TEST_F(JoinedRotationTest, ButtonsTurnTheirRowOrColumn) {
    // The buttons: two above, a left and a right one for each row, two below.
    start(things("disc", 2, 2, {{-6, 3, 0}}) + things("b", 4, 2, {{2, 6, 0}}), [] {
        using enum JoinedRotationPuzzle::RotationGrid;
        // The last grid holds the angles to reach; the discs themselves start at 0. The fourth is
        // marked None and never turns, so its 0.5 does not keep the puzzle from being solved.
        return JoinedRotationPuzzle({{Normal, Inverse}, {Normal, None}}, gridOf("disc", 2), gridOf("b", 2),
                                    {{0, 0.25f}, {0.75f, 0.5f}});
    });
    // A left button takes a quarter off a Normal disc, so this one goes from 0 to 0.75 by way of 1
    // and is half way at 0.875.
    tapAll("b", {3}, 0.25f);
    EXPECT_NEAR(element("disc1")->current, 0.875f, 0.02f) << "the short way round";
    // The first button brings disc1 back to 0 and disc3 to a quarter; the other two cancel each
    // other. The record below has the quarters as 0, 1, 1, 0.
    tapAll("b", {1, 2, 8}, 0.6f);
    EXPECT_FALSE(puzzle.isSolved());

    saveAndRestore();
    expectRecord(Spelt(2, 0, 1, 0, 2, 2, family("disc"), 2, 0.f, 0.25f, 0.75f, 0.5f, 2, 0, 1, 1, 0, false));
    const Bytes halfWay = record();
    // Two more quarters take disc3 from 0.25 to its 0.75.
    tapAll("b", {6, 6}, 0.6f);
    EXPECT_TRUE(puzzle.isSolved());
    tapAll("b", {1}, 0.6f);
    EXPECT_EQ(element("disc1")->current, 0);
    EXPECT_EQ(element("disc4")->current, 0);
    expectDamageIsCaught(halfWay);
}

using RotatingSwapTest = PuzzleTest<RotatingSwapPuzzle>;

TEST_F(RotatingSwapTest, BlocksTurnTheMarkedPanelToItsCell) {
    const Placing cells{{-3, 3, 0}};
    start(things("panel", 3, 3, cells) + things("b", 2, 2, {{-1.5f, 1.5f, 0}}, "turn = {0, 180, 0}"), [] {
        // The target cell is given column first: {2, 0} is row 0, column 2.
        return RotatingSwapPuzzle(gridOf("panel", 3), gridOf("b", 2), {element("panel1")}, {{2, 0}});
    });
    const Grid<ElementRef> p = gridOf("panel", 3);
    expectRecord(Spelt(true, 3, 3, p, 2, 2, family("b"), 1, p[0][0], 1, 2, 2, 0, 3, 3, positionsOf(p), 3, 3,
                       List<Quaternion>(9), 0.f, 0.f, 0, 0, 0));

    tapAll("b", {1}, 0.3f);
    // This tap comes while the first block is still turning and is ignored: the bottom row and
    // p[1][2] keep their places below.
    tapAll("b", {4}, 0);
    Vector3 last = positionOf(p[0][0]);
    for (int frame = 0; frame < 60; ++frame) {
        step();
        ASSERT_LT(distance(std::exchange(last, positionOf(p[0][0])), positionOf(p[0][0])), 0.3f) << "it jumps";
    }
    EXPECT_THAT(puzzle.panels,
                ElementsAre(ElementsAre(p[1][0], p[0][0], p[0][2]), ElementsAre(p[1][1], p[0][1], p[1][2]), p[2]));
    EXPECT_FALSE(puzzle.IsSolved());

    // Stops in the middle of the turn that carries the panel from column 1 to column 2, so the
    // restored level must complete it.
    tapAll("b", {2}, 0.4f);
    const Bytes halfWay = record();
    saveAndRestore();
    EXPECT_TRUE(puzzle.IsSolved());
    EXPECT_EQ(positionOf(element("panel1")), cells.of(0, 2));
    expectDamageIsCaught(halfWay);
}

}  // namespace
}  // namespace vellaro
