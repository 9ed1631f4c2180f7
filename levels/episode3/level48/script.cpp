// The woodshed under the snow: two towers, a lift and a basement. The player digs a plank out of the snow, opens the
// left tower's doors and floors with five panels of tiles, opens the way to the lift, the basement's lever and the
// portal's gate with five panels of bricks, rides the lift once its gear is in, raises a tower out of its pit in the
// yard, sets four code wheels to free the portal key and leaves through the portal. A note waits behind a cover on the
// lift's lever, for one who holds the lever over long enough.
#include "levels/episode3/level48/script.h"

#include "platform/core/clock.h"

namespace vellaro::Level48 {
namespace {

using namespace LevelBase48;

// The values follow the order of the list that `init` hands to `initItems`, so a new item must
// take the same place in both.
enum Items { Plank, Gear, PortalKey, Key };

// These strings are matched by name: `solveQuest`, `isQuestOpen`, the panel tables and `wayOut`
// repeat them, so renaming a quest means changing it in each of those places.
const Quests quests{"PickUpPlank",        "SolvePuzzle1",    "SolvePuzzle2",         "PlacePlank",
                    "SolvePuzzle3",       "SolvePuzzle4",    "SolvePuzzle5TakeGear", "SolveTetris1",
                    "PlaceGear",          "SolveTetris2",    "SolveTetris3",         "PullHandlePlaceKey",
                    "SolveCypherTakeKey", "SolveTetrisLeft", "SolveTetrisRight",     "UseKey"};

// Held at its left end this long, with the middle gear in, the lift lever lets its cover go.
constexpr float SECRET_HOLD_TIME = 5;

// The lever's three rests, the seven stops of the lift and its gears, the eight of the hidden cog and the code wheels'.
const Hotspots hotspots3 = regularHotspots(2);
const Hotspots hotspots7 = regularHotspots(6);
const Hotspots hotspots9 = regularHotspots(8);
// `regularHotspots(7)` serves only for its length, since the loop overwrites each stop. With eight
// stops they run from 0 in steps of 0.1415, so the third lies at 0.283 and the last at 0.9905, a
// little short of a full 1.
Hotspots rotatorStops() {
    Hotspots stops = regularHotspots(7);
    for (int k = 0; k < stops.size(); ++k) stops[k] = {k * 0.1415f, 0.01f};
    return stops;
}
const Hotspots hotspots8 = rotatorStops();

// The portal needs three calls from this script: `init` at the end of `initSounds`, `tap` on a tap
// and `update` on each update.
const GatePortal wayOut{portalGate, zadnji, portalKeyPlace, portalKeyPlaced, camThroughPortal, PortalKey, "UseKey"};

// Each row gives the zoom tapped, the camera it leads to, the cameras passed on the way and the
// speed. The towers' zooms and the portal's are not here, because `climbTower` handles them. Many
// of these zooms start unusable in `init` and are released one by one as the level opens up.
const Zoom zooms[] = {
    {zoomMain, camStart, {camStartVia2}, 3},
    {plankZoom, camPlank, {}, 2},
    {goUpLeftZoom, camUp3, {camUp1, camUp2}, 3},
    {rightHelpZoom, camDoorRight, {}, 3},
    {letHelpZoom, camPuzzle1, {}, 3},
    {goUpRightZoom, camRightVia2, {camRightVia0, camRightVia1}, 4},
    {leftTowerDoorZoom, camPuzzle2, {camTowerDoor1Via}, 3},
    {floor1Zoom, camStairsBroken, {camStairsBrokenVia}, 3},
    {afterPlankZoom, camPuzzle3, {camDoor2InsideVia1, camDoor2InsideVia2}, 3},
    {towerUpZoom, camTop, {camIceVia1, camIceVia2, camIceVia3}, 3},
    {upLeftZoom, camPuzzle4, {}, 1},
    {upMiddleZoom, camGear, {}, 1},
    {upRightZoom, camPuzzle5, {}, 1},
    {goLiftZoom, camElevator, {camDoorRightVia1, camDoorRightVia12, camDoorRightVia2}, 3},
    {basemenMiddletZoom, camMiddleBasement, {camViaLever}, 1},
    {keyLockerZoom, camLeftbasement, {}, 1},
    {keyLockerRightZoom, camRightbasement, {}, 1},
    {basementZoom, camBasement, {camViaBasement}, 1.5f},
    {badementMiddleZoom, camBasementMid, {}, 1},
    {basementLeftZoom, camTetris2, {}, 1},
    {basementRightZoom, camTetris3, {}, 1},
};

// Once the tower has risen, its two sides are reached from the tops of their stairs; before, only the stairs are.
struct TowerSide {
    // `risen` is the view gained once the tower stands, and `stairs` the last one reachable before
    // that. Later `stairs` becomes just one more camera on the way.
    SceneElement zoom, risen, stairs;
    List<SceneElement> via;
};
const TowerSide towerSides[] = {
    {towerLeftZoom, camLeftLever, camLeftVia3, {camLeftVia1, camLeftVia2}},
    {towerRightZoom, camRightlever, camRightViaUp3, {camRightViaUp1, camRightViaUp2}},
};

// Each row gives the camera left, the camera reached and the sound of the steps. The first row has
// no camera to leave and leads to `camMain`, the one `init` pushes.
const Walk walks[] = {
    {{}, camMain, AudioLib::snowWalkDeep},
    {camMain, camStart, AudioLib::snowRunDeep},
    {camStart, camPlank, AudioLib::snowWalkDeep},
    {camStart, camUp3, AudioLib::rockRun},
    {camUp3, camPuzzle1, AudioLib::rockRun},
    {camPuzzle1, camPuzzle2, AudioLib::snowRunDeep},
    {camPuzzle2, camStairsBroken, AudioLib::rockRun},
    {camStairsBroken, camPuzzle3, AudioLib::rockRun},
    {camPuzzle3, camTop, AudioLib::rockRun},
    {camTop, camPuzzle4, AudioLib::rockWalk},
    {camPuzzle4, camGear, AudioLib::rockWalk},
    {camTop, camPuzzle5, AudioLib::rockWalk},
    {camTop, camGear, AudioLib::rockWalk},
    {camStart, camRightVia2, AudioLib::rockRun},
    {camRightVia2, camDoorRight, AudioLib::rockRun},
    {camDoorRight, camElevator, AudioLib::snowRockRun},
    {camElevator, camBasement, AudioLib::rockWalk},
    {camBasement, camTetris2, AudioLib::rockWalk},
    {camBasement, camTetris3, AudioLib::rockWalk},
    {camBasement, camBasementMid, AudioLib::rockWalk},
    {camElevator, camMiddleBasement, AudioLib::rockWalk},
    {camMiddleBasement, camLeftbasement, AudioLib::rockWalk},
    {camMiddleBasement, camRightbasement, AudioLib::rockWalk},
    {camStart, camRightlever, AudioLib::snowRunDeep},
    {camStart, camLeftLever, AudioLib::snowRunDeep},
    {camStart, camPortal, AudioLib::snowRunDeep},
    {camPortal, camThroughPortal, AudioLib::rockWalk},
    {camStart, camLeftVia3, AudioLib::snowWalkDeep},
    {camStart, camRightViaUp3, AudioLib::snowWalkDeep},
};

// The tile panels and what each opens the first time it is solved.
struct TilePanel {
    // A pointer to member, so this constant table can name a panel inside `state` and `openDoors`
    // reads it with `state.*`.
    ShapesPuzzle State::*puzzle;
    SceneElement door;
    List<SceneElement> opens;
    const char* quest;
};
// Only panels that simply open a door and release zooms belong here. The fourth and fifth also
// need an action camera or release an item, so `openDoors` treats them apart.
const TilePanel doorPanels[] = {
    {&State::shapePuzzle1, doorLeft1, {leftTowerDoorZoom}, "SolvePuzzle1"},
    {&State::shapePuzzle2, doorTower1, {floor1Zoom}, "SolvePuzzle2"},
    {&State::shapePuzzle3, doorTower2, {towerUpZoom, upLeftZoom, upMiddleZoom, upRightZoom}, "SolvePuzzle3"},
};

// The basement's two panels: each alone slides the cover part of the way, both together all of it.
struct BasementPanel {
    TetrisPuzzle State::*puzzle;
    const char* quest;
    SceneElement actionCamera;
};
// `openBasementCover` finds the other panel as `basementPanels[1 - i]`, so this table must have
// exactly two rows.
const BasementPanel basementPanels[] = {
    {&State::tetrisPuzzle2, "SolveTetris2", camActionBottom1},
    {&State::tetrisPuzzle3, "SolveTetris3", camActionBottom2},
};

// The code wheels, the stop each must rest on, and whether it has been moved yet.
struct CodeWheel {
    SceneElement wheel;
    // An index into `hotspots9`, counted from 0, so 6 means the seventh stop.
    int stop;
    bool State::*moved;
};
// The four `moved` flags are saved in `block`, so a wheel left between two stops still goes to one
// after a save is loaded.
const CodeWheel codeWheels[] = {
    {rotatorKeyHint1, 6, &State::rotatorKey1HintClicked},
    {rotatorKeyHint2, 7, &State::rotatorKey2HintClicked},
    {rotatorKeyHint3, 4, &State::rotatorKey3HintClicked},
    {rotatorKeyHint4, 1, &State::rotatorKey4HintClicked},
};

// Must run after `buildBrickPanels`, because it walks the sliders of each brick panel to give them
// their sound.
void initSounds() {
    const Reach far100{Sound::DEFAULT_MIN_DISTANCE, 100}, far200{100, 200}, far500{Sound::DEFAULT_MIN_DISTANCE, 500};
    const Sound tileSound = once(AudioLib::buttonActivate), brickSound = once(AudioLib::rockSlide_03_V3),
                doorSound = once(AudioLib::doorLarge_01_V3);
    note3Hider->soundSlide = once(AudioLib::rockSlide_04_V3);
    for (const ElementRef snow : snowList) snow->soundActivate = once(AudioLib::clearSnow, 0.3f);
    plankPlaced->soundActivate = once(AudioLib::plank, 1, far200);
    p1L->soundSlide = brickSound;
    doorRight1->soundActivate = doorSound;
    gearMiddlePlaced->soundActivate = once(AudioLib::useSmall_01_V3);
    gearLeft->soundSlide = once(AudioLib::steeringWheel, 1, far100);
    elevator->soundSlide = once(AudioLib::weirdMotor, 1, far100);
    for (const ElementRef brick : p2LList) brick->soundSlide = brickSound;
    for (const ElementRef brick : {p3Line.get(), p3T.get()}) brick->soundSlide = brickSound;
    // Its reach ends before its full loudness does, as it always has.
    bottomHider->soundSlide = once(AudioLib::rockSlide_05_V3, 1, {Sound::DEFAULT_MIN_DISTANCE, 1});
    leverBottom->soundSlide = once(AudioLib::rockSlide_04_V3);
    towerLeft->soundSlide = once(AudioLib::rockSlide_05_V3, 1, far500);
    doorLeft1->soundActivate = doorSound;
    for (const ElementRef tile : newP1_List) tile->soundActivate = tileSound;
    doorTower1->soundActivate = doorSound;
    for (const ElementRef tile : newP2_List) tile->soundActivate = tileSound;
    doorTower2->soundActivate = doorSound;
    for (const ElementRef tile : newP3_List) tile->soundActivate = tileSound;
    handle2door1->soundSlide = once(AudioLib::rockSlide_04_V3);
    for (const SceneList& tiles : {newP4_List, newP5_List}) {
        for (const ElementRef tile : tiles) tile->soundActivate = tileSound;
    }
    doorPuzzleTop->soundSlide = once(AudioLib::rockSlide_05_V3);
    keyPlaced->soundActivate = once(AudioLib::useSmall_01_V3);
    keyPlaced->soundSlide = brickSound;
    doorLift->soundActivate = doorSound;
    rotatorKey1->soundSlide = once(AudioLib::rockSlide_07_V3);
    rightRiser->soundSlide = once(AudioLib::rockSlide_05_V3);
    for (const ElementRef wheel : rotatorKeyHintList) wheel->soundSlide = once(AudioLib::steeringWheel);
    for (const ElementRef brick : p4TList) brick->soundSlide = brickSound;
    p4Line->soundSlide = brickSound;
    for (const SceneList& turning : {p5TList, p5LineList}) {
        for (const ElementRef brick : turning) brick->soundSlide = brickSound;
    }
    for (TetrisPuzzle* panel : {&state.tetrisPuzzle1, &state.tetrisPuzzle2, &state.tetrisPuzzle3, &state.tetrisPuzzle4,
                                &state.tetrisPuzzle5}) {
        for (const ElementRef slider : panel->sliders) {
            // An entry among the sliders may be empty and is passed over.
            if (slider) slider->soundCustom = brickSound;
        }
    }
    doorLeft->soundActivate = once(AudioLib::doorLarge_01_V3, 1, far500);
    // The portal is set up here and not in `init` itself, so leaving out the sounds would leave
    // the portal without its set-up too.
    wayOut.init();
}

// Taps ---------------------------------------------------------------------------------------------------------------

void climbTower() {
    // `towerLeft` decides for both sides, as it is the one element stamped when the tower rises.
    // For the left side the path before that is `camLeftVia1`, `camLeftVia2`, ending at
    // `camLeftVia3`. Afterwards it passes all three and ends at `camLeftLever`.
    for (const TowerSide& side : towerSides) {
        if (!side.zoom->focused) continue;
        if (wasStamped(towerLeft)) {
            // A copy, since the stairs are added to it and the table's own list must stay as it
            // is.
            Elements via{side.via.begin(), side.via.end()};
            via.push_back(side.stairs);
            pushCamera(side.risen, {.via = via, .speed = 3});
        } else {
            pushCamera(side.stairs, {.via = {side.via.begin(), side.via.end()}, .speed = 3});
        }
    }
    if (portalZoom->focused) pushCamera(camPortal, {.speed = 2.5f});
}

void takePickups() {
    if (item_Plank->focused) {
        takeItem(Plank);
        plankZoom->usable = false;
        solveQuest("PickUpPlank");
    }
    if (item_GearPickup->focused) {
        takeItem(Gear);
        // The quest covers both solving the fifth tile panel and taking the gear, so it closes
        // here and `openDoors` closes none for that panel.
        solveQuest("SolvePuzzle5TakeGear");
    }
    // Taking this key closes no quest; "PullHandlePlaceKey" closes in `useItems`, when the key is
    // placed.
    if (item_Key->focused) takeItem(Key);
    if (item_PortalKeyPickup->focused) {
        takeItem(PortalKey);
        // As with the gear, the quest waits for the key to be taken, so `checkCode` does not close
        // it when the wheels stand right.
        solveQuest("SolveCypherTakeKey");
    }
}

const ItemPlace plankGap{plankPlace, plankPlaced, Plank, true}, gearAxle{gearPlace, gearMiddlePlaced, Gear, true},
    keyLock{leftTopPlacement, keyPlaced, Key, true};

void useItems() {
    if (plankGap.put()) {
        afterPlankZoom->usable = true;
        plankPlace->usable = false;
        solveQuest("PlacePlank");
    }
    // No flag records the gear: `workLift` and `countSecretHold` read `gearMiddlePlaced->visible`,
    // which `init` sets to false.
    if (gearAxle.put()) solveQuest("PlaceGear");
    if (keyLock.put()) {
        // Starts the key's own movement. `update` waits for it to end before it opens `doorLift`
        // and the way to the middle of the basement.
        stampNow(keyPlaced);
        solveQuest("PullHandlePlaceKey");
    }
}

// One tap clears one pile, the first, then the second, then the third.
void clearSnow() {
    // A tap while a pile is still moving is ignored, so quick tapping cannot clear the next pile
    // early.
    if (!snowMove->focused || isAnimating(snow1) || isAnimating(snow2) || isAnimating(snow3)) return;
    // The tests run from the last pile back to the first, so that one tap cannot set off the next.
    // With no pile cleared, the first two tests fail and the third stamps `snow1`. The other way
    // round, the test for `snow2` would find `snow1` already stamped and clear both at once.
    if (wasStamped(snow1) && wasStamped(snow2) && !wasStamped(snow3)) stampNow(snow3, 2);
    if (wasStamped(snow1) && !wasStamped(snow2)) stampNow(snow2, 2);
    if (!wasStamped(snow1)) stampNow(snow1, 2);
}

// Each of these checks for itself what is focused, so a tap is simply offered to all of them in
// turn.
void tap() {
    followZooms(zooms);
    climbTower();
    takePickups();
    useItems();
    wayOut.tap();
    clearSnow();
}

// Drags --------------------------------------------------------------------------------------------------------------

// Held at its left end with the middle gear in, the lever counts the time of the drag; let go, it forgets.
void countSecretHold(bool released) {
    // Once the cover has gone there is nothing left to count, and the count stays at the zero it
    // was given then.
    if (wasStamped(note3Hider)) return;
    if (leverElevator->current < 0.01f && gearMiddlePlaced->visible) {
        // The count is not lost when the lever leaves its left end during the same drag. Three
        // seconds there, a move away and two more seconds there make 3 + 2 = 5, which is enough.
        state.timeGoingLeftLever += Time::deltaTime;
        if (state.timeGoingLeftLever >= SECRET_HOLD_TIME) {
            stampNow(note3Hider);
            note3->usable = true;
            state.timeGoingLeftLever = 0;
        }
    }
    if (released) state.timeGoingLeftLever = 0;
}

// Over to the right the lift goes down, over to the left it comes up, and the gears turn as it goes.
void workLift(bool commit) {
    const float dt = LevelTime::deltaTime;
    // Comes before the lever is moved, so the count goes by where the previous drag event left it.
    countSecretHold(commit);
    // During the drag the offset is measured from where the lever was last let go; only the end of
    // the drag commits the new place.
    stateOffset(leverElevator, -difference.x, commit);
    const bool geared = gearMiddlePlaced->visible;
    // Between 0.4 and 0.6 the lift stands still, and the lever's middle rest lies in that band, so
    // a released lever stops the lift. Without the middle gear the lift does not move at all.
    if (leverElevator->current > 0.6f && geared) {
        // Committed on every step, unlike the lever, since each step adds to the one before. At
        // 0.2 a second, a full travel from 0 to 1 takes five seconds.
        stateOffset(elevator, 0.2f * dt, true);
    } else if (leverElevator->current < 0.4f && geared) {
        stateOffset(elevator, -0.2f * dt, true);
    }
    const float turn = leverElevator->current < 0.4f ? 0.4f * dt : leverElevator->current > 0.6f ? -0.4f * dt : 0;
    if (turn == 0) return;
    // The sum may run past 1 or below 0 on a long ride; `init` gives the gears
    // `RepeatMode::Repeat` for this.
    stateSet(gearLeft, gearLeft->current + turn, true);
    // With the middle gear missing, only the left one, next to the lever, answers. This shows the
    // player that something is lacking.
    if (!geared) return;
    stateSet(gearMiddlePlaced, gearMiddlePlaced->current + turn, true);
    stateSet(gearRight, gearRight->current + turn, true);
}

void drag(InteractionEventType type) {
    const bool commit = type == DragEnd;
    if (leverBottom->focused) stateOffset(leverBottom, difference.y, commit);
    if (leverLiftZoom->focused) workLift(commit);
    if (rotatorKey1->focused) dragRotate(type, rotatorKey1, true, -1, 20);
    for (const CodeWheel& code : codeWheels) {
        if (!code.wheel->focused) continue;
        stateOffset(code.wheel, difference.y, commit);
        // Set from the first drag event on. Until then `springBack` leaves the wheel where `init`
        // put it, which need not be a stop.
        state.*code.moved = true;
    }
}

// Every frame --------------------------------------------------------------------------------------------------------

void openDoors() {
    for (const TilePanel& panel : doorPanels) {
        // The order of the two tests matters: `stampNow` itself opens the door, so it may run only
        // for a solved panel. It answers true only the first time, which keeps the zooms and the
        // quest from being handled again on each update.
        if (!(state.*panel.puzzle).solved || !stampNow(panel.door)) continue;
        for (const SceneElement& zoom : panel.opens) zoom->usable = true;
        solveQuest(panel.quest);
    }
    if (state.shapePuzzle4.solved && !wasStamped(doorPuzzleTop)) {
        stampNow(doorPuzzleTop, 0.5f, 1);
        solveQuest("SolvePuzzle4");
        showActionCamera(camActionUp, 1, 0, 0.5f);
    }
    // The action camera and the release of the gear happen once, because both doors are stamped
    // straight away and either stamp closes this branch.
    if (state.shapePuzzle5.solved && !wasStamped(handle2door1) && !wasStamped(handle2door2)) {
        stampNow(handle2door1);
        stampNow(handle2door2);
        showActionCamera(camPuz5Action, 1, 0, 0.5f);
        item_GearPickup->usable = true;
    }
    // The panel's last brick must come to rest before the door opens. `stampNow` stands last, so
    // it is reached only when the other two tests have passed.
    if (state.tetrisPuzzle1.solved && !state.tetrisPuzzle1.animating && stampNow(doorRight1)) {
        goLiftZoom->usable = true;
        solveQuest("SolveTetris1");
    }
}

// The panel solved last closes its own quest, wherever the player has gone meanwhile.
void openBasementCover() {
    const bool both = state.tetrisPuzzle2.solved && state.tetrisPuzzle3.solved;
    for (int i = 0; i < 2; ++i) {
        const BasementPanel& panel = basementPanels[i];
        const TetrisPuzzle& other = state.*basementPanels[1 - i].puzzle;
        // Passes only for a panel solved while the other is not, so with both solved this loop
        // does nothing.
        if (!(state.*panel.puzzle).solved || other.solved) continue;
        // The cover still at 0 marks the first update after the panel was solved. As soon as it
        // has moved, the quest and the camera are not repeated, while the slide goes on with each
        // update.
        if (bottomHider->current == 0) {
            solveQuest(panel.quest);
            showActionCamera(panel.actionCamera, 1, 0, 0.5f);
        }
        stateTowards(bottomHider, 0.2f, 0.2f, true, false);
    }
    if (!both || state.tetrisPuzzle2.animating || state.tetrisPuzzle3.animating || wasStamped(bottomHider)) return;
    for (const BasementPanel& panel : basementPanels) {
        // Picks out the panel solved last. If the third was solved first, "SolveTetris3" is
        // already closed by the loop above, so only "SolveTetris2" closes here, shown through
        // `camActionBottom1`.
        if (!isQuestOpen(panel.quest)) continue;
        solveQuest(panel.quest);
        showActionCamera(panel.actionCamera, 2.5f, 0, 0.5f);
    }
    stampNow(bottomHider, 0.4f);
    // Reached only once, thanks to the stamp on `bottomHider`, so it does not undo `update` when
    // that makes the pulled lever unusable.
    leverBottom->usable = true;
}

void raiseTower() {
    // Waits until the lever has finished its own way down, which begins in `update` once it is
    // past 0.7. The second test makes the tower rise only once.
    if (!runEnded(leverBottom) || wasStamped(towerLeft)) return;
    showActionCamera(camTowersAction, 3, 0, 0.5f);
    stampNow(towerLeft, 0.4f);
    towerLeftZoom->usable = true;
    towerRightZoom->usable = true;
}

// While the lift is away from its upper stop, or moving, the way back is shut. Only that lock is lifted again: the
// portal's is not the lift's to lift.
void lockWhileRiding() { state.liftLock.keep(isAt(camElevator) && selectedHotspot(elevator, hotspots7) != 0); }

void springBack() {
    const float dt = LevelTime::deltaTime;
    // With the lever free, it returns to the middle at 2 a second, about a quarter of a second
    // from either end. The lift moves on to a stop at the same 0.2 a second as when driven, so it
    // does not rest between two floors.
    if (!leverLiftZoom->focused) {
        moveTowardsHotspot(leverElevator, hotspots3[1], 2 * dt);
        moveTowardsHotspot(elevator, *pickHotspot(elevator, hotspots7), 0.2f * dt);
        for (const ElementRef gear : {gearLeft.get(), gearMiddlePlaced.get(), gearRight.get()})
            moveTowardsHotspot(gear, *pickHotspot(gear, hotspots7), dt);
    }
    if (!rotatorKey1->focused) moveTowardsHotspot(rotatorKey1, *pickHotspot(rotatorKey1, hotspots8), 0.5f * dt);
    for (const CodeWheel& code : codeWheels) {
        // An untouched wheel is left alone; otherwise the starting positions from `init` would
        // slide to a stop as soon as the level begins.
        if (!code.wheel->focused && state.*code.moved)
            moveTowardsHotspot(code.wheel, *pickHotspot(code.wheel, hotspots9), 0.5f * dt);
    }
}

void checkCode() {
    for (const CodeWheel& code : codeWheels) {
        // A single wheel off its stop ends the check. With the wheels on 6, 7, 4 and 3, the first
        // three pass and the fourth, which needs 1, returns before anything is released.
        if (selectedHotspot(code.wheel, hotspots9) != code.stop) return;
    }
    stampNow(rightRiser);
    item_PortalKeyPickup->usable = true;
    rotatorKey1->usable = false;
    // The wheels are taken out of play, so a later drag cannot turn them off the code.
    for (const ElementRef wheel : rotatorKeyHintList) wheel->usable = false;
}

// Each tower panel closes its own quest as the gate answers it.
void gateCue() {
    // Called at most once for each step of the gate, first for one solved panel and then for both.
    // At the second call the quest of the earlier panel is simply named again.
    showActionCamera(camGateAction, 0.7f, 0, 0.5f);
    if (state.tetrisPuzzle4.solved) solveQuest("SolveTetrisLeft");
    if (state.tetrisPuzzle5.solved) solveQuest("SolveTetrisRight");
}

void openGate() {
    // The two flags are added as numbers, giving 0, 1 or 2 solved panels; with 0 the gate is left
    // as it is.
    const int solved = state.tetrisPuzzle4.solved + state.tetrisPuzzle5.solved;
    if (solved == 2) {
        // The cue has to come before the stamps, since it is their absence that tells this update
        // is the first with both panels solved.
        if (!wasStamped(doorLeft) && !wasStamped(doorRight)) gateCue();
        stampNow(doorLeft);
        stampNow(doorRight);
        portalZoom->usable = true;
    } else if (solved == 1) {
        // Both leaves still at 0 means the gate has not yet stirred, so the cue plays on the first
        // update only.
        if (doorLeft->current == 0 && doorRight->current == 0) gateCue();
        stateTowards(doorLeft, 0.1f, 1, true, false);
        stateTowards(doorRight, 0.1f, 1, true, false);
    }
}

void update() {
    // Past 0.7 the lever is taken out of the player's hands and completes its travel by itself.
    // `raiseTower` waits for the end of that.
    if (leverBottom->current > 0.7f) {
        leverBottom->usable = false;
        stampNow(leverBottom);
    }
    if (runEnded(keyPlaced)) {
        stampNow(doorLift);
        basemenMiddletZoom->usable = true;
    }
    openDoors();
    openBasementCover();
    raiseTower();
    lockWhileRiding();
    springBack();
    checkCode();
    openGate();
    // The plank can be taken only when all three piles have finished moving, not already when the
    // last one is tapped.
    if (runEnded(snow1) && runEnded(snow2) && runEnded(snow3)) {
        snowMove->usable = false;
        item_Plank->usable = true;
    }
    wayOut.update();
}

// All ten panels get each event, whichever the player stands at.
void forwardToPuzzles(InteractionEventType type) {
    for (ShapesPuzzle* panel :
         {&state.shapePuzzle1, &state.shapePuzzle2, &state.shapePuzzle3, &state.shapePuzzle4, &state.shapePuzzle5})
        panel->process(type);
    for (TetrisPuzzle* panel :
         {&state.tetrisPuzzle1, &state.tetrisPuzzle2, &state.tetrisPuzzle3, &state.tetrisPuzzle4, &state.tetrisPuzzle5})
        panel->process(type);
}

}  // namespace

void init() {
    // Comes first, because everything below reaches into the scene's objects.
    objects.initLevel();
    initQuests(quests);
    // Clears what an earlier visit left behind. It must come before the two builders, whose panels
    // live in `state` and would be wiped by it.
    state = {};
    camStart->cameraType = CameraType::LookX150;
    camBasement->cameraType = CameraType::LookX50;
    leverBottom->usable = false;
    initItems({{"Plank", item_Plank, {0, 0, 0, -88.8f, -0.6f, -37.9f, 3}},
               {"Gear", item_GearPickup, {0, 0, 0, 0, -2.2f, -44.1f, 9}},
               {"PortalKey", item_PortalKeyPickup, {0, 0, 0, 35.8f, -111.7f, -97.8f, 14}},
               {"Key", item_Key, {0, 0, 0, -59.5f, 223.34f, -67.8f, 15}}});
    // `clearSnow` and `update` lead to the plank, the fifth tile panel to the gear and the code
    // wheels to the portal key. `item_Key` is not held back here.
    setUsable({item_Plank, item_GearPickup, item_PortalKeyPickup}, false);

    buildShapePanels();
    buildBrickPanels();

    // Each of these is released by one step of the level: most in `openDoors`, `afterPlankZoom` in
    // `useItems`, `portalZoom` in `openGate` and `basemenMiddletZoom` in `update`.
    setUsable({leftTowerDoorZoom, floor1Zoom, afterPlankZoom, towerUpZoom, upLeftZoom, upMiddleZoom, upRightZoom,
               goLiftZoom, portalZoom, basemenMiddletZoom},
              false);
    zadnji->visible = false;
    keyPlaced->visible = false;
    note3->usable = false;

    // The third stop, at 2 × 0.1415 = 0.283.
    currentToHotspot(rotatorKey1, hotspots8[2]);
    for (const auto& [wheel, start] : {std::pair{rotatorKeyHint1, 0.1f}, std::pair{rotatorKeyHint2, 0.4f},
                                       std::pair{rotatorKeyHint3, 0.3f}, std::pair{rotatorKeyHint4, 0.7f}})
        stateSet(wheel, start, true);
    // The gears turn on without an end, so their values must wrap round instead of stopping at
    // either limit.
    for (const ElementRef turning : {gearLeft.get(), gearMiddlePlaced.get(), gearRight.get()})
        turning->repeatMode = RepeatMode::Repeat;
    for (const ElementRef wheel : rotatorKeyHintList) wheel->repeatMode = RepeatMode::Repeat;
    plankPlaced->visible = false;
    gearMiddlePlaced->visible = false;

    pushCamera(camMain);
    initSounds();
    initWalks(walks);
}

void processEvent(InteractionEventType type) {
    // The panels take the event before `route`, so that `update` already finds a panel solved if
    // this very event solved it.
    forwardToPuzzles(type);
    route(type, drag, tap, update);
}

// Saves the ten panels, the wheels' flags and the lever's count. `liftLock` is left out, as
// `lockWhileRiding` works it out afresh from the camera and the lift. New fields of `State` are
// not saved unless they are added here.
void block(Archive& archive) {
    archive(state.shapePuzzle1, state.shapePuzzle2, state.shapePuzzle3, state.shapePuzzle4, state.shapePuzzle5);
    archive(state.tetrisPuzzle1, state.tetrisPuzzle2, state.tetrisPuzzle3, state.tetrisPuzzle4, state.tetrisPuzzle5);
    archive(state.rotatorKey1HintClicked, state.rotatorKey2HintClicked, state.rotatorKey3HintClicked,
            state.rotatorKey4HintClicked);
    // Never more than the hold that opens the cover, which starts the count again.
    archive.range(state.timeGoingLeftLever, 0, static_cast<int>(SECRET_HOLD_TIME));
}

}  // namespace vellaro::Level48
