// The oasis of the three circles. A lever on the right circle slides out a slab with a stone screw on it; screwed into
// the board's holder in the middle, it lifts the lid off a disc of 25 stone buttons. The right pattern turns the disc
// round to its lever wheel, and three turns of that sink the round wall before the portal. On the left circle three
// handles each lift a pillar; set to the right heights they open the lid over the portal key, and set as a stair they
// open the niche of the third note.
#include <algorithm>

#include "levels/common/particles.h"
#include "levels/episode2/level36/objects.h"
#include "platform/core/clock.h"

namespace vellaro::Level36 {
namespace {

using namespace LevelBase36;

enum Items { PuzzlePieceOne, Key };

const Quests quests{"PullLever", "GetScrew", "UnlockKey", "GetKey", "OpenPuzzle", "SolvePuzzle", "LowerWall", "UseKey"};

// Each handle and its pillar rest at quarters of their way, hotspots 0 to 4.
const Hotspots handleHotspots = regularHotspots(4);

// The committed values of the three handles, left to right, that open the key's lid: either way round.
using Heights = Array<float, 3>;
constexpr Heights correctHandlePositions{0.75f, 0.5f, 1};
constexpr Heights correctHandlePositionsAlt{1, 0.5f, 0.75f};
// The hotspots that they rest on as a stair, up or down, which opens the niche of the third note.
using Stops = Array<int, 3>;
constexpr Array<Stops, 2> secretCorrect{{{1, 2, 3}, {3, 2, 1}}};

// The board's two patterns: the buttons of `gList` (entry i is g(i+1)) that are out, all others in. The second is the
// first the other way round.
constexpr Array correctPuzzleIndexes{0, 4, 12, 20, 24};
constexpr Array correctPuzzleIndexesAlt{1, 2, 3, 5, 6, 7, 8, 9, 10, 11, 13, 14, 15, 16, 17, 18, 19, 21, 22, 23};

// The lever slides the slab out once it is let go of past this, or held past `leverHeld`.
constexpr float leverLetGo = 0.45f, leverHeld = 0.95f;
// Each full turn of the lever wheel, clockwise, sinks the wall by this much; from `wallSinks` on it sinks by itself.
constexpr float wallPerTurn = 0.25f, wallSinks = 0.75f;

const Zoom zooms[] = {
    {middleZoom, camMiddle},
    {camLeftCircleZoom, camLeftCircle},
    {camRightCircleZoom, camRightCircle},
    {camMiddleCircleZoom, camMiddleCircle, {}, 1.5f},
    {portalZoom, camPortal, {}, 1.5f},
};

const Walk walks[] = {
    {{}, camMain, AudioLib::grassWalk},
    {camMain, camMiddle, AudioLib::grassWalk},
    {camMiddle, camLeftCircle, AudioLib::stoneGrassWalk},
    {camMiddle, camRightCircle, AudioLib::stoneGrassWalk},
    {camMiddleCircle, camBoard, AudioLib::grassWalk},
};

// The way out has a face on either side of the gate, and either ends the level.
const GatePortal wayOut =
    throughEitherFace({Portal, prednji, zadnji, portalKeyHit, item_portalKeyPlaced, camPortalFinish}, Key, "UseKey");

struct HandlePillar {
    SceneElement handle, pillar;
};
const HandlePillar handles[] = {
    {handleOne, handleOnePillar},
    {handleTwo, handleTwoPillar},
    {handleThree, handleThreePillar},
};

// Carried in the save as they always were; nothing in play moves them from here.
struct State {
    Vector3 initialWheelVector;
    float lastAngleMove = 0;
    Vector3 leverwheelPosition;
    Array<ElementRef, 3> handleList;
} state;

// The sand that pours from the disc's rim as it turns. The scene knows it by name, and no save does.
Handle<ParticleSystem> pParticlesSand1;

void initSounds() {
    note3Lid->soundSlide = once(AudioLib::stoneCaseSlide);
    for (const HandlePillar& pair : handles) {
        pair.handle->soundSlide = once(AudioLib::stoneSlide);
        pair.pillar->soundSlide = once(AudioLib::hugeStoneSlide, 0.65f);
    }
    gateKeyLid->soundSlide = once(AudioLib::stoneSlide, 1, {120, 150});
    puzzleLid->soundSlide = once(AudioLib::stoneSlide);
    empButtonsWheel->soundSlide = looping(AudioLib::stoneSlide);
    handle->soundSlide = looping(AudioLib::lever, 0.6f);
    empHint->soundSlide = once(AudioLib::hugeStoneSlide, 0.65f);
    item_puzzlePieceOne->soundActivate = once(AudioLib::stoneScrew);
    leverWheel->soundSlide = looping(AudioLib::hugeStoneSlide);
    for (const ElementRef button : gList) button->soundActivate = once(AudioLib::stoneClick);

    initWalks(walks);
}

// The lever and the screw ----------------------------------------------------------------------------------------

// The slab slides out once; the lever then runs on to its end and stays there.
void pullLever(float speed) {
    if (!stampNow(empHint)) return;
    stampNow(handle, speed);
    handle->usable = false;
    puzzlePieceOnePickup->usable = true;
    solveQuest("PullLever");
}

// Let go of short of the mark, the lever springs back, the faster the further out it was.
void updateLever() {
    if (handle->focused) {
        if (handle->current > leverHeld) pullLever(0.5f);
    } else if (handle->current > leverLetGo) {
        pullLever(1);
    } else if (!wasStamped(handle)) {
        stateOffset(handle, -2 * std::max(0.1f, handle->current) * LevelTime::deltaTime, true);
    }
}

void takeScrew() {
    puzzlePieceOnePickup->usable = false;
    takeItem(PuzzlePieceOne);
    solveQuest("GetScrew");
}

// The screw goes into the holder as soon as the press lands on its place.
void updateScrew() {
    if (!puzzlePieceOnePlacement->hit || !usingItem(PuzzlePieceOne)) return;
    removeUsedItem();
    stampNow(puzzleLid);
    GameObject& piece = *item_puzzlePieceOne->gameObject;
    piece.setPosition(puzzlePieceOnePlacement->gameObject->position());
    piece.setRotation(puzzlePieceOnePlacement->gameObject->rotation());
    piece.setLocalScale(Vector3::one);
    item_puzzlePieceOne->visible = true;
    puzzlePieceOnePlacement->usable = false;
    solveQuest("OpenPuzzle");
}

// The board and the lever wheel ----------------------------------------------------------------------------------

// A button runs to its other end at 2 a second; asked again on its way, it keeps going.
void pressButtons() {
    if (!wasStamped(puzzleLid)) return;
    for (const ElementRef button : gList) {
        if (button->focused) stampNow(button, button->current < 0.5f ? 2 : -2);
    }
}

// Still moving, a button shows neither pattern.
template <int count>
bool CheckIfButtonsAreSolved(const Array<int, count>& mask) {
    for (int i = 0; i < gList.size(); ++i) {
        const bool listed = contains(mask, i);
        if (gList[i]->current != (listed ? 0.0f : 1.0f)) return false;
    }
    return true;
}

void updateBoard() {
    if (wasStamped(empButtonsWheel) ||
        !(CheckIfButtonsAreSolved(correctPuzzleIndexes) || CheckIfButtonsAreSolved(correctPuzzleIndexesAlt)))
        return;
    if (!stampNow(empButtonsWheel)) return;
    pParticlesSand1->play();
    boardZoom->usable = false;
    popCamera();
    leverWheel->usable = true;
    solveQuest("SolvePuzzle");
}

// Clockwise the wall sinks, anticlockwise it rises again, until it sinks the rest of the way by itself.
void turnLeverWheel(InteractionEventType type) {
    const float change = dragRotate(type, leverWheel, true, 1, 20);
    if (!wasStamped(empCircleCover)) stateOffset(empCircleCover, -wallPerTurn * change, true);
}

void updateWall() {
    if (wasStamped(empCircleCover) || empCircleCover->current < wallSinks) return;
    showActionCamera(camMiddleCircleAction, 1.5f, 0.25f, 0.5f);
    stampNow(empCircleCover, 0.3f);
    portalZoom->usable = true;
    solveQuest("LowerWall");
}

// The handles, the key and the note ------------------------------------------------------------------------------

// A handle and its pillar go up with the finger and settle on the nearest quarter when let go. The drag's offset runs
// from the press, so they are committed only at the release: committed on every frame, the offset would be added
// again each frame and race them to an end.
void dragHandles(InteractionEventType type) {
    for (const HandlePillar& pair : handles) {
        if (!pair.handle->focused) continue;
        dragBy(type, pair.handle, 1.35f * difference.y);
        dragBy(type, pair.pillar, 1.35f * difference.y);
    }
}

void settleHandles() {
    const float step = LevelTime::deltaTime * 0.5f;
    for (const HandlePillar& pair : handles) {
        if (pair.handle->focused) continue;
        for (const ElementRef moved : {pair.handle.get(), pair.pillar.get()})
            moveTowardsHotspot(moved, *pickHotspot(moved, handleHotspots), step);
    }
}

bool handlesAt(const Heights& heights) {
    for (int i = 0; i < state.handleList.size(); ++i) {
        if (state.handleList[i]->commited != heights[i]) return false;
    }
    return true;
}

void updateKeyLid() {
    if (!handlesAt(correctHandlePositions) && !handlesAt(correctHandlePositionsAlt)) return;
    if (!stampNow(gateKeyLid, 1, 1.1f)) return;
    item_portalKey->usable = true;
    showActionCamera(camLeftCircleAction, 2, 0.25f, 0.7f);
    solveQuest("UnlockKey");
}

// A handle still on its way rests on no hotspot, and fits no row.
bool CheckStones(const Array<ElementRef, 3>& stones, const Array<Stops, 2>& correctPositions) {
    return std::ranges::any_of(correctPositions, [&](const Stops& row) {
        for (int j = 0; j < stones.size(); ++j) {
            if (selectedHotspot(stones[j], handleHotspots) != row[j]) return false;
        }
        return true;
    });
}

void updateSecret() {
    if (wasStamped(note3Lid) || !CheckStones(state.handleList, secretCorrect)) return;
    note3->usable = true;
    stampNow(note3Lid);
    showActionCamera(camActionNote3, 1.5f, 0, 0.5f);
}

// The entry points -----------------------------------------------------------------------------------------------

void drag(InteractionEventType type) {
    if (handle->focused) dragBy(type, handle, -0.5f * difference.x);
    dragHandles(type);
    if (leverWheel->focused) turnLeverWheel(type);
}

void tap() {
    followZooms(zooms);
    if (boardZoom->focused && wasStamped(puzzleLid)) pushCamera(camBoard);
    if (item_portalKey->focused) {
        takeItem(Key);
        solveQuest("GetKey");
    }
    if (wayOut.tap()) Portal->usable = true;
    if (puzzlePieceOnePickup->focused) takeScrew();
    pressButtons();
}

void update() {
    updateLever();
    settleHandles();
    updateKeyLid();
    updateScrew();
    updateBoard();
    updateWall();
    if (!leverWheel->focused) {
        state.initialWheelVector = Vector3::zero;
        state.lastAngleMove = 0;
    }
    updateSecret();
    wayOut.update();
}

}  // namespace

void init() {
    objects.initLevel();
    initItems({{"PuzzlePieceOne", item_puzzlePieceOne, {0, 0, 0, -28.3f, 203.48f, -28.64f, 34.58f}},
               {"Key", item_portalKey, {0.001f, 0.009f, 0.02f, -23.796f, 1.413f, -67.871f, 16.305f}}});
    initQuests(quests);
    state = {.handleList = {handleOne, handleTwo, handleThree}};
    for (const ElementRef button : gList) button->animateMaterialTo = 2;

    camMiddle->cameraType = CameraType::LookX100;
    leverWheel->usable = false;
    leverWheel->dragPriority = true;
    setUsable({portalZoom, Portal, item_portalKey, puzzlePieceOnePickup, note3}, false);
    wayOut.init();
    setElementAxis(leverWheel, {0, 0, 1}, RepeatMode::Repeat);

    initSounds();
    pParticlesSand1 = stoppedParticles("FallingSand2");
    pushCamera(camMain);
}

void processEvent(InteractionEventType type) { route(type, drag, tap, update); }

// Nothing in play moves these, so a save that holds other values was not written by this level.
void block(Archive& archive) {
    archive.fixed(state.initialWheelVector, state.lastAngleMove, state.leverwheelPosition);
    int handleCount = state.handleList.size();
    archive.fixed(handleCount);
    for (ElementRef& stone : state.handleList) archive.fixed(stone);
}

}  // namespace vellaro::Level36
