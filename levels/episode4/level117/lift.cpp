#include "levels/episode4/level117/lift.h"

#include "levels/episode4/level117/lever.h"
#include "levels/episode4/level117/objects.h"
#include "platform/core/clock.h"

namespace vellaro::Level117::Lift {
namespace {

using namespace LevelBase117;

constexpr float basement = 0, groundFloor = 0.25f, firstFloor = 0.5f, secondFloor = 0.75f, topFloor = 1;
constexpr float cabSpeed = 0.1f;
constexpr float startDelay = 0.5f, rideLockTime = 2.5f;

constexpr float motorSpeed = 0.2f;
constexpr float gearRatio = 1.3333f;

struct Place {
    SceneElement target, gear, axle, smallGear;
    // The wheel that turns it, and the place that this wheel sits in; -1 for the motor.
    SceneElement driver;
    int driverPlace;
    float floor;
};

// Of those in mesh, the last one chooses the floor.
const Array places{
    Place{GearBase_Target, GearBase_Place, GearBase_Rotation, SmallGear_05, GearGround, -1, basement},
    Place{Gear1st_Target, Gear1st_Place, Gear1st_Rotation, SmallGear_02, GearGround, -1, firstFloor},
    Place{Gear2nd_Target, Gear2nd_Place, Gear2nd_Rotation, SmallGear_03, Gear1st_Rotation, 1, secondFloor},
    Place{GearTop_Target, GearTop_Place, GearTop_Rotation, SmallGear_04, Gear2nd_Rotation, 2, topFloor},
};

struct FloorQuest {
    const char* name;
    float lowest, highest;
};
constexpr FloorQuest floorQuests[] = {
    {"DescendElevatorBasement", basement, 0.1f},
    {"AscendElevatorFloor1", 0.4f, topFloor},
    {"AscendElevatorFloor3", 0.9f, topFloor},
};

struct State {
    // The floor that the cab stands at or is going to.
    float elevatorCurrent = groundFloor;
    // When the cab sets off, and when the player may leave it again (0 unless a ride has just begun).
    float elevatorDelay = 0, elevatorGearZoomDelay = 0;
    // For each place 0, or one more than the item that is in it.
    Array<int, 4> gearPlacedCurrent{};
    bool moveElevator = false;
} state;

// The cab has 101 frames, the last of which is the top floor.
constexpr float cabValue(float floor) { return floor * 100 / 101; }

bool occupied(int place) { return state.gearPlacedCurrent[place] != 0; }
bool inMesh(int place) { return place < 0 || (occupied(place) && inMesh(places[place].driverPlace)); }

void allowLeaving(bool allowed) {
    setUsable({GearZoom, Basement1, Basement2, MemoryL, MemoryR, MemoryTop, PortalKeyZoom, ElevatorLever}, allowed);
}

void moveCab() {
    if (LevelTime::time > state.elevatorDelay)
        stateTowards(Elevator, cabValue(state.elevatorCurrent), cabSpeed, true, true);
    if (state.elevatorGearZoomDelay != 0 && LevelTime::time > state.elevatorGearZoomDelay) {
        state.elevatorGearZoomDelay = 0;
        allowLeaving(true);
    }
}

void solveFloorQuest() {
    for (const FloorQuest& quest : floorQuests) {
        if (between(state.elevatorCurrent, quest.lowest, quest.highest) && isQuestOpen(quest.name))
            return solveQuest(quest.name);
    }
}

// Only on the ground floor does Back lead out of the cab, as far as the dock.
void openWayOut() {
    const bool down = state.elevatorCurrent == groundFloor && closeEnough(Elevator->current, groundFloor, 0.01f);
    if (down && isAt(camGroundFloor)) limitCameraStackFromHere(2);
}

// Gives the floor that the gears choose.
float turnGears() {
    const float turn = Time::deltaTime * motorSpeed;
    stateOffset(GearGround, turn, true);
    stateOffset(SmallGear_01, turn * gearRatio, true);
    float floor = groundFloor;
    for (int k = 0; k < places.size(); ++k) {
        if (!inMesh(k)) continue;
        stateSet(places[k].axle, GearGround->current, true);
        stateOffset(places[k].smallGear, turn * gearRatio, true);
        floor = places[k].floor;
    }
    return floor;
}

void rideTo(float floor) {
    state.moveElevator = false;
    state.elevatorCurrent = floor;
    state.elevatorDelay = LevelTime::time + startDelay;
    state.elevatorGearZoomDelay = LevelTime::time + rideLockTime;
    pushCamera(camGroundFloor, {.removeLoops = true});
    limitCameraStackFromHere();
    for (const Place& place : places) stateSet(place.smallGear, GearGround->current * gearRatio, true);
    allowLeaving(false);
}

// Brings the teeth into step.
void RefreshGears() {
    for (const Place& place : places) {
        if (!place.gear->visible) continue;
        stateSet(place.smallGear, place.driver->current * gearRatio, true);
        stateSet(place.axle, place.driver->current, true);
    }
}

// -1 when no gear is selected.
int gearInHand() {
    for (int item = 0; item < gearCount; ++item) {
        if (usingItem(item)) return item;
    }
    return -1;
}

void takeBack(int place) {
    const int item = state.gearPlacedCurrent[place] - 1;
    const ElementRef gear = places[place].gear;
    // So that it flies to its slot from here, not from where it was found.
    GearPickUp_List[item]->gameObject->setPosition(gear->gameObject->position());
    GearPickUp_List[item]->gameObject->setRotation(gear->gameObject->rotation());
    takeItem(item);
    gear->visible = false;
    state.gearPlacedCurrent[place] = 0;
}

void tapPlace(int place) {
    const int item = gearInHand();
    const bool wasOccupied = occupied(place);
    if (item >= 0 && !wasOccupied) {
        removeUsedItem();
        places[place].gear->visible = true;
        state.gearPlacedCurrent[place] = item + 1;
    }
    if (item >= 0) RefreshGears();
    if (wasOccupied) takeBack(place);
}

}  // namespace

void init() {
    state = {};
    stateSet(Elevator, cabValue(groundFloor), true);
    for (const auto& gear : {SmallGear_01, SmallGear_03}) setElementAxis(gear, Vector3::forward, RepeatMode::Repeat);
    for (const auto& gear : {SmallGear_02, SmallGear_04, SmallGear_05})
        setElementAxis(gear, Vector3::back, RepeatMode::Repeat);
    setElementAxis(GearGround, Vector3::right, RepeatMode::Repeat);
    stateOffset(SmallGear_01, 0.02f, true);
    for (const Place& place : places) {
        setElementAxis(place.gear, Vector3::right, RepeatMode::Repeat);
        place.gear->visible = false;
        place.gear->soundActivate = once(AudioLib::stoneClick);
    }
}

void update() {
    moveCab();
    if (leverPulled(ElevatorLever)) state.moveElevator = true;
    // The portal stands behind the player, who may turn to it only at the top.
    const bool atTop = closeEnough(state.elevatorCurrent, topFloor, 0.01f);
    camGroundFloor->cameraType = atTop ? CameraType::LookX360 : CameraType::LookX100;
    solveFloorQuest();
    openWayOut();
    const float floor = turnGears();
    if (state.moveElevator) rideTo(floor);
}

void tap() {
    for (int k = 0; k < places.size(); ++k) {
        if (places[k].target->hit) tapPlace(k);
    }
}

void block(Archive& archive) {
    archive(state.elevatorCurrent, state.elevatorDelay, state.elevatorGearZoomDelay);
    archive.require(between(state.elevatorCurrent, basement, topFloor), "the elevator is out of its tower");
    archive.range(state.gearPlacedCurrent, 0, gearCount);
    archive(state.moveElevator);
}

}  // namespace vellaro::Level117::Lift
