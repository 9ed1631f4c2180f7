// A gorge with six waterfalls, three on each side, and a bridge over it. Two lasers on platforms freeze and melt the
// waterfalls: the left one starts cold on the first left waterfall, and made hot it melts that ice again and frees the
// left gear. Both gears on their mechanisms, wound up with their wheels, raise the bridge. Two small keypads raise the
// ladders to the laser platforms; the two large keypads beyond the bridge start the back waterfalls, which fill the
// water in front of the portal. The dam wheels open the dams, the left one freeing the left laser's aiming lever. The
// first board of turning panels opens the second, the second frees the door key, the door key opens the right house
// with the third board, and the third frees the portal key. With both back waterfalls frozen the way over the ice leads
// to the portal, where the key reveals a climbing pick.
//
// The hot left laser aimed past the back waterfall cracks the ice over the second note; the pick, used on the frozen
// first waterfall, climbs to the third.
#include <algorithm>
#include <string_view>

#include "levels/common/keypad.h"
#include "levels/episode3/level51/objects.h"
#include "levels/episode3/level51/script.h"

namespace vellaro::Level51 {
namespace {

using namespace LevelBase51;

// The order is the same as that of the entries init hands to initItems, which carry names and no
// enum value. Keep the two lists in step when an item is added.
enum Items { GearLeft, GearRight, Key, Lever, PortalKey, PickPlaced };

// Quests are solved by name, so the strings in pickups, wayOut and the solveQuest calls must be
// spelled exactly as here. Renaming one means renaming it there too.
const Quests quests{"SolveKeypadLeft", "TakeGearLeft", "SolveKeypadRight", "TakeGearRight",
                    "OpenBridge",      "TakeHandle",   "SolveKeypadLeft2", "SolveKeypadRight2",
                    "SolvePuzzle1",    "TakeDoorKey",  "TakeKey",          "UseKey"};

// Seconds that a laser must dwell on its target before it acts.
constexpr float TIME_NEEDED_TO_ACTIVATE = 0.5f;

// A keypad opens to its pattern, rows from the top and 1 for a pressed button, or to the opposite one.
struct KeypadPlan {
    // Held by reference, so the plan copies no buttons and buildKeypad reads the list when init
    // runs.
    const SceneList& buttons;
    std::string_view pattern;
};
// The position in this table matters: init gives entry k to state.keypads()[k]. For {mirrorPBList,
// "010/010"} the middle button of both rows opens the keypad, and so does the opposite, "101/101".
const KeypadPlan keypadPlans[] = {
    {lbList, "111/000/101/101/000/111"},
    {rbList, "000/010/101/101/010/000"},
    {mirrorPBList, "010/010"},
    {mirror2PBList, "110/101"},
};

// A board of turning panels: its panels and buttons row by row, and the panels that must stand on the target cells,
// each cell given by its column and row.
struct BoardPlan {
    const SceneList& panels;
    const SceneList& buttons;
    int width;
    List<SceneElement> solutionPanels;
    Rows<int> solutionCells;
};
// The table is built on the first call and kept for later ones. The index is not checked, so it
// must be 0, 1 or 2. In a cell such as {2, 0} both numbers count from zero: third column, first
// row.
const BoardPlan& boardPlan(int board) {
    static const BoardPlan plans[] = {
        {rotator1_List, rotator1bList, 3, {rotator1_7, rotator1_9}, {{2, 0}, {1, 1}}},
        {rotator2_List, rotator2bList, 3, {rotator2_2, rotator2_8, rotator2_9}, {{2, 0}, {1, 1}, {2, 1}}},
        {rotator3_List,
         rotator3bList,
         4,
         {rotator3_3, rotator3_6, rotator3_8, rotator3_13},
         {{2, 1}, {1, 2}, {2, 2}, {3, 3}}},
    };
    return plans[board];
}

// Each waterfall's water effect, ice pieces, sound, and whether it runs from the start.
struct WaterfallPlan {
    const char* effect;
    const SceneList& ice;
    SceneElement sound;
    bool startsOn;
};
// Ordered left one to three, then right one to three; init pairs entry w with
// state.waterfalls()[w]. Only the two back ones, L3 and R3, start dry, and updateBackWaterfalls
// turns them on once their keypads are solved.
const WaterfallPlan waterfallPlans[] = {
    {"V2WaterfallBigL1", frozenLList, WaterInTubeL1, true},   {"V2WaterfallBigL2", frozen2lList, WaterInTubeL2, true},
    {"V2WaterfallBigL3", frozenBLList, WaterInTubeL3, false}, {"V2WaterfallBigR1", frozenRList, WaterInTubeR1, true},
    {"V2WaterfallBigR2", frozen2rList, WaterInTubeR2, true},  {"V2WaterfallBigR3", frozenBRList, WaterInTubeR3, false},
};

// Moves that depend on more than the tapped spot stay out of this table: tap checks the height of
// the bridge itself, and climb checks the pick and the ice.
const Zoom zooms[] = {
    {startLeftZoom, camBottomleft, {}, 2},
    {puzzle1LeftZoom, camPuzzle1Left, {}, 2},
    {laddersLeftZoom, camLeftLaser, {camLeftLadderVia1, camLeftLadderVia2}, 1.5f},
    {gearPickupZoom, camGearPickup, {}, 2},
    {startLeftMechZoom, camLeftMechaStart, {}, 2},
    {startRightMechZoom, camRightMechaStart, {}, 2},
    {startRightZoom, camBottomRight, {}, 2},
    {puzle1RightZoom, camPuzzle1Right, {}, 2},
    {laddersRightZoom, camRightLaser, {camRightLadderVia1, camRightLadderVia2}, 1.5f},
    {afterBridgeForwardZoom, camOverBridge2, {}, 2},
    {afterBridgeLeftZoom, camOverLeftChoose, {}, 2},
    {afterBridgeRightZoom, camOverRightChoose, {}, 2},
    {leftButtonsZoom, camPrijepis1, {}, 2},
    {rightButtonsZoom, camPrijepis2, {}, 2},
    {rightRotatorZoom, camRightWheel, {}, 2},
    {rightHintBoxZoom, camRightHint, {}, 2},
    {leftHintBoxZoom, camLeftHint, {}, 2},
    {leftRotatorZoom, camLeftWheel, {}, 2},
    {portalZoom, camPortal, {camPortalVia}, 2},
    {portalRightZoom, camRightDoor, {}, 2},
    {portalLeftZoom, camLeftDoor, {}, 2},
    {insideRightZoom, camRotator3, {}, 2},
    {insideLeftZoom, camLeftInside, {}, 2},
    {insideLeftLeftZoom, camLeftRotator, {}, 2},
    {insideLeftMidZoom, camKey, {}, 2},
    {topGoZoom, camNote3, {}, 2},
    {insideLeftRightZoom, camRightRotator, {}, 2},
};

// Each row holds the view left, the view reached and the footsteps between them. The portal is
// listed twice because it can be reached over rock from camOverBridge2 and over ice from
// camClimb2.
const Walk walks[] = {
    {{}, camStart, AudioLib::rockWalk},
    {camStart, camMain, AudioLib::rockWalk},
    {camMain, camBottomleft, AudioLib::rockWalk},
    {camBottomleft, camPuzzle1Left, AudioLib::rockWalk},
    {camBottomleft, camLeftLaser, AudioLib::rockWalk},
    {camBottomleft, camGearPickup, AudioLib::rockWalk},
    {camMain, camLeftMechaStart, AudioLib::rockWalk},
    {camMain, camRightMechaStart, AudioLib::rockWalk},
    {camMain, camBottomRight, AudioLib::rockWalk},
    {camBottomRight, camPuzzle1Right, AudioLib::rockWalk},
    {camBottomRight, camRightLaser, AudioLib::rockWalk},
    {camMain, camOverBridge, AudioLib::rockWalk},
    {camOverBridge, camOverLeftChoose, AudioLib::rockWalk},
    {camOverLeftChoose, camLeftWheel, AudioLib::rockWalk},
    {camOverBridge, camPrijepis1, AudioLib::rockWalk},
    {camOverLeftChoose, camLeftHint, AudioLib::rockWalk},
    {camOverBridge, camPrijepis2, AudioLib::rockWalk},
    {camOverBridge, camOverRightChoose, AudioLib::rockWalk},
    {camOverRightChoose, camRightHint, AudioLib::rockWalk},
    {camOverRightChoose, camRightWheel, AudioLib::rockWalk},
    {camOverBridge, camOverBridge2, AudioLib::rockWalk},
    {camOverBridge2, camLeftDoor, AudioLib::rockWalk},
    {camLeftDoor, camLeftInside, AudioLib::rockWalk},
    {camLeftInside, camLeftRotator, AudioLib::rockWalk},
    {camLeftInside, camRightRotator, AudioLib::rockWalk},
    {camLeftInside, camKey, AudioLib::rockWalk},
    {camOverBridge2, camRightDoor, AudioLib::rockWalk},
    {camRightDoor, camRotator3, AudioLib::rockWalk},
    {camOverBridge2, camPortal, AudioLib::rockWalk},
    {camGearPickup, camClimb1, AudioLib::rockWalk},
    {camClimb1, camClimb2, AudioLib::iceFootsteps},
    {camClimb2, camNote3, AudioLib::iceFootsteps},
    {camClimb2, camPortal, AudioLib::iceFootsteps},
};

// Each row ties a scene object to its item and to the quest that taking it solves. The climbing
// pick is absent because takeThePick handles it through a separate touch spot, and no quest
// belongs to it.
const Pickup pickups[] = {
    {item_gearPickupLeft, GearLeft, "TakeGearLeft"},
    {item_gearRightPickup, GearRight, "TakeGearRight"},
    {item_Key, Key, "TakeDoorKey"},
    {item_Portalkey, PortalKey, "TakeKey"},
    {item_LeverLeft, Lever, "TakeHandle"},
};

const GatePortal wayOut{portalGate, zadnji, portalKeyPlace, portalKeyPlaced, camPortalFinish, PortalKey, "UseKey"};

// A gear mechanism: the gear placed on it, the gear that stands behind, and the wheel that winds it up.
struct Mechanism {
    SceneElement wheel, placed, exists, otherWheel;
};
// The two rows name each other's wheel as otherWheel, which is how updateMechanism finds out
// whether the second half of the bridge work is already done.
const Mechanism mechanisms[] = {
    {leftWheelStart, leftGearPlaced, leftGearExist, rightWheelStart},
    {rightWheelStart, rightGearPlaced, rightGearExist, leftWheelStart},
};

// A laser: its aim and its mode lever, and its two beams.
struct Laser {
    SceneElement aim, mode, hot, cold;
};
// Indexed by LeftLaser and RightLaser through Target::laser, so the rows must keep the order of
// that enum.
const Laser lasers[] = {
    {laserLeftRotator, lLHotCold, laserBeamLeftHot, laserBeamLeftCold},
    {laserRightRotator, laseRightHotCold, laserBeamRightHot, laserBeamRightCold},
};
enum { LeftLaser, RightLaser };
enum class Mode { Hot, Cold, Off };

// The lever has a wide dead band in the middle: 0.05 is hot, 0.95 is cold, and 0.5 is off, as are
// exactly 0.1 and 0.9. In the dead band neither beam shows and no target is acted on.
Mode modeOf(const Laser& laser) {
    const float value = laser.mode->current;
    return value < 0.1f ? Mode::Hot : value > 0.9f ? Mode::Cold : Mode::Off;
}

void initSounds() {
    note2Ice1->soundActivate = once(AudioLib::iceCracks, 1, {Sound::DEFAULT_MIN_DISTANCE, 500});
    for (const ElementRef placed : {rotatorLaserLeftLever, leftGearPlaced, rightGearPlaced, keyPlaced})
        placed->soundActivate = once(AudioLib::useSmall_01_V3);
    for (const ElementRef ice : {frozenL1, frozenR1})
        ice->soundActivate = once(AudioLib::waterfallIce, 1, {Sound::DEFAULT_MIN_DISTANCE, 220});
    for (const ElementRef ice : {frozen2l1, frozen2r1, frozenBL1, frozenBR1})
        ice->soundActivate = once(AudioLib::waterfallIce2, 1, {Sound::DEFAULT_MIN_DISTANCE, 1000});
    for (const Elements& buttons : {mirror2PBList.get(), mirrorPBList.get(), lbList.get(), rbList.get()}) {
        for (const ElementRef button : buttons) button->soundActivate = once(AudioLib::rockDragShort);
    }
    for (const Elements& buttons : {rotator1bList.get(), rotator2bList.get(), rotator3bList.get()}) {
        for (const ElementRef button : buttons) button->soundActivate = once(AudioLib::rotator);
    }
    doorRight->soundActivate = once(AudioLib::doorLarge_01_V3);

    for (const ElementRef slide : {laddersRiseLeft, laddersRiseRight, rotatorLaserRightLever, hiderLeft})
        slide->soundSlide = once(AudioLib::rockSlide_02_V3);
    for (const ElementRef slide : {laserLeftRotator, laserRightRotator, doorLeft})
        slide->soundSlide = once(AudioLib::rockSlide_05_V3);
    for (const ElementRef slide : {handle2door2, door3}) slide->soundSlide = once(AudioLib::rockSlide_04_V3);
    keyPlaced->soundSlide = once(AudioLib::rockSlide_03_V3);
    for (const ElementRef mode : {lLHotCold, laseRightHotCold}) mode->soundSlide = once(AudioLib::lever_01_V3);
    for (const ElementRef wheel : {leftWheelStart, rightWheelStart, damLeftWheel, damRightWheel})
        wheel->soundSlide = once(AudioLib::weirdMotor);

    // The soundCustom sounds are started by this script itself: the water's in updatePortalWater
    // at each rise, and the pick's in climb at each leg.
    waterBack2->soundCustom = once(AudioLib::waterFill, 1, {Sound::DEFAULT_MIN_DISTANCE, 500});
    frozenL1->soundCustom = once(AudioLib::icePick_V3);
    for (const ElementRef sphere : {laserLeftSphere, laserRightSphere})
        sphere->soundLoop = Sound(AudioLib::laserLoop, 0.2f);
}

// The set-up ----------------------------------------------------------------------------------------------------------

// Row by row from the numbered names.
Grid<ElementRef> rowsOf(const Elements& elements, int width) {
    // The element count must be a multiple of the width, because the row count is a whole-number
    // division. With 18 buttons and width 3 there are 6 rows, and element 7 lands in row 2, column
    // 1.
    Grid<ElementRef> grid = Grid<ElementRef>::blank(elements.size() / width, width);
    for (int i = 0; i < elements.size(); ++i) grid[i / width][i % width] = elements[i];
    return grid;
}

GridInputPuzzle buildKeypad(const KeypadPlan& plan) {
    // Both large and small keypads are three buttons wide, so only the number of rows differs, and
    // the pattern needs as many rows as the button list yields.
    GridInputPuzzle keypad(rowsOf(plan.buttons, 3));
    acceptPatternAndOpposite(keypad, plan.pattern);
    return keypad;
}

RotatingSwapPuzzle buildBoard(const BoardPlan& plan) {
    // The buttons have one column fewer than the panels, so a board 3 wide has buttons in rows of
    // 2 and the board 4 wide has them in rows of 3.
    return {rowsOf(plan.panels, plan.width), rowsOf(plan.buttons, plan.width - 1),
            Elements(plan.solutionPanels.begin(), plan.solutionPanels.end()), Grid<int>(plan.solutionCells)};
}

Waterfall buildWaterfall(const WaterfallPlan& plan) {
    // The effect is looked up by name and used at once, so an object of that name has to be in the
    // scene when init runs. The particle systems in its whole tree are handed to the waterfall
    // together.
    List<Handle<ParticleSystem>> effect = GameObject::find(plan.effect)->getAllInTree<ParticleSystem>();
    return {plan.ice, std::move(effect), plan.sound, plan.startsOn, false};
}

// Tapping -------------------------------------------------------------------------------------------------------------

void placeGears() {
    // Either gear fits either mechanism; what counts is the place that is focused and still empty.
    // Making the placed gear visible is also what marks the place as filled for dragMechanisms,
    // updateMechanism and updateBridge.
    if (!usingItem(GearLeft) && !usingItem(GearRight)) return;
    if (!rightGearPlaced->visible && rightGear->focused) {
        rightGearPlaced->visible = true;
        removeUsedItem();
    }
    if (!leftGearPlaced->visible && leftGear->focused) {
        leftGearPlaced->visible = true;
        removeUsedItem();
    }
}

const ItemPlace doorLock{leftTopPlacement, keyPlaced, Key, true};

void placeDoorKey() {
    // The stamp sets the key's own run going. The right door waits for it: update stamps doorRight
    // once runEnded reports the key has finished.
    if (doorLock.put()) stampNow(keyPlaced);
}

void placeLaserLever() {
    if (!usingItem(Lever) || !placeLeverLaser->focused) return;
    rotatorLaserLeftLever->visible = true;
    // Closing the spot keeps the lever from being placed twice. From here on the visible lever is
    // what dragLasers reads to aim the left laser.
    placeLeverLaser->usable = false;
    placeLeftHandle->visible = false;
    removeUsedItem();
}

void takeThePick() {
    // The visibility of the pick doubles as the flag that it is there to be taken: tap sets it
    // when the portal accepts the key, and taking it clears it, so a second tap gives nothing.
    if (!takePick->focused || !item_pickPlaced->visible) return;
    item_pickPlaced->visible = false;
    takeItem(PickPlaced);
}

void climb() {
    // The ice is checked at each leg, so if the first waterfall melts halfway the second leg is
    // refused. The pick is not used up, since both legs need it.
    if (!usingItem(PickPlaced) || !state.waterfallL1.IsFrozen()) return;
    if (climbPickZoom->focused) {
        pushCamera(camClimb1, {.speed = 2});
        AudioPlayer::play2D(frozenL1->soundCustom);
    }
    if (climbPick2Zoom->focused) {
        pushCamera(camClimb2, {.via = {camClimbVia}, .speed = 1.5f});
        AudioPlayer::play2D(frozenL1->soundCustom);
    }
}

void tap() {
    takePickups(pickups);
    placeGears();
    placeDoorKey();
    placeLaserLever();
    if (wayOut.tap()) {
        item_pickPlaced->visible = true;
        setVisible({takePick, zadnji}, true);
    }
    takeThePick();
    followZooms(zooms);
    // The bridge stands at half the sum of both wheels, so one wound wheel brings it to 0.5 at
    // most and this crossing needs both.
    if (overBridge1Zoom->focused && bridgeStart->current > 0.9f) pushCamera(camOverBridge, {.speed = 2});
    climb();
}

// Dragging ------------------------------------------------------------------------------------------------------------

void turnKnob(InteractionEventType type, ElementRef knob) { dragRotate(type, knob, true, -1.25f, 20); }

void dragLasers(InteractionEventType type) {
    const bool commit = type == DragEnd;
    for (const Laser& laser : lasers) {
        // The drag is committed only when it ends; until then the offset is measured from where
        // the lever last rested.
        if (laser.mode->focused) stateOffset(laser.mode, difference.y * 2, commit);
    }
    if (rotatorLaserLeftLever->focused) {
        stateOffset(rotatorLaserLeftLever, -difference.x, commit);
        // The left lever runs against its laser. Lever 0 gives aim 1, on the first waterfall,
        // where init also starts the aim; lever 1 gives aim 0, within the range of the note's ice.
        laserLeftRotator->current = 1 - rotatorLaserLeftLever->current;
    }
    if (rotatorLaserRightLever->focused) {
        stateOffset(rotatorLaserRightLever, -difference.x, commit);
        laserRightRotator->current = rotatorLaserRightLever->current;
    }
}

void dragMechanisms(InteractionEventType type) {
    for (const Mechanism& mechanism : mechanisms) {
        if (!mechanism.wheel->focused) continue;
        turnKnob(type, mechanism.wheel);
        // Without its gear a wheel can still be turned, but nothing follows it, and
        // updateMechanism lets it run back after release.
        if (mechanism.placed->visible) mechanism.placed->current = mechanism.exists->current = mechanism.wheel->current;
    }
}

void dragDams(InteractionEventType type) {
    // The left dam cannot be worked while the second left waterfall is frozen. The lever item
    // moves along with the dam and can be taken only after the wheel has passed 0.8.
    if (!state.waterfallL2.IsFrozen() && damLeftWheel->focused) {
        turnKnob(type, damLeftWheel);
        damLeft->current = item_LeverLeft->current = damLeftWheel->current;
        if (damLeftWheel->current > 0.8f) {
            stampNow(damLeftWheel);
            stampNow(damLeft);
            damLeftWheel->usable = false;
            item_LeverLeft->usable = true;
        }
    }
    if (damRightWheel->focused) {
        turnKnob(type, damRightWheel);
        damRight->current = damRightWheel->current;
        if (damRightWheel->current > 0.8f) {
            stampNow(damRightWheel);
            stampNow(damRight);
            rightRotatorZoom->usable = false;
            damRightWheel->usable = false;
        }
    }
}

void dragLeftDoor(InteractionEventType type) {
    // This door needs no key or puzzle, just a pull past 0.8. Once stamped it ignores further
    // drags, so it cannot be shut again.
    if (wasStamped(doorLeft) || !doorLeft->focused) return;
    stateOffset(doorLeft, difference.y * 0.4f, type == DragEnd);
    if (doorLeft->current <= 0.8f) return;
    stampNow(doorLeft);
    insideLeftZoom->usable = true;
}

void drag(InteractionEventType type) {
    dragLasers(type);
    dragMechanisms(type);
    dragDams(type);
    dragLeftDoor(type);
}

// Every frame ---------------------------------------------------------------------------------------------------------

void updateIntro() {
    if (state.startCamWasTriggered) return;
    // The flag is saved by block, so a loaded game does not play the opening move again. The stack
    // limit has to follow the push, so that camMain is the furthest view the player can back out
    // to.
    state.startCamWasTriggered = true;
    pushCamera(camMain, {.via = {camStart}});
    limitCameraStackFromHere();
}

void updateLadders() {
    const struct {
        GridInputPuzzle* keypad;
        SceneElement ladders, action, zoom;
        const char* quest;
    } ladders[] = {
        {&state.gridInputPuzzle3, laddersRiseLeft, camPuzzle1LeftAction, laddersLeftZoom, "SolveKeypadLeft"},
        {&state.gridInputPuzzle4, laddersRiseRight, camPuzzle1RightAction, laddersRightZoom, "SolveKeypadRight"},
    };
    for (const auto& ladder : ladders) {
        // The stamp on the ladders marks the work as done. A solved keypad stays solved frame
        // after frame, and without this check the action camera would start again each time.
        if (!ladder.keypad->IsSolved() || wasStamped(ladder.ladders)) continue;
        stampNow(ladder.ladders, 1, 0.5f);
        showActionCamera(ladder.action, 1.5f, 0, 0.5f);
        ladder.zoom->usable = true;
        solveQuest(ladder.quest);
    }
}

void updateMechanism(const Mechanism& mechanism) {
    // A wheel being held is left to dragMechanisms. Judging it only after release means that
    // passing 0.8 by chance during a turn does not lock it.
    if (wasStamped(mechanism.wheel) || mechanism.wheel->focused) return;
    if (mechanism.placed->visible && mechanism.wheel->current > 0.8f) {
        // Whichever wheel locks second finds the other already stamped and solves the quest, so
        // the order in which the player winds them does not matter.
        if (stampNow(mechanism.wheel) && wasStamped(mechanism.otherWheel)) solveQuest("OpenBridge");
        stampNow(mechanism.placed);
        stampNow(mechanism.exists);
        mechanism.wheel->usable = false;
        if (mechanism.placed->soundActivate.isPlaying()) AudioPlayer::stop(mechanism.placed->soundActivate);
    } else {
        // A wheel released too early, or one without a gear, turns back to zero and takes its
        // gears along, and with them its share of the bridge's height.
        for (const ElementRef part : {mechanism.wheel.get(), mechanism.placed.get(), mechanism.exists.get()})
            stateTowards(part, 0, 1, true, false);
    }
}

void showEither(ElementRef shown, ElementRef hidden, bool swap) {
    // With swap false the first element shows, with swap true the second. Callers pass water
    // first, ice second and the frozen state as swap.
    shown->visible = !swap;
    hidden->visible = swap;
}

void updateBridge() {
    // A wheel counts only with its gear in place. Wheels at 1 and 0.6 give (1 + 0.6) * 0.5 = 0.8,
    // and the bridge moves towards that height and not straight to it, so it also sinks smoothly
    // when a wheel runs back.
    float height = 0;
    if (rightGearPlaced->visible) height += rightWheelStart->current;
    if (leftGearPlaced->visible) height += leftWheelStart->current;
    stateTowards(bridgeStart, height * 0.5f, 1, true, false);
}

void updateBoards() {
    // This runs every frame, so each reward relies on stampNow being true only at the first stamp.
    // The hider uncovers the second board, which init left unusable.
    if (state.rotatingSwap1.IsSolved() && stampNow(hiderLeft, 1, 1)) {
        showActionCamera(camRotatorAction, 2, 0, 0.5f);
        state.rotatingSwap2.usable = true;
        solveQuest("SolvePuzzle1");
    }
    // The first of the two door halves guards the whole step, and the second is stamped along with
    // it. The quest for the key is solved later, when the key is picked up.
    if (state.rotatingSwap2.IsSolved() && stampNow(handle2door1, 1, 1)) {
        stampNow(handle2door2, 1, 1);
        showActionCamera(camActionKey, 2, 0, 0.5f);
        item_Key->usable = true;
    }
    if (state.rotatingSwap3.IsSolved() && stampNow(door3)) item_Portalkey->usable = true;
}

void updateBeams(const Laser& laser) {
    const Mode mode = modeOf(laser);
    laser.hot->visible = mode == Mode::Hot;
    laser.cold->visible = mode == Mode::Cold;
    // Once let go, the mode lever glides to the nearer of two hotspots, so it does not rest in the
    // middle where the laser is off.
    if (!laser.mode->focused) {
        if (const Hotspot* nearest = pickHotspot(laser.mode, state.hotspot3))
            moveTowardsHotspot(laser.mode, *nearest, LevelTime::deltaTime * 2);
    }
}

void updateBackWaterfalls() {
    const struct {
        GridInputPuzzle* keypad;
        Waterfall* waterfall;
        const char* quest;
    } backs[] = {{&state.gridInputPuzzle1, &state.waterfallL3, "SolveKeypadLeft2"},
                 {&state.gridInputPuzzle2, &state.waterfallR3, "SolveKeypadRight2"}};
    for (const auto& back : backs) {
        Waterfall& waterfall = *back.waterfall;
        // A running waterfall is itself the sign that this step is done. As block saves the
        // waterfalls, loading a game does not repeat the camera or the quest.
        if (!back.keypad->IsSolved() || waterfall.IsOn()) continue;
        waterfall.TurnOn();
        showActionCamera(camWaterfallsAction, 0.7f, 0, 0.5f);
        solveQuest(back.quest);
    }
}

void updateDams() {
    const Waterfall &left = state.waterfallL2, &right = state.waterfallR2;
    const bool leftIce = left.IsOn() && left.IsFrozen(), rightIce = right.IsOn() && right.IsFrozen();
    showEither(waterLeft1, iceLeft1, leftIce);
    // The water behind a dam takes part only after that dam's wheel is stamped. Until then it
    // stays as init left it, with water shown and ice hidden.
    if (wasStamped(damLeftWheel)) showEither(waterLeft, iceLeft, leftIce);
    showEither(waterRight1, iceRight1, rightIce);
    if (wasStamped(damRightWheel)) showEither(waterRight, iceRight, rightIce);
}

// What a laser does to one target once it has dwelt on it.
struct Target {
    int laser;
    float low, high;
    int slot;
    void (*hot)();
    void (*cold)();
    // Only the waterfalls' rows run while the note's ice is cracked.
    bool isNoteIce = false;
};

// Called every frame while the hot beam stays on, so melting may repeat but the gear is freed
// once. The stamp on the gear is the mark, and it holds even if the waterfall is frozen and melted
// again.
void meltL1() {
    state.waterfallL1.Melt();
    iceTop->visible = false;
    if (wasStamped(item_gearPickupLeft)) return;
    showActionCamera(camGearLeftAction, 1.5f, 0, 0.5f);
    stampNow(item_gearPickupLeft, 1, 0.25f);
    setUsable({item_gearPickupLeft, gearPickupZoom}, true);
}
void freezeL1() {
    state.waterfallL1.Freeze();
    iceTop->visible = true;
}
// The camera is shown once per waterfall and only if it is running, so freezing a dry one does not
// use the showing up. The flag is a reference into state, where block saves it.
void freezeBack(Waterfall& waterfall, bool& shown, ElementRef action) {
    waterfall.Freeze();
    if (shown || !waterfall.IsOn()) return;
    showActionCamera(action, 2, 0, 0.5f);
    shown = true;
}
void crackNoteIce() {
    for (const ElementRef ice : {note2Ice1, note2Ice2, note2Ice3}) stampNow(ice);
    showActionCamera(camNote2Action, 3.5f, 0, 0.5f);
    note2->usable = true;
    // Stamping the note is what ends this action: updateTargets skips the note's row from then on,
    // so the camera shows once.
    stampNow(note2, 0.3f, 0.6f);
}

// Both bounds are exclusive, and the outer ranges reach to 2 and -1 so that aims of exactly 1 and
// 0 still fall inside. The ranges of one laser must not overlap, so that it acts on one target at
// a time. The slot picks the dwell counter; the note's ice shares slot 2 with the third left
// waterfall.
const Target targets[] = {
    {LeftLaser, 0.9f, 2, 0, meltL1, freezeL1},
    {LeftLaser, 0.47f, 0.57f, 1, [] { state.waterfallL2.Melt(); }, [] { state.waterfallL2.Freeze(); }},
    {LeftLaser, 0.17f, 0.25f, 2, [] { state.waterfallL3.Melt(); },
     [] { freezeBack(state.waterfallL3, state.L3ActionCameraFreezeShown, camBackActionL); }},
    {LeftLaser, -1, 0.01f, 2, crackNoteIce, nullptr, true},
    {RightLaser, 0.9f, 2, 3, [] { state.waterfallR1.Melt(); }, [] { state.waterfallR1.Freeze(); }},
    {RightLaser, 0.33f, 0.44f, 4, [] { state.waterfallR2.Melt(); }, [] { state.waterfallR2.Freeze(); }},
    {RightLaser, -1, 0.05f, 5, [] { state.waterfallR3.Melt(); },
     [] { freezeBack(state.waterfallR3, state.R3ActionCameraFreezeShown, camBackActionR); }},
};

void updateTargets() {
    for (const Target& target : targets) {
        if (target.isNoteIce && wasStamped(note2)) continue;
        const Laser& laser = lasers[target.laser];
        const float aim = laser.aim->current;
        if (aim <= target.low || aim >= target.high) continue;
        float& dwell = state.laserTimeOnWaterfall[target.slot];
        const Mode mode = modeOf(laser);
        void (*action)() = mode == Mode::Hot ? target.hot : mode == Mode::Cold ? target.cold : nullptr;
        // A mode lever between its ends, or a cold beam on the note's ice, clears the count, so
        // the next action there needs the full dwell.
        if (!action) {
            dwell = 0;
            continue;
        }
        dwell += LevelTime::deltaTime;
        // The comparison is strict: with frames of 0.125 seconds, four add up to 0.5 and do
        // nothing, and the fifth acts. The action then runs on every further frame, so each one
        // must bear being repeated.
        if (dwell > TIME_NEEDED_TO_ACTIVATE) action();
    }
}

void updatePortalWater() {
    const bool left = state.waterfallL3.IsOn(), right = state.waterfallR3.IsOn();
    float& height = state.portalWaterHeight;
    // The level goes through 0.5 even if both waterfalls are on at once: one frame lifts it from 0
    // to 0.5 and the next to 1, each with the sound. The exact comparisons hold because only 0,
    // 0.5 and 1 are ever assigned and block refuses other values.
    if (height == 0.5f && left && right) {
        height = 1;
        AudioPlayer::play(waterBack2->soundCustom);
    } else if (height == 0 && (left || right)) {
        height = 0.5f;
        AudioPlayer::play(waterBack2->soundCustom);
    }
    // Ice and water rise together, including whichever is hidden, so the swaps below show the ice
    // at the level the water has reached.
    for (const ElementRef water : {waterBack1, waterBack2, waterBack3, iceBack1, iceBack2, iceBack3})
        stateTowards(water, height, 1, true, false);

    const bool leftIce = state.waterfallL3.IsFrozen(), rightIce = state.waterfallR3.IsFrozen();
    showEither(waterBack1, iceBack1, leftIce);
    showEither(waterBack3, iceBack3, rightIce);
    showEither(waterBack2, iceBack2, leftIce && rightIce);
    // Worked out afresh each frame, so melting either back waterfall closes the way to the portal
    // again.
    portalZoom->usable = leftIce && rightIce;
}

void update() {
    // Loading only raises the flag; the water is shown at the first update after it, and the flag
    // is then cleared so this happens once.
    if (state.justRestored) {
        for (Waterfall* waterfall : state.waterfalls()) waterfall->showRestoredWater();
        state.justRestored = false;
    }
    if (runEnded(keyPlaced) && stampNow(doorRight)) insideRightZoom->usable = true;
    if (wasStamped(damLeftWheel)) leftIceHint->visible = true;
    if (wasStamped(damRightWheel)) rightIceHint->visible = true;
    updateIntro();
    updateLadders();
    for (const Mechanism& mechanism : mechanisms) updateMechanism(mechanism);
    showEither(leftWaterStart, leftIceStart, state.waterfallL1.IsFrozen());
    showEither(rightWaterStart, rightIceStart, state.waterfallR1.IsFrozen());
    // The mechanisms come before the bridge so that it follows the wheels of this frame. In the
    // same way updateTargets comes before updatePortalWater, so fresh ice opens or closes the
    // portal without a frame's delay.
    updateBridge();
    updateBoards();
    for (const Laser& laser : lasers) updateBeams(laser);
    updateBackWaterfalls();
    updateDams();
    updateTargets();
    updatePortalWater();
    wayOut.update();
}

}  // namespace

void init() {
    objects.initLevel();
    initQuests(quests);
    // Clears what an earlier visit left behind. It has to come before the boards, keypads and
    // waterfalls are built, since those are written into state.
    state = {};
    leftWaterStart->visible = false;
    leftIceStart->visible = true;
    initItems({{"GearLeft", item_gearPickupLeft, {0, 0, 0, -168.5f, -154.8f, -51, 7}},
               {"GearRight", item_gearRightPickup, {0, 0, 0, -168.5f, -154.8f, -51, 9}},
               {"Key", item_Key, {0, 0, 0, -57.5f, -123.1f, -62.2f, 18}},
               {"Lever", item_LeverLeft, {0, 0, 0, 24.9f, -186.3f, -227.8f, 13}},
               {"PortalKey", item_Portalkey, {0, 0, 0, -25.495f, 100.191f, -160.275f, 17.5f}},
               {"PickPlaced", item_pickPlaced, {0, 0, 0, -133.993f, 207.585f, 114.024f, 35.74088f}}});
    for (const ElementRef beam : {laserBeamRightCold, laserBeamLeftCold, laserBeamRightHot, laserBeamLeftHot})
        beam->laserMaxLength = 500;
    // The three tables are matched to the state by position alone, so each needs at least as many
    // entries as its count, in the same order.
    for (int b = 0; b < boardCount; ++b) *state.boards()[b] = buildBoard(boardPlan(b));
    for (int k = 0; k < keypadCount; ++k) *state.keypads()[k] = buildKeypad(keypadPlans[k]);
    for (int w = 0; w < waterfallCount; ++w) *state.waterfalls()[w] = buildWaterfall(waterfallPlans[w]);
    state.hotspot3 = regularHotspots(2);

    camMain->cameraType = camLeftInside->cameraType = CameraType::LookX50;
    camOverBridge->cameraType = CameraType::LookX100;
    camOverBridge2->cameraType = CameraType::LookX150;

    // Each of these opens later: the ladders in updateLadders, the left house in dragLeftDoor, the
    // right one in update, the gear in meltL1 and the portal in updatePortalWater.
    setUsable({laddersLeftZoom, laddersRightZoom, insideLeftZoom, insideRightZoom, gearPickupZoom, portalZoom}, false);
    takePick->visible = false;
    wayOut.init();
    setUsable({item_Portalkey, item_LeverLeft, item_Key, note2}, false);
    setVisible({rotatorLaserLeftLever, leftGearPlaced, rightGearPlaced, keyPlaced, item_pickPlaced}, false);
    // Aim 1 lies in the first target's range and mode 1 is cold, so the first left waterfall
    // freezes after the dwell without the player doing anything. The committed value is set too,
    // so that a first drag starts from 1.
    for (const ElementRef start : {laserLeftRotator, lLHotCold}) start->current = start->commited = 1;
    state.rotatingSwap2.usable = false;
    setVisible({leftIceHint, rightIceHint, iceLeft, iceLeft1, iceRight, iceRight1}, false);
    setVisible({waterLeft, waterLeft1, waterRight, waterRight1}, true);
    pushCamera(camStart);
    initSounds();
    initWalks(walks);
}

void processEvent(InteractionEventType type) {
    // The puzzles and waterfalls see each event before the script does, so update already finds a
    // keypad or board solved by the same event.
    for (RotatingSwapPuzzle* board : state.boards()) board->Process(type);
    for (GridInputPuzzle* keypad : state.keypads()) keypad->Process(type);
    for (Waterfall* waterfall : state.waterfalls()) waterfall->Process(type);
    route(type, drag, tap, update);
}

// The intro, the boards, the keypads, the waterfalls, the water before the portal (which only ever rises by halves),
// each laser's dwell, and the two action cameras of the back waterfalls.
void block(Archive& archive) {
    // The same function saves and loads, so the order of these calls is the layout of the saved
    // data. Moving, adding or dropping one makes existing saves unreadable.
    archive(state.startCamWasTriggered);
    for (RotatingSwapPuzzle* board : state.boards()) archive(*board);
    for (GridInputPuzzle* keypad : state.keypads()) archive(*keypad);
    for (Waterfall* waterfall : state.waterfalls()) archive(*waterfall);
    archive(state.portalWaterHeight);
    // updatePortalWater compares for exactly 0 and 0.5, so a loaded height such as 0.3 would never
    // rise again.
    archive.require(contains(List<float>{0, 0.5f, 1}, state.portalWaterHeight),
                    "the water before the portal stands at no height it rises to");
    // As a record of its own, so that a longer list is refused rather than cut short.
    struct {
        // A reference, so loading writes straight into the counters in state. The check also turns
        // down a value that is not a number, since comparing it with 0 is false.
        Array<float, 6>& seconds;
        void record(Archive& nested) {
            nested(seconds);
            for (const float dwell : seconds) nested.require(dwell >= 0, "a laser has dwelt less than no time");
        }
    } dwells{state.laserTimeOnWaterfall};
    archive(dwells);
    archive(state.L3ActionCameraFreezeShown, state.R3ActionCameraFreezeShown);
    if (archive.loading()) state.justRestored = true;
}

}  // namespace vellaro::Level51
