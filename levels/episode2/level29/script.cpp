// A meadow between two dry canals. A wheel of stone buttons opens their gates: the water rises under three logs on
// each side, and two of each must be pushed into line to cross to a temple. The right temple's ten dials, all turned
// to their marks, raise a crank handle; in the left one a sliding gear turns three drums to their marks and raises the
// slider of a cable. Both cranks of the cable wound, the slider rides it to a lift whose panel of stone buttons chooses
// a floor: a lever on the first opens the gate's door at the top, and the second keeps the gate's key.
//
// A rock on the meadow hides the second page; a pattern on the lift's panel uncovers the third.
#include <utility>

#include "levels/common/particles.h"
#include "levels/episode2/level29/script.h"

namespace vellaro::Level29 {
namespace {

const Quests quests{"SolveRightPuzzle", "MoveTrunksRight", "GetHandle",   "SolveLeftPuzzle",
                    "MoveTrunksLeft",   "GetZipLine",      "UseHandle",   "UseZipLine",
                    "GetPortalKey",     "OpenPortalDoor",  "UsePortalKey"};

const ItemTransformOffset handleInSlot{0, 0, 0, 43, -101, 85, 20};
const ItemTransformOffset ziplineInSlot{0.06f, -0.16f, 0, 7, -17, 107, 20};
const ItemTransformOffset keyInSlot{0, 0, 0, -56.044f, -22.494f, -58.271f, 15.147f};

const GatePortal wayOut = throughEitherFace(
    {Portal, prednji, zadnji, portalKeyHit, item_portalKeyPlaced, camFinishLevel}, Items::PortalKey, "UsePortalKey");

const Zoom zooms[] = {
    {startLeftZoom, camStartLeft},
    {startRightZoom, camStartRigt},
    {startUpZoom, camMiddle},
    {tearPuzzleZoom, camTearPuzzle},
    {sliderZoom, camZiplineOverview},
    {ziplineMiddleZoom, camZipline},
    {ziplineLeftZoom, camZiplineLeft},
    {ziplineRightZoom, camZiplineRight},
    {rightTempleZoom, camRightLogs, {}, 0.8f},
    {firstLogRZoom, camRightLogs2},
    {secondLogRZoom, camRightLogs3},
    {thirdLogRZoom, camRightLogs4},
    {rightTempleinsideZoom, camRightTempleInside},
    {leftTempleZoom, camLeftLogs, {}, 0.8f},
    {firstLogZoom, camLeftLogs2},
    {secondLogZoom, camLeftlogs3},
    {thirdLogZoom, camLeftLogs4},
    {leftTempleInsideZoom, camLeftTempleInside},
};
// Taken after the gate: the lift's own views and its floors.
const Zoom liftZooms[] = {
    {liftHintZoom, camLiftHint}, {liftPuzzleZoom, camLiftPuzzle}, {floor2Zoom, camHandle},
    {floor3Zoom, camKeyRoom},    {floor4Zoom, camPortal},
};

const Walk walks[] = {
    {{}, camMain, AudioLib::grassWalk},
    {camMain, camStartLeft, AudioLib::grassWalk},
    {camMain, camStartRigt, AudioLib::grassWalk},
    {camMain, camMiddle, AudioLib::grassRun},
    {camMiddle, camRightLogs, AudioLib::stoneGrassRun},
    {camMiddle, camTearPuzzle, AudioLib::grassWalk},
    {camMiddle, camLeftLogs, AudioLib::stoneGrassWalk},
    {camMiddle, camZiplineOverview, AudioLib::grassWalk},
    {camZiplineOverview, camZipline, AudioLib::stoneWalk},
    {camZiplineOverview, camZiplineLeft, AudioLib::stoneWalk},
    {camZiplineOverview, camZiplineRight, AudioLib::stoneWalk},
    {camLeftLogs, camLeftLogs2, AudioLib::logsOnWaterWalk},
    {camLeftLogs2, camLeftlogs3, AudioLib::logsOnWaterWalk},
    {camLeftlogs3, camLeftLogs4, AudioLib::logsOnWaterWalk},
    {camRightLogs, camRightLogs2, AudioLib::logsOnWaterWalk},
    {camRightLogs2, camRightLogs3, AudioLib::logsOnWaterWalk},
    {camRightLogs3, camRightLogs4, AudioLib::logsOnWaterWalk},
    {camLeftLogs4, camLeftTempleInside, AudioLib::stoneRun},
    {camRightLogs4, camRightTempleInside, AudioLib::stoneRun},
    {camZipline, camZiplineGo, AudioLib::stoneWalk},
    {camZiplineGo, camliftMain, AudioLib::stoneWalk},
    {camliftMain, camLiftHint, AudioLib::stoneWalk},
    {camliftMain, camHandle, AudioLib::stoneWalk},
    {camliftMain, camKeyRoom, AudioLib::stoneWalk},
    {camliftMain, camPortal, AudioLib::stoneWalk},
    {camliftMain, camLiftPuzzle, AudioLib::stoneWalk},
};

// The hint stones at the way in turn once in ten seconds, the left one clockwise seen from above.
constexpr float hintTurnRate = 0.1f;

void takePortalKey() {
    if (!item_portalKey->focused) return;
    solveQuest("GetPortalKey");
    takeItem(Items::PortalKey);
}

// The rock rolls aside from the second page.
void moveRock() {
    if (!noteRock->focused) return;
    stampNow(noteRock);
    note2->usable = true;
}

// A tapped button of either panel goes the other way: a pressed one pops out, one that is out goes in.
void toggleButtons() {
    for (const SceneList* panel : {&bList, &blList}) {
        for (const ElementRef button : *panel) {
            if (button->focused) stampNow(button, button->current < 0.5f ? 2 : -2);
        }
    }
}

void tap() {
    takePortalKey();
    if (wayOut.tap()) Portal->usable = true;
    takeHandle();
    moveRock();
    fitHandle();
    takeZipline();
    ride();
    hangSlider();
    toggleButtons();
    followZooms(zooms);
    followZooms(liftZooms);
}

void drag(InteractionEventType type) {
    dragTemplePieces(type);
    dragLever(type);
    dragLogs(type);
    dragCranks(type);
}

void turnHints() {
    stateOffset(hintStartLeft, -hintTurnRate * LevelTime::deltaTime, true);
    stateOffset(hintStartRight, hintTurnRate * LevelTime::deltaTime, true);
}

void update() {
    if (std::exchange(state.restored, false)) restartWaterfalls();
    developerRide();
    const ElementRef top = getCurrentCamera();
    lockLift(top);
    resetWheel(top);
    updateLever();
    updateCranks();
    showHangingPoint();
    updateLiftTimer();
    showFloorTaps();
    updateLift();
    updateRightGate();
    updateRightLogs();
    updateRightWaterfall();
    updateLeftLogs();
    updateLeftGate();
    updateLeftWaterfall();
    updateLeftTemple(top);
    updateRightTemple();
    turnHints();
    updateSecretPattern();
    wayOut.update();
}

void setStart(ElementRef piece, float value) { piece->current = piece->target = piece->commited = value; }

void initPieces() {
    for (int i = 0; i < rightTemplePuzzleList.size(); ++i) {
        const ElementRef piece = rightTemplePuzzleList[i];
        setElementAxis(piece, {1, 0, 0}, RepeatMode::Repeat, notANumber, notANumber);
        setStart(piece, i % 2 == 0 ? 0.66f : 0.33f);
    }
    for (const ElementRef piece : leftTemplePuzzleList)
        setElementAxis(piece, {1, 0, 0}, RepeatMode::Repeat, notANumber, notANumber);
}

void initSounds() {
    hintStartLeft->soundSlide = Sound(AudioLib::stoneCaseSlide, false, 10, 30, 1);
    hintStartRight->soundSlide = Sound(AudioLib::stoneCaseSlide, false, 10, 35, 1);
    for (const SceneList* panel : {&bList, &blList}) {
        for (const ElementRef button : *panel) button->soundActivate = once(AudioLib::stoneClick);
    }
    note3Lid->soundSlide = once(AudioLib::stoneCaseSlide);
    leftZiplineSlider->soundSlide = once(AudioLib::gear);
    gearPuzzle->soundSlide = once(AudioLib::stoneSlide);
    for (const ElementRef piece : leftTemplePuzzleList) piece->soundSlide = once(AudioLib::gear);
    leftPuzzleRiser->soundSlide = once(AudioLib::stoneSlide);
    leftTempleRiser->soundSlide = once(AudioLib::stoneCaseSlide);
    ziplinePickUp->soundActivate = once(AudioLib::stoneDrop);
    for (const ElementRef log : {logLeft3, logLeft2, logRight3, logRight2})
        log->soundSlide = once(AudioLib::moveLogsWater);
    for (const ElementRef piece : rightTemplePuzzleList) piece->soundSlide = once(AudioLib::gear);
    rightTempleRiser->soundSlide = once(AudioLib::stoneCaseSlide);
    rightZiplineSliderHandlePosition->soundActivate = once(AudioLib::stoneClickShort);
    rightZiplineSlider->soundSlide = once(AudioLib::gear);
    for (const ElementRef cable : {ziplineRight, ziplineLeft}) cable->soundActivate = once(AudioLib::cable);
    ziplineSliderPlaceHolder->soundActivate = once(AudioLib::putSliderOnCable);
    lift->soundSlide = looping(AudioLib::hugeStoneSlide, 1, {500, 500});
    handle->soundSlide = once(AudioLib::lever);
    doorPortal->soundSlide = once(AudioLib::hugeStoneSlide);
}

// Each side's first system is the fall's spray, the second its mist.
void findWaterfalls() {
    effects.pParticlesWaterfallLeft = {findParticles("Waterfall33/Particle System"),
                                       findParticles("Waterfall33/Particle System (1)")};
    effects.pParticlesWaterfallRight = {findParticles("Waterfall33 (1)/Particle System"),
                                        findParticles("Waterfall33 (1)/Particle System (1)")};
}

// A timer is idle, or it runs from a time of the level's clock.
void requireTimer(Archive& archive, float& timer) {
    archive(timer);
    archive.require(timer == idleTimer || timer >= 0, "a timer began before the level");
}

}  // namespace

Mask pressedOnly(int count, std::initializer_list<int> pressed) {
    Mask mask(static_cast<size_t>(count), 0);
    for (const int number : pressed) mask[number - 1] = 1;
    return mask;
}

bool IsCorrect(const Elements& buttons, const Mask& correctList) {
    for (int i = 0; i < buttons.size(); ++i) {
        const float value = buttons[i]->current;
        const bool passes = correctList[i] == 1 ? value > 0.9f : correctList[i] == 0 && value < 0.1f;
        if (!passes) return false;
    }
    return true;
}

bool checkButtonsTemplate(const Elements& buttons, const List<const Mask*>& masks) {
    for (const Mask* mask : masks) {
        if (IsCorrect(buttons, *mask)) return true;
    }
    return false;
}

void init() {
    objects.initLevel();
    initItems({{"Handle", handleItem, handleInSlot},
               {"Zipline", ziplinePickUp, ziplineInSlot},
               {"PortalKey", item_portalKey, keyInSlot}});
    initQuests(quests);
    state = {};
    camliftMain->cameraType = CameraType::LookX100;
    camMiddle->cameraType = CameraType::LookX100;
    initPieces();
    camMain->cameraType = CameraType::LookX50;
    setElementAxis(hintStartLeft, {0, 1, 0}, RepeatMode::Repeat, notANumber, notANumber);
    setElementAxis(hintStartRight, {0, 1, 0}, RepeatMode::Repeat, notANumber, notANumber);
    setElementAxis(empGearPuzzle, {0, -1, 0}, RepeatMode::Repeat, notANumber, notANumber);
    setVisible({thirdLogZoom, secondLogZoom, thirdLogRZoom, secondLogRZoom}, false);
    setUsable({Portal, note2, note3}, false);
    wayOut.init();
    floor4Zoom->visible = false;
    for (const SceneList* panel : {&bList, &blList}) {
        for (const ElementRef button : *panel) button->animateMaterialTo = 2;
    }
    setUsable({firstLogRZoom, firstLogZoom, rightZiplineSlider}, false);
    setVisible({ziplineSliderPlaceHolder, rightZiplineSliderHandlePosition, ziplineHit}, false);
    setStart(leftTemplePuzzle1, 0.33f);
    setStart(leftTemplePuzzle2, 0.6f);
    setStart(leftTemplePuzzle3, 0);
    cameraDistanceThreshold = 75;
    findWaterfalls();
    initSounds();
    initWalks(walks);
    pushCamera(camMain);
}

void processEvent(InteractionEventType type) { route(type, drag, tap, update); }

// The timers and the floor, and nothing else: the gates, rafts, pieces, cranks, lift and doors are elements.
void block(Archive& archive) {
    archive(state.liftTimer);
    archive.require(state.liftTimer == idleTimer || state.liftTimer == liftTimerDone || state.liftTimer >= 0,
                    "the lift's timer is neither idle, running nor done");
    requireTimer(archive, state.waterfallRightSlowdownTimer);
    requireTimer(archive, state.waterfallLeftSlowdownTimer);
    archive.index(state.floor, floorCount);
    state.restored = archive.loading();
}

}  // namespace vellaro::Level29
