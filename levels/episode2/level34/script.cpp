// The field of nine pillars between three temples. Keys laid into a board of ten slots open the temples one after
// another, each door to its own pattern of keys. In the right temple three dials raise a fourth key; on the middle
// temple's upper floor two sets of dials open a hatch and raise the stair to the roof, where a ball's laser is aimed at
// the buttons of nine turning column segments. Each button raises or lowers one pillar, and the pillars, set to the
// right heights, make two stairs: one to the room of the gate key, one to the gate.
//
// The gate holds a seventh key, and with all seven on the board the cover of the third note opens.
#include "levels/episode2/level34/script.h"
#include "levels/common/particles.h"
#include "levels/common/saved_arrays.h"

namespace vellaro::Level34 {
namespace {

const Quests quests{"GetKey1",        "GetKey5",           "GetKey3",          "GetKey4",
                    "OpenMiddleGate", "SolveLeftPuzzle",   "SolveRightPuzzle", "AdjustStairs",
                    "GetKey2",        "OpenPortalKeyDoor", "GetPortalKey",     "UsePortalKey"};

const ItemTransformOffset keyInSlot{0, 0, 0, -151.9f, 17, -24.9f, 35};
const ItemTransformOffset portalKeyInSlot{0, 0, 0, -31.039f, -22.468f, 117.382f, 16.305f};

// A way by a tap. `at`, when given, is where the player must stand for it; `both` takes the look along and goes back
// down the stack to a viewpoint that is on it already.
struct Way {
    SceneElement at, focused, to;
    List<SceneElement> via;
    float speed;
    bool both = false;
};
// Tried in this order: where two ways start at one zoom, the first that the engine takes wins.
const Way ways[] = {
    {camMain, pillarsBottomLeftZoom, camPillarsBottomLeft, {}, 1.5f, true},
    {camMain, pillarsBottomRightZoom, camPillarsBottomRight, {camMainHelp}, 1.5f, true},
    {camPillarsBottomLeft, pillarsBottomLeftZoom, camMain, {}, 1.5f, true},
    {camPillarsBottomLeft, pillarsBottomFromRToLZoom, camPillarsBottomRight, {}, 1.5f, true},
    {camPillarsBottomRight, pillarsBottomFromRToLZoom, camPillarsBottomLeft, {}, 1.5f, true},
    {camPillarsBottomLeft, pillarsTopLeftZoom, camPillarsTopLeft, {}, 1.5f, true},
    {camPillarsBottomRight, pillarsTopRightZoom, camPillarsTopRight, {}, 1.5f, true},
    {camPillarsTopLeft, pillarsTopLeftZoom, camPillarsBottomLeft, {}, 1.5f, true},
    {camPillarsTopRight, pillarsTopRightZoom, camPillarsBottomRight, {}, 1.5f, true},
    {camPillarsTopLeft, pillarsTopFromRToLZoom, camPillarsTopRight, {}, 1.5f, true},
    {camPillarsTopRight, pillarsTopFromRToLZoom, camPillarsTopLeft, {}, 1.5f, true},
    {{}, pillarsBottomRightZoom, camPillarsBottomRight, {}, 1},
    {{}, pillarsTopRightZoom, camPillarsTopRight, {}, 1},
    {{}, pillarsTopLeftZoom, camPillarsTopLeft, {}, 1.5f, true},
    {{}, centerTempleZoomInfront, camCenterTempleFront, {}, 1},
    {{}, centerTempleZoomInfrontFromLeft, camCenterTempleFront, {}, 1.5f},
    {{}, centerTempleZoomInFrontPuzzle, camCenterTemplePuzzle, {}, 1.5f},
    {{}, centerTempleZoomGoInside, camCenterTempleInsideHint, {}, 1.5f},
    {{}, centerTempleHintLeftZoom, camCenterTempleInsideHintLeft, {}, 1},
    {{}, centerTempleHintRightZoom, camCenterTempleInsideHintRight, {}, 1},
    {{},
     centerTempleZoomGoUpstairs,
     camCenterTempleInsideMiddleUpstairs,
     {camCenterTempleOutsideStairs, camCenterTempleInsideStairs, camCenterTempleInsideStairSecond},
     0.75f},
    {{},
     centerTempleZoomLadders,
     camBallMain,
     {camCenterTempleInsideMiddleDownstairsLadders, camCenterTempleInsideMiddleUpstairsLadders},
     0.6f},
    {{}, centerTempleZoomLeftPuzzleUpstairs, camCenterTempleInsideLeftPuzzleUpstairs, {}, 1},
    {{}, centerTempleZoomRightPuzzleUpstairs, camCenterTempleInsideRightPuzzleUpstairs, {}, 1},
    {{}, leftTempleZoomTo, camLeftTempleFront, {}, 1.5f},
    {{}, leftTempleZoomInside, camLeftTempleInside, {}, 1},
    {{}, rightTempleZoomTo, camRightTempleFront, {}, 1.5f},
    {{}, rightTempleZoomInside, camRightTempleInside, {}, 1},
    {{},
     pillarBottomMiddle,
     camGoingUpstairsLeftTempleFour,
     {camGoingUpstairsLeftTempleOne, camGoingUpstairsLeftTempleTwo, camGoingUpstairsLeftTempleThree},
     1.85f},
    {{}, templeTopLeftInsideZoom, camGoingUpstairsLeftTempleFive, {}, 1},
    {{},
     pillarTopMiddle,
     camGoingUpstairsRightTempleFour,
     {camGoingUpstairsRightTempleOne, camGoingUpstairsRightTempleTwo, camGoingUpstairsRightTempleThree},
     1.85f},
    {{},
     pillarsTopStairs,
     camGoingUpstairsRightTempleFour,
     {camGoingUpstairsRightTempleOne, camGoingUpstairsRightTempleTwo, camGoingUpstairsRightTempleThree},
     1.85f},
    {{}, templeTopRightInsideZoom, camPortal, {}, 1},
    {{}, pillarsBottomFromRToLZoom, camPillarsBottomRight, {}, 1},
    {{}, pillarsTopFromRToLZoom, camPillarsTopRight, {}, 1},
    {{}, pillarsTopStairsRightBack, camPillarsTopLeft, {}, 1.5f, true},
    {{}, pillarsTopStairsLeftBack, camPillarsTopRight, {}, 1.5f, true},
    {{},
     centerTempleLeftZoom,
     camCenterTempleInsideMiddleUpstairs,
     {camCenterTempleLeftVia1, camCenterTempleLeftVia2, camCenterTempleInsideStairSecond},
     0.75f},
};

const Walk walks[] = {
    {{}, camMain, AudioLib::grassWalk},
    {camMain, camPillarsBottomRight, AudioLib::grassRun},
    {camPillarsBottomRight, camPillarsTopRight, AudioLib::grassWalk},
    {camPillarsTopRight, camPillarsTopLeft, AudioLib::grassWalk},
    {camPillarsTopLeft, camPillarsBottomLeft, AudioLib::grassWalk},
    {camPillarsBottomLeft, camMain, AudioLib::grassWalk},
    {camPillarsBottomRight, camPillarsBottomLeft, AudioLib::grassWalk},
    {camPillarsTopRight, camRightTempleFront, AudioLib::grassRun},
    {camPillarsTopLeft, camLeftTempleFront, AudioLib::grassRun},
    {camPillarsTopLeft, camCenterTempleFront, AudioLib::grassWalk},
    {camPillarsTopRight, camCenterTempleFront, AudioLib::grassWalk},
    {camCenterTempleFront, camCenterTemplePuzzle, AudioLib::grassWalk},
    {camCenterTempleFront, camLeftTempleFront, AudioLib::grassWalk},
    {camCenterTempleFront, camRightTempleFront, AudioLib::grassWalk},
    {camLeftTempleFront, camLeftTempleInside, AudioLib::stoneRun},
    {camRightTempleFront, camRightTempleInside, AudioLib::stoneRun},
    {camCenterTempleFront, camCenterTempleInsideHint, AudioLib::stoneWalk},
    {camCenterTempleInsideHint, camCenterTempleInsideHintLeft, AudioLib::stoneWaterWalk},
    {camCenterTempleInsideHint, camCenterTempleInsideHintRight, AudioLib::stoneWaterWalk},
    {camCenterTempleInsideHint, camCenterTempleInsideMiddleUpstairs, AudioLib::stoneWalk},
    {camCenterTempleInsideMiddleUpstairs, camCenterTempleInsideLeftPuzzleUpstairs, AudioLib::stoneWalk},
    {camCenterTempleInsideMiddleUpstairs, camCenterTempleInsideRightPuzzleUpstairs, AudioLib::stoneWalk},
    {camCenterTempleInsideMiddleUpstairs, camBallMain, AudioLib::stoneRun},
    {camPillarsTopLeft, camGoingUpstairsRightTempleFour, AudioLib::stoneRun},
    {camPillarsTopRight, camGoingUpstairsRightTempleFour, AudioLib::stoneRun},
    {camGoingUpstairsRightTempleFour, camPortal, AudioLib::stoneRun},
    {camMain, camGoingUpstairsLeftTempleFour, AudioLib::stoneRun},
    {camPillarsBottomRight, camGoingUpstairsLeftTempleFour, AudioLib::stoneRun},
    {camGoingUpstairsLeftTempleFour, camGoingUpstairsLeftTempleFive, AudioLib::stoneRun},
};

void followWays() {
    for (const Way& way : ways) {
        if (!way.focused->focused || (way.at && state.currentCamera != way.at)) continue;
        pushCamera(way.to, {.via = {way.via.begin(), way.via.end()},
                            .speed = way.speed,
                            .inheritAxisAngle = way.both,
                            .removeLoops = way.both});
    }
}

void initSounds() {
    note3Lid->soundSlide = once(AudioLib::stoneCaseSlide);
    rightTempleKeyRiser->soundSlide = looping(AudioLib::stoneCaseSlide);
    for (const ElementRef door :
         {doorRightTempleUpstairs, doorRightTemple, doorMiddleTemple, doorLeftTemple, doorLeftTempleUpstairs})
        door->soundSlide = looping(AudioLib::hugeStoneSlide, 1, {200, 300});
    Hatch->soundSlide = looping(AudioLib::stoneCaseSlide, 1, {50, 100});
    Stairs->soundSlide = looping(AudioLib::metalPartSlide);
    for (const ElementRef pillar :
         {pillarBottomLeft, pillarBottomMiddle, pillarBottomRight, pillarMiddleLeft, pillarMiddleMiddle,
          pillarMiddleRight, pillarTopLeft, pillarTopMiddle, pillarTopRight})
        pillar->soundSlide = looping(AudioLib::hugeStoneSlide, 0.7f, {400, 1000});
    for (const ElementRef dial :
         {centerTemplePuzzleTopLeftThree, centerTemplePuzzleTopLeftTwo, centerTemplePuzzleTopLeftOne,
          centerTemplePuzzleTopRightThree, centerTemplePuzzleTopRightTwo, centerTemplePuzzleTopRightOne,
          templeRightPuzzleThree, templeRightPuzzleTwo, templeRightPuzzleOne})
        dial->soundSlide = looping(AudioLib::gear);
    // The first frame stamps every button, and that stamp is heard from none of them.
    Elements buttons{HitButtonUp};
    buttons.insert(buttons.end(), HitButtonDownList.begin(), HitButtonDownList.end());
    buttons.insert(buttons.end(), HitButtonList.begin(), HitButtonList.end());
    for (const ElementRef button : buttons) {
        button->soundActivate = once(AudioLib::laserDetect, 0.5f, {800, 1000});
        button->soundSkipPlays = 1;
    }
    for (const ElementRef key : item_KeyList) key->soundActivate = once(AudioLib::stoneScrew, 1, {50, 100});
}

void initFlags() {
    setUsable({pillarBottomMiddle, pillarTopMiddle, pillarsTopStairs, leftTempleZoomInside, centerTempleZoomGoInside,
               rightTempleZoomInside, templeTopLeftInsideZoom, templeTopRightInsideZoom, centerTempleZoomLadders},
              false);
    ballMainLaser->visible = true;
    setUsable({item_Key4, PortalGate}, false);
    setVisible({item_portalKeyPlaced, innerKey, zadnji, prednji}, false);
    setUsable({key2Pickup, item_Key2, note3}, false);
}

void tap() {
    followWays();
    tapPortal();
    tapKeys();
}

void update() {
    releaseInnerKey();
    if (!cameraStack.empty()) state.currentCamera = getCurrentCamera();
    updateLaserColumns();
    state.lastThingLaserHit = ballMainLaser->laserHit;
    snapRotators();
    updateKeyBoard();
    updateRotatorPuzzles();
    updatePillarStairs();
    updatePortal();
}

// What the viewpoint of the last frame may be.
Elements viewpoints() {
    Elements cameras;
    for (const ElementRef element : CameraControls::elements) {
        if (element->name.starts_with("cam") || element->name.ends_with(".camBallMain")) cameras.push_back(element);
    }
    return cameras;
}

}  // namespace

void init() {
    objects.initLevel();
    initItems({{"Item_Key", item_Key1, keyInSlot}, {"Item_PortalKey", item_PortalKey, portalKeyInSlot}});
    initQuests(quests);
    cameraDistanceThreshold = 100;
    state = {};
    initLaserColumns();
    for (const ElementRef look :
         {camPillarsBottomRight, camPillarsBottomLeft, camPillarsTopRight, camPillarsTopLeft, camCenterTempleFront})
        look->cameraType = CameraType::LookX360;
    camMain->cameraType = CameraType::LookX100;
    for (const ElementRef look : {camCenterTempleInsideHint, camCenterTempleInsideMiddleUpstairs})
        look->cameraType = CameraType::LookX50;
    initRotators();
    for (const ElementRef placed : item_placedKeyList) placed->visible = false;
    item_placedKey2->visible = true;
    state.blockSlots[1] = true;
    ballMainLaser->laserMaxLength = 1000;
    camBallMain->cameraType = CameraType::LookCraneFree2;
    camBallMain->cameraCrane = ballMain;
    camBallMain->cameraMinY = -30;
    camBallMain->cameraMaxY = 30;
    camBallMain->cameraMinX = -30;
    camBallMain->cameraMaxX = 30;
    initFlags();
    initSounds();
    initWalks(walks);
    initPortal();
    effects.pParticlesSand1 = stoppedParticles("FallingSand2");
    effects.pParticlesSand2 = stoppedParticles("FallingSand2 (1)");
    effects.pParticlesSand3 = stoppedParticles("FallingSand2 (2)");
    pushCamera(camMain);
}

void processEvent(InteractionEventType type) { route(type, dragRotators, tap, update); }

// The pillars and the segments are the same nine objects in every play, so a save that names others is not this
// level's; the board has one flag for each of its ten slots.
void block(Archive& archive) {
    counted(archive, state.blockSlots, 0, 1);
    unchanged(archive, state.pillars);
    counted(archive, state.pillarsTargetPositions, 0, 1);
    archive(state.up);
    archive.range(state.numb, -1, 2);
    archive.optionalMember(state.currentCamera, viewpoints());
    unchanged(archive, state.columnRotate);
    archive(state.lastThingLaserHit);
}

}  // namespace vellaro::Level34
