// Two temples on either side of a crossing, a water wheel and a column of sliders beside it. In the left temple three
// dials open a spring button that frees the wheel, and a wall of two rotators one that opens the right temple's lower
// door. There a wall of three rotators raises the key of the right temple's upper door, and six rings on a turning
// floor open the left temple's upper door, the way to the portal. Upstairs four rotators open the waterfall room, whose
// lever lets the water fall onto the wheel. The column of sliders by the wheel opens the lids over the portal key.
//
// A second arrangement of the same sliders lifts the cover of the third note.
#include "frontend/in_game_widgets.h"
#include "levels/common/particles.h"
#include "levels/episode2/level22/objects.h"

namespace vellaro::Level22 {
namespace {

using namespace LevelBase22;

enum Items { Key1, PortalKey };

const Quests quests{"SolveLeftTemplePuzzle1",
                    "SolveLeftTemplePuzzle2",
                    "SolveRightTemplePuzzle1",
                    "GetKeyForUpstairsRightTemple",
                    "UseKeyForUpstairsRightTemple",
                    "SolveUpstairsRightTemplePuzzle",
                    "PullLever",
                    "SolveWatermillPuzzle",
                    "SolveRightTemplePuzzleRotating",
                    "UsePortalKey"};

// The column's two arrangements, one value for each slider. The first pair is judged by how full its slot is, so its
// entries are never read.
constexpr float judgedByItsSum = -1;
constexpr Array waterWheelPuzzleCorrect{judgedByItsSum, 0.0f, 1.0f, 0.475f, 0.0f, 0.475f,
                                        judgedByItsSum, 1.0f, 0.0f, 0.475f, 1.0f, 0.475f};
constexpr Array waterWheelSecretCorrect{judgedByItsSum, 0.775f, 0.575f, 0.375f, 0.175f, 0.0f,
                                        judgedByItsSum, 0.175f, 0.375f, 0.575f, 0.775f, 1.0f};

// Where the wall puzzles' parts must stand, in turns.
const List<float> spinPuzzle1Correct{0.75f, 0.25f};
const List<float> spinPuzzle2Correct{0.75f, 0.75f, 0.75f};
const List<float> spinPuzzle3Correct{0.25f, 0.25f, 0.25f, 0.25f};

const Hotspots hotspot2 = regularHotspots(1);
const Hotspots hotspot10 = regularHotspots(9);

// Two sliders share a slot of the column, and together they fill at most this much of it.
constexpr float slotRoom = 0.93f;

const Walk walks[] = {
    {{}, camMain, AudioLib::grassWalk},
    {camMain, camRightOutsideCrossing, AudioLib::grassRun},
    {camRightOutsideCrossing, camWaterWheelPuzzle, AudioLib::grassWalk},
    {camRightOutsideCrossing, camRightTempleDownstairsDoor, AudioLib::grassWalk},
    {camRightOutsideCrossing, camRightTempleUpstairsCliff, AudioLib::stoneGrassRun},
    {camMain, camLeftOutsideCrossing, AudioLib::grassWalk},
    {camLeftOutsideCrossing, camLeftTempleDownstairsDoor, AudioLib::grassWalk},
    {camLeftTempleDownstairsDoor, camLeftTempleInsideEntranceDownstairs, AudioLib::grassWalk},
    {camLeftTempleInsideEntranceDownstairs, camLeftTempleInsideKeyBox, AudioLib::stoneGrassWalk},
    {camLeftTempleInsideEntranceDownstairs, camLeftTempleInsideWheelButton, AudioLib::grassWalk},
    {camLeftTempleInsideEntranceDownstairs, camLeftTempleInsideFisrtPuzzle, AudioLib::grassWalk},
    {camLeftTempleInsideEntranceDownstairs, camLeftTempleInsideBackRoom, AudioLib::grassRun},
    {camLeftOutsideCrossing, camLeftTempleUpstairsCliff, AudioLib::stoneGrassRun},
    {camRightTempleDownstairsDoor, camRightTempleDownstairsInsideMainRoom, AudioLib::grassWalk},
    {camRightTempleDownstairsInsideMainRoom, camRightTempleDownstairsPuzzle1, AudioLib::stoneGrassWalk},
    {camRightTempleDownstairsInsideMainRoom, camRightTempleDownstairsPuzzleRoomBorder, AudioLib::stoneGrassWalk},
    {camRightTempleDownstairsPuzzleRoomBorder, camRightTempleDownstairsPuzzleRoomRotating, AudioLib::stoneWalk},
    {camRightTempleDownstairsPuzzleRoomBorder, camRightTempleDownstairsPuzzleRoomHint, AudioLib::stoneWalk},
    {camLeftTempleUpstairsCliff, camPortal, AudioLib::stoneGrassRun},
    {camRightTempleUpstairsCliff, camRightTempleUpstairsEntrance, AudioLib::grassWalk},
    {camRightTempleUpstairsEntrance, camRightTempleUpstairsMiddle, AudioLib::grassWalk},
    {camRightTempleUpstairsEntrance, camTopTempleDoorInside, AudioLib::stoneGrassWalk},
    {camRightTempleUpstairsEntrance, camRightTempleUpstairsInsideWaterfallRoom, AudioLib::stoneGrassRun},
};

// A tap that leads somewhere once its way is open; a row without a condition always leads.
struct CameraTap {
    Zoom zoom;
    bool (*open)() = nullptr;
};

bool leftUpperDoorOpened() { return wasStamped(leftTempleUpDoor); }
bool leftLowerDoorOpen() { return leftTempleBottomDoor->commited == 0; }
bool rightLowerDoorOpen() { return rightTempleBottomDoor->commited == 1; }
bool rightUpperDoorOpened() { return wasStamped(rightTempleUpDoor); }
bool waterfallRoomOpened() { return wasStamped(rightTempleUpstairsWaterfallDoor); }
bool waterfallRoomShut() { return !waterfallRoomOpened(); }

// Tried in this order; a tap matches only its own zoom.
const CameraTap cameraTaps[] = {
    {{startleftZoom, camLeftOutsideCrossing, {}, 2.5f}},
    {{startrightZoom, camRightOutsideCrossing, {}, 2.5f}},
    {{leftTempleOutsideStairsZoom,
      camLeftTempleUpstairsCliff,
      {camLeftStairsMiddle, camLeftStairsMiddle1, camLeftStairsMiddle2},
      1.5f}},
    {{leftTempleBottomDoorOutsideZoom, camLeftTempleDownstairsDoor, {}, 2}},
    {{portalZoom, camPortal, {camPortalVia}}, leftUpperDoorOpened},
    {{leftTempleGoInsideZoom, camLeftTempleInsideEntranceDownstairs}, leftLowerDoorOpen},
    {{leftTempleInsideBoxKeyZoom, camLeftTempleInsideKeyBox, {camLeftTempleVia1}}},
    {{leftTempleInsidePuzzleTwoZoom, camLeftTempleInsideBackRoom, {}, 2}},
    {{leftTempleInsidePuzzleOneZoom, camLeftTempleInsideFisrtPuzzle}},
    {{leftTempleInsideWaterWheelZoom, camLeftTempleInsideWheelButton}},
    {{waterWheelPuzzleColumnZoom, camWaterWheelPuzzle}},
    {{topTempleColumnZoom, camRightTempleUpstairsMiddle}},
    {{rightTempleLeverZoom, camRightTempleUpstairsInsideWaterfallRoom, {}, 2}},
    {{rightTempleBottomDoorOutsideZoom, camRightTempleDownstairsDoor, {}, 2}},
    {{rightTempleOutsideStairsZoom, camRightTempleUpstairsCliff, {camRightStairsMiddle, camRightStairsMiddle1}, 1.55f}},
    {{rightTempleBottomDoorGoInsideZoom, camRightTempleDownstairsInsideMainRoom}, rightLowerDoorOpen},
    {{rightTempleBottomPuzzleRoomZoom, camRightTempleDownstairsPuzzleRoomBorder}},
    {{rightTempleBottomPuzzleOneZoom, camRightTempleDownstairsPuzzle1, {camRightTempleDownstairsPuzzle1Via1}}},
    {{rightTempleBottomPuzzleRoomHintZoom,
      camRightTempleDownstairsPuzzleRoomHint,
      {camRightTempleDownstairsPuzzleRoomHintVia}}},
    {{rightTempleBottomPuzzleRoomPuzzleZoom, camRightTempleDownstairsPuzzleRoomRotating}},
    // Not usable until the upstairs wall is solved.
    {{rightUpHelpZoom, camRightTempleUpstairsInsideWaterfallRoom, {camTopTempleHelp, camTopTempleVia1}}},
    // Not usable until the upper door opens.
    {{rightTempleOutsideTopDoorZoom, camRightTempleUpstairsEntrance}, rightUpperDoorOpened},
    {{rightTempleUpstairsDoorInsideZoom, camRightTempleUpstairsInsideWaterfallRoom, {}, 2}, waterfallRoomOpened},
    {{rightTempleUpstairsDoorInsideZoom, camTopTempleDoorInside, {camTopTempleVia1}}, waterfallRoomShut},
};

// The way out is gone through by a press on its energy, in front or behind.
const GatePortal wayOut = throughEitherFace(
    {Portal, prednji, zadnji, portalKeyHit, item_portalKeyPlaced, camPortalFinish}, PortalKey, "UsePortalKey");

// A wall of rotators over a row of parts: turning rotator i turns part i with it and every later part twice as far.
struct WallPuzzle {
    const SceneList &rotators, &parts;
    SceneElement view;
    // While this is not stamped the rotators turn.
    SceneElement turnsUntil;
    // While this is not stamped the wall is checked.
    SceneElement checkedUntil;
    const List<float>& solution;
    void (*solved)();
};

void openBackRoomCover() { stampNow(leftFrontCover); }
void openLowerRightCover() { stampNow(rightCover); }
void openWaterfallRoom() {
    showActionCamera(camRightTempleUpstairsEntrance, 2, 0.15f, 0.5f);
    stampNow(rightTempleUpstairsWaterfallDoor, 1, 0.25f);
    rightUpHelpZoom->usable = true;
    solveQuest("SolveUpstairsRightTemplePuzzle");
}

const WallPuzzle wallPuzzles[] = {
    {leftTemplePuzzle2RotatorPartList, leftTemplePuzzle2PartList, camLeftTempleInsideBackRoom, leftFrontCover,
     leftFrontCover, spinPuzzle1Correct, openBackRoomCover},
    {rightTemplePuzzle1RotatorPartList, rightTemplePuzzle1PartList, camRightTempleDownstairsPuzzle1, rightCover,
     rightCover, spinPuzzle2Correct, openLowerRightCover},
    // The upstairs rotators keep turning after the room has opened.
    {rightTempleTopPuzzleRotatorList,
     rightTempleTopPuzzlePartList,
     camRightTempleUpstairsMiddle,
     {},
     rightTempleUpstairsWaterfallDoor,
     spinPuzzle3Correct,
     openWaterfallRoom},
};

// The particle systems and the foam, which the scene knows by name and no save does.
struct Effects {
    Array<Handle<ParticleSystem>, 2> pParticlesWaterfal, pParticlesWaterfalDown;
    Handle<ParticleSystem> pParticlesSand1, pParticlesSand3, pParticlesSand4;
    ObjectRef foam1, foam2, foam3, foam4, foam5;

