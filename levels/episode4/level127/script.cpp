// The village. Four houses rise and sink in pairs at the throw of a switch. Their puzzles give the shapes that open one
// another's doors, and at last the gear that raises all four at once; then three bridges lead over the roofs to the
// portal.
#include <algorithm>
#include <utility>

#include "levels/episode4/level127/balance_scale.h"
#include "levels/episode4/level127/blob_puzzle.h"
#include "levels/episode4/level127/building_blocks.h"
#include "levels/episode4/level127/cube_track.h"
#include "levels/episode4/level127/objects.h"
#include "levels/episode4/level127/ways.h"

namespace vellaro::Level127 {
namespace {

using namespace LevelBase127;

// Same order as the entries that init gives to initItems. Those entries carry no enum value, so a
// change to one list needs the same change to the other.
enum Items { Circle, Gear, Square, Triangle, PortalKey };

// The names are repeated as plain strings where the quests are solved, in the tables below and in
// the update functions. A name must be changed in both places.
const Quests quests{"SolvePuzzleC1",
                    "SolvePuzzleA1",
                    "SolvePuzzleA2-GetTriangle",
                    "MoveBridge1",
                    "SolvePuzzleB1-GetCircle",
                    "MainSwitch",
                    "SolvePuzzleC2-GetSquare",
                    "PlaceCircle",
                    "SolvePuzzleB2",
                    "PlaceTriangle",
                    "SolvePuzzleA3",
                    "GetPortalKey",
                    "PlaceSquare",
                    "SolvePuzzleB3-GetGear",
                    "PlaceGear",
                    "ActivatePondLever",
                    "WalkToPortal-PlacePortalKey"};

const LevelPortal wayOut{portal, portalEnergy, portalKeyTarget, portalKeyPlaced, camThroughPortal};

// The quests of the four shapes and gears are solved when the item is taken, not when its puzzle
// is. The code that sees the puzzle solved only makes the pickup usable.
const Pickup pickups[] = {
    {portalKeyPickUp, PortalKey, "GetPortalKey"},
    {circlePickup, Circle, "SolvePuzzleB1-GetCircle"},
    {gearPickUp, Gear, "SolvePuzzleB3-GetGear"},
    {squarePickup, Square, "SolvePuzzleC2-GetSquare"},
    {trianglePickup, Triangle, "SolvePuzzleA2-GetTriangle"},
};

// A door and its way in are given together or not at all: place() uses wayIn whenever door is set.
// The gear has neither.
struct Placement {
    Items item;
    SceneElement target, placed;
    const char* quest;
    SceneElement door = {}, wayIn = {};
};
const Placement placements[] = {
    {Circle, circleTarget, circlePlaced, "PlaceCircle", door3, zoomH3B2},
    {Gear, gearTarget, gearPlaced, "PlaceGear"},
    {Square, squareTarget, squarePlaced, "PlaceSquare", door4, zoomH4B3},
    {Triangle, triangleTarget, trianglePlaced, "PlaceTriangle", door2, zoomH2A3},
};

// The bridge's stamp also records that the lever has been thrown. After it, drag ignores the
// handle and updateLever does not solve the quest again.
struct BridgeLever {
    SceneElement handle, bridge;
    // The sign sets which sideways drag raises the handle's value; the two levers answer to
    // opposite directions.
    float dragRate;
    const char* quest;
};
const BridgeLever bridgeLevers[] = {
    {lever1Handle, bridge1, -1.4f, "MoveBridge1"},
    {lever2Handle, bridge2, 1.4f, "ActivatePondLever"},
};

// One value for each wheel, in the order of NoteWheelList. As parts of a whole turn, 0.5 is the
// fourth eighth and 0.125 the first, so the turntables can come to rest on them.
constexpr Array noteWheelsCorrect{0.5f, 0.5f, 0.125f};

// All the blob puzzles and scales share this one pick, so no more than one piece in the level is
// picked at a time. Which puzzle it belongs to is found by asking each for ownership.
SquareSwap squareSwap;
// Set by init and after a load, and cleared by the first update that follows, which puts the cubes
// back on their turntables.
bool setupPuzzleParents = false;

// The numbers are the entry and exit eighths. This turntable takes the cube in at 0 and lets it
// out at 4, half a turn on. With one turntable the target list needs six points.
const CubeTrack gateTrack{X1Frame, X1Cube, X1BlockTargetList, {{X1Rotate, 0, 4}}};
// Three turntables need ten points. The cube crosses from the first to the second only while the
// first stands at 3 and the second at 5.
const CubeTrack roofTrack{
    X2Frame, X2Cube, X2BlockTargetList, {{X2Rotate0, 7, 3}, {X2Rotate1, 5, 3}, {X2Rotate2, 2, 4}}};

BlobPuzzle blobsA1{{A1tileList,
                    A1StartList,
                    A1BlobList,
                    A1BlobStartList,
                    A1Reset,
                    Vector3::down,
                    {2, 1, -1, -1},
                    {{}, {}, {0}, {1, 2}}},
                   squareSwap};
BlobPuzzle blobsA2{{A2tileList,
                    A2StartList,
                    A2BlobList,
                    A2BlobStartList,
                    A2Reset,
                    Vector3::left,
                    {2, 3, -1, -1, -1, -1},
                    {{}, {}, {3, 4}, {3, 4}, {4, 1, 2, 0}, {1, 2}}},
                   squareSwap};
BlobPuzzle blobsA3{{A3tileList,
                    A3StartList,
                    A3BlobList,
                    A3BlobStartList,
                    A3Reset,
                    Vector3::left,
                    {1, 2, 1, 3, -1, -1, -1, -1, -1, -1, -1, -1},
                    {{}, {}, {}, {}, {5, 6}, {3, 6}, {3}, {3, 4}, {0}, {0, 1, 2}, {1, 2, 3, 4, 5, 6}, {1, 5}}},
                   squareSwap};
constexpr Array blobPuzzles{&blobsA1, &blobsA2, &blobsA3};

BalanceScale scaleB1{{B1weightList, B1weightPositionList, B1weightPlaced1_List, B1weightPlaced2_List, B1lever, B1left,
                      B1right, B1leftCol, B1rightCol, 6},
                     squareSwap};
BalanceScale scaleB2{{B2weightList, B2weightPositionList, B2weightPlaced1_List, B2weightPlaced2_List, B2lever, B2left,
                      B2right, B2leftCol, B2rightCol, 8, 2, -1},
                     squareSwap};
BalanceScale scaleB3{{B3weightList, B3weightPositionList, B3weightPlaced1_List, B3weightPlaced2_List, B3lever, B3left,
                      B3right, B3leftCol, B3rightCol, 10},
                     squareSwap};
constexpr Array scales{&scaleB1, &scaleB2, &scaleB3};

void initSounds() {
    heapNote1->soundActivate = once(AudioLib::shakeBranch);
    for (const auto& stone : {X2Frame, door1A1, door2, door3, door4, spearPlantPotNote2})
        stone->soundSlide = looping(AudioLib::stoneSlide);
    for (const auto& small : {lever1Handle, lever2Handle, A2Door, B1Door, B3Door, X2Door})
        small->soundSlide = looping(AudioLib::rockSlide_04_V3);
    for (const ElementRef bridge : bridgeList) bridge->soundSlide = looping(AudioLib::stoneSlide, 1, {10000, 10000});
    pondWater->soundActivate = once(AudioLib::waterFill, 1, {1000, 70});
    initWalks(walks);
}

void drag(InteractionEventType type) {
    gateTrack.drag(type);
    roofTrack.drag(type);
    BuildingBlocks::drag(type);
    for (const BridgeLever& lever : bridgeLevers) {
        if (lever.handle->focused && !wasStamped(lever.bridge))
            dragBy(type, lever.handle, difference.x * lever.dragRate);
    }
    // The pot stops answering at the value past which updatePlantPot counts it as moved, so a drag
    // cannot pull it back while it settles.
    if (spearPlantPotNote2->focused && spearPlantPotNote2->current < 0.9f)
        dragBy(type, spearPlantPotNote2, difference.y * -1.4f);
}

void place(const Placement& placement) {
    removeUsedItem();
    placement.placed->visible = true;
    // Only the houses' shapes open something. The way in becomes usable at once, as the door
    // starts to move.
    if (placement.door) {
        stampNow(placement.door);
        placement.wayIn->usable = true;
    }
    solveQuest(placement.quest);
}

void tap() {
    followZooms(zooms);
    takePickups(pickups);
    if (wayOut.placeKey(PortalKey)) solveQuest("WalkToPortal-PlacePortalKey");
    // Each target takes its own item only, so a shape used on another door is not removed from the
    // player's items.
    for (const Placement& placement : placements) {
        if (usedOn(placement.item, placement.target)) place(placement);
    }
    for (BlobPuzzle* puzzle : blobPuzzles) puzzle->tap();
    for (BalanceScale* scale : scales) scale->tap();
    if (heapNote1->focused && stampNow(heapNote1, 2)) note1->usable = true;
}

void updateTracks() {
    gateTrack.update();
    // A finished track stays finished, so this test holds in every later update. The stamp
    // succeeds once, and keeps the quest and the zoom from being set off again.
    if (gateTrack.finished() && stampNow(X1Frame)) {
        zoomPanel->usable = true;
        solveQuest("SolvePuzzleC1");
    }
    roofTrack.update();
    // No quest is solved here: taking the square does that.
    if (roofTrack.finished() && stampNow(X2Door)) squarePickup->usable = true;
}

void updateSwap() {
    // With no swap under way there is only a pick to look after, and it is dropped when the player
    // has left its viewpoint.
    if (!squareSwap.running()) return squareSwap.pick.dropWhenAway();
    for (BlobPuzzle* puzzle : blobPuzzles) {
        // The first owner advances the swap and the search ends, so a swap moves on once in an
        // update. Scales are not asked, since a weight is picked but never in a running swap.
        if (puzzle->owns(squareSwap.pick.piece)) return puzzle->advanceSwap();
    }
}

void updateBlobs() {
    for (const BlobPuzzle* puzzle : blobPuzzles) puzzle->moveBlobs();
    // The last number is a delay: the door waits half a second after the blobs are home, while the
    // way in is opened at once.
    if (blobsA1.solved() && stampNow(door1A1, 1, 0.5f)) {
        zoomH1Floor->usable = true;
        solveQuest("SolvePuzzleA1");
    }
    if (blobsA2.solved() && stampNow(A2Door, 1, 0.5f)) trianglePickup->usable = true;
    // The water waits a second, so that the action camera can be on its way before the pond fills.
    if (blobsA3.solved() && stampNow(pondWater, 1, 1)) {
        showActionCamera(camA3Cinematic, 1.5f, 0.5f, 0.5f);
        zoomH2Pond->usable = true;
        solveQuest("SolvePuzzleA3");
    }
    // Resets move on last, after all three puzzles have been tested for a solution in this update.
    for (BlobPuzzle* puzzle : blobPuzzles) puzzle->advanceReset();
}

void updateLever(const BridgeLever& lever) {
    snapWhenReleased(lever.handle, hotspots1, 0.5f);
    // Any value over 0.9 counts as thrown, even while the handle is still held. At exactly 0.9
    // nothing happens yet. The value is tested first, so the bridge is not stamped by a handle at
    // rest.
    if (lever.handle->current <= 0.9f || !stampNow(lever.bridge)) return;
    lever.handle->usable = false;
    solveQuest(lever.quest);
}

void updateScales() {
    for (const BalanceScale* scale : scales) scale->update();
    if (scaleB1.balanced() && stampNow(B1Door)) circlePickup->usable = true;
    // The bridge and its door get the same delay, so they start together.
    if (scaleB2.balanced() && stampNow(bridge3, 1, 1)) {
        showActionCamera(camB2Cinematic, 1.5f, 0.5f, 0.5f);
        stampNow(bridge3Door, 1, 1);
        solveQuest("SolvePuzzleB2");
    }
    if (scaleB3.balanced() && stampNow(B3Door)) gearPickUp->usable = true;
}

void updatePlantPot() {
    snapWhenReleased(spearPlantPotNote2, hotspots1, 0.5f);
    // Here usable is the guard: it is cleared below, so the note is released once. It also ends
    // the player's hold on the pot.
    if (spearPlantPotNote2->current <= 0.9f || !spearPlantPotNote2->usable) return;
    stampNow(spearPlantPotNote2);
    spearPlantPotNote2->usable = false;
    note2->usable = true;
}

// The wheels over the third note, at the end of the street, turn with the turntables on the fourth roof.
void updateNoteWheels() {
    // A turntable that is being held keeps the note shut, so turning one through the right
    // position is not enough; it has to be let go there.
    bool open = focusedIndex(X2RotateList) < 0;
    for (int k = 0; k < NoteWheelList.size(); ++k) {
        NoteWheelList[k]->current = X2RotateList[k]->current;
        // The assignment does not cut the loop short, so every wheel is copied even after one is
        // found wrong. The copying also goes on after the note is out, because the return comes
        // below the loop.
        open &= closeEnough(NoteWheelList[k]->current, noteWheelsCorrect[k], 0.01f);
    }
    if (!open || note3->usable) return;
    note3->usable = true;
    showActionCamera(camPortalKey, 1, 0.5f, 0.5f);
}

void update() {
    wayOut.update();
    // This must come before the tracks are updated. A cube still on the frame would be set back to
    // its track point, though its turntable may have been saved part-way round.
    if (std::exchange(setupPuzzleParents, false)) {
        gateTrack.remount();
        roofTrack.remount();
    }
    BuildingBlocks::updateRoofAccess();
    updateTracks();
    BuildingBlocks::update();
    updateSwap();
    updateBlobs();
    for (const BridgeLever& lever : bridgeLevers) updateLever(lever);
    updateScales();
    updatePlantPot();
    updateNoteWheels();
    BuildingBlocks::showGears();
}

// A tile may be picked or swapping; a weight only picked.
bool swapIsSound() {
    const auto ownsPick = [](const auto* owner) { return owner->owns(squareSwap.pick.piece); };
    // No pick at all is sound, and so is a tile in any state. A piece that belongs to neither a
    // blob puzzle nor a scale is refused, as is a weight in a running swap, which updateSwap would
    // never bring to an end.
    if (!squareSwap.pick.piece || std::ranges::any_of(blobPuzzles, ownsPick)) return true;
    return !squareSwap.running() && std::ranges::any_of(scales, ownsPick);
}

}  // namespace

void init() {
    objects.initLevel();
    initQuests(quests);
    for (const auto& street : {camCross00, camCross01}) street->cameraType = CameraType::LookX100;
    for (const auto& house : {camH1Floor, camH2Roof, camH4Roof, camH3Roof}) house->cameraType = CameraType::LookX50;
    pushCamera(camMain);
    initItems({
        {"Circle", circlePickup, {0, 0, 0, -193, -6, -33, 12.5f}},
        {"Gear", gearPickUp, {0, 0, 0, 169, 128, -115, 20}},
        {"Square", squarePickup, {0, 0, 0, -193, -6, -33, 11}},
        {"Triangle", trianglePickup, {0, 0, 0, -193, -6, -33, 12.5f}},
        {"PortalKey", portalKeyPickUp, {0, 0, 0, -29, 41, -71, 7.5f}},
    });
    wayOut.init();
    initSounds();

    for (const Placement& placement : placements) placement.placed->visible = false;
    // Each of these is switched on by one event: the pickups by scales, blobs or the roof track,
    // the notes by the heap, the pot and the wheels.
    setUsable({circlePickup, gearPickUp, squarePickup, trianglePickup, note1, note2, note3}, false);
    // The panel waits for the gate track, three of the house views for a placed shape, and the
    // other two for blob puzzles.
    setUsable({zoomPanel, zoomH3B2, zoomH4B3, zoomH2A3, zoomH1Floor, zoomH2Pond}, false);
    spearPlantPotNote2->dragPriority = true;
    for (const ElementRef wheel : NoteWheelList) setElementAxis(wheel, Vector3::up, RepeatMode::Repeat);

    // The swap and the puzzles are globals that outlive one visit to the level, so each start has
    // to clear them.
    squareSwap = {};
    setupPuzzleParents = true;
    BuildingBlocks::init();
    gateTrack.init();
    roofTrack.init();
    for (BlobPuzzle* puzzle : blobPuzzles) puzzle->init();
    for (BalanceScale* scale : scales) scale->init();
}

void processEvent(InteractionEventType type) { route(type, drag, tap, update); }

void block(Archive& archive) {
    squareSwap.block(archive);
    // The swap is read just before this, as the check looks at the piece it now holds. The puzzles
    // follow only after it.
    archive.require(swapIsSound(), "the picked piece is out of place");
    for (BlobPuzzle* puzzle : blobPuzzles) puzzle->block(archive);
    for (BalanceScale* scale : scales) scale->block(archive);
    // Saving ends here and leaves the cubes where they are. After a load both go to the frame
    // first, and the next update finds their turntables from the restored values.
    if (!archive.loading()) return;
    setupPuzzleParents = true;
    gateTrack.unmount();
    roofTrack.unmount();
}

}  // namespace vellaro::Level127
