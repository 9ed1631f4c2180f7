/*
 * Handles the key chest, the planted seedling and the winch, whose single rotation serves two
 * puzzles. drag() turns the winch and counts steps towards opening the hatch; once it is released,
 * updateWinch() snaps it and grows the second bed if it rests at its start. update() derives plant
 * and door sizes from their animation states and opens what depends on finished steps. Apart from
 * the step count, progress is read from the scene elements themselves.
 */
#include "levels/episode4/level122/gardens.h"

#include <limits>

#include "levels/episode4/level122/items.h"
#include "levels/episode4/level122/objects.h"

namespace vellaro::Level122::Gardens {
namespace {

using namespace LevelBase122;

// A plant's scale before and after it has grown.
const struct {
    SceneElement plant;
    float small, grown;
} plantSizes[] = {
    {garden1Plant1, 0.4f, 1},      {garden1Plant2, 0.4f, 1},      {garden1Plant3, 0.4f, 1},
    {garden2Plant1, 0.62f, 0.8f},  {garden2Plant2, 0.42f, 1.05f}, {garden2Plant3, 0.4f, 1},
    {garden2Plant4, 0.39f, 0.95f},
};
// The fraction of its height that the chest door keeps when open.
constexpr float openDoorHeight = 0.144f;

const struct {
    SceneElement target, placed;
} keyholes[] = {{keyTarget01, keyPlaced01}, {keyTarget02, keyPlaced02}, {keyTarget03, keyPlaced03}};

// The hatch wants the winch turned steadily down, through these three stretches again and again. Turning back into the
// second stretch of a step begins the count anew.
struct Stretch {
    float above, below;
    // Both ends are excluded, so a value of exactly 0.2 does not yet complete the first step.
    bool holds(float value) const { return above < value && value < below; }
};
struct HatchStep {
    Stretch advance, reset;
};
constexpr Array<HatchStep, 3> hatchSteps{{
    {{-infinity, 0.2f}, {0.6f, infinity}},
    {{0.7f, 0.8f}, {0.3f, 0.4f}},
    {{-infinity, 0.5f}, {0.9f, infinity}},
}};
constexpr int stepsToOpenHatch = 10;
// The count goes on after the hatch has opened, but no player gets it anywhere near overflowing.
constexpr int mostSteps = std::numeric_limits<int>::max() / 2;

int note3Phase = 0;

void countHatchSteps() {
    const HatchStep& step = hatchSteps[note3Phase % hatchSteps.size()];
    // At most one step is counted per call, and a jump clean over 0.7 to 0.8 counts for nothing.
    if (step.advance.holds(garden2Rotate->current)) {
        ++note3Phase;
    } else if (step.reset.holds(garden2Rotate->current)) {
        note3Phase = 0;
    }
    if (note3Phase >= stepsToOpenHatch && stampNow(NoteHatch)) note3->usable = true;
}

void updateWinch() {
    if (winchGarden2->focused) return;
    snapToHotspot(garden2Rotate, hotspots8, 0.5f);
    // The plants grow only when the released winch settles at its start, and only once.
    if (!atStart(garden2Rotate) || wasStamped(garden2Plant1)) return;
    for (const auto& plant : {garden2Plant1, garden2Plant2, garden2Plant3, garden2Plant4}) stampNow(plant, 1, 1);
    showActionCamera(camPlantStairs, 1.5f, 0.5f, 0.5f);
    solveQuest("SolveSecondStairPuzzle");
}

}  // namespace

void init() {
    note3Phase = 0;
    setVisible(garden1PlantList, false);
    setUsable({seedling, zoomB3, note3}, false);
    for (const auto& keyhole : keyholes) {
        keyhole.placed->visible = false;
        keyhole.placed->soundActivate = once(AudioLib::stoneClickShort);
    }
    for (const auto& stone : {garden2Rotate, seedChestDoor}) stone->soundSlide = looping(AudioLib::stoneSlide);
    garden2Plant1->soundActivate = once(AudioLib::liana, 1, {50, 1000});
    // Away from the start, so that the first update() does not grow the second bed.
    stateSet(garden2Rotate, 0.5f, true);
    garden2Rotate->repeatMode = RepeatMode::Repeat;
}

void drag(InteractionEventType type) {
    if (!winchGarden2->focused) return;
    dragRotate(type, garden2Rotate, true, -1);
    countHatchSteps();
}

void tap() {
    for (const auto& [target, placed] : keyholes) {
        // Any of the three keys fits any keyhole, and a filled one takes no second key.
        if (!target->hit || placed->visible || !(usingItem(Key1) || usingItem(Key2) || usingItem(Key3))) continue;
        removeUsedItem();
        placed->visible = true;
    }
    if (usedOn(LeafSeed, garden1seedsWater)) {
        removeUsedItem();
        solveQuest("PlaceSeedling");
        setVisible(garden1PlantList, true);
    }
}

void update() {
    for (const auto& [plant, small, grown] : plantSizes)
        plant->gameObject->setLocalScale(Vector3::all(lerp(small, grown, plant->current)));
    seedChestDoor->gameObject->setLocalScale({1, lerp(1, openDoorHeight, seedChestDoor->current), 1});

    if (keyPlaced01->visible && keyPlaced02->visible && keyPlaced03->visible && stampNow(seedChestDoor))
        seedling->usable = true;
    // Water and seedling may come in either order, since both are checked here on each update.
    if (wasStamped(garden1water) && garden1Plant1->visible) {
        for (const ElementRef plant : garden1PlantList) stampNow(plant);
    }
    // The last panel can be reached only after both beds have grown.
    zoomB3->usable = wasStamped(garden1Plant1) && wasStamped(garden2Plant1);
    updateWinch();
}

void block(Archive& archive) { archive.range(note3Phase, 0, mostSteps); }

}  // namespace vellaro::Level122::Gardens
