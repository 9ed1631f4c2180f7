// The key pieces are blocks that go into boards of seven slots. The bridge board at the foot of the main tower opens
// one bridge for each of three patterns, and 2.5 s later its blocks come back to the inventory. The three sides of the
// portal-key tower carry the same three patterns, one to a side, and then the tower opens on the portal key.
#include <algorithm>
#include <string>

#include "levels/episode2/level27/script.h"

namespace vellaro::Level27 {
namespace {

const List<int> tower1BlockSlots{0}, tower2BlockSlots{2, 4, 5}, tower3BlockSlots{1, 3};

// What the blocks come back after.
constexpr float returnDelay = 2.5f;

// A board: the slots that a block is put into, the blocks that show there, and its state.
struct Board {
    const SceneList& targets;
    const SceneList& blocks;
    Slots State::*slots;
};
const Board boards[] = {
    {bridgeSpinnerList, item_rotatorPlacedList, &State::blockSlotsDown},
    {portalPuzzleList, item_s1PlacedKeyList, &State::blockSlotsUp1},
    {portalPuzzleThirdSideList, item_s2PlacedKeyList, &State::blockSlotsUp2},
    {portalPuzzleSecondSideList, item_s3PlacedKeyList, &State::blockSlotsUp3},
};
const Board& bridgeBoard = boards[0];

// A bridge: the slots that open it, and what shows it opening.
struct Bridge {
    const SceneElement& bridge;
    const List<int>& pattern;
    const SceneElement& towerZoom;
    const char* quest;
    int camera;
};
const Bridge bridges[] = {
    {bridge1, tower1BlockSlots, tower1GoToZoom, "OpenBridge1", 1},
    {bridge2, tower2BlockSlots, tower2GoToZoom, "OpenBridge2", 2},
    {bridge3, tower3BlockSlots, tower3GoToZoom, "OpenBridge3", 3},
};

// The tower's three sides each carry one pattern; any side may carry any of them.
bool carries(const Slots& side, const List<int>& pattern) {
    return std::all_of(pattern.begin(), pattern.end(), [&](int slot) { return side[slot] != emptySlot; });
}

bool towerPatternsPlaced() {
    const Slots* sides[] = {&state.blockSlotsUp1, &state.blockSlotsUp2, &state.blockSlotsUp3};
    const List<int>* patterns[] = {&tower1BlockSlots, &tower3BlockSlots, &tower2BlockSlots};
    int order[] = {0, 1, 2};
    do {
        bool all = true;
        for (int side = 0; side < 3; ++side) all = all && carries(*sides[side], *patterns[order[side]]);
        if (all) return true;
    } while (std::next_permutation(std::begin(order), std::end(order)));
    return false;
}

void bridgeCamera(int n, float showDuration) {
    const SceneElement* views[] = {&camAction1, &camAction2, &camAction3};
    if (n < 1 || n > 3) return;
    showActionCamera(*views[n - 1], showDuration + 0.2f, 0, 0.5f);
}

void openBridge(const Bridge& bridge) {
    if (!SlotsFilled(state.blockSlotsDown, bridge.pattern) || wasStamped(bridge.bridge)) return;
    bridgeCamera(bridge.camera, 1.2f);
    bridge.towerZoom->visible = true;
    if (stampNow(bridge.bridge, 0.8f, 0)) solveQuest(bridge.quest);
    TakeAllItemsInSlotList(bridgeBoard.blocks, state.blockSlotsDown);
}

void returnBlocks() {
    if (!waitForTimer(state.dTakeItems, returnDelay, true)) return;
    for (const ElementRef block : state.itemsToTake) takeItem(block, BlockKey, true, true);
}

void takeKeyPieces() {
    for (int j = 0; j < item_keyPieceList.size(); ++j) {
        const ElementRef piece = item_keyPieceList[j];
        if (!piece->focused) continue;
        takeItem(piece, BlockKey, true, true);
        solveQuest("GetKey" + std::to_string(j + 1));
        // The third piece sits in the last slot of the tower's second side.
        if (j == 2) state.blockSlotsUp2[6] = emptySlot;
    }
}

}  // namespace

// A slot takes a block only while the block shown in it is hidden: an opened bridge's blocks still show on the board
// until they come back, though their slots already count as empty.
void PutItemInSlot(const Elements& puzzleSlots, const Elements& blocksInSlot, Slots& blockSlot) {
    for (int i = 0; i < slotCount; ++i) {
        if (!puzzleSlots[i]->focused || blockSlot[i] != emptySlot || blocksInSlot[i]->visible) continue;
        blockSlot[i] = filledSlot;
        blocksInSlot[i]->visible = true;
        removeUsedItem();
    }
}

// A block taken back from a board that is returning its blocks is no longer one of them, or it would come twice.
void TakeItemFromSlot(const Elements& blocksInSlot, Slots& blockSlot) {
    for (int i = 0; i < slotCount; ++i) {
        if (!blocksInSlot[i]->focused || !takeItem(blocksInSlot[i], BlockKey, true, true)) continue;
        blockSlot[i] = emptySlot;
        std::erase(state.itemsToTake, blocksInSlot[i]);
    }
}

bool SlotsFilled(const Slots& blockSlots, const List<int>& correctBlocks) {
    for (int i = 0; i < blockSlots.size(); ++i) {
        const bool wanted = std::find(correctBlocks.begin(), correctBlocks.end(), i) != correctBlocks.end();
        if (wanted == (blockSlots[i] == emptySlot)) return false;
    }
    return true;
}

void TakeAllItemsInSlotList(const Elements& blocksInSlot, Slots& blockSlot) {
    stampTimer(state.dTakeItems);
    Elements taken;
    for (int i = 0; i < slotCount; ++i) {
        if (blockSlot[i] == emptySlot) continue;
        blockSlot[i] = emptySlot;
        taken.push_back(blocksInSlot[i]);
    }
    state.itemsToTake = taken;
}

void tapBlocks() {
    takeKeyPieces();
    const bool holdingBlock = usingItem(BlockKey);
    for (const Board& board : boards) {
        if (holdingBlock) {
            PutItemInSlot(board.targets, board.blocks, state.*board.slots);
        } else {
            TakeItemFromSlot(board.blocks, state.*board.slots);
        }
    }
}

// While the sides carry the three patterns, their upper three slots are out of reach, for they rise with the tower.
void updateTower() {
    if (!towerPatternsPlaced()) return;
    for (const SceneList* list : {&item_s1PlacedKeyList, &item_s2PlacedKeyList, &item_s3PlacedKeyList,
                                  &portalPuzzleList, &portalPuzzleSecondSideList, &portalPuzzleThirdSideList}) {
        for (int i = 0; i < 3; ++i) (*list)[i]->usable = false;
    }
    if (stampNow(portalKeyOpener, 1, 0.5f)) showActionCamera(camRotatingTower3, 1.5f, 0, 0.5f);
}

void updateBridges() {
    for (const Bridge& bridge : bridges) openBridge(bridge);
    returnBlocks();
}

}  // namespace vellaro::Level27
