#include <algorithm>
#include <bit>

#include "engine/camera_stack.h"
#include "engine/inventory.h"
#include "engine/level_base.h"
#include "levels/episode2/level27/script.h"
#include "platform/scene/game_object.h"
#include "tests/support/played_level.h"

namespace vellaro {
namespace {

using Level27::state;
using LevelBase::isQuestOpen, LevelBase::wasStamped;

// The places in the block: two unread floats, the six numbers that nothing reads, the four boards of seven slots, the
// unread flag and number, the last bridge's view, the bow's flag, the unread drag, rotation and vectors, the return's
// timer and the blocks that it returns.
constexpr int c3 = 8, boardDown = 36, boardUp1 = 68, boardUp2 = 100, lastBridgeCamera = 169, dTakeItems = 222,
              itemsToTake = 226, freshSize = 230;
// A slot of a board: its count comes first.
constexpr int slotAt(int board, int slot) { return board + 4 + slot * 4; }
// Registry places.
constexpr int placeOfCamAction1 = 76, placeOfCamAction2 = 78, placeOfCamMain = 199, placeOfRotatorPlaced1 = 17,
              placeOfRotatorPlaced2 = 16, placeOfBridgeSpinner1 = 54;

bool active(std::string_view name) { return GameObject::find(name) && GameObject::find(name)->activeInHierarchy(); }

int blocksHeld() {
    return static_cast<int>(std::ranges::count_if(
        CameraControls::inventory, [](const auto& slot) { return slot && slot->itemId == Level27::BlockKey; }));
}

// Selects a block in the inventory with no frame passing, as a step would let one pass.
void selectBlock() {
    for (int i = 0; i < CameraControls::inventorySlots; ++i) {
        const auto& slot = CameraControls::inventory[i];
        if (slot && slot->itemId == Level27::BlockKey) CameraControls::selectedItemIndex = i;
    }
}

bool boardEmpty(const Level27::Slots& board) {
    return std::ranges::all_of(board, [](int slot) { return slot == Level27::emptySlot; });
}

TEST(Level27, ElementsKeepTheirPlacesInTheRegistryAndTheListsTakeTheNumberedNames) {
    PlayedLevel level(27);
    PlayedLevel::expectRegistry(293, {{0, "bridge3"},
                                      {placeOfRotatorPlaced2, "item_rotatorPlaced2"},
                                      {placeOfBridgeSpinner1, "empHolderMain.bridgeSpinner1"},
                                      {placeOfCamAction1, "camAction1"},
                                      {126, "empCrossbowRotator.crossbowRotator.crossbowRotatorUpDown.arrowpiece5"},
                                      {placeOfCamMain, "camMain"},
                                      {245, "note3"},
                                      {292, "pot41_3"}});
    using namespace LevelBase27;
    const struct {
        const SceneList* list;
        int size;
        int index;
        const char* name;
    } lists[] = {
        {&bridgeList, 3, 0, "bridge1"},
        {&arrowpieceList, 25, 3, "empCrossbowRotator.crossbowRotator.crossbowRotatorUpDown.arrowpiece5"},
        {&potList, 11, 2, "pot10"},
        {&pot41_List, 3, 0, "pot41_1"},
        {&puzzleRightMovableAList, 4, 2, "empPuzzleRightMovable1.puzzleRightMovableA3"},
        {&empPuzzleRightMovableList, 6, 0, "empPuzzleRightMovable1"},
        {&item_keyPieceList, 6, 2, "item_keyPiece3"},
        {&portalPuzzleThirdSideList, 7, 6, "portalPuzzleThirdSide7"},
        {&camUpstairs1ViaList, 2, 1, "camUpstairs1Via2"},
        {&bowList, 1, 0, "empCrossbowRotator.crossbowRotator.crossbowRotatorUpDown.bow2"},
    };
    for (const auto& each : lists) {
        ASSERT_EQ(each.list->size(), each.size) << each.name;
        EXPECT_EQ((*each.list)[each.index]->name, each.name);
    }
}

TEST(Level27, AFreshStartOpensEveryQuestAndItsBlockHoldsTheStartingBoards) {
    PlayedLevel level(27);
    EXPECT_EQ(LevelBase::openQuests.size(), 15);
    EXPECT_EQ(CameraControls::getCurrentCamera(), level["camMain"]);
    const ElementRef look = level["camCrossbowLook"];
    EXPECT_EQ(look->cameraType, CameraType::LookCraneFree2);
    EXPECT_EQ(look->cameraMinX, -22);
    EXPECT_EQ(look->cameraMaxY, 30);

    const Bytes block = level.savedBlock(freshSize);
    for (const auto& [offset, value] : {std::pair{c3, 6},
                                        {c3 + 4 + 2 * 4, 9},
                                        {boardDown, 7},
                                        {slotAt(boardDown, 0), -1},
                                        {slotAt(boardUp2, 5), -1},
                                        {slotAt(boardUp2, 6), 1},
                                        {lastBridgeCamera, placeOfCamAction1},
                                        {itemsToTake, 0}})
        EXPECT_EQ(PlayedLevel::int32At(block, offset), value) << offset;
    EXPECT_EQ(std::bit_cast<float>(PlayedLevel::int32At(block, dTakeItems)), -1.f);
}

TEST(Level27, ValuesOutOfTheirRangesMakeTheSaveUnreadable) {
    const struct {
        const char* what;
        std::initializer_list<std::pair<int, int>> patches;
        bool refused;
    } cases[] = {
        {"a filled slot", {{slotAt(boardDown, 0), 1}}, false},
        {"a slot neither filled nor empty", {{slotAt(boardUp1, 3), 0}}, true},
        {"a board of eight slots", {{boardDown, 8}}, true},
        {"a board of six slots", {{boardUp1, 6}}, true},
        {"the unread numbers changed", {{c3 + 4, 1}}, true},
        {"the second bridge's view", {{lastBridgeCamera, placeOfCamAction2}}, false},
        {"a view that shows no bridge", {{lastBridgeCamera, placeOfCamMain}}, true},
        {"a return begun at a second and a half", {{dTakeItems, std::bit_cast<int>(1.5f)}}, false},
        {"a return begun before the level", {{dTakeItems, std::bit_cast<int>(-2.f)}}, true},
    };
    for (const auto& each : cases) {
        PlayedLevel level(27);
        EXPECT_EQ(level.refusesSaveWith(each.patches), each.refused) << each.what;
    }
}

// The first bridge opened by the block in its slot, at the bridge board.
struct Level27BridgeOpening : testing::Test {
    PlayedLevel level{27};

