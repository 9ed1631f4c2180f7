/*
 * Steps six beam boards once a frame and turns their completion into opened ways, camera shots and
 * solved quests. setUpBoards has to run at each start, as it resets the shared state and fills the
 * table of boards that passBoards then goes through. For each board, step hands the element under
 * its laser to handleCutterPuzzleNeo, which stamps stones and locks and reports completion.
 * Progress is held in the elements' own animation, while boards keeps the front boards' completion
 * and the beams' timer. Four lasers serve the six boards, so each big laser drives a big board and
 * a front board at once.
 */
#include "levels/episode1/level18/cutters.h"

#include "levels/episode1/level18/objects.h"

namespace vellaro::Level18 {
namespace {

using namespace LevelBase18;

// In the order in which the frame goes through them.
enum Board { SmallRight, SmallLeft, BigRight, BigLeft, RightFront, LeftFront, boardCount };
// Indexed by Board, so buildBoards must list its rows in the enum's order. It is empty until
// setUpBoards has run.
List<CutterBoard> board;

// A lock that turns for ever is part of its board's way, not a door that the board opens or shuts.
bool opens(ElementRef lock) { return lock && lock->repeatMode != RepeatMode::Repeat; }

// A row outside the table is ignored, so a switch beyond the last row opens nothing.
void stampLocks(const LockTable& locks, int row, float direction) {
    if (row < 0 || row >= locks.size()) return;
    for (const ElementRef lock : locks[row]) {
        if (opens(lock)) stampNow(lock, direction);
    }
}

// The number of rows picks the reading. With one row, switch 1 opens just entry 1 of it; with two,
// switch 1 opens the whole of row 1. The empty second row of the big left board matters for this:
// it makes switch 0 open the full lock list instead of its first lock alone.
void openLocksOf(const LockTable& locks, int switchIndex) {
    if (locks.size() == 1) {
        const Elements& row = locks[0];
        if (switchIndex < row.size() && opens(row[switchIndex])) stampNow(row[switchIndex], 1);
    } else {
        stampLocks(locks, switchIndex, 1);
    }
}

void putBack(const Elements& targets, const Elements& triggers, const LockTable& locks) {
    for (const ElementRef target : targets) stampNow(target, -1);
    for (const ElementRef trigger : triggers) stampNow(trigger, -1);
    for (int row = 0; row < locks.size(); ++row) stampLocks(locks, row, -1);
}

bool step(Board which) {
    const CutterBoard& b = board[which];
    return handleCutterPuzzleNeo(b.laser->laserHit, b.targets, b.switches, b.locks, b.cutter);
}

// A board whose last stone has counted opens its way once: the stamp that opens it starts only the first time.
void passSmallBoards() {
    // step must stay the first operand: it moves the stones on as well as reporting, so it has to
    // run even after the door has opened.
    if (step(SmallRight) && stampNow(doorFrontLeft, 1)) {
        showActionCamera(camActionTempleEnterDoor, 1.5f, 0, 0.5f);
        solveQuest("SolveSmallRight");
    }
    // The second laser's visibility doubles as the mark that this board has been solved.
    if (step(SmallLeft) && !ballLaserRight->visible) {
        ballLaserRight->visible = true;
        showActionCamera(camActionRightLaser, 1, 0, 0.5f);
        solveQuest("SolveSmallLeft");
    }
}

void passBigBoards() {
    // This laser also drives the right front board, so while its beam works on stones there, this
    // board is put back. The cover is stamped forward only here, which is why later work does not
    // need this board to stay lit.
    if (step(BigRight) && stampNow(rightFrontBoardCover, 1, 0.5f)) {
        showActionCamera(camActionRightCover, 2, 0.25f, 0.5f);
        solveQuest("SolveBigRight");
    }
    if (step(BigLeft) && stampNow(leftFrontBoardCover, 1, 0.5f)) {
        showActionCamera(camActionLeftCover, 1.5f, 0, 0.5f);
        solveQuest("SolveBigLeft");
    }
}

// The middle cover waits for both front boards, each completed once, in either order.
void openMiddleCover() {
    if (!stampNow(middleBoardCover, 0.5f, 0.5f)) return;
    showActionCamera(camActionMiddleCover, 2, 0.25f, 0.5f);
    solveQuest("SolveLeftAndRight");
}

// The flags latch, so a front board that is put back after its completion still counts. If the
// right one is done first, its check finds didLeftLastCutter false, and the left one's check opens
// the cover later.
void passFrontBoards() {
    if (step(RightFront)) {
        boards.didRightLastCutter = boards.solvedEndRight = true;
        if (boards.didLeftLastCutter) openMiddleCover();
    }
    if (step(LeftFront)) {
        boards.didLeftLastCutter = boards.solvedEndLeft = true;
        if (boards.didRightLastCutter) openMiddleCover();
    }
}

// An eye lights while either big beam is on it and dims once none is. It is first stamped when a beam first finds it,
// so that it does not sound its detection as the level starts.
void followEye(ElementRef eye) {
    const bool struck = bigBallLaserLeft->laserHit == eye || bigBallLaserRight->laserHit == eye;
    if (struck || wasStamped(eye)) stampNow(eye, struck ? 1 : -1);
}

void passEyes() {
    followEye(laserTargetLeftEye);
    followEye(laserTargetRightEye);
    // Being struck is not enough: both eyes must have run past 0.9 at the same moment. With one at
    // 0.95 and the other at 0.9, the way stays shut.
    if (laserTargetLeftEye->current <= 0.9f || laserTargetRightEye->current <= 0.9f) return;
    if (!stampNow(empLaserPuzzleEnd, 0.5f, 0.5f)) return;
    showActionCamera(camActionMiddleCover, 2, 0.25f, 0.5f);
    // The stamp above lets this through once, so the wait is not started afresh on every frame
    // that both eyes stay lit.
    stampTimer(boards.dInvalidateLasers);
    solveQuest("SolveDual");
}

// Once the eyes' wall has moved away, every beam is traced again, so that none still ends on where it stood.
void refreshBeams() {
    if (!waitForTimer(boards.dInvalidateLasers, 1, true)) return;
    invalidateLaserCache();
    boards.dInvalidateLasers = idleTimer;
}

struct BallView {
    SceneElement camera, ball;
    float minX, maxX, minY, maxY;
};
const BallView ballViews[] = {
    {camSmallBallLeft, smallBallLeft, 15, 160, 290, 355},
    {camSmallBallRight, smallBallRight, 200, 345, 290, 355},
    {camBigBallRight, bigBallRight, 150, 300, 290, 359},
    {camBigBallLeft, bigBallLeft, 50, 220, 290, 359},
};

void setHighlights(const Elements& stones, float highlight) {
    for (const ElementRef stone : stones) stone->animateMaterialTo = highlight;
}

void boardSounds() {
    for (const SceneElement ball : {smallBallLeft, smallBallRight})
        ball->soundLoop = looping(AudioLib::laserLoop, 1, {5, 10});
    ballLaserRight->soundActivate = Sound(AudioLib::laserTurnOn, 0.6f);
    for (const SceneElement ball : {bigBallLeft, bigBallRight})
        ball->soundLoop = looping(AudioLib::laserLoop, 1, {5, 15});
    for (const SceneElement cover : {doorFrontLeft, middleBoardCover, leftFrontBoardCover, rightFrontBoardCover})
        cover->soundSlide = looping(AudioLib::hugeStoneSlide);
    smallBallBoardRightPassLock1->soundSlide = looping(AudioLib::stoneCaseSlide);
    for (const SceneElement eye : {laserTargetRightEye, laserTargetLeftEye})
        eye->soundActivate = once(AudioLib::laserDetect);
    endPuzzle->soundSlide = looping(AudioLib::hugeStoneSlide, 1, {50, 100});
}

// The front boards' tables reach across: the right board's switches 0 and 1 open
// LeftFrontBoardPassLock1 and LeftFrontBoardPassLock2. A foreign hit by the right beam therefore
// also shuts locks that the left beam may need.
void buildBoards() {
    board = {
        {ballLaserRight,
         smallBallBoardRightPassList,
         smallBallBoardRightPassLockSwitchList,
         {smallBallBoardRightPassLockList},
         startRightBoardCutter},
        {ballLaserLeft, smallBallBoardLeftPassList, {}, {}, startLeftBoardCutter},
        {bigBallLaserRight, bigBallBoardRightPassList, {}, {bigBallBoardRightPassLockList}, rightBoardCutter},
        {bigBallLaserLeft,
         bigBallBoardLeftPassList,
         bigBallBoardLeftPassLockSwitchList,
         {bigBallBoardLeftPassLockList, {}},
         leftBoardCutter},
        {bigBallLaserRight,
         rightFrontBoardPassList,
         rightFrontBoardPassLockSwitchList,
         {{LeftFrontBoardPassLock1}, {LeftFrontBoardPassLock2}},
         rightFrontBoardCutter},
        {bigBallLaserLeft,
         leftFrontBoardPassList,
         LeftFrontBoardPassLockSwitchList,
         {{rightFrontBoardPassLock1}, {LeftFrontBoardPassLock3, rightFrontBoardPassLock2}},
         leftFrontBoardCutter},
    };
}

}  // namespace

bool handleCutterPuzzleNeo(ElementRef laserHit, const Elements& targets, const Elements& triggers,
                           const LockTable& toTrigger, ElementRef cutterBoard) {
    // A beam that hits nothing leaves the board as it stands.
    if (!laserHit) return false;
    bool onChain = false, completed = false;
    for (int i = 0; i < targets.size(); ++i) {
        // A stone touched too early is treated as foreign: if stone 2 is hit while stone 1 stands
        // at 0.5, onChain stays false and the board is put back below. The first stone has no such
        // condition.
        if (targets[i] != laserHit || (i > 0 && targets[i - 1]->current <= 0.95f)) continue;
        stampNow(laserHit, 2);
        onChain = true;
        // Holds from the first frame on the last stone, without waiting for that stone's own
        // current to rise.
        if (i == targets.size() - 1) completed = true;
    }
    for (int j = 0; j < triggers.size(); ++j) {
        // Unlike a pass stone, a switch works whatever has been lit before it.
        if (triggers[j] != laserHit) continue;
        stampNow(laserHit, 2);
        openLocksOf(toTrigger, j);
        onChain = true;
    }
    if (!onChain && laserHit != cutterBoard) putBack(targets, triggers, toTrigger);
    return completed;
}

void setUpBoards() {
    boards.solvedEndLeft = boards.solvedEndRight = false;
    for (const BallView& view : ballViews) {
        view.camera->cameraType = CameraType::LookCraneFree;
        view.camera->cameraCrane = view.ball;
        view.camera->cameraMinX = view.minX;
        view.camera->cameraMaxX = view.maxX;
        view.camera->cameraMinY = view.minY;
        view.camera->cameraMaxY = view.maxY;
    }
    for (const SceneElement laser : {ballLaserLeft, ballLaserRight, bigBallLaserRight, bigBallLaserLeft})
        laser->laserMaxLength = 10000;
    ballLaserRight->visible = false;

    setHighlights(smallBallBoardRightPassLockSwitchList, 0.5f);
    setHighlights(smallBallBoardRightPassList, -1);
    setHighlights(smallBallBoardLeftPassList, -1);
    setHighlights(bigBallBoardRightPassList, -1);
    // The big right board's locks turn for ever, and no board stamps them again.
    for (const ElementRef lock : bigBallBoardRightPassLockList) {
        // opens reads this mode. Without it, a foreign hit on that board would stamp these locks
        // backwards through putBack.
        lock->repeatMode = RepeatMode::Repeat;
        stampNow(lock, 0.25f);
    }
    setHighlights(bigBallBoardLeftPassList, -1);
    setHighlights(rightFrontBoardPassList, -1);
    setHighlights(leftFrontBoardPassList, -1);
    bigBallBoardLeftPassLockSwitch1->animateMaterialTo = 0.5f;
    for (const SceneElement trigger : {LeftFrontBoardPassLockSwitch1, LeftFrontBoardPassLockSwitch2,
                                       rightFrontBoardPassLockSwitch1, rightFrontBoardPassLockSwitch2})
        trigger->animateMaterialTo = 1;
    // boards outlives a single play, so its starting values must be set again here.
    boards.didLeftLastCutter = boards.didRightLastCutter = false;
    laserTargetLeftEye->animateMaterialTo = -1;
    laserTargetRightEye->animateMaterialTo = -1;
    boards.dInvalidateLasers = idleTimer;
    boardSounds();
    buildBoards();
}

// Solved boards are still stepped on every frame, and can still be put back.
void passBoards() {
    passSmallBoards();
    passBigBoards();
    passFrontBoards();
    passEyes();
    refreshBeams();
}

}  // namespace vellaro::Level18
