#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/inventory.h"
#include "engine/level_base.h"
#include "engine/pointer.h"
#include "levels/episode2/level26/script.h"
#include "platform/scene/game_object.h"
#include "platform/scene/particle_system.h"
#include "tests/support/played_level.h"

namespace vellaro {
namespace {

using Level26::state;
using LevelBase::isQuestOpen, LevelBase::wasStamped;
namespace Items = Level26::Items;

// The places in the block: the pumps' targets and flags, the two boards' slots, the unused marks, the rest positions,
// the light, the floor's sequence and the count of its symbols pressed.
constexpr int targetsA = 0, targetsC = 24, reachedA = 44, slotsA1 = 64, slotsA2 = 264, marks = 464, positionsA1 = 664,
              light = 1848, sequence = 1849, others = 1873, pressed = 1889, blockSize = 1893;

// The buttons of a board that are up, by index.
List<int> raised(const Elements& board) {
    List<int> up;
    for (int i = 0; i < board.size(); ++i) {
        if (board[i]->current == 1) up.push_back(i);
    }
    return up;
}

List<int> marked(const List<int>& changes) {
    List<int> indices;
    for (int i = 0; i < changes.size(); ++i) {
        if (changes[i] == 1) indices.push_back(i);
    }
    return indices;
}

// The indices of a square or a diamond of that reach round (row, column) of a 7 by 7 board, cut at its edges.
List<int> around(int row, int column, int reach, bool square) {
    List<int> indices;
    for (int i = 0; i < 49; ++i) {
        const int dr = std::abs(i / 7 - row), dc = std::abs(i % 7 - column);
        if (square ? std::max(dr, dc) <= reach : dr + dc <= reach) indices.push_back(i);
    }
    return indices;
}

int copiesOf(int item) {
    return static_cast<int>(std::ranges::count_if(
        CameraControls::inventory, [&](const std::optional<Item>& slot) { return slot && slot->itemId == item; }));
}

bool active(std::string_view name) { return GameObject::find(name) && GameObject::find(name)->activeInHierarchy(); }

Handle<ParticleSystem> fireflies(std::string_view name) { return GameObject::find(name)->get<ParticleSystem>(); }

constexpr const char* toInnerBoard = "back to camTempleEnter\n tap templeMiddleZoom\n tap templeRightPuzzleA2Zoom";

TEST(Level26, ElementsKeepTheirPlacesInTheRegistryAndTheListsTakeTheNumberedNames) {
    PlayedLevel level(26);
    PlayedLevel::expectRegistry(269, {{0, "doorHint"},
                                      {11, "note2"},
                                      {12, "note1"},
                                      {14, "floorSym8Fw"},
                                      {41, "camMain"},
                                      {113, "empPuzzleGrid7x7_Inside.b19"},
                                      {114, "empPuzzleGrid7x7_Inside.b2"},
                                      {219, "Portal"},
                                      {223, "floorSym7Fw"},
                                      {224, "note3"},
                                      {268, "pot49.pot49_4"}});

    using namespace LevelBase26;
    EXPECT_EQ(bList[1]->name, "empPuzzleGrid7x7_Inside.b2");
    EXPECT_EQ(gList[48]->name, "empFrontDoor.frontDoor.g49");
    EXPECT_EQ(noteList[0]->name, "note1");
    EXPECT_EQ(lightAnimList[0]->name, "lightAnim1") << "registered last, listed first";
    EXPECT_EQ(pot42_List[0]->name, "pot42.pot42_1");
    EXPECT_EQ(camTempleLaddersViaList[0]->name, "camTempleLaddersVia0");
    EXPECT_EQ(floorSymList[7]->name, "empFloorButtons.floorSym8");
    ASSERT_EQ(potList.size(), 11);
    EXPECT_EQ(potList[10]->name, "pot71") << "jars go by their numbers";
    EXPECT_EQ(item_buttonCylList.size(), 1);
    EXPECT_EQ(empPuzzleGrid7xList[0]->name, "empFrontDoor.frontDoor.empPuzzleGrid7x7");
}

TEST(Level26, APieceRaisesItsSquareOrDiamondCutAtTheBoardsEdges) {
    const struct {
        const char* what;
        int index, piece;
        List<int> expected;
    } cases[] = {
        {"the cube in the middle", 24, Items::Cube, around(3, 3, 2, true)},
        {"a cylinder in the middle", 24, Items::Cylinder, around(3, 3, 2, false)},
        {"the cube in the top left corner", 0, Items::Cube, {0, 1, 2, 7, 8, 9, 14, 15, 16}},
        {"the second cylinder in the bottom right corner", 48, Items::Cylinder2, {34, 40, 41, 46, 47, 48}},
        {"no piece", 24, Level26::emptySlot, {}},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(marked(Level26::CalculateChangeIndexes(each.index, 49, each.piece, 1)), each.expected) << each.what;
    }
    EXPECT_EQ(around(3, 3, 2, true).size(), 25);
    EXPECT_EQ(around(3, 3, 2, false).size(), 13);
}

// Pieces raise the union of their neighbourhoods; one taken away lowers only what the other does not cover, and a
// piece used on a taken button swaps with it.
TEST(Level26, PiecesRaiseTheUnionOfTheirNeighbourhoodsAndATapTakesOrSwapsThem) {
    PlayedLevel level(26);
    level.playThrough("GetCube");
    level.play("back to camMain\n tap frontDoorZoom\n use Cube g17\n use Cylinder g41");
    const Elements& board = LevelBase26::gList;
    List<int> both = around(2, 2, 2, true);
    for (const int i : around(5, 5, 2, false)) {
        if (!contains(both, i)) both.push_back(i);
    }
    std::ranges::sort(both);
    EXPECT_EQ(raised(board), both);

    level.play("tap g17");
    EXPECT_TRUE(PlayedLevel::holds(Items::Cube));
    EXPECT_EQ(raised(board), around(5, 5, 2, false)) << "only the cylinder's diamond stays up";
    level.play("use Cube g41");
    EXPECT_EQ(state.buttonSlotsA1[40], Items::Cube);
    EXPECT_TRUE(PlayedLevel::holds(Items::Cylinder)) << "the cylinder is swapped out";
    EXPECT_EQ(raised(board), around(5, 5, 2, true));
}

// A dragged piece jumps along the finger over free buttons only; while it is carried no picture counts.
TEST(Level26, ADraggedPieceCrossesOnlyFreeButtonsAndNoPictureCountsWhileItIsCarried) {
    PlayedLevel level(26);
    level.playThrough("GetCube");
    level.play("back to camMain\n tap frontDoorZoom\n use Cube g25\n use Cylinder g1");
    level.play("drag g1 to g25");
    EXPECT_EQ(state.buttonSlotsA1[24], Items::Cube);
    EXPECT_EQ(state.buttonSlotsA1[16], Items::Cylinder) << "it stops short of the cube's button";
    level.play("drag g17 to g49");
    EXPECT_EQ(state.buttonSlotsA1[16], Level26::emptySlot);
    EXPECT_EQ(state.buttonSlotsA1[48], Items::Cylinder) << "past the cube to the corner";
    EXPECT_EQ(raised(LevelBase26::gList).size(), 25 + 5) << "the corner's diamond shares one button with the square";

    state.draggingIndex = 16;
    EXPECT_FALSE(Level26::CheckIfButtonsAreSolved(LevelBase26::gList, raised(LevelBase26::gList)));
    state.draggingIndex = -1;
    EXPECT_TRUE(Level26::CheckIfButtonsAreSolved(LevelBase26::gList, raised(LevelBase26::gList)));
}

// A placed piece is no pickup: seen from its board, a press on it goes through to its button.
TEST(Level26, APlacedPieceCannotBePressedSoATapOnItReachesItsButton) {
    PlayedLevel level(26);
    level.playThrough("GetCube");
    level.play("back to camMain\n tap frontDoorZoom\n use Cube g25");
    EXPECT_FALSE(CameraControls::canBePressed(level["item_buttonCube"]));
    level.play("tap g25");
    EXPECT_EQ(state.buttonSlotsA1[24], Level26::emptySlot);
    EXPECT_EQ(copiesOf(Items::Cube), 1);
}

// Once the door is open its pieces are back in the inventory, though its slots still name them: the door's board
// takes no tap that would give a second copy, and no press that would start carrying a piece that stands elsewhere.
TEST(Level26, TheOpenDoorsBoardTakesNoTapsOrDrags) {
    PlayedLevel level(26);
    level.playThrough("OpenTempleDoor");
    ASSERT_EQ(state.buttonSlotsA1[16], Items::Cube);
    level.play("back to camMain\n tap frontDoorZoom");
    level.tapDirectly("g17");
    EXPECT_EQ(copiesOf(Items::Cube), 1);

    level["g17"]->focused = true;
    CameraControls::levelDelegates[25].processEvent(InteractionEventType::Drag);
    level["g17"]->focused = false;
    EXPECT_EQ(state.draggingIndex, -1);
}

// The lamp the ring points at keeps its swarm: started once, not anew in every frame.
TEST(Level26, TheLitLampsFirefliesFlyOnWithoutStartingAgain) {
    PlayedLevel level(26);
    level.playThrough("TurnOnLight");
    level.stage.run(3);
    ASSERT_TRUE(level["lightAnim1"]->visible);
    const Handle<ParticleSystem> lit = fireflies("V2Fireflies (3)");
    ASSERT_TRUE(lit->isPlaying());
    EXPECT_FALSE(fireflies("V2Fireflies (4)")->isPlaying());
    std::vector<ParticleSystem::Sprite> before, after;
    lit->collect(before);
    level.stage.step();
    lit->collect(after);
    ASSERT_FALSE(before.empty());
    // A swarm that goes on moves each firefly a little, and one or two are newly born; one begun anew is a new swarm.
    const auto followed = std::ranges::count_if(after, [&](const ParticleSystem::Sprite& sprite) {
        return std::ranges::any_of(before, [&](const ParticleSystem::Sprite& earlier) {
            return (sprite.position - earlier.position).length() < 0.05f;
        });
    });
    EXPECT_GE(followed, static_cast<int>(after.size()) - 2) << after.size() << " fireflies";
}

// With the light on, a wrong symbol springs back and so does a right one out of turn; the right ones stay down and
// turn the ring on from lamp to lamp.
TEST(Level26, TheFloorAnswersOnlyWithTheLightOnAndOnlyInItsOrder) {
    PlayedLevel level(26);
    level.playThrough("OpenTempleDoor2");
    level.tapDirectly("floorSym5");
    level.stage.run(1);
    EXPECT_EQ(state.currentButtonSequence, 0) << "the light is still out";
    level.playThrough("TurnOnLight");
    level.play("back to camTempleEnter\n tap templeMiddleZoom\n tap floorSym6 floorSym2 floorSym5");
    EXPECT_EQ(state.currentButtonSequence, 1);
    EXPECT_EQ(level["empFloorButtons.floorSym6"]->current, 0) << "out of turn";
    EXPECT_EQ(level["empFloorButtons.floorSym2"]->current, 0) << "never right";
    EXPECT_EQ(level["rotRingLight"]->current, 0.12f) << "on to the lamp by the next symbol";
    EXPECT_TRUE(level["lightAnim2"]->visible);
    EXPECT_FALSE(level["lightAnim1"]->visible);
    level.play("tap floorSym6");
    EXPECT_EQ(state.currentButtonSequence, 2);
    EXPECT_EQ(level["empFloorButtons.floorSym5"]->current, 1);
    EXPECT_EQ(level["empFloorButtons.floorSym6"]->current, 1);
    EXPECT_EQ(level["rotRingLight"]->current, 0.36f);
    EXPECT_TRUE(level["lightAnim3"]->visible);
}

// A pump of the houses counts only from its own house; one tap never drives a slider past the top.
TEST(Level26, APumpDrivesItsSliderAQuarterUpToTheTopOnlyFromItsOwnPlace) {
    PlayedLevel level(26);
    level.tapDirectly("pumpButtonA1");
    EXPECT_EQ(state.slidersACurrentTarget[0], 0) << "tapped from the court";
    level.play("look 1.6 0\n tap doorLeftZoom");
    LevelBase::stateSet(level["pumpSliderA1"], 0.8f, true);
    level.play("tap pumpButtonA1 now");
    EXPECT_EQ(state.slidersACurrentTarget[0], 1);
    EXPECT_FALSE(state.slidersATargetReached[0]);
    level.tapDirectly("pumpButtonC1");
    EXPECT_NEAR(state.slidersCCurrentTarget[0], 0.25f, 1e-6f) << "the last pumps answer from anywhere";
}

TEST(Level26, AFreshBlockHoldsItsArraysAtTheirLengths) {
    PlayedLevel level(26);
    const Bytes block = level.savedBlock(blockSize);
    const struct {
        int offset, value;
    } expected[] = {{targetsA, 2}, {targetsC, 4},      {reachedA, 2},    {slotsA1, 49},     {slotsA1 + 4, -1},
                    {slotsA2, 49}, {marks, 49},        {marks + 4, 0},   {positionsA1, 49}, {sequence, 5},
                    {others, 3},   {sequence + 4, 71}, {others + 4, 68}, {pressed, 0}};
    for (const auto& each : expected) EXPECT_EQ(PlayedLevel::int32At(block, each.offset), each.value) << each.offset;
    EXPECT_EQ(block[light], 0);
    EXPECT_EQ(block[reachedA + 4], 1);
}

// A slot holds a piece or none, each piece once on a board; the floor has five symbols to press; the fixed tables
// come back as they were.
TEST(Level26, ValuesOutOfTheirRangesMakeTheSaveUnreadable) {
    const float two = 2;
    int twoBits = 0;
    std::memcpy(&twoBits, &two, sizeof twoBits);
    const struct {
        const char* what;
        std::initializer_list<std::pair<int, int>> patches;
        bool refused;
    } cases[] = {
        {"the second cylinder on a button", {{slotsA2 + 4, Items::Cylinder2}}, false},
        {"the key on a button", {{slotsA1 + 4, Items::Key}}, true},
        {"the cube twice on a board", {{slotsA2 + 4, Items::Cube}, {slotsA2 + 8, Items::Cube}}, true},
        {"a board of 48 buttons", {{slotsA1, 48}}, true},
        {"a slider driven past its top", {{targetsA + 4, twoBits}}, true},
        {"all five symbols pressed", {{pressed, 5}}, false},
        {"six symbols pressed", {{pressed, 6}}, true},
        {"another symbol first", {{sequence + 4, 70}}, true},
        {"a mark set on the inner board", {{marks + 4, 1}}, true},
    };
    for (const auto& each : cases) {
        PlayedLevel level(26);
        EXPECT_EQ(level.refusesSaveWith(each.patches), each.refused) << each.what;
    }
}

// After a restore the boards keep their pieces, which a tap on their buttons takes back.
TEST(Level26, ARestoredBoardKeepsItsPieces) {
    PlayedLevel level(26);
    level.playThrough("OpenTempleDoor2");
    level.resume();
    EXPECT_EQ(state.buttonSlotsA2[24], Items::Cube);
    EXPECT_EQ(state.buttonSlotsA2[31], Items::Cylinder);
    EXPECT_TRUE(level["item_buttonCube"]->visible);
    level.play(toInnerBoard);
    level.play("tap b32");
    EXPECT_TRUE(PlayedLevel::holds(Items::Cylinder));
}

TEST(Level26, ARestoredGateWithItsKeyInIsLitAndOpen) {
    PlayedLevel gate(26);
    EXPECT_FALSE(active("portalV3Effect"));
    gate.playThrough("UsePortalKey");
    gate.resume();
    EXPECT_TRUE(active("portalV3Effect"));
    for (const char* shown : {"item_portalKeyPlaced", "prednji", "zadnji"}) EXPECT_TRUE(gate[shown]->visible) << shown;
    EXPECT_TRUE(gate["Portal"]->usable);
}

}  // namespace
}  // namespace vellaro
