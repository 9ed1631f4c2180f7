// The bell temple. Two buttons under four lamps open the first door to right, right, left, right, which the little
// bell beside it rings when its button is pressed. Three stone shapes are found on the way. The second door takes the
// circle or the triangle into its slot and then wants that shape's sequence on its buttons; with both entered it opens
// onto the big doors, whose two levers open the top platform. There the left temple opens to two levers, and from its
// balcony four handles turn the four bands of the big bell until all show one colour; the right temple's ice breaks in
// three taps, and inside it a pedestal rings the sequence of the shape set on it, while the bell controller wants all
// three shapes' sequences, which free the portal key. Ten dials, all turned to the mark, open the gate to the big
// bell's rope, and four rings shake the snow off the way to the portal.
//
// The square set on the pedestal three times running slides the cover off the third note, in the bell controller.
#include <string>

#include "levels/common/particles.h"
#include "levels/episode3/level47/objects.h"
#include "puzzles/rotator_puzzle.h"
#include "puzzles/sequence_puzzle.h"

namespace vellaro::Level47 {
namespace {

using namespace LevelBase47;

enum Items { CirclePickup, TriPickup, SquarePickup, PortalKey };
// The piece last set on the pedestal, which chooses the sequence that it rings.
enum Shape { Circle, Triangle, Square };

const Quests quests{"SolveBell1",        "SolveBell2Circle", "SolveBell2Triangle", "OpenGate",
                    "BreakIce",          "Bell3Triangle",    "Bell3Square",        "Bell3Circle",
                    "SolveBigBellColor", "SolveDoorPuzzle",  "RingBellUseKey"};

const GatePortal wayOut{portalGate,       zadnji,    portalKeyPlace,  portalKeyPlaced,
                        camThroughPortal, PortalKey, "RingBellUseKey"};

const Zoom zooms[] = {
    {platform1LeftZoom, camFirstMid, {}, 1.8f},
    {goThirdGateZoom, camBigDoor, {camBigDoorVia1}, 1.6f},
    {platform1RightZoom, camPlatform1, {camFirstVia}},
    {bells1Zoom, camBells, {}, 1.4f},
    {door2Zoom, camGate1, {}, 2.1f},
    {upPlatformZoom, camTopPlatform, {}, 2},
    {topPlatformZoom, camBigGatePuzzle},
    {leftTempleZoom, camLeftGateTemple, {}, 2},
    {rightTempleZoom, camRightGateTemple, {}, 2},
    {leftTempleInsideZoom, camLeftbellRotator, {camLaddersDown, camLaddersUp}},
    {goInsideRightTempleZoom, camRightTempleInside},
    {rightTempleLeftZoom, camRightTempleInsidePuzzle},
    {rightTempleRightZoom, camRightTempleHint},
    {bellRingZoom, camRingBell},
    {portalZoom, camPortal, {camPortalVia}},
};

const Walk walks[] = {
    {{}, camMain, AudioLib::snowWalkDeep},
    {camMain, camFirstMid, AudioLib::snowRockWalk},
    {camFirstMid, camBells, AudioLib::rockWalk},
    {camBells, camPlatform1, AudioLib::rockWalk},
    {camPlatform1, camGate1, AudioLib::rockRun},
    {camGate1, camBigDoor, AudioLib::rockRun},
    {camBigDoor, camTopPlatform, AudioLib::rockRun},
    {camTopPlatform, camBigGatePuzzle, AudioLib::rockWalk},
    {camBigGatePuzzle, camRingBell, AudioLib::rockWalk},
    {camTopPlatform, camLeftGateTemple, AudioLib::rockRun},
    {camLeftGateTemple, camLeftbellRotator, AudioLib::rockRun},
    {camTopPlatform, camRightGateTemple, AudioLib::rockRun},
    {camRightGateTemple, camRightTempleInside, AudioLib::rockWalk},
    {camRightTempleInside, camRightTempleHint, AudioLib::rockWalk},
    {camRightTempleInside, camRightTempleInsidePuzzle, AudioLib::rockWalk},
    {camRingBell, camPortal, AudioLib::rockWalk},
    {camPortal, camThroughPortal, AudioLib::snowWalk},
};

// Buttons by their index: 0 is the left one, 1 the right.
const List<int> firstDoorSequence{1, 1, 0, 1};
const List<int> circleSequence{0, 1, 1, 0}, triangleSequence{1, 1, 0, 1}, squareSequence{0, 0, 1, 1};

// The bell's bands rest at sevenths of a turn, 1 being 0 again; the handles at their middle and their two ends.
const Hotspots bellHotspots = regularHotspots(7);
const Hotspots& bellHandleHotspots = hotspots2;
constexpr int bandStarts[] = {1, 3, 5, 0};
// A handle held past these turns its band on and on.
constexpr float handleLow = 0.2f, handleHigh = 0.8f;

struct Lever {
    SceneElement lever;
    float factor;
};
const Lever bigLevers[] = {{leverBig1, 0.9f}, {leverBig2, -0.9f}};
const Lever templeLevers[] = {{lever1Gate2, 0.9f}, {lever2Gate2, -0.9f}};

struct Band {
    SceneElement handle, band;
};
const Band bands[] = {{bellLevel1Mover, bellLevel1},
                      {bellLevel2Mover, bellLevel2},
                      {bellLevel3Mover, bellLevel3},
                      {bellLevel4Mover, bellLevel4}};

// A shape at the second door: its piece, what shows it in the slot and what rings its sequence.
struct DoorShape {
    int item;
    SceneElement placed, hint;
};
const DoorShape doorShapes[] = {{CirclePickup, circlePlaced, circleHint}, {TriPickup, trianglePlaced, triangleHint}};

// A shape on the pedestal.
struct PedestalShape {
    int item;
    SceneElement placed;
    Shape shape;
    char letter;
};
const PedestalShape pedestalShapes[] = {{CirclePickup, circlePlacedTopHint, Circle, 'c'},
                                        {TriPickup, triPlacedTopHint, Triangle, 't'},
                                        {SquarePickup, squarePlacedTopHint, Square, 's'}};

const std::string SECRET_CORRECT_SEQUENCE = "sss";
constexpr int replaySteps = 4;

struct State {
    SequencePuzzle sequencePuzzle1;
    // The second door's, of which the square's is never entered there, and the bell controller's.
    SequencePuzzle sequencePuzzleCircle, sequencePuzzleTriangle, sequencePuzzleSquare;
    SequencePuzzle sequencePuzzleCircleRight, sequencePuzzleTriangleRight, sequencePuzzleSquareRight;
    RotatorPuzzle matchRotatorPuzzle;
    // The step of the pedestal's ringing: -1 before any, 4 when it is over.
    int animationCount = -1;
    int shape = Circle;
    // The pedestal's placements so far that agree with the secret. No save keeps it.
    std::string secretSequence;
} state;

Handle<ParticleSystem> pParticlesSnowDrop;

SequencePuzzle& doorPuzzle(int item) {
    return item == CirclePickup ? state.sequencePuzzleCircle : state.sequencePuzzleTriangle;
}

// In the order in which they hear a press.
Array<SequencePuzzle*, 3> bellControllerPuzzles() {
    return {&state.sequencePuzzleCircleRight, &state.sequencePuzzleTriangleRight, &state.sequencePuzzleSquareRight};
}

bool bellControllerDone() {
    for (const SequencePuzzle* puzzle : bellControllerPuzzles()) {
        if (!puzzle->solved) return false;
    }
    return true;
}

void buildPuzzles() {
    const auto sequence = [](Elements buttons, int selectedMax, const List<int>& solution) {
        SequencePuzzle puzzle(std::move(buttons), selectedMax);
        puzzle.registerSolution(solution);
        return puzzle;
    };
    const Elements door2Buttons{door2Left, door2Right}, bellButtons{bellGoLeft, bellGoRight};
    state.sequencePuzzle1 = sequence({doorStartLeft, doorStartRight}, 4, firstDoorSequence);
    state.sequencePuzzleCircle = sequence(door2Buttons, -1, circleSequence);
    state.sequencePuzzleTriangle = sequence(door2Buttons, -1, triangleSequence);
    state.sequencePuzzleSquare = sequence(door2Buttons, -1, squareSequence);
    state.sequencePuzzleCircleRight = sequence(bellButtons, -1, circleSequence);
    state.sequencePuzzleTriangleRight = sequence(bellButtons, -1, triangleSequence);
    state.sequencePuzzleSquareRight = sequence(bellButtons, -1, squareSequence);
    for (const ElementRef lamp : hStartList) lamp->animateMaterialTo = -1;
    state.matchRotatorPuzzle = RotatorPuzzle(chain2PuzzleList);
}

void initIceSounds() {
    for (const ElementRef ice : {ice1, ice2}) ice->soundActivate = once(AudioLib::iceCracksBig);
    ice3->soundCustom = Sound(AudioLib::iceBigHit, 1.75f, 1.75f);
    iceFall1->soundActivate = once(AudioLib::iceBigHit);
}

void initElementSounds() {
    for (const ElementRef slab : {note3Hider, buttonDoor1, leverBig1, leverBig2, lever1Gate2, lever2Gate2})
        slab->soundSlide = once(AudioLib::rockSlide_04_V3);
    for (const ElementRef slab : {doorFirst, portalKeyHolder}) slab->soundSlide = once(AudioLib::rockSlide_05_V3);
    for (const ElementRef button : {doorStartLeft, doorStartRight, door2Left, door2Right})
        button->soundActivate = once(AudioLib::rockDragShort);
    for (const ElementRef door : {doorSecond, bigDoor1, bigBellGate, doorLeftTemple})
        door->soundActivate = once(AudioLib::doorLarge_01_V3);
    for (const ElementRef dial : chain2PuzzleList) dial->soundSlide = once(AudioLib::rockSlide_07_V3);
    for (const ElementRef snow : {snowBell2, snowBell3, snowBell4, snowBell5})
        snow->soundActivate = once(AudioLib::clearSnow);
    for (const ElementRef band : bellLevelList) band->soundSlide = once(AudioLib::rockSlide_02_V3, 1, {50, 500});
    bellBody->soundCustom = once(AudioLib::bigBell, 1, {50, 1000});
    ropeBell->soundSlide = once(AudioLib::ropeSlide, 0.5f, {50, 1000});
    triHintButton->soundActivate = once(AudioLib::bells01);
    circlePlaced->soundActivate = once(AudioLib::bellsCircle);
    trianglePlaced->soundActivate = once(AudioLib::bellsTriangle);
    circlePlacedTopHint->soundActivate = once(AudioLib::bellsCircleEnd);
    triPlacedTopHint->soundActivate = once(AudioLib::bellsTriangleEnd);
    squarePlacedTopHint->soundActivate = once(AudioLib::bellsSquareEnd);
    bellGoLeft->soundCustom = once(AudioLib::bellsLeft);
    bellGoRight->soundCustom = once(AudioLib::bellsRight);
}

void initElements() {
    setVisible({circlePlaced, trianglePlaced, circlePlacedTopHint, triPlacedTopHint, squarePlacedTopHint}, false);
    setUsable({circlePlaced,        trianglePlaced,       circlePlacedTopHint,
               triPlacedTopHint,    squarePlacedTopHint,  item_portalKeyPickup,
               ballsBell,           platform1RightZoom,   door2Zoom,
               upPlatformZoom,      topPlatformZoom,      leftTempleZoom,
               rightTempleZoom,     leftTempleInsideZoom, goInsideRightTempleZoom,
               rightTempleLeftZoom, rightTempleRightZoom, bellRingZoom,
               portalZoom,          goThirdGateZoom},
              false);
    setVisible(
        {portalKeyPlaced, circleHint, triangleHint, squareHint, belLLeft,  bellRight, zadnji, circleOn, triangleOn,
         circleOn2,       triOn2,     squareOn2,    iceCrack1,  iceCrack2, ice1,      ice2,   ice3,     iceFall1,
         iceFall2,        iceFall3,   iceFall4},
        false);
    bellPlaced->repeatMode = RepeatMode::Repeat;
    bellPlaced->visible = false;
    setVisible({bellDoor2Off, bellPassiveInside}, true);
}

void initBell() {
    for (int i = 0; i < 4; ++i) {
        currentToHotspot(bands[i].band, bellHotspots[bandStarts[i]]);
        currentToHotspot(bands[i].handle, bellHandleHotspots[1]);
    }
    for (const ElementRef band : bellLevelList) band->repeatMode = RepeatMode::Repeat;
}

// Part A of every event ---------------------------------------------------------------------------------------------

// Each of the bell controller's sequences is entered afresh once another has been: the presses that solved one are
// forgotten by the other two. Only the call in which a puzzle becomes solved clears them; a puzzle that was solved
// before would otherwise clear them on every event, and they could never again reach four presses.
void feedPuzzles(InteractionEventType type) {
    state.sequencePuzzle1.process(type);
    state.matchRotatorPuzzle.process(type);
    if (circlePlaced->visible) state.sequencePuzzleCircle.process(type);
    if (trianglePlaced->visible) state.sequencePuzzleTriangle.process(type);
    const auto bells = bellControllerPuzzles();
    for (SequencePuzzle* puzzle : bells) {
        if (puzzle->solved) continue;
        puzzle->process(type);
        if (!puzzle->solved) continue;
        for (SequencePuzzle* other : bells) {
            if (other != puzzle) other->resetProgress();
        }
    }
}

// Part B, drags ------------------------------------------------------------------------------------------------------

// A lever pulled past three quarters goes the rest of the way by itself and stays there.
void pullLevers(InteractionEventType type, const Lever (&levers)[2]) {
    for (const Lever& each : levers) {
        if (!each.lever->focused) continue;
        dragBy(type, each.lever, each.factor * difference.y);
        if (type == DragEnd && each.lever->current > 0.75f) {
            stampNow(each.lever);
            each.lever->usable = false;
        }
    }
}

void openBigDoors() {
    if (!wasStamped(leverBig1) || !wasStamped(leverBig2)) return;
    stampNow(bigDoor1);
    if (!stampNow(bigDoor2)) return;
    solveQuest("OpenGate");
    setUsable({upPlatformZoom, topPlatformZoom, leftTempleZoom, rightTempleZoom}, true);
}

void openLeftTemple() {
    if (!wasStamped(lever1Gate2) || !wasStamped(lever2Gate2)) return;
    stampNow(doorLeftTemple);
    leftTempleInsideZoom->usable = true;
}

// A handle held towards either end keeps its band turning; held in the middle, the band settles on its nearest rest.
void turnBands(InteractionEventType type) {
    const float dt = LevelTime::deltaTime;
    for (const Band& each : bands) {
        if (!each.handle->focused) continue;
        dragBy(type, each.handle, -0.5f * difference.x);
        const float handle = each.handle->current;
        if (handle < handleLow) {
            stateSet(each.band, each.band->current + dt * 0.3f, true);
        } else if (handle > handleHigh) {
            stateSet(each.band, each.band->current - dt * 0.3f, true);
        } else {
            moveTowardsHotspot(each.band, *pickHotspot(each.band, bellHotspots), dt * 0.2f);
        }
    }
}

void drag(InteractionEventType type) {
    if (portalGate->focused && wayOut.isOpen()) finishLevel(camThroughPortal);
    pullLevers(type, bigLevers);
    if (type == DragEnd) openBigDoors();
    pullLevers(type, templeLevers);
    if (type == DragEnd) openLeftTemple();
    turnBands(type);
}

// Part C, taps -------------------------------------------------------------------------------------------------------

void pickUp() {
    const Pickup pickups[] = {{item_CirclePickup, CirclePickup},
                              {item_TriPickup, TriPickup},
                              {item_SquarePickup, SquarePickup},
                              {item_portalKeyPickup, PortalKey}};
    takePickups(pickups);
}

void ringHintBell() {
    if (!triHintButton->focused) return;
    stampNow(triHintButton, 2);
    bell1->visible = true;
}

// The selected piece goes where the shape shows in its place.
void setSelectedPieceAt(ElementRef place) {
    const ElementRef piece = inventory[selectedItemIndex]->sceneItem;
    piece->gameObject->setPosition(place->gameObject->position());
    piece->gameObject->setRotation(place->gameObject->rotation());
    removeUsedItem();
}

void takeBackFromDoor() {
    for (const DoorShape& shape : doorShapes) {
        if (!shape.placed->visible || !placeKey2->focused) continue;
        takeItem(shape.item);
        shape.placed->visible = shape.hint->visible = false;
        bellDoor2Off->visible = true;
    }
}

// With a shape in the slot, the covers over the door's buttons rise, and the door rings that shape's sequence.
void placeAtDoor() {
    if (circlePlaced->visible || trianglePlaced->visible || !placeKey2->focused) return;
    for (int i = 0; i < 2; ++i) {
        const DoorShape& shape = doorShapes[i];
        SequencePuzzle& puzzle = doorPuzzle(shape.item);
        if (!usingItem(shape.item) || puzzle.solved) continue;
        setSelectedPieceAt(shape.placed);
        puzzle.selections.clear();
        stampNow(buttonDoor1);
        stampNow(buttonDoor2);
        unstamp(shape.hint);
        stateSet(shape.hint, 0, true);
        stampNow(shape.hint, 0.3f, 1);
        bellDoor2Off->visible = false;
        shape.hint->visible = shape.placed->visible = true;
        doorShapes[1 - i].hint->visible = false;
        return;
    }
}

void endDoorHints() {
    if (isAnimating(circleHint) || isAnimating(triangleHint) || isAnimating(squareHint)) return;
    bellDoor2Off->visible = true;
    setVisible({circleHint, triangleHint, squareHint}, false);
}

void takeBackFromPedestal() {
    for (const PedestalShape& shape : pedestalShapes) {
        if (!shape.placed->visible || !hintPlacement->focused) continue;
        takeItem(shape.item);
        shape.placed->visible = false;
    }
}

void checkSecret(char newChar) {
    if (note3Hider->current > 0.1f) return;
    const std::string sequence = state.secretSequence + newChar;
    if (SECRET_CORRECT_SEQUENCE.find(sequence) != std::string::npos) {
        state.secretSequence = sequence;
    } else if (newChar == SECRET_CORRECT_SEQUENCE[0]) {
        state.secretSequence = std::string(1, newChar);
    } else {
        state.secretSequence.clear();
    }
    if (state.secretSequence != SECRET_CORRECT_SEQUENCE) return;
    showActionCamera(camRightTempleInsidePuzzle, 2, 0.25f, 0.5f);
    stampNow(note3Hider, 1, 0.5f);
}

// A piece goes on only once the last has been taken off and has finished its ringing.
void placeOnPedestal() {
    for (const PedestalShape& shape : pedestalShapes) {
        if (shape.placed->visible) return;
    }
    if (isAnimating(leftButtonHint) || isAnimating(rightButtonHint)) return;
    for (const PedestalShape& shape : pedestalShapes) {
        if (!usingItem(shape.item) || !hintPlacement->focused) continue;
        setSelectedPieceAt(shape.placed);
        state.animationCount = 0;
        state.shape = shape.shape;
        shape.placed->visible = true;
        checkSecret(shape.letter);
    }
}

void ringControllerBell(ElementRef bell, ElementRef button) {
    unstamp(bell);
    stateSet(bell, 0, true);
    stampNow(bell, 2);
    bellPassiveInside->visible = false;
    bell->visible = true;
    AudioPlayer::play(button->soundCustom);
}

void pressBellController() {
    if (bellControllerDone() || isAnimating(belLLeft) || isAnimating(bellRight)) return;
    if (bellGoLeft->focused) {
        ringControllerBell(belLLeft, bellGoLeft);
    } else if (bellGoRight->focused) {
        ringControllerBell(bellRight, bellGoRight);
    }
}

void breakIce() {
    if (!iceBreak->focused) return;
    if (iceCrack->visible) {
        iceStart->visible = iceCrack->visible = false;
        ice1->visible = true;
    } else if (ice1->visible) {
        ice1->visible = false;
        ice2->visible = true;
    } else if (ice2->visible) {
        ice2->visible = false;
        ice3->visible = true;
        AudioPlayer::play(ice3->soundCustom);
        setVisible(iceFallList, true);
        for (const ElementRef ice : {iceFall1, iceFall2, iceFall3}) stampNow(ice);
        stampNow(iceFall4, 1.5f);
        iceBreak->usable = false;
        setUsable({goInsideRightTempleZoom, rightTempleLeftZoom, rightTempleRightZoom}, true);
        solveQuest("BreakIce");
        pushCamera(camRightTempleInside, {.speed = 0.8f});
    }
}

void resetRope() {
    for (const ElementRef swinging : {empRope, bellBody}) {
        unstamp(swinging);
        swinging->current = 0;
    }
}

// Each ring shakes one more heap of snow off the way to the portal; the fourth opens it.
void ringBigBell() {
    if (!ballsBell->focused || isAnimating(empRope)) return;
    if (wasStamped(snowBell4)) {
        stampNow(snowBell5, 0.35f);
        ballsBell->usable = false;
        portalZoom->usable = true;
        resetRope();
    } else {
        resetRope();
        const ElementRef next = wasStamped(snowBell3)   ? snowBell4
                                : wasStamped(snowBell2) ? snowBell3
                                : wasStamped(snowBell1) ? snowBell2
                                                        : snowBell1;
        stampNow(next, 0.35f);
    }
    stampNow(empRope, 0.45f);
    stampNow(bellBody, 0.45f);
    AudioPlayer::play(bellBody->soundCustom);
}

// The key sets the little bell on the gate's stand turning for good.
void placePortalKey() {
    if (!wayOut.tap()) return;
    bellPlaced->visible = true;
    stampNow(bellPlaced, 0.25f);
}

void tap() {
    followZooms(zooms);
    pickUp();
    ringHintBell();
    takeBackFromDoor();
    placeAtDoor();
    endDoorHints();
    takeBackFromPedestal();
    placeOnPedestal();
    pressBellController();
    breakIce();
    ringBigBell();
    placePortalKey();
}

// Part D, frames -----------------------------------------------------------------------------------------------------

void openBigBellGate() {
    if (!state.matchRotatorPuzzle.solved || !stampNow(bigBellGate)) return;
    bellRingZoom->usable = true;
    solveQuest("SolveDoorPuzzle");
}

// A solved shape's piece comes back out of the slot, and its lamp over the door lights.
void updateSecondDoor() {
    if (state.sequencePuzzleCircle.solved) {
        if (circlePlaced->visible) {
            takeItem(CirclePickup);
            circlePlaced->visible = false;
        }
        if (!circleOn->visible) {
            solveQuest("SolveBell2Circle");
            circleOn->visible = true;
        }
        circleOff->visible = false;
    }
    if (state.sequencePuzzleTriangle.solved) {
        if (trianglePlaced->visible) {
            takeItem(TriPickup);
            trianglePlaced->visible = false;
        }
        triangleOff->visible = false;
        if (!triangleOn->visible) {
            triangleOn->visible = true;
            solveQuest("SolveBell2Triangle");
        }
    }
    if (state.sequencePuzzleCircle.solved && state.sequencePuzzleTriangle.solved && !wasStamped(doorSecond)) {
        stampNow(doorSecond);
        door2Zoom->usable = goThirdGateZoom->usable = true;
    }
    if (!circlePlaced->visible && !trianglePlaced->visible) {
        stampNow(buttonDoor1, -1);
        stampNow(buttonDoor2, -1);
    }
}

void updateControllerLamps() {
    const struct {
        SceneElement on, off;
        const SequencePuzzle& puzzle;
        const char* quest;
    } lamps[] = {{circleOn2, circleOff2, state.sequencePuzzleCircleRight, "Bell3Circle"},
                 {triOn2, triOff2, state.sequencePuzzleTriangleRight, "Bell3Triangle"},
                 {squareOn2, squareOff2, state.sequencePuzzleSquareRight, "Bell3Square"}};
    for (const auto& lamp : lamps) {
        if (lamp.on->visible || !lamp.puzzle.solved) continue;
        lamp.off->visible = false;
        lamp.on->visible = true;
        solveQuest(lamp.quest);
    }
}

// The pedestal rings the sequence of its piece on the two hint buttons, one entry a second.
void replayOnPedestal() {
    if (state.animationCount < 0 || state.animationCount >= replaySteps) return;
    if (isAnimating(leftButtonHint) || isAnimating(rightButtonHint)) return;
    const int entry = bellControllerPuzzles()[state.shape]->solution[state.animationCount];
    if (entry != 0 && entry != 1) return;
    const ElementRef button = entry == 1 ? rightButtonHint : leftButtonHint;
    const ElementRef arrow = entry == 1 ? rightTriangleOn : LeftTriangleOn;
    if (button->current == 0) {
        stampNow(button, 2);
        stampNow(arrow, 2);
    }
    if (button->current == 1) {
        stampNow(button, -2);
        ++state.animationCount;
        stampNow(arrow, -2);
    }
}

void updateBellController() {
    if (!isAnimating(belLLeft) && !isAnimating(bellRight)) {
        belLLeft->visible = bellRight->visible = false;
        bellPassiveInside->visible = true;
    }
    if (!bellControllerDone()) return;
    stampNow(bellControlerHolder);
    stampNow(portalKeyHolder);
    item_portalKeyPickup->usable = true;
}

void updateFirstDoor() {
    const SequencePuzzle& puzzle = state.sequencePuzzle1;
    if (!puzzle.solved || puzzle.animating) {
        for (int i = 0; i < hStartList.size(); ++i) stampNow(hStartList[i], i < puzzle.selectedCount ? 10 : -10);
        return;
    }
    if (!stampNow(doorFirst)) return;
    bells1Zoom->usable = false;
    platform1RightZoom->usable = door2Zoom->usable = true;
    solveQuest("SolveBell1");
}

// The little bell swings once through the sequence, and its button comes back up.
void updateHintBell() {
    if (triHintButton->current <= 0.9f || !bell1->visible || isAnimating(bell1) || !wasStamped(triHintButton)) return;
    unstamp(bell1);
    stateSet(bell1, 0, true);
    stampNow(bell1, 0.4f);
    stampNow(triHintButton, -1);
}

void settleBands() {
    const float dt = LevelTime::deltaTime;
    for (const Band& each : bands) {
        if (each.handle->focused) continue;
        moveTowardsHotspot(each.band, *pickHotspot(each.band, bellHotspots), dt * 0.2f);
        moveTowardsHotspot(each.handle, bellHandleHotspots[1], dt);
    }
}

// All four bands at rest on one of the seven colours lower the rope. A band still moving rests on none, and four moving
// bands do not agree on one.
void checkBellColour() {
    if (ballsBell->usable) return;
    const int colour = selectedHotspot(bellLevel1, bellHotspots);
    for (const ElementRef band : {bellLevel2, bellLevel3, bellLevel4}) {
        if (selectedHotspot(band, bellHotspots) != colour) return;
    }
    if (colour < 0) return;
    pParticlesSnowDrop->play();
    stampNow(ropeBell, 0.6f);
    solveQuest("SolveBigBellColor");
    for (const Band& each : bands) each.handle->usable = false;
    ballsBell->usable = true;
}

void update() {
    openBigBellGate();
    updateSecondDoor();
    updateControllerLamps();
    replayOnPedestal();
    updateBellController();
    updateFirstDoor();
    updateHintBell();
    settleBands();
    checkBellColour();
    wayOut.update();
}

}  // namespace

void init() {
    objects.initLevel();
    initQuests(quests);
    camFirstMid->cameraType = CameraType::LookX50;
    camTopPlatform->cameraType = CameraType::LookX150;
    camRightTempleInside->cameraType = CameraType::LookX50;
    initItems({{"CirclePickup", item_CirclePickup, {0, 0, 0, 18.6f, -53.6f, -149.3f, 17}},
               {"TriPickup", item_TriPickup, {0, 0, 0, 150, 129.5f, 30.7f, 17}},
               {"SquarePickup", item_SquarePickup, {0, 0, 0, 150, 129.5f, 30.7f, 17}},
               {"PortalKey", item_portalKeyPickup, {0, 0, 0, 0, -2, 115.19f, 24}}});
    state = {};
    buildPuzzles();
    initElements();
    pParticlesSnowDrop = stoppedParticles("V3SnowDrop");
    initIceSounds();
    initBell();
    triHintButton->animateMaterialTo = 1;
    LeftTriangleOn->animateMaterialTo = rightTriangleOn->animateMaterialTo = -1;
    pushCamera(camMain);
    initElementSounds();
    wayOut.init();
    stampNow(snowBell1);
    initWalks(walks);
}

void processEvent(InteractionEventType type) {
    feedPuzzles(type);
    route(type, drag, tap, update);
}

// A shape that is none of the three rings the circle's sequence.
void block(Archive& archive) {
    archive(state.sequencePuzzle1, state.sequencePuzzleCircle, state.sequencePuzzleTriangle, state.sequencePuzzleSquare,
            state.sequencePuzzleCircleRight, state.sequencePuzzleTriangleRight, state.sequencePuzzleSquareRight);
    archive(state.matchRotatorPuzzle);
    archive.range(state.animationCount, -1, replaySteps);
    archive(state.shape);
    if (archive.loading() && !between(state.shape, Circle, Square)) state.shape = Circle;
    if (archive.loading()) state.secretSequence.clear();
}

}  // namespace vellaro::Level47
