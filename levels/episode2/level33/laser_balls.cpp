// The yard's four laser balls and the middle ball. Each laser burns while the key slots that it needs hold laser keys,
// and is aimed by turning its ball from its own view. Beams on the right targets raise the lids over the level's items;
// the four balls aimed at one another in pairs open the cover of the third note.
#include <algorithm>

#include "levels/episode2/level33/script.h"

namespace vellaro::Level33 {
namespace {

// A target lights, or goes dark, at 3 a second.
constexpr float lightSpeed = 3;
// A lid rises at 0.8 a second while its beams hold, and sinks at 0.5 while they do not.
constexpr float lidRise = 0.8f, lidSink = 0.5f;
constexpr float laserReach = 500;
// The balls roll about their vertical axis only, held at this tilt.
constexpr float ballTilt = 270;

struct Ball {
    SceneElement view, ball, laser;
    float minYaw, maxYaw;
    // The key slots, by index, that must all hold keys for the laser to burn.
    List<int> slots;
};
const Ball balls[] = {
    {camBallA, ballA, ballALaser, 125, 280, {1}},
    {camBallB, ballB, ballBLaser, 110, 312, {0, 1, 3}},
    {camBallC, ballC, ballCLaser, 47, 250, {2}},
    {camBallD, ballD, ballDLaser, 65, 232, {0, 3}},
};

// A target and the lasers that light it.
struct Target {
    SceneElement target;
    List<SceneElement> litBy;
};

// The lid over an item, the targets that it follows, and for each of them the lasers that hold it up.
struct Lid {
    SceneElement lid, item;
    List<Target> targets, holds;
};

// In the order in which they are lit and tried: A, B, D, C, the middle.
const Lid lids[] = {
    {ballALid,
     item_laserKey4,
     {{ballAHit, {ballALaser, ballBLaser}}},
     {{ballAHit, {ballALaser, ballBLaser, ballDLaser}}}},
    {ballBLid,
     item_keyPickup,
     {{ballBHitLeft, {ballALaser, ballCLaser, ballDLaser}}, {ballBHitRight, {ballALaser, ballCLaser, ballDLaser}}},
     {{ballBHitLeft, {ballALaser, ballCLaser, ballDLaser}}, {ballBHitRight, {ballALaser, ballCLaser, ballDLaser}}}},
    {ballDLid,
     item_wheelSquarePickup,
     {{ballDHitLeft, {ballALaser, ballCLaser, ballDLaser}}, {ballDHitRight, {ballALaser, ballCLaser, ballDLaser}}},
     {{ballDHitLeft, {ballCLaser, ballDLaser, ballALaser}}, {ballDHitRight, {ballCLaser, ballDLaser, ballALaser}}}},
    {ballCLid,
     item_wheelTriPickup,
     {{ballCHitLeft, {ballBLaser, ballDLaser}}, {ballCHitRight, {ballBLaser, ballDLaser}}},
     {{ballCHitLeft, {ballBLaser, ballDLaser}}, {ballCHitRight, {ballBLaser, ballDLaser}}}},
    {ballMiddleLid,
     item_gateKeyPickup,
     {{ballMiddleHit1, {ballBLaser, ballDLaser}},
      {ballMiddleHit2, {ballBLaser, ballCLaser}},
      {ballMiddleHit3, {ballBLaser, ballCLaser}},
      {ballMiddleHit4, {ballALaser, ballBLaser, ballCLaser}}},
     {{ballMiddleHit1, {ballDLaser}},
      {ballMiddleHit2, {ballCLaser, ballBLaser}},
      {ballMiddleHit3, {ballCLaser, ballBLaser}},
      {ballMiddleHit4, {ballALaser}}}},
};
// The order in which the lids are found open.
const SceneElement lidsOpenedOrder[] = {ballMiddleLid, ballALid, ballBLid, ballCLid, ballDLid};

// Each ball's collider is lit by one other ball's laser, in the order they are lit.
const Target colliders[] = {
    {ballDcollider, {ballCLaser}},
    {ballCcollider, {ballDLaser}},
    {ballAcollider, {ballBLaser}},
    {ballBcollider, {ballALaser}},
};

Elements lasersOf(const List<SceneElement>& lasers) { return {lasers.begin(), lasers.end()}; }

const Lid& lidOf(SceneElement lid) {
    return *std::ranges::find_if(lids, [&](const Lid& each) { return each.lid == lid; });
}

bool held(const Target& target) {
    return std::ranges::any_of(target.litBy, [&](SceneElement laser) { return laser->laserHit == target.target; });
}

void openLids() {
    for (const SceneElement lid : lidsOpenedOrder) {
        if (lid->current != 1) continue;
        stampNow(lid);
        lidOf(lid).item->usable = true;
    }
}

void powerLasers() {
    for (const Ball& ball : balls) {
        const bool powered = std::ranges::all_of(ball.slots, [](int slot) { return state.laserKeySlots[slot] != -1; });
        if (powered && !ball.laser->visible) {
            invalidateLaserCache();
            ball.laser->visible = true;
        } else if (!powered) {
            ball.laser->visible = false;
        }
    }
}

void followTargets() {
    for (const Lid& lid : lids) {
        for (const Target& target : lid.targets) LaserHit(lasersOf(target.litBy), target.target);
        if (wasStamped(lid.lid)) continue;
        if (std::ranges::all_of(lid.holds, held)) {
            stateTowards(lid.lid, 1, lidRise, true, false);
        } else {
            stateTowards(lid.lid, 0, lidSink, true, false);
        }
    }
}

// Exactly one of a facing pair fully lit: the other's beam may be waiting on an old trace.
bool halfLit(SceneElement one, SceneElement other) {
    return (one->current == 1 && other->current == 0) || (one->current == 0 && other->current == 1);
}

void openSecret() {
    if (wasStamped(note3Lid)) return;
    for (const Target& collider : colliders) LaserHit(lasersOf(collider.litBy), collider.target);
    if (halfLit(ballAcollider, ballBcollider) || halfLit(ballCcollider, ballDcollider)) invalidateLaserCache();
    if (std::ranges::any_of(colliders, [](const Target& collider) { return collider.target->current != 1; })) return;
    showActionCamera(camTempleDoorLeftInside, 1.5f, 0, 0.5f);
    stampNow(note3Lid);
    note3->usable = true;
}

void takeBackOrPlace(int i) {
    const ElementRef slot = laserKeySlotList[i], placed = item_laserKeyPlacedList[i];
    if ((placed->focused || slot->focused) && !usingItem(Laser_Key) && state.laserKeySlots[i] != -1) {
        if (takeItem(placed, Laser_Key, true, true)) state.laserKeySlots[i] = -1;
    } else if (slot->hit && usingItem(Laser_Key) && state.laserKeySlots[i] == -1) {
        placed->visible = true;
        state.laserKeySlots[i] = 1;
        removeUsedItem();
    }
}

}  // namespace

void LaserHit(const Elements& laser, ElementRef target) {
    const bool lit = std::ranges::any_of(laser, [&](ElementRef one) { return one->laserHit == target; });
    stampNow(target, lit ? lightSpeed : -lightSpeed);
}

void initBalls() {
    for (const Ball& ball : balls) {
        Element& view = *ball.view.get();
        view.cameraType = CameraType::LookCraneFree;
        view.cameraCrane = ball.ball;
        view.cameraMinY = ballTilt;
        view.cameraMaxY = ballTilt;
        view.cameraMaxX = ball.maxYaw;
        view.cameraMinX = ball.minYaw;
        ball.laser->laserMaxLength = laserReach;
    }
}

void tapKeySlots() {
    for (int n = 1; n <= 4; ++n) {
        const ElementRef key = item_laserKeyList[n - 1];
        if (key->focused && takeItem(key, Laser_Key, true, true)) solveQuest("GetQuarter" + std::to_string(n));
    }
    for (int i = 0; i < 4; ++i) takeBackOrPlace(i);
}

void updateBalls() {
    openLids();
    powerLasers();
    followTargets();
    openSecret();
}

}  // namespace vellaro::Level33
