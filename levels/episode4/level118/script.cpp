// The second level. Three levers open the right door, on a key. Three stone circles lift a ball that opens the left
// one. Behind that the key frees a wheel, which moves the rocks away from the portal.
#include "levels/episode4/level118/objects.h"
#include "platform/core/clock.h"

namespace vellaro::Level118 {
namespace {

using namespace LevelBase118;

enum Items { Key, PortalKey };

const Quests quests{"GetPortalKey", "SolveRightPuzzleDoor-GetKey", "SolveLeftPuzzleDoor",
                    "PlaceKey-SolveLeftPuzzleIndoor", "PlacePortalKey"};

// In quarters of a lever's way. The middle lever runs against the other two.
constexpr Array rightPuzzleDoorCorrect{3, 2, 1};
constexpr Array leverWays{1.0f, -1.0f, 1.0f};

constexpr int circleRests = 16;
constexpr Array circleStarts{1, 10, 4};
constexpr float ballRest = 0.15f;
constexpr Array circlesPuzzleBallOffsets{0.17f, 0.16f, 0.52f};
const Hotspots hotspots16 = regularHotspots(circleRests);

const LevelPortal wayOut{Portal, portalEnergy, PortalKeyTarget, portalKeyPlaced, camThroughPortal};

const Zoom zooms[] = {
    {EntryZoom, camEntrance, {}, 5},
    {RightZoom, camRight, {camViaRight1, camViaRight2, camViaRight3, camViaRight4}, 3},
    {CenterZoom, camCenter, {camViaCenter1, camViaCenter2, camViaCenter3}, 2},
    {LeftZoom, camLeft, {camViaLeft1, camViaLeft2}, 2},
    {PortalZoom, camPortal, {}, 2},
    {BallZoom, camBall, {camViaBall}, 2},
    {EnterZoom, camRoomLeft, {}, 2},
};

const Walk walks[] = {
    {{}, camMain, AudioLib::footstepsLeaves},
    {camMain, camEntrance, AudioLib::footstepsStone},
    {camEntrance, camLeft, AudioLib::footstepsStone},
    {camEntrance, camRight, AudioLib::footstepsStone},
    {camEntrance, camCenter, AudioLib::footstepsLeaves},
    {camCenter, camBall, AudioLib::footstepsLeaves},
    {camBall, camRoomLeft, AudioLib::footstepsStone},
    {camCenter, camPortal, AudioLib::footstepsStone},
    {camPortal, camThroughPortal, AudioLib::footstepsStone},
};

struct State {
    Array<bool, 3> circlesDone;
    bool keyPickedUp = false;
} state;

void initSounds() {
    for (const auto& slider : {Ball, Lever0, Lever1, Lever2}) slider->soundSlide = looping(AudioLib::rockSlide_04_V3);
    for (const auto& door : {Levers_door, Ball_door}) door->soundSlide = looping(AudioLib::stoneCaseSlide);
    Spinner_lever->soundSlide = looping(AudioLib::lever, 0.3f);
    for (const ElementRef circle : CircleList) circle->soundSlide = looping(AudioLib::stoneSlide, 0.6f);
    Spinner_break->soundSlide = looping(AudioLib::stoneSlideInOut, 0.6f);
    for (const auto& gear : {Gear0, Gear1}) gear->soundSlide = looping(AudioLib::gear);
    RockPropL->soundSlide = looping(AudioLib::earthquake, 0.6f, {50, 1000});
    note2Rubble->soundActivate = once(AudioLib::rockDragShort, 1, {50, 1000});
    keyPedestal->soundSlide = looping(AudioLib::stoneSlide, 0.6f);
    initWalks(walks);
}

// The brake stops the wheel short of half-way until the key has lifted it.
void dragWheel(InteractionEventType type) {
    const float turned = Spinner_lever->current - dragRotate(type, Spinner_lever, false);
    if (turned < (wasStamped(Spinner_break) ? 1 : 0.45f)) stateSet(Spinner_lever, turned, true);
    for (const auto& gear : {Gear0, Gear1, Gea2}) stateSet(gear, Spinner_lever->current, true);
}

// The pedestal unscrews for the first half of its way and pulls out for the second. Neither can be undone.
void dragPedestal(InteractionEventType type) {
    // Asked in both halves: a drag that crosses the middle must end here too, or the next knob would jump.
    const float turned = dragRotate(type, keyPedestal, false);
    if (keyPedestal->current < 0.5f) {
        stateOffset(keyPedestal, turned, true);
    } else if (keyPedestal->current < 1) {
        keyPedestal->min = 0.5f;
        stateOffset(keyPedestal, differenceFrame.y * -0.6f, true);
    } else {
        keyPedestal->min = 1;
    }
}

void drag(InteractionEventType type) {
    if (const int k = focusedIndex(LeverList); k >= 0) dragBy(type, LeverList[k], leverWays[k] * difference.x * -0.6f);
    if (const int k = focusedIndex(CircleList); k >= 0 && !state.circlesDone[k]) dragRotate(type, CircleList[k]);
    if (Spinner_lever->focused) dragWheel(type);
    if (keyPedestal->focused) dragPedestal(type);
}

void updateLevers() {
    bool allRight = true;
    for (int k = 0; k < LeverList.size(); ++k) {
        snapWhenReleased(LeverList[k], hotspots4, 1);
        allRight &= closeEnough(4 * LeverList[k]->current, rightPuzzleDoorCorrect[k], 0.01f);
    }
    if (allRight && stampNow(Levers_door)) keyPickUp->usable = true;
}

void updateCircles() {
    for (int k = 0; k < CircleList.size(); ++k) {
        if (CircleList[k]->focused) continue;
        snapToHotspot(CircleList[k], hotspots16, 0.2f);
        if (atStart(CircleList[k])) state.circlesDone[k] = true;
    }
}

// The ball climbs its groove as far as the first circle that is not yet in line.
void updateBall() {
    if (wasStamped(Ball_door)) return;
    float goal = ballRest;
    for (int k = 0; k < CircleList.size() && state.circlesDone[k]; ++k) goal += circlesPuzzleBallOffsets[k];
    stateSet(Ball, moveTowards(Ball->current, goal, Time::deltaTime * 0.6f), true);
    if (!atEnd(Ball)) return;
    stampNow(Ball_door);
    EnterZoom->usable = true;
    solveQuest("SolveLeftPuzzleDoor");
}

void updateWheel() {
    if (Spinner_lever->focused || Spinner_lever->current <= 0.9f || wasStamped(RockPropL)) return;
    Spinner_lever->usable = false;
    showActionCamera(camRockCinema, 1.5f, 0, 0.5f);
    for (const auto& rock : {RockPropL, RockPropR}) stampNow(rock, 1, 0.5f);
    PortalZoom->usable = true;
    solveQuest("PlaceKey-SolveLeftPuzzleIndoor");
}

void updatePedestal() {
    snapWhenReleased(keyPedestal, hotspots4, 0.2f);
    note3->usable = atEnd(keyPedestal);
    keyPedestal->usable = state.keyPickedUp && !note3->usable;
}

void update() {
    wayOut.update();
    updateLevers();
    updateCircles();
    updateBall();
    updateWheel();
    updatePedestal();
}

void takeKey() {
    takeItem(Key);
    solveQuest("SolveRightPuzzleDoor-GetKey");
    keyPedestal->usable = true;
    state.keyPickedUp = true;
}

void releaseBrake() {
    stampNow(keyPlaced);
    removeUsedItem();
    keyPlaced->visible = true;
    // It has done its work, and would only take taps that do nothing.
    keyBase->usable = false;
    stampNow(Spinner_break);
}

void tap() {
    followZooms(zooms);
    if (portalKeyPickUp->focused) {
        takeItem(PortalKey);
        solveQuest("GetPortalKey");
    }
    if (keyPickUp->focused) takeKey();
    if (wayOut.placeKey(PortalKey)) solveQuest("PlacePortalKey");
    if (usedOn(Key, keyBase) && !wasStamped(keyPlaced)) releaseBrake();
    if (note2Rubble->focused && stampNow(note2Rubble, 2)) note2->usable = true;
}

}  // namespace

void init() {
    objects.initLevel();
    state = {};
    initQuests(quests);
    camEntrance->cameraType = CameraType::Fixed;
    camCenter->cameraType = CameraType::LookX50;
    pushCamera(camMain);
    initItems({{"Key", keyPickUp, {0, 0, 0, -193, -6, -33, 16}}, {"PortalKey", portalKeyPickUp, portalKeyPose}});
    wayOut.init();
    initSounds();

    keyPlaced->visible = false;
    setUsable({keyPickUp, PortalZoom, EnterZoom, note2, note3, keyPedestal}, false);
    for (int k = 0; k < CircleList.size(); ++k) {
        setElementAxis(CircleList[k], Vector3::right, RepeatMode::Repeat);
        stateSet(CircleList[k], static_cast<float>(circleStarts[k]) / circleRests, true);
    }
}

void processEvent(InteractionEventType type) { route(type, drag, tap, update); }

void block(Archive& archive) { archive(state.circlesDone, state.keyPickedUp); }

}  // namespace vellaro::Level118
