#include <algorithm>
#include <string>

#include "engine/camera_stack.h"
#include "engine/driver/flow_steps.h"
#include "engine/level_base.h"
#include "engine/level_flow.h"
#include "levels/common/particles.h"
#include "levels/episode3/level43/objects.h"
#include "levels/episode3/level43/sokoban_puzzle.h"
#include "platform/core/log.h"
#include "platform/scene/runtime.h"
#include "tests/support/played_level.h"

namespace vellaro {
namespace {

using Level43::GridMark, Level43::SokobanPuzzle;
using LevelBase::isQuestOpen, LevelBase::wasStamped;
using enum InteractionEventType;

// The registry's order is the save's: each element is known there by its place.
TEST(Level43, ElementsKeepTheirPlacesInTheRegistry) {
    PlayedLevel level(43);
    PlayedLevel::expectRegistry(303, {{0, "note3Hider"},
                                      {41, "camTemple3AcVia"},
                                      {141, "empGateTemple2.gateTemple2"},
                                      {207, "p1Base"},
                                      {293, "pot4.pot4_3.note2"},
                                      {294, "note3"},
                                      {295, "note1"},
                                      {302, "portalGate.zadnji"}});

    // Lists take the names that end in digits, in the order of their numbers, and nothing else.
    EXPECT_EQ(LevelBase43::camTemple3AcViaList[0], CameraControls::elements[43]);
    EXPECT_EQ(LevelBase43::camTemple3AcViaList.size(), 2);
    EXPECT_EQ(LevelBase43::empP3spotList[0], CameraControls::elements[110]);
    EXPECT_EQ(LevelBase43::potList[0]->name, "pot1");
    EXPECT_EQ(LevelBase43::EmptyList.size(), 1);
    EXPECT_EQ(LevelBase43::gateTempleList[1]->name, "empGateTemple2.gateTemple2");
}

// A column of three cells over two shapes of different marks, put in a grid of their own. Time is given by hand.
struct Level43Column : testing::Test {
    Level43Column() { LevelTime::deltaTime = 1 / 60.0f; }

    SokobanPuzzle column(Rows<GridMark> marks) {
        Rows<Vector3> places;
        for (int row = 0; row < marks.size(); ++row) places.push_back({Vector3{0, 30 - 3.0f * row, 0}});
        return {std::move(marks),   std::move(places),   {level["p3bTop1"]},
                {level["p3bBot1"]}, {level["p3bLeft1"]}, {level["p3bRight1"]}};
    }
    // Until every shape rests: the shapes come from wherever the scene has them.
    static void settle(SokobanPuzzle& puzzle) {
        const auto moving = [&] {
            return std::ranges::any_of(puzzle.shapes, [](const SokobanPuzzle::Shape& shape) { return shape.isMoving; });
        };
        puzzle.updateShapePositions(LevelTime::deltaTime);
        for (int frame = 0; moving() && frame < 100000; ++frame) puzzle.updateShapePositions(LevelTime::deltaTime);
    }
    Vector3 place(const SokobanPuzzle& puzzle, int shape) const {
        return puzzle.shapes[shape].element->gameObject->position();
    }

