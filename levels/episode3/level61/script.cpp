// The temple of the tilting boards. From the snowfield three ways lead on: on the left four sliding blocks lock one key
// in, on the right a board that tilts rolls the other to where it can be taken, and in the middle the two keys open the
// main door onto the triangle door, whose three dials are turned round to open it. Beyond it a crossroads leads to a
// second board, whose zigzag track brings the triangle to its end; to four dominoes, which raise the bridge to six
// sliding blocks over the portal key once they all stand; and to the socket of the triangle, which raises the bridge
// to the portal. The first domino flat to the left, the last flat to the right and the two between standing lift the
// cover of the third note.
#include "levels/common/refusal.h"
#include "levels/episode3/level61/objects.h"
#include "platform/scene/mesh.h"
#include "puzzles/balance_puzzle.h"

namespace vellaro::Level61 {
namespace {

using namespace LevelBase61;

enum Items { KeyLeft, KeyRight, Triangle, Key };

const Quests quests{
    "GetKeyLeft", "GetKeyRight", "OpenDoor", "GetTriangle", "SetDominos", "GetPortalKey", "UseTriangleAndPortalKey"};

// The sliding blocks: which way each follows the finger, and how far out one must be let go to go the rest by itself.
// The left ones follow it at half its pace.
constexpr Array leftPuzzleMoverDirections{1, -1, -1, 1};
constexpr Array keyPuzzleMoverDirections{1, 1, -1, -1, -1, 1};
constexpr float blockGoesOn = 0.2f;

// A dial let go of past this turns on to its end; all three past the last open the triangle door.
constexpr float dialGoesOn = 0.6f, dialOpens = 0.9f;
// A dial turns once round as the finger circles it once; its pieces go at sevenths of the turn, a little late.
constexpr float dialTurns = 1, dialDeadZone = 20, pieceLingers = 0.06f;

// The dominoes stand at 0.5. The first may lie flat to the left and the last flat to the right; otherwise a domino
// comes to rest on its neighbour. Leaning further over than to `pushesNext` or `pushesPrevious` it pushes that
// neighbour over too, and a neighbour further over than `liesOnNext` or `liesOnPrevious` lies on it, which cannot then
// be moved towards that neighbour.
constexpr Array dominoMins{0.0f, 0.13f};
constexpr Array dominoMaxs{0.88f, 1.0f};
constexpr float upright = 0.5f, standing = 0.05f;
constexpr float pushesNext = 0.65f, pushesPrevious = 0.35f, liesOnNext = 0.2f, liesOnPrevious = 0.8f;
constexpr float dominoDrag = -0.3f, dominoFalls = 1, dominoSettles = 0.5f;
// How fast a held handle sinks in, and comes back out, in its way a second.
constexpr float handleSinks = 6;
// The pattern that lifts the cover of the third note.
constexpr Array secretPattern{0.0f, 0.5f, 0.5f, 1.0f};
constexpr float secretWithin = 0.02f;

struct Dial {
    SceneElement grip, value;
    SceneList pieces;
};
const Dial dials[] = {{m7Zoom, m1, mList}, {s7, s1, sList}, {t7, t1, tList}};

const Zoom zooms[] = {
    {leftStartZoom, camPuzzleLeft, {}, 1.5f},   {middleStartZoom, camDoorCenter, {}, 1.5f},
    {rightStartZoom, camPuzzleRight, {}, 1.5f}, {goLeftZoom, camChooseGravPuzzle, {}, 1.5f},
    {goSojenicaZoom, camSojenica, {}, 1.5f},    {gravHintZoom, camHintGrav, {}, 1.5f},
    {gravPuzzleZoom, camGravPuzzle, {}, 1.5f},
};
const Zoom toCrossroads{middleGoZoom, camMiddleChoose, {}, 1.5f};
const Zoom toTriangleBridge{goRightZoom, camRightBridge, {}, 1.5f};
const Zoom acrossToPortal{goRightZoom, camPortal, {camRightBridgeAction}, 1.5f};
const Zoom toPortal{portalZoom, camPortal, {}, 1.5f};
const Zoom toKeyPuzzle{portalKeyPuzzleZoom, camPkeyPuzzle, {}, 1.5f};

const Walk walks[] = {
    {{}, camMain, AudioLib::snowWalk},
    {camMain, camPuzzleLeft, AudioLib::rockWalk},
    {camMain, camDoorCenter, AudioLib::snowWalk},
    {camMain, camPuzzleRight, AudioLib::rockWalk},
    {camDoorCenter, camMiddleChoose, AudioLib::rockWalk},
    {camMiddleChoose, camSojenica, AudioLib::rockWalk},
    {camMiddleChoose, camChooseGravPuzzle, AudioLib::rockWalk},
    {camChooseGravPuzzle, camHintGrav, AudioLib::rockWalk},
    {camChooseGravPuzzle, camGravPuzzle, AudioLib::rockWalk},
    {camChooseGravPuzzle, camPkeyPuzzle, AudioLib::rockWalk},
    {camMiddleChoose, camRightBridge, AudioLib::rockWalk},
    {camRightBridge, camPortal, AudioLib::rockWalk},
    {camPortal, camEnd, AudioLib::rockWalk},
};

const GatePortal wayOut{.gate = portalGate,
                        .energy = zadnji,
                        .keyTarget = portalKey,
                        .keyPlaced = portalKeyPlaced,
                        .cameraThrough = camEnd,
                        .keyItem = Key,
                        .quest = "UseTriangleAndPortalKey",
                        .targetIsHit = true};

struct State {
    bool portalGateUsable = false;
    bool dominoSolved = false;
    // Each domino's value as the present pass over them began, and whether a neighbour is pushing it over.
    Array<float, 4> gravPuzzleLastCurrent{};
    Array<bool, 4> gravPuzInfluenced{};
    BalancePuzzle balancePuzzle1, balancePuzzle2;
} state;

// Row by row, the renderers of the pieces of dials m, s and t.
Array<List<Handle<MeshRenderer>>, 3> doorRenderers;

void initItems() {
    const ItemTransformOffset keyPose{0.079108f, -0.12996f, 0.15989f, -23.397f, 203.96f, -222.372f, 21.97783f};
    LevelBase::initItems({
        {"KeyLeft", item_keyLeft, keyPose},
        {"KeyRight", item_keyRight, keyPose},
        {"Triangle", item_triAnimated, {0.002f, 0.038f, 0.032f, -38.136f, 205.141f, -15.368f, 33.88792f}},
        {"Key", item_portalKey, {0, 0, 0, -38.556f, 81.553f, -159.457f, 21.77833f}},
    });
}

// The handles of each board roll its slider right, left, up and down.
void initBalancePuzzles() {
    for (const auto& board : {rightHolderBoard, sojenicaBoard}) board->soundCustom = once(AudioLib::rockSlide_07_V3);
    state.balancePuzzle1 =
        BalancePuzzle(rightHolderBoard, {rightNagni2, rightNagni4, rightNagni3, rightNagni1}, item_keyRight,
                      {Crossing(empRight1).addRight(empRight2), Crossing(empRight2).addLeft(empRight1)}, 0, empRight2);
    // One way through, zigzagging: up, right, down, left, down, right, down, left and up to the last node, which is the
    // end of the ninth node's track.
    state.balancePuzzle2 =
        BalancePuzzle(sojenicaBoard, {sojenicaHandle2, sojenicaHandle4, sojenicaHandle1, sojenicaHandle3}, triangle,
                      {
                          Crossing(empSoj1).addUp(empSoj2),
                          Crossing(empSoj2).addDown(empSoj1).addRight(empSoj3),
                          Crossing(empSoj3).addDown(empSoj4).addLeft(empSoj2),
                          Crossing(empSoj4).addUp(empSoj3).addLeft(empSoj5),
                          Crossing(empSoj5).addDown(empSoj6).addRight(empSoj4),
                          Crossing(empSoj6).addUp(empSoj5).addRight(empSoj7),
                          Crossing(empSoj7).addDown(empSoj8).addLeft(empSoj6),
                          Crossing(empSoj8).addUp(empSoj7).addLeft(empSoj9),
                          Crossing(empSoj9).addUp(empSoj10).addRight(empSoj8),
                      },
                      0, empSoj10);
}

// A domino stops against its neighbours: only the outer side of the first and of the last reaches the floor.
void initDominoes() {
    const int last = gravPuzList.size() - 1;
    for (int k = 0; k <= last; ++k)
        boundsSet(gravPuzList[k], dominoMins[k == 0 ? 0 : 1], dominoMaxs[k == last ? 1 : 0]);
}

void initDoorRenderers() {
    for (int row = 0; row < 3; ++row) {
        doorRenderers[row].clear();
        for (const ElementRef piece : dials[row].pieces)
            doorRenderers[row].push_back(piece->gameObject->get<MeshRenderer>());
    }
}

void initSounds() {
    note3Hider->soundSlide = once(AudioLib::rockSlide_04_V3);
    for (const ElementRef block : leftPuzzleMoverList) block->soundActivate = once(AudioLib::cloth, 0.5f);
    for (const auto& placed : {leftTopPlaced, rightTopPlaced, trianglePlaced})
        placed->soundActivate = once(AudioLib::useSmall_01_V3);
    rightTopPlaced->soundSlide = once(AudioLib::rockSlide_03_V3);
    for (const auto& door : {doorMainPart1, triangleDoor}) door->soundSlide = once(AudioLib::rockSlide_05_V3);
    for (const Dial& dial : dials) dial.value->soundSlide = once(AudioLib::rockSlide_02_V3);
    rock1->soundActivate = once(AudioLib::rockHit);
    for (const ElementRef domino : gravPuzList) {
        domino->soundSlide = once(AudioLib::rockSlide_04_V3);
        domino->soundCustom = once(AudioLib::plank);
    }
    for (const auto& bridge : {bridgeKeyPortal, bridgePortal})
        bridge->soundSlide = once(AudioLib::rockSlide_05_V3, 1, {Sound::DEFAULT_MIN_DISTANCE, 500});
    portalDoor2->soundSlide = once(AudioLib::rockSlide_04_V3);
    for (const ElementRef block : keyPuzzleMoverList) block->soundSlide = once(AudioLib::rockSlide_03_V3);
    initWalks(walks);
}

// The stone and the blocks -----------------------------------------------------------------------------------------

// A touch, tap or drag, breaks it.
void touchStone() {
    if (!breakStone->focused) return;
    breakStone->usable = false;
    note2->usable = true;
    for (const auto& rock : {rock1, rock2, rock3}) stampNow(rock);
}

// Let go of far enough out, a block slides the rest of its way and stays there.
bool letGoOf(InteractionEventType type, ElementRef block) {
    if (type != DragEnd || block->current <= blockGoesOn) return false;
    stampNow(block);
    block->usable = false;
    return true;
}

// Each left block is held in by the one before it.
void dragLeftBlocks(InteractionEventType type) {
    const int i = focusedIndex(leftPuzzleMoverList);
    if (i < 0 || (i > 0 && !wasStamped(leftPuzzleMoverList[i - 1]))) return;
    const ElementRef block = leftPuzzleMoverList[i];
    dragBy(type, block, (i % 2 == 0 ? difference.x : difference.y) * leftPuzzleMoverDirections[i] * 0.5f);
    if (letGoOf(type, block) && i == leftPuzzleMoverList.size() - 1) item_keyLeft->usable = true;
}

void dragKeyBlocks(InteractionEventType type) {
    const int j = focusedIndex(keyPuzzleMoverList);
    if (j < 0) return;
    const ElementRef block = keyPuzzleMoverList[j];
    dragBy(type, block, (j == 1 || j == 4 ? difference.y : difference.x) * keyPuzzleMoverDirections[j]);
    letGoOf(type, block);
}

// The main door and its dials ----------------------------------------------------------------------------------------

// Either key fits either place. Once both are in, they turn, and then the door opens.
void placeMainKey(ElementRef placement, ElementRef placed) {
    if (!placement->focused || !(usingItem(KeyLeft) || usingItem(KeyRight))) return;
    placed->visible = true;
    placement->usable = false;
    removeUsedItem();
    if (!leftTopPlaced->visible || !rightTopPlaced->visible || wasStamped(leftTopPlaced)) return;
    stampNow(leftTopPlaced);
    stampNow(rightTopPlaced);
}

// The pieces of a dial go one by one as it turns; the last, its grip, always stays. Their children stay as they are.
void hideElements(ElementRef handle, const Elements& arr, int rendererIndex) {
    const int n = arr.size();
    for (int k = 0; k < n; ++k) {
        const bool shows = handle->current <= static_cast<float>(k + 1) / n + pieceLingers;
        doorRenderers[rendererIndex][k]->setEnabled(shows);
    }
}

void dragDials(InteractionEventType type) {
    if (!wasStamped(doorMainPart1)) return;
    for (int row = 0; row < 3; ++row) {
        const Dial& dial = dials[row];
        if (!dial.grip->focused) continue;
        // Circled clockwise, as its marks show, the dial turns on.
        stateOffset(dial.value, -dragRotate(type, dial.value, false, dialTurns, dialDeadZone), true);
        hideElements(dial.value, dial.pieces, row);
        if (type == DragEnd && dial.value->current > dialGoesOn) {
            stampNow(dial.value);
            dial.value->usable = false;
        }
    }
}

// The door opens once the keys have turned.
void updateMainDoor() {
    if (runEnded(leftTopPlaced)) stampNow(doorMainPart1);
}

void updateTriangleDoor() {
    const bool turned = m1->current > dialOpens && s1->current > dialOpens && t1->current > dialOpens;
    if (turned && !m7->focused && !s7->focused && !t7->focused && stampNow(triangleDoor)) solveQuest("OpenDoor");
}

// The pieces follow the dial's value in every frame, so that they are as it is after a restore too, when the scene
// has come up whole.
void updateDialPieces() {
    for (int row = 0; row < 3; ++row) hideElements(dials[row].value, dials[row].pieces, row);
}

// The dominoes -------------------------------------------------------------------------------------------------------

bool isStanding(ElementRef domino) { return closeEnough(domino->current, upright, standing); }

// A domino is not moved towards a neighbour that lies on it.
void dragDominoes(InteractionEventType type) {
    const int k = focusedIndex(gravPuzList);
    if (k < 0) return;
    const ElementRef domino = gravPuzList[k];
    const float before = domino->current;
    const float moved = stateOffset(domino, difference.x * dominoDrag, type == DragEnd);
    const bool intoNext = moved > 0 && gravPuzList.get().has(k + 1) && gravPuzList[k + 1]->current < liesOnNext;
    const bool intoPrevious = moved < 0 && k > 0 && gravPuzList[k - 1]->current > liesOnPrevious;
    if (intoNext || intoPrevious) {
        // The move is taken back to where this event found it, not offset back by the whole drag, so that a drag held
        // against a neighbour leaves the domino where it stood instead of walking it away frame by frame.
        stateSet(domino, before, type == DragEnd);
        // It knocks against the one that lies on it.
        refuse(false);
    }
}

// One pass over the dominoes: each one that leans falls on, and pushes its neighbour on that side over with it; each
// one that stands and is left alone settles upright.
void handleDominoPuzzle() {
    const int count = gravPuzList.size();
    bool allUpright = true;
    for (int i = 0; i < count; ++i) {
        const ElementRef domino = gravPuzList[i];
        state.gravPuzzleLastCurrent[i] = domino->current;
        if (isStanding(domino)) {
            allUpright &= !domino->focused;
            continue;
        }
        allUpright = false;
        const bool high = domino->current > upright;
        if (!domino->focused) stateTowards(domino, high ? domino->max : domino->min, dominoFalls, true, true);
        const int neighbourIndex = high ? i + 1 : i - 1;
        if (neighbourIndex < 0 || neighbourIndex >= count) continue;
        const ElementRef neighbour = gravPuzList[neighbourIndex];
        const bool pushes = high ? domino->current > pushesNext : domino->current < pushesPrevious;
        if (pushes) stateTowards(neighbour, high ? neighbour->max : neighbour->min, dominoFalls, true, true);
        state.gravPuzInfluenced[neighbourIndex] = pushes;
    }
    for (int i = 0; i < count; ++i) {
        const ElementRef domino = gravPuzList[i];
        if (isStanding(domino) && !state.gravPuzInfluenced[i] && !domino->focused)
            stateTowards(domino, upright, dominoSettles, true, true);
    }
    // It knocks as it comes to rest on the floor or on a neighbour.
    for (int i = 0; i < count; ++i) {
        const ElementRef domino = gravPuzList[i];
        if (domino->current == state.gravPuzzleLastCurrent[i]) continue;
        for (const float rest : {dominoMins[0], dominoMins[1], dominoMaxs[0], dominoMaxs[1]}) {
            if (domino->current == rest) AudioPlayer::play(domino->soundCustom);
        }
    }
    if (allUpright) state.dominoSolved = true;
}

void updateSecret() {
    for (int k = 0; k < gravPuzList.size(); ++k) {
        if (!closeEnough(gravPuzList[k]->commited, secretPattern[k], secretWithin)) return;
    }
    if (stampNow(note3Hider)) note3->usable = true;
}

void updateKeyBridge() {
    if (!state.dominoSolved || wasStamped(bridgeKeyPortal)) return;
    showActionCamera(camActionLeftBridge, 1.5f, 0.25f, 0.5f);
    stampNow(bridgeKeyPortal, 1, 0.5f);
    solveQuest("SetDominos");
}

// The triangle, the portal key and the portal
// ---------------------------------------------------------------------------

// At the end of its track the triangle comes up from the board to be taken, and the board lets go of it. A board that
// still held it would roll it off the end again under a handle that was pressed before it arrived, and the handles
// no longer work by then.
void updateTriangle() {
    if (!state.balancePuzzle2.isSolved() || wasStamped(item_triAnimated)) return;
    item_triAnimated->visible = true;
    stampNow(item_triAnimated, 3);
    triangle->visible = false;
    setUsable({sojenicaHandle1, sojenicaHandle2, sojenicaHandle3, sojenicaHandle4}, false);
    state.balancePuzzle2.togglePuzzle(false);
}

// A handle that is held sinks into the board's edge, so that the press shows before the tilt does.
void pressHandles() {
    for (const ElementRef handle : {rightNagni1, rightNagni2, rightNagni3, rightNagni4, sojenicaHandle1,
                                    sojenicaHandle2, sojenicaHandle3, sojenicaHandle4})
        stateTowards(handle, handle->focused ? 1 : 0, handleSinks, true, true);
}

void updatePortalDoors() {
    for (const ElementRef block : keyPuzzleMoverList) {
        if (!wasStamped(block)) return;
    }
    if (wasStamped(portalDoor1)) return;
    stampNow(portalDoor1);
    stampNow(portalDoor2);
}

void takeItems() {
    if (item_keyLeft->focused) {
        takeItem(item_keyLeft, KeyLeft, true, true);
        solveQuest("GetKeyLeft");
    }
    if (item_keyRight->focused && state.balancePuzzle1.isSolved()) {
        takeItem(item_keyRight, KeyRight, true, true);
        state.balancePuzzle1.togglePuzzle(false);
        setUsable({rightNagni1, rightNagni2, rightNagni3, rightNagni4}, false);
        solveQuest("GetKeyRight");
    }
    if (item_triAnimated->focused && state.balancePuzzle2.isSolved()) {
        takeItem(item_triAnimated, Triangle, true, true);
        state.balancePuzzle2.togglePuzzle(false);
        solveQuest("GetTriangle");
    }
    if (item_portalKey->focused && portalDoor1->current > 0.9f) {
        takeItem(item_portalKey, Key, true, true);
        solveQuest("GetPortalKey");
    }
}

void placeTriangle() {
    if (ItemPlace{trianglePlace, trianglePlaced, Triangle}.put()) stampNow(bridgePortal, 1, 0.5f);
}

// The entry points -------------------------------------------------------------------------------------------------

void drag(InteractionEventType type) {
    touchStone();
    dragLeftBlocks(type);
    dragKeyBlocks(type);
    dragDials(type);
    dragDominoes(type);
}

void tap() {
    followZooms(zooms);
    if (middleGoZoom->focused && wasStamped(triangleDoor)) toCrossroads.fly();
    if (goRightZoom->focused) (wasStamped(bridgePortal) ? acrossToPortal : toTriangleBridge).fly();
    // Across a chasm whose bridge is not yet there, a tap knocks, so that the way is seen to be shut rather than the
    // tap to have missed.
    if (portalZoom->focused) wasStamped(bridgePortal) ? toPortal.fly() : refuse();
    if (portalKeyPuzzleZoom->focused) wasStamped(bridgeKeyPortal) ? toKeyPuzzle.fly() : refuse();
    takeItems();
    placeMainKey(leftPlacement, leftTopPlaced);
    placeMainKey(rightPlacement, rightTopPlaced);
    placeTriangle();
    // The gate itself goes through once the key it holds shows; the flag set in the same tap is kept so that saves
    // keep their layout, and agrees with the key in any save the game writes.
    if (wayOut.tap()) {
        portalKey->usable = false;
        state.portalGateUsable = true;
    }
}

void update() {
    updateSecret();
    updateMainDoor();
    handleDominoPuzzle();
    updateTriangleDoor();
    updateDialPieces();
    updateTriangle();
    updateKeyBridge();
    updatePortalDoors();
    pressHandles();
    wayOut.update();
}

}  // namespace

void init() {
    objects.initLevel();
    initQuests(quests);
    state = {};
    initItems();
    initBalancePuzzles();

    item_keyLeft->usable = false;
    setVisible({rightTopPlaced, leftTopPlaced, trianglePlaced, item_triAnimated}, false);
    setUsable({note2, note3}, false);
    initDominoes();
    initDoorRenderers();
    wayOut.init();
    camMain->cameraType = CameraType::LookX50;
    camMiddleChoose->cameraType = CameraType::LookX100;
    camChooseGravPuzzle->cameraType = CameraType::LookX50;
    pushCamera(camMain);
    initSounds();
}

void processEvent(InteractionEventType type) {
    state.balancePuzzle2.process(type);
    state.balancePuzzle1.process(type);
    route(type, drag, tap, update);
}

void block(Archive& archive) { archive(state.portalGateUsable, state.balancePuzzle1, state.balancePuzzle2); }

}  // namespace vellaro::Level61
