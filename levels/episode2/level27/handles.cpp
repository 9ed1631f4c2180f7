// The three handle boards. On a rail two handles slide towards each other from its ends and keep a gap; on a ring the
// handles keep their order round it and a gap. Let go, each glides to the nearest rest of its board. A board is solved
// when every handle rests where one of its accepted arrangements puts it.
#include <cmath>

#include "levels/episode2/level27/script.h"

namespace vellaro::Level27 {
namespace {

const Hotspots hotspot4 = regularHotspots(4), hotspot6 = regularHotspots(6), hotspot10 = regularHotspots(10),
               hotspot12 = regularHotspots(12);

// Each row gives, for each handle in list order, the rest that it must be nearest to.
const List<List<int>> startPuzzleCorrect{{1, 3, 1, 0, 3, 1, 0, 4}, {0, 1, 3, 1, 4, 0, 1, 3}};
const List<List<int>> secondPuzzleCorrectA{{1, 0, 1, 0}};
const List<List<int>> secondPuzzleCorrectB{{1, 0, 1, 1, 0, 1}};
const List<List<int>> thirdPuzzleCorrectA{{0, 2, 8, 9}, {2, 8, 9, 0}, {8, 9, 0, 2}, {9, 0, 2, 8}};
const List<List<int>> thirdPuzzleCorrectB{{3, 5}, {5, 3}};
const List<List<int>> secretPuzzleCorrectA{{3, 0, 0, 3}};
const List<List<int>> secretPuzzleCorrectB{{0, 1, 2, 2, 1, 0}};
// Where the rings' handles begin, as rests of tenths.
const List<int> thirdPuzzleStartA{2, 3, 4, 8};
const List<int> thirdPuzzleStartB{1, 2};

// A rail's handles glide at this many units a second.
constexpr float glide = 0.6f;

// The first of a list's handles pairs with the one half the list further on.
void dragRails(const Elements& handles, float moveDelta, float spacing, bool commit) {
    const int half = handles.size() / 2;
    for (int j = 0; j < half; ++j) DragHandle(handles[j], handles[j + half], moveDelta, spacing, commit);
}

void settleRails(const Elements& handles, const Hotspots& hotspots) {
    const int half = handles.size() / 2;
    for (int j = 0; j < half; ++j) MoveHandlesTowardsHotspot(handles[j], handles[j + half], hotspots);
}

int wrap(int index, int count) { return (index % count + count) % count; }

void solveStartPuzzle() {
    if (wasStamped(leftTempleKeyRisingElement) ||
        !checkHandlePuzzle(puzzleStartMovableList, startPuzzleCorrect, hotspot6))
        return;
    if (stampNow(leftTempleKeyRisingElement, 0.75f, 0)) solveQuest("Tower1Puzzle");
    item_keyPiece2->usable = true;
    tower1InsideKeyZoom->usable = true;
    showActionCamera(camTower1Action, 1.5f, 0, 0.5f);
}

bool secondPuzzleIs(const List<List<int>>& a, const List<List<int>>& b) {
    return checkHandlePuzzle(puzzleLeftMovableAList, a, hotspot6) &&
           checkHandlePuzzle(puzzleLeftMovableBList, b, hotspot4);
}

void solveSecondPuzzle() {
    if (wasStamped(bridgeStart) || !secondPuzzleIs(secondPuzzleCorrectA, secondPuzzleCorrectB)) return;
    stampNow(bridgeStart, 0.5f, 0);
    bridgeStartAcrossZoom->usable = true;
    showActionCamera(camPuzzle1Action, 1.5f, 0, 0.5f);
    solveQuest("SolveLeftPuzzle");
}

void solveRings() {
    if (wasStamped(rightTempleKeyRisingElement) ||
        !checkHandlePuzzle(puzzleRightMovableBList, thirdPuzzleCorrectB, hotspot6) ||
        !checkHandlePuzzle(puzzleRightMovableAList, thirdPuzzleCorrectA, hotspot12))
        return;
    if (stampNow(rightTempleKeyRisingElement, 0.5f, 0.8f)) solveQuest("Tower2Puzzle");
    showActionCamera(camTower2Action, 1.5f, 0.2f, 0.5f);
    item_keyPiece4->usable = true;
}

}  // namespace

// The rings turn about their x axis and wrap round; they begin between the rests of their own boards.
void initRings() {
    const struct {
        const SceneList& ring;
        const List<int>& start;
    } rings[] = {{puzzleRightMovableAList, thirdPuzzleStartA}, {puzzleRightMovableBList, thirdPuzzleStartB}};
    for (const auto& [ring, start] : rings) {
        for (int j = 0; j < ring.size(); ++j) {
            setElementAxis(ring[j], Vector3::right, RepeatMode::Repeat);
            stateSet(ring[j], hotspot10[start[j]].position, true);
        }
    }
}

void DragHandle(ElementRef first, ElementRef second, float moveDelta, float spacing, bool commit) {
    if (first->focused) {
        const float limit = 1 - spacing - second->commited;
        const float change = first->commited - moveDelta <= limit ? -moveDelta : limit - first->commited;
        stateOffset(first, change, commit);
    }
    if (second->focused) {
        const float limit = 1 - spacing - first->commited;
        const float change = second->commited + moveDelta <= limit ? moveDelta : limit - second->commited;
        stateOffset(second, change, commit);
    }
}

void MoveHandlesTowardsHotspot(ElementRef first, ElementRef second, const Hotspots& hotspots) {
    const int last = hotspots.size() - 1;
    int hF = pickHotspotIndex(first, hotspots);
    const int hS = pickHotspotIndex(second, hotspots);
    const float delta = LevelTime::deltaTime * glide;
    if (!first->focused) {
        // The pair's rests must leave a rest between them; a rail's limit keeps the lowered one at 0 or more.
        if (hF >= last - hS) hF = std::max(0, hF - 1);
        moveTowardsHotspot(first, hotspots[hF], delta);
    }
    if (!second->focused) {
        const int to = hS >= last - hF ? std::max(0, hS - 1) : hS;
        moveTowardsHotspot(second, hotspots[to], delta);
    }
}

// The turn moves a handle only while it keeps its place between its neighbours, the gap kept on both sides.
void dragRotatingHandle(const Elements& neighbourElements, float spacing, InteractionEventType type) {
    const int n = neighbourElements.size();
    for (int a = 0; a < n; ++a) {
        const ElementRef entry = neighbourElements[a];
        if (!entry->focused) continue;
        const float change = dragRotate(type, entry, false, -1, 20);
        if (std::abs(change) > 0.1f) return;
        const float p = neighbourElements[wrap(a - 1, n)]->current, x = entry->current,
                    q = neighbourElements[wrap(a + 1, n)]->current, c = x + change;
        bool accepted;
        if (p > x) {
            accepted = c < q - spacing && (p + spacing <= 1 || c > p + spacing - 1);
        } else if (x >= q) {
            accepted = c > p + spacing && (q - spacing >= 0 || c < q - spacing + 1);
        } else {
            accepted = p + spacing < c && c < q - spacing;
        }
        if (accepted) stateOffset(entry, change, true);
    }
}

void MoveRotatingHandlesTowardsHotspot(const Elements& handles, const Hotspots& hotspots) {
    const int n = handles.size(), count = hotspots.size();
    for (int i = 0; i < n; ++i) {
        const ElementRef entry = handles[i];
        if (entry->focused) continue;
        int a = pickHotspotIndex(entry, hotspots);
        if (hotspots[a].position == entry->current) continue;
        const ElementRef next = handles[wrap(i + 1, n)], previous = handles[wrap(i - 1, n)];
        const int hN = pickHotspotIndex(next, hotspots), hP = pickHotspotIndex(previous, hotspots);
        const float p = previous->current, x = entry->current, q = next->current;
        if (p > x) {
            if (a >= hN) a = wrap(hN - 1, count);
        } else if (x < q) {
            if (a <= hP) a = wrap(hP + 1, count);
            if (a >= hN) a = wrap(hN - 1, count);
        } else {
            if (a <= hP) a = wrap(hP + 1, count);
            if (hN == 0 && a >= count - 1) a = count - 2;
        }
        moveTowardsHotspot(entry, hotspots[a], LevelTime::deltaTime * glide);
    }
}

bool checkHandlePuzzle(const Elements& elements, const List<List<int>>& correctHotspots, const Hotspots& hotspots) {
    bool matched = false;
    for (const List<int>& row : correctHotspots) {
        bool rowMatches = true;
        for (int j = 0; j < row.size() && rowMatches; ++j)
            rowMatches = pickHotspotIndex(elements[j], hotspots) == row[j];
        matched = matched || rowMatches;
    }
    return matched;
}

void dragHandles(bool commit, InteractionEventType type) {
    dragRails(puzzleStartMovableList, difference.y * 0.5f, 0.15f, commit);
    dragRails(puzzleLeftMovableAList, difference.x * 0.6f, 0.13f, commit);
    dragRails(puzzleLeftMovableBList, difference.y * 0.5f, 0.25f, commit);
    dragRotatingHandle(puzzleRightMovableAList, 0.04f, type);
    dragRotatingHandle(puzzleRightMovableBList, 0.1f, type);
}

void updateHandlePuzzles() {
    settleRails(puzzleStartMovableList, hotspot6);
    solveStartPuzzle();
    settleRails(puzzleLeftMovableAList, hotspot6);
    settleRails(puzzleLeftMovableBList, hotspot4);
    solveSecondPuzzle();
    MoveRotatingHandlesTowardsHotspot(puzzleRightMovableAList, hotspot12);
    MoveRotatingHandlesTowardsHotspot(puzzleRightMovableBList, hotspot6);
    solveRings();
}

// The second board set to its hidden arrangement opens the lid beside it, whether or not it has been solved.
void updateHiddenNote() {
    if (wasStamped(note3Lid) || !secondPuzzleIs(secretPuzzleCorrectA, secretPuzzleCorrectB)) return;
    showActionCamera(camPuzzle1, 0.5f, 0, 0.5f);
    stampNow(note3Lid, 1, 0);
    note3->usable = true;
}

}  // namespace vellaro::Level27