    Array<ObjectRef, 5> foams() const { return {foam1, foam2, foam3, foam4, foam5}; }
} effects;

// A button behind a cover that runs home once pushed past half its way, and what it opens as it gets there.
struct SpringButton {
    SceneElement button, cover;
    float factor;
    bool (*mayFire)(const SpringButton&);
    void (*fire)();
    const char* quest;
};

bool upperDoorShut(const SpringButton&) { return !wasStamped(leftTempleUpDoor); }
bool keyNotRisen(const SpringButton&) { return !wasStamped(leftTempleKeyRisingElement); }
bool coverOpenAndButtonLive(const SpringButton& spring) { return wasStamped(spring.cover) && spring.button->usable; }
bool wheelBlocked(const SpringButton&) { return !wasStamped(waterWheelUnblockLeft); }

void openLeftUpperDoor() {
    showActionCamera(camPortalDoorAction, 1.5f, 0, 0.5f);
    stampNow(leftTempleUpDoor);
}
void raiseKey() {
    showActionCamera(camLeftTempleVia1, 1.5f, 0.25f, 0.5f);
    stampNow(leftTempleKeyRisingElement, 1, 0.15f);
}
void openRightLowerDoor() {
    showActionCamera(camRightDoorAction, 0.2f, 0.2f, 0.5f);
    stampNow(frontLeftButton);
    stampNow(rightTempleBottomDoor);
}
void unblockWheel() {
    showActionCamera(camUnblockWheel, 1.5f, 0.25f, 0.5f);
    stampNow(waterWheelUnblockLeft, 1, 0.5f);
    stampNow(waterWheelUnblockRight, 1, 0.5f);
    effects.pParticlesSand3->play();
    effects.pParticlesSand4->play();
}

// In the order in which a frame handles them.
const SpringButton springButtons[] = {
    {rightFrontButton, rightFrontCover, 1, upperDoorShut, openLeftUpperDoor, "SolveRightTemplePuzzleRotating"},
    {rightButton, rightCover, 1, keyNotRisen, raiseKey, "SolveRightTemplePuzzle1"},
    {frontLeftButton, leftFrontCover, 0.9f, coverOpenAndButtonLive, openRightLowerDoor, "SolveLeftTemplePuzzle2"},
    {leftButton, leftCover, 0.9f, wheelBlocked, unblockWheel, "SolveLeftTemplePuzzle1"},
};

// The saved fields: `init` sets them and nothing else reads or changes them.
struct State {
    bool leftBlockableDoorOpening = true;
    bool rightBlockableDoorOpening = false;
    float dDoorAction = -1;
    // Whether this play shows the falling water; a restore starts without it.
    bool waterShown = false;
} state;

void initSounds() {
    note3Lid->soundSlide = once(AudioLib::stoneCaseSlide);
    waterWheel->soundSlide = once(AudioLib::watermill, 1, {70, 150});
    for (const ElementRef part : {leftTemplePuzzle2Part1, leftTemplePuzzle2Part2})
        part->soundSlide = once(AudioLib::gear);
    leftFrontCover->soundSlide = once(AudioLib::stoneCaseSlide);
    frontLeftButton->soundSlide = once(AudioLib::stoneSlide);
    for (const ElementRef door : {leftTempleBottomDoor, rightTempleBottomDoor, rightTempleUpDoor, leftTempleUpDoor})
        door->soundSlide = once(AudioLib::hugeStoneSlide, 1, {50, 1000});
    for (const ElementRef slider : waterWheelPuzzleList) slider->soundSlide = once(AudioLib::stoneSlide);
    for (const ElementRef ring : rightTemplePuzzleRoomPuzzleList)
        ring->soundSlide = once(AudioLib::moveLogsWater, 0.5f);
    rightFrontCover->soundSlide = once(AudioLib::stoneCaseSlide);
    rightFrontButton->soundSlide = once(AudioLib::stoneSlide);
    for (const ElementRef part : rightTemplePuzzle1PartList) part->soundSlide = once(AudioLib::gear);
    rightCover->soundSlide = once(AudioLib::stoneCaseSlide);
    rightButton->soundSlide = once(AudioLib::stoneSlide);
    leftTempleKeyRisingElement->soundSlide = once(AudioLib::stoneCaseSlide);
    for (const ElementRef dial : leftTemplePuzzle1PieceList) dial->soundSlide = once(AudioLib::gear);
    leftCover->soundSlide = once(AudioLib::stoneCaseSlide);
    leftButton->soundSlide = once(AudioLib::stoneSlide);
    keyPosition->soundActivate = once(AudioLib::stoneScrew);
    for (const ElementRef part : rightTempleTopPuzzlePartList) part->soundSlide = once(AudioLib::gear);
    rightTempleUpstairsWaterfallDoor->soundSlide = once(AudioLib::hugeStoneSlide, 1, {50, 300});
    waterfallStartLever->soundSlide = once(AudioLib::lever);
    portalKeyLid2->soundSlide = once(AudioLib::stoneSlide);
    initWalks(walks);
}

// Turns and starting values. A value of 1 is a whole turn, and every turning thing wraps.
void turnFrom(ElementRef element, Vector3 axis, float start) {
    setElementAxis(element, axis, RepeatMode::Repeat);
    stateOffset(element, start, true);
}

void initTurns() {
    for (int i = 0; i < leftTemplePuzzle1PieceList.size(); ++i)
        turnFrom(leftTemplePuzzle1PieceList[i], Vector3::forward, (i + 1) * 0.2f);
    for (const WallPuzzle& wall : wallPuzzles) {
        for (int i = 0; i < wall.parts.size(); ++i) {
            turnFrom(wall.rotators[i], Vector3::up, 0);
            turnFrom(wall.parts[i], Vector3::up, (i + 1) * 0.2f);
        }
    }
    for (const ElementRef rotator : rightTempleTopPuzzleRotatorList) rotator->dragPriority = true;
    for (int i = 0; i < rightTemplePuzzleRoomPuzzleList.size(); ++i)
        turnFrom(rightTemplePuzzleRoomPuzzleList[i], Vector3::up, (i + 1) * 0.4f);
    turnFrom(rightTemplePuzzle2Rotating, Vector3::forward, 0);
    turnFrom(waterWheel, Vector3::right, 0);
}

void initEffects() {
    effects.foam1 = GameObject::find("Foam");
    effects.foam2 = GameObject::find("WaterFoam (1)");
    effects.foam3 = GameObject::find("WaterFoam (2)");
    effects.foam4 = GameObject::find("WaterFoam");
    effects.foam5 = GameObject::find("WaterFoam (3)");
    for (const ObjectRef& foam : effects.foams()) foam->setActive(false);
    effects.pParticlesWaterfal = {findParticles("Waterfall33/Particle System"),
                                  findParticles("Waterfall33/Particle System (1)")};
    effects.pParticlesWaterfalDown = {findParticles("WaterfallLong/Particle System"),
                                      findParticles("WaterfallLong/Particle System (1)")};
    effects.pParticlesSand1 = findParticles("FallingSand");
    effects.pParticlesSand3 = findParticles("FallingSand (2)");
    effects.pParticlesSand4 = findParticles("FallingSand (3)");
}

// The water-wheel column ------------------------------------------------------------------------------------------

// The two halves of the column slide from opposite ends of their slots, so one drag moves them in opposite senses.
void dragColumn(InteractionEventType type) {
    const int n = waterWheelPuzzleList.size(), h = n / 2;
    for (int i = 0; i < n; ++i) {
        const ElementRef member = waterWheelPuzzleList[i];
        if (!member->focused) continue;
        const ElementRef partner = waterWheelPuzzleList[i < h ? i + h : i - h];
        const float p = partner->current;
        stateOffset(member, difference.x * (i < h ? -0.5f : 0.5f), type == DragEnd);
        if (member->current > slotRoom - p) stateSet(partner, slotRoom - member->current, true);
    }
}

// The first pair counts by how full its slot is, every other slider by its own place.
bool columnShows(const Array<float, 12>& arrangement, float tolerance) {
    const int h = waterWheelPuzzleList.size() / 2;
    int count = 0;
    for (int i = 0; i < waterWheelPuzzleList.size(); ++i) {
        if (i % h == 0) continue;
        const float value = waterWheelPuzzleList[i]->commited;
        if (arrangement[i] - tolerance < value && value < arrangement[i] + tolerance) ++count;
    }
    if (waterWheelPuzzleList[0]->commited + waterWheelPuzzleList[h]->commited > 0.9f) count += 2;
    return count == waterWheelPuzzleList.size();
}

void checkColumn() {
    if (columnShows(waterWheelPuzzleCorrect, 0.2f) && !wasStamped(portalKeyLid)) {
        stampNow(portalKeyLid);
        stampNow(portalKeyLid2);
    }
    if (wasStamped(note3Lid) || !columnShows(waterWheelSecretCorrect, 0.1f)) return;
    note3->usable = true;
    stampNow(note3Lid);
    showActionCamera(camWaterWheelPuzzle, 0.5f, 0, 0.5f);
}

// The temples' puzzles --------------------------------------------------------------------------------------------

void HandleWallRotatorPuzzle(const Elements& rotatorList, const Elements& puzzlePartsList, InteractionEventType type) {
    for (int i = 0; i < rotatorList.size(); ++i) {
        if (!rotatorList[i]->focused) continue;
        const float r = dragRotate(type, rotatorList[i], true, 1, 20);
        for (int j = 0; i + j < puzzlePartsList.size(); ++j) {
            const ElementRef part = puzzlePartsList[i + j];
            stateSet(part, part->current + (j == 0 ? r : 2 * r), type == DragEnd);
        }
    }
}

// No wrap-around: a part just short of a whole turn is not at nought.
bool CheckWallRotatorPuzzle(const Elements& puzzlePartsList, const List<float>& puzzleCorrectValues) {
    int count = 0;
    for (int i = 0; i < puzzlePartsList.size(); ++i) {
        if (std::abs(puzzlePartsList[i]->commited - puzzleCorrectValues[i]) < 0.05f) ++count;
    }
    return count == puzzlePartsList.size();
}

bool anyFocused(const Elements& list) {
    for (const ElementRef element : list) {
        if (element->focused) return true;
    }
    return false;
}

void checkWall(const WallPuzzle& wall) {
    if (!isAt(wall.view) || wasStamped(wall.checkedUntil) || anyFocused(wall.rotators)) return;
    if (CheckWallRotatorPuzzle(wall.parts, wall.solution)) wall.solved();
}

// A released dial creeps at a tenth of a turn a second to the nearest ninth; all three at nought open the cover.
void updateDials() {
    for (const ElementRef dial : leftTemplePuzzle1PieceList) {
        if (dial->focused) continue;
        moveTowardsHotspot(dial, *pickHotspot(dial, hotspot10), LevelTime::deltaTime * 0.1f);
        dial->commited = dial->current;
    }
    if (wasStamped(leftCover) || anyFocused(leftTemplePuzzle1PieceList)) return;
    for (const ElementRef dial : leftTemplePuzzle1PieceList) {
        if (!closeEnough(dial->current, 0, 0.03f)) return;
    }
    showActionCamera(camActionLeftTemple1, 1.5f, 0, 0.5f);
    stampNow(leftCover, 1, 0.25f);
}

void updateSpringButton(const SpringButton& spring) {
    if (spring.button->focused) return;
    moveTowardsHotspot(spring.button, *pickHotspot(spring.button, hotspot2), LevelTime::deltaTime);
    if (spring.button->current <= 0.9f || !spring.mayFire(spring)) return;
    spring.fire();
    spring.button->usable = false;
    solveQuest(spring.quest);
}

// The floor turns slowly under the rings while they are looked at, until they all rest square.
void updateRingRoom() {
    if (wasStamped(rightFrontCover) || !isAt(camRightTempleDownstairsPuzzleRoomRotating)) return;
    int resting = 0;
    for (const ElementRef ring : rightTemplePuzzleRoomPuzzleList) {
        if (!ring->focused && (ring->commited < 0.1f || ring->commited > 0.9f)) ++resting;
    }
    if (resting == rightTemplePuzzleRoomPuzzleList.size()) {
        setUsable(rightTemplePuzzleRoomPuzzleList, false);
        showActionCamera(camRightTempleDownstairsPuzzleRoomHint, 1.5f, 0, 0.5f);
        stampNow(rightFrontCover);
    }
    stateOffset(rightTemplePuzzle2Rotating, LevelTime::deltaTime * 0.05f, true);
}

// The water -------------------------------------------------------------------------------------------------------

// What lasts of the falling water: no save knows of it, so a restored level with the lever pulled starts it again.
void showFallingWater() {
    state.waterShown = true;
    for (const Handle<ParticleSystem>& fall : effects.pParticlesWaterfal) fall->play();
    effects.pParticlesWaterfalDown[0]->play();
    for (const ObjectRef& foam : effects.foams()) foam->setActive(true);
}

void updateLever() {
    if (wasStamped(waterfallStartLever) && !state.waterShown) showFallingWater();
    if (waterfallStartLever->focused || waterfallStartLever->commited <= 0.6f || !stampNow(waterfallStartLever)) return;
    waterNorth->visible = true;
    waterSouth->visible = true;
    doorHideWaterfall->visible = false;
    showFallingWater();
    showActionCamera(camRightTempleUpstairsInsideWaterfallRoom, 1.5f, 0, 0.5f);
    waterfallStartLever->usable = false;
    solveQuest("PullLever");
    AudioPlayer::play2D(once(AudioLib::waterStart));
}

void turnWaterWheel() {
    if (wasStamped(waterfallStartLever) && wasStamped(waterWheelUnblockLeft) && wasStamped(waterWheelUnblockRight))
        stateOffset(waterWheel, LevelTime::deltaTime * -0.1f, true);
}

// The key and the upper doors -------------------------------------------------------------------------------------

void takeKey() {
    if (!key1->focused || !wasStamped(leftTempleKeyRisingElement)) return;
    takeItem(Key1);
    solveQuest("GetKeyForUpstairsRightTemple");
}

void placeKey() {
    if (!rightTempleTopDoorKeyPlacePosition->hit || !usingItem(Key1)) return;
    keyPosition->visible = true;
    stampNow(keyPosition);
    removeUsedItem();
    solveQuest("UseKeyForUpstairsRightTemple");
}

// The key turns in its place, and the door opens behind it.
void openRightUpperDoor() {
    if (keyPosition->current <= 0.9f || wasStamped(rightTempleUpDoor)) return;
    stampNow(rightTempleUpDoor, 1, 0.3f);
    showActionCamera(camRightTempleUpstairsCliff, 0.4f, 0, 0.5f);
    effects.pParticlesSand1->play();
    rightTempleOutsideTopDoorZoom->usable = true;
}

void takePortalKey() {
    if (!item_portalKey->focused || !wasStamped(portalKeyLid)) return;
    takeItem(PortalKey);
    solveQuest("SolveWatermillPuzzle");
}

// In a temple's hall the way back is shut while its lower door is closed, unless the view is turned away.
void keepBackButton() {
    const bool leftShut =
        isAt(camLeftTempleInsideEntranceDownstairs) && leftTempleBottomDoor->current > 0.5f && !canBeRecentered();
    const bool rightShut =
        isAt(camRightTempleDownstairsInsideMainRoom) && rightTempleBottomDoor->current <= 0.5f && !canBeRecentered();
    if (InGameUI::backButton) InGameUI::backButton->object().setActive(!leftShut && !rightShut);
}

// The entry points ------------------------------------------------------------------------------------------------

void dragSpringButton(InteractionEventType type, const SpringButton& spring) {
    if (spring.button->focused && wasStamped(spring.cover)) dragBy(type, spring.button, difference.y * spring.factor);
}

void drag(InteractionEventType type) {
    if (isAt(camWaterWheelPuzzle)) dragColumn(type);
    for (const WallPuzzle& wall : wallPuzzles) {
        if (isAt(wall.view) && !(wall.turnsUntil && wasStamped(wall.turnsUntil)))
            HandleWallRotatorPuzzle(wall.rotators, wall.parts, type);
    }
    if (isAt(camRightTempleDownstairsPuzzleRoomRotating)) {
        for (const ElementRef ring : rightTemplePuzzleRoomPuzzleList) {
            if (ring->focused) dragRotate(type, ring, true, 1, 20);
        }
    }
    if (waterfallStartLever->focused) dragBy(type, waterfallStartLever, difference.x * -0.5f);
    for (const ElementRef dial : leftTemplePuzzle1PieceList) {
        if (dial->focused) dragRotate(type, dial, true, -1, 20);
    }
    // The springs in the reverse of the frame's order.
    for (int k = std::size(springButtons) - 1; k >= 0; --k) dragSpringButton(type, springButtons[k]);
}

void tap() {
    for (const CameraTap& row : cameraTaps) {
        if (row.zoom.target->focused && (!row.open || row.open())) row.zoom.fly();
    }
    if (wayOut.tap()) Portal->usable = true;
    takeKey();
    placeKey();
    takePortalKey();
}

void update() {
    checkColumn();
    updateDials();
    for (const SpringButton& spring : springButtons) updateSpringButton(spring);
    updateRingRoom();
    for (const WallPuzzle& wall : wallPuzzles) checkWall(wall);
    updateLever();
    turnWaterWheel();
    keepBackButton();
    openRightUpperDoor();
    wayOut.update();
}

}  // namespace

void init() {
    objects.initLevel();
    initItems({{"Key1", key1, {0, 0, 0, -31.9f, -50.5f, -39.3f, 16}},
               {"PortalKey", item_portalKey, {0, 0, 0, -43.4f, 11.4f, -91, 14.96f}}});
    initQuests(quests);
    state = {};
    for (const ElementRef hidden : {waterSouth, waterNorth, keyPosition}) hidden->visible = false;
    wayOut.init();
    setUsable({Portal, rightTempleOutsideTopDoorZoom, rightUpHelpZoom, note3}, false);
    camLeftOutsideCrossing->cameraType = CameraType::LookX50;
    camLeftTempleInsideEntranceDownstairs->cameraType = CameraType::LookX100;
    camRightOutsideCrossing->cameraType = CameraType::LookX100;
    camRightTempleDownstairsInsideMainRoom->cameraType = CameraType::LookX50;
    camMain->cameraType = CameraType::LookX100;
    camRightTempleUpstairsMiddle->cameraType = CameraType::LookCraneHorizontal;
    camRightTempleUpstairsMiddle->cameraCrane = empCameraTopRotate;
    initTurns();
    initEffects();
    initSounds();
    pushCamera(camMain);
}

void processEvent(InteractionEventType type) { route(type, drag, tap, update); }

// Nothing in play changes these, so a save that holds other values was not made by it.
void block(Archive& archive) {
    archive.fixed(state.leftBlockableDoorOpening, state.rightBlockableDoorOpening, state.dDoorAction);
}

}  // namespace vellaro::Level22
