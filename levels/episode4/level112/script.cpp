// The tenth level. Two side bridges, each behind three gates, lead to lasers that bring up a key. The key lights two
// more lasers, which raise the middle bridge: the way to the portal, with the portal's key in a safe.
#include "levels/episode4/level112/gates.h"
#include "levels/episode4/level112/lasers.h"
#include "levels/episode4/level112/objects.h"

namespace vellaro::Level112 {
namespace {

using namespace LevelBase112;

// The values 0 and 1 are the places of the two items in the list given to initItems, so both
// orders must change together.
enum Items { Key, PortalKey };

// Gates and lasers solve their quests by these strings too, so a new spelling has to be carried
// into those sources.
const Quests quests{
    "SolveLeftPuzzleOne",          "SolveLeftPuzzleTwo",  "SolveLeftPuzzleThree",       "LaserActivateLeverLeft",
    "SolveRightPuzzleOne",         "SolveRightPuzzleTwo", "SolveRightPuzzleThree",      "LaserActivateLeverRight",
    "GetKey-PlaceKey-RaiseBridge", "SolveSafe",           "GetPortalKey-PlacePortalKey"};

// In eighths of a turn of the dial.
constexpr Array safeCorrect{6, 2, 7};

const LevelPortal wayOut{Portal, portalEnergy, PortalKeyTarget, portalKeyPlaced, camThroughPortal, 2};

// What is tapped, the camera that it leads to, and the cameras passed on the way. Zooms behind an
// unsolved puzzle are listed as well and held back by the usable flag of their target.
const Zoom zooms[] = {
    {PortalZoom, camPortal, {}, 2},
    {LaserKeyZoom, camLaserKey, {}, 2},
    {BaseZoom, camBase, {camViaStairs}, 2},
    {LaserL1, camLaserL1, {}, 2},
    {LaserL2, camLaserL2, {}, 2},
    {LaserR1, camLaserR1, {}, 2},
    {LaserR2, camLaserR2, {}, 2},
    {BridgeL01, camBridge_L_01, {camBaseViaLeft}, 2},
    {BridgeL02, camBridge_L_02, {}, 2},
    {BridgeL03, camBridge_L_03, {}, 2},
    {BridgeL04, camBridge_L_04, {camViaPlatoeL1, camViaPlatoeL2, camViaPlatoeL3}, 2},
    {BridgeC01, camBridge_C_01, {}, 2},
    {BridgeC02, camBridge_C_02, {}, 2},
    {BridgeR01, camBridge_R_01, {camBaseViaRight}, 2},
    {BridgeR02, camBridge_R_02, {}, 2},
    {BridgeR03, camBridge_R_03, {}, 2},
    {BridgeR04, camBridge_R_04, {camViaPlatoeR1, camViaPlatoeR2, camViaPlatoeR3}, 2},
    {GroundPath, camBridge01, {camViaGround1, camViaGround2, camViaGround3, camViaGround4}, 3},
    {Bridge03Zoom, camBridge03, {camBridgeLever}, 2},
};

// Pairs of neighbouring cameras with the sound of the steps between them. From camBase the paths
// part to the left, middle and right bridges; from camMain they lead on to the near lasers and the
// ground path.
const Walk walks[] = {
    {{}, camViaEntry, AudioLib::footstepsStone},
    {camViaEntry, camMain, AudioLib::footstepsStone},
    {camMain, camLaserKey, AudioLib::footstepsStone},
    {camMain, camBase, AudioLib::footstepsStone},
    {camBase, camBridge_L_01, AudioLib::footstepsStone},
    {camBridge_L_01, camBridge_L_02, AudioLib::footstepsStone},
    {camBridge_L_02, camBridge_L_03, AudioLib::footstepsStone},
    {camBridge_L_03, camBridge_L_04, AudioLib::footstepsStone},
    {camBridge_L_04, camLaserL2, AudioLib::footstepsStone},
    {camBase, camBridge_C_01, AudioLib::footstepsStone},
    {camBridge_C_01, camBridge_C_02, AudioLib::footstepsStone},
    {camBase, camBridge_R_01, AudioLib::footstepsStone},
    {camBridge_R_01, camBridge_R_02, AudioLib::footstepsStone},
    {camBridge_R_02, camBridge_R_03, AudioLib::footstepsStone},
    {camBridge_R_03, camBridge_R_04, AudioLib::footstepsStone},
    {camBridge_R_04, camLaserR2, AudioLib::footstepsStone},
    {camMain, camLaserR1, AudioLib::footstepsStone},
    {camMain, camLaserL1, AudioLib::footstepsStone},
    {camMain, camBridge01, AudioLib::footstepsLeaves},
    {camBridge01, camBridge03, AudioLib::footstepsStone},
    {camBridge03, camPortal, AudioLib::footstepsStone},
    {camPortal, camThroughPortal, AudioLib::footstepsStone},
};

// Reset as a whole by init and saved field by field by block, so a new field that must outlast a
// save has to be added there.
struct State {
    // How many digits of the code are in.
    int safeCurrent = 0;
    // The dial has been held since its last digit was taken.
    bool safeMoved = false;
    // Stays true once the opening walk has had its chance, even if the walk was not made.
    bool startCameraMovementDone = false;
} state;

void initCameras() {
    camMain->cameraType = CameraType::LookX150;
    camBase->cameraType = CameraType::LookX200;
    for (const auto& camera : {camBridge_L_04, camBridge_R_04}) camera->cameraType = CameraType::LookX100;
    camBridge03->cameraType = CameraType::LookX360;
    // Pushed last, so that the cameras have their types before the level is first seen through
    // one.
    pushCamera(camViaEntry);
}

void initSounds() {
    SafeLock->soundSlide = looping(AudioLib::gear);
    for (const auto& gate : {Gate_bridge_L01, Gate_bridge_L02, Gate_bridge_L03, Gate_bridge_R01, Gate_bridgeR02,
                             Gate_bridgeR03, Gate_safe})
        gate->soundSlide = looping(AudioLib::hugeStoneSlide);
    keyBase01->soundSlide = looping(AudioLib::stoneSlide, 1, {100, 1000});
    BridgeSegment_center->soundSlide = looping(AudioLib::earthquake, 1, {100, 1000});
    keyPlaced->soundActivate = once(AudioLib::gateStoneInsert);
    Lever->soundSlide = looping(AudioLib::lever, 0.3f);
    // Of the two hatches just the left has a sound. They move together, so one is heard for the
    // pair.
    for (const auto& stone : {SafePistons_0, SafePistons_1, SafePistons_2, BridgeHatchL})
        stone->soundSlide = looping(AudioLib::stoneSlide);
    for (const auto& stone : {note2rubble1, note2rubble2}) stone->soundActivate = once(AudioLib::rockHit);
    LeverPedestal->soundSlide = looping(AudioLib::stoneSlide, 1, {10000, 20000});
    initWalks(walks);
}

// Every release of the dial enters the digit that it stands on. True when this one has completed the code.
bool enterDigit() {
    // The flag still holds the state of the last frame here, so this is true in the one frame in
    // which the dial is let go. Renewing the flag first would lose that moment.
    const bool released = state.safeMoved && !SafeLock->focused;
    state.safeMoved = SafeLock->focused;
    // With three digits in, the count equals the size of the code, and reading the next digit
    // would go past its end.
    if (!released || state.safeCurrent == safeCorrect.size()) return false;
    // A dial at 0.75 gives 6, the first digit. The tolerance is half a step to either side.
    const bool right = closeEnough(SafeLock->commited * 8, static_cast<float>(safeCorrect[state.safeCurrent]), 0.5f);
    // A wrong digit clears the count and is not tried as a new beginning: 6, 6 leaves it at 0, and
    // the 6 must be entered once more.
    state.safeCurrent = right ? state.safeCurrent + 1 : 0;
    return state.safeCurrent == safeCorrect.size();
}

void updateSafe() {
    // The snap comes before the reading, so the digit is taken from a dial that has been sent to
    // its rest.
    snapWhenReleased(SafeLock, hotspots8, 0.2f);
    if (!wasStamped(Gate_safe) && enterDigit()) {
        stampNow(Gate_safe, 1, 0.5f);
        solveQuest("SolveSafe");
        portalKeyFound->usable = true;
    }
    // The pistons show the count: with two digits in, the first two are up. A wrong digit lets
    // them all sink, and after the last right one they stay.
    for (int k = 0; k < SafePistons_List.size(); ++k)
        stateTowards(SafePistons_List[k], k < state.safeCurrent ? 1 : 0, 1, true, true);
}

void walkIn() {
    // The walk waits until the level time has passed 1.
    if (state.startCameraMovementDone || LevelTime::time <= 1) return;
    state.startCameraMovementDone = true;
    // The flag is already set by now, so a player who has left the entry is not pulled back to
    // camMain later.
    if (!isAt(camViaEntry)) return;
    pushCamera(camMain, {.speed = 0.4f});
    // Called after the push, with camMain on top, so the limit is set from there and not from the
    // entry. block saves the lock index for this reason.
    limitCameraStackFromHere();
}

void drag(InteractionEventType type) {
    Gates::drag(type);
    if (SafeLock->focused) dragRotate(type, SafeLock);
    Lasers::dragLever(type);
}

void update() {
    // The gates and the near and far lenses are brought up to date first; the lever and the aims
    // follow, so a lever that settles now has its effect on the lenses in the next frame.
    Gates::update();
    Lasers::update();
    updateSafe();
    wayOut.update();
    Lasers::updateLever();
    walkIn();
    Lasers::updateAims();
}

// tap calls this on the first stamp of keyPlaced alone, so the used key is removed once.
void placeKey() {
    keyBase->usable = false;
    Lasers::lightNearLasers();
    removeUsedItem();
    keyPlaced->visible = true;
}

void clearRubble() {
    // Two taps are needed. The first stamps the first piece and returns; at the second that stamp
    // gives false, the other piece is stamped, and the note comes free.
    if (stampNow(note2rubble1, 2) || !stampNow(note2rubble2, 2)) return;
    note2RubbleTarget->usable = false;
    note2->usable = true;
}

void tap() {
    followZooms(zooms);
    Gates::tap();
    if (keyPickUp->focused) takeItem(Key);
    if (portalKeyFound->focused) takeItem(PortalKey);
    // The use of the key is tested first, or any tap at all would stamp the placed key.
    if (usedOn(Key, keyBase) && stampNow(keyPlaced, 2)) placeKey();
    if (wayOut.placeKey(PortalKey)) solveQuest("GetPortalKey-PlacePortalKey");
    if (note2RubbleTarget->focused) clearRubble();
}

}  // namespace

void init() {
    // The handles are used by nearly all that follows, so the scene has to be set up before
    // anything else.
    objects.initLevel();
    state = {};
    initQuests(quests);
    initItems({{"Key", keyPickUp, {0, 0, 0, 164, -8, -34, 15.5f}},
               {"PortalKey", portalKeyFound, {0, 0, 0, -29, 41, -71, 7.5f}}});
    wayOut.init();
    initCameras();
    initSounds();

    keyPlaced->visible = false;
    setUsable({keyPickUp, portalKeyFound, note2, note3}, false);
    // The zooms two to four on each side are freed by the gates one by one, and the last zoom here
    // by the raised bridge. The first zoom of each side bridge is left open.
    setUsable({BridgeR02, BridgeR03, BridgeR04, BridgeL02, BridgeL03, BridgeL04, Bridge03Zoom}, false);
    setElementAxis(SafeLock, Vector3::back, RepeatMode::Repeat);
    Gates::init();
    Lasers::init();
}

void processEvent(InteractionEventType type) { route(type, drag, tap, update); }

void block(Archive& archive) {
    Gates::block(archive);
    // The count may equal the size, 3, which is the state of a solved safe.
    archive.range(state.safeCurrent, 0, safeCorrect.size());
    archive(state.safeMoved);
    // The parts of the level share one archive, so the order of these calls is the layout of the
    // save.
    Lasers::block(archive);
    archive(state.startCameraMovementDone, cameraStackLockIndex);
}

}  // namespace vellaro::Level112
