// The pyramid's three floors and its top level turn, each by a column of its own. A column let go of glides to the
// nearest quarter turn, and the heavy body of its level follows it. A level turned half way round shows the climb its
// doorway, one at a whole turn its stair to the level above. Holding the second floor just off its rest, with the
// others at rest, for a little over two seconds opens the cover of the third note.
#include <cmath>

#include "levels/episode2/level25/script.h"

namespace vellaro::Level25 {
namespace {

// Each level's rest at the start, from the bottom up: only the second floor shows the climb its doorway.
constexpr Turns startTurns{0, 0.5f, 0.25f, 0.75f};

const SceneElement pyramidLevels[] = {pyramidLevel1, pyramidLevel2, pyramidLevel3, pyramidLevel4};
const SceneElement pyramidCameras[] = {camTempleFloor1InsideMid, camTempleFloor2InsideMid, camTempleFloor3InsideMid,
                                       camTempleTopLevel};
const SceneElement pyramidViaCameras[] = {camTempleFloor1, camTempleFloor2, camTempleFloor3};

constexpr int topLevel = pyramidLevelCount - 1, heldFloor = 1;
// A quarter turn for each unit that the finger moves across; a released column glides a quarter turn a second.
constexpr float rotatorDrag = 0.25f, rotatorGlide = 0.25f;
// The body catches up five times as fast as it lags, but never faster than a turn a second.
constexpr float bodyCatchUp = 5, bodyAtRest = 0.001f;
constexpr float climbReach = 0.1f, restReach = 0.01f;
// The second floor is held this far off its rest, for longer than this.
constexpr float secretTurn = 0.04f, secretHold = 2;
constexpr float barsRise = 0.25f;

float wrapped(float turns) { return turns - std::floor(turns); }

bool near(float value, float to, float reach) { return closeEnough(value, to, reach); }

bool atWholeTurn(float value, float reach) { return near(value, 0, reach) || near(value, 1, reach); }

// Towards `to` by no more than `step`, landing on it.
float towards(float from, float to, float step) {
    if (std::abs(to - from) <= step) return to;
    return from + (to > from ? step : -step);
}

// The top level's column locks once it has come to rest at a whole turn, which solves its quest.
void lockTopRotator() {
    const ElementRef rotator = columnFloorRotateList[topLevel];
    if (!rotator->usable || !atWholeTurn(state.templeRotationTarget[topLevel], restReach)) return;
    rotator->usable = false;
    solveQuest("MoveRotator4");
}

void updateRotation(int level) {
    float& target = state.templeRotationTarget[level];
    float& current = state.templeRotationCurrent[level];
    if (!columnFloorRotateList[level]->focused) {
        // A half goes to the even quarter.
        const float quarter = std::nearbyint(4 * target) / 4;
        target = towards(target, quarter, LevelTime::deltaTime * rotatorGlide);
        if (level == topLevel) lockTopRotator();
    }
    const float lag = std::abs(current - target);
    current =
        lag > bodyAtRest ? towards(current, target, LevelTime::deltaTime * std::min(1.f, lag) * bodyCatchUp) : target;
    stateSet(columnFloorRotateList[level], target, true);
    stateSet(pyramidLevelList[level], current, true);
}

void stampBars(float direction) {
    for (const ElementRef bar : barList) stampNow(bar, direction);
}

// The others rest at whole turns, by what their bodies show.
bool othersAtRest() {
    for (int level = 0; level < pyramidLevelCount; ++level) {
        if (level != heldFloor && !atWholeTurn(pyramidLevelList[level]->current, restReach)) return false;
    }
    return true;
}

}  // namespace

void initPyramid() {
    state.templeRotationTarget = startTurns;
    state.templeRotationCurrent = startTurns;
    for (int level = 0; level < pyramidLevelCount; ++level) {
        for (const ElementRef turning : {columnFloorRotateList[level], pyramidLevelList[level]}) {
            setElementAxis(turning, Vector3::forward, RepeatMode::Repeat);
            if (level > 0) stateOffset(turning, startTurns[level], true);
        }
        columnFloorRotateList[level]->soundSlide = looping(AudioLib::stoneSlide, 0.5f);
        pyramidLevelList[level]->soundSlide = once(AudioLib::hugeStoneSlide, 1, {100, 350});
    }
    note3Lid->soundSlide = looping(AudioLib::stoneCaseSlide);
}

void initBars() {
    for (const ElementRef bar : barList) bar->animateMaterialTo = 2;
    state.timer = idleTimer;
}

void dragRotators() {
    for (int level = 0; level < pyramidLevelCount; ++level) {
        if (!columnFloorRotateList[level]->focused) continue;
        state.templeRotationTarget[level] += differenceFrame.x * rotatorDrag;
        return;
    }
}

// Up the front of the pyramid: through the first doorway that faces it, past each level that shows it its stair.
void climb() {
    if (!templeClimbZoom->focused) return;
    for (int level = 0; level < pyramidLevelCount; ++level) {
        const float turn = wrapped(state.templeRotationTarget[level]);
        if (level != topLevel && near(turn, 0.5f, climbReach)) {
            pushCamera(pyramidCameras[level], {.via = {pyramidViaCameras[level]}});
            return;
        }
        if (!atWholeTurn(turn, climbReach)) return;
        if (level == topLevel) pushCamera(pyramidCameras[level]);
    }
}

void updateRotations() {
    for (int level = 0; level < pyramidLevelCount; ++level) updateRotation(level);
}

void holdSecret() {
    if (wasStamped(note3Lid)) return;
    if (!othersAtRest()) {
        stampBars(-1);
        state.timer = idleTimer;
        return;
    }
    if (near(pyramidLevelList[heldFloor]->current, secretTurn, restReach)) {
        stampTimer(state.timer);
        stampBars(barsRise);
    } else {
        state.timer = idleTimer;
        stampBars(-1);
    }
    if (!waitForTimer(state.timer, secretHold, true)) return;
    stampNow(note3Lid);
    showActionCamera(camColumn3, 1.5f, 0, 0.5f);
    note3->usable = true;
}

}  // namespace vellaro::Level25
