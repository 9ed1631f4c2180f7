// The two small balls on the final ring. Once its puzzle is right, a ball's beam burns, and its viewpoint turns the
// ball to sweep the beam over the four targets on its side. A target lights while a beam rests on it. A left target and
// a right one that bear the same sign, lit together, light the front laser of that sign, and with all four front lasers
// lit the covers over the portal's keyhole open. Both beams on the same right target open the flap over the third note.
#include "levels/episode1/level8/script.h"

namespace vellaro::Level8 {
namespace {

// The targets of each side in the order of the pair they belong to: the left beam's first pair is l1, the right
// beam's is r3.
const SceneElement leftTargets[] = {l1, l2, l3, l4};
const SceneElement rightTargets[] = {r3, r4, r2, r1};
const SceneElement frontLasers[] = {laserFirst, laserSecond, laserThird, laserFourth};
// What each front laser's lighting solves; the second burns from the start.
const char* const frontLaserQuests[] = {"LaserSnake", nullptr, "LaserRocket", "LaserHang"};

// Which pair of the side the beam rests on, or None.
int pairOf(ElementRef hit, const SceneElement (&targets)[4]) {
    for (int i = 0; i < 4; ++i) {
        if (hit && hit == targets[i]) return i + 1;
    }
    return None;
}

// The beam has moved from the pair it lit to another, or off them all. Whatever it left goes dark, and what it has
// come to lights, so that a beam swept straight from one target to the next leaves neither wrong. The right target
// that both beams reach stays lit while the left beam still rests on it.
void moveRest(int& rest, int now, const SceneElement (&targets)[4], bool keepLit) {
    if (rest == now) return;
    if (rest != None && !(keepLit && targets[rest - 1] == r2)) stampNow(targets[rest - 1], -2);
    if (now != None) stampNow(targets[now - 1], 2);
    rest = now;
}

}  // namespace

void initBeams() {
    for (const SceneElement target : {l1, l2, l3, l4, r1, r2, r3, r4}) target->animateMaterialTo = -1;
    smallBallLaserLeft->laserMaxLength = smallBallLaserRight->laserMaxLength = 10000;
    camLeftBall->cameraType = camRightBall->cameraType = CameraType::LookCraneFree;
    camLeftBall->cameraCrane = smallBallLeft;
    camRightBall->cameraCrane = smallBallRight;
    camLeftBall->cameraMinX = camRightBall->cameraMinX = 140;
    camLeftBall->cameraMaxX = 250;
    camRightBall->cameraMaxX = 225;
    camLeftBall->cameraMinY = camRightBall->cameraMinY = 290;
    camLeftBall->cameraMaxY = camRightBall->cameraMaxY = 355;
}

void followBeams() {
    if (smallBallLaserLeft->visible) {
        const ElementRef hit = smallBallLaserLeft->laserHit;
        // The left beam also reaches the right target of the third pair, and lights it; only the right beam's leaving
        // puts it out.
        if (hit == r2) stampNow(r2, 2);
        moveRest(state.leftHit, pairOf(hit, leftTargets), leftTargets, false);
    }
    if (smallBallLaserRight->visible) {
        const bool leftOnIt = smallBallLaserLeft->visible && smallBallLaserLeft->laserHit == r2;
        moveRest(state.rightHit, pairOf(smallBallLaserRight->laserHit, rightTargets), rightTargets, leftOnIt);
    }
}

// While both beams rest on a pair whose laser is dark, it lights a second later, and the view goes to the ring.
void matchPairs() {
    if (state.leftHit != state.rightHit || state.leftHit == None || frontLasers[state.leftHit - 1]->visible) return;
    stampTimer(state.dFrontLasers);
    showActionCamera(camFinalRing, 2, 0, 0.5f);
}

void openKeyPillarIfCorrect() {
    for (const SceneElement laser : frontLasers) {
        if (!laser->visible) return;
    }
    if (wasStamped(portalKeyPlacementCover)) return;
    stampNow(portalKeyholeCoverCover, 1);
    stampTimer(state.dPortalKeyholeCover);
}

// The laser of the pair that the right beam rests on when the second is up.
void lightFrontLasers() {
    if (!waitForTimer(state.dFrontLasers, 1, true) || state.rightHit == None) return;
    const int i = state.rightHit - 1;
    if (frontLasers[i]->visible) return;
    frontLasers[i]->visible = true;
    openKeyPillarIfCorrect();
    if (frontLaserQuests[i]) solveQuest(frontLaserQuests[i]);
}

void openNoteFlap() {
    const ElementRef hit = smallBallLaserLeft->laserHit;
    if (hit != r2 || smallBallLaserRight->laserHit != hit || !stampNow(flap, 1, 0.75f)) return;
    note3->usable = true;
    showActionCamera(camFirstRingPuzzle, 2, 0.5f, 0.5f);
}

// Half a second after the outer cover, the keyhole rises.
void openKeyhole() {
    if (!waitForTimer(state.dPortalKeyholeCover, 0.5f, true)) return;
    stampNow(portalKeyPlacementCover, 1);
    portalCoverKeyhole->usable = true;
}

}  // namespace vellaro::Level8
