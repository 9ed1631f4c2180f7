// Three temples across a cold lake. Three shaped stones go into three holders on the shore; a holder's lever, pushed
// over, sends a row of ice floes up across the lake to one temple. In the first two temples a gate opens to its two
// levers, an inner door is drawn down by hand, and two grids of sliding shapes open the doors behind which lies the
// next stone. The third temple's gate wants a knob that the ice beside the second grid holds, and leads to the portal,
// whose key lies under snow that two taps clear.
//
// The three holder levers all let go of half-way over uncover the third note.
#include <algorithm>

#include "levels/common/particles.h"
#include "levels/episode3/level43/objects.h"
#include "levels/episode3/level43/sokoban_puzzle.h"

namespace vellaro::Level43 {
namespace {

using namespace LevelBase43;

// The values stand in the same order as the records that init passes to initItems, so keep the two
// in step.
enum Items { Triangle, Square, Penta, Key2, PortalKey };

// These strings have to match, letter for letter, the names passed to solveQuest from the tables
// below, from takeItems and through wayOut. No compiler check ties them together.
const Quests quests{"PlaceTriangle", "ReachPuzzle1", "SolvePuzzle1", "SolvePuzzle2", "PlaceSquare", "ReachPuzzle3",
                    "SolvePuzzle3",  "SolvePuzzle4", "PlacePenta",   "GetKey",       "UseKey"};

const GatePortal wayOut{portalGate, zadnji, portalKeyPlace, portalKeyPlaced, camThroughPortal, PortalKey, "UseKey"};

// A good part of these start switched off in init and become usable as the crossings, gates, inner
// doors, grids and hidden note give way. A zoom that needs such a condition has to be in init's
// list as well as here.
const Zoom zooms[] = {
    {rotator1Zoom, camLookTemple1, {}, 1.3f},
    {t2InsideLeftZoom, camTemple2LeftDoor},
    {t2OpenZoom, camt2InsideLeft},
    {rotator2Zoom, camLookTemple2, {}, 1.3f},
    {t2InsideRightZoom, camt2InsideRight},
    {t1HandleZoom, camHandle2},
    {note3Zoom, camNote3},
    {temple3InsideZoom, camPortalGo},
    {t3HandleZoom, camHandle3},
    {rotator3Zoom, camLookTemple3, {}, 1.3f},
    {temple2InsideZoom, camTemple2Inside},
    {temple1InsideZoom, camTemple1Inside},
    {temple2HZoom, camHLever},
    {t1InsideLeftZoom, camt1InsideLeftVia},
    {t1OpenZoom, camt1InsideLeft},
    {t1InsideRightZoom, camt1InsideRight, {camt1InsideRightVia}},
    {acrossTemple1Zoom, camTemple1Door, {camTemple1AcVia1, camTemple1AcVia2, camTemple1AcVia3}, 1.5f},
    {acrossTemple2Zoom, camTemple2Base, {camTemple2AcVia1, camTemple2AcVia2, camTemple2AcVia3}, 1.45f},
    {temple2UpZoom, camTemple2Door, {camTemple2DoorVia1, camTemple2DoorVia2, camTemple2DoorVia3}, 1.4f},
    {acrossTemple3Zoom, camTemple3Door, {camTemple3AcVia1, camTemple3AcVia2, camTemple3AcVia}, 2},
};

const Walk walks[] = {
    {{}, camStart, AudioLib::snowWalkDeep},
    {camStart, camMain, AudioLib::snowWalkDeep},
    {camMain, camLookTemple1, AudioLib::snowRunDeep},
    {camLookTemple1, camTemple1Door, AudioLib::snowRockRun},
    {camTemple1Door, camTemple1Inside, AudioLib::rockWalk},
    {camTemple1Inside, camt1InsideLeftVia, AudioLib::rockWalk},
    {camt1InsideLeftVia, camt1InsideLeft, AudioLib::rockWalk},
    {camTemple1Inside, camt1InsideRight, AudioLib::rockWalk},
    {camTemple1Inside, camHandle2, AudioLib::rockWalk},
    {camMain, camLookTemple2, AudioLib::snowRunDeep},
    {camLookTemple2, camTemple2Base, AudioLib::snowRockRun},
    {camTemple2Base, camHLever, AudioLib::snowWalkDeep},
    {camTemple2Base, camTemple2Door, AudioLib::rockRun},
    {camTemple2Door, camTemple2Inside, AudioLib::rockWalk},
    {camTemple2Inside, camTemple2LeftDoor, AudioLib::rockWalk},
    {camTemple2LeftDoor, camt2InsideLeft, AudioLib::rockWalk},
    {camTemple2Inside, camt2InsideRight, AudioLib::rockWalk},
    {camTemple2Inside, camHandle3, AudioLib::snowWalkDeep},
    {camMain, camLookTemple3, AudioLib::snowRunDeep},
    {camLookTemple3, camTemple3Door, AudioLib::snowRockRun},
    {camTemple3Door, camPortalGo, AudioLib::rockWalk},
    {camPortalGo, camThroughPortal, AudioLib::rockWalk},
};

// Levers and doors that follow the finger along one axis of the screen, and act once let go of.
struct Pull {
    SceneElement element;
    bool vertical;
    // Scales the drag, and its sign sets which way the finger must go. A difference.x of 0.4 gives
    // lever1Gate1 an offset of 0.4 x 1.25 = 0.5 and lever2Gate1 one of -0.5, so the two levers of
    // a gate answer to opposite drags.
    float factor;
};
const Pull pulls[] = {
    {leverTriangle, false, -0.75f}, {leverSquare, false, -0.75f}, {leverPenta, false, -0.75f},
    {lever1Gate1, false, 1.25f},    {lever2Gate1, false, -1.25f}, {doorT1left, true, 0.25f},
    {lever1Gate2, true, 1.25f},     {lever2Gate2, true, -1.25f},  {doorT2left, true, 0.25f},
};
// The third gate's two levers are knobs, turned by circling them.
constexpr float knobTurnsPerCircle = 2, knobDeadZone = 20;

// A stone in its holder lets its lever go over, and the lever past nine tenths sends the floes out one after another.
struct Crossing {
    SceneElement lever;
    // The position in this array picks the delay from floeDelays, and the first floe also serves
    // as the mark that the crossing has begun.
    Array<SceneElement, 4> floes;
    SceneElement zoom;
    // A reference, because this table is built before init fills the handles. A copy would keep
    // the empty handle.
    Handle<ParticleSystem>& snow;
};
constexpr Array<float, 4> floeDelays{0.2f, 0.4f, 0.7f, 1.0f};
constexpr float crossingPast = 0.9f;

// The snow that each row of floes shakes off the shore. The scene knows it by name, and no save does.
Handle<ParticleSystem> pParticlesSnowDrop, pParticlesSnowDropL, pParticlesSnowDropR;

// In the first row ice1 sets off after 0.2 and ice4 after 1.0. Changing which floe comes first
// also means moving its sound in initSounds, which is given to ice1, ice9 and ice5 alone.
const Crossing crossings[] = {
    {leverTriangle, {ice1, ice2, ice3, ice4}, acrossTemple1Zoom, pParticlesSnowDrop},
    {leverSquare, {ice9, ice10, ice11, ice12}, acrossTemple2Zoom, pParticlesSnowDropL},
    {leverPenta, {ice5, ice6, ice7, ice8}, acrossTemple3Zoom, pParticlesSnowDropR},
};

// A holder takes its stone, and its lever and door come to life.
struct Holder {
    SceneElement target;
    Items stone;
    SceneElement placed, lever, door;
    const char* quest;
};
// Read by placeStones, and again by updateSecret, which wants the lever of every row half-way.
// Another row here would add another lever to the secret.
const Holder holders[] = {
    {triangleHit, Triangle, trianglePlaced, leverTriangle, triangleDoor, "PlaceTriangle"},
    {pentaHit, Penta, pentaPlaced, leverPenta, pentaDoor, "PlacePenta"},
    {squareHit, Square, squarePlaced, leverSquare, squareDoor, "PlaceSquare"},
};

constexpr float gateLeverPast = 0.7f;
// The two knobs of the third gate are here too: they are turned differently in drag, but run to
// their end by the same rule as the others.
const SceneElement gateLevers[] = {lever1Gate1, lever2Gate1, lever1Gate2, lever2Gate2, lever1Gate3, lever2Gate3};

struct Gate {
    SceneElement gate, lever1, lever2, zoom;
};
const Gate gates[] = {
    {gateTemple1, lever1Gate1, lever2Gate1, temple1InsideZoom},
    {gateTemple2, lever1Gate2, lever2Gate2, temple2InsideZoom},
    {gateTemple3, lever1Gate3, lever2Gate3, temple3InsideZoom},
};

struct InnerDoor {
    SceneElement door, zoom;
    const char* quest;
};
constexpr float innerDoorPast = 0.7f;
const InnerDoor innerDoors[] = {{doorT1left, t1OpenZoom, "ReachPuzzle1"}, {doorT2left, t2OpenZoom, "ReachPuzzle3"}};

// The hidden note: every holder lever let go of strictly between these.
constexpr float secretLow = 0.4f, secretHigh = 0.6f;

// What block saves. The rewards table refers to the puzzles inside this object, so they may be
// assigned anew, as init and buildGrids do, but must stay where they are.
struct State {
    bool startCamWasTriggered = false;
    SokobanPuzzle sokobanPuzzle1, sokobanPuzzle2, sokobanPuzzle3, sokobanPuzzle4;
} state;

// What a solved grid opens, once.
struct Reward {
    SokobanPuzzle& puzzle;
    SceneElement actionCamera;
    // The first of opened must be filled, since its stamp is what tells updateRewards that the
    // reward has been given. The second of either pair may stay empty and is then skipped.
    Array<SceneElement, 2> opened, madeUsable;
    const char* quest;
};
// The numbers cross over in the second temple: sokobanPuzzle4 solves the quest SolvePuzzle3, and
// sokobanPuzzle3 solves SolvePuzzle4.
const Reward rewards[] = {
    {state.sokobanPuzzle1, camInsideLeftAction, {doorT1Right}, {t1InsideRightZoom}, "SolvePuzzle1"},
    {state.sokobanPuzzle4, camt2InsideLeftAction, {doorT2Right}, {t2InsideRightZoom}, "SolvePuzzle3"},
    {state.sokobanPuzzle2, camHandle2, {handle2door1, handle2door2}, {t1HandleZoom, item_Square}, "SolvePuzzle2"},
    {state.sokobanPuzzle3, camHandle3, {handle3door1, handle3door2}, {t3HandleZoom, item_Penta}, "SolvePuzzle4"},
};

// Grids
// ----------------------------------------------------------------------------------------------------------------------

constexpr GridMark E = GridMark::Empty, W = GridMark::Wall, C = GridMark::Circle, Tr = GridMark::Triangle,
                   F = GridMark::Fingers, T = GridMark::T;

struct ShapeStart {
    SceneElement shape;
    GridMark mark;
    // The column and the row where the shape starts, counted from 0 at the top left. The mark says
    // where it belongs, which is another cell.
    int x, y;
};

// The cell at row r and column c is where the marker numbered r x width + c + 1 stood when the level began.
SokobanPuzzle buildGrid(Grid<GridMark> marks, const Elements& markers, const Elements& top, const Elements& bottom,
                        const Elements& left, const Elements& right, std::initializer_list<ShapeStart> shapes) {
    // Has to be read before marks is moved into the puzzle below. In a grid three wide, the cell
    // at row 1 and column 2 takes markers[1 x 3 + 2], the sixth marker.
    const int width = marks.width();
    Grid<Vector3> places =
        mapCells(marks, [&](Cell cell) { return markers[cell.row * width + cell.column]->gameObject->position(); });
    SokobanPuzzle puzzle(std::move(marks), std::move(places), top, bottom, left, right);
    // Give each shape of a grid its own mark: canMoveTo lets shapes with equal marks pass into one
    // cell. The start must be an empty cell or the shape's own, or a save made there would be
    // refused on loading. A mark of Empty or Wall is logged and the shape left out.
    for (const ShapeStart& start : shapes) puzzle.registerShape(start.shape, start.mark, start.x, start.y);
    return puzzle;
}

// Must run before the first update, because isSolved holds for a puzzle without shapes and the
// rewards would be handed out at once.
void buildGrids() {
    // Two presses solve this one. The first right button moves row 0 by -1, taking the circle from
    // x 0 to 0 - (-1) = 1, its own cell; the second left button takes the triangle from x 1 to 0.
    // It counts as solved once both have stopped sliding.
    state.sokobanPuzzle1 = buildGrid({{E, C}, {Tr, E}}, empP1spotList, p1bTopList, p1bBotList, p1bLeftList,
                                     p1bRightList, {{p1Circle, C, 0, 0}, {p1Triangle, Tr, 1, 1}});
    // A target cell is a wall to the other shapes. Pressing the second left button at the start
    // moves nothing: the circle at column 2 is held by the triangle at column 1, and the triangle
    // may not enter the circle's cell at column 0. Both only bump.
    state.sokobanPuzzle2 =
        buildGrid({{W, F, Tr}, {C, E, E}, {E, E, E}}, empP2spotList, p2bTopList, p2bBotList, p2bLeftList, p2bRightList,
                  {{p2Circle, C, 2, 1}, {p2Triangle, Tr, 1, 1}, {p2Fingers, F, 0, 2}});
    // The circle's cell at column 3 of row 1 has a wall beneath it, so the circle can come in only
    // from above or from the left.
    state.sokobanPuzzle3 = buildGrid(
        {{T, E, E, E}, {E, W, E, C}, {E, W, E, W}, {Tr, E, E, F}}, empP3spotList, p3bTopList, p3bBotList, p3bLeftList,
        p3bRightList, {{p3Circle, C, 1, 3}, {p3Triangle, Tr, 2, 1}, {p3Fingers, F, 2, 0}, {p3T, T, 3, 0}});
    // The triangle's corner can be entered only from the left, since the cell above it is the
    // target of the fingers and closed to the triangle.
    state.sokobanPuzzle4 = buildGrid(
        {{W, E, E, E}, {W, E, T, E}, {E, E, C, F}, {W, E, E, Tr}}, empP4spotList, p4bTopList, p4bBotList, p4bLeftList,
        p4bRightList, {{p4Circle, C, 3, 0}, {p4Triangle, Tr, 2, 0}, {p4Fingers, F, 1, 3}, {p4T, T, 2, 3}});
}

void initSounds() {
    note3Hider->soundSlide = once(AudioLib::rockSlide_04_V3);
    for (const ElementRef snow : snowHList) snow->soundActivate = once(AudioLib::clearSnow, 0.2f);
    for (const ElementRef door : {triangleDoor.get(), squareDoor.get(), pentaDoor.get()}) {
        door->soundActivate = once(AudioLib::useBig_01_V3);
        door->soundSlide = once(AudioLib::rockSlide_04_V3);
    }
    for (const ElementRef lever : {leverTriangle.get(), leverSquare.get(), leverPenta.get()})
        lever->soundSlide = once(AudioLib::rockSlide_03_V3);
    // Only the first floe of each row carries the sound, so a crossing sounds once and not four
    // times.
    for (const ElementRef floe : {ice1.get(), ice9.get(), ice5.get()})
        floe->soundActivate = once(AudioLib::lvl43batchLake_V3, 1, {Sound::DEFAULT_MIN_DISTANCE, 500});
    for (const ElementRef lever : gateLevers) lever->soundSlide = once(AudioLib::rockSlide_04_V3);
    for (const ElementRef door :
         {gateTemple1.get(), gateTemple2.get(), gateTemple3.get(), doorT1Right.get(), doorT2Right.get()})
        door->soundActivate = once(AudioLib::doorLarge_01_V3);
    for (const ElementRef door : {doorT1left.get(), doorT2left.get()})
        door->soundSlide = once(AudioLib::rockSlide_05_V3);
    for (const ElementRef door : {handle2door2.get(), handle3door2.get()})
        door->soundSlide = once(AudioLib::rockSlide_04_V3);
    for (const SceneList* side : {&p1bTopList, &p1bBotList, &p1bLeftList, &p1bRightList, &p2bTopList, &p2bBotList,
                                  &p2bLeftList, &p2bRightList, &p3bTopList, &p3bBotList, &p3bLeftList, &p3bRightList,
                                  &p4bTopList, &p4bBotList, &p4bLeftList, &p4bRightList}) {
        for (const ElementRef button : *side) button->soundActivate = once(AudioLib::rockDragShort);
    }
    for (const ElementRef crack : crackList) crack->soundActivate = once(AudioLib::iceCracks);
    iceFall5->soundActivate = once(AudioLib::iceFall);
    // For the moment when the knob is set in its place. updateGateLevers takes this sound away
    // again before the knob runs to its end.
    lever2Gate3->soundActivate = once(AudioLib::stoneButtonPress);
}

// Drags
// ----------------------------------------------------------------------------------------------------------------------

void drag(InteractionEventType type) {
    // Until the finger lifts, the offset is passed on without being committed. The thresholds
    // checked in update look at the committed value.
    const bool commit = type == DragEnd;
    for (const Pull& each : pulls) {
        if (!each.element->focused) continue;
        stateOffset(each.element, (each.vertical ? difference.y : difference.x) * each.factor, commit);
    }
    for (const ElementRef knob : {lever1Gate3.get(), lever2Gate3.get()}) {
        if (knob->focused) dragRotate(type, knob, true, knobTurnsPerCircle, knobDeadZone);
    }
}

// Taps
// ----------------------------------------------------------------------------------------------------------------------

// Two taps sweep the snow off the portal key.
void clearSnow() {
    // The stamp on the first layer is the count of taps, so no extra field has to be saved for it.
    if (!wasStamped(snowH1)) {
        stampNow(snowH1, 2, 0);
        return;
    }
    stampNow(snowH2, 2, 0);
    // With this off, tap no longer calls clearSnow, and the key beneath can be picked up.
    snowFlyZoom->usable = false;
    item_portalKey->usable = true;
}

void takeItems() {
    // Kept apart from the pickups below because taking this key also solves a quest and closes the
    // zoom to the place where it lay.
    if (item_portalKey->focused) {
        takeItem(PortalKey);
        temple2HZoom->usable = false;
        solveQuest("GetKey");
    }
    const Pickup pickups[] = {{item_Key2, Key2}, {item_Triangle, Triangle}, {item_Square, Square}, {item_Penta, Penta}};
    takePickups(pickups);
}

// Each crack gives way to the next, and the last drops the ice that held the lever.
void breakIce() {
    if (crack1->focused) {
        crack1->visible = false;
        crack2->visible = true;
    }
    if (crack2->focused) {
        crack2->visible = false;
        crack3->visible = true;
    }
    if (crack3->focused) {
        crack3->visible = false;
        // Off since init, so the knob can't be taken until the third crack has been tapped.
        item_Key2->usable = true;
        for (const ElementRef piece : iceFallList) piece->visible = true;
        for (const ElementRef piece : {iceFall1.get(), iceFall4.get(), iceFall2.get(), iceFall5.get()})
            stampNow(piece, 1, 0);
    }
}

void placeStones() {
    for (const Holder& holder : holders) {
        // The tapped holder must match the stone in use. Any other stone does nothing here and
        // stays with the player.
        if (!holder.target->focused || !usingItem(holder.stone)) continue;
        removeUsedItem();
        holder.placed->visible = true;
        // Until now the lever was switched off by init, so no crossing can start before its stone
        // is in.
        holder.lever->usable = true;
        stampNow(holder.door, 1, 0);
        solveQuest(holder.quest);
    }
    if (lever2Gate3Area->focused && usingItem(Key2)) {
        removeUsedItem();
        lever2Gate3->visible = lever2Gate3->usable = true;
        // The place stops taking taps once the knob is in it, and its empty look is hidden in
        // favour of the knob itself.
        lever2Gate3Area->usable = false;
        lever2Gate3Place->visible = false;
    }
}

void tap() {
    followZooms(zooms);
    if (snowFlyZoom->focused) clearSnow();
    takeItems();
    breakIce();
    placeStones();
    wayOut.tap();
}

// Every frame
// ----------------------------------------------------------------------------------------------------------------------

void flyIn() {
    // The flag is saved with the level, so the flight from camStart to camMain isn't repeated
    // after loading.
    if (state.startCamWasTriggered) return;
    state.startCamWasTriggered = true;
    pushCamera(camMain, {.speed = 0.5f});
    // Must follow the push, so that the limit is set with camMain already on the stack.
    limitCameraStackFromHere();
}

void updateSecret() {
    // Takes all three stones, as a lever is unusable without its own. By then leverTriangle and
    // leverSquare have been past 0.9 to reach the first two temples, so they have to be drawn
    // back. At 0.5, 0.5 and 0.6 the test fails, because the bounds themselves don't count.
    const bool halfWay = std::ranges::all_of(holders, [](const Holder& holder) {
        return holder.lever->commited > secretLow && holder.lever->commited < secretHigh;
    });
    if (!halfWay || wasStamped(note3Hider)) return;
    stampNow(note3Hider, 1, 0);
    showActionCamera(camNote3Action, 1, 0, 0.5f);
    note3->usable = note3Zoom->usable = true;
}

// The snow falls with the first floe: the lever stays over for the rest of the level, and a fall told to play in every
// frame would start again each time it ends.
void updateCrossings() {
    for (const Crossing& crossing : crossings) {
        // A lever still held sends nothing, even when past the mark, and one at exactly 0.9 isn't
        // past it. The lever is left usable afterwards, which the hidden note depends on.
        if (crossing.lever->focused || crossing.lever->commited <= crossingPast) continue;
        // True only in the frame that first stamps the floe. The lines below run again in later
        // frames while the lever stays over.
        const bool first = stampNow(crossing.floes[0], 1, floeDelays[0]);
        for (int i = 1; i < crossing.floes.size(); ++i) stampNow(crossing.floes[i], 1, floeDelays[i]);
        crossing.zoom->usable = true;
        if (first) crossing.snow->play();
    }
}

void updateGateLevers() {
    for (const ElementRef lever : gateLevers) {
        // Each lever runs out once, after it is let go of beyond 0.7. Short of that it stays where
        // it was left and can be dragged on.
        if (lever->focused || wasStamped(lever) || lever->commited <= gateLeverPast) continue;
        // The lever that the player brought clicks when it goes in, and runs out silently.
        if (lever == lever2Gate3) lever->soundActivate = {};
        stampNow(lever, 1, 0);
        lever->usable = false;
    }
    for (const Gate& gate : gates) {
        if (!wasStamped(gate.lever1) || !wasStamped(gate.lever2) || wasStamped(gate.gate)) continue;
        // Both levers have to finish running out before the gate moves, so it may open some frames
        // after the second one was stamped.
        if (isAnimating(gate.lever1) || isAnimating(gate.lever2)) continue;
        stampNow(gate.gate, 1, 0);
        gate.zoom->usable = true;
    }
}

void updateInnerDoors() {
    for (const InnerDoor& inner : innerDoors) {
        // The order of the two tests matters: stampNow acts as well as answers, so it may be
        // called only once the door is past 0.7. It gives false for a door already stamped, which
        // keeps the rest to a single run.
        if (inner.door->commited <= innerDoorPast || !stampNow(inner.door, 1, 0)) continue;
        inner.door->usable = false;
        inner.zoom->usable = true;
        solveQuest(inner.quest);
    }
}

void updateRewards() {
    for (const Reward& reward : rewards) {
        // A solved grid stays solved, as its process returns early from then on, so without the
        // stamp check the camera and the quest would be set off in every frame.
        if (!reward.puzzle.isSolved() || wasStamped(reward.opened[0])) continue;
        showActionCamera(reward.actionCamera, 1, 0, 0.5f);
        for (const ElementRef opened : reward.opened) {
            // The first two rewards open one door each and leave the second element empty.
            if (opened) stampNow(opened, 1, 0);
        }
        for (const ElementRef usable : reward.madeUsable) {
            if (usable) usable->usable = true;
        }
        solveQuest(reward.quest);
    }
}

void update() {
    flyIn();
    updateSecret();
    updateCrossings();
    updateGateLevers();
    updateInnerDoors();
    updateRewards();
    wayOut.update();
}

}  // namespace

void init() {
    // Comes first, since the rest of init reads and changes the elements of the scene.
    objects.initLevel();
    initQuests(quests);
    initItems({{"Triangle", item_Triangle, {0, 0, 0, 21.963f, -81.541f, -147.201f, 16}},
               {"Square", item_Square, {0, 0, 0, 154.425f, 79.45999f, 31.75699f, 17.5f}},
               {"Penta", item_Penta, {0, 0, 0, -46.9f, 27.8f, -183.271f, 14.5f}},
               {"Key2", item_Key2, {0, 0, 0, -3.216f, -52.681f, 22.837f, 33}},
               {"PortalKey", item_portalKey, {0, 0, 0, 15.811f, -96.44701f, -64.701f, 18}}});
    // Clears what an earlier run of the level left behind. The puzzles are then without shapes
    // until buildGrids fills them on the next line.
    state = {};
    buildGrids();
    camMain->cameraType = CameraType::LookX150;
    for (const ElementRef look : {camTemple1Inside.get(), camTemple2Inside.get(), camTemple2Base.get()})
        look->cameraType = CameraType::LookX50;
    for (const ElementRef held : {leverTriangle.get(), leverSquare.get(), leverPenta.get(), snowFlyZoom.get()})
        held->dragPriority = true;
    setUsable({leverTriangle, leverSquare, leverPenta}, false);
    for (const ElementRef hidden : {trianglePlaced.get(), squarePlaced.get(), pentaPlaced.get(), lever2Gate3.get()})
        hidden->visible = false;
    wayOut.init();
    // Fills the handles that the crossings table refers to. They start stopped and are played by
    // updateCrossings.
    pParticlesSnowDrop = stoppedParticles("V3SnowDrop");
    pParticlesSnowDropL = stoppedParticles("V3SnowDropL");
    pParticlesSnowDropR = stoppedParticles("V3SnowDropR");
    for (const ElementRef piece : iceFallList) piece->visible = false;
    crack2->visible = crack3->visible = false;
    // Each of these is switched on again by one of the steps above. An entry added here without
    // such a step would stay out of reach for the whole level.
    setUsable({acrossTemple1Zoom, acrossTemple2Zoom, acrossTemple3Zoom, temple1InsideZoom, temple2InsideZoom,
               t1InsideRightZoom, t2InsideRightZoom, t1HandleZoom, t3HandleZoom, temple3InsideZoom, t1OpenZoom,
               t2OpenZoom, note3Zoom, note3, item_Square, item_Penta, item_Key2, item_portalKey},
              false);
    pushCamera(camStart);
    initSounds();
    initWalks(walks);
}

void processEvent(InteractionEventType type) {
    // The puzzles get the event before the level does, so a grid whose last shape comes to rest in
    // this update is already solved when updateRewards looks at it.
    for (SokobanPuzzle* puzzle :
         {&state.sokobanPuzzle1, &state.sokobanPuzzle2, &state.sokobanPuzzle3, &state.sokobanPuzzle4})
        puzzle->process(type);
    route(type, drag, tap, update);
}

void block(Archive& archive) {
    // The order is the layout of the save. Each puzzle compares the saved grid, cell places and
    // buttons with those built by buildGrids, so init has to run before a save is read, and
    // changing a grid makes older saves of it fail.
    archive(state.startCamWasTriggered, state.sokobanPuzzle1, state.sokobanPuzzle2, state.sokobanPuzzle3,
            state.sokobanPuzzle4);
}

}  // namespace vellaro::Level43
