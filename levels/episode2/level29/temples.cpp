// The two temples at the ends of the crossings. In the right one ten dials, each turned to its mark, raise the crank
// handle. In the left one three drums turn only through a gear that slides along a turning shaft: over a drum's forward
// or backward collar the drum turns, elsewhere every drum settles on the nearest sixteenth; all three at three
// quarters raise the slider of the cable.
#include "levels/episode2/level29/script.h"

namespace vellaro::Level29 {
namespace {

const Hotspots hotspots6 = regularHotspots(6);
const Hotspots hotspots16 = regularHotspots(16);

// The drums' mark: three quarters of a turn.
constexpr int goalIndex = 12;
// A collar of the shaft reaches this far either side of its middle.
constexpr float collarReach = 0.03f;
// A drum turns this much of a turn a second over a collar, and settles at this rate elsewhere.
constexpr float drumRate = 0.2f;
constexpr float settleRate = 0.5f;
// The shaft's drive turns this much a second while the temple's view is taken.
constexpr float driveRate = 0.4f;

// The drums and the middles of their two collars along the gear's way.
struct Drum {
    SceneElement drum;
    float forward, backward;
};
const Drum drums[] = {
    {leftTemplePuzzle1, 0.15f, 0.65f}, {leftTemplePuzzle2, 0.25f, 0.55f}, {leftTemplePuzzle3, 0.32f, 0.46f}};

bool atMark(ElementRef drum) { return pickHotspotIndex(drum, hotspots16) == goalIndex; }

void settle(ElementRef piece, const Hotspots& hotspots) {
    if (const Hotspot* nearest = pickHotspot(piece, hotspots))
        moveTowardsHotspot(piece, *nearest, settleRate * LevelTime::deltaTime);
}

// How far the indicator shows the drums' progress: a third for the first at its mark, two for the first two.
float progress() {
    if (!atMark(leftTemplePuzzle1)) return 0;
    return atMark(leftTemplePuzzle2) ? 0.66f : 0.33f;
}

}  // namespace

void dragTemplePieces(InteractionEventType type) {
    for (const ElementRef piece : rightTemplePuzzleList) {
        if (piece->focused) dragRotate(type, piece, true, -1, 20);
    }
    if (gearPuzzle->focused) dragBy(type, gearPuzzle, difference.x * 0.25f);
}

void takeHandle() {
    if (!handleItem->focused || !wasStamped(rightTempleRiser)) return;
    solveQuest("GetHandle");
    takeItem(Items::Handle);
}

void takeZipline() {
    if (!ziplinePickUp->focused || !wasStamped(leftTempleRiser)) return;
    solveQuest("GetZipLine");
    takeItem(Items::Zipline);
}

void Rotator(ElementRef first, float value1, float value2) {
    const float g = gearPuzzle->current, s = drumRate * LevelTime::deltaTime;
    if (value1 - collarReach < g && g < value1 + collarReach) {
        stateOffset(first, s, true);
    } else if (value2 - collarReach < g && g < value2 + collarReach) {
        stateOffset(first, -s, true);
    } else {
        settle(first, hotspots16);
    }
}

void updateLeftTemple(ElementRef top) {
    int marked = 0;
    for (const Drum& each : drums) marked += atMark(each.drum) ? 1 : 0;
    if (marked == std::ssize(drums)) {
        for (const Drum& each : drums) settle(each.drum, hotspots16);
        stampNow(leftPuzzleRiser);
        if (stampNow(leftTempleRiser)) {
            gearPuzzle->usable = false;
            showActionCamera(camLeftTempleInside, 1, 0, 0.5f);
        }
        return;
    }
    if (top != camLeftTempleInside) return;
    stateTowards(leftPuzzleRiser, progress(), 5, true, false);
    stateOffset(empGearPuzzle, driveRate * LevelTime::deltaTime, true);
    for (const Drum& each : drums) Rotator(each.drum, each.forward, each.backward);
}

void updateRightTemple() {
    bool solved = true;
    for (const ElementRef piece : rightTemplePuzzleList) {
        if (!piece->focused) settle(piece, hotspots6);
        solved = solved && piece->current == 0;
    }
    if (!solved || !stampNow(rightTempleRiser)) return;
    showActionCamera(camRightTempleInside, 1, 0, 0.5f);
    setUsable(rightTemplePuzzleList, false);
}

}  // namespace vellaro::Level29
