// A temple of the knights in the sand. Before it stand four boards on which a single piece jumps as a knight does:
// the two in the open lift the lids of the other two, and those two open the front door. In the hall, four panels
// run a light down their rows of buttons: the first two open the lid of the third, the third the lid of the fourth,
// and the fourth wakes four buttons that, pressed in their order, open the way to the bridge. Of each step of the
// bridge one stone holds. Beyond, a blue and a red beam, each steered by turning mirrors, must reach their targets to
// open the last doors and the room of the portal. A blue beam held for ten seconds on the wrong target opens the flap
// over the third note, out by the boards.
#include <optional>

#include "levels/common/particles.h"
#include "levels/common/saved_arrays.h"
#include "levels/common/turn_rest.h"
#include "levels/episode1/level17/boards.h"
#include "levels/episode1/level17/objects.h"
#include "levels/episode1/level17/panels.h"
#include "platform/core/clock.h"
#include "platform/core/random.h"

namespace vellaro::Level17 {

enum Items { Key };

namespace {

using namespace LevelBase17;

const Quests quests{"SolveKnight1",   "SolveKnight4", "SolveKnight3", "SolveKnight2",  "SolveTimer1",
                    "SolveTimer2",    "SolveTime3",   "SolveTimer5",  "SolveSequence", "GetKey",
                    "CrossTheBridge", "SolveRLasers", "SolveBLasers", "UseKey"};

const ItemTransformOffset keyInSlot{0, 0, 0, -3.53f, -52.8f, -137.2f, 33};

const LevelPortal wayOut =
    LevelPortal::ofTheSands(portal, portalEnergy, placeKey, chestKey, camThroughPortal, "PortalParticlesLevel17");

const Zoom zooms[] = {
    {chessPuzzle1Zoom, camChessPuzzle1},
    {chessPuzzle2Zoom, camChessPuzzle2},
    {frontStepsZoom, camFrontSteps},
    {chessPuzzle3Zoom, camChessPuzzle3},
    {chessPuzzle4Zoom, camChessPuzzle4},
    {templeEnterZoom, camTempleEnter},  // usable once the front door is open
    {puzzle1Zoom, camPuzzle1},
    {puzzle2Zoom, camPuzzle2},
    {puzzle3Zoom, camPuzzle3},
    {puzzle5Zoom, camPuzzle5},
    {buttonsZoom, camButtonsPuzzle},
    {templeMidStartZoom, camTempleMiddleStart},  // usable once the buttons are pressed in their order
    {templeEnter2Zoom, camTempleEnter2},
    {laserLeftZoom, camLaserLeft},
    {laserRightZoom, camLaserRight},
    {laserMidZoom, camLaserMid},
    {endLastRoomZoom, camEnd},  // only through the open last doors: see tap()
};

const Walk walks[] = {
    {{}, camMain, AudioLib::sandRun},
    {camMain, camChessPuzzle1, AudioLib::sandRun},
    {camMain, camChessPuzzle2, AudioLib::sandRun},
    {camMain, camFrontSteps, AudioLib::sandStoneRun},
    {camFrontSteps, camChessPuzzle3, AudioLib::stoneRun},
    {camFrontSteps, camChessPuzzle4, AudioLib::stoneRun},
    {camFrontSteps, camTempleEnter, AudioLib::stoneRun},
    {camTempleEnter, camPuzzle1, AudioLib::stoneWalk},
    {camTempleEnter, camPuzzle2, AudioLib::stoneWalk},
    {camTempleEnter, camPuzzle3, AudioLib::stoneRun},
    {camTempleEnter, camPuzzle5, AudioLib::stoneRun},
    {camTempleEnter, camButtonsPuzzle, AudioLib::stoneWalk},
    {camButtonsPuzzle, camTempleMiddleStart, AudioLib::stoneWalk},
    {camTempleMiddleStart, camStep1, AudioLib::stoneWalk},
    {camStep1, camStep2, AudioLib::stoneWalk},
    {camStep2, camStep3, AudioLib::stoneWalk},
    {camStep3, camStep4, AudioLib::stoneWalk},
    {camStep4, camTempleEnter2, AudioLib::stoneWalk},
    {camTempleEnter2, camLaserLeft, AudioLib::stoneRun},
    {camTempleEnter2, camLaserRight, AudioLib::stoneRun},
    {camTempleEnter2, camLaserMid, AudioLib::stoneRun},
    {camLaserRight, camLaserMid, AudioLib::stoneRun},
    {camLaserMid, camEnd, AudioLib::stoneWalk},
};

// The bridge: of each step one stone holds and takes the player on; the others fall when they are trodden on.
struct Stone {
    SceneElement area;
    SceneElement onward;  // the view from the stone that holds
    const SceneList* falls = nullptr;
};
const Stone nearStones[] = {
    {step1r1Area, camStep1},
    {step1r2Area, {}, &step1r2pieceList},
    {step1r3Area, {}, &step1r3pieceList},
    {step2r1Area, {}, &step2r1pieceList},
    {step2r3Area, {}, &step2r3pieceList},
    {step2r2Area, camStep2},
};
const Stone farStones[] = {
    {step3r1Area, camStep3},
    {step3r2Area, {}, &step3r2pieceList},
    {step3r3Area, {}, &step3r3pieceList},
    {step4r1Area, {}, &step4r1pieceList},
    {step4r2Area, {}, &step4r2pieceList},
    {step4r3Area, camStep4},
};

// The boards, each with its cells, its lights, where its piece starts and the targets it must reach in order.
const SceneElement board1Cells[20] = {k1o1,  k1o2,  k1o3,  k1o4,  k1o5,  k1o6,  k1o7,  k1o8,  k1o9,  k1o10,
                                      k1o11, k1o12, k1o13, k1o14, k1o15, k1o16, k1o17, k1o18, k1o19, k1o20};
const SceneElement board1Lights[20] = {k1Glow1,  k1Glow2,  k1Glow3,  k1Glow4,  k1Glow5,  k1Glow6,  k1Glow7,
                                       k1Glow8,  k1Glow9,  k1Glow10, k1Glow11, k1Glow12, k1Glow13, k1Glow14,
                                       k1Glow15, k1Glow16, k1Glow17, k1Glow18, k1Glow19, k1Glow20};
const SceneElement board2Cells[20] = {k2o1,  k2o2,  k2o3,  {}, k2o5,  {},    k2o7,  k2o8,  k2o9,  k2o10,
                                      k2o11, k2o12, k2o13, {}, k2o15, k2o16, k2o17, k2o18, k2o19, k2o20};
const SceneElement board2Lights[20] = {k2Glow1,  k2Glow2,  k2Glow3,  {},       k2Glow5,  {},       k2Glow7,
                                       k2Glow8,  k2Glow9,  k2Glow10, k2Glow11, k2Glow12, k2Glow13, {},
                                       k2Glow15, k2Glow16, k2Glow17, k2Glow18, k2Glow19, k2Glow20};
const SceneElement board3Cells[20] = {k3o1,  k3o2,  {},    k3o4,  k3o5,  k3o6,  k3o7,  {}, k3o9,  k3o10,
                                      k3o11, k3o12, k3o13, k3o14, k3o15, k3o16, k3o17, {}, k3o19, k3o20};
const SceneElement board3Lights[20] = {k3Glow1,  k3Glow2,  {},       k3Glow4,  k3Glow5,  k3Glow6,  k3Glow7,
                                       {},       k3Glow9,  k3Glow10, k3Glow11, k3Glow12, k3Glow13, k3Glow14,
                                       k3Glow15, k3Glow16, k3Glow17, {},       k3Glow19, k3Glow20};
const SceneElement board4Cells[20] = {{},    k4o2,  k4o3,  k4o4,  {},    k4o6,  k4o7,  k4o8,  k4o9,  k4o10,
                                      k4o11, k4o12, k4o13, k4o14, k4o15, k4o16, k4o17, k4o18, k4o19, k4o20};
const SceneElement board4Lights[20] = {{},       k4Glow2,  k4Glow3,  k4Glow4,  {},       k4Glow6,  k4Glow7,
                                       k4Glow8,  k4Glow9,  k4Glow10, k4Glow11, k4Glow12, k4Glow13, k4Glow14,
                                       k4Glow15, k4Glow16, k4Glow17, k4Glow18, k4Glow19, k4Glow20};

struct BoardPlan {
    const SceneElement* cells;
    const SceneElement* lights;
    int start;
    List<SceneElement> targets;
    const SceneList* hints;
    List<SceneElement> waiting;
    SceneElement camera;
    // The lid that it waits behind, if any.
    SceneElement lid;
};
// In the order of the save: the first two are open from the start.
enum BoardIndex { K1, K2, K3, K4 };
const BoardPlan boardPlans[] = {
    {board1Cells,
     board1Lights,
     15,
     {k1o3, k1o2, k1o18, k1o19},
     &k1TargetList,
     {k1Target2Inactive, k1Target3Inactive, k1Target4Inactive},
     camChessPuzzle1},
    {board2Cells,
     board2Lights,
     8,
     {k2o3, k2o16, k2o5, k2o13},
     &k2TargetList,
     {k2Target2Inactive, k2Target3Inactive, k2Target4Inactive},
     camChessPuzzle4,
     k2Lid},
    {board3Cells,
     board3Lights,
     12,
     {k3o10, k3o1, k3o11, k3o14, k3o9},
     &k3TargetList,
     {k3Target2Inactive, k3Target3Inactive, k3Target4Inactive, k3Target5Inactive},
     camChessPuzzle3,
     k3Lid},
    {board4Cells,
     board4Lights,
     8,
     {k4o13, k4o7, k4o18, k4o9, k4o3},
     &k4TargetList,
     {k4Target2Inactive, k4Target3Inactive, k4Target4Inactive, k4Target5Inactive},
     camChessPuzzle2},
};

// The panels, in the order of the save, with the view they are worked from, their handles and their lids.
struct PanelPlan {
    SceneElement camera, handle;
    // The lid over a panel that waits for the ones before it, and the one that opens when it is solved.
    SceneElement cover, opens;
    const char* quest;
};
enum PanelIndex { P1, P2, P3, P5 };
const PanelPlan panelPlans[] = {
    {camPuzzle1, p1start, {}, puzzleRot1_Lid, "SolveTimer1"},
    {camPuzzle2, p2start, {}, puzzleRot2_Lid, "SolveTimer2"},
    {camPuzzle3, p3start, p3Lid, puzzleRot3_Lid, "SolveTime3"},
    {camPuzzle5, p5start, p5Lid, puzzleRot5_Lid, "SolveTimer5"},
};

// The beams: each mirror sends its beam on at rest 0, at its miss rest to the side, and nowhere at the others.
struct Mirror {
    SceneElement beamIn, mirror, beamOn;
    float missRest;
    SceneElement beamMiss;
};
const Mirror blueMirrors[] = {
    {laserB1, b1, laserB2, 0.75f, laserB2Miss},
    {laserB2, b2, laserB3, 0.25f, laserB3Miss},
    {laserB3, b3, laserB4, 0.75f, laserB4Miss},
    {laserB4, b4, laserB5, 0.25f, laserB5Miss},
};
const Mirror redMirrors[] = {
    {laserR1, r1, laserR2, 0.25f, laserR2Miss},
    {laserR2, r2, laserR3, 0.75f, laserR3Miss},
};
struct Beam {
    std::span<const Mirror> mirrors;
    SceneElement last, target, cutAway;
    const char* quest;
    bool solved;
};

// Seconds of the blue beam on the note's target that open the flap.
constexpr float secretSeconds = 10;

// What the level keeps beyond its elements.
struct State {
    Array<Panel, 4> panels;
    Array<Board, 4> boards;
    Elements sequenceButtons, bLaserRotations, rLaserRotations, bLasers, rLasers;
    int ksSolved = 0, pSolved = 0, currentSequence = 0;
    float dEndGate = -1, dActivateSequenceButtons = -1, dResetSequence = -1;
    float secretLaserShootingTime = 0;
    bool solvedCrossTheBridge = false, solvedRLasers = false, solvedBLasers = false;
    // Where each order button and each mirror is on its way to; nothing is on its way after a restore.
    Array<std::optional<Hotspot>, 4> sequenceButtonsTargets;
    Array<std::optional<Hotspot>, 4> bLasersTargets;
    Array<std::optional<Hotspot>, 2> rLasersTargets;
};
State state;

const Hotspots hotspots5 = regularHotspots(5);

// The sand that the front door shakes from its lintel. The scene knows it by name, and no save does.
Handle<ParticleSystem> pParticlesSand;

// Boards --------------------------------------------------------------------------------------------------------------

void initBoards() {
    for (int b = 0; b < 4; ++b) {
        const BoardPlan& plan = boardPlans[b];
        const Elements waiting(plan.waiting.begin(), plan.waiting.end());
        state.boards[b].setUp({plan.cells, 20}, {plan.lights, 20}, plan.start, plan.targets, *plan.hints, waiting);
    }
}

// The boards behind the lids open the front door by half each.
void openDoorByHalf(ElementRef cutAway, const char* quest) {
    ++state.ksSolved;
    if (state.ksSolved == 1) pParticlesSand->play();
    showActionCamera(cutAway, 2, 0.25f, 0.5f);
    solveQuest(quest);
}

void finishBoard(int b) {
    switch (b) {
        case K1:
            stampNow(k2Lid, 1, 0.75f);
            showActionCamera(camActionChessPuzzle1, 2.5f, 0.25f, 0.5f);
            solveQuest("SolveKnight1");
            break;
        case K4:
            stampNow(k3Lid, 1, 0.74f);
            showActionCamera(camActionChessPuzzle2, 2.5f, 0.25f, 0.5f);
            solveQuest("SolveKnight4");
            break;
        case K2: openDoorByHalf(camActionChessPuzzle4, "SolveKnight2"); break;
        case K3: openDoorByHalf(camActionChessPuzzle3, "SolveKnight3"); break;
    }
}

// False when the tap went to a board behind its lid, which takes it and leaves it at that.
bool tapBoards() {
    for (const int b : {K1, K2, K3, K4}) {
        const BoardPlan& plan = boardPlans[b];
        if (!isAt(plan.camera)) continue;
        if (plan.lid && !wasStamped(plan.lid)) return false;
        if (state.boards[b].tap()) finishBoard(b);
    }
    return true;
}

void openFrontDoor() {
    stateTowards(frontDoor, state.ksSolved * 0.5f, 0.25f, true, false);
    if (frontDoor->current == 1 && !templeEnterZoom->usable) templeEnterZoom->usable = true;
}

// Panels --------------------------------------------------------------------------------------------------------------

void initPanels() {
    state.panels[P1].setUp({{p1r1b1}, {p1r2b1}, {p1r3b1}}, {p1r1b1, p1r2b1, p1r3b1}, p1aList, p1iList);
    state.panels[P2].setUp({p2r1bList, p2r2bList}, {p2r1b1, p2r2b2}, p2aList, p2iList);
    state.panels[P3].setUp({p3r1bList, p3r2bList, p3r3bList}, {p3r1b3, p3r2b1, p3r3b1}, p3aList, p3iList);
    state.panels[P5].setUp({p5r1bList, p5r2bList, p5r3bList, p5r4bList}, {p5r1b3, p5r2b2, p5r3b2, p5r4b3}, p5aList,
                           p5iList);
}

bool isOpen(const PanelPlan& plan) { return !plan.cover || wasStamped(plan.cover); }

void enableHardPuzzles() {
    if (isAt(camPuzzle1)) showActionCamera(camActionPuzzle3Near, 2, 0, 0.5f);
    if (isAt(camPuzzle2)) showActionCamera(camActionPuzzle3Far, 2, 0, 0.5f);
    stampNow(p3Lid, 1, 1.5f);
}

void enableSequenceButtons() {
    showActionCamera(camActionButtonsPuzzle, 2, 0.5f, 0.5f);
    stampTimer(state.dActivateSequenceButtons);
}

void solvePanel(int p) {
    const PanelPlan& plan = panelPlans[p];
    plan.handle->usable = false;
    stampNow(plan.opens);
    switch (p) {
        case P1:
        case P2:
            if (++state.pSolved == 2) enableHardPuzzles();
            break;
        case P3:
            showActionCamera(camActionPuzzle5, 2, 0.5f, 0.5f);
            stampNow(p5Lid, 1, 0.75f);
            break;
        case P5: enableSequenceButtons(); break;
    }
    solveQuest(plan.quest);
}

void runPanels() {
    for (int p = 0; p < 4; ++p) {
        Panel& panel = state.panels[p];
        if (!isAt(panelPlans[p].camera) || panel.time <= -1) continue;
        if (panel.run(panelPlans[p].handle)) solvePanel(p);
    }
}

// A handle follows the finger down; let go far enough down, it starts a run.
void dragHandles(InteractionEventType type) {
    for (const PanelPlan& plan : panelPlans) {
        if (!plan.handle->focused) continue;
        // Sent back up by the last run, it would otherwise be held there and not follow the finger.
        if (plan.handle->usable) unstamp(plan.handle);
        stateOffset(plan.handle, difference.y * 0.4f, type == DragEnd);
    }
    if (type != DragEnd) return;
    for (int p = 0; p < 4; ++p) {
        const PanelPlan& plan = panelPlans[p];
        if (isAt(plan.camera) && plan.handle->current > handlePulled && plan.handle->focused && isOpen(plan))
            state.panels[p].start(plan.handle);
    }
}

void returnHandles() {
    for (const PanelPlan& plan : panelPlans)
        if (!plan.handle->focused && plan.handle->usable) stateTowards(plan.handle, 0, 1, true, false);
}

// The order buttons ---------------------------------------------------------------------------------------------------

// A button goes in when it is pressed. Woken, it stands out at the top of its range, so the range is opened to let it
// in: else the first presses after the buttons wake would show nothing at all.
void pressIn(ElementRef button) {
    button->max = 1;
    stampNow(button, 1);
}

void pressSequenceButtons() {
    for (int k = 0; k < state.sequenceButtons.size(); ++k) {
        const ElementRef button = state.sequenceButtons[k];
        if (!button->focused) continue;
        if (k == state.currentSequence) {
            state.currentSequence = k + 1;
            pressIn(button);
            if (state.currentSequence == 4) {
                showActionCamera(camActionTempleEnterDoor, 2, 0, 0.5f);
                stampNow(door2Left, 1, 1);
                stampNow(door2Right, 1, 1);
                templeMidStartZoom->usable = true;
                solveQuest("SolveSequence");
            }
        } else {
            stampTimer(state.dResetSequence);
            for (const ElementRef each : state.sequenceButtons) {
                pressIn(each);
                each->usable = false;
            }
        }
    }
}

void moveSequenceButtonsBack() {
    for (int k = 0; k < state.sequenceButtons.size(); ++k) {
        std::optional<Hotspot>& target = state.sequenceButtonsTargets[k];
        if (!target) continue;
        const ElementRef button = state.sequenceButtons[k];
        moveTowardsHotspot(button, *target, 0.3f * Time::deltaTime);
        if (button->current == target->position) target.reset();
    }
}

void resetSequence() {
    if (!waitForTimer(state.dResetSequence, 0.5f, true)) return;
    state.currentSequence = 0;
    for (int k = 0; k < state.sequenceButtons.size(); ++k) {
        const ElementRef button = state.sequenceButtons[k];
        button->min = 0.25f;
        button->max = 1;
        stampNow(button, -1);
        state.sequenceButtonsTargets[k] = hotspots5[1];
        button->usable = true;
    }
}

void wakeSequenceButtons() {
    if (!waitForTimer(state.dActivateSequenceButtons, 0.75f, true)) return;
    for (const ElementRef button : state.sequenceButtons) {
        button->max = 0.25f;
        stampNow(button, 0.25f);
        button->usable = true;
    }
}

// The beams -----------------------------------------------------------------------------------------------------------

void startEndGate() {
    if (wasStamped(targetBActive) && wasStamped(targetRActive)) stampTimer(state.dEndGate);
}

// Follows a beam from mirror to mirror, and lights its target the first time that it gets there.
void traceBeam(Beam beam, const Elements& segments, bool& solved) {
    for (const ElementRef segment : segments) segment->visible = false;
    beam.mirrors.front().beamIn->visible = true;
    for (const Mirror& mirror : beam.mirrors) {
        if (!mirror.beamIn->visible) break;
        if (mirror.mirror->current == 0) mirror.beamOn->visible = true;
        if (mirror.mirror->current == mirror.missRest) mirror.beamMiss->visible = true;
    }
    if (!beam.last->visible || !stampNow(beam.target, 1)) return;
    showActionCamera(beam.cutAway, 2, 0, 0.5f);
    startEndGate();
    if (solved) return;
    solved = true;
    solveQuest(beam.quest);
}

void setLasers() {
    if (b1->usable)
        traceBeam({blueMirrors, laserB5, targetBActive, camActionTargetB, "SolveBLasers"}, state.bLasers,
                  state.solvedBLasers);
    if (r1->usable)
        traceBeam({redMirrors, laserR3, targetRActive, camActionTargetR, "SolveRLasers"}, state.rLasers,
                  state.solvedRLasers);
}

// The rest a tapped mirror turns on to. One saved on its way has lost its aim, and goes on to the next quarter.
Hotspot nextLaserHotspot(ElementRef mirror) {
    for (int i = 0; i < 4; ++i)
        if (mirror->current == hotspots4[i].position) return hotspots4[i + 1];
    return nextRestOnward(mirror, hotspots4);
}

template <int N>
void tapMirrors(const Elements& mirrors, Array<std::optional<Hotspot>, N>& targets) {
    for (int i = 0; i < mirrors.size(); ++i)
        if (mirrors[i]->focused && !targets[i]) targets[i] = nextLaserHotspot(mirrors[i]);
}

template <int N>
void turnMirrors(const Elements& mirrors, Array<std::optional<Hotspot>, N>& targets) {
    for (int i = 0; i < mirrors.size(); ++i) {
        std::optional<Hotspot>& target = targets[i];
        if (!target) continue;
        const ElementRef mirror = mirrors[i];
        moveTowardsHotspot(mirror, *target, Time::deltaTime);
        if (mirror->current != target->position && mirror->current != 0) continue;
        // At rest, and committed there: a turn that lands on its rest to the last bit is not committed by the move.
        mirror->commited = mirror->current;
        target.reset();
        setLasers();
    }
}

void openEndGate() {
    if (!waitForTimer(state.dEndGate, 2.5f, true)) return;
    stampNow(doorLastRight, 1, 0.75f);
    stampNow(doorLastLeft, 1, 0.75f);
    showActionCamera(camActionLaserMidDoor, 2, 0, 0.5f);
}

// The third note: the blue beam held on the wrong target brightens it, and after ten seconds the flap by the fourth
// board opens.
void watchSecretTarget() {
    if (!laserB3Miss->visible) {
        if (state.secretLaserShootingTime != 0) stampNow(targetNoteActive, -1);
        state.secretLaserShootingTime = 0;
        return;
    }
    if (state.secretLaserShootingTime == 0) stampNow(targetNoteActive, 0.1f);
    state.secretLaserShootingTime += Time::deltaTime;
    if (state.secretLaserShootingTime < secretSeconds || wasStamped(flap)) return;
    stampNow(flap, 1, 0.5f);
    showActionCamera(camChessPuzzle2, 2, 0.25f, 0.5f);
    note3->usable = true;
}

void initMirrors() {
    state.bLaserRotations = {b1, b2, b3, b4};
    state.rLaserRotations = {r1, r2};
    // Never a beam through at the start: each mirror stands a quarter, a half or three quarters off.
    for (const Elements* mirrors : {&state.bLaserRotations, &state.rLaserRotations}) {
        for (const ElementRef mirror : *mirrors) {
            setElementAxis(mirror, Vector3::forward, RepeatMode::Repeat);
            stateSet(mirror, hotspots4[Random::game.range(1, 4)].position, true);
        }
    }
    state.bLasers = {laserB1, laserB2, laserB2Miss, laserB3, laserB3Miss, laserB4, laserB4Miss, laserB5, laserB5Miss};
    state.rLasers = {laserR1, laserR2, laserR2Miss, laserR3, laserR3Miss};
    targetBActive->animateMaterialTo = -1;
    targetRActive->animateMaterialTo = -1;
    setLasers();
}

// Events --------------------------------------------------------------------------------------------------------------

void crossStones(std::span<const Stone> stones) {
    for (const Stone& stone : stones) {
        if (!stone.area->focused) continue;
        if (stone.onward) {
            pushCamera(stone.onward);
            continue;
        }
        for (const ElementRef piece : *stone.falls) stampNow(piece, 1);
        if (stone.area == step2r1Area) step2r1Area->visible = false;
    }
}

void tap() {
    if (noteRock->focused) stampNow(noteRock, 1);
    for (const Zoom& zoom : zooms) {
        if (!zoom.target->focused) continue;
        if (zoom.target == endLastRoomZoom && !wasStamped(doorLastLeft)) continue;
        zoom.fly();
        if (zoom.target == templeEnter2Zoom && !state.solvedCrossTheBridge) {
            state.solvedCrossTheBridge = true;
            solveQuest("CrossTheBridge");
        }
    }
    crossStones(nearStones);
    if (item_chestKeyPickup->focused) {
        takeItem(item_chestKeyPickup, Key, true, true);
        solveQuest("GetKey");
    }
    crossStones(farStones);
    pressSequenceButtons();
    if (!tapBoards()) return;
    tapMirrors(state.bLaserRotations, state.bLasersTargets);
    tapMirrors(state.rLaserRotations, state.rLasersTargets);
    if (wayOut.tap(Key)) solveQuest("UseKey");
}

void update() {
    moveSequenceButtonsBack();
    runPanels();
    turnMirrors(state.rLaserRotations, state.rLasersTargets);
    turnMirrors(state.bLaserRotations, state.bLasersTargets);
    openEndGate();
    resetSequence();
    wakeSequenceButtons();
    openFrontDoor();
    returnHandles();
    watchSecretTarget();
    wayOut.update();
}

void initSounds() {
    chestKey->soundActivate = once(AudioLib::gateStoneInsert);
    for (const ElementRef button : seqbList) button->soundActivate = once(AudioLib::stoneClick);
    for (const ElementRef door : {door2Left, door2Right})
        door->soundSlide = looping(AudioLib::hugeStoneSlide, 1, {15, 40});
    doorLastLeft->soundSlide = looping(AudioLib::hugeStoneSlide);
    for (const ElementRef piece : {step1r3piece1, step1r2piece1, step2r1piece3, step2r3piece2, step3r3piece2,
                                   step3r2piece1, step4r2piece1, step4r1piece1})
        piece->soundActivate = once(AudioLib::rocksSink, 0.7f);
    for (const ElementRef mirror : {r1, r2, b1, b2, b3, b4}) mirror->soundSlide = looping(AudioLib::stoneSlide);
    for (const ElementRef beam : {laserOriginB, laserOriginR, laserR2, laserR3Miss, laserR3, laserB2Miss, laserB2,
                                  laserB3, laserB4, laserB4Miss, laserB5Miss, laserB5})
        beam->soundLoop = looping(AudioLib::laserLoop, 1, {5, 15});
    for (const ElementRef target : {targetRActive, targetBActive}) target->soundActivate = once(AudioLib::laserDetect);
    noteRock->soundActivate = once(AudioLib::stoneDrop2, 0.8f);
    targetNoteActive->soundActivate = once(AudioLib::laserDetect, 1, {50, 130});
    flap->soundSlide = looping(AudioLib::stoneCaseSlide);

    // The boards: a click for each step of the piece, and the lights coming on in a ripple.
    for (const Elements* cells : {&k1oList.get(), &k2oList.get(), &k3oList.get(), &k4oList.get()})
        for (const ElementRef cell : *cells) cell->soundActivate = once(AudioLib::stoneClickShort);
    for (const Board& board : state.boards) {
        for (const int i : {0, 6, 12, 18})
            if (board.glows[i]) board.glows[i]->soundActivate = {AudioLib::stoneClickShort, 0.1f, 0.2f};
        for (const int i : {3, 9, 15})
            if (board.glows[i]) board.glows[i]->soundActivate = {AudioLib::stoneClickShort, 0.25f, 0.35f};
    }
    for (const ElementRef lid : {k2Lid, k3Lid}) lid->soundSlide = looping(AudioLib::stoneCaseSlide, 0.6f);
    frontDoor->soundSlide = looping(AudioLib::hugeStoneSlide);

    // The panels.
    for (const PanelPlan& plan : panelPlans) plan.handle->soundSlide = looping(AudioLib::stoneSlide, 1, {0, 3});
    for (const Panel& panel : state.panels) {
        for (const ElementRef light : panel.active) light->soundActivate = once(AudioLib::lightSignalLong, 0.3f);
        for (const Elements& row : panel.rows)
            for (const ElementRef button : row) button->soundActivate = once(AudioLib::stoneClick);
    }
    for (const ElementRef lid : {puzzleRot1_Lid, puzzleRot2_Lid, puzzleRot5_Lid})
        lid->soundSlide = looping(AudioLib::stoneCaseSlide, 0.6f);
    p3Lid->soundSlide = looping(AudioLib::stoneCaseSlide, 1, {30, 55});
    p5Lid->soundSlide = looping(AudioLib::stoneCaseSlide, 0.6f, {50, 100});
}

}  // namespace

void init() {
    objects.initLevel();
    initItems({{"Key", item_chestKeyPickup, keyInSlot}});
    initQuests(quests);
    state = State{};
    initPanels();
    initBoards();
    state.sequenceButtons = {seqb1, seqb2, seqb3, seqb4};
    for (const ElementRef button : state.sequenceButtons) {
        button->usable = false;
        button->animateMaterialTo = 1;
    }
    templeMidStartZoom->usable = false;
    templeEnterZoom->usable = false;
    initMirrors();
    for (const ElementRef view : {camStep1, camStep2, camStep3}) view->cameraType = CameraType::LookX50;
    for (const ElementRef view : {camLaserRight, camTempleMiddleStart, camTempleEnter})
        view->cameraType = CameraType::LookX100;
    for (const ElementRef view : {camLaserMid, camTempleEnter2}) view->cameraType = CameraType::LookX200;
    camButtonsPuzzle->cameraType = CameraType::LookX360;
    note3->usable = false;
    targetNoteActive->animateMaterialTo = -1;
    wayOut.init();
    initSounds();
    pParticlesSand = stoppedParticles("PParticlesSand");
    initWalks(walks);
    pushCamera(camMain);
}

void processEvent(InteractionEventType type) {
    switch (type) {
        case Drag:
        case DragEnd: return dragHandles(type);
        case Up: return tap();
        case Update: return update();
    }
}

void block(Archive& archive) {
    for (Panel& panel : state.panels) panel.record(archive);
    for (Board& board : state.boards) board.record(archive);
    for (Elements* fixed :
         {&state.sequenceButtons, &state.bLaserRotations, &state.rLaserRotations, &state.bLasers, &state.rLasers})
        unchanged(archive, *fixed);
    archive.range(state.ksSolved, 0, 2);
    archive.range(state.pSolved, 0, 2);
    archive.range(state.currentSequence, 0, 4);
    for (float* timer : {&state.dEndGate, &state.dActivateSequenceButtons, &state.dResetSequence})
        timeOrNone(archive, *timer);
    archive(state.secretLaserShootingTime);
    archive.require(state.secretLaserShootingTime >= 0, "a time is below zero");
    archive(state.solvedCrossTheBridge, state.solvedRLasers, state.solvedBLasers);
}

}  // namespace vellaro::Level17
