// The three sets of dials and the gate. Each dial is turned by a drag across it and settles on the nearest eighth once
// let go. The right temple's set raises the fourth key; of the middle temple's two, the first solved opens the hatch
// and both raise the stair to the ladders. The gate's key opens the gate, which holds a seventh key: drawn out of the
// key's socket by a drag, it is taken by a touch once it is out.
#include "levels/episode2/level34/script.h"

namespace vellaro::Level34 {
namespace {

// A dial's rests are eighths of a turn; 0 and 1 are different rests, though the dial wraps.
const Hotspots hotspots8 = regularHotspots(8);

// A set of dials, One to Three, with the rest that each must show and the rest that it starts at.
struct Rotator {
    SceneElement dials[3];
    int solution[3];
    float start[3];
};
const Rotator firstRot{
    {templeRightPuzzleOne, templeRightPuzzleTwo, templeRightPuzzleThree}, {6, 2, 0}, {0, 0.75f, 0.5f}};
const Rotator secondRot{{centerTemplePuzzleTopRightOne, centerTemplePuzzleTopRightTwo, centerTemplePuzzleTopRightThree},
                        {4, 2, 7},
                        {0, 0.75f, 0.25f}};
const Rotator thirdRot{{centerTemplePuzzleTopLeftOne, centerTemplePuzzleTopLeftTwo, centerTemplePuzzleTopLeftThree},
                       {3, 6, 0},
                       {0, 0.7f, 0.5f}};
const Rotator* const rotators[] = {&firstRot, &secondRot, &thirdRot};

// A turn of a dial for each unit that the finger moves across, and the draw of the inner key.
constexpr float dialDrag = -0.5f, innerKeyDrag = -0.85f;
// The inner key is out, and waits to be taken.
constexpr float innerKeyOut = 0.9f;

// The gate: its key goes in where the finger is let go, and either face, once lit, is gone through.
const GatePortal wayOut =
    throughEitherFace({PortalGate, prednji, zadnji, portalKeyHit, item_portalKeyPlaced, camThroughPortal},
                      Item_PortalKey, "UsePortalKey");

bool solved(const Rotator& rotator) {
    for (int i = 0; i < 3; ++i) {
        if (pickHotspotIndex(rotator.dials[i], hotspots8) != rotator.solution[i]) return false;
    }
    return true;
}

void lock(const Rotator& rotator) { setUsable({rotator.dials[0], rotator.dials[1], rotator.dials[2]}, false); }

void raiseKey4() {
    if (!solved(firstRot) || wasStamped(rightTempleKeyRiser)) return;
    stampNow(rightTempleKeyRiser, 0.6f);
    showActionCamera(camRightTempleInside, 1.5f, 0, 0.5f);
    item_Key4->usable = true;
    lock(firstRot);
}

// The middle temple's two sets: the first solved opens the hatch, the second raises the stair.
void openMiddleTempleUpstairs() {
    int count = 0;
    if (solved(secondRot)) {
        count = 1;
        if (centerTemplePuzzleTopRightOne->usable) {
            solveQuest("SolveRightPuzzle");
            lock(secondRot);
        }
    }
    if (solved(thirdRot)) {
        ++count;
        if (centerTemplePuzzleTopLeftOne->usable) {
            solveQuest("SolveLeftPuzzle");
            lock(thirdRot);
        }
    }
    if (count == 2 && !wasStamped(Stairs)) {
        showActionCamera(camCenterTempleInsideMiddleUpstairsAction, 2, 0, 0.5f);
        stampNow(Stairs, 0.5f, 0.5f);
        centerTempleZoomLadders->usable = true;
    }
    if (count == 1 && !wasStamped(Hatch)) {
        showActionCamera(camCenterTempleInsideMiddleUpstairsAction, 2, 0, 0.5f);
        stampNow(Hatch, 0.5f, 0.5f);
    }
}

}  // namespace

void initRotators() {
    for (const Rotator* rotator : rotators) {
        for (int i = 0; i < 3; ++i) {
            rotator->dials[i]->repeatMode = RepeatMode::Repeat;
            stateSet(rotator->dials[i], rotator->start[i], true);
        }
    }
}

void dragRotators(InteractionEventType type) {
    const bool commit = type == DragEnd;
    for (const Rotator* rotator : rotators) {
        for (const ElementRef dial : rotator->dials) {
            if (dial->focused && dial->usable) stateOffset(dial, difference.x * dialDrag, commit);
        }
    }
    if (portalKeyHit->focused && !wasStamped(innerKey)) stateOffset(innerKey, difference.x * innerKeyDrag, commit);
}

void tapPortal() {
    if (item_PortalKey->focused && takeItem(Item_PortalKey, true, true)) solveQuest("GetPortalKey");
    if (!wayOut.tap()) return;
    innerKey->visible = true;
    PortalGate->usable = true;
}

// The key is stamped, and its socket shut, only once it is in the inventory: with no room for it, it stays out and is
// taken by a later touch.
void releaseInnerKey() {
    if (!portalKeyHit->focused || !item_portalKeyPlaced->visible || wasStamped(innerKey) ||
        innerKey->commited <= innerKeyOut)
        return;
    if (!takeItem(innerKey, Item_Key, true, true)) return;
    stampNow(innerKey, 1);
    portalKeyHit->usable = false;
}

void snapRotators() {
    for (const Rotator* rotator : rotators) {
        for (const ElementRef dial : rotator->dials) {
            if (!dial->focused) moveTowardsHotspot(dial, *pickHotspot(dial, hotspots8), LevelTime::deltaTime * 0.5f);
        }
    }
}

void updateRotatorPuzzles() {
    raiseKey4();
    openMiddleTempleUpstairs();
}

// Shut, with its sounds, and its light off.
void initPortal() { wayOut.init(); }

// The gate's light follows its key, also after a restore.
void updatePortal() { wayOut.update(); }

}  // namespace vellaro::Level34
