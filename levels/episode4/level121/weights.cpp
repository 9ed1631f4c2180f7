/*
 * Moves a weight by showing one place and hiding another, and works out the rest from which places
 * are visible. A tap runs through tapRack() or tapPillar() to movePickedTo(), while placeItem()
 * brings in a weight from the inventory. update() recomputes the pillar heights from the visible
 * slots and the table of the current stage, and calls finishStage() when they match. That sets a
 * timer, after which beginNextStage() empties the pillars. The slots of a pillar must stay filled
 * without gaps, for weightsOn() relies on it.
 */
#include "levels/episode4/level121/weights.h"

#include "levels/episode4/level121/objects.h"
#include "platform/core/clock.h"

namespace vellaro::Level121 {
namespace {

using namespace LevelBase121;

constexpr int pillars = 3, stages = 3, slots = 4;

// In tenths of a pillar's travel.
using Heights = Array<int, pillars>;

constexpr Array<Heights, stages> rightPuzzleStart{{{7, 7, 7}, {7, 7, 5}, {8, 8, 8}}};
// The stages need 1, 1 and 2 weights, then 2, 2 and 0, then 1, 1 and 2 on the pillars. In the
// second that gives 7 - 2 = 5, 7 - 2 = 5 and 5 + 2 = 7.
constexpr Array<Heights, stages> rightPuzzleCorrect{{{6, 6, 5}, {5, 5, 7}, {5, 5, 6}}};
// By stage and by the pillar that carries it: what one weight does to all three.
constexpr Array<Array<Heights, pillars>, stages> rightPuzzleEffect{{
    {{{-1, 0, 0}, {0, -1, 0}, {0, 0, -1}}},
    {{{-1, 0, 1}, {0, -1, 0}, {1, 0, -1}}},
    {{{-1, 0, 0}, {0, -1, 0}, {-1, -1, -1}}},
}};

// No weight travels: each place has one of its own, which is shown or hidden. A pillar fills from its first slot up.
const Array pillarWeight{weightPlaced1_List, weightPlaced2_List, weightPlaced3_List};

Elements allPlaces() {
    Elements places = weightPlacedList;
    for (const SceneList& row : pillarWeight) places.insert(places.end(), row.begin(), row.end());
    return places;
}

int weightsOn(int pillar) {
    // Searches down from the last slot to the first visible one, so a gap beneath it would be
    // counted as a weight.
    int count = slots;
    while (count > 0 && !pillarWeight[pillar][count - 1]->visible) --count;
    return count;
}

// Absent when the pillar is bare.
ElementRef topWeight(int pillar) {
    const int count = weightsOn(pillar);
    return count > 0 ? pillarWeight[pillar][count - 1] : ElementRef{};
}

// Absent when the pillar is full.
ElementRef freeSlot(int pillar) {
    const int count = weightsOn(pillar);
    return count < slots ? pillarWeight[pillar][count] : ElementRef{};
}

Heights heightsIn(int stage) {
    Heights heights = rightPuzzleStart[stage];
    for (int carrier = 0; carrier < pillars; ++carrier) {
        for (int p = 0; p < pillars; ++p) heights[p] += weightsOn(carrier) * rightPuzzleEffect[stage][carrier][p];
    }
    return heights;
}

ElementRef placeUnderPointer() {
    // A rack place is returned even when it is occupied, so placeItem() still has to look at its
    // visibility.
    if (const int k = hitIndex(weightResetTargetList); k >= 0) return weightPlacedList[k];
    if (const int pillar = hitIndex(weightPillarTargetList); pillar >= 0) return freeSlot(pillar);
    return {};
}

}  // namespace

void Weights::init() {
    *this = {};
    for (const ElementRef& weight : allPlaces()) {
        weight->visible = false;
        weight->soundActivate = once(AudioLib::ballPlacement, 0.4f);
        weight->animateMaterialTo = pickedHighlight;
    }
    for (const ElementRef pillar : puzzleRpillarList) pillar->soundSlide = looping(AudioLib::stoneSlide, 0.6f);
    for (const ElementRef panel : doorRhintList) {
        panel->soundSlide = looping(AudioLib::stoneSlideInOut, 0.6f);
        setElementAxis(panel, Vector3::forward, RepeatMode::Repeat);
    }
    doorR->soundSlide = looping(AudioLib::hugeStoneSlide, 0.6f);
    zoomRpillar->usable = false;
}

void Weights::placeItem() {
    const ElementRef place = placeUnderPointer();
    // This comes before the item is used up, so a full pillar or an occupied rack place costs the
    // player nothing.
    if (!place || place->visible) return;
    removeUsedItem();
    place->visible = true;
    // If the top weight stayed picked, the new one could stand above it, and moving the picked one
    // would then leave a gap.
    pick_.drop();
}

void Weights::tap() {
    if (wasStamped(doorR)) return;
    if (const int k = focusedIndex(weightResetTargetList); k >= 0) tapRack(weightPlacedList[k]);
    if (const int pillar = focusedIndex(weightPillarTargetList); pillar >= 0) tapPillar(pillar);
}

void Weights::update() {
    pick_.dropWhenAway();
    const Heights heights = heightsIn(rightPuzzleCurrentPuzzle_);
    for (int p = 0; p < pillars; ++p)
        stateTowards(puzzleRpillarList[p], static_cast<float>(heights[p]) / 10, 0.5f, true, false);
    // Compares the computed heights, not the sliding pillars, so a stage is solved at once. The
    // stage number then rises while the old weights still stand: 1, 1 and 2 give 8, 6 and 4 under
    // the second stage's rules, which is not its solution.
    if (heights == rightPuzzleCorrect[rightPuzzleCurrentPuzzle_] && !wasStamped(doorR)) finishStage();

    for (const ElementRef panel : doorRhintList)
        panel->current = moveTowards(panel->current, panel->target, 0.3f * LevelTime::deltaTime);
    if (rightPuzzleHintTime_ != idleTimer && LevelTime::time > rightPuzzleHintTime_) beginNextStage();
}

void Weights::block(Archive& archive) {
    archive.optionalMember(pick_.piece, allPlaces());
    archive(pick_.camera);

    // The slots are always the same elements, so a save can only confirm them.
    int rows = pillars;
    archive(rows);
    for (int p = 0; p < pillars && rows != -1; ++p) {
        for (ElementRef slot : pillarWeight[p]) archive.member(slot, {slot});
    }

    // The stage indexes the height and effect tables, hence the bound.
    archive.index(rightPuzzleCurrentPuzzle_, stages);
    archive(rightPuzzleHintTime_);
}

void Weights::tapRack(ElementRef place) {
    if (pick_.piece) {
        movePickedTo(place->visible ? ElementRef{} : place);
    } else if (place->visible) {
        pick_.take(place);
    }
}

void Weights::tapPillar(int pillar) {
    const ElementRef top = topWeight(pillar);
    if (pick_.piece) {
        // Tapping the pillar whose top weight is the picked one sets it down. Otherwise it would
        // climb to the next slot and leave its own empty below.
        movePickedTo(pick_.piece == top ? ElementRef{} : freeSlot(pillar));
    } else if (top) {
        pick_.take(top);
    }
}

// With no place to go to, the weight is set down where it was.
void Weights::movePickedTo(ElementRef place) {
    // Kept before the drop, because the old place must still be hidden afterwards.
    const ElementRef weight = pick_.piece;
    pick_.drop();
    if (!place) return;
    place->visible = true;
    weight->visible = false;
}

void Weights::finishStage() {
    showActionCamera(camRpuzzleCinematic, 1.5f, 0, 0.5f);
    // The quest names count from 1, and the name must be built before the stage number goes up.
    solveQuest("SolveRightPuzzle" + std::to_string(rightPuzzleCurrentPuzzle_ + 1));
    if (rightPuzzleCurrentPuzzle_ == stages - 1) {
        stampNow(doorR, 1, 0.5f);
        zoomRpillar->usable = true;
    } else {
        rightPuzzleHintTime_ = LevelTime::time + 0.5f;
        ++rightPuzzleCurrentPuzzle_;
    }
}

void Weights::beginNextStage() {
    rightPuzzleHintTime_ = idleTimer;
    // The stage number has already been raised by finishStage(), so it is 1 or 2 here.
    for (const ElementRef panel : doorRhintList) panel->target = rightPuzzleCurrentPuzzle_ == 1 ? 0.3333f : 0.6666f;
    // A weight that stayed picked while its slot was emptied would be a fifth one.
    pick_.drop();
    for (const SceneList& row : pillarWeight) setVisible(row, false);
    setVisible(weightPlacedList, true);
}

}  // namespace vellaro::Level121
