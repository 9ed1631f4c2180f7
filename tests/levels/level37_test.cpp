#include <bit>
#include <stdexcept>

#include "engine/level_base.h"
#include "engine/level_flow.h"
#include "engine/pointer.h"
#include "levels/episode2/level37/script.h"
#include "platform/scene/game_object.h"
#include "tests/support/played_level.h"

namespace vellaro {
namespace {

using LevelBase::isQuestOpen, LevelBase::wasStamped;

// The places in the block: the connectors' count and their three places, the branch's taps, then the five lists of
// marks, each its count and its numbers.
constexpr int connectors = 0, branchTaps = 16, marks1 = 20, marks2 = 48, marks3 = 76, marks4 = 108, marks5 = 160,
              blockSize = 184;

bool active(std::string_view name) { return GameObject::find(name) && GameObject::find(name)->activeInHierarchy(); }

TEST(Level37, ElementsKeepTheirPlacesInTheRegistryAndTheListsTakeTheNumberedNames) {
    PlayedLevel level(37);
    PlayedLevel::expectRegistry(230, {{0, "pot13"},
                                      {13, "puzzle5Mover5"},
                                      {69, "portal"},
                                      {79, "empDoorPortal.doorPortal.empHolder.keyConnectorLeft"},
                                      {149, "empKeyConnectorRight.001.keyConnectorRight"},
                                      {154, "empPuzzle4Mover6.puzzle4Mover6"},
                                      {205, "Portal"},
                                      {229, "pot9.pot9_4"}});

    using namespace LevelBase37;
    EXPECT_EQ(pot13_List[0]->name, "pot13.pot13_1") << "registered falling, listed rising";
    EXPECT_EQ(puzzle5MoverList[0]->name, "puzzle5Mover1");
    ASSERT_EQ(puzzle4MoverList.size(), 12);
    EXPECT_EQ(puzzle4MoverList[5]->name, "empPuzzle4Mover6.puzzle4Mover6");
    EXPECT_EQ(puzzle4MoverList[9]->name, "empPuzzle4Mover10.puzzle4Mover10") << "by the numbers' values";
    EXPECT_EQ(leafList[2]->name, "leaf3");
    EXPECT_EQ(potList[0]->name, "pot9");
    EXPECT_EQ(potList.size(), 7);
    for (const auto& [list, only] : {std::pair{&glowerList, "glower2"},
                                     {&keyPlacerList, "empDoorPortal.doorPortal.keyPlacer1"},
                                     {&camTopFloorList, "camTopFloor1"},
                                     {&empNoteList, "note3Liana.empNote3"}}) {
        ASSERT_EQ(list->size(), 1) << only;
        EXPECT_EQ((*list)[0]->name, only);
    }
    EXPECT_NE(portal.get(), Portal.get());
}

TEST(Level37, AFreshBlockHoldsTheConnectorsNoTapsAndTheMarks) {
    PlayedLevel level(37);
    const Bytes block = level.savedBlock(blockSize);
    const struct {
        int offset, value;
    } expected[] = {{connectors, 3}, {connectors + 4, 79}, {connectors + 8, 81}, {connectors + 12, 80}, {branchTaps, 0},
                    {marks1, 6},     {marks2, 6},          {marks3, 7},          {marks4, 12},          {marks5, 5}};
    for (const auto& each : expected) EXPECT_EQ(PlayedLevel::int32At(block, each.offset), each.value) << each.offset;
    EXPECT_EQ(PlayedLevel::int32At(block, marks4 + 4 + 8 * 4), std::bit_cast<int>(1.0f)) << "the ninth mark";
}

// The block holds only what init built and the branch's taps, so anything else is a damaged save.
TEST(Level37, ValuesOutOfTheirRangesMakeTheSaveUnreadable) {
    const struct {
        const char* what;
        std::initializer_list<std::pair<int, int>> patches;
        bool refused;
    } cases[] = {
        {"three taps on the branch", {{branchTaps, 3}}, false},
        {"four taps", {{branchTaps, 4}}, true},
        {"a negative count of taps", {{branchTaps, -1}}, true},
        {"two connectors", {{connectors, 2}}, true},
        {"a jar for a connector", {{connectors + 4, 0}}, true},
        {"a connector past the registry", {{connectors + 8, 230}}, true},
        {"the connectors in another order", {{connectors + 4, 81}, {connectors + 8, 79}}, true},
        {"a rotator of five marks", {{marks1, 5}}, true},
        {"a column of thirteen marks", {{marks4, 13}}, true},
        {"a moved mark", {{marks3 + 4, std::bit_cast<int>(0.3f)}}, true},
    };
    for (const auto& each : cases) {
        PlayedLevel level(37);
        EXPECT_EQ(level.refusesSaveWith(each.patches), each.refused) << each.what;
    }
}

TEST(Level37, ARestoredGateWithItsKeyInIsLitAndOpen) {
    PlayedLevel level(37);
    EXPECT_FALSE(active("portalV3Effect"));
    level.playThrough("UsePortalKey");
    level.resume();
    EXPECT_TRUE(active("portalV3Effect"));
    for (const char* shown : {"PortalKeyPlacer", "prednji", "zadnji", "portal"})
        EXPECT_TRUE(level[shown]->visible) << shown;
    EXPECT_FALSE(isQuestOpen("UsePortalKey"));
}

// A mover rises only while the control is strictly within 0.02 of its mark, and counts as up above 0.95 and as down
// below 0.05, both strictly.
TEST(Level37, AMoverRisesStrictlyInsideItsWindowAndCountsByStrictBounds) {
    PlayedLevel level(37);
    using namespace LevelBase37;
    const Elements movers = puzzle1MoverList;
    const struct {
        float value;
        bool raisesFirst;
    } cases[] = {{0.27f, false}, {0.2699f, true}, {0.2299f, false}, {0.2301f, true}};
    for (const auto& each : cases) {
        Level37::resetPuzzle(movers, -2);
        for (const ElementRef mover : movers) LevelBase::unstamp(mover);
        LevelBase::stateSet(puzzle1Rotator, each.value, true);
        Level37::activatePuzzle(puzzle1Rotator, movers, Level37::state.puzzle1MoverPos);
        EXPECT_EQ(wasStamped(movers[0]), each.raisesFirst) << each.value;
        for (int i = 1; i < movers.size(); ++i) EXPECT_FALSE(wasStamped(movers[i])) << each.value;
    }

    const List<bool> firstUp{true, false};
    const Elements two{puzzle1Mover1, puzzle1Mover2};
    for (const auto& [up, down, solved] :
         {std::tuple{0.95f, 0.0f, false}, {0.951f, 0.0f, true}, {1.0f, 0.05f, false}, {1.0f, 0.049f, true}}) {
        for (const ElementRef mover : two) LevelBase::unstamp(mover);
        LevelBase::stateSet(puzzle1Mover1, up, true);
        LevelBase::stateSet(puzzle1Mover2, down, true);
        EXPECT_EQ(Level37::movingPuzzleSolved(two, firstUp), solved) << up << " " << down;
    }
}

// A hold raises what the control passes; the release lets every mover of the puzzle sink again.
TEST(Level37, MoversSinkOnceTheControlIsLetGo) {
    PlayedLevel level(37);
    level.playUntil("SolveSlider");
    level.play(
        "back to camFirstFloorMain\n tap ladderFirstFloorGoUpZoom\n tap secondFloorPuzzleZoom\n"
        "drag puzzle3Interactable 1.88 0");
    EXPECT_NEAR(level["puzzle3Interactable"]->commited, 0.47f, 1e-4f);
    for (const char* sunk : {"puzzle3Mover1", "puzzle3Mover2", "puzzle3Mover3"}) EXPECT_EQ(level[sunk]->current, 0);
    EXPECT_TRUE(isQuestOpen("SolveSlider"));
}

// A pull on the lever by that much to the right, let go at once, whatever covers it.
void pullLever(ElementRef lever, float fingerX) {
    lever->focused = true;
    CameraControls::difference = {-fingerX, 0, 0};
    for (const InteractionEventType type : {InteractionEventType::Drag, InteractionEventType::DragEnd})
        CameraControls::levelDelegates[37 - 1].processEvent(type);
    lever->focused = false;
    CameraControls::difference = {};
}

// Before the door opens the lever lies behind the sill and does nothing; on the opened door the third and fourth
// movers uncover the note.
TEST(Level37, TheLeverWorksOnlyOnTheOpenedDoorAndUncoversTheThirdNote) {
    PlayedLevel level(37);
    level.playUntil("PlaceKey");
    level.play(
        "back\n tap laddersGroundZoom\n tap ladderFirstFloorGoUpZoom\n tap laddersTopFloorZoom\n tap portalZoom");
    EXPECT_THROW(level.play("drag doorLever 0.94 0"), std::runtime_error) << "out of sight behind the sill";
    pullLever(level["doorLever"], 0.94f);
    level.stage.run(0.2f);
    EXPECT_EQ(level["doorLever"]->commited, 0);
    for (const ElementRef mover : LevelBase37::puzzle5MoverList) EXPECT_FALSE(wasStamped(mover));

    level.play(
        "turn empHolder.keyConnectorLeft 1/3\n turn empHolder.keyConnectorRight -2/9\n"
        "turn empHolder.keyConnectorBottom -4/9\n use KeyConnected keyPlacerHit");
    ASSERT_TRUE(wasStamped(level["doorPortal"]));
    level.play("drag doorLever 0.76 0\n drag doorLever 0.94 0 0 0");
    EXPECT_TRUE(wasStamped(level["note3Liana"]));
    EXPECT_TRUE(level["note3"]->usable);
    EXPECT_FALSE(level["doorLever"]->usable);
}

// The connectors start turned away and glide to their nearest ninths; one left just below a whole turn glides on to 1,
// which is 0. The key's place shows once all three rest at 0 and stays when they are turned away again.
TEST(Level37, ConnectorsGlideToTheirNinthsAndTheKeysPlaceShowsOnceAllRestAtZero) {
    PlayedLevel level(37);
    using namespace LevelBase37;
    const ElementRef left = empDoorPortal_doorPortal_empHolder_keyConnectorLeft,
                     right = empDoorPortal_doorPortal_empHolder_keyConnectorRight,
                     bottom = empDoorPortal_doorPortal_empHolder_keyConnectorBottom;
    level.stage.run(1);
    EXPECT_NEAR(left->commited, 3 / 9.0f, 1e-5f);
    EXPECT_NEAR(right->commited, 7 / 9.0f, 1e-5f);
    EXPECT_NEAR(bottom->commited, 4 / 9.0f, 1e-5f) << "half way between two ninths goes to the lower";

    LevelBase::stateSet(left, 0.97f, true);
    LevelBase::stateSet(right, 0, true);
    LevelBase::stateSet(bottom, 0, true);
    level.stage.run(1 / 60.0f);
    EXPECT_FALSE(keyPlacerHit->visible) << "just below a whole turn is not yet at 0";
    level.stage.run(0.5f);
    EXPECT_EQ(left->commited, 0);
    EXPECT_TRUE(keyPlacerHit->visible);
    LevelBase::stateSet(bottom, 0.5f, true);
    level.stage.run(1);
    EXPECT_TRUE(keyPlacerHit->visible);
}

// Either piece fits either gap, and a gap that holds a piece takes no other.
TEST(Level37, ALadderGapThatHoldsAPieceTakesNoOther) {
    PlayedLevel level(37);
    level.playUntil("PutLadderPieces");
    level.play("back\n tap laddersGroundZoom\n use Ladder2 laddersFixHit1\n use Ladder1 laddersFixHit1");
    EXPECT_TRUE(level["ladderWoodReveal1"]->visible);
    EXPECT_FALSE(level["ladderWoodReveal2"]->visible);
    EXPECT_TRUE(PlayedLevel::holds(Level37::Ladder1));
    EXPECT_TRUE(isQuestOpen("PutLadderPieces"));
    level.play("use Ladder1 laddersFixHit2");
    EXPECT_FALSE(isQuestOpen("PutLadderPieces"));
}

// Each tap swings the branch to its other side; the third shakes the key loose half a second later.
TEST(Level37, TheThirdTapOnTheBranchDropsTheKey) {
    PlayedLevel level(37);
    level.playUntil("GetKey3");
    level.play("tap secondBranchShakeBranchZoom\n tap shakeBranch*2");
    EXPECT_EQ(Level37::state.branchClick, 2);
    EXPECT_FALSE(level["item_Key3"]->usable);
    level.play("tap shakeBranch");
    EXPECT_TRUE(level["item_Key3"]->usable);
    EXPECT_FALSE(level["shakeBranch"]->usable);
    EXPECT_GT(level["shakeBranch"]->current, 0.5f);
}

// Five releases on the leaves move them one by one; then the note beneath them can be taken.
TEST(Level37, FiveReleasesMoveTheLeavesInTurn) {
    PlayedLevel level(37);
    level.playThrough("GetKey2");
    level.play("tap camBranch1Zoom");
    for (int release = 1; release <= 5; ++release) {
        level.play("drag leafZoom 1.2 0");
        for (int leaf = 1; leaf <= 5; ++leaf)
            EXPECT_EQ(wasStamped(LevelBase37::leafList[leaf - 1]), leaf <= release) << release << " " << leaf;
    }
    EXPECT_FALSE(level["leafZoom"]->usable);
}

}  // namespace
}  // namespace vellaro
