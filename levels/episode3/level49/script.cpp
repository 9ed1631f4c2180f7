// Two temples face each other across a square at the top of a stair. A keypad on the first door lets the player up.
// On the square, two lids each hide a keypad, and each keypad runs out a bridge to a temple, whose double door opens
// to two levers. In the right temple a lever uncovers a board of coloured tiles; in order, it uncovers a second board,
// and that one opens the ceiling to a third board over the portal's lowering stone. In the left temple two keypads
// together open the ceiling to the throne of the portal key. The stone sinks the portal's column to the square.
//
// The third board hides the third note: the rotator at the foot of its first column, kept half-way round by tapping it
// again and again, opens the note's niche after three seconds.
#include <algorithm>
#include <string_view>

#include "levels/common/keypad.h"
#include "levels/common/particles.h"
#include "levels/episode3/level49/objects.h"
#include "puzzles/grid_input_puzzle.h"
#include "puzzles/swap_rotator_puzzle.h"

namespace vellaro::Level49 {
namespace {

using namespace LevelBase49;

enum Items { PortalDowner, PortalKey };

const Quests quests{"OpenFirstDoor",   "LeftTempleDoor", "KeypadLeft",   "KeypadRight",      "TakeKey",
                    "RightTempleDoor", "SolvePuzzle1",   "SolvePuzzle2", "TakePortalDowner", "UseKey"};

// A keypad opens to its pattern, row by row with 1 for a button pressed, or to the opposite pattern.
struct KeypadPlan {
    const SceneList& buttons;
    int width;
    // The fifth keypad counts its rows from the bottom, so its first row holds the highest numbers.
    bool highestRowFirst;
    std::string_view pattern;
};
const KeypadPlan keypadPlans[] = {
    {p0bList, 3, false, "101/001/100"},
    {p1bList, 3, false, "101/101/010"},
    {p2bList, 4, false, "1001/0110/1001/1001"},
    {pTLbList, 4, false, "1101/1010/0100/1100"},
    {columnbList, 4, true, "1100/1111/0000/0110"},
};
constexpr int keypadCount = 5;

using Color = SwapColors;
constexpr Color M = Color::Mustard, B = Color::Burgundy;
using Edges = SwapRotatorPuzzle::EdgeColors;
using Faces = SwapRotatorPuzzle::FaceColors;
constexpr Edges allMustard{M, M, M, M}, allBurgundy{B, B, B, B};

// A board of tiles: its cells, its tiles in the cells' order with their edges (up, down, left, right), the rotators
// between columns and between rows with their faces, and where each tile and rotator starts.
struct BoardPlan {
    Rows<SceneElement> cells, tiles;
    Rows<Edges> edges;
    Rows<SceneElement> betweenColumns;
    Rows<Faces> betweenColumnsFaces;
    Rows<SceneElement> betweenRows;
    Rows<Faces> betweenRowsFaces;
    Rows<int> startTiles, startBetweenColumns, startBetweenRows;
};

const BoardPlan& boardPlan(int board) {
    static const BoardPlan plans[] = {
        {.cells = {{empRP1_1, empRP1_2, empRP1_3}},
         .tiles = {{moverRP1_1, moverRP1_2, moverRP1_3}},
         .edges = {{allMustard, allBurgundy, allMustard}},
         .betweenColumns = {{rotatorRP1_1, rotatorRP1_2}},
         .betweenColumnsFaces = {{{M, B}, {B, M}}},
         .startTiles = {{1, 0, 2}},
         .startBetweenColumns = {{0, 1}}},
        {.cells = {{empRP2_1, empRP2_2}, {empRP2_3, empRP2_4}},
         .tiles = {{moverRP2_1, moverRP2_2}, {moverRP2_3, moverRP2_4}},
         .edges = {{allMustard, allBurgundy}, {allBurgundy, allMustard}},
         .betweenColumns = {{rotatorRP2_4}, {rotatorRP2_2}},
         .betweenColumnsFaces = {{{M, B}}, {{B, M}}},
         .betweenRows = {{rotatorRP2_1, rotatorRP2_3}},
         .betweenRowsFaces = {{{M, B}, {B, M}}},
         .startTiles = {{0, 3}, {2, 1}},
         .startBetweenColumns = {{0}, {1}},
         .startBetweenRows = {{1, 0}}},
        {.cells = {{empRP3_1, empRP3_2, empRP3_3}, {empRP3_4, empRP3_5, empRP3_6}, {empRP3_7, empRP3_8, empRP3_9}},
         .tiles = {{moverRP3_1, moverRP3_2, moverRP3_3},
                   {moverRP3_4, moverRP3_5, moverRP3_6},
                   {moverRP3_7, moverRP3_8, moverRP3_9}},
         .edges = {{{M, B, M, B}, {M, B, B, M}, allMustard},
                   {{B, M, M, B}, allBurgundy, allBurgundy},
                   {allMustard, allBurgundy, allMustard}},
         .betweenColumns = {{rotatorRP3_1, rotatorRP3_2}, {rotatorRP3_6, rotatorRP3_7}, {rotatorRP3_11, rotatorRP3_12}},
         .betweenColumnsFaces = {{{B, B}, {M, M}}, {{B, B}, {B, B}}, {{M, B}, {B, M}}},
         .betweenRows = {{rotatorRP3_3, rotatorRP3_4, rotatorRP3_5}, {rotatorRP3_8, rotatorRP3_9, rotatorRP3_10}},
         .betweenRowsFaces = {{{B, B}, {B, B}, {M, B}}, {{M, M}, {B, B}, {B, M}}},
         .startTiles = {{0, 4, 5}, {7, 1, 2}, {8, 3, 6}},
         .startBetweenColumns = {{0, 1}, {1, 1}, {0, 0}},
         .startBetweenRows = {{0, 1, 0}, {1, 1, 1}}},
    };
    return plans[board];
}
constexpr int boardCount = 3;

const Zoom zooms[] = {
    {doorStartZoom, camDoor1, {}, 2.7f},
    {startTopZoom, camSquare, {camStairsVia1, camStairsVia2}, 2.7f},
    {templeRightUpZoom, camRightInside, {camRightTopVia1, camRightTopVia2}, 2},
    {templeLeftUpZoom, camLeftInside, {camLeftTopVia1, camLeftTopVia2}, 2},
    {tRightInsideUpZoom, camRightTop, {camRightInsideVia1, camRightInsideVia2}, 1.5f},
    {tLeftTopZoom, camLeftTop, {camLeftInsideVia1, camLeftInsideVia2}, 1.5f},
    {portalKeysZoom, camPortal, {}, 3},
    {buttonsLeftZoom, camButtonsLeftZoom, {}, 2},
    {buttonsRightZoom, camButtonsRightZoom, {}, 2},
    {overRightZoom, camDoorRight, {}, 3},
    {overLeftZoom, camDoorLeft, {}, 3},
    {tRightInsideLZoom, camRightInsideP1, {}, 3},
    {tLeftPuzzleRightZoom, camRightRight, {}, 3},
    {tLeftColumnRightZoom, camColumnRight, {}, 3},
    {tLeftColumnLeftZoom, camColumnLeft, {}, 3},
    {tLeftPuzzleLeftZoom, camLeftLeft, {}, 3},
    {tRightInsideRZoom, camRightInsideP2, {}, 3},
    {centerRightZoom, camRight, {camRightVia}, 3},
    {centerLeftZoom, camLeft, {camLeftVia}, 3},
    {portalZoom, camPortalClose, {}, 3},
};

const Walk walks[] = {
    {{}, camAnimationStart, AudioLib::snowWalk},
    {camAnimationStart, camDoor1, AudioLib::snowWalk},
    {camDoor1, camSquare, AudioLib::rockRun},
    {camSquare, camPortal, AudioLib::rockWalk},
    {camSquare, camRight, AudioLib::rockWalk},
    {camRight, camDoorRight, AudioLib::rockWalk},
    {camDoorRight, camRightInside, AudioLib::rockWalk},
    {camRightInside, camRightInsideP1, AudioLib::rockWalk},
    {camRightInside, camRightInsideP2, AudioLib::rockWalk},
    {camRightInside, camRightTop, AudioLib::rockWalk},
    {camSquare, camLeft, AudioLib::rockWalk},
    {camLeft, camDoorLeft, AudioLib::rockWalk},
    {camDoorLeft, camLeftInside, AudioLib::rockWalk},
    {camLeftInside, camLeftLeft, AudioLib::rockWalk},
    {camLeftInside, camColumnLeft, AudioLib::rockWalk},
    {camLeftInside, camRightRight, AudioLib::rockWalk},
    {camLeftInside, camColumnRight, AudioLib::rockWalk},
    {camLeftInside, camLeftInsideVia2, AudioLib::rockWalk},
    {camLeftInsideVia2, camLeftInsideVia1, AudioLib::rockWalk},
    {camLeftInsideVia1, camLeftTop, AudioLib::rockWalk},
    {camPortal, camPortalClose, AudioLib::rockWalk},
    {camPortalClose, camPortalInside, AudioLib::rockWalk},
};

const Pickup pickups[] = {
    {item_PortalDowner, PortalDowner, "TakePortalDowner"},
    {item_PortalKey, PortalKey, "TakeKey"},
};

const GatePortal wayOut{portalGate, zadnji, portalKeyPlace, portalKeyPlaced, camPortalInside, PortalKey, "UseKey"};

// A lid lever, once let go of past three quarters, slides its lid off a keypad, which rises after a second and is
// shown close up.
struct Lid {
    SceneElement lid, lever, grip, holder, camera, wayBack;
    int keypad;
};
const Lid lids[] = {
    {lidPuzzle1, lid1Lever, lid1LeverZoom, buttonPuzzle1Holder, camButtonsRightZoom, buttonsRightZoom, 1},
    {lidPuzzle2, lid2Lever, lid2LeverZoom, buttonPuzzle2Holder, camButtonsLeftZoom, buttonsLeftZoom, 2},
};

// The two levers of a temple's double door each hold it shut, and the second that is let go of past three quarters
// opens it. The first of each pair is pulled down, the second pushed up.
struct TempleDoor {
    SceneElement lever1, lever2, door1, door2, wayIn;
    const char* quest;
};
const TempleDoor templeDoors[] = {
    {leveBigDR1, leveBigDR2, bigDoorRight1, bigDoorRight2, templeRightUpZoom, "RightTempleDoor"},
    {leveBigDL1, leveBigDL2, bigDoorLeft1, bigDoorLeft2, templeLeftUpZoom, "LeftTempleDoor"},
};
constexpr float doorLeverFactor = 0.75f;

// Levers act when they are let go of beyond this.
constexpr float leverThreshold = 0.75f;

// The hidden note: the rotator must be kept between these for this long in all, and time outside drains the count at a
// fifth of the rate.
constexpr float balanceMiddle = 0.25f, balanceHalfWidth = 0.2f, balanceTime = 3, balanceDrain = 0.2f;

struct State {
    Array<GridInputPuzzle, keypadCount> keypads;
    Array<SwapRotatorPuzzle, boardCount> boards;
    float balanceCounter = 0;
} state;

// The scene's effects, which no save knows of.
Handle<ParticleSystem> snowDrop, snowDrop2;

void initSounds() {
    const Sound leverSlide = once(AudioLib::rockSlide_04_V3);
    for (const ElementRef lever : {note3Hider, lid1Lever, lid2Lever, leveBigDR1, leveBigDR2, leveBigDL1, leveBigDL2,
                                   leverPuzzleLeft, doorKey1, doorKeyLeft})
        lever->soundSlide = leverSlide;
    for (const ElementRef cover : {lidPuzzle1, lidPuzzle2, leftPuzzleHider, rightPuzzleHider})
        cover->soundSlide = once(AudioLib::rockSlide_02_V3);
    const Reach far{Sound::DEFAULT_MIN_DISTANCE, 500};
    for (const ElementRef holder : {buttonPuzzle1Holder, buttonPuzzle2Holder})
        holder->soundSlide = once(AudioLib::rockSlide_05_V3);
    for (const ElementRef bridge : {bridgeRight, bridgeLeft})
        bridge->soundSlide = once(AudioLib::rockSlide_05_V3, 1, far);
    portalColumn->soundSlide = once(AudioLib::rockSlide_05_V3, 1, {Sound::DEFAULT_MIN_DISTANCE, 1000});
    for (const Elements& rotators : {rotatorRP1_List.get(), rotatorRP2_List.get(), rotatorRP3_List.get()}) {
        for (const ElementRef rotator : rotators) rotator->soundSlide = once(AudioLib::rockSlide_07_V3);
    }
    for (const ElementRef ceiling : {cellingRight, cellingLeft})
        ceiling->soundSlide = once(AudioLib::weirdMotor, 1, far);
    for (const ElementRef door : {doorStart, bigDoorRight1, bigDoorLeft1})
        door->soundActivate = once(AudioLib::doorLarge_01_V3);
    for (const Elements& keypad : {p0bList.get(), p1bList.get(), p2bList.get(), pTLbList.get(), columnbList.get()}) {
        for (const ElementRef button : keypad) button->soundActivate = once(AudioLib::rockDragShort);
    }
    portalDownerPlaced->soundActivate = once(AudioLib::useSmall_01_V3);
}

// The set-up ----------------------------------------------------------------------------------------------------------

GridInputPuzzle buildKeypad(const KeypadPlan& plan) {
    const Elements& buttons = plan.buttons;
    const int height = buttons.size() / plan.width;
    Grid<ElementRef> grid = Grid<ElementRef>::blank(height, plan.width);
    for (int i = 0; i < buttons.size(); ++i) {
        const int row = i / plan.width;
        grid[plan.highestRowFirst ? height - 1 - row : row][i % plan.width] = buttons[i];
    }
    GridInputPuzzle keypad(std::move(grid));
    acceptPatternAndOpposite(keypad, plan.pattern);
    return keypad;
}

template <class T>
Grid<T> elementsOf(const Rows<SceneElement>& rows, T (*convert)(const SceneElement&)) {
    Grid<T> grid;
    for (const List<SceneElement>& row : rows) {
        grid.emplace_back();
        for (const SceneElement& element : row) grid.back().push_back(convert(element));
    }
    return grid;
}

ElementRef refOf(const SceneElement& element) { return element; }
Vector3 positionOfCell(const SceneElement& cell) { return cell->gameObject->position(); }

SwapRotatorPuzzle buildBoard(const BoardPlan& plan) {
    SwapRotatorPuzzle board(elementsOf(plan.tiles, refOf), elementsOf(plan.cells, positionOfCell),
                            elementsOf(plan.betweenColumns, refOf), elementsOf(plan.betweenRows, refOf),
                            Grid<Edges>(plan.edges), Grid<Faces>(plan.betweenColumnsFaces),
                            Grid<Faces>(plan.betweenRowsFaces), hotspots2);
    board.setState(Grid<int>(plan.startTiles), Grid<int>(plan.startBetweenColumns), Grid<int>(plan.startBetweenRows));
    return board;
}

// Dragging
// -------------------------------------------------------------------------------------------------------------

// Moves a lever from where it was let go of last, and commits it when it is let go of again.
void pull(InteractionEventType type, ElementRef lever, float factor) {
    stateOffset(lever, difference.y * factor, type == DragEnd);
}

void dragLid(InteractionEventType type, const Lid& lid) {
    if (wasStamped(lid.lid) || !lid.grip->focused) return;
    pull(type, lid.lever, 1);
    if (lid.lever->commited <= leverThreshold) return;
    stampNow(lid.lid);
    stampNow(lid.lever);
    stampNow(lid.holder, 1, 1);
    pushCamera(lid.camera, {.speed = 1});
    lid.wayBack->visible = true;
    state.keypads[lid.keypad].usable = true;
}

void dragDoorLever(InteractionEventType type, ElementRef lever, float factor) {
    if (wasStamped(lever) || !lever->focused) return;
    pull(type, lever, factor);
    if (lever->commited > leverThreshold) stampNow(lever);
}

void openTempleDoor(const TempleDoor& door) {
    if (!wasStamped(door.lever1) || !wasStamped(door.lever2)) return;
    stampNow(door.door1, 1, 0.25f);
    if (!stampNow(door.door2, 1, 0.25f)) return;
    door.wayIn->usable = true;
    solveQuest(door.quest);
}

// The first board's cover follows its lever at half its travel.
void dragBoardLever(InteractionEventType type) {
    if (!leverPuzzleLeft->focused) return;
    pull(type, leverPuzzleLeft, 0.6f);
    leftPuzzleHider->current = leverPuzzleLeft->current * 0.5f;
    if (leverPuzzleLeft->commited <= leverThreshold) return;
    stampNow(leverPuzzleLeft);
    stampNow(leftPuzzleHider);
    leverPuzzleLeft->usable = false;
    state.boards[0].usable = true;
}

void dragKeyLever(InteractionEventType type) {
    if (wasStamped(doorKeyLeft) || !doorKeyLeft->focused) return;
    pull(type, doorKeyLeft, -0.75f);
    if (doorKeyLeft->commited <= leverThreshold) return;
    stampNow(doorKeyLeft);
    item_PortalKey->usable = true;
}

void drag(InteractionEventType type) {
    for (const Lid& lid : lids) dragLid(type, lid);
    for (const TempleDoor& door : templeDoors) {
        dragDoorLever(type, door.lever1, doorLeverFactor);
        dragDoorLever(type, door.lever2, -doorLeverFactor);
    }
    dragBoardLever(type);
    for (const TempleDoor& door : templeDoors) openTempleDoor(door);
    dragKeyLever(type);
}

// Tapping
// ---------------------------------------------------------------------------------------------------------------

void placePortalDowner() {
    if (ItemPlace{portalDownerPlace, portalDownerPlaced, PortalDowner, true}.put()) stampNow(portalColumn, 0.5f);
}

void tap() {
    followZooms(zooms);
    wayOut.tap();
    takePickups(pickups);
    placePortalDowner();
}

// Every frame
// ------------------------------------------------------------------------------------------------------------

void updateHiddenNote() {
    float& counter = state.balanceCounter;
    if (closeEnough(rotatorRP3_11->current, balanceMiddle, balanceHalfWidth)) {
        counter += LevelTime::deltaTime;
    } else {
        counter = std::max(0.0f, counter - LevelTime::deltaTime * balanceDrain);
    }
    if (counter > balanceTime && stampNow(note3Hider)) note3->usable = true;
}

void updateSquareKeypads() {
    if (!wasStamped(doorStart) && state.keypads[0].IsSolved()) {
        stampNow(doorStart, 1, 0.1f);
        startTopZoom->usable = true;
        solveQuest("OpenFirstDoor");
    }
    if (!wasStamped(bridgeRight) && state.keypads[1].IsSolved()) {
        overRightZoom->usable = true;
        stampNow(bridgeRight);
    }
    if (!wasStamped(bridgeLeft) && state.keypads[2].IsSolved()) {
        overLeftZoom->usable = true;
        stampNow(bridgeLeft);
    }
}

void playSnow() {
    snowDrop->play();
    snowDrop2->play();
}

// Each keypad of the left temple shows the ceiling stir from where it is worked; the two together open it. Both quests
// close once both are solved, wherever the player stands then, since this runs only until the ceiling is stamped.
void updateLeftCeiling() {
    if (wasStamped(cellingLeft)) return;
    const bool panel = state.keypads[3].IsSolved(), column = state.keypads[4].IsSolved();
    if (panel && column) {
        playSnow();
        stampNow(cellingLeft, 0.5f, 0.5f);
        tLeftTopZoom->usable = true;
        if (isAt(camLeftLeft)) {
            showActionCamera(camLeftLeftAction, 2, 0, 0.5f);
        } else if (isAt(camColumnRight)) {
            showActionCamera(camColumnRightAction, 2, 0, 0.5f);
        }
        solveQuest("KeypadLeft");
        solveQuest("KeypadRight");
    } else if (panel || column) {
        if (cellingLeft->current == 0) {
            playSnow();
            showActionCamera(panel ? camLeftLeftAction : camColumnRightAction, 2, 0, 0.5f);
            solveQuest(panel ? "KeypadLeft" : "KeypadRight");
        }
        stateTowards(cellingLeft, 0.1f, 0.1f, true, false);
    }
}

void updateRightTemple() {
    if (state.boards[0].isSolved()) {
        if (!wasStamped(cellingRight)) stateTowards(cellingRight, 0.1f, 0.1f, true, false);
        if (!wasStamped(rightPuzzleHider)) {
            stampNow(rightPuzzleHider, 1, 0.5f);
            leverPuzzleLeft->usable = false;
            state.boards[1].usable = true;
            showActionCamera(camRightInsideAction, 0.65f, 0.65f, 1.1f);
            solveQuest("SolvePuzzle1");
        }
    }
    if (!wasStamped(cellingRight) && state.boards[1].isSolved()) {
        stampNow(cellingRight, 0.5f, 0.75f);
        showActionCamera(canCellingAction2, 2, 0.65f, 0.5f);
        tRightInsideUpZoom->usable = true;
        solveQuest("SolvePuzzle2");
    }
    if (!wasStamped(doorKey1) && state.boards[2].isSolved()) {
        stampNow(doorKey1);
        item_PortalDowner->usable = true;
    }
}

void update() {
    updateHiddenNote();
    updateSquareKeypads();
    updateLeftCeiling();
    updateRightTemple();
    if (portalDownerPlaced->visible && isAnimating(portalColumn)) portalZoom->usable = true;
    wayOut.update();
}

}  // namespace

void init() {
    objects.initLevel();
    initQuests(quests);
    state = {};
    initItems({{"PortalDowner", item_PortalDowner, {0, 0, 0, 26.18f, -114.4f, 84.4f, 18}},
               {"PortalKey", item_PortalKey, {0, 0, 0, -38.88f, 32.764f, -68.16801f, 19}}});
    for (int k = 0; k < keypadCount; ++k) state.keypads[k] = buildKeypad(keypadPlans[k]);
    for (int b = 0; b < boardCount; ++b) state.boards[b] = buildBoard(boardPlan(b));

    for (const ElementRef view : {camSquare, camRightInside, camLeftInside}) view->cameraType = CameraType::LookX50;
    camColumnRight->cameraType = camColumnLeft->cameraType = CameraType::LookCraneHorizontal;
    camColumnRight->cameraCrane = empCamColumnRight;
    camColumnLeft->cameraCrane = empCamColumnLeft;

    state.keypads[1].usable = state.keypads[2].usable = false;
    state.boards[0].usable = state.boards[1].usable = false;
    setVisible({buttonsRightZoom, buttonsLeftZoom, portalDownerPlaced}, false);
    setUsable({note3, item_PortalDowner, item_PortalKey}, false);
    wayOut.init();
    snowDrop = stoppedParticles("V3SnowDrop");
    snowDrop2 = stoppedParticles("V3SnowDrop2");
    setUsable({startTopZoom, overRightZoom, overLeftZoom, templeRightUpZoom, templeLeftUpZoom, tRightInsideUpZoom,
               tLeftTopZoom, portalZoom},
              false);
    doorKeyLeft->dragPriority = true;
    pushCamera(camAnimationStart);
    initSounds();
    initWalks(walks);
}

void processEvent(InteractionEventType type) {
    for (GridInputPuzzle& keypad : state.keypads) keypad.Process(type);
    for (SwapRotatorPuzzle& board : state.boards) board.process(type);
    route(type, drag, tap, update);
}

// The five keypads, the three boards, and the hidden note's count, which never goes below nothing.
void block(Archive& archive) {
    for (GridInputPuzzle& keypad : state.keypads) archive(keypad);
    for (SwapRotatorPuzzle& board : state.boards) archive(board);
    archive(state.balanceCounter);
    archive.require(state.balanceCounter >= 0, "the count of the hidden note is below nothing");
}

}  // namespace vellaro::Level49
