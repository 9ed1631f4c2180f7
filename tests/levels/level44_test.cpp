#include "engine/camera_stack.h"
#include "engine/level_base.h"
#include "engine/level_flow.h"
#include "engine/pointer.h"
#include "levels/episode3/level44/objects.h"
#include "levels/episode3/level44/push_puzzle.h"
#include "levels/episode3/level44/ring_laser_puzzle.h"
#include "platform/scene/line_renderer.h"
#include "tests/support/played_level.h"

namespace vellaro {
namespace {

using Level44::PushPuzzle, Level44::RingLaserPuzzle;
using LevelBase::isQuestOpen, LevelBase::wasStamped;

// The registry's order is the save's: each element is known there by its place.
TEST(Level44, ElementsKeepTheirPlacesInTheRegistry) {
    PlayedLevel level(44);
    PlayedLevel::expectRegistry(250, {{0, "note3Hider"},
                                      {65, "p3ButtonsHolder"},
                                      {173, "p2Holder_1.empRings2Wall"},
                                      {211, "camMain"},
                                      {226, "item_PortalKey"},
                                      {247, "portalGate.portalKeyPlaced"},
                                      {249, "note1"}});

    // Lists take the names that end in digits, in the order of their numbers.
    EXPECT_EQ(LevelBase44::p1bList.size(), 4);
    EXPECT_EQ(LevelBase44::p2bList.size(), 9);
    EXPECT_EQ(LevelBase44::p3bList[4]->name, "p1ButtonsHolder.p3b5");
    EXPECT_EQ(LevelBase44::empP1_List.size(), 25);
    EXPECT_EQ(LevelBase44::p1b14hList.size(), 1);
    EXPECT_EQ(LevelBase44::empP1LaserList.size(), 3);
}

bool portalEffectShows() {
    return CameraControls::levelContainer->object().descendant("portalV3Effect")->activeInHierarchy();
}

TEST(Level44, ARestoredPortalWithItsKeyInShowsItsEffect) {
    PlayedLevel level(44);
    EXPECT_FALSE(portalEffectShows());
    level.playThrough("UseKey");
    ASSERT_TRUE(portalEffectShows());
    level.resume();
    EXPECT_TRUE(level["portalKeyPlaced"]->visible);
    EXPECT_TRUE(portalEffectShows());
}

// The block: the three chains of drums (at 0, 62 and 150), then the three grids (from 264). A chain is its first drum,
// its markers, drums, senses and home flags, each with its length, then the lock's index and place (at 54 and 58, 142
// and 146, 256 and 260). A grid is its rows of marks and of places, each row with its length, its reset button, and its
// four sides of buttons, then its reset timer, its solved flag and its rows of charges. The first grid's first place is
// at 356, and its solved flag is the byte at 944, so a number written there also holds the count of rows that follows.
TEST(Level44, RecordsOfAnotherShapeOrWithImpossibleCountsMakeTheSaveUnreadable) {
    constexpr int wall = 173, markerOfTheSecondChain = 169, noElement = 250;
    const struct {
        const char* what;
        int offset, value;
        bool refused = true;
        int alsoOffset = -1, alsoValue = 0;
    } cases[] = {
        {"the first chain's markers as they are", 4, 4, false},
        {"one marker fewer", 4, 3},
        {"one home flag fewer", 48, 1},
        {"one home flag more", 48, 3},
        {"the second chain's lock off the chain", 142, 5},
        {"a lock without its place", 142, 2147483647},
        {"the second chain's lock at the wall", 146, wall, false},
        {"the second chain's lock after its second drum", 142, 1},
        {"the second chain's lock at one of its markers", 146, markerOfTheSecondChain},
        {"the second chain unlocked", 142, RingLaserPuzzle::noLock, false, 146, noElement},
        {"the first chain locked at the wall", 54, 0, true, 58, wall},
        {"the third chain locked at the wall", 256, 0, true, 260, wall},
        {"a grid of five rows", 264, 5},
        {"a first row of three", 268, 3},
        {"the first button with none of its charges pushed", 604, 0, false},
        {"a button with a charge more than it has", 604, 4},
        {"a button whose pushed charge is not in the grid", 604, 1},
        {"the first grid's first place moved", 356, 0},
        {"the empty first grid solved", 944, 1 | 4 << 8},
    };
    for (const auto& each : cases) {
        PlayedLevel level(44);
        const bool refused =
            each.alsoOffset < 0 ? level.refusesSaveWith(each.offset, each.value)
                                : level.refusesSaveWith({{each.offset, each.value}, {each.alsoOffset, each.alsoValue}});
        EXPECT_EQ(refused, each.refused) << each.what;
    }
}

// The first grid, on the temple's left wall: two rows of three, the lower one broken but for its middle.
struct Level44FirstGrid : testing::Test {
    Level44FirstGrid() {
        level.playUntil("SolvePuzzle1");
        level.play("tap temple1InsideZoom\n look 2 0\n tap templePanelZoom");
    }
    bool shown(const char* charge) const { return level[charge]->visible; }
    PlayedLevel level{44};
};

// With the left button's charge in the corner, the corner's column is full down to its broken cell, so the top left
// button is refused, keeps its charge and its light, and the grid cannot be completed until a reset.
TEST_F(Level44FirstGrid, ACornerFilledFromTheSideRefusesTheTopButtonUntilAReset) {
    level.play("tap p1b3 p1b1");
    EXPECT_TRUE(shown("p1b3_mover1"));
    EXPECT_FALSE(shown("p1b1_mover1"));
    EXPECT_FLOAT_EQ(level["p1b1_h1"]->current, 1);
    EXPECT_FLOAT_EQ(level["p1b3_h1"]->current, 0);
    // Its only charge pushed, a button rests half-way in.
    EXPECT_FLOAT_EQ(level["p1b3"]->current, 0.5f);

    level.play("tap p1b2 p1b4");
    EXPECT_TRUE(isQuestOpen("SolvePuzzle1"));
    level.play("tap p1Reset");
    for (const char* charge : {"p1b2_mover1", "p1b3_mover1", "p1b4_mover1"}) EXPECT_FALSE(shown(charge)) << charge;
    EXPECT_FLOAT_EQ(level["p1b3"]->current, 0);
    EXPECT_FLOAT_EQ(level["p1b3_h1"]->current, 1);

    level.play("tap p1b1 p1b3 p1b2 p1b4");
    EXPECT_FALSE(isQuestOpen("SolvePuzzle1"));
    EXPECT_TRUE(wasStamped(level["p2Hider"]));
    // Solved, the grid keeps its charges.
    level.play("tap p1Reset");
    EXPECT_TRUE(shown("p1b3_mover1"));
}

// The second grid lies under the stone that the first one lifts, and takes no tap before.
TEST_F(Level44FirstGrid, TheSecondGridTakesNoTapUntilTheFirstIsFull) {
    level.tapDirectly("p3b1");
    level.stage.settle();
    EXPECT_FALSE(wasStamped(level["p3b1"]));
    EXPECT_FALSE(shown("p3b1_mover1"));
    EXPECT_FLOAT_EQ(level["p3b1_h1"]->current, 0);

    level.play("tap p1b1 p1b3 p1b2 p1b4");
    level.tapDirectly("p3b1");
    level.stage.settle();
    EXPECT_TRUE(shown("p3b1_mover1"));
    EXPECT_FLOAT_EQ(level["p3b1_h1"]->current, 0);
    EXPECT_FLOAT_EQ(level["p3b1_h2"]->current, 1);
}

// A charge is settled when it is near its cell, however little it moves in one frame: with short frames it still
// slides, and the grid waits for it.
TEST(Level44, AChargeThatSlidesInShortFramesHoldsTheGridUntilItArrives) {
    PlayedLevel level(44);
    const ElementRef button = level["p1b1"], charge = level["p1b1_mover1"], cell = level["empP2_4"];
    PushPuzzle push({{PushPuzzle::Normal}}, {{cell}},
                    List<PushPuzzle::PushButton>{{button, {charge}, {level["p1b1_h1"]}}}, std::nullopt, std::nullopt,
                    std::nullopt, level["p1Reset"]);
    LevelTime::deltaTime = 0.001f;
    push.process(InteractionEventType::Update);
    button->focused = true;
    push.process(InteractionEventType::Up);
    button->focused = false;
    ASSERT_TRUE(charge->visible);

    const Vector3 place = cell->gameObject->localPosition();
    push.process(InteractionEventType::Update);
    EXPECT_FALSE(push.canPress);
    int frames = 1;
    for (; !push.isSolved && frames < 100000; ++frames) push.process(InteractionEventType::Update);
    EXPECT_GT(frames, 100);
    EXPECT_LE(distance(charge->gameObject->localPosition(), place), PushPuzzle::settledWithin);
}

// The second chain: four drums, and a lock that cuts it after the second.
struct Level44Chain : testing::Test {
    void set(int ring, float value) {
        LevelBase::stateSet(rings[ring], value, true);
        chain.updateLaser(ring);
    }
    Vector3 end(int segment) const { return chain.lines[segment]->get<LineRenderer>()->positions[1]; }
    Vector3 world(ElementRef marker) const { return marker->gameObject->position(); }

