// The library. A key and eight pins open its door. Inside, the player arranges the corridors that lead to three
// gardens: two of them give more corridors, with which the hidden room and the last garden, and so the portal key, are
// reached.
#include "levels/episode4/level126/library.h"
#include "levels/episode4/level126/objects.h"
#include "levels/episode4/level126/rockets.h"
#include "levels/episode4/level126/walkers.h"

namespace vellaro::Level126 {
namespace {

using namespace LevelBase126;

// The values index itemObjects, so their order must match the list that init() gives to initItems.
enum Items { DoorKey, LibraryPlate1, LibraryPlate2, PuzzlePiece, PortalKey };

// Quests are looked up by these strings, here and in the rewards of the garden puzzles. A name
// changed here must be changed there too.
const Quests quests{"GetDoorKey",
                    "PlaceDoorKey-SolveFirstPuzzle",
                    "SolveRightPath",
                    "SolveRightPuzzle1",
                    "SolveRightPuzzle2",
                    "SolveRightPuzzle3-GetLibraryPlate1",
                    "SolveLeftPath",
                    "SolveLeftPuzzle1",
                    "SolveLeftPuzzle2",
                    "SolveLeftPuzzle3-GetLibraryPlate2",
                    "PlaceLibraryPlates-SolvePuzzlePiecePath-GetPuzzlePiece",
                    "SolveUpPath",
                    "PlacePuzzlePiece-SolveFinalPuzzle-GetPortalKey",
                    "PlacePortalKey"};

// Switches and pieces rest on quarters of their way, which these tables count.
constexpr float steps = 4;
// One entry per switch of DoorSwitch_List. An entry of 3 means three quarters of the way, a
// current of 0.75; an entry of 0 means that the switch must stay at its start.
constexpr Array<float, 8> firstPuzzleCorrect{2, 3, 0, 1, 1, 0, 3, 2};
// The switches before this one hang from above, and are pulled down.
constexpr int firstLowerSwitch = 4;

// The step at which a piece lets the puzzle piece in, and is then held by it.
constexpr float anyStep = -1;
// Pieces 1, 3, 4 and 6 must be at step 0 before the puzzle piece goes in. Pieces 0, 2, 5 and 7 may
// be anywhere then, and can still be turned afterwards.
constexpr Array<float, 8> finalPuzzlePieceCorrect{anyStep, 0, anyStep, 0, 0, anyStep, 0, anyStep};
// 0 is that step; -k is any step but k.
constexpr Array<float, 8> finalPuzzleCorrect{-1, 0, -3, 0, 0, 0, 0, 0};

constexpr float buttonHighlight = 0.8f, hintButtonSpeed = 5;

const ItemTransformOffset libraryPlatePose{0, 0, 0, 138, 105, -15, 14.5f};

const LevelPortal wayOut{.portal = portal,
                         .energy = portalEnergy,
                         .keyTarget = portalKeyTarget,
                         .keyPlaced = portalKeyPlaced,
                         .cameraThrough = camThroughPortal,
                         .particles = "PortalParticlesV4Level126"};

const Zoom zooms[] = {
    {Garden1Zoom, camGarden1},
    {StatueZoom, camStatue, {}, 2},
    {PuzzleDoorZoom, camPuzzleDoor, {camViaGarden1, camViaGarden2}},
    {MainHallZoom, camMainHall},
    {PortalZoom, camPortal, {camViaMainHall1, camViaMainHall2}, 2},
    {LibraryZoom, camLibrary, {camViaMainHall3, camViaMainHall4, camViaMainHall5, camViaMainHall6}, 1.5f},
    {LibraryPanelZoom, camLibraryPanel},
    {GardenA2Zoom, camGardenA2, {}, 2},
    {PuzzleA1Zoom, camPuzzleA1, {}, 2},
    {PuzzleA2Zoom, camPuzzleA2, {}, 2},
    {PuzzleA3Zoom, camPuzzleA3, {}, 2},
    {GardenB2Zoom, camGardenB2, {}, 2},
    {PuzzleB1Zoom, camPuzzleB1, {}, 2},
    {PuzzleB2Zoom, camPuzzleB2, {}, 2},
    {PuzzleB3Zoom, camPuzzleB3, {}, 2},
    {PuzzleCZoom, camPuzzleC, {camViaC1, camViaC2}, 2},
    {PieceZoom, camPiece},
};

// The ends of each walk that needs footsteps outside the library's maze. initSounds() turns these
// pairs and the maze ends into one list, with the same sound for both.
const std::pair<SceneElement, SceneElement> pathsOutside[] = {
    {{}, camMain},
    {camMain, camGarden1},
    {camGarden1, camStatue},
    {camGarden1, camPuzzleDoor},
    {camPuzzleDoor, camMainHall},
    {camMainHall, camPortal},
    {camMainHall, camLibrary},
    {camLibrary, camLibraryPanel},
    {camGardenA, camGardenA2},
    {camGardenA2, camPuzzleA1},
    {camGardenA2, camPuzzleA2},
    {camGardenA2, camPuzzleA3},
    {camGardenB1, camPuzzleB1},
    {camGardenB1, camGardenB2},
    {camGardenB2, camPuzzleB2},
    {camGardenB2, camPuzzleB3},
    {camGardenC, camPuzzleC},
    {camPortal, camThroughPortal},
};

// Wherever a walk through the library may end.
const SceneElement mazeEnds[] = {
    camGardenA,    camGardenB1,   camGardenC,    camHiddenRoom, camNote3L,     camNote3R,     camViaLevelD1,
    camViaLevelD2, camViaLevelD3, camViaLevelD4, camViaLevelD5, camViaLevelD6, camViaLevelE3, camViaLevelE6,
    camViaLevelB1, camViaLevelB2, camViaLevelB3, camViaLevelB4, camViaLevelB5, camViaLevelB6, camViaLevelA1,
    camViaLevelA2, camViaLevelA3, camViaLevelA4, camViaLevelA5, camViaLevelA6, camViaLevelC1, camViaLevelC2,
    camViaLevelC3, camViaLevelC4, camViaLevelC5, camViaLevelC6,
};

// Reaching one of these cameras is itself the solution of the quest, so update() checks them each
// frame rather than on a tap.
const std::pair<SceneElement, std::string_view> pathQuests[] = {
    {camGardenB1, "SolveRightPath"},
    {camGardenA, "SolveLeftPath"},
    {camGardenC, "SolveUpPath"},
};

const std::pair<Items, std::string_view> pickUpQuests[] = {
    {PortalKey, "PlacePuzzlePiece-SolveFinalPuzzle-GetPortalKey"},
    {DoorKey, "GetDoorKey"},
    {PuzzlePiece, "PlaceLibraryPlates-SolvePuzzlePiecePath-GetPuzzlePiece"},
    {LibraryPlate1, "SolveRightPuzzle3-GetLibraryPlate1"},
    {LibraryPlate2, "SolveLeftPuzzle3-GetLibraryPlate2"},
};

Library library;

// Turns a share of the way into a count of quarters: 0.5 gives 2. Between two rests the result is
// a fraction.
float stepOf(ElementRef element) { return element->current * steps; }

void initSounds() {
    for (const ElementRef pin : DoorSwitch_List) pin->soundSlide = looping(AudioLib::rockSlide_04_V3);
    for (const ElementRef piece : PieceRotate_List) piece->soundSlide = once(AudioLib::gear);
    for (const auto& debris : {note2PillarDebris0, note2PillarDebris1})
        debris->soundActivate = once(AudioLib::rockHit, 1, {50, 1000});
    for (const auto& door : {HintButtonPanel2Door, PuzzleDoor, PuzzlePanelC})
        door->soundSlide = looping(AudioLib::stoneSlide);

    List<Walk> walks;
    for (const auto& [from, to] : pathsOutside) walks.push_back({from, to, AudioLib::footstepsStone});
    for (const SceneElement& end : mazeEnds) walks.push_back({camLibrary, end, AudioLib::footstepsStone});
    initWalks(walks);
}

void initButtons(const Elements& buttons) {
    for (const ElementRef& button : buttons) {
        button->soundActivate = once(AudioLib::stoneClick);
        button->animateMaterialTo = buttonHighlight;
    }
}

// Takes a switch or a piece, whichever has the focus. Lower switches get the opposite sign, so
// that the opposite movement of the finger drives them.
void drag(InteractionEventType type) {
    if (const int k = focusedIndex(DoorSwitch_List); k >= 0)
        dragBy(type, DoorSwitch_List[k], difference.y * (k < firstLowerSwitch ? 0.6f : -0.6f));
    // Once the puzzle piece is in, pieces with a fixed step can't be turned, since turning them
    // would undo the fit that offerPuzzlePiece() checked.
    const int k = focusedIndex(PieceRotate_List);
    if (k >= 0 && (!PuzzlePiecePlaced->visible || finalPuzzlePieceCorrect[k] == anyStep))
        dragRotate(type, PieceRotate_List[k]);
}

// The key fits while no switch is in the way of its teeth, and the door opens when all of them touch it.
void updateDoor() {
    bool keyFits = true, allTouch = true;
    for (int k = 0; k < DoorSwitch_List.size(); ++k) {
        const ElementRef pin = DoorSwitch_List[k];
        snapWhenReleased(pin, hotspots4, 0.5f);
        // At or short of its mark, a switch leaves room for the key. With a mark of 2, step 1
        // still lets the key in but doesn't touch it, step 2 does both, and step 3 blocks it. A
        // switch in the player's hand counts as blocking.
        keyFits &= !pin->focused && stepOf(pin) <= firstPuzzleCorrect[k];
        // The exact comparison works because quarters have exact float values: 0.75 * 4 is 3.
        // Other fractions of the way would need a tolerance.
        allTouch &= !pin->focused && stepOf(pin) == firstPuzzleCorrect[k];
    }
    DoorKeyTarget->usable = keyFits;
    // stampNow comes last, so that the door gets its stamp only when the switches and the key are
    // right. What follows runs only if it returns true.
    if (!allTouch || !DoorKeyPlaced->visible || !stampNow(PuzzleDoor)) return;
    MainHallZoom->usable = true;
    solveQuest("PlaceDoorKey-SolveFirstPuzzle");
}

// Snaps the pieces and tests them against finalPuzzleCorrect. The snapping goes on whether or not
// the puzzle piece is in, because the player has to set the pieces before it can be placed.
void updateFinalPuzzle() {
    bool solved = true;
    for (int k = 0; k < PieceRotate_List.size(); ++k) {
        const ElementRef piece = PieceRotate_List[k];
        snapWhenReleased(piece, hotspots4, 0.5f);
        const float rule = finalPuzzleCorrect[k];
        // A rule of 0 asks for step 0 itself. A rule of -3 refuses step 3: the tolerance of 0.9
        // also refuses a piece that is still on its way there, while step 2, a whole step off,
        // passes.
        const bool right = rule == 0 ? closeEnough(stepOf(piece), 0, 0.01f) : !closeEnough(stepOf(piece), -rule, 0.9f);
        solved &= right && !piece->focused;
    }
    // The right steps don't suffice without the puzzle piece. The key can be picked up once the
    // panel has taken its stamp.
    if (solved && PuzzlePiecePlaced->visible && stampNow(PuzzlePanelC)) portalKeyPickUp->usable = true;
}

void update() {
    wayOut.update();
    for (const auto& [garden, quest] : pathQuests) {
        // The player stays in a garden for many frames, so the quest must still be open, or it
        // would be solved again on each of them.
        if (isAt(garden) && isQuestOpen(quest)) solveQuest(quest);
    }
    updateDoor();
    library.update();
    updateFinalPuzzle();
    Walkers::update();
    Rockets::update();
    library.releaseTurnButtons();
}

void placeDoorKey() {
    removeUsedItem();
    DoorKeyPlaced->visible = true;
    // From now on the key's teeth stop the switches: a mark of 3 gives a max of 0.75, and a mark
    // of 0 holds the switch at its start. updateDoor() makes the target usable only while each
    // switch is within its mark, so the new limits fit where the switches stand.
    for (int k = 0; k < DoorSwitch_List.size(); ++k) DoorSwitch_List[k]->max = firstPuzzleCorrect[k] / steps;
}

// If a piece that must hold the puzzle piece is off its step, this returns before
// removeUsedItem(), and the player keeps the item for another try.
void offerPuzzlePiece() {
    for (int k = 0; k < PieceRotate_List.size(); ++k) {
        const float step = finalPuzzlePieceCorrect[k];
        if (step != anyStep && !closeEnough(stepOf(PieceRotate_List[k]), step, 0.01f)) return;
    }
    removeUsedItem();
    PuzzlePiecePlaced->visible = true;
}

void useItems() {
    if (wayOut.placeKey(PortalKey)) solveQuest("PlacePortalKey");
    if (usedOn(DoorKey, DoorKeyTarget)) placeDoorKey();
    if (usedOn(PuzzlePiece, PuzzlePieceTarget)) offerPuzzlePiece();
    if (usingItem(LibraryPlate1)) library.placePlate(Library::FoundCorner);
    if (usingItem(LibraryPlate2)) library.placePlate(Library::FoundStraight);
}

void chipPillar() {
    // One tap breaks one lump. If the first takes the stamp, the tap ends here; a later tap, which
    // the first refuses, goes on to the second, and that one uncovers the note.
    if (stampNow(note2PillarDebris0, 2) || !stampNow(note2PillarDebris1, 2)) return;
    note2Target->usable = false;
    note2->usable = true;
}

// The second button opens the third note's door only while the first is on.
void tapHintButtons() {
    if (HintButton1->focused) {
        toggle(HintButton1, hintButtonSpeed);
        // Any tap on the first button sets the second back if it was more than half on, so the
        // order that works is the first, then the second.
        if (HintButton2->current > 0.5f) stampNow(HintButton2, -hintButtonSpeed);
    }
    if (HintButton2->focused) {
        toggle(HintButton2, hintButtonSpeed);
        if (HintButton1->current > 0.5f && stampNow(HintButtonPanel2Door)) note3->usable = true;
    }
}

void tap() {
    followZooms(zooms);
    // Taking an item solves its quest at once, so each item needs its entry in pickUpQuests to be
    // collectable here.
    for (const auto& [item, quest] : pickUpQuests) {
        if (!itemObjects[item]->focused) continue;
        takeItem(item);
        solveQuest(quest);
    }
    useItems();
    library.tap();
    Walkers::tap();
    Rockets::tap();
    if (note2Target->focused) chipPillar();
    tapHintButtons();
}

}  // namespace

void init() {
    objects.initLevel();
    initQuests(quests);
    camMainHall->cameraType = CameraType::LookX100;
    camGarden1->cameraType = camGardenA2->cameraType = CameraType::LookX50;
    pushCamera(camMain);
    initItems({
        {"DoorKey", DoorKeyPickUp, {0, -0.1f, -0.08f, 230, -180, 23, 18}},
        {"LibraryPlate1", LibraryPlatePickUp, libraryPlatePose},
        {"LibraryPlate2", LibraryPlate2PickUp, libraryPlatePose},
        {"PuzzlePiece", PuzzlePiecePickUp, {0, 0, -0.015f, -6, 107, 41, 3.5f}},
        {"PortalKey", portalKeyPickUp, {0, 0, 0, -29, 41, -71, 7.5f}},
    });
    wayOut.init();
    initSounds();

    setVisible({DoorKeyPlaced, PuzzlePiecePlaced}, false);
    // Each of these is opened by its own puzzle: the portal key by updateFinalPuzzle(), the main
    // hall by updateDoor(), the second note by chipPillar() and the third by tapHintButtons().
    setUsable({portalKeyPickUp, MainHallZoom, note2, note3}, false);
    for (const SceneList& buttons : {Pacman1Button_List, Pacman2Button_List, Pacman3Button_List, GoButtonAList,
                                     ResetButtonAList, RotateButtonAList})
        initButtons(buttons);
    initButtons({HintButton1, HintButton2, plateRotL, plateRotR});
    library.init();
    Walkers::init();
    Rockets::init();
    for (const ElementRef piece : PieceRotate_List) {
        setElementAxis(piece, Vector3::back, RepeatMode::Repeat);
        // Half way is step 2. As pieces 1, 3, 4 and 6 need step 0, the puzzle piece doesn't fit
        // until the player has turned them.
        stateSet(piece, 0.5f, true);
    }
}

void processEvent(InteractionEventType type) { route(type, drag, tap, update); }

void block(Archive& archive) {
    library.block(archive);
    Walkers::block(archive);
    Rockets::block(archive);
}

}  // namespace vellaro::Level126
