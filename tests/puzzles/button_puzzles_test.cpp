// The puzzles that are played by pressing buttons.
#include <bit>
#include <cstring>

#include "platform/scene/line_renderer.h"
#include "puzzles/button_adjacency_puzzle.h"
#include "puzzles/button_connect_puzzle.h"
#include "puzzles/grid_input_puzzle.h"
#include "puzzles/mine_puzzle.h"
#include "puzzles/sequence_puzzle.h"
#include "puzzles/shapes_puzzle.h"
#include "tests/puzzles/puzzle_test.h"

namespace vellaro {
namespace {

using testing::ElementsAre;

// Things are named from 1, so these are b1 to b3, whereas solutions and lists of elements count
// from 0: tapping 2 presses index 1.
const std::string threeButtons = things("b", 1, 3, {{-3, 0, 0}}) + thing("reset", {0, -4, 0});
const std::string fourButtons = things("b", 2, 2, {{-3, 0, 0}});

List<float> valuesOf(const Elements& elements) {
    List<float> values;
    for (const ElementRef each : elements) values.push_back(each->current);
    return values;
}

using ButtonAdjacencyTest = PuzzleTest<ButtonAdjacencyPuzzle>;

TEST_F(ButtonAdjacencyTest, NeighboursToggleUntilAllAreDown) {
    start(threeButtons, [] {
        ButtonAdjacencyPuzzle built(family("b"), element("reset"));
        built.registerSolution({{1}, {0, 2}, {}});
        return built;
    });
    // Button 1 also flips button 2, which gives 1, 1, 0. Button 2 then flips itself and both
    // neighbours, which leaves 0, 0, 1.
    tapAll("b", {1, 2}, 1.1f);
    EXPECT_THAT(valuesOf(family("b")), ElementsAre(0, 0, 1));
    tap(element("reset"));
    run(1.1f);
    EXPECT_THAT(valuesOf(family("b")), ElementsAre(0, 0, 0));

    tapAll("b", {1}, 1.1f);
    saveAndRestore();
    // The neighbour lists are written end to end without their own lengths: {1}, {0, 2} and {}
    // become the count 3 and the numbers 1, 0, 2. The states of the three buttons follow, with the
    // first two down.
    expectRecord(Spelt(3, family("b"), element("reset"), 3, 1, 0, 2, 3, true, true, false, false, false));
    const Bytes halfWay = record();
    tapAll("b", {3}, 0.5f);
    EXPECT_FALSE(puzzle.solved) << "the last button is still sinking";
    run(0.6f);
    EXPECT_TRUE(puzzle.solved);

    tap(element("reset"));
    EXPECT_THAT(puzzle.selections, ElementsAre(true, true, true));
    EXPECT_TRUE(refuses(Spelt(4, family("b"), element("reset"), element("reset"), -1, -1, false, false)));
    EXPECT_FALSE(refuses(Spelt(0, element("reset"), -1, -1, false, false))) << "short and missing arrays are sound";
    expectDamageIsCaught(halfWay);
}

using ButtonConnectTest = PuzzleTest<ButtonConnectPuzzle>;

TEST_F(ButtonConnectTest, OnlyTheRequiredBeamsSolveIt) {
    start(threeButtons, [] {
        const Elements b = family("b");
        return ButtonConnectPuzzle(b, {{b[0], b[1]}, {b[1], b[2]}}, element("reset"));
    });
    tapAll("b", {1, 1}, 0.5f);
    EXPECT_EQ(puzzle.connectedPairCount(), 0);
    tapAll("b", {1, 3}, 0.5f);
    tap(element("reset"));
    EXPECT_FALSE(GameObject::find("ButtonLink"));

    // Taps pair up: 1 and 3 draw a beam, 2 and 1 draw another, and the last 2 waits for a partner.
    // The record therefore holds b[1] as the waiting button, and both beams with the button tapped
    // second in front: b[2], b[0], then b[0], b[1].
    tapAll("b", {1, 3, 2, 1, 2}, 0.5f);
    saveAndRestore();
    const Elements b = family("b");
    expectRecord(Spelt(3, b, 2, 2, b[0], b[1], b[1], b[2], 3, positionsOf({b}), b[1], none, none, false, 2, b[2], b[0],
                       b[0], b[1]));
    const Bytes halfWay = record();
    const Handle<LineRenderer> line = puzzle.buttonLinks[0].linkObject->get<LineRenderer>();
    EXPECT_THAT(line->positions, ElementsAre(positionOf(b[2]), positionOf(b[0])));
    EXPECT_EQ(line->material.name, "LaserPuzzle");

    tapAll("b", {3}, 0.5f);
    EXPECT_FALSE(puzzle.isSolved()) << "one beam too many";
    // Drawing a beam again removes it: 3 and then 1 take away the extra one and leave 1 to 2 and 2
    // to 3. No time passes after the last tap, so the next check still finds a button moving.
    tapAll("b", {3}, 0.5f);
    tap(b[0]);
    EXPECT_FALSE(puzzle.isSolved()) << "a button still moves";
    run(0.5f);
    EXPECT_TRUE(puzzle.isSolved());
    EXPECT_FALSE(line);
    expectDamageIsCaught(halfWay);
}

TEST_F(ButtonConnectTest, ARecordThatNoPlayCouldWriteIsRefused) {
    start(threeButtons, [] {
        const Elements b = family("b");
        return ButtonConnectPuzzle(b, {{b[0], b[1]}, {b[1], b[2]}}, element("reset"));
    });
    const Elements b = family("b");
    List<Vector3> places;
    for (const ElementRef button : b) places.push_back(positionOf(button));
    // Spells a whole record in which just the places, the solved flag and the beams vary, so that
    // a refusal can be put down to the part that was changed.
    const auto spelt = [&](const List<Vector3>& at, bool solved, const Spelt& beams) -> Bytes {
        return Spelt(3, b, 2, 2, b[0], b[1], b[1], b[2], 3, at, none, none, none, solved, beams);
    };
    EXPECT_FALSE(refuses(spelt(places, true, Spelt(2, b[0], b[1], b[2], b[1])))) << "the pairs, either way round";

    List<Vector3> moved = places;
    moved[1].y += 1;
    const struct {
        const char* what;
        Bytes record;
    } faults[] = {
        {"a beam drawn twice, once each way", spelt(places, false, Spelt(2, b[0], b[1], b[1], b[0]))},
        {"solved with no beams", spelt(places, true, Spelt(0))},
        {"unsolved with just the right beams", spelt(places, false, Spelt(2, b[0], b[1], b[1], b[2]))},
        {"a button that stood elsewhere", spelt(moved, false, Spelt(0))},
    };
    for (const auto& fault : faults) EXPECT_TRUE(refuses(fault.record)) << fault.what;
}

using GridInputTest = PuzzleTest<GridInputPuzzle>;

TEST_F(GridInputTest, AnyRegisteredPatternSolvesIt) {
    start(fourButtons, [] {
        // With this button down before the puzzle is built, the first pattern already stands at
        // the start, yet it must not count until the player toggles something.
        LevelBase::stateSet(element("b1"), 1, true);
        GridInputPuzzle built(gridOf("b", 2));
        built.RegisterSolution({{true, false}, {false, false}});
        built.RegisterSolution({{false, true}, {true, false}});
        return built;
    });
    EXPECT_FALSE(puzzle.IsSolved()) << "a pattern is judged only after a toggle";
    puzzle.usable = false;
    tapAll("b", {4}, 0.3f);
    puzzle.usable = true;
    // The second tap comes 0.05 s after the first, while the button is still moving, and is
    // dropped: the record below has the second state as true, not flipped back.
    tapAll("b", {2, 2}, 0.05f);

    saveAndRestore();
    expectRecord(Spelt(true, 2, 2, family("b"), 2, 2, 2, 2, true, true, false, false, false));
    const Bytes halfWay = record();
    tapAll("b", {3, 1}, 0.05f);
    EXPECT_FALSE(puzzle.IsSolved());
    run(0.3f);
    tapAll("b", {4}, 0.3f);
    EXPECT_TRUE(puzzle.IsSolved());
    EXPECT_THAT(valuesOf(family("b")), ElementsAre(0, 1, 1, 0));
    expectDamageIsCaught(halfWay);
}

class SequenceTest : public PuzzleTest<SequencePuzzle> {
protected:
    static SequencePuzzle make(List<int> solution, int selectedMax) {
        SequencePuzzle built(family("b"), selectedMax);
        built.registerSolution(std::move(solution));
        return built;
    }
};

TEST_F(SequenceTest, ALimitDividesTapsIntoAttempts) {
    start(threeButtons, [] { return make({0, 1, 2}, 3); });
    // Cut into threes, these are 3, 1, 2 and the start of a new attempt with 3, so the 1, 2, 3
    // that spans the cut does not count. Below, 3, 3 completes another wrong attempt and 1, 2
    // opens the one that the final 3 solves.
    tapAll("b", {3, 1, 2, 3}, 0.6f);
    EXPECT_FALSE(puzzle.solved);
    tapAll("b", {3, 3, 1, 2}, 0.6f);

    saveAndRestore();
    expectRecord(Spelt(3, family("b"), 3, 0, 1, 2, 2, 0, 1, 3, 2, false, false));
    const Bytes halfWay = record();
    tapAll("b", {3}, 0.6f);
    EXPECT_TRUE(puzzle.solved);
    expectDamageIsCaught(halfWay);
}

// The solution is the level's: a record with another one, even of buttons that exist, is refused.
TEST_F(SequenceTest, ARecordWithAnotherSolutionIsRefused) {
    start(threeButtons, [] { return make({0, 1, 2}, 3); });
    Bytes changed = record();
    // After the three buttons, the solution's length and its first item.
    const int second = 1;
    // Byte 20 lies past the count, three buttons and the length, 4 bytes apiece; the write turns
    // {0, 1, 2} into {1, 1, 2}.
    std::memcpy(&changed[20], &second, sizeof second);
    EXPECT_TRUE(refuses(changed));
    EXPECT_FALSE(refuses(record()));
}

TEST_F(SequenceTest, PuzzlesOnTheSameButtonsAllHearATap) {
    start(threeButtons, [] { return make({2, 2}, -1); });
    SequencePuzzle second = make({0, 1, 2}, -1);
    script.processEvent = [&](InteractionEventType type) {
        puzzle.process(type);
        second.process(type);
    };
    // Without a limit the latest taps count, so 1, 2, 3 at the end solves the second puzzle
    // although two taps came before. The first wants button 3 twice and has heard it once.
    tapAll("b", {1, 2, 1, 2, 3}, 0.6f);
    EXPECT_TRUE(second.solved);
    EXPECT_FALSE(puzzle.solved);
    // The hook holds a reference to `second`, which ends with this function while the script lives
    // on, so it is cleared first.
    script.processEvent = nullptr;
}

using MineTest = PuzzleTest<MinePuzzle>;

TEST_F(MineTest, LightsCountTheButtonsNearThem) {
    // The first group reaches buttons 1 and 2; the second reaches 2 and 3, and has only one light.
    start(threeButtons + things("lamp", 1, 2, {{-2, 2, 0}, {1, 0, 0}}) + thing("single", {1.5f, 2, 0}), [] {
        MinePuzzle built(family("b"), {family("lamp"), {element("single")}}, 2);
        built.registerSolution({2, 1});
        return built;
    });
    const auto lights = [&] { return valuesOf(flattened(puzzle.lights)); };
    tapAll("b", {2}, 0.6f);
    EXPECT_THAT(lights(), ElementsAre(1, 0, 1));
    // All three buttons are now down and both groups count 2. The first shows it with both lamps;
    // the second has a single lamp, which cannot show 2 and goes dark.
    tapAll("b", {3, 1}, 0.6f);
    EXPECT_THAT(lights(), ElementsAre(1, 1, 0));
    EXPECT_FALSE(puzzle.solved);

    saveAndRestore();
    // After the reach, 2.f, come the buttons that each group counts, as indices from 0: 0 and 1
    // for the first, 1 and 2 for the second.
    expectRecord(Spelt(3, family("b"), 2, family("lamp"), element("single"), 2, Vector3{-1.5f, 2, 0},
                       Vector3{1.5f, 2, 0}, 3, true, true, true, 2, 2, 1, false, false, 2.f, 2, 2, 0, 1, 2, 1, 2));
    EXPECT_GT(logged("WL2 2"), 0);
    const Bytes halfWay = record();
    tapAll("b", {3}, 0.6f);
    EXPECT_TRUE(puzzle.solved);
    expectDamageIsCaught(halfWay);
}

// What the level built, and play never changes, must come back as it was: another count, middle or reach is another
// field's record.
TEST_F(MineTest, ARecordOfAnotherFieldIsRefused) {
    start(threeButtons + thing("lamp", {-2, 2, 0}), [] {
        MinePuzzle built(family("b"), {{element("lamp")}}, 2);
        built.registerSolution({1});
        return built;
    });
    const Bytes sound = record();
    ASSERT_FALSE(refuses(sound));
    // Three buttons, one lamp, then the lamp's middle, three selections and the one count.
    const int middleX = 4 + 12 + 4 + 4 + 4, count = middleX + 12 + 4 + 3 + 4, reach = count + 4 + 2;
    // The sums come to bytes 28, 51 and 57. The floats are carried as ints with the same bits, so
    // that one table and one memcpy serve all three changes.
    const struct {
        int offset, value;
    } others[] = {{middleX, std::bit_cast<int>(5.f)}, {count, 0}, {reach, std::bit_cast<int>(3.f)}};
    for (const auto& other : others) {
        Bytes changed = sound;
        std::memcpy(&changed[other.offset], &other.value, sizeof other.value);
        EXPECT_TRUE(refuses(changed)) << "at byte " << other.offset;
    }
}

using ShapesPuzzleTest = PuzzleTest<ShapesPuzzle>;

TEST_F(ShapesPuzzleTest, LinesWithLampsNeedThatManyTiles) {
    start(fourButtons + things("top", 1, 2, {{-3, 3, 0}}) + thing("left", {-6, 0, 0}), [] {
        ShapesPuzzle built(gridOf("b", 2));
        built.registerSolution({family("top"), {}}, {}, {{element("left")}, {}}, {});
        return built;
    });
    // The first column wants two tiles and the first row one; an empty list makes no demand. These
    // taps fill the first row, so one of the two top lamps lights, and the left lamp shows 0.5 for
    // a tile too many.
    tapAll("b", {1, 2}, 0.5f);
    EXPECT_THAT(valuesOf(family("top")), ElementsAre(1, 0));
    EXPECT_EQ(element("left")->current, 0.5f) << "too many";
    tapAll("b", {3, 4}, 0.5f);
    EXPECT_FALSE(puzzle.solved);
    expectNoAllocationInAFrame();

    saveAndRestore();
    expectRecord(Spelt(2, 2, family("b"), 2, family("top"), -1, 2, element("left"), -1, false, 2, 2, 2, 2, 2, 2));
    const Bytes halfWay = record();
    // All four tiles were down; lifting this one leaves two in the first column and one in the
    // first row, as their lamps ask.
    tapAll("b", {2}, 0.5f);
    EXPECT_TRUE(puzzle.solved);
    expectDamageIsCaught(halfWay);
}

}  // namespace
}  // namespace vellaro
