// The plaza's three stone rings, each with a column, turned by the handles on the hub in their middle. A handle turns
// for as long as the finger is held off the point where it was pressed, faster the further, and on release it and its
// ring settle on the nearest eighth. The lever raises the second and third columns, the statues, when their rings stand
// on the lever's line; the rings' eighths together open the key's hatch and the top covers and let the player climb the
// columns. The first beam lights a statue on the lever's line, and the second comes on once both statues stand.
#include <algorithm>

#include "levels/common/particles.h"
#include "levels/episode2/level30/script.h"
#include "platform/core/input.h"

namespace vellaro::Level30 {
namespace {

// The rings' eighths that do something.
constexpr int keyLine = 1, doorLine = 2, templeLine = 4, leverLine = 5;
// A handle turns at most this much a second, and settles at half a turn a second.
constexpr float fastestTurn = 0.2f, settleSpeed = 0.5f;
// The second and third rings keep within these values while turned, and never rest on the eighth at 0.
constexpr float highestTurn = 0.875f, lowestTurn = 0.125f;
// The lever acts above this, and falls back at twice its value a second, at least 0.2.
constexpr float leverPulled = 0.9f;

int position(ElementRef circle) { return pickHotspotIndex(circle, hotspots8); }

bool allAt(int eighth) {
    return position(firstCircle) == eighth && position(secondCircle) == eighth && position(circle3) == eighth;
}

bool statuesRaised() { return wasStamped(column2) && wasStamped(column3); }

bool templeClimbOpen() {
    return position(firstCircle) == templeLine && position(secondCircle) == templeLine && wasStamped(column2);
}

bool doorClimbOpen() { return allAt(doorLine) && statuesRaised(); }

void turnTogether(ElementRef rotator, ElementRef circle, float change) {
    stateOffset(rotator, change, true);
    stateOffset(circle, change, true);
}

// A beam's change of target lets go of the old one and lights the new one.
void followBeam(ElementRef hit, ElementRef& last, std::initializer_list<ElementRef> lit) {
    if (hit == last) return;
    for (const ElementRef target : lit) stampNow(target, -3);
    for (const ElementRef target : lit) {
        if (hit == target) stampNow(target, 3);
    }
}

// A key that raises the three columns and sets every ring on the door's eighth, for trying the level out.
void developerKey() {
    if (!Input::keyPressed(Input::Key{'L'})) return;
    for (const ElementRef column : {firstColumn.get(), column2.get(), column3.get()}) stampNow(column, 1);
    for (const ElementRef circle : {firstCircle.get(), secondCircle.get(), circle3.get()})
        moveTowardsHotspot(circle, hotspots8[doorLine], LevelTime::time);
}

}  // namespace

void dragCircles(InteractionEventType type) {
    const float d = std::abs(difference.x) > std::abs(difference.y) ? difference.x : difference.y;
    const float c = std::clamp(d, -fastestTurn, fastestTurn);
    const float change = c * LevelTime::deltaTime;
    const bool backward = c<0, forward = c> 0;
    if (rotator1Placeholder->focused) turnTogether(rotator1Placeholder, firstCircle, change);
    if (rotator2Placeholder->focused && ((backward && state.canRotate[1]) || (forward && state.canRotate[0])))
        turnTogether(rotator2Placeholder, secondCircle, change);
    if (rotator3Placeholder->focused && ((backward && state.canRotate[3]) || (forward && state.canRotate[2])))
        turnTogether(rotator3Placeholder, circle3, change);
    if (handle->focused) stateOffset(handle, difference.x * -0.5f, type == DragEnd);
}

// While its handle is held a ring may not pass its limits; let go, the drag's values stand. A ring that comes nearest
// to 0 is set on the first eighth.
void BlockRotation(ElementRef rotator, ElementRef circle, int index1, int index2) {
    if (rotator->focused) {
        state.canRotate[index1] = circle->current <= highestTurn;
        state.canRotate[index2] = circle->current >= lowestTurn;
    } else {
        rotator->commited = rotator->current;
        circle->commited = circle->current;
    }
    if (position(circle) == 0) stateSet(circle, lowestTurn, false);
}

void RotateCircles(ElementRef handle, ElementRef circle) {
    if (handle->focused) return;
    moveTowardsHotspot(circle, *pickHotspot(circle, hotspots8), LevelTime::deltaTime * settleSpeed);
    moveTowardsHotspot(handle, *pickHotspot(handle, hotspots8), LevelTime::deltaTime * settleSpeed);
}

void updateLasers() {
    invalidateLaserCache();
    const ElementRef first = LaserCenterfirst->laserHit, second = LaserCentersecond->laserHit;
    followBeam(first, state.lastFrameLaserFirstHit, {column2HitArea, column3HitArea});
    followBeam(second, state.lastFrameLaserSecondHit, {rec1});
    state.lastFrameLaserFirstHit = first;
    state.lastFrameLaserSecondHit = second;
    if (!LaserCentersecond->visible && statuesRaised() && !isAnimating(column2) && !isAnimating(column3))
        LaserCentersecond->visible = true;
    developerKey();
}

void updateClimbZoom() { climbColumnsZoom->visible = doorClimbOpen() || templeClimbOpen(); }

void updateCircles() {
    BlockRotation(rotator2Placeholder, secondCircle, 0, 1);
    BlockRotation(rotator3Placeholder, circle3, 2, 3);
}

// The lever falls back unless held; held past its mark, it raises a statue whose ring stands on its line, the second
// first and the third once the second stands still.
void updateColumns() {
    RotateCircles(rotator1Placeholder, firstCircle);
    RotateCircles(rotator2Placeholder, secondCircle);
    RotateCircles(rotator3Placeholder, circle3);
    if (!handle->focused) {
        stateOffset(handle, std::max(0.1f, handle->current) * -2 * LevelTime::deltaTime, true);
        return;
    }
    if (handle->current <= leverPulled) return;
    if (!wasStamped(column2) && position(secondCircle) == leverLine) {
        stampNow(column2, 1);
        solveQuest("RaiseStatue2");
    }
    const bool secondOutOfTheWay = position(secondCircle) != leverLine || runEnded(column2);
    if (!wasStamped(column3) && position(circle3) == leverLine && secondOutOfTheWay) {
        stampNow(column3, 1);
        solveQuest("RaiseStatue3");
    }
}

void updateHatchAndCovers() {
    if (allAt(keyLine) && statuesRaised()) {
        LaserCentersecond->visible = true;
        if (stampNow(keyDoor, 0.6f, 0.75f)) showActionCamera(camPortalPiece, 1.5f, 0.5f, 0.5f);
    }
    if (wasStamped(topCover1) || !doorClimbOpen()) return;
    showActionCamera(camTopAction, 2, 0.5f, 0.5f);
    stampNow(topCover1, 0.6f, 0.75f);
    stampNow(topCover2, 0.6f, 0.75f);
    effects.pParticlesSand1->play();
    effects.pParticlesSand2->play();
}

// Up the first two columns into the right temple, or up all three to the gate's door.
void tapClimb() {
    if (!climbColumnsZoom->focused) return;
    if (templeClimbOpen()) {
        pushCamera(caminsideRight, {.via = {camClimb0, camClimb1, camClimb2, camClimb3}, .speed = 0.6f});
        return;
    }
    if (doorClimbOpen()) {
        pushCamera(camCenterDoor,
                   {.via = {camPortalClimb0, camPortalClimb1, camPortalClimb2, camPortalClimb3, camPortalClimb4},
                    .speed = 0.5f});
    }
}

void initCircles() {
    stateSet(secondCircle, 0.125f, true);
    stateSet(circle3, 0.875f, true);
    for (const ElementRef turning : {rotator1Placeholder.get(), firstCircle.get(), rotator2Placeholder.get(),
                                     secondCircle.get(), rotator3Placeholder.get(), circle3.get()})
        setElementAxis(turning, Vector3::forward, RepeatMode::Repeat);
    setElementAxis(arrowPuzzle1, -Vector3::right, RepeatMode::Repeat);
    setElementAxis(arrowHinftLeft, Vector3::right, RepeatMode::Repeat);
    setElementAxis(arrowHintRight, -Vector3::right, RepeatMode::Repeat);
    for (const ElementRef dragged : {rotator1Placeholder.get(), rotator2Placeholder.get(), rotator3Placeholder.get(),
                                     arrowHinftLeft.get(), arrowHintRight.get()})
        dragged->dragPriority = true;
    camCenter->cameraType = CameraType::LookCraneHorizontal;
    camCenter->cameraCrane = empCamCenter;
    LaserCenterfirst->laserMaxLength = LaserCentersecond->laserMaxLength = 1000;
    for (const ElementRef target : {column2HitArea.get(), column3HitArea.get(), rec1.get()})
        target->animateMaterialTo = -0.6f;
}

Elements beamTargets() {
    Elements targets{column2HitArea, column3HitArea, rec1};
    for (const ElementRef block : blockList) targets.push_back(block);
    return targets;
}

}  // namespace vellaro::Level30
