// Three temples, one above the other. In each a panel of tiles frees the pistons that raise its stairs. The low temple
// keeps the portal key, the middle one the way over the gorge, and the high one the portal. The third leaf lies here.
#include "frontend/menu/main_menu_v4.h"
#include "levels/common/buried_leaf.h"
#include "levels/episode4/level119/column_bank.h"
#include "levels/episode4/level119/objects.h"
#include "levels/episode4/level119/stairs.h"
#include "levels/episode4/level119/tile_panels.h"

namespace vellaro::Level119 {
namespace {

using namespace LevelBase119;

// tap() uses these values as indices into itemObjects, and the rows handed to initItems in init()
// follow the same order. Keep the two in step.
enum Items { Key, PortalKey, Handle, Shovel, LeafSymbol };

// Each name is repeated as a string where the quest is solved: the square puzzles in
// tile_panels.cpp, MakeStairs in stairs.cpp, the rest here. A rename must reach both places.
const Quests quests{"SolveSquarePuzzle1",
                    "GetPortalKey",
                    "SolveSquarePuzzle2",
                    "GetKey",
                    "PlaceKey",
                    "SolveButtonsPuzzle1-PullLever",
                    "SolveSquarePuzzle3",
                    "MakeStairs",
                    "SolveButtonsPuzzle2-GetHandle",
                    "PlaceHandle-PullHandleUp",
                    "PlacePortalKey"};

// Four values to a column. Column 0 wants 0 0 1 1, and 1 1 0 0 locks it as well.
const List<int> buttonsPuzzleCorrect1{0, 0, 1, 1, 1, 1, 0, 1, 1, 1, 0, 0, 1, 0, 0, 1};
// Eight values to a column here, so column 1 starts at the ninth: 1 1 0 0 0 1 0 1.
const List<int> buttonsPuzzleCorrect2{1, 1, 1, 1, 1, 1, 0, 0, 1, 1, 0, 0, 0, 1, 0, 1,
                                      0, 1, 1, 1, 0, 1, 0, 0, 1, 1, 1, 1, 0, 1, 1, 0};
const ColumnBank midBank{ColumnsMidBase, ColumnMid_List, ButtonMid_List, buttonsPuzzleCorrect1};
const ColumnBank highBank{ColumnsHighBase, ColumnHigh_List, ButtonHigh_List, buttonsPuzzleCorrect2};

// The value of a high prism on which every numbered tile shines.
constexpr float sixLights = 6.0f / 7;

const LevelPortal wayOut{portal, portalEnergy, portalKeyTarget, portalKeyPlaced, camThroughPortal};

// The table says where a tap leads, not whether the way is open. That is each zoom's `usable`,
// which init() clears for the closed ways and which the updates here, in the stairs and in the
// panels set.
const Zoom zooms[] = {
    {TempleLowZoom, camLowEnter, {camPathLow1, camPathLow2, camPathLow3, camPathLow4, camPathLow5}, 4},
    {TempleMidZoom, camMidEnter, {camPathMid1, camPathMid2, camPathMid3, camPathMid4, camPathMid5}, 4},
    {TempleHighZoom, camPathHigh3, {camPathHigh1, camPathHigh2}, 3},
    {HighEnterZoom, camHighEnter, {camPathHigh4}, 2},
    {LowRoom1Zoom, camLowStairCtrl, {camLowRoom1}, 2},
    {LowSquaresZoom, camLowSquares, {camLowRoom1}, 2},
    {MidColumnsZoom, camMidColumns, {}, 2},
    {MidRoom1Zoom, camMidStairCtrl, {}, 2},
    {MidRoom2Zoom, camMidRoom2, {}, 2},
    {MidStairsZoom, camMidStairs, {}, 2},
    {MidHiddenZoom, camMidHidden, {}, 2},
    {MidSquaresZoom, camMidSquares, {}, 2},
    {MidExitZoom, camMidExit, {}, 2},
    {LeverZoom, camLever, {}, 2},
    {HighColumnsZoom, camHighColumns, {}, 2},
    {HighExitZoom, camHighExit, {}, 2},
    {HighLvl2Zoom, camHighLvl2, {camHighViaStairs1, camHighViaStairs2}},
    {HighSquaresZoom, camHighSquares, {}, 2},
    {HighStairsZoom, camHighStairs, {}, 2},
    {HighRoomZoom, camHighStairCtrl, {camHighViaRoom}, 2},
    {PortalZoom, camPortal, {}, 2},
};

// These two are never tapped themselves: a tap on the low stairs follows whichever of them is usable.
const Zoom lowStairsWays[] = {
    {LowExitZoom, camLowExit, {camLowStairs}, 2},
    {LowRoom2Zoom, camLowRoom2, {camLowStairs}, 2},
};

const Walk walks[] = {
    {{}, camMain, AudioLib::footstepsLeaves},
    {camMain, camLowEnter, AudioLib::footstepsLeaves},
    {camLowEnter, camLowSquares, AudioLib::footstepsStone},
    {camLowEnter, camLowStairCtrl, AudioLib::footstepsStone},
    {camLowEnter, camLowRoom2, AudioLib::footstepsStone},
    {camLowEnter, camLowExit, AudioLib::footstepsStone},
    {camLowExit, camMidEnter, AudioLib::footstepsLeaves},
    {camMidEnter, camMidSquares, AudioLib::footstepsStone},
    {camMidEnter, camMidStairCtrl, AudioLib::footstepsStone},
    {camMidEnter, camMidStairs, AudioLib::footstepsStone},
    {camMidStairs, camMidHidden, AudioLib::footstepsStone},
    {camMidStairs, camMidRoom2, AudioLib::footstepsStone},
    {camMidRoom2, camMidColumns, AudioLib::footstepsStone},
    {camMidColumns, camMidExit, AudioLib::footstepsStone},
    {camMidExit, camLever, AudioLib::footstepsLeaves},
    {camLever, camPathHigh3, AudioLib::footstepsStone},
    {camPathHigh3, camHighEnter, AudioLib::footstepsStone},
    {camHighEnter, camHighStairs, AudioLib::footstepsStone},
    {camHighEnter, camHighStairCtrl, AudioLib::footstepsStone},
    {camHighEnter, camHighLvl2, AudioLib::footstepsStone},
    {camHighLvl2, camHighColumns, AudioLib::footstepsStone},
    {camHighLvl2, camHighExit, AudioLib::footstepsStone},
    {camHighExit, camPortal, AudioLib::footstepsStone},
    {camPortal, camThroughPortal, AudioLib::footstepsStone},
};

// Shovel and LeafSymbol have no quest and are given to `leaf` instead.
const std::pair<Items, std::string_view> pickUpQuests[] = {
    {PortalKey, "GetPortalKey"},
    {Key, "GetKey"},
    {Handle, "SolveButtonsPuzzle2-GetHandle"},
};

BuriedLeaf leaf{{SpadeInventory, SSheap, SSSymbol_3, Shovel, LeafSymbol, MainMenuV4::CUSTOM_DATA_LEAF_3}};

void initViewpoints() {
    for (const auto& view : {camLowExit, camMidEnter, camMidExit, camPortal}) view->cameraType = CameraType::LookX50;
    camLowEnter->cameraType = CameraType::LookX100;
    camLowRoom2->cameraType = camHighEnter->cameraType = CameraType::LookX150;
    camHighLvl2->cameraType = CameraType::LookX360;
}

void initSounds() {
    constexpr Reach far{50, 1000};
    for (const auto& slab : {TableLowSlab, TableMidSlab}) slab->soundSlide = looping(AudioLib::stoneCaseSlide, 0.6f);
    for (const auto& box : {MidBoxSegment, MidBox}) box->soundSlide = looping(AudioLib::stoneSlide, 0.6f);
    for (const auto& door : {TempleMidDoor, TempleHighDoor, HandleDoor})
        door->soundSlide = looping(AudioLib::stoneSlide, 0.6f, far);
    LeverHandle->soundSlide = looping(AudioLib::lever, 0.3f);
    StairBridge_1->soundSlide = looping(AudioLib::hugeStoneSlide, 0.6f);
    ColumnsMidBase->soundSlide = looping(AudioLib::rockSlide_05_V3);
    rockNote1->soundActivate = once(AudioLib::rockDragShort);
    for (const auto& cover : {StairsMidNoteDoor, SquareRefHigh}) cover->soundSlide = looping(AudioLib::stoneSlideInOut);
    for (const ElementRef petal : petalList) petal->soundActivate = once(AudioLib::shakeBranch, 0.6f);
    HandlePlaced->soundActivate = once(AudioLib::stoneClickShort);
    SSheap->soundActivate = once(AudioLib::shakeBranch, 1, far);
    initWalks(walks);
}

void drag(InteractionEventType type) {
    Stairs::drag(type);
    // The key opens both conditions in a single tap, since useItems() stamps MidKeyPlaced and then
    // the box. The high bank has no such condition.
    if (wasStamped(MidBoxSegment)) midBank.dragColumns(type);
    if (wasStamped(MidKeyPlaced)) midBank.dragBase(type);
    highBank.dragColumns(type);
    highBank.dragBase(type);
    // Once the bridge is stamped the lever no longer follows the finger, so the bridge cannot be
    // called back.
    if (LeverTarget->focused && !wasStamped(StairBridge_1)) dragBy(type, LeverHandle, difference.x * -1.4f);
}

void updateBanks() {
    // The bank's update() must stay on the left of &&: it also snaps and locks the columns, so it
    // has to run every time. stampNow() then lets the branch through only when it is the call that
    // stamps the door.
    if (midBank.update() && stampNow(TempleMidDoor, 1, 0.5f)) {
        MidExitZoom->usable = true;
        solveQuest("SolveButtonsPuzzle1-PullLever");
    }
    // Opening this door does not solve the quest. That waits until tap() sees the handle picked
    // up.
    if (highBank.update() && stampNow(HandleDoor, 1, 1)) {
        HandlePickUp->usable = true;
        showActionCamera(camHighDoorCinema, 2, 0.5f, 0.5f);
    }
}

void updateBridge() {
    if (!LeverTarget->focused) snapToHotspot(LeverHandle, hotspots1, 0.5f);
    if (LeverHandle->commited > 0.9f) stampNow(StairBridge_1, 0.5f, 0.5f);
    // Tied to the bridge's own position and not to the lever, so the way opens only when the
    // stairs have come all the way.
    TempleHighZoom->usable = atEnd(StairBridge_1);
}

// The high panel has six numbered tiles, and each can light a given cell once at most. So 6/7 is
// the highest value a prism takes, and it is never just passed on the way to another. Five lights
// give 0.714, far outside the tolerance around 0.857.
void updateThirdNote() {
    if (!closeEnough(PrismHigh_10->current, sixLights, 0.01f) || !stampNow(SquareRefHigh)) return;
    stampNow(note3, 1, 0.5f);
    note3->usable = true;
}

// The panels come before updateThirdNote(), which reads a prism they have just turned.
void update() {
    wayOut.update();
    TilePanels::update();
    Stairs::update();
    updateBanks();
    updateBridge();
    updateThirdNote();
    leaf.update();
}

// True when this tap has put the item in.
bool place(Items item, ElementRef target, ElementRef placed, std::string_view quest) {
    // The order matters: the stamp may be tried only once the right item is known to be on the
    // target. A second use fails at the stamp, so the item is not removed again.
    if (!usedOn(item, target) || !stampNow(placed)) return false;
    removeUsedItem();
    placed->visible = true;
    solveQuest(quest);
    return true;
}

void useItems() {
    if (wayOut.placeKey(PortalKey)) solveQuest("PlacePortalKey");
    if (place(Key, MidKeyBase, MidKeyPlaced, "PlaceKey")) {
        for (const auto& box : {MidBoxSegment, MidBox}) stampNow(box, 1, 0.5f);
    }
    // The target is the piston itself. Stairs::drag() refuses to move it until HandlePlaced is
    // stamped.
    place(Handle, PistonHigh_1, HandlePlaced, "PlaceHandle-PullHandleUp");
}

// One petal to a tap. The last opens the second note's door.
void openPetal() {
    // stampNow() is false for a petal already open, so the loop passes over those and stops at the
    // first it opens. On the third tap two petals refuse and the third gives way.
    for (const ElementRef petal : petalList) {
        if (stampNow(petal, 2)) break;
    }
    // This relies on petal4 being the last in petalList. The door opens in the same tap that opens
    // it.
    if (!wasStamped(petal4)) return;
    stampNow(StairsMidNoteDoor, 1, 0.5f);
    note2RubbleTarget->usable = false;
    note2->usable = true;
}

void tap() {
    followZooms(zooms);
    // At most one way is usable: one needs the low pistons at 1, 2, 3, 4 quarters, the other needs
    // all of them down. At any other heights the tap leads nowhere.
    for (const Zoom& way : lowStairsWays) {
        if (LowStairsZoom->focused && way.target->usable) way.fly();
    }
    for (const auto& [item, quest] : pickUpQuests) {
        if (!itemObjects[item]->focused) continue;
        takeItem(item);
        solveQuest(quest);
    }
    useItems();
    leaf.tap();
    TilePanels::tap();
    midBank.tap();
    highBank.tap();
    if (rockNote1->focused && stampNow(rockNote1, 2)) note1->usable = true;
    if (note2RubbleTarget->focused) openPetal();
}

}  // namespace

void init() {
    objects.initLevel();
    initQuests(quests);
    initViewpoints();
    pushCamera(camMain);
    initItems({
        {"Key", MidKeyPickUp, {0, 0, 0, 164, -8, -34, 15.5f}},
        {"PortalKey", portalKeyPickUp, {0, 0, 0, -29, 41, -71, 7.5f}},
        {"Handle", HandlePickUp, {-0.37f, -0.1f, -0.19f, -59, -73, 14.5f, 10}},
        {"Shovel", SpadeInventory, {0, 0, 0, -48, -112, 23, 2}},
        {"LeafSymbol", SSSymbol_3, {-0.24f, -0.19f, 0.033f, -48, -112, 23, 4}},
    });
    wayOut.init();
    initSounds();

    setVisible({MidKeyPlaced, HandlePlaced, LowRoom2Zoom, LowExitZoom}, false);
    // Most of these are worked out afresh in every update, from the pistons or the bridge, and may
    // close again. MidExitZoom and HighRoomZoom are instead switched on once, when their puzzle is
    // solved.
    setUsable({LowRoom2Zoom, LowExitZoom, MidRoom2Zoom, MidHiddenZoom, MidExitZoom, TempleHighZoom, HighRoomZoom,
               HighLvl2Zoom, HighExitZoom},
              false);
    setUsable({HandlePickUp, note1, note2, note3}, false);
    TilePanels::init();
    Stairs::init();
    midBank.init();
    highBank.init();
    leaf.init();
}

void processEvent(InteractionEventType type) { route(type, drag, tap, update); }

// The banks and the stairs have no changing variables, as their progress lies in the scene
// elements. The panels do: the tiles' cells, the lights and the swap.
void block(Archive& archive) { TilePanels::block(archive); }

}  // namespace vellaro::Level119
