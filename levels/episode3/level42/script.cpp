// The courtyard. Two pulleys lift the gate. A disc in its socket opens the right-hand door and rides a mover up past
// four rings, which must be slid out of its way; at the top it opens the hint room. Four columns set to the heights
// that the room shows raise the portal key, and three spring levers build the stairs up to the portal. Pumping the
// third column long enough opens a hatch with a note.
#include <cmath>

#include "levels/common/particles.h"
#include "levels/episode3/level42/objects.h"
#include "platform/core/clock.h"

namespace vellaro::Level42 {
namespace {

using namespace LevelBase42;

enum Items { Weight, PortalKey };

const Quests quests{"OpenDoor", "PlaceDisc", "DiscPuzzle", "ColumnPuzzle", "RaiseStepsAndUseKey"};

// A lever rests in the middle of its way; the stairs stand at thirds of theirs, the columns at quarters.
const Hotspots hotspots3 = regularHotspots(2);
const Hotspots hotspots4 = regularHotspots(3);
const Hotspots hotspots5 = regularHotspots(4);
constexpr int leverRest = 1;

// Where the mover stops below each ring, from the lowest ring up. A ring further out than `ringIn` lets it pass.
constexpr Array sliderMins{0.005f, 0.18f, 0.365f, 0.545f};
constexpr float ringIn = 0.2f;
constexpr float moverAcceleration = 3;
// From a stop at the bottom to the top it gathers less than the root of 2 * 3 units a second.
constexpr int fastestMover = 3;

// The heights of the four columns, as stops of `hotspots5`, and of the three stairs, as stops of `hotspots4`.
constexpr Array columnsCorrect{2, 3, 1, 4};
constexpr Array stairsCorrect{1, 2, 3};

// The hatch stays shut for the first 30 units of pumping and is open at 56. No finger crosses more than a screen in
// a frame, so more than `mostPumped` cannot have been pumped.
constexpr float pumpIdle = 30, pumpRate = 0.025f, hatchOpens = 0.65f;
constexpr int mostPumped = 100;
// The glass by the columns shows the pumping from the first stroke, and is full when the hatch opens.
constexpr float pumpedWhenOpen = pumpIdle + hatchOpens / pumpRate;

const Zoom zooms[] = {
    {courtyardZoom, camCourtyard, {}, 2},
    {upStairsZoom, camStairsTop, {camLaddersVia1, camLaddersVia2}, 1.5f},
    {rightDoorZoom, camRightDoor, {}, 2},
    {insideRightZoom, camHint, {}, 2},
};
const Zoom toPortal{stairsZoom, camPortal, {camViaStairs, camPortalBottom}, 2};

const Walk walks[] = {
    {{}, canAnimationStart, AudioLib::snowWalkDeep},      {canAnimationStart, camDoor1, AudioLib::snowRunDeep},
    {camDoor1, camCourtyard, AudioLib::snowWalkDeep},     {camCourtyard, camStairsTop, AudioLib::snowRockWalk},
    {camCourtyard, camRightDoor, AudioLib::snowWalkDeep}, {camRightDoor, camHint, AudioLib::rockWalk},
    {camCourtyard, camPortal, AudioLib::rockRun},         {camPortal, camThroughPortal, AudioLib::rockWalk},
};

const Pickup pickups[] = {{item_Weight, Weight}, {item_Portal, PortalKey}};

const GatePortal wayOut{portalGate,       zadnji,    portalKeyPlace,       portalKeyPlaced,
                        camThroughPortal, PortalKey, "RaiseStepsAndUseKey"};

// Lever by lever: the lever, the area that takes its drags, and the stair block that it drives.
const SceneElement leverStairsList[] = {leverRightStairs, leverMidStairs, leverLeftStairs};
const SceneElement leverZoomList[] = {lever1Help, lever2Help, lever3Help};
const SceneElement leverMoveStair[] = {stairs3, stairs2, stairs1};

// Ring by ring, from the lowest: how its value follows the finger. The odd rings slide out to the left.
constexpr Array ringWays{0.75f, -0.75f, 0.75f, -0.75f};

struct State {
    bool startCamWasTriggered = false;
    float ringMoverVelocity = 0;
    // The vertical finger travel on the third column, both ways.
    float totalPumped = 0;
} state;

Handle<ParticleSystem> pParticlesSnowDrop;
ObjectRef pumpGlass;

void initSounds() {
    doorStart->soundActivate = once(AudioLib::doorLarge_01_V3);
    for (const auto& heavy : {doorRight1, doorRight2, column1, column2, column3, column4, portalHolderRiser})
        heavy->soundSlide = once(AudioLib::rockSlide_05_V3);
    for (const auto& light : {leftPulley, rightPulley, ringMover, hintDoorLeft, doorSecret})
        light->soundSlide = once(AudioLib::rockSlide_04_V3);
    for (const ElementRef ring : sliderRingList) ring->soundSlide = once(AudioLib::rockSlide_04_V3);
    portalSmallDoor->soundSlide = once(AudioLib::rockSlide_03_V3);
    for (const ElementRef lever : leverStairsList) lever->soundSlide = once(AudioLib::lever_01_V3);
    for (const ElementRef stair : stairsList) stair->soundCustom = once(AudioLib::rockSlide_05_V3, 1, {50, 500});
    rockMover->soundSlide = once(AudioLib::rockSlide_04_V3, 0.5f);
    initWalks(walks);
}

// The way in ------------------------------------------------------------------------------------------------------

// Let go of past half-way, a pulley winds itself up.
void dragPulley(InteractionEventType type, ElementRef pulley, ElementRef area, float way) {
    if (!pulley->focused && !area->focused) return;
    dragBy(type, pulley, way * difference.x);
    if (type != DragEnd || pulley->current <= 0.5f) return;
    stampNow(pulley);
    setUsable({pulley, area}, false);
}

bool pulleyUp(ElementRef pulley) { return pulley->commited > 0.83f; }

void updatePulleys() {
    for (const auto& pulley : {rightPulley, leftPulley}) {
        if (!pulleyUp(pulley)) continue;
        stampNow(pulley);
        pulley->usable = false;
    }
    const bool bothUp =
        (wasStamped(rightPulley) && pulleyUp(leftPulley)) || (wasStamped(leftPulley) && pulleyUp(rightPulley));
    if (!bothUp) return;
    if (stampNow(doorStart)) solveQuest("OpenDoor");
    courtyardZoom->usable = true;
}

// The disc and the rings --------------------------------------------------------------------------------------------

void placeDisc() {
    removeUsedItem();
    pParticlesSnowDrop->play();
    stampNow(doorRight1, 0.6f, 0.3f);
    weightPlaced->visible = true;
    solveQuest("PlaceDisc");
}

// The mover heads for the stop under the lowest ring that is still in its way above it, or else for the top. It
// gathers speed from each stop anew.
void updateRingMover() {
    if (!weightPlaced->visible) return;
    float target = 1;
    for (int i = sliderMins.size() - 1; i >= 0; --i) {
        if (ringMover->current < sliderMins[i] + 0.005f && sliderRingList[i]->current < ringIn) target = sliderMins[i];
    }
    state.ringMoverVelocity += moverAcceleration * LevelTime::deltaTime;
    stateTowards(ringMover, target, state.ringMoverVelocity, true, true);
    if (ringMover->current == target) state.ringMoverVelocity = 0;
}

// At the top the disc opens the inner door.
void updateInnerDoor() {
    if (ringMover->current <= 0.95f || !stampNow(doorRight2)) return;
    insideRightZoom->usable = true;
    solveQuest("DiscPuzzle");
}

// The columns and the key ------------------------------------------------------------------------------------------

void dragColumns(InteractionEventType type) {
    if (const int k = focusedIndex(columnList); k >= 0) dragBy(type, columnList[k], difference.y * -0.5f);
    if (!column3->focused || wasStamped(doorSecret)) return;
    state.totalPumped += std::abs(differenceFrame.y);
    stateSet(doorSecret, std::max(0.0f, pumpRate * (state.totalPumped - pumpIdle)), true);
    if (doorSecret->commited <= hatchOpens) return;
    stampNow(doorSecret);
    note3->usable = true;
}

void showPumping() {
    const float full = wasStamped(doorSecret) ? 1 : std::min(1.0f, state.totalPumped / pumpedWhenOpen);
    pumpGlass->setActive(full > 0);
    if (full > 0) pumpGlass->setLocalScale({1, full, 1});
}

void updateColumns() {
    for (const ElementRef column : columnList) {
        if (!column->focused) moveTowardsHotspot(column, *pickHotspot(column, hotspots5), LevelTime::deltaTime * 0.4f);
    }
    for (int k = 0; k < columnList.size(); ++k) {
        if (selectedHotspot(columnList[k], hotspots5) != columnsCorrect[k]) return;
    }
    if (wasStamped(portalHolderRiser)) return;
    for (const auto& door : {hintDoorLeft, hintDoorRight}) stampNow(door);
    stampNow(portalHolderRiser, 1, 1);
}

void updateSmallDoor() {
    if (portalSmallDoor->commited <= 0.7f || !stampNow(portalSmallDoor)) return;
    item_Portal->usable = true;
    portalSmallDoor->usable = false;
    solveQuest("ColumnPuzzle");
}

// The levers and the stairs ----------------------------------------------------------------------------------------

void playWhile(Sound& sound, bool moving) {
    if (moving && !sound.isPlaying()) AudioPlayer::play(sound);
    if (!moving && sound.isPlaying()) AudioPlayer::stop(sound);
}

// A lever held to one side drives its stair block up or down; let go, it springs back to the middle and the block
// settles on the nearest third.
void updateLevers() {
    for (int i = 0; i < 3; ++i) {
        if (!leverZoomList[i]->focused) {
            moveTowardsHotspot(leverStairsList[i], hotspots3[leverRest], LevelTime::deltaTime);
            const ElementRef stair = stairsList[i];
            const float before = stair->current;
            moveTowardsHotspot(stair, *pickHotspot(stair, hotspots4), LevelTime::deltaTime * 0.4f);
            if (std::abs(stair->current - before) < 0.001f && stair->soundCustom.isPlaying())
                AudioPlayer::stop(stair->soundCustom);
            continue;
        }
        const float value = leverStairsList[i]->current;
        const ElementRef stair = leverMoveStair[i];
        if (between(value, 0.4f, 0.6f)) {
            playWhile(stair->soundCustom, false);
            continue;
        }
        const float before = stair->current;
        stateOffset(stair, (value > 0.6f ? 0.5f : -0.5f) * LevelTime::deltaTime, true);
        playWhile(stair->soundCustom, stair->current != before);
    }
}

bool stairsBuilt() {
    for (int k = 0; k < stairsList.size(); ++k) {
        if (stairsList[k]->commited != hotspots4[stairsCorrect[k]].position) return false;
    }
    return true;
}

// The portal -------------------------------------------------------------------------------------------------------

// The placed key pumps in and out for as long as the level runs.
void updatePortal() {
    wayOut.update();
    if (!wayOut.isOpen() || isAnimating(pumpPlaced)) return;
    stampNow(pumpPlaced, pumpPlaced->current != 0 ? -0.3f : 0.3f);
}

// The entry points -------------------------------------------------------------------------------------------------

void startCamera() {
    if (state.startCamWasTriggered) return;
    state.startCamWasTriggered = true;
    pushCamera(camDoor1, {.via = {canAnimationStart}, .speed = 0.3f});
    limitCameraStackFromHere();
}

void drag(InteractionEventType type) {
    dragPulley(type, leftPulley, leftPulleyArea, 0.75f);
    dragPulley(type, rightPulley, rightPulleyArea, -0.75f);
    for (int i = 0; i < 3; ++i) {
        if (leverZoomList[i]->focused) dragBy(type, leverStairsList[i], -difference.x);
    }
    dragColumns(type);
    if (portalSmallDoor->focused) dragBy(type, portalSmallDoor, 0.75f * difference.x);
    for (int k = 0; k < sliderRingList.size(); ++k) {
        if (sliderRingList[k]->focused) dragBy(type, sliderRingList[k], ringWays[k] * difference.x);
    }
}

void tap() {
    followZooms(zooms);
    if (stairsZoom->focused && stairsBuilt()) toPortal.fly();
    wayOut.tap();
    takePickups(pickups);
    if (rockMover->focused) {
        stampNow(rockMover);
        note2->usable = true;
    }
    if (weightPlace->focused && usingItem(Weight)) placeDisc();
}

void update() {
    startCamera();
    updateRingMover();
    updateInnerDoor();
    updatePulleys();
    updatePortal();
    updateLevers();
    updateColumns();
    showPumping();
    updateSmallDoor();
}

}  // namespace

void init() {
    objects.initLevel();
    initQuests(quests);
    state = {};
    initItems({{"Weight", item_Weight, {0, 0, 0, -132.3f, 86.4f, 49.431f, 12.5f}},
               {"PortalKey", item_Portal, {0, 0, 0, -27.7f, 39.1f, -64.44f, 13.5f}}});
    camCourtyard->cameraType = CameraType::LookX100;

    weightPlaced->visible = false;
    setUsable({courtyardZoom, insideRightZoom, item_Portal, note2, note3}, false);
    for (const auto& dragged : {leftPulley, rightPulley, column1, column2, column3, column4})
        dragged->dragPriority = true;
    // The second ring starts slid out; the others are in the mover's way.
    stateSet(sliderRing2, 1, true);

    wayOut.init();
    pParticlesSnowDrop = stoppedParticles("V3SnowDrop");
    pumpGlass = GameObject::find("pumpGlass");
    pushCamera(canAnimationStart);
    initSounds();
}

void processEvent(InteractionEventType type) { route(type, drag, tap, update); }

// The mover can only gain speed, and only so much on its way; pumping only adds.
void block(Archive& archive) {
    archive(state.startCamWasTriggered);
    archive.range(state.ringMoverVelocity, 0, fastestMover);
    archive.range(state.totalPumped, 0, mostPumped);
}

}  // namespace vellaro::Level42
