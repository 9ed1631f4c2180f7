// The hanging gardens. Three water puzzles lie along one path and three tile puzzles along another. They give the keys
// of the seed chest, whose plant leads to the last of them, and the two leaves that open the flower with the portal
// key.
#include "frontend/menu/main_menu_v4.h"
#include "levels/common/buried_leaf.h"
#include "levels/episode4/level122/block_puzzles.h"
#include "levels/episode4/level122/gardens.h"
#include "levels/episode4/level122/items.h"
#include "levels/episode4/level122/objects.h"
#include "levels/episode4/level122/pieces.h"
#include "levels/episode4/level122/water_puzzle.h"
#include "levels/episode4/level122/waterworks.h"

namespace vellaro::Level122 {
namespace {

using namespace LevelBase122;

// These names are matched by the strings given to solveQuest() and in the pickups table, so a
// renamed quest must be changed in both places.
const Quests quests{"DrainPool",
                    "GetHandle-PlaceHandle-GetBucket",
                    "SolvePuzzleA1-GetSword",
                    "UseSword",
                    "SolvePuzzleA2-GetKey1",
                    "UseBucketA",
                    "SolvePuzzleA3-GetLeaf1",
                    "SolvePuzzleB1-GetKey2",
                    "SolvePuzzleB2-GetKey3",
                    "PlaceKeys-GetSeedling",
                    "PlaceSeedling",
                    "FillBucket",
                    "UseBucketB",
                    "SolveSecondStairPuzzle",
                    "SolvePuzzleB3-GetLeaf2",
                    "PlaceLeafs-GetPortalKey-PlacePortalKey"};

// Its key is the last item to be used: tap() solves the final quest when placeKey() accepts it.
const LevelPortal wayOut{portal, portalEnergy, portalKeyTarget, portalKeyPlaced, camThroughPortal};

// The shovel and the leaf are given by their numbers in Items, which must agree with the rows of
// initInventory().
BuriedLeaf buriedLeaf({.spade = SpadeInventory,
                       .heap = SSheap,
                       .symbol = SSSymbol_2,
                       .shovelItem = Shovel,
                       .leafItem = LeafSymbol,
                       .progressFlag = MainMenuV4::CUSTOM_DATA_LEAF_2,
                       .spot = SSplantTarget});

// Each row joins a zoom target to its camera, with the cameras passed on the way where there are
// any. Three targets do not work from the start: zoomA2 waits for the vines to be cut, zoomS1 for
// the first key, and zoomB3 for both garden beds.
const Zoom zooms[] = {
    {zoomBigFlower, camBigFlower, {}, 2},
    {zoomCross1, camCross1, {}, 2},
    {zoomCross2, camCross2, {}, 2},
    {zoomCrossB1, camCrossB1, {viaCrossB1}, 2},
    {zoomCross3, camCross3, {viaCross3}, 2},
    {zoomCrossPool, camCrossPool, {}, 2},
    {zoomWell1Handle, camWell1handle, {viaWellPool1, viaWellPool2}, 2},
    {zoomHouse, camHouse, {viaHouse1, viaHouse2}, 2},
    {zoomPortal, camPortal, {}, 2},
    {zoomPool, camPool, {viaPool1}, 2},
    {zoomA1, camA1, {viaA1}, 2},
    {zoomVines, camVines, {viaVines}, 2},
    {zoomA2, camA2, {}, 2},
    {zoomS1, camS1, {viaS1}, 2},
    {zoomA3, camA3, {viaA3_1, viaA3_2}, 2},
    {zoomB1, camB1, {}, 2},
    {zoomCrossB2, camCrossB2, {}, 2},
    {zoomB2, camB2, {}, 2},
    {zoomCrossGarden, camCrossGarden, {}, 2},
    {zoomCrossWell, camCrossWell, {}, 2},
    {zoomCrossPlants, camCrossPlants, {}, 2},
    {zoomPlantStairs, camPlantStairs, {}, 2},
    {zoomWell2handle, camWell2handle, {}, 2},
    {zoomSeeds, camSeeds, {}, 2},
    {zoomPlantLeft, camPlantLeft, {}, 2},
    {zoomPlantRight, camPlantRight, {}, 2},
    {zoomB3, camB3, {}, 2},
};

// Each row gives the footsteps between two cameras. The first has no camera to come from, and the
// last leads out through the portal.
const Walk walks[] = {
    {{}, camMain, AudioLib::footstepsStone},
    {camMain, camBigFlower, AudioLib::footstepsStone},
    {camMain, camCross1, AudioLib::footstepsStone},
    {camCross1, camCross2, AudioLib::footstepsStone},
    {camCross2, camCrossPool, AudioLib::footstepsStone},
    {camCrossPool, camHouse, AudioLib::footstepsLeaves},
    {camCrossPool, camWell1handle, AudioLib::footstepsLeaves},
    {camCrossPool, camPool, AudioLib::footstepsStone},
    {camPool, camPortal, AudioLib::footstepsStone},
    {camCross1, camCrossB1, AudioLib::footstepsStone},
    {camCrossB1, camB1, AudioLib::footstepsLeaves},
    {camCrossB1, camCrossB2, AudioLib::footstepsLeaves},
    {camCrossB2, camB2, AudioLib::footstepsLeaves},
    {camCrossB2, camCrossGarden, AudioLib::footstepsLeaves},
    {camCrossGarden, camCrossWell, AudioLib::footstepsLeaves},
    {camCrossGarden, camSeeds, AudioLib::footstepsLeaves},
    {camCrossGarden, camWell2handle, AudioLib::footstepsLeaves},
    {camCrossGarden, camCrossPlants, AudioLib::footstepsLeaves},
    {camCrossGarden, camPlantRight, AudioLib::footstepsLeaves},
    {camCrossGarden, camPlantLeft, AudioLib::footstepsLeaves},
    {camCrossGarden, camPlantStairs, AudioLib::footstepsLeaves},
    {camPlantStairs, camB3, AudioLib::footstepsLeaves},
    {camCross2, camCross3, AudioLib::footstepsStone},
    {camCross3, camA1, AudioLib::footstepsLeaves},
    {camCross3, camVines, AudioLib::footstepsLeaves},
    {camVines, camA2, AudioLib::footstepsLeaves},
    {camA2, camS1, AudioLib::footstepsLeaves},
    {camS1, camA3, AudioLib::footstepsLeaves},
    {camPortal, camThroughPortal, AudioLib::footstepsStone},
};

// The quest name is optional. The portal key has none because its quest is solved when the key is
// placed, not when it is picked up.
const Pickup pickups[] = {
    {portalKeyPickup, PortalKey},
    {wellHandlePickup, Handle},
    {keyPickup01, Key1, "SolvePuzzleA2-GetKey1"},
    {keyPickup02, Key2, "SolvePuzzleB1-GetKey2"},
    {keyPickup03, Key3, "SolvePuzzleB2-GetKey3"},
    {keyLeafPickup0, Leaf1, "SolvePuzzleA3-GetLeaf1"},
    {keyLeafPickup1, Leaf2, "SolvePuzzleB3-GetLeaf2"},
    {seedling, LeafSeed, "PlaceKeys-GetSeedling"},
    {sword, Sword, "SolvePuzzleA1-GetSword"},
};

// Lets the tables below name the end of the water's way briefly. Their paths are read by position:
// in the first puzzle 0 lists 1 and 6, then 6, 7, 8 and 9 follow one another to the goal, while
// the branch through 1 ends at 5 with an empty list.
constexpr int goal = WaterPuzzle::goal;

// clang-format off
WaterPuzzle waterPuzzles[] = {
    WaterPuzzle({.segments = A1waterList, .plugs = A1plugList, .button = A1button, .flower = A1flower, .reward = sword,
                 .values = {0, -1},
                 .blocksIndex = {-1, 2},
                 .blocksIndexAlt = {},
                 .paths = {{1, 6}, {2}, {3}, {4}, {5}, {}, {7}, {8}, {9}, {goal}},
                 .maxLength = 7, .drainRate = 3,
                 .wait = {.segment = 8, .dependency = 4, .blockerSlot = 1}}),
    WaterPuzzle({.segments = A2waterList, .plugs = A2plugList, .button = A2button, .flower = A2flower,
                 .reward = keyPickup01,
                 .values = {0, 0, -1, -1, -1, -1},
                 .blocksIndex = {-1, -1, 14, 12, 6, 4},
                 .blocksIndexAlt = {-1, -1, 21, 13, 18, 4},
                 .paths = {{1, 10}, {2}, {4}, {}, {5}, {6}, {7}, {8}, {9, 20}, {goal},
                          {11}, {12}, {13}, {14}, {15}, {16}, {9, 17}, {18}, {19}, {}, {21}, {3}},
                 .maxLength = 13, .drainRate = 4,
                 .wait = {.segment = 9, .dependency = 19, .blockerSlot = 4}}),
    WaterPuzzle({.segments = A3waterList, .plugs = A3plugList, .button = A3button, .flower = A3flower,
                 .reward = keyLeafPickup0,
                 .values = {0, 0, 0, -1, -1, -1, -1, -1, -1},
                 .blocksIndex = {-1, -1, -1, 17, 8, 22, 4, 15, 14},
                 .blocksIndexAlt = {-1, -1, -1, 11, 19, 6, 24, 15, 14},
                 .paths = {{1, 13}, {14}, {3, 26}, {4}, {5}, {6}, {7}, {}, {9}, {10, 11},
                          {goal}, {12}, {21, 27}, {15}, {2}, {16}, {21, 28}, {18}, {19, 10}, {20},
                          {3, 29}, {22}, {23}, {24}, {25}, {}, {8}, {}, {17}, {}},
                 .maxLength = 10.8f, .slowing = 3, .drainRate = 4}),
};
// clang-format on

const struct {
    // The pairs belong together, but either leaf may go to either target.
    SceneElement target, placed;
} leafPlaces[] = {{keyLeafTarget0, keyLeafPlaced0}, {keyLeafTarget1, keyLeafPlaced1}};

// The rows follow the order of Items, from Handle at 0 to LeafSymbol at 12. A new item has to be
// put at the same position in both, or the numbers passed to usingItem() and usedOn() would mean
// another row.
void initInventory() {
    initItems({
        {"Handle", wellHandlePickup, {0.15f, -0.07f, -0.35f, 158, -9, 20, 9}},
        {"Key1", keyPickup01, {-0.03f, 0.03f, -0.23f, 3, -32, -145, 12}},
        {"Key2", keyPickup02, {0, 0, -0.025f, -56, -125, -157, 12}},
        {"Key3", keyPickup03, {0, 0, -0.025f, -56, -125, -157, 12}},
        {"Leaf1", keyLeafPickup0, {0.015f, -0.025f, -0.025f, -60, -103, -121, 11}},
        {"Leaf2", keyLeafPickup1, {0.015f, -0.025f, -0.025f, -60, -103, -121, 11}},
        {"BucketFull", bucketFullPickup, {0.05f, -0.27f, 0.015f, -84, -33, 70, 9.5f}},
        {"BucketEmpty", bucketEmptyPickup, {0.05f, -0.27f, 0.015f, -84, -33, 70, 9.5f}},
        {"LeafSeed", seedling, {-0.022f, -0.095f, -0.185f, 252, 39, -38, 4}},
        {"Sword", sword, {-0.45f, -0.24f, 0, -43, 35, -45, 12.5f}},
        {"PortalKey", portalKeyPickup, {0, 0, 0, -29, 41, -71, 7.5f}},
        {"Shovel", SpadeInventory, {0, 0, 0, -48, -112, 23, 2}},
        {"LeafSymbol", SSSymbol_2, {0, 0, 0, -48, -112, 23, 4}},
    });
}

// Also registers the walks, whose footsteps are sounds too.
void initSounds() {
    mainPuzzlePetal->soundSlide = looping(AudioLib::stoneSlideInOut);
    for (const auto& place : leafPlaces) place.placed->soundActivate = once(AudioLib::stoneClickShort);
    SSheap->soundActivate = once(AudioLib::shakeBranch, 1, {50, 1000});
    vines_1->soundActivate = once(AudioLib::branchesBreak);
    rockNote2->soundActivate = once(AudioLib::rockHit, 1, {50, 1000});
    initWalks(walks);
}

// The first key lets the frame of its board go on to the next.
void takeThings() {
    takePickups(pickups);
    // Checked in the same event that takes the key, while the pickup is still the focused element.
    // Without this step zoomS1 would stay closed, and with it the way on to the third water
    // puzzle.
    if (!keyPickup01->focused) return;
    stampNow(A2frame);
    zoomS1->usable = true;
}

void placeLeaves() {
    for (const auto& [target, placed] : leafPlaces) {
        // An occupied place is skipped before the item is removed, so a leaf is never spent on it.
        if (!target->hit || placed->visible || !(usingItem(Leaf1) || usingItem(Leaf2))) continue;
        removeUsedItem();
        placed->visible = true;
    }
    // The stamp is tried only when both leaves are in place, and its result keeps the key from
    // being made usable again on later taps.
    if (keyLeafPlaced0->visible && keyLeafPlaced1->visible && stampNow(mainPuzzlePetal)) portalKeyPickup->usable = true;
}

// The caller has already made sure that the sword is being used on the vines. Making vinesCol
// unusable ends that interaction, and opening zoomA2 lets the player walk on to the second water
// puzzle.
void cutVines() {
    removeUsedItem();
    solveQuest("UseSword");
    vinesCol->usable = false;
    zoomA2->usable = true;
    for (const ElementRef vine : vines_List) stampNow(vine);
}

// First the plant, then the rock.
void uncoverNote() {
    // The first tap stamps the plant and returns. On the second the plant is already stamped, so
    // the rock is stamped instead and the note becomes usable. The order of the two conditions is
    // what makes it take two taps.
    if (stampNow(SpearPlantNote2, 2) || !stampNow(rockNote2, 2)) return;
    note2Target->usable = false;
    note2->usable = true;
}

// Offers the same tap to each part of the level in turn, and each decides from focus or the
// selected item whether it is meant. A new part must therefore check its own elements before it
// acts.
void tap() {
    followZooms(zooms);
    takeThings();
    // The quest is solved only when the portal has accepted the key, not on each tap with it.
    if (wayOut.placeKey(PortalKey)) solveQuest("PlaceLeafs-GetPortalKey-PlacePortalKey");
    placeLeaves();
    Gardens::tap();
    Waterworks::tap();
    // usedOn() guards the call, as cutVines() removes the item without looking at it.
    if (usedOn(Sword, vinesCol)) cutVines();
    buriedLeaf.tap();
    BlockPuzzles::tap();
    for (WaterPuzzle& puzzle : waterPuzzles) puzzle.tap();
    if (note2Target->focused) uncoverNote();
}

void update() {
    wayOut.update();
    Waterworks::update();
    // Called once for the whole level, not once per panel, because the panels share one selection
    // and one running exchange. A second call in the same frame would advance the exchange twice.
    Pieces::update();
    BlockPuzzles::update();
    Gardens::update();
    for (WaterPuzzle& puzzle : waterPuzzles) puzzle.update();
    buriedLeaf.update();
}

}  // namespace

// Sets the level up from the beginning. The scene objects come first, since everything after them
// works on those elements, and the parts then set their own starting state.
void init() {
    objects.initLevel();
    initQuests(quests);
    for (const auto& crossing : {camCross1, camCross2, camCross3, camCrossPool, camCrossGarden})
        crossing->cameraType = CameraType::LookX50;
    camCrossWell->cameraType = CameraType::LookX100;
    pushCamera(camMain);
    initInventory();
    wayOut.init();
    initSounds();

    // The placed leaves are hidden rather than absent, and their visibility is what placeLeaves()
    // reads as progress.
    setVisible({keyLeafPlaced0, keyLeafPlaced1}, false);
    // Each of these is opened by one step: the portal key by placeLeaves(), zoomA2 by cutVines(),
    // zoomS1 by takeThings() and the note by uncoverNote().
    setUsable({portalKeyPickup, zoomA2, zoomS1, note2}, false);
    Waterworks::init();
    Gardens::init();
    // The selection outlives a run of the level, so it is cleared here, before the panels are set
    // up. Otherwise a piece picked earlier could still be selected.
    Pieces::reset();
    BlockPuzzles::init();
    for (WaterPuzzle& puzzle : waterPuzzles) puzzle.init();
    buriedLeaf.init();
}

// Hands an event to the part of the level that deals with it; kinds not listed here do nothing.
void processEvent(InteractionEventType type) {
    switch (type) {
        case Drag:
        // Both parts receive the drag. Gardens::drag() returns at once unless its own winch is
        // focused, so the two do not need to be told apart here.
        case DragEnd: Waterworks::drag(type); return Gardens::drag(type);
        case Up: return tap();
        case Update: return update();
    }
}

// The order of these calls is the order of the data in a save, starting with the shared selection.
// Moving one, or putting a new one between them, would shift everything that follows.
void block(Archive& archive) {
    Pieces::block(archive);
    BlockPuzzles::block(archive);
    for (WaterPuzzle& puzzle : waterPuzzles) puzzle.block(archive);
    Gardens::block(archive);
}

}  // namespace vellaro::Level122
