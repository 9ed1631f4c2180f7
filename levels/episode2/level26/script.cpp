// The court of a temple. Two pump houses open to their pumps: each tap drives a slider a quarter up, and it sinks back
// slowly, so a house opens only while all its sliders stand in their marks at once. In the houses are a cube and a
// cylinder, which are pieces for the board on the temple's door: a piece on a button raises the buttons around it, and
// the door opens to its picture. Inside, a second board opens the round door with one picture and lights the ring
// with another. The lit ring points at a lamp, and the symbol on the floor beside that lamp is the next to press;
// five in turn uncover the gate key. Four more pumps open the stair to the gate.
//
// A stone by the court hides the second page; two more pictures on the inner board uncover the third.
#include <algorithm>

#include "levels/common/particles.h"
#include "levels/common/saved_arrays.h"
#include "levels/episode2/level26/script.h"
#include "platform/core/clock.h"

namespace vellaro::Level26 {
namespace {

const Quests quests{"LeftPumpPuzzle", "GetCylinder",     "RightPumpPuzzle", "GetCube",
                    "OpenTempleDoor", "OpenTempleDoor2", "GetCylinder2",    "TurnOnLight",
                    "GetPortalKey",   "OpenPortalDoor",  "UsePortalKey"};

const ItemTransformOffset cubeInSlot{0, 0, 0, 554.73f, -445.9f, 35.1f, 40};
const ItemTransformOffset cylinderInSlot{0, 0, 0, -28.3f, 203.48f, -28.64f, 40};
const ItemTransformOffset keyInSlot{-0.013f, 0.011f, 0, -29.612f, -34.187f, -65.027f, 15};

const GatePortal wayOut = throughEitherFace(
    {Portal, prednji, zadnji, portalKeyHit, item_portalKeyPlaced, camPortalFinish}, Items::Key, "UsePortalKey");

const Zoom zooms[] = {
    {doorLeftZoom, camDoorLeft},
    {doorRightZoom, camDoorRight, {}, 1.5f},
    {doorLeftInsideZoom, camDoorLeftInside},
    {doorLeftInsideItemZoom, camDoorLeftInsideItem},
    {doorRightInsideZoom, camDoorRightInside, {camDoorRightInsideVia1}, 0.8f},
    {frontDoorZoom, camFrontDoor},
    {templeEnterZoom, camTempleEnter},
    {hintLeftZoom, camLeftHint},
    {insideHintLeft, camInsideHintLeft},
    {insideHintRight, camInsideHintRight},
    {templeRightPuzzleA2Zoom, camTempleRightPuzzleA2},
    {templeLaddersZoom, camTempleLadders, {camTempleLaddersVia0, camTempleLaddersVia1}, 1.5f},
    {templeUpEnterZoom, camTempleUpEnter},
};

const Walk walks[] = {
    {{}, camMain, AudioLib::grassWalk},
    {camMain, camDoorLeft, AudioLib::stoneGrassRun},
    {camMain, camFrontDoor, AudioLib::stoneGrassRun},
    {camMain, camDoorRight, AudioLib::stoneGrassRun},
    {camDoorLeft, camDoorLeftInside, AudioLib::stoneGrassWalk},
    {camDoorLeftInside, camLeftHint, AudioLib::grassWalk},
    {camDoorLeftInside, camDoorLeftInsideItem, AudioLib::stoneGrassWalk},
    {camDoorRight, camDoorRightInside, AudioLib::stoneGrassWalk},
    {camFrontDoor, camTempleEnter, AudioLib::stoneWalk},
    {camTempleEnter, camTempleMiddle, AudioLib::stoneWalk},
    {camTempleMiddle, camTempleRightPuzzleA2, AudioLib::stoneWalk},
    {camTempleLadders, camTempleUpEnter, AudioLib::stoneWalk},
    {camTempleMiddle, camTempleLadders, AudioLib::stoneRun},
};

// A tap drives a slider this far up.
constexpr float pumpMove = 0.25f;
// Once at its target a slider sinks at this rate a second.
constexpr float pumpDecay = 0.1f;

// The windows of each set's sliders, lower and upper bounds both within.
const List<float> slidersACorrectMins{0.6f, 0.6f}, slidersACorrectMaxes{0.97f, 0.97f};
const List<float> slidersBCorrectMins{0.77f, 0.41f}, slidersBCorrectMaxes{0.96f, 0.52f};
const List<float> slidersCCorrectMins{0.3f, 0.46f, 0.46f, 0.85f}, slidersCCorrectMaxes{0.57f, 0.75f, 0.75f, 1.0f};

struct Pumps {
    const SceneList& buttons;
    const SceneList& sliders;
    const List<float>& slidersCorrectMins;
    const List<float>& slidersCorrectMaxes;
    List<float> State::*targets;
    List<bool> State::*reached;
    SceneElement workedFrom;
    SceneElement door, actionView, opens;
    Handle<ParticleSystem> Effects::*sand;
    const char* quest;
};
const Pumps pumpSets[] = {
    {pumpButtonAList, pumpSliderAList, slidersACorrectMins, slidersACorrectMaxes, &State::slidersACurrentTarget,
     &State::slidersATargetReached, camDoorLeft, doorLeft, camDoorLeftAction, doorLeftInsideZoom,
     &Effects::pParticlesSand1, "LeftPumpPuzzle"},
    {pumpButtonBList, pumpSliderBList, slidersBCorrectMins, slidersBCorrectMaxes, &State::slidersBCurrentTarget,
     &State::slidersBTargetReached, camDoorRight, doorRight, camDoorRightAction, doorRightInsideZoom,
     &Effects::pParticlesSand2, "RightPumpPuzzle"},
    {pumpButtonCList,
     pumpSliderCList,
     slidersCCorrectMins,
     slidersCCorrectMaxes,
     &State::slidersCCurrentTarget,
     &State::slidersCTargetReached,
     {},
     doorFinal,
     camTempleLadders,
     templeUpEnterZoom,
     nullptr,
     "OpenPortalDoor"},
};

// The patterns of raised buttons, by index = row * 7 + column.
const List<int> correctIndexesA1{0,  1,  2,  3,  4,  7,  8,  9,  10, 11, 14, 15, 16, 17, 18, 21,
                                 22, 23, 24, 25, 26, 28, 29, 30, 31, 32, 33, 34, 38, 39, 40, 46};
const List<int> correctIndexesA2{8,  9,  10, 11, 12, 15, 16, 17, 18, 19, 22, 23, 24,
                                 25, 26, 29, 30, 31, 32, 33, 36, 37, 38, 39, 40, 45};
const List<int> correctIndexesA3{0,  1,  2,  7,  8,  9,  10, 11, 12, 14, 15, 16, 17, 18, 19, 22, 23, 24,
                                 25, 26, 29, 30, 31, 32, 33, 34, 36, 37, 38, 39, 40, 41, 46, 47, 48};
const List<int> correctIndicesSecret1{9,  11, 15, 16, 17, 18, 19, 21, 22, 23, 24,
                                      25, 26, 27, 29, 30, 31, 32, 33, 37, 39};
const List<int> correctIndicesSecret2{3, 9, 10, 11, 15, 16, 17, 18, 19, 23, 24, 25, 29, 30, 31, 32, 33, 37, 38, 39, 45};

// The ring's windows for its five lamps; the first wraps round through 0.
constexpr float lightAnimMins[] = {0.93f, 0.08f, 0.32f, 0.44f, 0.7f};
constexpr float lightAnimMaxes[] = {0.04f, 0.16f, 0.4f, 0.52f, 0.76f};
// Where the ring turns to for each step of the floor's sequence.
constexpr float lightCurrentsToShine[] = {0, 0.12f, 0.36f, 0.48f, 0.73f};
constexpr int sequenceLength = 5;

// One frame of a set of pumps: each slider moves towards its target, or sinks once it got there. Gives how many of
// them stood in their windows as the frame began.
int ProcessPumpPuzzle(const Elements& pumpSliderList, const List<float>& slidersCorrectMins,
                      const List<float>& slidersCorrectMax, const List<float>& slidersCurrentTarget,
                      List<bool>& slidersTargetReached, float decaySpeed) {
    int inWindow = 0;
    for (int i = 0; i < pumpSliderList.size(); ++i) {
        const ElementRef slider = pumpSliderList[i];
        const float v = slider->current;
        if (between(v, slidersCorrectMins[i], slidersCorrectMax[i])) ++inWindow;
        if (!slidersTargetReached[i] && v == slidersCurrentTarget[i]) slidersTargetReached[i] = true;
        if (slidersTargetReached[i]) {
            stateTowards(slider, 0, decaySpeed, true, false);
        } else {
            stateTowards(slider, slidersCurrentTarget[i], 1, true, false);
        }
    }
    return inWindow;
}

// A tap on a pump drives its slider a quarter further up from where it is, never past the top.
void tapPumps(ElementRef from) {
    for (const Pumps& pumps : pumpSets) {
        if (pumps.workedFrom && from != pumps.workedFrom) continue;
        for (int i = 0; i < pumps.buttons.size(); ++i) {
            if (!pumps.buttons[i]->focused) continue;
            (state.*pumps.targets)[i] = std::clamp(pumps.sliders[i]->current + pumpMove, 0.0f, 1.0f);
            (state.*pumps.reached)[i] = false;
        }
    }
}

// A set's door opens once, when all its sliders stand in their windows together; after that its pumps rest.
void updatePumps() {
    for (const Pumps& pumps : pumpSets) {
        if (wasStamped(pumps.door)) continue;
        const int inWindow = ProcessPumpPuzzle(pumps.sliders, pumps.slidersCorrectMins, pumps.slidersCorrectMaxes,
                                               state.*pumps.targets, state.*pumps.reached, pumpDecay);
        if (inWindow != pumps.sliders.size()) continue;
        showActionCamera(pumps.actionView, 1.5f, 0, 0.5f);
        stampNow(pumps.door);
        pumps.opens->usable = true;
        if (pumps.sand) (effects.*pumps.sand)->play();
        solveQuest(pumps.quest);
    }
}

// The way into the middle of the temple turns back when taken from there.
void followMiddleZoom(ElementRef from) {
    if (!templeMiddleZoom->focused) return;
    if (from == camTempleMiddle) {
        popCamera();
    } else {
        pushCamera(camTempleMiddle);
    }
}

void takePieces() {
    if (item_buttonCube->focused) {
        takeItem(Items::Cube);
        solveQuest("GetCube");
    }
    if (noteRock->focused) {
        stampNow(noteRock);
        note2->usable = true;
    }
    if (item_buttonCyl->focused) {
        takeItem(Items::Cylinder);
        solveQuest("GetCylinder");
    }
    if (fakeMesh->focused) {
        fakeMesh->visible = false;
        takeItem(Items::Cylinder2);
        solveQuest("GetCylinder2");
    }
}

// The door's board has done its work once the door is open: its slots still name the pieces that opened it, which
// are back in the inventory by then.
bool doorBoardLive() { return !wasStamped(frontDoor); }

// A symbol pressed while the light is on stays down if it is the next of the sequence.
void pressFloorSymbols() {
    if (!state.rotateEnabled) return;
    for (const ElementRef symbol : state.buttonOther) {
        if (symbol->focused) stampNow(symbol, 2);
    }
    for (int k = 0; k < sequenceLength; ++k) {
        if (!state.buttonSequence[k]->focused) continue;
        stampNow(state.buttonSequence[k], 2);
        if (k == state.currentButtonSequence) state.currentButtonSequence = k + 1;
    }
}

void takeKey() {
    if (!item_portalKey->focused) return;
    takeItem(Items::Key);
    solveQuest("GetPortalKey");
}

void tap() {
    const ElementRef from = getCurrentCamera();
    followZooms(zooms);
    followMiddleZoom(from);
    tapPumps(from);
    takePieces();
    if (from == camFrontDoor && doorBoardLive())
        ProcessBoardPuzzleInput(gList, state.buttonSlotsA1, state.buttonsA1OriginalPositions);
    if (from == camTempleRightPuzzleA2)
        ProcessBoardPuzzleInput(bList, state.buttonSlotsA2, state.buttonsA2OriginalPositions);
    pressFloorSymbols();
    takeKey();
    if (wayOut.tap()) Portal->usable = true;
}

void drag(InteractionEventType type) {
    dragBoardPuzzle(type, bList, state.buttonSlotsA2, state.buttonsA2OriginalPositions);
    if (doorBoardLive()) dragBoardPuzzle(type, gList, state.buttonSlotsA1, state.buttonsA1OriginalPositions);
}

// The door's board opens the temple, sinks, and gives its pieces back.
void openFrontDoor() {
    if (wasStamped(frontDoor) || !CheckIfButtonsAreSolved(gList, correctIndexesA1) || !stampNow(frontDoor)) return;
    templeEnterZoom->usable = true;
    StampButtons(gList, List<int>(static_cast<size_t>(gList.size()), 1), state.buttonSlotsA1, -2);
    takeItem(Items::Cube);
    takeItem(Items::Cylinder);
    effects.pParticlesSand3->play();
    solveQuest("OpenTempleDoor");
}

bool lampLit(int lamp, float ring) {
    const float low = lightAnimMins[lamp], high = lightAnimMaxes[lamp];
    return low <= high ? between(ring, low, high) : ring >= low || ring <= high;
}

// The lamp that the ring points at shows, with its fireflies. They are started only when they are not already
// flying, since starting them again each frame would begin their swarm anew.
void lightLamps() {
    const float ring = rotRingLight->current;
    for (int i = 0; i < lightAnimList.size(); ++i) {
        const bool lit = lampLit(i, ring);
        const Handle<ParticleSystem>& fireflies = effects.lightParticles[i];
        lightAnimList[i]->visible = lit;
        if (lit && !fireflies->isPlaying()) fireflies->play();
        if (!lit && fireflies->isPlaying()) fireflies->stop();
    }
}

// With the light on, a wrong symbol springs back, and so does a right one pressed before its turn; the ring turns on
// to the lamp of the next symbol, and after the fifth the gate key's lid opens.
void followFloorSequence() {
    for (const ElementRef symbol : state.buttonOther) {
        if (symbol->current <= 0.9f) continue;
        unstamp(symbol);
        stampNow(symbol, -2);
    }
    for (int k = state.currentButtonSequence; k < sequenceLength; ++k) {
        const ElementRef symbol = state.buttonSequence[k];
        if (symbol->current <= 0.9f) continue;
        unstamp(symbol);
        stampNow(symbol, -2);
    }
    if (state.currentButtonSequence < sequenceLength)
        stateTowards(rotRingLight, lightCurrentsToShine[state.currentButtonSequence], 10 * Time::deltaTime, true,
                     false);
    for (const ElementRef window : {windowTopLeft, windowTopRight}) {
        if (!wasStamped(window)) stampNow(window);
    }
    lightLamps();
    if (!wasStamped(gateKeyLid) && state.currentButtonSequence == sequenceLength) {
        stampNow(gateKeyLid, 1, 0.25f);
        item_portalKey->usable = true;
        showActionCamera(camTempleMiddleAction, 2, 0, 0.5f);
    }
}

void updateLight() {
    if (state.rotateEnabled) return followFloorSequence();
    if (!CheckIfButtonsAreSolved(bList, correctIndexesA3)) return;
    state.rotateEnabled = true;
    showActionCamera(camTempleRightPuzzleA2ActionRotatation, 2.5f, 0, 0.5f);
    solveQuest("TurnOnLight");
}

void openCircleDoor() {
    if (wasStamped(doorCircle) || !CheckIfButtonsAreSolved(bList, correctIndexesA2)) return;
    if (stampNow(doorCircle, 1, 0.5f)) {
        showActionCamera(camTempleRightPuzzleA2Action, 1.5f, 0, 0.5f);
        templeLaddersZoom->usable = true;
        effects.pParticlesSand4->play();
        solveQuest("OpenTempleDoor2");
    }
    stampNow(doorHint, 1, 0.5f);
}

void openThirdNote() {
    if (wasStamped(note3Lid)) return;
    const bool first = CheckIfButtonsAreSolved(bList, correctIndicesSecret1);
    const bool second = CheckIfButtonsAreSolved(bList, correctIndicesSecret2);
    if (!first && !second) return;
    stampNow(note3Lid);
    showActionCamera(camInsideHintLeft, 1.5f, 0, 0.5f);
    note3->usable = true;
}

void update() {
    updatePumps();
    openFrontDoor();
    updateLight();
    openCircleDoor();
    openThirdNote();
    wayOut.update();
}

void initBoards() {
    state.buttonSlotsA1.assign(static_cast<size_t>(gList.size()), emptySlot);
    state.buttonSlotsA2.assign(static_cast<size_t>(bList.size()), emptySlot);
    state.invertMarkedSlotsA2.assign(static_cast<size_t>(bList.size()), 0);
    for (const auto& [board, positions] :
         {std::pair{&gList, &state.buttonsA1OriginalPositions}, std::pair{&bList, &state.buttonsA2OriginalPositions}}) {
        positions->clear();
        for (const ElementRef button : *board) {
            positions->push_back(button->gameObject->position());
            button->animateMaterialTo = 1;
        }
    }
}

void initSounds() {
    const Sound slide = looping(AudioLib::stoneSlide, 0.5f);
    for (const ElementRef slider : {pumpSliderA1, pumpSliderA2}) slider->soundSlide = slide;
    doorLeft->soundSlide = looping(AudioLib::hugeStoneSlide);
    for (const ElementRef slider : {pumpSliderB1, pumpSliderB2}) slider->soundSlide = slide;
    doorRight->soundSlide = looping(AudioLib::hugeStoneSlide);
    for (const SceneList* board : {&gList, &bList}) {
        for (int i = 0; i < board->size(); i += 2) (*board)[i]->soundActivate = once(AudioLib::stoneClick, 0.65f);
    }
    frontDoor->soundSlide = looping(AudioLib::hugeStoneSlide);
    doorCircle->soundSlide = looping(AudioLib::hugeStoneSlide, 1, {70, 160});
    const float volumesC[] = {0.25f, 0.125f, 0.125f, 0.25f};
    for (int i = 0; i < pumpSliderCList.size(); ++i)
        pumpSliderCList[i]->soundSlide = looping(AudioLib::stoneSlide, volumesC[i]);
    doorFinal->soundSlide = looping(AudioLib::hugeStoneSlide);
    note3Lid->soundSlide = looping(AudioLib::stoneCaseSlide);
    gateKeyLid->soundSlide = once(AudioLib::stoneCaseSlide);
    for (const ElementRef symbol : floorSymList) symbol->soundSlide = looping(AudioLib::stoneSlide);
}

void findEffects() {
    effects.lightParticles = {findParticles("V2Fireflies (3)"), findParticles("V2Fireflies (4)"),
                              findParticles("V2Fireflies (5)"), findParticles("V2Fireflies (6)"),
                              findParticles("V2Fireflies (2)")};
    for (const Handle<ParticleSystem>& fireflies : effects.lightParticles) fireflies->stop();
}

void findSand() {
    effects.pParticlesSand1 = findParticles("FallingSand2");
    effects.pParticlesSand2 = findParticles("FallingSand2 (1)");
    effects.pParticlesSand3 = findParticles("FallingSand2 (2)");
    effects.pParticlesSand4 = findParticles("FallingSand2 (3)");
}

// Slots hold a piece's number or none, and a board holds each piece at most once.
void requireSlots(Archive& archive, List<int>& slots) {
    int length = slots.size();
    archive.fixed(length);
    archive.items(slots);
    archive.requireRange(slots, emptySlot, Items::Cylinder2);
    for (const int piece : {Items::Cube, Items::Cylinder, Items::Cylinder2})
        archive.require(std::ranges::count(slots, piece) <= 1, "a piece stands twice on a board");
}

}  // namespace

void init() {
    objects.initLevel();
    initItems({{"Cube", item_buttonCube, cubeInSlot},
               {"Cylinder", item_buttonCyl, cylinderInSlot},
               {"Cylinder2", item_buttonCyl2, cylinderInSlot},
               {"Key", item_portalKey, keyInSlot}});
    initQuests(quests);
    state = {};
    state.buttonSequence = {floorSym5, floorSym6, floorSym8, floorSym1, floorSym3};
    state.buttonOther = {floorSym2, floorSym4, floorSym7};
    camMain->cameraType = CameraType::LookX100;
    camDoorLeft->cameraType = CameraType::LookX50;
    camDoorRight->cameraType = CameraType::LookX50;
    camTempleMiddle->cameraType = CameraType::LookX360;
    setUsable({doorLeftInsideZoom, doorRightInsideZoom, templeEnterZoom, templeLaddersZoom, templeUpEnterZoom,
               item_portalKey, note2, Portal, note3},
              false);
    wayOut.init();
    initBoards();
    findEffects();
    for (const ElementRef piece : {item_buttonCube, item_buttonCyl, item_buttonCyl2}) piece->animateMaterialTo = 1;
    setVisible(lightAnimList, false);
    for (const ElementRef symbol : floorSymList) symbol->animateMaterialTo = 2;
    camTempleLadders->cameraType = CameraType::LookX100;
    findSand();
    initSounds();
    initWalks(walks);
    pushCamera(camMain);
}

void processEvent(InteractionEventType type) { route(type, drag, tap, update); }

void block(Archive& archive) {
    counted(archive, state.slidersACurrentTarget, 0, 1);
    counted(archive, state.slidersBCurrentTarget, 0, 1);
    counted(archive, state.slidersCCurrentTarget, 0, 1);
    counted(archive, state.slidersATargetReached, 0, 1);
    counted(archive, state.slidersBTargetReached, 0, 1);
    counted(archive, state.slidersCTargetReached, 0, 1);
    requireSlots(archive, state.buttonSlotsA1);
    requireSlots(archive, state.buttonSlotsA2);
    unchanged(archive, state.invertMarkedSlotsA2);
    unchanged(archive, state.buttonsA1OriginalPositions);
    unchanged(archive, state.buttonsA2OriginalPositions);
    archive(state.rotateEnabled);
    unchanged(archive, state.buttonSequence);
    unchanged(archive, state.buttonOther);
    archive.range(state.currentButtonSequence, 0, sequenceLength);
}

}  // namespace vellaro::Level26