    PlayedLevel level{44};
    Elements markers{level["empP2Laser1"], level["empP2Laser2"], level["empP2Laser3"],
                     level["empP2Laser4"], level["empP2Laser5"], level["empP2Laser6"]};
    Elements rings{level["p2Ring1"], level["p2Ring2"], level["p2Ring3"], level["p2Ring4"]};
    RingLaserPuzzle chain{markers, rings, {-1, 1, 1, 1}};
};

TEST_F(Level44Chain, ADrumIsHomeOnlyStrictlyWithinATwentiethOfATurnAndTheBeamStopsAtTheFirstThatIsNot) {
    EXPECT_TRUE(chain.firstLine);
    EXPECT_EQ(chain.lines.size(), 0);
    set(1, 0.02f);
    EXPECT_EQ(chain.lines.size(), 0) << "behind a drum that is not home";
    for (const float edge : {0.05f, 0.95f}) {
        set(0, edge);
        EXPECT_EQ(chain.lines.size(), 0) << edge;
    }
    set(0, 0.951f);
    EXPECT_EQ(chain.lines.size(), 2) << "both at once";

    // Across the wrap it stays home, and the beam is not drawn again.
    const ObjectRef first = chain.firstLine;
    set(0, 0.02f);
    EXPECT_EQ(chain.firstLine, first);
    EXPECT_EQ(chain.lines.size(), 2);
}

TEST_F(Level44Chain, ALockEndsTheBeamAtItsPlaceAndOnlyItsRemovalSolvesTheChain) {
    for (int ring = 0; ring < 4; ++ring) set(ring, 0);
    EXPECT_TRUE(chain.isSolved());
    chain.addLock(0, level["empRings2Wall"]);
    ASSERT_EQ(chain.lines.size(), 2);
    EXPECT_EQ(end(1), world(level["empRings2Wall"]));
    EXPECT_FALSE(chain.isSolved());

    chain.removeLock();
    ASSERT_EQ(chain.lines.size(), 4);
    EXPECT_EQ(end(3), world(markers[5]));
    EXPECT_TRUE(chain.isSolved());
    rings[3]->focused = true;
    EXPECT_FALSE(chain.isSolved()) << "while the finger is on a drum";
    rings[3]->focused = false;
}

TEST_F(Level44Chain, OnlyDragsTurnADrum) {
    const float start = rings[0]->current;
    rings[0]->focused = true;
    CameraControls::differenceFrame = {0, -1, 0};
    chain.process(InteractionEventType::Up);
    chain.process(InteractionEventType::Update);
    EXPECT_FLOAT_EQ(rings[0]->current, start);
    chain.process(InteractionEventType::Drag);
    EXPECT_NEAR(rings[0]->current, start + 0.15f, 1e-5f);
    rings[0]->focused = false;
}

TEST(Level44, TheDoorLetGoOfAtSixTenthsStaysAndPastItOpens) {
    PlayedLevel level(44);
    level.playUntil("OpenDoor");
    level.play("back\n tap bridge1Zoom bridgeCrossZoom\n drag doorLeft 0 -0.75");
    EXPECT_NEAR(level["doorLeft"]->current, 0.6f, 1e-4f);
    EXPECT_TRUE(isQuestOpen("OpenDoor"));
    level.play("drag doorLeft 0 -0.02");
    EXPECT_FALSE(isQuestOpen("OpenDoor"));
    EXPECT_FLOAT_EQ(level["doorLeft"]->current, 1);
}

// The lever's wall follows it both ways, and the four drums home behind it bring the bridge only once it is aside.
TEST(Level44, TheLeverDrawsTheWallOutOfTheBeamAndBackIntoIt) {
    PlayedLevel level(44);
    level.playUntil("SolveLaserPuzzle2");
    level.play("back to camTempleInside\n tap templeDoorInsideZoom p2GoToZoom rings2MoverZoom");
    level.play("drag leverRings2 1 0\n drag leverRings2 -0.6 0");
    EXPECT_LT(level["rings2Mover"]->current, 0.38f);
    level.play("back\n tap p2LeftZoom\n drag p2Ring1 0 1.459\n drag p2Ring2 0 -2.9256");
    level.play("back\n tap p2RightZoom\n drag p2Ring3 0 -2.9251\n drag p2Ring4 0 2.3608");
    EXPECT_TRUE(isQuestOpen("SolveLaserPuzzle2"));
    level.play("back\n tap rings2MoverZoom\n drag leverRings2 0.5 0");
    EXPECT_FALSE(isQuestOpen("SolveLaserPuzzle2"));
    EXPECT_TRUE(wasStamped(level["bridge2"]));
}

// The last of the twelve drums a little off its mark keeps the niche shut; on it, the niche opens.
TEST(Level44, TheNicheOpensOnlyWhenEveryDrumIsOnItsMark) {
    PlayedLevel level(44);
    level.playThrough("SolveLaserPuzzle3");
    level.play("drag p3Ring5 0 -2.6456\n drag p3Ring6 0 3.3169\n back to camAcrossBridge2\n look 2.4 0");
    level.play("tap puzzle3_2Zoom\n drag p3Ring3 0 0.7922\n drag p3Ring4 0 3.2876\n back to camAcrossBridge2");
    level.play("look 2.4 0\n tap puzzle3_1Zoom\n drag p3Ring1 0 1.6341\n drag p3Ring2 0 -2");
    EXPECT_FALSE(wasStamped(level["note3Hider"]));
    EXPECT_FALSE(level["note3"]->usable);
    level.play("drag p3Ring2 0 -0.5476");
    EXPECT_TRUE(wasStamped(level["note3Hider"]));
    EXPECT_TRUE(level["note3"]->usable);
}

}  // namespace
}  // namespace vellaro
