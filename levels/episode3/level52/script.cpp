// The frozen monastery. Two rows of pillars lift the front gate; four columns turned to one quarter open the first
// temple, whose two boards of falling pieces give a way on and a triangle; the triangle opens the side temple and its
// board opens the walkways to the tower, whose board opens the tower. Three rings in the tower line up a laser that
// opens the middle gate to the inner temple, whose board and two boxes of risers give the bell key. Three rings of the
// bell open the end door to the portal. A secret door, pushed open four times, leads to the portal key, and a note
// waits under a cover that a held button slides away.
#include "levels/episode3/level52/script.h"

#include <algorithm>

namespace vellaro::Level52 {
namespace {

using namespace LevelBase52;

// The order is that of the list init hands to initItems; pickups, useItems and wayOut name the
// items by these values.
enum Items { Triangle, BellKey, PortalKey };

// Quests are closed by these same strings, in solveQuest calls, outcomes, pickups and wayOut, and
// the compiler does not check that they agree: a renamed quest must change in both places.
const Quests quests{"SolveFirstDoorLeftPuzzle",
                    "SolveFirstDoorRightPuzzle",
                    "SolveRotatingPillar",
                    "SolveDropPuzzle1",
                    "SolveDropPuzzle2AndGetTriangle",
                    "GetPortalKey",
                    "SolveDropPuzzle3",
                    "SolveDropPuzzle4",
                    "OpenLaserDoor",
                    "SolveDropPuzzle5",
                    "SolveBoxPuzzle1",
                    "SolveBoxPuzzle2AndGetBellKey",
                    "OpenPortalDoor",
                    "UseKey"};

// The columns' quarter turns.
const Hotspots hotspots5 = regularHotspots(4);
// The columns turn this much of a turn a second while held, and settle at this speed once let go.
constexpr float columnTurnRate = 0.2f, columnSettleSpeed = 0.5f;
// The secret door must be pushed open this many times.
constexpr int secretOpenings = 4;
// ringBell stops counting here, answerBell opens the end door fully at this count, and block takes
// it as the upper bound of a saved one.
constexpr int bellRings = 3;

const GatePortal wayOut{portalGate, zadnji, portalKeyHit, item_portalKeyPlaced, camPortalThrough, PortalKey, "UseKey"};

// portal2Zoom is not in this table because its way depends on how far the end door has opened; tap
// handles it.
const Zoom zooms[] = {
    {startClick1Zoom, camBridge, {camStartVia1}, 4},
    {startClick2Zoom, camBridge2, {camBridge1}, 4},
    {startClick3Zoom, camGates, {camBridge3}, 2},
    {startUpZoom, camFrontal, {}, 2},
    {startLeftZoom, camFrontLeft, {}, 2},
    {startRightZoom, camFrontRight, {}, 2},
    {startLeftInsideZoom, camPuzzleStartLeft, {}, 2},
    {startRightInsideZoom, camPuzzleStartRight, {}, 2},
    {startMidZoom, camCentral, {camStartMidVia}, 2},
    {templeSideZoom, camTempleSideFront, {camTempleSideVia1, camTempleSideVia2}, 2},
    {courtRightZoom, camRightDoor, {camRightVia0, camRightVia}, 2.3f},
    {upStairsStartZoom, camUp1, {}, 3},
    {templeFrontZoom, camTemple1Door, {}, 2},
    {columnCenterZoom, camColumn, {}, 2},
    {upStairs2Zoom, camUp2, {camUpVia1, camUpVia2}, 2},
    {goBellZoom, camBellDoor, {camBellVia1, camBellVia2}, 1.5f},
    {bellInZoom, camBell, {camLaddersVia1, camLaddersVia2}, 1.5f},
    {goTopDoorZoom, camBigDoor, {}, 1.5f},
    {portalZoom, camPortal, {}, 1.5f},
    {goInTopZoom, camTopIn, {}, 2},
    {goRotators1Zoom, camInsideTop, {}, 2},
    {goRotatorsZoom, camRisers1, {}, 2},
    {hint1TopGoZoom, canHintBack, {}, 2},
    {goRotators2Zoom, camRisers2, {camViaInsideTop}, 2},
    {hint2TopGoZoom, canHintBack2, {}, 2},
    {keyMidTopZoom, camTopKey, {}, 2},
    {templeSideInZoom, camTempleInsideSmall, {}, 2},
    {templeSideWindowsZoom, camWindowsInside, {}, 2},
    {puzzle3Zoom, camPuzzle3, {}, 2},
    {walkway1Zoom, camOutVia1, {camOutVia0}, 2},
    {walkway0Zoom, camOutVia3, {camOutVia2}, 2},
    {walkway2Zoom, camPuzzle4, {camOutVia4}, 2},
    {towerZoom, camTowerOut, {camTowerVia}, 2},
    {towerInZoom, camTowerInterior, {camTowerOutVia}, 2},
    {towerRotoZoom, camGrabbers, {}, 2},
    {towerInLaserZoom, camLaserTower, {}, 2},
    {goTempleYardZoom, camTempleInside, {camTempleInsideVia}, 2},
    {t1InsideGoZoom, camTemple1Inside, {}, 2},
    {t1HandleZoom, camHandle2, {}, 2},
    {t1InsideLeftZoom, camt1InsideLeftVia, {}, 2},
    {t1PuzzleLeftZoom, camt1InsideLeft, {}, 2},
    {t1InsideRightZoom, camt1InsideRight, {camt1InsideRightVia}, 2},
    {insideLaddersZoom, camLaddersUp2, {camLaddersUp1}, 2},
    {topBridgeZoom, camDoorSecret, {}, 2},
    {secretZoom, camPortalKey, {}, 1},
};

// The first row has no view to come from: it is the arrival at camStart, which init pushes as the
// first camera.
const Walk walks[] = {
    {{}, camStart, AudioLib::snowWalkDeep},
    {camStart, camBridge, AudioLib::snowRunDeep},
    {camBridge2, camGates, AudioLib::snowRockRun},
    {camBridge, camBridge2, AudioLib::rockRun},
    {camFrontal, camFrontRight, AudioLib::rockRun},
    {camCentral, camRightDoor, AudioLib::rockRun},
    {camCentral, camTempleSideFront, AudioLib::rockRun},
    {camTempleInsideSmall, camOutVia1, AudioLib::rockRun},
    {camOutVia1, camOutVia3, AudioLib::rockRun},
    {camOutVia3, camPuzzle4, AudioLib::rockRun},
    {camPuzzle4, camTowerOut, AudioLib::rockRun},
    {camCentral, camUp1, AudioLib::rockRun},
    {camUp1, camTempleInside, AudioLib::rockRun},
    {camUp1, camUp2, AudioLib::rockRun},
    {camUp2, camBellDoor, AudioLib::rockRun},
    {camBellDoor, camBell, AudioLib::rockRun},
    {camUp2, camBigDoor, AudioLib::rockRun},
    {camRightDoor, camLaddersUp2, AudioLib::rockRun},
    {camGates, camFrontal, AudioLib::rockWalk},
    {camFrontal, camFrontLeft, AudioLib::rockWalk},
    {camFrontLeft, camPuzzleStartLeft, AudioLib::rockWalk},
    {camFrontRight, camPuzzleStartRight, AudioLib::rockWalk},
    {camFrontal, camCentral, AudioLib::rockWalk},
    {camCentral, camColumn, AudioLib::rockWalk},
    {camCentral, camTemple1Door, AudioLib::rockWalk},
    {camTemple1Door, camTemple1Inside, AudioLib::rockWalk},
    {camTemple1Inside, camt1InsideLeftVia, AudioLib::rockWalk},
    {camt1InsideLeftVia, camt1InsideLeft, AudioLib::rockWalk},
    {camTemple1Inside, camt1InsideRight, AudioLib::rockWalk},
    {camTemple1Inside, camHandle2, AudioLib::rockWalk},
    {camLaddersUp2, camDoorSecret, AudioLib::rockWalk},
    {camDoorSecret, camPortalKey, AudioLib::rockWalk},
    {camTempleSideFront, camTempleInsideSmall, AudioLib::rockWalk},
    {camTempleInsideSmall, camWindowsInside, AudioLib::rockWalk},
    {camTempleInsideSmall, camPuzzle3, AudioLib::rockWalk},
    {camTowerOut, camTowerInterior, AudioLib::rockWalk},
    {camTowerInterior, camLaserTower, AudioLib::rockWalk},
    {camTowerInterior, camGrabbers, AudioLib::rockWalk},
    {camTempleInside, camTopIn, AudioLib::rockWalk},
    {camTopIn, camInsideTop, AudioLib::rockWalk},
    {camInsideTop, camRisers1, AudioLib::rockWalk},
    {camTopIn, camRisers2, AudioLib::rockWalk},
    {camTopIn, camTopKey, AudioLib::rockWalk},
    {camBigDoor, camPortal, AudioLib::rockWalk},
    {camPortal, camPortalThrough, AudioLib::rockWalk},
    {camBigDoor, camPrePortal, AudioLib::rockWalk},
    {camPrePortal, camBell, AudioLib::rockWalk},
    {camPrePortal, camPortal, AudioLib::rockWalk},
};

// Doors and levers that follow the finger and, pulled past seven tenths, let go of it and open the rest of the way by
// themselves. A partner moves with it.
struct PullOpen {
    SceneElement element;
    // State gained for each unit of vertical drag; the sign says which way to pull. From 0, a rate
    // of 0.5 and a drag of 1.5 give 0.75, past pulledOpen, while a rate of -0.5 needs a drag of
    // -1.5.
    float rate;
    // Made usable at the moment the element lets go of the finger, not when it has finished
    // opening.
    List<SceneElement> opens;
    SceneElement partner = {};
};
const PullOpen pullOpens[] = {
    {gateStartLeft, 0.5f, {startLeftInsideZoom}},
    {gateStartRight, 0.5f, {startRightInsideZoom}},
    {doorTempleLeft, 0.4f, {goRotators1Zoom, hint1TopGoZoom}},
    {towerOutDoors, 0.5f, {towerInZoom}},
    {doorT1left, 0.5f, {t1PuzzleLeftZoom}},
    {portalKeyLever, -0.5f, {item_portalKey}, portalRiser},
};
// pullOpen compares this with the live state, in the middle of a drag; shakeDoorOpen compares it
// with the committed state.
constexpr float pulledOpen = 0.7f;

// What each board and box opens the first time it is done, in the order they are looked at.
struct Outcome {
    // A plain function pointer: the lambdas capture nothing and read the global state at each
    // call, so the table stays valid when init replaces that state.
    bool (*done)();
    // The first door doubles as the record that the row has happened, since openByPuzzles skips a
    // row whose door was stamped. The second may be empty.
    SceneElement door, secondDoor;
    // Handed to stampNow for both doors. A negative value there runs an element back, as
    // followLaserLever does with the middle gate.
    float direction;
    SceneElement camera;
    // Read only when there is a camera; rows without one leave it at 0.
    float seconds;
    List<SceneElement> opens;
    // Null where the quest closes later, when the item behind the doors is picked up.
    const char* quest;
};
// Holds an answer back until movement has ended as well. It takes any puzzle type with these two
// fields, here pillars, falling pieces and risers; a DropPuzzle sets solved only once its pieces
// rest.
template <class Puzzle>
bool finished(const Puzzle& puzzle) {
    return puzzle.solved && !puzzle.animating;
}
const Outcome outcomes[] = {
    {[] { return finished(state.dropPuzzle1); }, doorT1Right, {}, 1, camInsideLeftAction, 2, {}, "SolveDropPuzzle1"},
    {[] { return finished(state.dropPuzzle2); }, handle2door1, handle2door2, 1, camHandle2, 2, {item_tri}, nullptr},
    {[] { return finished(state.dropPuzzle3); },
     doorTempleSideInterior,
     {},
     1,
     camPuzzle3Action,
     1,
     {walkway1Zoom},
     "SolveDropPuzzle3"},
    {[] { return finished(state.dropPuzzle4); }, doorOutside, {}, 1, {}, 0, {towerZoom}, "SolveDropPuzzle4"},
    {[] { return finished(state.dropPuzzle5); },
     doorOutTemple,
     {},
     1,
     {},
     0,
     {goInTopZoom, goRotators1Zoom},
     "SolveDropPuzzle5"},
    {[] { return finished(state.boxPuzzle1); },
     doorTempleInRight,
     {},
     0.8f,
     camActionRot,
     1,
     {goRotators2Zoom},
     "SolveBoxPuzzle1"},
    {[] { return finished(state.boxPuzzle2); },
     handle3door1,
     handle3door2,
     0.8f,
     camTopKey,
     2,
     {item_keyBell},
     nullptr},
};

// All three start unusable. The triangle and the bell key are released by rows of outcomes, the
// portal key by pulling portalKeyLever.
const Pickup pickups[] = {
    {item_tri, Triangle, "SolveDropPuzzle2AndGetTriangle"},
    {item_keyBell, BellKey, "SolveBoxPuzzle2AndGetBellKey"},
    {item_portalKey, PortalKey, "GetPortalKey"},
};

void initSounds() {
    // Minimum and maximum distances for the sounds that must carry further: 500 for the front
    // gate, the inner temple's right door and the middle gate, 1000 for the end door.
    const Reach far500{Sound::DEFAULT_MIN_DISTANCE, 500}, far1000{Sound::DEFAULT_MIN_DISTANCE, 1000};
    for (const ElementRef button : {note2Button, p1Reset, p2reset, p3reset, p4reset, p5eset})
        button->soundActivate = once(AudioLib::rockDragShort);
    const Sound slide4 = once(AudioLib::rockSlide_04_V3), slide5 = once(AudioLib::rockSlide_05_V3);
    for (const ElementRef stone : {note2Hider, handle2door1, leverLaserLeft, handle3door1, portalKeyLever})
        stone->soundSlide = slide4;
    for (const SceneList& plates : {startLefttRotatorList, startRightRotatorList}) {
        for (const ElementRef plate : plates) plate->soundSlide = slide4;
    }
    for (const ElementRef stone : {gateStartLeft, gateStartRight, doorT1left, towerOutDoors, doorSecret1})
        stone->soundSlide = slide5;
    for (const SceneList& risers : {riserP1_List, riserP2_List}) {
        for (const ElementRef riser : risers) riser->soundSlide = slide5;
    }
    for (const ElementRef gate : {gateFront, doorTempleInRight})
        gate->soundSlide = once(AudioLib::rockSlide_05_V3, 1, far500);
    doorEnd->soundSlide = once(AudioLib::rockSlide_05_V3, 1, far1000);
    for (const ElementRef cover : {reset1Hider, reset2Hider, reset3Hider, reset4Hider, reset5Hider})
        cover->soundSlide = Sound(AudioLib::rockSlide_05_V3, 0.5f);
    for (const SceneList& pillars : {leftPuzzleRotList, rightPuzzleRotList}) {
        for (const ElementRef pillar : pillars) pillar->soundSlide = once(AudioLib::rockSlide_07_V3);
    }
    doorTempleLeft->soundSlide = once(AudioLib::rockSlide_02_V3);
    column4->soundLoop = Sound(AudioLib::rockSlide_02_V3, 0.5f);
    for (const ElementRef ring : {empR1, empR2, empR3, empShaker1_1, empShaker1_2})
        ring->soundSlide = once(AudioLib::rockSlide_03_V3);
    for (const ElementRef handle : shaker1_List) handle->soundSlide = once(AudioLib::smallMechanism_01);
    for (const ElementRef beam : {laserBeamLeft, laserDoorBig})
        beam->soundActivate = Sound(AudioLib::laserTurnOn, 0.2f);
    // The holder's loop is the hum that alignRings keeps muted until the beam across the tower
    // shows.
    for (const ElementRef beam : {laserBeamLeft, laserDoorBig, laserDoorHolder})
        beam->soundLoop = Sound(AudioLib::laserLoop, 0.2f);
    for (const ElementRef door : {doorTempleFront, doorT1Right, doorTempleSide1, doorTempleSideInterior, doorOutside,
                                  doorOutTemple, frontDoorRight, doorBell})
        door->soundActivate = once(AudioLib::doorLarge_01_V3);
    largeGateMid->soundActivate = once(AudioLib::doorLarge_01_V3, 1, far500);
    for (const ElementRef placed : {triPlaced, keyBellDoorPlaced})
        placed->soundActivate = once(AudioLib::useSmall_01_V3);
    bell->soundActivate = once(AudioLib::bigBell2);

    wayOut.init();
    // The portal is heard from further off than most.
    for (Sound* far : {&portalGate->soundLoop, &item_portalKeyPlaced->soundActivate, &zadnji->soundActivate}) {
        far->minDistance = 100;
        far->maxDistance = 200;
    }
}

// Puts the columns on four different quarters, so that checkColumns cannot find them equal before
// the player has turned one.
void initColumns() {
    // Repeating lets a state run past 1 and begin again at 0, as something that turns full circle
    // needs.
    for (const ElementRef turning : {empBoxes.get(), column1.get(), column2.get(), column3.get(), column4.get()})
        turning->repeatMode = RepeatMode::Repeat;
    const float starts[] = {0.25f, 0, 0.75f, 0.5f};
    for (int i = 0; i < columnList.size(); ++i) {
        columnList[i]->dragPriority = true;
        // The start times 4 is the index of the quarter: 0.25 gives 1, 0 gives 0, 0.75 gives 3 and
        // 0.5 gives 2. The array needs an entry for every column in the list.
        currentToHotspot(columnList[i], hotspots5[roundToInt(starts[i] * 4)]);
    }
    // The boxes on the column's top turn for ever.
    stampNow(empBoxes, columnTurnRate);
}

// Drags -------------------------------------------------------------------------------------------------------------

void pullOpen(const PullOpen& pull, bool commit) {
    if (!pull.element->focused) return;
    stateOffset(pull.element, pull.rate * difference.y, commit);
    if (pull.partner) stateOffset(pull.partner, pull.rate * difference.y, commit);
    if (pull.element->current <= pulledOpen) return;
    // From here the stamp carries the element on. Dropping the focus ends the drag, or the finger
    // would keep setting the state against it, and clearing usable keeps it from being grabbed
    // again.
    stampNow(pull.element);
    if (pull.partner) stampNow(pull.partner);
    pull.element->focused = false;
    pull.element->usable = false;
    for (const SceneElement& way : pull.opens) way->usable = true;
}

// A held column turns at its own pace, whatever the finger does; let go, it stays where it is until it settles.
void turnColumns(bool released) {
    // Once solved, the columns ignore the finger, so the alignment that opened the temple cannot
    // be undone.
    if (state.columnSolved) return;
    for (const ElementRef column : columnList) {
        if (!column->focused) continue;
        if (released) {
            unstamp(column);
        } else {
            // At 0.2 of a turn a second, a quarter takes 1.25 seconds of holding.
            stampNow(column, columnTurnRate);
        }
    }
}

// The secret door gives way only to a push upwards, and only until it is half open.
void pushSecretDoor(bool commit) {
    // From 0.5 on openSecretDoor runs the door, so the finger must no longer set it. The latest
    // movement decides whether this is an upward push; the leaves then follow the whole drag.
    if (!doorSecret1->focused || doorSecret1->current >= 0.5f || differenceFrame.y <= 0.01f) return;
    for (const ElementRef leaf : doorSecretList) stateOffset(leaf, difference.y, commit);
}

void drag(InteractionEventType type) {
    // True only for the event that ends a drag; until then the states merely follow the finger.
    const bool commit = type == DragEnd;
    const float dx = difference.x, dy = difference.y;
    // The two handles are pulled opposite ways: from 0, a dy of 1.5 brings the first to 0.75, and
    // the second needs -1.5 for the same.
    if (shaker1_1->focused) stateOffset(empShaker1_1, dy * 0.5f, commit);
    if (shaker1_2->focused) stateOffset(empShaker1_2, dy * -0.5f, commit);
    for (const PullOpen& pull : pullOpens) pullOpen(pull, commit);
    turnColumns(commit);
    // rGList holds the grips that take the finger and empRList the rings that turn, paired by
    // index, so both lists must keep the same order.
    for (int i = 0; i < empRList.size(); ++i) {
        if (rGList[i]->focused) stateOffset(empRList[i], dx * -0.5f, commit);
    }
    if (leverLaserLeft->focused) {
        // Lever and holder get the same offset and stay in step; followLaserLever reads the lever
        // alone.
        stateOffset(leverLaserLeft, dx * -0.5f, commit);
        stateOffset(laserDoorHolder, dx * -0.5f, commit);
    }
    pushSecretDoor(commit);
}

// Taps --------------------------------------------------------------------------------------------------------------

void useItems() {
    // Each place acts only while its own item is in use. The item is then taken away and its
    // placed copy shown instead.
    if (triPlace->focused && usingItem(Triangle)) {
        removeUsedItem();
        stampNow(doorTempleSide1, 0.8f);
        showActionCamera(camTempleSideFront, 0.6f, 0, 0.5f);
        templeSideInZoom->usable = true;
        triPlaced->visible = true;
    }
    if (placeKeyBell->focused && usingItem(BellKey)) {
        removeUsedItem();
        stampNow(doorBell);
        bellInZoom->usable = true;
        keyBellDoorPlaced->visible = true;
    }
}

// A ring swings the bell once from rest to its end; a tap during a swing, or after the third, does nothing.
void ringBell() {
    if (!bell->focused || state.bellClickCount >= bellRings || isAnimating(bell)) return;
    for (const ElementRef swinging : {bell, bellBell}) {
        // The last swing left both parts stamped and at their end. Both are cleared so that the
        // new stamp runs from rest again.
        stateSet(swinging, 0, true);
        unstamp(swinging);
        stampNow(swinging, 0.3f);
    }
    // Counted as the swing begins; answerBell waits until it has ended before it moves the door.
    ++state.bellClickCount;
}

void tap() {
    followZooms(zooms);
    // The first two rings bring the end door only to 0.1 and 0.2, so this way works only after the
    // third has carried it past 0.9.
    if (portal2Zoom->focused && doorEnd->current > 0.9f) pushCamera(camPrePortal, {.speed = 2});
    takePickups(pickups);
    useItems();
    ringBell();
    wayOut.tap();
}

// Every frame -------------------------------------------------------------------------------------------------------

// Each row of pillars closes its quest once; one lifts the gate a fifth of the way, both open it.
void openFrontGate() {
    // The rows are counted anew each frame from the puzzles; the saved flags only keep a quest
    // from closing twice.
    int rows = 0;
    if (finished(state.pillarsPuzzle1)) {
        if (!std::exchange(state.finishedPillarsPuzzle1, true)) solveQuest("SolveFirstDoorLeftPuzzle");
        rows = 1;
    }
    if (finished(state.pillarsPuzzle2)) {
        ++rows;
        if (!std::exchange(state.finishedPillarsPuzzle2, true)) solveQuest("SolveFirstDoorRightPuzzle");
    }
    if (rows == 2 && !wasStamped(gateFront)) {
        showActionCamera(camFrontal, 0.6f, 0, 0.5f);
        stampNow(gateFront);
        startMidZoom->usable = true;
    } else if (rows == 1) {
        // The gate is at 0 only before its first lift, so the camera shows that once and not in
        // every frame.
        if (gateFront->current == 0) showActionCamera(camFrontal, 0.6f, 0, 0.5f);
        stateTowards(gateFront, 0.2f, 0.7f, true, false);
    }
}

// Both handles pulled out past seven tenths open the door beside them.
void shakeDoorOpen() {
    // Tested before the loop below, so the door starts in the update after the second handle is
    // stamped. The call to stampNow must stay last in the condition: it moves the door, and must
    // not run before both handles are out.
    if (wasStamped(empShaker1_2) && wasStamped(empShaker1_1) && stampNow(frontDoorRight))
        insideLaddersZoom->usable = true;
    const std::pair<SceneElement, SceneElement> shakers[] = {{empShaker1_2, shaker1_2}, {empShaker1_1, shaker1_1}};
    for (const auto& [shaker, handle] : shakers) {
        // The committed state counts, so a handle must be let go beyond 0.7; one left at 0.6 stays
        // usable and can be pulled on.
        if (shaker->commited <= pulledOpen) continue;
        stampNow(shaker);
        handle->usable = false;
    }
}

// Looks at every row in each frame, since nothing here fixes the order in which puzzles are done.
// Stamping the door is what makes a row happen only once.
void openByPuzzles() {
    for (const Outcome& outcome : outcomes) {
        if (!outcome.done() || wasStamped(outcome.door)) continue;
        stampNow(outcome.door, outcome.direction);
        if (outcome.secondDoor) stampNow(outcome.secondDoor, outcome.direction);
        if (outcome.camera) showActionCamera(outcome.camera, outcome.seconds, 0, 0.5f);
        for (const SceneElement& way : outcome.opens) way->usable = true;
        if (outcome.quest) solveQuest(outcome.quest);
    }
}

// Asked each frame instead of on a tap, so the cover starts to slide while the button is still
// held down.
void uncoverNote() {
    if (!note2Button->focused) return;
    stampNow(note2Button);
    stampNow(note2Hider);
}

bool anyFocused(const Elements& elements) {
    return std::ranges::any_of(elements, [](ElementRef one) { return one->focused; });
}

// Let go, the columns settle on their quarters; when all four show the same one, the temple opens.
void checkColumns() {
    // While any column is held, none settles and none is compared, so turning one past a matching
    // quarter does not open the temple.
    if (wasStamped(doorTempleFront) || anyFocused(columnList)) return;
    // At half a turn a second, a column an eighth of a turn from its quarter needs 0.25 seconds.
    for (const ElementRef column : columnList)
        moveTowardsHotspot(column, *pickHotspot(column, hotspots5), columnSettleSpeed * LevelTime::deltaTime);
    // Neighbours are compared with each other and not with a fixed answer, so any quarter will do
    // if all share it. Columns at 0.25, 0.25, 0.5 and 0.25 fail at the second pair.
    for (int i = 1; i < columnList.size(); ++i) {
        if (!closeEnough(columnList[i - 1]->current, columnList[i]->current, 0.01f)) return;
    }
    showActionCamera(camTemple1Door, 2, 0, 0.5f);
    stampNow(doorTempleFront);
    t1InsideGoZoom->usable = true;
    laserBeamLeft->visible = true;
    state.columnSolved = true;
    solveQuest("SolveRotatingPillar");
}

// The three rings, let go of near their middles, line up the beam that crosses the tower.
void alignRings() {
    // The source may not exist, so each use is guarded. Muting is repeated every frame until the
    // beam shows, which also catches a source that appears late.
    const Handle<AudioSource> hum = laserDoorHolder->soundLoop.source;
    if (hum && !laserDoorBig->visible) hum->mute = true;
    if (laserDoorBig->visible || anyFocused({rG1, rG2, rG3})) return;
    for (const ElementRef ring : empRList) {
        // Rings at 0.45, 0.5 and 0.58 pass; one at 0.62 does not.
        if (!closeEnough(ring->current, 0.5f, 0.1f)) return;
    }
    showActionCamera(camLaserTower, 2, 0, 0.5f);
    // The rings are moved to their exact middle and locked, so the tolerance leaves no trace and
    // none can be turned out of line afterwards.
    for (const ElementRef ring : empRList) stateSet(ring, 0.5f, true);
    setUsable({rG1, rG2, rG3}, false);
    laserDoorBig->visible = true;
    leverLaserLeft->usable = true;
    if (hum) hum->mute = false;
}

// With the beam across the tower, the lever at its end holds the middle gate open; back from it, the gate shuts.
void followLaserLever() {
    // Opening above 0.97 and shutting below 0.9 leaves a band in which the gate keeps doing what
    // it did, so a lever resting near one limit does not make it go back and forth.
    if (leverLaserLeft->current > 0.97f && laserDoorBig->visible) {
        stampNow(largeGateMid);
        goTempleYardZoom->usable = true;
        // The gate can open many times; the saved flag closes the quest at the first.
        if (!std::exchange(state.openedLaserDoors, true)) solveQuest("OpenLaserDoor");
    }
    if (leverLaserLeft->current < 0.9f && wasStamped(largeGateMid)) {
        stampNow(largeGateMid, -1);
        goTempleYardZoom->usable = false;
    }
}

// After each swing the end door opens a little further, and after the third all the way.
void answerBell() {
    if (isAnimating(bell)) return;
    if (state.bellClickCount == 1) stateTowards(doorEnd, 0.1f, 0.5f, true, false);
    if (state.bellClickCount == 2) stateTowards(doorEnd, 0.2f, 0.5f, true, false);
    // The partial steps above are asked for again in each frame, but this one is a stamp, and its
    // result decides whether the way opens and the quest closes.
    if (state.bellClickCount == bellRings && stampNow(doorEnd, 0.7f)) {
        portalZoom->usable = true;
        solveQuest("OpenPortalDoor");
    }
}

// Pushed half open, the door runs the rest of the way; fully open, it shuts again with one leaf fewer, and the fourth
// time it stays open.
void openSecretDoor() {
    if (state.solvedSecretCount >= secretOpenings || doorSecret1->current < 0.5f) return;
    for (const ElementRef leaf : doorSecretList) stampNow(leaf);
    // Ends the drag, so that the finger does not hold the leaves while the stamp runs them to the
    // end.
    doorSecret1->focused = false;
    // The opening is counted only when the door has arrived; until then each update leaves here.
    if (doorSecret1->commited != 1) return;
    ++state.solvedSecretCount;
    // The first opening hides doorSecret4, the second doorSecret3, the third doorSecret2. The
    // index is the count less one, so this array needs one entry fewer than secretOpenings;
    // raising that constant alone would read past its end.
    const SceneElement falling[] = {doorSecret4, doorSecret3, doorSecret2};
    if (state.solvedSecretCount < secretOpenings) {
        falling[state.solvedSecretCount - 1]->visible = false;
        for (const ElementRef leaf : doorSecretList) {
            // Stamp and state are both taken back, so that the test at the top ends the function
            // until a new push reaches the middle.
            unstamp(leaf);
            stateSet(leaf, 0, true);
        }
        return;
    }
    // After the fourth opening the last leaf itself disappears, which frees the way to the portal
    // key.
    doorSecret1->visible = false;
    doorSecret1->usable = false;
    secretZoom->usable = true;
}

// alignRings comes before followLaserLever, so a beam that appears in this frame counts for the
// lever at once.
void update() {
    openFrontGate();
    shakeDoorOpen();
    openByPuzzles();
    uncoverNote();
    checkColumns();
    alignRings();
    followLaserLever();
    answerBell();
    openSecretDoor();
    wayOut.update();
}

// Each puzzle gets each event, wherever the camera is. A DropPuzzle takes taps only on its focused
// parts and returns at once when solved.
void forwardToPuzzles(InteractionEventType type) {
    for (PillarsPuzzle* row : {&state.pillarsPuzzle1, &state.pillarsPuzzle2}) row->process(type);
    for (DropPuzzle* board :
         {&state.dropPuzzle1, &state.dropPuzzle2, &state.dropPuzzle3, &state.dropPuzzle4, &state.dropPuzzle5})
        board->process(type);
    for (BoxPuzzle* box : {&state.boxPuzzle1, &state.boxPuzzle2}) box->process(type);
}

}  // namespace

void init() {
    // This comes before everything that writes to scene elements, and the state is cleared before
    // buildPuzzles fills it.
    objects.initLevel();
    initQuests(quests);
    state = {};
    camCentral->cameraType = CameraType::LookX150;
    for (const ElementRef look : {camTopIn, camTempleInsideSmall, camFrontal, camUp1, camUp2, camTemple1Inside})
        look->cameraType = CameraType::LookX50;
    const std::pair<SceneElement, SceneElement> cranes[] = {
        {camColumn, empCamCenter}, {camRisers1, empRiserCamCrane}, {camRisers2, empRiser2CamCrane}};
    for (const auto& [view, crane] : cranes) {
        view->cameraType = CameraType::LookCraneHorizontal;
        view->cameraCrane = crane;
    }
    zadnji->visible = false;
    laserDoorBig->laserMaxLength = 500;
    initItems({{"Triangle", item_tri, {-0.114f, -0.12f, 0.033f, 16.53f, -89.025f, -133.292f, 20}},
               {"BellKey", item_keyBell, {0, 0, 0, 29.936f, -74.747f, -131.158f, 20}},
               {"PortalKey", item_portalKey, {0, 0, 0, -22.118f, -20.396f, -58.16f, 22}}});
    // Keeps the items from being taken before the doors or the lever in front of them have given
    // way.
    setUsable({item_tri, item_keyBell, item_portalKey}, false);
    triPlaced->visible = false;
    keyBellDoorPlaced->visible = false;

    // Each board of falling pieces notes where its pieces and supports stand now as the places a
    // reset returns them to, and measures its spacing from the cells, so nothing may move them
    // before this call.
    buildPuzzles();
    initColumns();

    // Every way in this list is given back by a function or table above; one added here without
    // such an opener would stay shut. goRotators1Zoom has two openers, the fifth board and
    // doorTempleLeft.
    setUsable({startLeftInsideZoom, startRightInsideZoom, startMidZoom, templeSideInZoom, t1InsideGoZoom,
               t1PuzzleLeftZoom, insideLaddersZoom, secretZoom, walkway1Zoom, towerZoom, towerInZoom, goInTopZoom,
               goRotators1Zoom, goRotators2Zoom, bellInZoom, goTempleYardZoom, portalZoom},
              false);
    for (const ElementRef hidden : {laserBeamLeft, laserDoorBig, item_portalKeyPlaced}) hidden->visible = false;
    pushCamera(camStart);
    initSounds();
    initWalks(walks);
}

void processEvent(InteractionEventType type) {
    // The puzzles go first so that update sees what this event did to them: a board that comes to
    // rest solved opens its door in the same frame.
    forwardToPuzzles(type);
    route(type, drag, tap, update);
}

// The order of these calls is the order of the saved data, so moving or inserting one changes how
// existing saves are read.
void block(Archive& archive) {
    archive(state.pillarsPuzzle1, state.pillarsPuzzle2);
    archive(state.dropPuzzle1, state.dropPuzzle2, state.dropPuzzle3, state.dropPuzzle4, state.dropPuzzle5);
    archive(state.boxPuzzle1, state.boxPuzzle2);
    archive.range(state.bellClickCount, 0, bellRings);
    archive(state.columnSolved);
    // openSecretDoor takes an index from this count, so a value outside the range must not get in.
    archive.range(state.solvedSecretCount, 0, secretOpenings);
    // Without these flags a loaded game would close the same quests a second time.
    archive(state.finishedPillarsPuzzle1, state.finishedPillarsPuzzle2, state.openedLaserDoors);
}

}  // namespace vellaro::Level52