    void SetUp() override {
        level.playThrough("GetKey1");
        level.play("tap bridgeRotatorPuzzleZoom");
        selectBlock();
        level.tapDirectly("bridgeSpinner1");
        level.stage.run(0.2f);
        ASSERT_TRUE(wasStamped(level["bridge1"]));
        ASSERT_TRUE(boardEmpty(state.blockSlotsDown)) << "the slots count as empty at once";
        ASSERT_TRUE(level["item_rotatorPlaced1"]->visible) << "while the block still shows";
    }
};

// The board's first slot counts as empty while its block still shows: a block put there would be lost to the return,
// and the slot would stay filled, so that no other bridge's pattern could ever be laid.
TEST_F(Level27BridgeOpening, ASlotWhoseBlockStillShowsTakesNoBlock) {
    CameraControls::takeItem(level["item_keyPiece5"], Level27::BlockKey, true, false);
    selectBlock();
    level.tapDirectly("bridgeSpinner1");
    EXPECT_EQ(blocksHeld(), 1) << "the block stays in hand";
    level.stage.run(3);
    EXPECT_EQ(blocksHeld(), 2);
    EXPECT_TRUE(boardEmpty(state.blockSlotsDown));
    EXPECT_FALSE(level["item_rotatorPlaced1"]->visible);
}

// A block taken back by hand before the return is not returned a second time.
TEST_F(Level27BridgeOpening, ABlockTakenBackBeforeTheReturnComesOnlyOnce) {
    CameraControls::selectedItemIndex = -1;
    level.tapDirectly("item_rotatorPlaced1");
    EXPECT_EQ(blocksHeld(), 1);
    EXPECT_TRUE(state.itemsToTake.empty());
    level.stage.run(3);
    EXPECT_EQ(blocksHeld(), 1);
}

TEST_F(Level27BridgeOpening, ASaveDuringTheReturnBringsTheBlocksBackOnceItsTimeIsUp) {
    level.resume();
    ASSERT_EQ(state.itemsToTake.size(), 1);
    EXPECT_GE(state.dTakeItems, 0);
    EXPECT_EQ(blocksHeld(), 0);
    level.stage.run(3);
    EXPECT_EQ(blocksHeld(), 1);
    EXPECT_FALSE(level["item_rotatorPlaced1"]->visible);
    EXPECT_TRUE(isQuestOpen("OpenBridge3")) << "the other bridges wait for their patterns";
}

// The blocks to return must be blocks of the bridge board.
TEST_F(Level27BridgeOpening, ASavedReturnOfAnythingButTheBoardsBlocksIsRefused) {
    const int entry = itemsToTake + 4;
    EXPECT_EQ(PlayedLevel::int32At(level.savedBlock(entry + 4), entry), placeOfRotatorPlaced1);
    EXPECT_FALSE(level.refusesSaveWith(entry, placeOfRotatorPlaced2));
    EXPECT_TRUE(level.refusesSaveWith(entry, placeOfBridgeSpinner1));
    EXPECT_TRUE(level.refusesSaveWith(itemsToTake, 8)) << "more blocks than the board has";
}

// A pattern laid again once its bridge is open opens nothing, and its blocks stay; a pattern with a block too many
// opens nothing until that block is taken away.
TEST(Level27, OnlyTheExactPatternOfABridgeNotYetOpenLowersIt) {
    PlayedLevel level(27);
    level.playThrough("GetKey1");
    using namespace LevelBase27;
    for (const char* piece : {"item_keyPiece5", "item_keyPiece6"})
        takeItem(level[piece], Level27::BlockKey, true, false);
    level.play("tap bridgeRotatorPuzzleZoom");
    for (const char* slot : {"bridgeSpinner2", "bridgeSpinner4", "bridgeSpinner7"}) {
        selectBlock();
        level.tapDirectly(slot);
    }
    level.stage.run(0.5f);
    EXPECT_FALSE(wasStamped(bridge3));
    CameraControls::selectedItemIndex = -1;
    level.tapDirectly("item_rotatorPlaced7");
    level.stage.run(0.5f);
    EXPECT_TRUE(wasStamped(bridge3));
    level.stage.run(3);
    ASSERT_EQ(blocksHeld(), 3);

    for (const char* slot : {"bridgeSpinner2", "bridgeSpinner4"}) {
        selectBlock();
        level.tapDirectly(slot);
    }
    level.stage.run(3);
    EXPECT_EQ(state.blockSlotsDown[1], Level27::filledSlot);
    EXPECT_TRUE(item_rotatorPlaced2->visible);
    EXPECT_EQ(blocksHeld(), 1);
}

TEST(Level27, TheThirdBlockLeavesTheLastSlotOfTheSecondFaceOpenAndThePortalKeyWaitsForTheTower) {
    PlayedLevel level(27);
    level.tapDirectly("item_portalKey");
    EXPECT_FALSE(PlayedLevel::holds(Level27::PortalKey));
    EXPECT_TRUE(isQuestOpen("GetPortalKey"));
    level.tapDirectly("item_keyPiece3");
    EXPECT_EQ(state.blockSlotsUp2[6], Level27::emptySlot);
    EXPECT_FALSE(isQuestOpen("GetKey3"));
    level.play("select BlockKey");
    level.tapDirectly("portalPuzzleThirdSide7");
    EXPECT_EQ(state.blockSlotsUp2[6], Level27::filledSlot);
    EXPECT_TRUE(level["item_s2PlacedKey7"]->visible);
}

// The three patterns open the tower whichever face carries which, and the upper slots rise out of reach with it.
TEST(Level27, TheTowerOpensOnTheThreePatternsInAnyOrderOfItsFaces) {
    PlayedLevel level(27);
    state.blockSlotsUp1 = {-1, 1, -1, 1, -1, -1, -1};
    state.blockSlotsUp2 = {1, -1, -1, -1, -1, -1, 1};
    state.blockSlotsUp3 = {-1, -1, 1, -1, 1, 1, -1};
    level.stage.run(3);
    EXPECT_TRUE(wasStamped(level["portalKeyOpener"]));
    for (const char* out : {"portalPuzzle1", "portalPuzzleThirdSide3", "item_s3PlacedKey2"})
        EXPECT_FALSE(level[out]->usable) << out;
    for (const char* in : {"portalPuzzle4", "portalPuzzleSecondSide7", "item_s1PlacedKey4"})
        EXPECT_TRUE(level[in]->usable) << in;
    level.tapDirectly("item_portalKey");
    EXPECT_TRUE(PlayedLevel::holds(Level27::PortalKey));
    EXPECT_FALSE(isQuestOpen("GetPortalKey"));
}

TEST(Level27, TheRingsGlideFromTheirStartToRestsOfTheirOwnBoards) {
    PlayedLevel level(27);
    level.stage.run(2);
    using namespace LevelBase27;
    const int outer[] = {2, 4, 5, 10}, inner[] = {0, 1};
    for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(puzzleRightMovableAList[i]->commited, outer[i] / 12.f) << i;
    for (int i = 0; i < 2; ++i) EXPECT_FLOAT_EQ(puzzleRightMovableBList[i]->commited, inner[i] / 6.f) << i;
}

// Handles set straight to rests of their board, as if released there.
void setRests(const Elements& handles, std::initializer_list<int> rests, int count) {
    int i = 0;
    for (const int rest : rests) LevelBase::stateSet(handles[i++], static_cast<float>(rest) / count, true);
}

TEST(Level27, TheFirstTowersBoardTakesItsPictureOrThePictureWithItsRailsReversed) {
    const struct {
        std::initializer_list<int> rests;
        bool solved;
    } cases[] = {
        {{1, 3, 1, 0, 3, 1, 0, 4}, true},
        {{0, 1, 3, 1, 4, 0, 1, 3}, true},
        {{1, 3, 1, 0, 3, 1, 0, 3}, false},
        {{3, 1, 0, 4, 1, 3, 1, 0}, false},
    };
    for (const auto& each : cases) {
        PlayedLevel level(27);
        setRests(LevelBase27::puzzleStartMovableList, each.rests, 6);
        level.stage.run(0.2f);
        EXPECT_EQ(!isQuestOpen("Tower1Puzzle"), each.solved);
    }
}

TEST(Level27, TheRingsTakeTheirPictureTurnedRoundByAnyQuarterOfTheOuterRing) {
    const struct {
        std::initializer_list<int> outer, inner;
        bool solved;
    } cases[] = {
        {{0, 2, 8, 9}, {3, 5}, true},  {{2, 8, 9, 0}, {5, 3}, true},  {{9, 0, 2, 8}, {3, 5}, true},
        {{0, 2, 8, 9}, {2, 5}, false}, {{0, 2, 7, 9}, {3, 5}, false},
    };
    for (const auto& each : cases) {
        PlayedLevel level(27);
        setRests(LevelBase27::puzzleRightMovableAList, each.outer, 12);
        setRests(LevelBase27::puzzleRightMovableBList, each.inner, 6);
        level.stage.run(2);
        EXPECT_EQ(!isQuestOpen("Tower2Puzzle"), each.solved);
    }
}

// The sandbank's board set as its worn slab shows it opens the casket once, and raises no causeway.
TEST(Level27, TheHiddenSettingOpensTheCasketAndNotTheCauseway) {
    PlayedLevel level(27);
    using namespace LevelBase27;
    setRests(puzzleLeftMovableAList, {3, 0, 0, 3}, 6);
    setRests(puzzleLeftMovableBList, {0, 1, 2, 2, 1, 0}, 4);
    level.stage.run(2);
    EXPECT_TRUE(wasStamped(note3Lid));
    EXPECT_TRUE(note3->usable);
    EXPECT_TRUE(isQuestOpen("SolveLeftPuzzle"));
    EXPECT_FALSE(wasStamped(bridgeStart));
}

// A rail's handle pushed towards its partner stops short of it by the rail's gap.
TEST(Level27, AHandleStopsItsGapShortOfItsPartner) {
    PlayedLevel level(27);
    using namespace LevelBase27;
    LevelBase::stateSet(puzzleStartMovable5, 2 / 6.f, true);
    puzzleStartMovable1->focused = true;
    Level27::DragHandle(puzzleStartMovable1, puzzleStartMovable5, -2, 0.15f, true);
    puzzleStartMovable1->focused = false;
    EXPECT_FLOAT_EQ(puzzleStartMovable1->commited, 1 - 0.15f - 2 / 6.f);
    EXPECT_FLOAT_EQ(puzzleStartMovable5->commited, 2 / 6.f);
}

// The view along the crossbow does not jump at its first turn: the mount was set down so that the turn the script
// gives it and the one that the crane's angles build agree.
TEST(Level27, TheCrossbowsMountAgreesWithItsCraneAngles) {
    PlayedLevel level(27);
    const Element& crane = *level["empCrossbowRotator"];
    const Quaternion built =
        Quaternion::euler(0, crane.craneX, 0) * Quaternion::euler(crane.craneY, 0, 0) * crane.originalLocalRotation;
    const Quaternion set = crane.gameObject->localRotation();
    EXPECT_NEAR(std::abs(built.x * set.x + built.y * set.y + built.z * set.z + built.w * set.w), 1, 1e-5);
}

// Shot unaimed the bolt flies short of the target's lock; the reloading wheel sets it back for another shot.
TEST(Level27, AnUnaimedShotMissesAndTheReloadingWheelSetsTheBowAgain) {
    PlayedLevel level(27);
    level.playUntil("Crossbow");
    level.play("tap tower2CrossbowZoom\n tap mainCrossbowZoom\n turn crossbowArrowCharger -0.95");
    level.stage.run(2);
    EXPECT_TRUE(isQuestOpen("Crossbow"));
    EXPECT_FALSE(level["crossbowArrowCharger"]->usable);
    EXPECT_GT(level["crossbowArrow"]->current, 0.45f) << "the bolt has flown";
    level.play("tap crossbowDownZoom\n turn crossbowPuller -0.95");
    EXPECT_TRUE(level["crossbowArrowCharger"]->usable);
    EXPECT_FALSE(state.fire);
    EXPECT_EQ(level["camCrossbowLook"]->cameraType, CameraType::LookCraneFree2);
    level.stage.run(1);
    EXPECT_LT(level["crossbowArrow"]->current, 0.05f);
}

TEST(Level27, AChargerLetGoShortOfWoundShootsNothing) {
    PlayedLevel level(27);
    level.playUntil("Crossbow");
    level.play("tap tower2CrossbowZoom\n tap mainCrossbowZoom\n turn crossbowArrowCharger -0.8");
    EXPECT_FALSE(state.fire);
    EXPECT_TRUE(level["crossbowArrowCharger"]->usable);
    level.stage.run(1);
    EXPECT_LT(level["crossbowArrowCharger"]->current, 0.01f);
    EXPECT_LT(level["crossbowArrow"]->current, 0.01f);
}

// A tap's box is no obstacle to the bolt: a target behind one is struck all the same.
TEST(Level27, ATapsBoxInTheLineOfFireDoesNotShieldTheTarget) {
    PlayedLevel level(27);
    level.playUntil("Crossbow");
    const GameObject& arrow = *level["crossbowArrow"]->gameObject;
    const Vector3 from = arrow.position(), along = arrow.up();
    GameObject& box = *level["overCrossbowWalkZoom"]->gameObject;
    box.setLocalScale({0.1f, 0.1f, 0.1f});
    box.setPosition(from + along * 2);
    level["Target"]->gameObject->setPosition(from + along * 4);
    level.stage.step();
    EXPECT_TRUE(wasStamped(level["Target"]));
    EXPECT_FALSE(isQuestOpen("Crossbow"));
}

TEST(Level27, ARestoredGateWithItsKeyInIsLitAndOpen) {
    PlayedLevel level(27);
    EXPECT_FALSE(active("portalV3Effect"));
    level.playThrough("UsePortalKey");
    level.resume();
    EXPECT_TRUE(active("portalV3Effect"));
    for (const char* shown : {"item_portalKeyPlaced", "prednji", "zadnji"}) EXPECT_TRUE(level[shown]->visible) << shown;
    EXPECT_TRUE(level["Gate"]->usable);
}

}  // namespace
}  // namespace vellaro
