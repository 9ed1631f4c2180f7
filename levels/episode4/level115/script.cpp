// A forest road past three temples. The left one gives up a shield, which opens the right one. That holds a sword, and
// the sword cuts down the rock in the third, with the portal key in it.
#include "levels/episode4/level115/objects.h"
#include "levels/episode4/level115/spear_door.h"
#include "levels/episode4/level115/traveler.h"

namespace vellaro::Level115 {
namespace {

using namespace LevelBase115;

// The same order as the rows handed to initItems in init.
enum Items { Shield, Sword, PortalKey };

// SpearDoor entries and solveQuest calls refer to these strings, so both sides have to be spelled
// alike.
const Quests quests{"SolveFirstPuzzle",
                    "SolveLeftPuzzleDoor",
                    "SolveLeftPuzzleIndoor-GetShield",
                    "PlaceShield-SolveRightPuzzleDoor",
                    "SolveRightPuzzleIndoorLeft",
                    "SolveRightPuzzleIndoorRight-GetSword",
                    "CutTheRope",
                    "GetPortalKey-PlacePortalKey"};

// In eighths of a door shield's turn.
constexpr int leftPuzzleBothCorrect = 4, leftPuzzleLeftCorrect = 6, leftPuzzleRightCorrect = 2;
// The second value of each pair is the first plus 4 eighths, which is half a turn: 3 and 7 here, 1
// and 5 below.
constexpr int rightPuzzleLeftCorrect = 3, rightPuzzleLeftCorrectAlt = 7;
constexpr int rightPuzzleRightCorrect = 1, rightPuzzleRightCorrectAlt = 5;
// In quarters.
constexpr Array leftPuzzleIndoorCorrect{0, 0, 0, 0, 0, 0};
// Both handles at one quarter, a state of 0.25 each.
constexpr Array rightPuzzleIndoorCorrect{1, 1};

// Right is negative in x and down is positive in y, so opposite corners differ in both signs.
constexpr Vector2 downRight{-1, 1}, downLeft{1, 1}, upLeft{1, -1}, upRight{-1, -1};

// This door has no shield, so its spears carry no eighths and only their directions matter.
const SpearDoor roadDoor{
    .door = firstDoor,
    .shield = {},
    .left = {firstDoorSpearL, firstDoorSpearLTarget, downRight},
    .right = {firstDoorSpearR, firstDoorSpearRTarget, downLeft},
    .zoomBeyond = zoomRoad01,
    .quest = "SolveFirstPuzzle",
};
// At 4 eighths the shield suits both spears. At 6 it suits the left one alone and at 2 the right
// one alone.
const SpearDoor leftDoor{
    .door = templeCdoor,
    .shield = templeCshield,
    .left = {templeCSpearL, templeCSpearLTarget, downRight, {leftPuzzleBothCorrect, leftPuzzleLeftCorrect}},
    .right = {templeCSpearR, templeCSpearRTarget, downLeft, {leftPuzzleBothCorrect, leftPuzzleRightCorrect}},
    .zoomBeyond = zoomTempleCinside,
    .quest = "SolveLeftPuzzleDoor",
};
// The two spears have no eighth in common, 3 and 7 against 1 and 5, so the shield has to be turned
// between them. It is hidden until placeShield shows it.
const SpearDoor rightDoor{
    .door = templeBdoor,
    .shield = templeBshieldPlaced,
    .left = {templeBSpearL, templeBSpearLTarget, upLeft, {rightPuzzleLeftCorrect, rightPuzzleLeftCorrectAlt}},
    .right = {templeBSpearR, templeBSpearRTarget, upRight, {rightPuzzleRightCorrect, rightPuzzleRightCorrectAlt}},
    .zoomBeyond = zoomTempleBinside,
    .quest = "PlaceShield-SolveRightPuzzleDoor",
};

const LevelPortal wayOut{portal, portalEnergy, portalKeyTarget, portalKeyPlaced, camThroughPortal, 2};

// The zooms beyond the three doors appear here and in the doors' zoomBeyond. zoomTempleDright and
// zoomTempleDleft end at the same view by different ways round.
const Zoom zooms[] = {
    {firstGate, cam_firstGate, {}, 2},
    {zoomRoad01, cam_road01, {}, 4},
    {zoomRoad02, cam_road02, {}, 4},
    {zoomRoad03, cam_road03, {}, 4},
    {zoomPortal, cam_Portal, {}, 4},
    {zoomTempleB, cam_templeB, {cam_templeBvia01, cam_templeBvia02}, 2},
    {zoomTempleC, cam_templeC, {cam_templeCvia01}, 2},
    {zoomTempleD, cam_templeD, {cam_templeDvia01, cam_templeDvia02}, 2},
    {zoomTempleDfloor, cam_templeDfloorMid, {}, 2},
    {zoomTempleDright, cam_templeDmid, {cam_templeDviaR00, cam_templeDviaR01, cam_templeDviaR02}, 1.7f},
    {zoomTempleDleft, cam_templeDmid, {cam_templeDviaL00, cam_templeDviaL01, cam_templeDviaL02}, 1.7f},
    {zoomTempleCinside, cam_templeCinside, {}, 2},
    {zoomTempleCpuzzle, cam_templeCpuzzle, {}, 2},
    {zoomTempleBinside, cam_templeBinside, {}, 2},
    {zoomTempleBleft, cam_templeBleft, {}, 2},
    {zoomTempleBright, cam_templeBright, {}, 2},
};

const Walk walks[] = {
    {{}, camMain, AudioLib::footstepsLeaves},
    {camMain, cam_firstGate, AudioLib::footstepsLeaves},
    {cam_firstGate, cam_road01, AudioLib::footstepsLeaves},
    {cam_road01, cam_templeB, AudioLib::footstepsStone},
    {cam_road01, cam_road02, AudioLib::footstepsLeaves},
    {cam_road02, cam_templeC, AudioLib::footstepsStone},
    {cam_templeC, cam_templeCinside, AudioLib::footstepsStone},
    {cam_templeCinside, cam_templeCpuzzle, AudioLib::footstepsLeaves},
    {cam_templeB, cam_templeBinside, AudioLib::footstepsStone},
    {cam_templeBinside, cam_templeBleft, AudioLib::footstepsStone},
    {cam_templeBinside, cam_templeBright, AudioLib::footstepsStone},
    {cam_road02, cam_road03, AudioLib::footstepsLeaves},
    {cam_road03, cam_templeD, AudioLib::footstepsStone},
    {cam_templeD, cam_templeDmid, AudioLib::footstepsStone},
    {cam_road03, cam_Portal, AudioLib::footstepsLeaves},
    {cam_templeD, cam_templeDfloorMid, AudioLib::footstepsStone},
    {cam_Portal, camThroughPortal, AudioLib::footstepsStone},
};

struct State {
    // The quarters at which the six shields and the two handles start. Play never changes them.
    Array<int, 6> leftPuzzleIndoorCurrent{0, 3, 2, 1, 3, 1};
    // The handles start a quarter apart and have to end level, so dragging them both along the
    // free track cannot solve this: see dragHandle.
    Array<int, 2> rightPuzzleIndoorCurrent{3, 2};
    // Holds idleTimer until cutRope writes the level time into it; update then waits on it before
    // the rock breaks.
    float ropeCutTime = idleTimer;
} state;

void initSounds() {
    RockMover->soundSlide = once(AudioLib::shakeBranch, 1, {50, 1000});
    templeBLock->soundSlide = looping(AudioLib::stoneCaseSlide);
    for (const auto& riser : {templeBswordStand, templeCpuzzlePillar})
        riser->soundSlide = looping(AudioLib::hugeStoneSlide, 0.6f);
    for (const ElementRef handle : handleList) handle->soundSlide = looping(AudioLib::lever, 0.3f);
    for (const ElementRef shield : shieldPuzzleList) shield->soundSlide = looping(AudioLib::stoneSlideInOut);
    portalRock->soundActivate = once(AudioLib::cloth);
    portalRock->soundCustom = once(AudioLib::iceExplosion, 0.5f, {50, 1000});
    templeBdoorLock1->soundSlide = looping(AudioLib::stoneSlide);
    rockNote3Door1->soundActivate = once(AudioLib::icePick_V3);
    initWalks(walks);
}

template <int count>
void setQuarters(const Elements& list, const Array<int, count>& quarters) {
    // Three quarters become a state of 0.75. The list must hold at least count elements.
    for (int i = 0; i < count; ++i) stateSet(list[i], quarters[i] * 0.25f, true);
}

template <int count>
bool standAtQuarters(const Elements& list, const Array<int, count>& quarters) {
    for (int i = 0; i < count; ++i) {
        // The state is scaled to quarters first, so the tolerance is a hundredth of a quarter,
        // 0.0025 of the whole range. A state of 1 counts as 4 here, not as 0.
        if (!closeEnough(list[i]->current * 4, quarters[i], 0.01f)) return false;
    }
    return true;
}

// The twin goes as far as the held handle really went, so only the end of a track changes the gap between them.
void dragHandle(ElementRef held, ElementRef twin) {
    // With the held handle at 0.5, its twin at 0.75 and the track ending at 1, a pull of 0.5 takes
    // the held one to 1 and the twin only to 1 as well: the gap is closed. Pulling the twin
    // instead stops both after 0.25, and the gap stays.
    stateOffset(twin, stateOffset(held, -0.4f * differenceFrame.y, true), true);
}

void drag(InteractionEventType type) {
    roadDoor.drag(type);
    leftDoor.drag(type);
    if (const int i = focusedIndex(shieldPuzzleList); i >= 0) dragRotate(type, shieldPuzzleList[i]);
    rightDoor.drag(type);
    if (handle00->focused) dragHandle(handle00, handle01);
    if (handle01->focused) dragHandle(handle01, handle00);
    TravelerTrack::drag();
}

// Cuts away to a stand as it comes out of the floor with its prize.
void raise(ElementRef stand, ElementRef prize, ElementRef camera) {
    showActionCamera(camera, 1.2f, 0.5f, 0.5f);
    // The callers test this stamp before they call. Without it they would start the camera again
    // in every frame.
    stampNow(stand, 1, 1);
    prize->usable = true;
}

void updateShields() {
    for (const ElementRef shield : shieldPuzzleList) snapWhenReleased(shield, hotspots4, 1);
    // This reads the current states even while a shield is held, so the last one counts as soon as
    // it is turned into place. The handles are judged only after the release.
    if (!wasStamped(templeCpuzzlePillar) && standAtQuarters(shieldPuzzleList, leftPuzzleIndoorCorrect))
        raise(templeCpuzzlePillar, templeBshieldPickUp, cam_templeCCinema);
}

void updateHandles() {
    // Neither handle snaps while one of them is held, or the twin would be pulled away from the
    // drag that moves it.
    if (focusedIndex(handleList) >= 0) return;
    for (const ElementRef handle : handleList) snapToHotspot(handle, hotspots4, 1);
    // The stamp on the lock makes the solution count once, though the handles stay in place and
    // can still be moved.
    if (wasStamped(templeBLock) || !standAtQuarters(handleList, rightPuzzleIndoorCorrect)) return;
    showActionCamera(cam_templeBrightCinema, 1, 0, 0.5f);
    stampNow(templeBLock, 1, 0.5f);
    setUsable({Wheel1, Wheel2}, true);
    solveQuest("SolveRightPuzzleIndoorLeft");
}

void shatterRock() {
    AudioPlayer::play(portalRock->soundCustom);
    // The key has been falling with the rock since cutRope, but can be taken only from here on.
    portalKeyPickUp->usable = true;
}

void returnSword() {
    swordPlacedNote3->visible = false;
    // The real sword takes the pose of the copy in the cleft before it is taken, so it comes from
    // there and not from where it was first found.
    sword->gameObject->setPosition(swordPlacedNote3->gameObject->position());
    sword->gameObject->setRotation(swordPlacedNote3->gameObject->rotation());
    takeItem(Sword);
}

void update() {
    wayOut.update();
    roadDoor.update();
    leftDoor.update();
    updateShields();
    rightDoor.update();
    updateHandles();
    // The end of the track is a lasting condition, so the stamp on the stand keeps the sword from
    // being raised again.
    if (!wasStamped(templeBswordStand) && TravelerTrack::isAtEnd())
        raise(templeBswordStand, sword, cam_templeBswordCinema);
    // Both delays are 1 long: a rope cut at level time 50 breaks the rock at about 51.
    if (waitForTimer(state.ropeCutTime, 1, true)) shatterRock();
    if (waitForTimer(swordPlacedNote3->stamp, 1, true)) returnSword();
}

void pickUp() {
    // No quest closes here, as taking and placing the portal key share one, which tap closes at
    // the placing.
    if (portalKeyPickUp->focused) takeItem(PortalKey);
    if (templeBshieldPickUp->focused) {
        takeItem(Shield);
        solveQuest("SolveLeftPuzzleIndoor-GetShield");
    }
    if (sword->focused) {
        takeItem(Sword);
        // returnSword calls takeItem itself, so getting the sword back does not pass through here.
        solveQuest("SolveRightPuzzleIndoorRight-GetSword");
    }
}

void placeShield() {
    removeUsedItem();
    // This is the shield that rightDoor works with; the stamps below release the lock parts in
    // front of it.
    templeBshieldPlaced->visible = true;
    for (const auto& part : {templeBdoorLock1, templeBdoorLock2, SpearLockMover}) stampNow(part);
}

void cutRope() {
    // The sword is not used up here, since the cleft rock may still need it, and the two can be
    // done in either order.
    solveQuest("CutTheRope");
    state.ropeCutTime = LevelTime::time;
    showActionCamera(cam_RockCinema, 1.5f, 0, 0.5f);
    // The crack, the key and the hook get the same stamp arguments as the shards below, so that
    // they move as one fall.
    for (const auto& part : {portalRockCrack, portalKeyPickUp, portalRock_hook}) stampNow(part, 1, 0.5f);
    for (const ElementRef shard : portalRock_shardList) stampNow(shard, 1, 0.5f);
    zoomTempleDfloor->usable = true;
}

// The sword is only lent: its stamp times its stay in the cleft.
void openCleftRock() {
    // The sword leaves the player's items for as long as its copy stands in the cleft; returnSword
    // gives it back.
    removeUsedItem();
    for (const auto& half : {rockNote3Door1, rockNote3Door2}) stampNow(half, 2);
    note3->usable = true;
    swordPlacedNote3->visible = true;
    // Written directly, because update measures the time of the return from this value.
    swordPlacedNote3->stamp = LevelTime::time;
    note3Target->usable = false;
}

void tap() {
    followZooms(zooms);
    pickUp();
    if (wayOut.placeKey(PortalKey)) solveQuest("GetPortalKey-PlacePortalKey");
    // usedOn is asked first, so the base is stamped only when the shield really is used on it. A
    // stamp already there stops a second placing.
    if (usedOn(Shield, templeBshieldBase) && stampNow(templeBshieldBase, 2)) placeShield();
    if (usedOn(Sword, RopeCut_Target) && stampNow(portalRock, 1, 0.5f)) cutRope();
    if (RockMover->focused && stampNow(RockMover, 2)) note2->usable = true;
    // Here the stamp is only tested; openCleftRock sets it.
    if (usingItem(Sword) && note3Target->focused && !wasStamped(rockNote3Door1)) openCleftRock();
}

}  // namespace

void init() {
    objects.initLevel();
    // The state outlives a visit to the level, so a rope timer left over from the last one has to
    // be cleared.
    state = {};
    initQuests(quests);
    for (const auto& view : {cam_road02, cam_road03}) view->cameraType = CameraType::LookX50;
    for (const auto& view : {cam_road01, cam_templeD, cam_templeBinside}) view->cameraType = CameraType::LookX100;
    pushCamera(camMain);
    initItems({{"Shield", templeBshieldPickUp, {0, 0, 0, 270, 265, -83, 7.5f}},
               {"Sword", sword, {-0.28f, -0.36f, 0, -40, 70, 110, 6.5f}},
               {"PortalKey", portalKeyPickUp, {0, 0, 0, 15, -40, -52, 7.5f}}});
    wayOut.init();
    initSounds();

    setVisible({templeBshieldPlaced, swordPlacedNote3}, false);
    // Each of these is switched on later by the step that earns it: a raised stand, the broken
    // rock, the cut rope, the moved rock or the opened cleft.
    setUsable({templeBshieldPickUp, sword, portalKeyPickUp, zoomTempleDfloor, note2, note3}, false);
    // The braces copy the doors. Nothing is lost by that, as init is called on a const door and
    // does its work on the elements it refers to.
    for (const SpearDoor& door : {roadDoor, leftDoor, rightDoor}) door.init();
    for (const ElementRef shield : shieldPuzzleList) setElementAxis(shield, Vector3::up, RepeatMode::Repeat);
    // The shields start at 0, 0.75, 0.5, 0.25, 0.75 and 0.25, so the first already stands right.
    // The handles start at 0.75 and 0.5.
    setQuarters(shieldPuzzleList, state.leftPuzzleIndoorCurrent);
    setQuarters(handleList, state.rightPuzzleIndoorCurrent);
    TravelerTrack::init();
}

void processEvent(InteractionEventType type) { route(type, drag, tap, update); }

void block(Archive& archive) {
    // The two arrays are passed on although play leaves them alone; taking them out would shift
    // all that follows in the archive.
    archive(state.leftPuzzleIndoorCurrent, state.rightPuzzleIndoorCurrent, state.ropeCutTime);
    TravelerTrack::block(archive);
}

}  // namespace vellaro::Level115