    PlayedLevel level{43};
    const ElementRef circle = level["p3Circle"], triangle = level["p3Triangle"];
    static constexpr GridMark E = GridMark::Empty, W = GridMark::Wall, C = GridMark::Circle;
};

// The lower one is registered first: it waits for the upper one, which moves on in the same press, and follows it.
TEST_F(Level43Column, ALineMovesTogetherAndAShapeThatCannotMoveBumpsUpAndBack) {
    SokobanPuzzle puzzle = column({{E}, {E}, {E}});
    puzzle.registerShape(triangle, GridMark::Triangle, 0, 2);
    puzzle.registerShape(circle, C, 0, 1);
    puzzle.moveColUp(0, 1);
    EXPECT_EQ(puzzle.shapes[0].y, 1);
    EXPECT_EQ(puzzle.shapes[1].y, 0);
    settle(puzzle);
    EXPECT_EQ(place(puzzle, 1), puzzle.gridWorldSpacePositions[0][0]);

    // At the top row neither can move: each bumps half a unit along its own up, which the scene points at row 0.
    puzzle.moveColUp(0, 1);
    for (const SokobanPuzzle::Shape& shape : puzzle.shapes) {
        EXPECT_EQ(shape.tempPos, shape.element->gameObject->up() * 0.5f);
        EXPECT_GT(shape.tempPos.y, 0.49f);
    }
    puzzle.updateShapePositions(LevelTime::deltaTime);
    EXPECT_TRUE(puzzle.shapes[1].isMoving);
    EXPECT_GT(place(puzzle, 1).y, puzzle.gridWorldSpacePositions[0][0].y);
    settle(puzzle);
    EXPECT_EQ(place(puzzle, 1), puzzle.gridWorldSpacePositions[0][0]);
    EXPECT_FALSE(puzzle.shapes[1].isMoving);
    EXPECT_EQ(puzzle.shapes[1].tempPos, Vector3::zero);
}

// A wall, or the mark of another shape, stops a shape as the edge does; its own mark lets it in, and there it is
// solved.
TEST_F(Level43Column, WallsAndOtherMarksBlockAndOnlyItsOwnMarkSolves) {
    const struct {
        const char* what;
        GridMark above;
        bool moves;
    } cases[] = {{"a wall", W, false},
                 {"the triangle's mark", GridMark::Triangle, false},
                 {"empty", E, true},
                 {"its own mark", C, true}};
    for (const auto& each : cases) {
        SokobanPuzzle puzzle = column({{each.above}, {E}});
        puzzle.registerShape(circle, C, 0, 1);
        puzzle.moveColUp(0, 1);
        EXPECT_EQ(puzzle.shapes[0].y, each.moves ? 0 : 1) << each.what;
        EXPECT_FALSE(puzzle.isSolved()) << "while it moves: " << each.what;
        settle(puzzle);
        EXPECT_EQ(puzzle.isSolved(), each.above == C) << each.what;
    }
}

TEST_F(Level43Column, AShapeThatBelongsNowhereIsRefused) {
    SokobanPuzzle puzzle = column({{E}, {E}});
    const Log::Listener usual = Log::setListener([](Log::Level, std::string_view) {});
    puzzle.registerShape(circle, E, 0, 0);
    puzzle.registerShape(circle, W, 0, 0);
    Log::setListener(usual);
    EXPECT_TRUE(puzzle.shapes.empty());
}

// A refused press bumps a shape along its own up for a column and its own right for a row, in the press's sign. So on
// every grid a shape's up points from row 1 to row 0 and its right from column 1 to column 0, and row 0 lies along
// the top buttons.
TEST(Level43, EveryShapeBumpsTheWayItsLineWasSent) {
    PlayedLevel level(43);
    const struct {
        int width;
        const char* stem;
        List<const char*> shapes;
    } grids[] = {{2, "empP1spot", {"p1Circle", "p1Triangle"}},
                 {3, "empP2spot", {"p2Circle", "p2Triangle", "p2Fingers"}},
                 {4, "empP3spot", {"p3Circle", "p3Triangle", "p3Fingers", "p3T"}},
                 {4, "empP4spot", {"p4Circle", "p4Triangle", "p4Fingers", "p4T"}}};
    const auto at = [&](const std::string& marker) { return level[marker]->gameObject->position(); };
    for (const auto& grid : grids) {
        const std::string stem = grid.stem;
        const Vector3 first = at(stem + "1");
        const Vector3 towardsRow0 = (first - at(stem + std::to_string(1 + grid.width))).normalized();
        const Vector3 towardsColumn0 = (first - at(stem + "2")).normalized();
        const std::string top = std::string("p") + stem[4] + "bTop1";
        EXPECT_GT(dot(at(top) - first, towardsRow0), 0) << top;
        for (const char* name : grid.shapes) {
            const GameObject& shape = *level[name]->gameObject;
            EXPECT_NEAR(distance(shape.up(), towardsRow0), 0, 1e-4f) << name;
            EXPECT_NEAR(distance(shape.right(), towardsColumn0), 0, 1e-4f) << name;
        }
    }
}

// Grid 1: the triangle steps onto its mark, then the circle onto its own, and the door opens once that one has come to
// rest. From then on the grid takes no tap.
TEST(Level43, TheFirstGridOpensItsDoorOnceTheLastShapeRestsAndThenIgnoresTaps) {
    PlayedLevel level(43);
    level.playUntil("SolvePuzzle1");
    level.play("tap t1OpenZoom\n tap p1bLeft2\n tap p1bRight1 now\n wait 0.05 now");
    EXPECT_TRUE(isQuestOpen("SolvePuzzle1"));
    EXPECT_FALSE(wasStamped(level["doorT1Right"]));
    level.stage.settle();
    EXPECT_FALSE(isQuestOpen("SolvePuzzle1"));
    EXPECT_TRUE(wasStamped(level["doorT1Right"]));

    const Vector3 circle = level["p1Circle"]->gameObject->position();
    level.tapDirectly("p1bLeft1");
    level.stage.settle();
    EXPECT_FALSE(wasStamped(level["p1bLeft1"]));
    EXPECT_EQ(level["p1Circle"]->gameObject->position(), circle);
}

// The snow of a crossing falls once, with its first floe, though the lever stays over for the rest of the level.
TEST(Level43, TheSnowOfACrossingFallsOnce) {
    PlayedLevel level(43);
    level.playThrough("PlaceTriangle");
    level.play("drag leverTriangle 1.4 0");
    const Handle<ParticleSystem> snow = findParticles("V3SnowDrop");
    EXPECT_TRUE(snow->isPlaying());
    for (int wait = 0; wait < 3; ++wait) {
        level.stage.run(6);
        EXPECT_FALSE(snow->isPlaying()) << wait;
    }
    EXPECT_FALSE(findParticles("V3SnowDropL")->isPlaying());
}

bool portalEffectShows() {
    return CameraControls::levelContainer->object().descendant("portalV3Effect")->activeInHierarchy();
}

TEST(Level43, ARestoredPortalWithItsKeyInShowsItsEffect) {
    PlayedLevel level(43);
    EXPECT_FALSE(portalEffectShows());
    level.playThrough("UseKey");
    ASSERT_TRUE(portalEffectShows());
    level.resume();
    EXPECT_TRUE(level["portalKeyPlaced"]->visible);
    EXPECT_TRUE(portalEffectShows());
    level.play("tap portalGate");
    EXPECT_TRUE(CameraControls::levelFinished());
}

// The block: one byte, then the grids. The first grid's record: its shape count at 1, its circle (x at 5, y at 9, mark
// at 27) and its triangle (x at 35, y at 39), its width and height (65, 69), the sizes of its marks (73, 77) and the
// marks themselves from 81, the sizes of its places (97, 101), and its top buttons' length at 153. The second grid's
// record begins at 201, and its circle's x is at 205.
TEST(Level43, AGridOfAnotherSizeOrAShapeOutsideItOrOnAnotherMarkMakesTheSaveUnreadable) {
    const struct {
        const char* what;
        std::initializer_list<std::pair<int, int>> patches;
        bool refused = true;
    } cases[] = {
        {"the circle where it stands", {{5, 0}}, false},
        {"the circle on its own mark", {{5, 1}}, false},
        {"the circle left of the grid", {{5, -1}}},
        {"the triangle below the grid", {{39, 2}}},
        {"the circle on the triangle's mark", {{9, 1}}},
        {"the circle on the triangle", {{5, 1}, {9, 1}}},
        {"a shape of another mark", {{27, 4}}},
        {"one shape fewer", {{1, 1}}},
        {"a grid three wide", {{65, 3}}},
        {"marks in three rows", {{73, 3}}},
        {"marks in three columns", {{77, 3}}},
        {"a cell walled", {{81, 1}}},
        {"places in three rows", {{97, 3}}},
        {"three top buttons", {{153, 3}}},
        {"no top buttons", {{153, -1}}},
        {"the second grid's circle off its right side", {{205, 3}}},
    };
    for (const auto& each : cases) {
        PlayedLevel level(43);
        EXPECT_EQ(level.refusesSaveWith(each.patches), each.refused) << each.what;
        // Refused, the level starts afresh; taken, a shape off its grid would fail in every frame.
        EXPECT_EQ(Runtime::caughtErrors(), 0) << each.what;
    }
}

// The levers act on release, past their marks and not at them.
TEST(Level43, LeversActOnlyStrictlyPastTheirMarks) {
    PlayedLevel level(43);
    level.playThrough("ReachPuzzle1");
    const auto release = [&](const char* lever, float value) {
        LevelBase::stateSet(level[lever], value, true);
        level.stage.run(0.2f);
    };
    release("lever1Gate2", 0.7f);
    EXPECT_TRUE(level["lever1Gate2"]->usable);
    EXPECT_FALSE(wasStamped(level["lever1Gate2"]));
    release("lever1Gate2", 0.71f);
    EXPECT_FALSE(level["lever1Gate2"]->usable);

    // With the square in, its lever at its far mark does not send the floes; a little past it, it does.
    release("leverSquare", 0.9f);
    EXPECT_FALSE(wasStamped(level["ice9"]));
    EXPECT_FALSE(level["acrossTemple2Zoom"]->usable);
    release("leverSquare", 0.91f);
    EXPECT_TRUE(wasStamped(level["ice9"]));
    EXPECT_TRUE(level["acrossTemple2Zoom"]->usable);
}

// All three holder levers let go of strictly between 0.4 and 0.6 uncover the note; one at either bound does not.
TEST(Level43, TheHiddenNoteWantsAllThreeHolderLeversStrictlyHalfWay) {
    const struct {
        float triangle, square, penta;
        bool uncovered;
    } cases[] = {{0.5f, 0.5f, 0.5f, true},
                 {0.41f, 0.59f, 0.5f, true},
                 {0.4f, 0.5f, 0.5f, false},
                 {0.5f, 0.6f, 0.5f, false},
                 {0.5f, 0.5f, 0.95f, false}};
    for (const auto& each : cases) {
        PlayedLevel level(43);
        level.stage.run(0.2f);
        LevelBase::stateSet(level["leverTriangle"], each.triangle, true);
        LevelBase::stateSet(level["leverSquare"], each.square, true);
        LevelBase::stateSet(level["leverPenta"], each.penta, true);
        level.stage.run(0.2f);
        EXPECT_EQ(wasStamped(level["note3Hider"]), each.uncovered) << each.triangle << " " << each.square;
        EXPECT_EQ(level["note3"]->usable, each.uncovered);
    }
}

// Each crack takes a tap only once the one before it has given way; the last frees the knob.
TEST(Level43, TheIceGivesWayOnlyCrackByCrack) {
    PlayedLevel level(43);
    level.playUntil("UseKey");
    EXPECT_FALSE(level["crack2"]->visible);
    EXPECT_FALSE(level["crack3"]->visible);
    level.play("tap crack1");
    EXPECT_FALSE(level["crack1"]->visible);
    EXPECT_TRUE(level["crack2"]->visible);
    EXPECT_FALSE(level["crack3"]->visible);
    EXPECT_FALSE(level["item_Key2"]->usable);
    level.play("tap crack2 crack3 item_Key2");
    EXPECT_TRUE(CameraControls::inventory[0]);
    EXPECT_TRUE(level["iceFall7"]->visible);
}

}  // namespace
}  // namespace vellaro
