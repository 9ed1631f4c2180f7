// A temple among water and sand. Three spinning rotators open its front door; in the hall a row of bricks opens the
// left door and three more rotators the right one, where four more open the stairway down to three truckles. Left of
// the hall a lid hides the pickaxe, which breaks the planks before the window lever and before a second row of bricks;
// that row uncovers the handle of the key box's wheel, and a third row opens the bridge door onto nine pillars in the
// water. The truckles, by how fast and which way each spins, raise a cross of pillars and hold open either the chest,
// with the wheel and the key box, or the gate with the portal.
//
// Two rotors on the placed key, spun the right way at the right speeds, lift the lid over the third note.
#include <algorithm>
#include <utility>

#include "levels/common/particles.h"
#include "levels/common/saved_arrays.h"
#include "levels/episode2/level32/objects.h"
#include "platform/core/log.h"

namespace vellaro::Level32 {
namespace {

using namespace LevelBase32;

enum class RotDir { None, Up, Down, Left, Right, UpRight, DownLeft };
enum Items { Pickaxe, Lever, PortalKey };

const Quests quests{"RotationPuzzle1", "GetAxe",          "BrickPuzzle1",    "TurnOnLights", "GetHandleForRotator",
                    "BrickPuzzle3",    "RotationPuzzle2", "RotationPuzzle3", "GetPortalKey", "UsePortalKey"};

// The largest speed a drag gives a rotator, in turns a second.
constexpr float truckleMaxSpeed = 2;

// The pillars stand in three rows of three, numbered row by row. The first truckle spinning up raises a column, the
// third spinning right a row, each chosen by how fast it spins among the three: slowest, middle, fastest.
const List<List<int>> truckle0PillarsBuilt{{1, 4, 7}, {0, 3, 6}, {2, 5, 8}};
const List<List<int>> truckle2PillarsBuilt{{6, 7, 8}, {0, 1, 2}, {3, 4, 5}};

// Brick rows: the kind (0 or 1) that each slot must show, in order of the slots.
const List<List<int>> firstBrickPuzzleCorrect{{1, 1, 1, 1, 0, 0, 0, 0}};
const List<List<int>> secondBrickPuzzleCorrect{{0, 1, 0, 1, 0, 1, 0, 1}, {1, 0, 1, 0, 1, 0, 1, 0}};
const List<List<int>> thirdBrickPuzzleCorrect{{1, 0, 0, 1, 0, 1, 0}};

const Hotspots hotspot7 = regularHotspots(7);
const Hotspots hotspot6 = regularHotspots(6);

const Walk fixedWalks[] = {
    {{}, camMain, AudioLib::grassWalk},
    {camMain, camFrontDoor, AudioLib::grassWalk},
    {camFrontDoor, camTempleEnter, AudioLib::grassRun},
    {camTempleEnter, camTempleHallwayDoorLeft, AudioLib::grassWalk},
    {camTempleEnter, camTempleHallwayHint, AudioLib::grassWalk},
    {camTempleEnter, camTempleHallwayDoorRight, AudioLib::grassWalk},
    {camTempleHallwayDoorRight, camEnterRightDoors, AudioLib::stoneRun},
    {camTempleHallwayDoorLeft, camEnterLeft, AudioLib::grassWalk},
    {camEnterLeft, camLeftRocksLever, AudioLib::grassWalk},
    {camEnterLeft, camEnterLeftCorner, AudioLib::grassWalk},
    {camEnterLeftCorner, camEnterLeftStepFoward, AudioLib::grassRun},
    {camEnterLeftStepFoward, camLeftBridgePuzzle, AudioLib::grassWalk},
    {camEnterLeftStepFoward, camLeftPuzzleHint, AudioLib::grassWalk},
    {camLeftPuzzleHint, camLeftPuzzleFoward, AudioLib::grassWalk},
    {camEnterRightDoors, camEnterRightDoorSteps, AudioLib::stoneWalk},
    {camLeftBridgePuzzle, camStep1, AudioLib::stoneWalk},
    {camStep6, camBridgeCrossDoorChest, AudioLib::grassWalk},
    {camBridgeCrossDoorChest, camBridgeCrossDoorChestEnter, AudioLib::grassWalk},
    {camStep8, camBridgeCrossDoorGate, AudioLib::grassWalk},
};

// A tap that leads somewhere once its door has come to rest; a row without a door always leads.
struct CameraTap {
    Zoom zoom;
    SceneElement door = {};
};

const CameraTap cameraTaps[] = {
    {{frontDoorZoom, camFrontDoor}},
    {{templeEnterZoom, camTempleEnter}, frontDoor},
    {{templeHallwayDoorLeftZoom, camTempleHallwayDoorLeft}},
    {{templeHallwayDoorRightZoom, camTempleHallwayDoorRight}},
    {{templeHallwayHintZoom, camTempleHallwayHint}},
    {{enterRightZoom, camEnterRightDoors, {camEnterRightDoorVia1}}, hallRightDoor},
    {{enterRightDoorStepsZoom, camEnterRightDoorSteps}, rightStairwayDoor},
    {{enterLeftZoom, camEnterLeft}, hallLeftDoor},
    {{stepZoomBack, camLeftBridgePuzzle, {}, 1.5f, true, true}},
    {{enterLeftCornerZoom, camEnterLeftCorner}},
    {{leftRocksLeverZoom, camLeftRocksLever}},
    {{enterLeftStepFowardZoom, camEnterLeftStepFoward}},
    {{leftPuzzleHintZoom, camLeftPuzzleHint}},
    {{leftPuzzleFowardZoom, camLeftPuzzleFoward}},
    {{leftBridgePuzzleZoom, camLeftBridgePuzzle}},
    {{bridgeCrossDoorChestZoom, camBridgeCrossDoorChest}},
    {{bridgeCrossDoorChestEnterZoom, camBridgeCrossDoorChestEnter}},
    {{bridgeCrossDoorGateZoom, camBridgeCrossDoorGate}},
};

// The way out is gone through by a press on its energy, in front or behind.
const GatePortal wayOut = throughEitherFace(
    {Portal, prednji, zadnji, portalKeyHit, item_portalKeyPlaced, camPortalFinish}, PortalKey, "UsePortalKey");

// The saved fields, in the order of the block. `init` sets them.
struct State {
    List<List<int>> truckle0Pillars = truckle0PillarsBuilt, truckle2Pillars = truckle2PillarsBuilt;
    List<int> firstBrickPuzzleCurrent{0, 1, 2, 3, 4, 5, 6, 7}, firstBrickPuzzleGroup{0, 1, 1, 1, 0, 1, 0, 0};
    List<int> secondBrickPuzzleCurrent{0, 6, 2, 4, 3, 5, 1, 7}, secondBrickPuzzleGroup{0, 1, 0, 1, 0, 1, 0, 1};
    List<int> thirdBrickPuzzleCurrent{0, 2, 3, 1, 4, 6, 5}, thirdBrickPuzzleGroup{0, 1, 1, 0, 0, 1, 0};
    List<float> frontRotSpeeds, firstRightRotSpeeds, secondRightRotSpeeds, secretRotSpeeds, truckleRotSpeeds;
    List<int> truckleRotSpeedOrders, pillarPositions;
    bool rotationSpeedChanged = false;
    // Kept at nought, as every save has them.
    Vector3 wheelPosition, initialWheelVector;
    float lastAngleMove = 0;
    int plankHits = 0, plankHitsBack = 0;
    List<int> truckleRotDirections, frontRotDirections, firstRightRotDirections, secondRightRotDirections,
        secretRotDirections;
    // When a puzzle's rotator was last touched, or -1.
    float touchedRotatorTimer = -1;
} state;

// The falling sand that doors and planks shake down. No save knows of it.
struct Effects {
    Handle<ParticleSystem> pParticlesSand1, pParticlesSand2, pParticlesSand3, pParticlesSand5, pParticlesSand6;
} effects;

// Rotators ------------------------------------------------------------------------------------------------------------

// The two directions a rotator may spin: the first for a drag that gives it a rising value, the other otherwise.
struct DirectionPair {
    RotDir positive = RotDir::Up, other = RotDir::Down;
};

// What a drag on one rotator reads: a share of the finger's way, and the directions for its sign.
struct Spin {
    float (*input)();
    DirectionPair possibleRotatingDirection;
};

float minusHalfY() { return -0.5f * difference.y; }
float minusHalfX() { return -0.5f * difference.x; }
float halfX() { return 0.5f * difference.x; }
// Along the diagonal, as long as the whole way.
float halfDiagonal() {
    const float length = std::sqrt(difference.x * difference.x + difference.y * difference.y);
    return length == 0 ? 0 : length * 0.5f * (difference.x / length + difference.y / length);
}

const Spin vertical{minusHalfY, {RotDir::Up, RotDir::Down}};
const Spin sideways{minusHalfX, {RotDir::Right, RotDir::Left}};

// Which way each rotator of a group must spin, and how fast among the group: 0 the slowest, 2 the fastest, 1 neither.
const List<RotDir> frontRotCorrectDirections{RotDir::Down, RotDir::Down, RotDir::Down};
const List<int> frontRotCorrectSpeedLevels{0, 1, 2};
const List<RotDir> firstRightRotCorrectDirections{RotDir::Left, RotDir::Up, RotDir::Right};
const List<int> firstRightRotCorrectSpeedLevels{0, 2, 1};
const List<RotDir> secondRightRotCorrectDirections{RotDir::Up, RotDir::Down, RotDir::Up, RotDir::Up};
const List<int> secondRightRotCorrectSpeedLevels{2, 1, 1, 0};
const List<RotDir> secretCorrectDirections{RotDir::Left, RotDir::Right};
const List<int> secretCorrectSpeedLevels{2, 0};
// The truckles are never solved.
const List<RotDir> noDirections;
const List<int> noSpeedLevels;

struct RotatorGroup {
    const SceneList& rotators;
    List<float> State::*speeds;
    List<int> State::*directions;
    List<Spin> spins;
    // Where its drags count; none for the key's rotors, which count wherever the key stands placed.
    SceneElement camera;
    const List<RotDir>& correctDirections = noDirections;
    const List<int>& correctSpeedLevels = noSpeedLevels;
};

const RotatorGroup front{
    frontDoor_rotList, &State::frontRotSpeeds,    &State::frontRotDirections, {vertical, vertical, vertical},
    camFrontDoor,      frontRotCorrectDirections, frontRotCorrectSpeedLevels};
const RotatorGroup firstRight{right_AList,
                              &State::firstRightRotSpeeds,
                              &State::firstRightRotDirections,
                              {sideways, vertical, sideways},
                              camTempleHallwayDoorRight,
                              firstRightRotCorrectDirections,
                              firstRightRotCorrectSpeedLevels};
const RotatorGroup secondRight{right_BList,
                               &State::secondRightRotSpeeds,
                               &State::secondRightRotDirections,
                               {vertical, vertical, vertical, vertical},
                               camEnterRightDoors,
                               secondRightRotCorrectDirections,
                               secondRightRotCorrectSpeedLevels};
const RotatorGroup keyRotors{keyRotList, &State::secretRotSpeeds, &State::secretRotDirections, {sideways, sideways},
                             {},         secretCorrectDirections, secretCorrectSpeedLevels};
const RotatorGroup truckles{
    right_CList,
    &State::truckleRotSpeeds,
    &State::truckleRotDirections,
    {vertical, {halfDiagonal, {RotDir::DownLeft, RotDir::UpRight}}, {halfX, {RotDir::Left, RotDir::Right}}},
    camEnterRightDoorSteps};

// The speed follows the finger; the direction is chosen when it lets go.
void rotateTruckle(float difference, bool commit, float& rotSpeeed, int& rotDirection,
                   const DirectionPair& possibleRotatingDirection) {
    rotSpeeed = std::clamp(difference, -truckleMaxSpeed, truckleMaxSpeed);
    if (!commit) return;
    Log::info("Rotator speed: {}", rotSpeeed);
    rotDirection =
        static_cast<int>(rotSpeeed > 0 ? possibleRotatingDirection.positive : possibleRotatingDirection.other);
}

// Whether every rotator the ranks call slowest is, every one called fastest is, and every one called middle is neither.
bool CorrectRotationTruckles(const List<float>& rotSpeeds, const List<int>& rotCorrectSpeedLevels) {
    List<float> a;
    for (const float speed : rotSpeeds) a.push_back(std::abs(speed));
    const float max = *std::max_element(a.begin(), a.end()), min = *std::min_element(a.begin(), a.end());
    for (int i = 0; i < rotCorrectSpeedLevels.size(); ++i) {
        const int level = rotCorrectSpeedLevels[i];
        if (level == 0 && a[i] != min) return false;
        if (level == 2 && a[i] != max) return false;
        if (level == 1 && (a[i] == max || a[i] == min)) return false;
    }
    return true;
}

// Turns the group's rotators for a frame. Solved half a second after the last touch of any puzzle's rotator, once.
bool HandleRotationPuzzle(const Elements& rotList, const List<float>& rotSpeeds, const List<int>& rotDirections,
                          const List<RotDir>& rotCorrectDirections, const List<int>& rotCorrectSpeedLevels) {
    bool ok = true;
    for (int i = 0; i < rotList.size(); ++i) {
        const ElementRef rotator = rotList[i];
        stateOffset(rotator, rotSpeeds[i] * LevelTime::deltaTime, true);
        if (rotator->focused) {
            state.touchedRotatorTimer = -1;
            stampTimer(state.touchedRotatorTimer);
            ok = false;
        } else if (rotSpeeds[i] == 0 || rotDirections[i] != static_cast<int>(rotCorrectDirections[i])) {
            ok = false;
        }
    }
    return ok && waitForTimer(state.touchedRotatorTimer, 0.5f, true) &&
           CorrectRotationTruckles(rotSpeeds, rotCorrectSpeedLevels);
}

bool HandleRotationPuzzle(const RotatorGroup& group) {
    return HandleRotationPuzzle(group.rotators, state.*group.speeds, state.*group.directions, group.correctDirections,
                                group.correctSpeedLevels);
}

void dragRotators(const RotatorGroup& group, InteractionEventType type) {
    for (int i = 0; i < group.rotators.size(); ++i) {
        if (!group.rotators[i]->focused) continue;
        rotateTruckle(group.spins[i].input(), type == DragEnd, (state.*group.speeds)[i], (state.*group.directions)[i],
                      group.spins[i].possibleRotatingDirection);
        if (&group == &truckles && type == DragEnd) state.rotationSpeedChanged = true;
    }
}

void openFrontDoor() {
    showActionCamera(camFrontDoor, 0.2f, 0, 0.5f);
    if (stampNow(frontDoor)) solveQuest("RotationPuzzle1");
    templeEnterZoom->usable = true;
}

void openHallRightDoor() {
    if (stampNow(hallRightDoor)) solveQuest("RotationPuzzle2");
    showActionCamera(camTempleHallwayDoorRight, 0.2f, 0, 0.5f);
    effects.pParticlesSand3->play();
    enterRightZoom->usable = true;
}

void openRightStairwayDoor() {
    if (stampNow(rightStairwayDoor)) solveQuest("RotationPuzzle3");
    effects.pParticlesSand5->play();
    enterRightDoorStepsZoom->usable = true;
    showActionCamera(camEnterRightDoors, 0.2f, 0, 0.5f);
}

// A door's rotators turn, and its puzzle is tried, until the door opens.
struct DoorPuzzle {
    const RotatorGroup& group;
    SceneElement door;
    void (*open)();
};

const DoorPuzzle doorPuzzles[] = {
    {front, frontDoor, openFrontDoor},
    {firstRight, hallRightDoor, openHallRightDoor},
    {secondRight, rightStairwayDoor, openRightStairwayDoor},
};

void updateRotatorPuzzles() {
    for (const DoorPuzzle& puzzle : doorPuzzles) {
        if (!wasStamped(puzzle.door) && HandleRotationPuzzle(puzzle.group)) puzzle.open();
    }
}

// Truckles and pillars --------------------------------------------------------------------------------------------

constexpr int standing = -1;

// Ranks the truckles by speed, fastest first on a tie, and raises the column and the row that their ranks choose.
void UpdatePillarPositions() {
    List<float> a;
    for (const float speed : state.truckleRotSpeeds) a.push_back(std::abs(speed));
    const int f = static_cast<int>(std::max_element(a.begin(), a.end()) - a.begin());
    const int s = static_cast<int>(std::min_element(a.begin(), a.end()) - a.begin());
    for (int i = 0; i < a.size(); ++i) {
        if (state.truckleRotSpeeds[i] == 0) {
            state.truckleRotSpeedOrders[i] = standing;
            break;
        }
        state.truckleRotSpeedOrders[i] = i == f ? 2 : i == s ? 0 : 1;
    }
    Log::info("{} {} {}", state.truckleRotSpeedOrders[0], state.truckleRotSpeedOrders[1],
              state.truckleRotSpeedOrders[2]);
    std::fill(state.pillarPositions.begin(), state.pillarPositions.end(), 0);
    if (contains(state.truckleRotSpeedOrders, standing)) return;
    if (state.truckleRotDirections[0] == static_cast<int>(RotDir::Up)) {
        for (const int pillar : state.truckle0Pillars[state.truckleRotSpeedOrders[0]])
            state.pillarPositions[pillar] = 1;
    }
    if (state.truckleRotDirections[2] == static_cast<int>(RotDir::Right)) {
        for (const int pillar : state.truckle2Pillars[state.truckleRotSpeedOrders[2]])
            state.pillarPositions[pillar] = 1;
    }
}

// The middle truckle holds a door open for as long as it spins at this rank and this way.
bool middleTruckleIs(int rank, RotDir direction) {
    return !contains(state.truckleRotSpeedOrders, standing) && state.truckleRotSpeedOrders[1] == rank &&
           state.truckleRotDirections[1] == static_cast<int>(direction);
}

void holdDoor(ElementRef zoom, ElementRef door, bool open) {
    zoom->usable = open;
    stateOffset(door, (open ? 0.7f : -0.7f) * LevelTime::deltaTime, true);
}

void updateTruckles() {
    for (int i = 0; i < right_CList.size(); ++i)
        stateOffset(right_CList[i], state.truckleRotSpeeds[i] * LevelTime::deltaTime, true);
    if (std::exchange(state.rotationSpeedChanged, false)) return UpdatePillarPositions();
    for (int i = 0; i < stepList.size(); ++i)
        stateOffset(stepList[i], (state.pillarPositions[i] == 1 ? 0.9f : -0.9f) * LevelTime::deltaTime, true);
    holdDoor(bridgeCrossDoorGateZoom, portalDoor, middleTruckleIs(2, RotDir::DownLeft));
    holdDoor(bridgeCrossDoorChestEnterZoom, portalKeyDoor, middleTruckleIs(0, RotDir::UpRight));
}

// The key's rotors lift the lid over the third note.
void updateKeyRotors() {
    if (wasStamped(note3Lid) || !item_portalKeyPlaced->visible || !HandleRotationPuzzle(keyRotors)) return;
    stampNow(note3Lid);
    note3->usable = true;
    showActionCamera(camBridgeCrossDoorGate, 0.5f, 0, 0.5f);
}

// Bricks ----------------------------------------------------------------------------------------------------------

// A row of bricks in numbered slots. A tapped brick is pulled out and pushed in again at one end, and the bricks it
// passes close the gap.
struct BrickPuzzle {
    const SceneList &pushes, &slides, &bricks;
    const Hotspots& slots;
    SceneElement camera, door;
    List<int> State::*current;
    List<int> State::*group;
    const List<List<int>>& correct;
    // Where a tapped brick goes: nought, or the last slot.
    bool toLast;
    void (*solved)();
};

void openHallLeftDoor() {
    stampNow(hallLeftDoor);
    solveQuest("BrickPuzzle1");
    effects.pParticlesSand2->play();
    enterLeftZoom->usable = true;
    showActionCamera(camTempleHallwayDoorLeft, 0.2f, 0, 0.5f);
}

void openLeverLid() {
    stampNow(leverLid);
    item_leverPickup->usable = true;
}

void openLeftBridgeDoor() {
    stampNow(leftBridgeDoor);
    solveQuest("BrickPuzzle3");
    effects.pParticlesSand6->play();
    stepZoom1->usable = true;
    showActionCamera(camLeftBridgePuzzleAction, 1, 0, 0.5f);
}

const BrickPuzzle brickPuzzles[] = {
    {empLeftPush_AList, empLeft_AList, left_AList, hotspot7, camTempleHallwayDoorLeft, hallLeftDoor,
     &State::firstBrickPuzzleCurrent, &State::firstBrickPuzzleGroup, firstBrickPuzzleCorrect, false, openHallLeftDoor},
    {empLeftPush_BList, empLeft_BList, left_BList, hotspot7, camLeftPuzzleFoward, leverLid,
     &State::secondBrickPuzzleCurrent, &State::secondBrickPuzzleGroup, secondBrickPuzzleCorrect, true, openLeverLid},
    {empLeftPush_CList, empLeft_CList, left_CList, hotspot6, camLeftBridgePuzzle, leftBridgeDoor,
     &State::thirdBrickPuzzleCurrent, &State::thirdBrickPuzzleGroup, thirdBrickPuzzleCorrect, false,
     openLeftBridgeDoor},
};

void pushBrick(int i, int destination, const Elements& empPushList, const Elements& brickList,
               List<int>& brickCurrent) {
    brickCurrent[i] = destination;
    stateSet(empPushList[i], 0.001f, true);
    stampNow(brickList[i]);
}

int CountMovingBricks(const Elements& empBrickList, const Hotspots& hotspots, const List<int>& brickCurrent) {
    int moving = 0;
    for (int i = 0; i < empBrickList.size(); ++i) {
        if (selectedHotspot(empBrickList[i], hotspots) != brickCurrent[i]) ++moving;
    }
    return moving;
}

// Pulls the last tapped brick out, slides it and the bricks it passes to their slots, and pushes it back in.
int UpdateBrickPuzzle(const Elements& empPushBrickList, const Elements& empBrickList, const Elements& brickList,
                      const Hotspots& hotspots, int clickedBrickDestIndex, const List<int>& brickCurrent) {
    const int p = static_cast<int>(std::find(brickCurrent.begin(), brickCurrent.end(), clickedBrickDestIndex) -
                                   brickCurrent.begin());
    const int a = CountMovingBricks(empBrickList, hotspots, brickCurrent);
    const float dt = LevelTime::deltaTime;
    for (int i = 0; i < empBrickList.size(); ++i) {
        const ElementRef push = empPushBrickList[i];
        if (brickCurrent[i] == clickedBrickDestIndex) {
            const int h = pickHotspotIndex(empBrickList[i], hotspots);
            if (push->current > 0.0001f && push->current <= 0.5f) stateOffset(push, 2 * dt, true);
            if (push->current > 0.5f && h == clickedBrickDestIndex) {
                stateOffset(push, 2 * dt, true);
                stampNow(brickList[i], -1);
            }
            if (push->current > 0.5f)
                moveTowardsHotspot(empBrickList[i], hotspots[clickedBrickDestIndex], a * 0.3f * dt);
        } else if (empPushBrickList[p]->current > 0.5f) {
            moveTowardsHotspot(empBrickList[i], hotspots[brickCurrent[i]], 0.3f * dt);
        }
    }
    return a;
}

bool IsBrickPuzzleSolved(const List<int>& brickCurrent, const List<int>& brickGroup,
                         const List<List<int>>& brickCorrect) {
    for (const List<int>& pattern : brickCorrect) {
        bool matches = true;
        for (int j = 0; j < brickCurrent.size(); ++j) matches = matches && pattern[brickCurrent[j]] == brickGroup[j];
        if (matches) return true;
    }
    return false;
}

int destination(const BrickPuzzle& puzzle) { return puzzle.toLast ? puzzle.bricks.size() - 1 : 0; }

void tapBricks(const BrickPuzzle& puzzle) {
    List<int>& current = state.*puzzle.current;
    if (!isAt(puzzle.camera) || wasStamped(puzzle.door) || CountMovingBricks(puzzle.slides, puzzle.slots, current) != 0)
        return;
    for (int i = 0; i < puzzle.bricks.size(); ++i) {
        if (!puzzle.bricks[i]->focused) continue;
        const int slot = current[i];
        if (!puzzle.toLast && slot == 0) continue;
        for (int& other : current) {
            if (puzzle.toLast && other > slot) --other;
            if (!puzzle.toLast && other < slot) ++other;
        }
        pushBrick(i, destination(puzzle), puzzle.pushes, puzzle.bricks, current);
    }
}

void updateBricks(const BrickPuzzle& puzzle) {
    if (wasStamped(puzzle.door)) return;
    const List<int>& current = state.*puzzle.current;
    const int moving =
        UpdateBrickPuzzle(puzzle.pushes, puzzle.slides, puzzle.bricks, puzzle.slots, destination(puzzle), current);
    if (moving == 0 && IsBrickPuzzleSolved(current, state.*puzzle.group, puzzle.correct)) puzzle.solved();
}

void initBricks() {
    for (const BrickPuzzle& puzzle : brickPuzzles) {
        for (int i = 0; i < puzzle.bricks.size(); ++i) {
            stateSet(puzzle.slides[i], puzzle.slots[(state.*puzzle.current)[i]].position, true);
            puzzle.bricks[i]->animateMaterialTo = -1;
        }
    }
    setUsable(left_BList, false);
}

// Planks, lids, the window lever, the wheel -----------------------------------------------------------------------

// Where the pickaxe breaks planks: three before the window lever, three before the second row of bricks.
struct HitZone {
    SceneElement zone;
    int State::*counter;
    List<SceneElement> planks;
    bool shakesSand = false;
};

const HitZone hitZones[] = {
    {rocksHitZone2, &State::plankHits, {wood4, wood5}},
    {rocksHitZone1, &State::plankHits, {wood3}},
    {rocksHitZone3, &State::plankHits, {wood1, wood2}, true},
    {rocksHitZone4, &State::plankHitsBack, {wood6, wood7}},
    {rocksHitZone5, &State::plankHitsBack, {wood10}},
    {rocksHitZone6, &State::plankHitsBack, {wood8, wood9, wood11}},
};

constexpr int planksPerSide = 3;

void hitPlanks() {
    for (const HitZone& hit : hitZones) {
        if (!hit.zone->focused || !usingItem(Pickaxe)) continue;
        int& counter = state.*hit.counter;
        ++counter;
        for (const SceneElement& plank : hit.planks) stampNow(plank);
        if (hit.shakesSand) effects.pParticlesSand1->play();
        hit.zone->usable = false;
        if (counter == planksPerSide) {
            if (hit.counter == &State::plankHits)
                windowLever->usable = true;
            else
                setUsable(left_BList, true);
        }
        AudioPlayer::play2D(once(AudioLib::axeChop));
    }
}

void dragLids(InteractionEventType type) {
    if (pickaxeLid->focused) stateOffset(pickaxeLid, 0.5f * difference.y, type == DragEnd);
    if (windowLever->focused) stateOffset(windowLever, -0.5f * difference.y, type == DragEnd);
}

// Turning the wheel against the clock lifts the key box by as much, until it opens by itself.
void dragWheel(InteractionEventType type) {
    if (!(wheelLever->focused || item_leverPlace->focused) || !item_leverPlace->visible) return;
    const float a = dragRotate(type, wheelLever, false, 1, 20);
    if (a < 0) {
        if (!wasStamped(keyBox)) stateOffset(keyBox, keyBox->current - a, type == DragEnd);
        stateOffset(wheelLever, wheelLever->current - a, type == DragEnd);
    }
    if (static_cast<double>(keyBox->current) >= 0.45) stampNow(keyBox);
}

void updateReleases() {
    if (!pickaxeLid->focused && !wasStamped(pickaxeLid) && pickaxeLid->commited > 0.3f) {
        stampNow(pickaxeLid);
        pickaxeLid->usable = false;
    }
    if (!windowLever->focused && !wasStamped(windowLever) && static_cast<double>(windowLever->commited) > 0.8) {
        stampNow(windowLever);
        stampNow(windowsLid);
        stampNow(lightAnim);
        solveQuest("TurnOnLights");
        showActionCamera(camActionWindows, 1, 0, 0.5f);
    }
}

// Items -----------------------------------------------------------------------------------------------------------

void takeThings() {
    if (item_pickaxe->focused) {
        takeItem(Pickaxe);
        solveQuest("GetAxe");
    }
}

void handleLeverAndKey() {
    if (item_leverPickup->focused) {
        takeItem(Lever);
        solveQuest("GetHandleForRotator");
    }
    if (wheelLever->hit && usingItem(Lever)) {
        removeUsedItem();
        item_leverPlace->visible = true;
    }
    if (item_gateKeyPickup->focused && wasStamped(keyBox)) {
        takeItem(PortalKey);
        solveQuest("GetPortalKey");
    }
}

// The entry points ------------------------------------------------------------------------------------------------

void drag(InteractionEventType type) {
    for (const RotatorGroup* group : {&front, &firstRight, &secondRight, &truckles}) {
        if (isAt(group->camera)) dragRotators(*group, type);
    }
    dragLids(type);
    dragWheel(type);
    if (item_portalKeyPlaced->visible) dragRotators(keyRotors, type);
}

void tap() {
    for (const CameraTap& row : cameraTaps) {
        if (row.zoom.target->focused && !(row.door && isAnimating(row.door))) row.zoom.fly();
    }
    for (int i = 0; i < stepZoomList.size(); ++i) {
        if (stepZoomList[i]->focused && state.pillarPositions[i] == 1 && !isAnimating(leftBridgeDoor))
            pushCamera(camStepList[i], {.speed = 1.5f, .inheritAxisAngle = true, .removeLoops = true});
    }
    takeThings();
    for (const BrickPuzzle& puzzle : brickPuzzles) tapBricks(puzzle);
    hitPlanks();
    handleLeverAndKey();
    if (wayOut.tap()) portalKeyHit->visible = false;
}

void update() {
    for (const BrickPuzzle& puzzle : brickPuzzles) updateBricks(puzzle);
    updateRotatorPuzzles();
    updateTruckles();
    updateReleases();
    updateKeyRotors();
    wayOut.update();
}

void initRotators() {
    state.touchedRotatorTimer = -1;
    for (const RotatorGroup* group : {&front, &firstRight, &secondRight, &keyRotors, &truckles}) {
        state.*group->speeds = List<float>(group->rotators.size(), 0);
        state.*group->directions = List<int>(group->rotators.size(), 0);
    }
    state.truckleRotSpeedOrders = List<int>(right_CList.size(), 0);
    state.pillarPositions = List<int>(stepList.size(), 0);
    for (const SceneList* list : {&frontDoor_rotList, &right_AList, &right_BList, &keyRotList}) {
        for (const ElementRef rotator : *list) setElementAxis(rotator, Vector3::up, RepeatMode::Repeat);
    }
    for (const ElementRef truckle : right_CList) {
        setElementAxis(truckle, Vector3::forward, RepeatMode::Repeat);
        truckle->dragPriority = true;
    }
}

void initPlanks() {
    setUsable({windowLever, item_leverPickup}, false);
    item_leverPlace->visible = false;
    setElementAxis(wheelLever, Vector3::forward, RepeatMode::Repeat);
}

void initSounds() {
    const Sound slide = once(AudioLib::stoneCaseSlide), gear = once(AudioLib::gear),
                huge = once(AudioLib::hugeStoneSlide), stone = once(AudioLib::stoneSlide);
    for (const ElementRef lid : {note3Lid, pickaxeLid, keyBox}) lid->soundSlide = slide;
    for (const ElementRef rotator :
         {keyRot1, keyRot2, frontDoor_rot1, frontDoor_rot2, frontDoor_rot3, right_A1, right_A2, right_A3})
        rotator->soundSlide = gear;
    for (const SceneList* list : {&right_BList, &right_CList}) {
        for (const ElementRef rotator : *list) rotator->soundSlide = gear;
    }
    for (const ElementRef door : {frontDoor, hallRightDoor, hallLeftDoor, leftBridgeDoor, rightStairwayDoor})
        door->soundSlide = huge;
    for (const SceneList* list : {&left_AList, &left_BList, &left_CList}) {
        for (const ElementRef brick : *list) brick->soundSlide = stone;
    }
    windowLever->soundSlide = stone;
    wheelLever->soundSlide = stone;
    for (const ElementRef plank : woodList) plank->soundActivate = once(AudioLib::woodPartDrop);
    windowsLid->soundActivate = once(AudioLib::windowsOpen);
    for (const ElementRef pillar : stepList) pillar->soundSlide = once(AudioLib::stonePillarWaterLoop, 1, {100, 250});
    for (const ElementRef door : {portalDoor, portalKeyDoor})
        door->soundSlide = once(AudioLib::hugeStoneSlide, 1, {50, 300});
    item_leverPlace->soundActivate = once(AudioLib::smallStoneInsert);
}

// Every two pillars' viewpoints first, then the rest of the level.
void initWalking() {
    List<CameraPairSound> sounds;
    for (int i = 0; i < camStepList.size(); ++i) {
        for (int j = i + 1; j < camStepList.size(); ++j)
            sounds.push_back({camStepList[i], camStepList[j], looping(AudioLib::stoneWalk)});
    }
    for (const Walk& walk : fixedWalks) sounds.push_back({walk.from, walk.to, looping(walk.footsteps)});
    initMovementSounds(std::move(sounds));
}

}  // namespace

void init() {
    objects.initLevel();
    initItems({{"Pickaxe", item_pickaxe, {0, 0, 0, -38.68f, -48, 48, 17}},
               {"Lever", item_leverPickup, {0.03f, 0, -0.15f, 233.7f, 29.8f, 73.3f, 40}},
               {"PortalKey", item_gateKeyPickup, {0, 0, 0, 0, -93, -30, 15}}});
    initQuests(quests);
    state = {};
    initRotators();
    initBricks();
    initPlanks();
    camTempleEnter->cameraType = CameraType::LookX100;
    for (const ElementRef view : {camLeftBridgePuzzle, camEnterRightDoorSteps, camEnterLeftStepFoward})
        view->cameraType = CameraType::LookX50;
    for (const ElementRef view : camStepList) view->cameraType = CameraType::LookX360;
    setUsable({templeEnterZoom, enterRightZoom, enterRightDoorStepsZoom, enterLeftZoom, stepZoom1,
               bridgeCrossDoorChestEnterZoom, bridgeCrossDoorGateZoom, Portal, note3},
              false);
    wayOut.init();
    effects.pParticlesSand1 = findParticles("FallingSand2");
    effects.pParticlesSand2 = findParticles("FallingSand2 (1)");
    effects.pParticlesSand3 = findParticles("FallingSand2 (2)");
    effects.pParticlesSand5 = findParticles("FallingSand2 (4)");
    effects.pParticlesSand6 = findParticles("FallingSand2 (5)");
    initSounds();
    initWalking();
    pushCamera(camMain);
}

void processEvent(InteractionEventType type) { route(type, drag, tap, update); }

// A row of brick slots: each slot once.
void slots(Archive& archive, List<int>& current) {
    counted(archive, current, 0, current.size() - 1);
    for (int slot = 0; slot < current.size(); ++slot)
        archive.require(contains(current, slot), "two bricks share a slot");
}

// Lengths are those that init gives, and whatever later indexes something or is compared with a rule is within its
// range.
void block(Archive& archive) {
    for (List<List<int>>* table : {&state.truckle0Pillars, &state.truckle2Pillars}) {
        int rows = table->size();
        archive.fixed(rows);
        for (List<int>& row : *table) counted(archive, row, 0, stepList.size() - 1);
    }
    slots(archive, state.firstBrickPuzzleCurrent);
    unchanged(archive, state.firstBrickPuzzleGroup);
    slots(archive, state.secondBrickPuzzleCurrent);
    unchanged(archive, state.secondBrickPuzzleGroup);
    slots(archive, state.thirdBrickPuzzleCurrent);
    unchanged(archive, state.thirdBrickPuzzleGroup);
    for (List<float>* speeds : {&state.frontRotSpeeds, &state.firstRightRotSpeeds, &state.secondRightRotSpeeds,
                                &state.secretRotSpeeds, &state.truckleRotSpeeds})
        counted(archive, *speeds, -truckleMaxSpeed, truckleMaxSpeed);
    counted(archive, state.truckleRotSpeedOrders, standing, 2);
    counted(archive, state.pillarPositions, 0, 1);
    archive(state.rotationSpeedChanged, state.wheelPosition, state.initialWheelVector, state.lastAngleMove);
    archive.range(state.plankHits, 0, planksPerSide);
    archive.range(state.plankHitsBack, 0, planksPerSide);
    for (List<int>* directions :
         {&state.truckleRotDirections, &state.frontRotDirections, &state.firstRightRotDirections,
          &state.secondRightRotDirections, &state.secretRotDirections})
        counted(archive, *directions, static_cast<int>(RotDir::None), static_cast<int>(RotDir::DownLeft));
    archive(state.touchedRotatorTimer);
}

}  // namespace vellaro::Level32
