// The ball's laser and the nine pillars. The beam falls on the buttons of nine column segments; each segment carries
// the two buttons of one pillar, one that lowers it and one that raises it, and shows one or the other as it has
// turned. A button over the columns turns all nine segments round at once. Set to the right heights the pillars make
// two stairs, to the room of the gate key and to the gate, and bring the second key and the second note within reach.
#include <algorithm>

#include "levels/episode2/level34/script.h"

namespace vellaro::Level34 {
namespace {

// A pillar stands at one of seven heights, sixths of its rise.
const Hotspots hotspots6 = regularHotspots(6);

// How fast a lit button drives its pillar, and how fast an unlit pillar settles.
constexpr float pillarDrive = 0.2f, pillarSettle = 0.1f;
// Above this the second key and the second note stand clear of the ground.
constexpr float raised = 0.8f;
// The toggle button turns the segments no more often than this.
constexpr float toggleLock = 2;

// A stair of three pillars and the heights, in sixths, that make it.
struct Stair {
    SceneElement pillars[3];
    int heights[3];
};
const Stair leftStair{{pillarBottomMiddle, pillarBottomLeft, pillarMiddleLeft}, {6, 4, 2}};
const Stair rightStair{{pillarTopMiddle, pillarMiddleMiddle, pillarMiddleRight}, {6, 4, 2}};

bool complete(const Stair& stair) {
    for (int i = 0; i < 3; ++i) {
        if (pickHotspotIndex(stair.pillars[i], hotspots6) != stair.heights[i]) return false;
    }
    return true;
}

bool beamOn(ElementRef target) { return ballMainLaser->laserHit == target; }

void testStairQuest() {
    if (complete(leftStair) && complete(rightStair) && pillarBottomRight->current > raised) solveQuest("AdjustStairs");
}

void toggleColumns() {
    if (state.numb >= 0) state.numb -= LevelTime::deltaTime;
    if (state.numb > 0) return;
    state.numb = -1;
    if (!beamOn(HitButtonUp)) return;
    state.up = !state.up;
    state.numb = toggleLock;
}

// A segment that turns carries its buttons out of the beam and others into it, though the ball stands still.
void runColumns() {
    for (const ElementRef segment : state.columnRotate) stampNow(segment, state.up ? -1 : 1);
    if (std::ranges::any_of(state.columnRotate, [](ElementRef segment) { return isAnimating(segment); }))
        invalidateLaserCache();
}

void drivePillar(int i) {
    const ElementRef pillar = state.pillars[i], lower = HitButtonList[i], raise = HitButtonDownList[i];
    if (beamOn(lower)) {
        stateTowards(pillar, 0, pillarDrive, true, false);
        stampNow(lower, 3);
    } else if (beamOn(raise)) {
        stateTowards(pillar, 1, pillarDrive, true, false);
        stampNow(raise, 3);
    } else {
        moveTowardsHotspot(pillar, *pickHotspot(pillar, hotspots6), LevelTime::deltaTime * pillarSettle);
        stampNow(lower, -3);
        stampNow(raise, -3);
    }
}

}  // namespace

void initLaserColumns() {
    state.pillars = {pillarBottomRight, pillarBottomMiddle, pillarBottomLeft, pillarMiddleRight, pillarMiddleMiddle,
                     pillarMiddleLeft,  pillarTopRight,     pillarTopMiddle,  pillarTopLeft};
    for (int i = 0; i < 9; ++i) state.pillarsTargetPositions[i] = state.pillars[i]->current;
    state.up = false;
    state.numb = -1;
    for (const ElementRef button : HitButtonList) button->animateMaterialTo = -0.7f;
    for (const ElementRef button : HitButtonDownList) button->animateMaterialTo = -0.7f;
    state.columnRotate = {leftColumnRotate1,   leftColumnRotate2,   leftColumnRotate3,
                          centerColumnRotate1, centerColumnRotate2, centerColumnRotate3,
                          rightColumnRotate1,  rightColumnRotate2,  rightColumnRotate3};
    HitButtonUp->animateMaterialTo = -0.7f;
}

void updateLaserColumns() {
    toggleColumns();
    stampNow(HitButtonUp, beamOn(HitButtonUp) ? 3 : -3);
    runColumns();
    for (int i = 0; i < 9; ++i) drivePillar(i);
    if (pillarBottomRight->current > raised) {
        testStairQuest();
        setUsable({item_Key2, key2Pickup}, true);
    } else {
        setUsable({item_Key2, key2Pickup}, false);
    }
    note2->usable = pillarTopRight->current > raised;
}

void updatePillarStairs() {
    if (complete(leftStair)) testStairQuest();
    pillarBottomMiddle->usable = complete(leftStair);
    if (complete(rightStair)) testStairQuest();
    setUsable({pillarTopMiddle, pillarsTopStairs}, complete(rightStair));
    if (state.currentCamera == camGoingUpstairsRightTempleFour && pillarTopMiddle->usable)
        stampNow(doorRightTempleUpstairs, 0.45f, 3);
    if (wasStamped(doorRightTempleUpstairs)) templeTopRightInsideZoom->usable = true;
}

}  // namespace vellaro::Level34
