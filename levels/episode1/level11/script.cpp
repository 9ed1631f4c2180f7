// The five halls of the plaza. The doors of the first four are each held by a pillar of four stone drums that turn on
// by a sixth at a tap; with every drum of a pillar at its first face, its door rises. The third door knows a second
// setting too. A lever by the plaza lights the first beam, and three mirrors pass it on from stand to stand: with the
// fourth beam on its eye, the fifth hall opens, where the key and the portal are. Set all sixteen drums as the knights'
// tablet shows them, and the flap by the third hall gives up the third note.
#include <algorithm>

#include "levels/common/particles.h"
#include "levels/common/saved_arrays.h"
#include "levels/common/turn_rest.h"
#include "levels/episode1/level11/objects.h"
#include "platform/core/math.h"
#include "platform/core/random.h"

namespace vellaro::Level11 {
namespace {

using namespace LevelBase11;

enum Items { Key };

const Quests quests{"OpenDoor1",       "OpenDoor2",       "OpenDoor3",       "OpenDoor4", "SetLaserPillar1",
                    "SetLaserPillar2", "SetLaserPillar3", "SetLaserPillar4", "GetKey",    "UseKey"};

const LevelPortal wayOut{portal, portalEnergy, placeKey, chestKey, camThroughPortal, 2, "PortalParticles", true};

// The drums' six faces and the mirrors' four, 0 to 1: the last is the first again, a turn later.
const Hotspots hotspots6 = regularHotspots(6);

constexpr int groupCount = 4;
constexpr int drumCount = 4;
constexpr int laserCount = 4;

using Mask = Array<Array<float, drumCount>, groupCount>;

// The knights' tablet: each pillar's drums from the foot up, in sixths 4 1 2 3, 1 3 4 0, 0 2 5 4 and 4 1 2 1.
constexpr Mask secretPattern{
    {{0.67f, 0.17f, 0.33f, 0.5f}, {0.17f, 0.5f, 0.67f, 0}, {0, 0.33f, 0.83f, 0.67f}, {0.67f, 0.17f, 0.33f, 0.17f}}};

// The third door's other setting: faces 1, 4, 5 and 2.
constexpr Array<float, drumCount> thirdDoorSetting{0.1666667f, 0.6666667f, 0.8333334f, 0.3333333f};

struct Hall {
    SceneElement door, enterZoom;
    const char* quest;
};
const Hall halls[] = {
    {p1Door, buildingOneEnterZoom, "OpenDoor1"},
    {p2Door, buildingTwoEnterZoom, "OpenDoor2"},
    {p3Door, buildingThreeEnterZoom, "OpenDoor3"},
    {p4Door, buildingFourEnterZoom, "OpenDoor4"},
};

const char* const laserQuests[laserCount] = {"SetLaserPillar1", "SetLaserPillar2", "SetLaserPillar3",
                                             "SetLaserPillar4"};

const Zoom zooms[] = {
    {middleZoom, camMiddle},
    {buildingOneZoom, camBuildingOne},
    {buildingTwoZoom, camBuildingTwo},
    {buildingThreeZoom, camBuildingThree},
    {buildingFourZoom, camBuildingFour},
    {buildingFiveZoom, camBuildingFive},
    {rightMidZoom, camRightMid},
    {midRightDownZoom, camMidRightDownUnder},
    {leftMidZoom, camLeftMid},
    {buildingOneEnterZoom, camBuildingOneTop, {camBuildingOneTopVia}},
    {buildingTwoEnterZoom, camBuildingTwoTop, {camBuildingTwoTopVia1, camBuildingTwoTopVia2}},
    {buildingThreeEnterZoom, camBuildingThreeTop, {camBuildingThreeTopVia}},
    {buildingFourEnterZoom, camBuildingFourTop, {camBuildingFourTopVia}},
    {buildingFiveEnterZoom, camBuildingFiveTop, {camBuildingFiveTopVia}},
};

const Walk walks[] = {
    {{}, camMiddle, AudioLib::sandWalk},
    {camMiddle, camBuildingOne, AudioLib::sandWalk},
    {camMiddle, camBuildingTwo, AudioLib::sandWalk},
    {camMiddle, camBuildingThree, AudioLib::sandWalk},
    {camMiddle, camBuildingFour, AudioLib::sandWalk},
    {camBuildingOne, camBuildingOneTop, AudioLib::stoneWalk},
    {camBuildingThree, camBuildingThreeTop, AudioLib::stoneWalk},
    {camBuildingTwo, camBuildingTwoTop, AudioLib::stoneRun},
    {camBuildingFour, camBuildingFourTop, AudioLib::stoneWalk},
    {camMiddle, camBuildingFive, AudioLib::sandWalk},
    {camBuildingFive, camBuildingFiveTop, AudioLib::stoneWalk},
};

// What the level keeps beyond its elements. The pillars and the rest are the same in every play, and a save carries
// them with it.
struct State {
    Elements p1, p2, p3, p4;
    Array<Elements, groupCount> p;
    Elements r, lasers;
    Mask secretSuccessMask = secretPattern;
    Array<bool, laserCount> setLaserQuestsDone{};
};
State state;

// The sand that the fifth door pours from its lintel. The scene knows it by name, and no save does.
Handle<ParticleSystem> pParticlesSand;

void initSounds() {
    chestKey->soundActivate = once(AudioLib::gateStoneInsert);
    for (const SceneList* pillar : {&p1cList, &p2cList, &p3cList, &p4cList})
        for (const ElementRef drum : *pillar) drum->soundSlide = looping(AudioLib::stoneSlide, 1, {20, 50});
    for (const SceneElement door : {p5Door, p1Door, p3Door, p2Door, p4Door})
        door->soundSlide = looping(AudioLib::hugeStoneSlide);
    laserOrigin->soundSlide = looping(AudioLib::stoneCaseSlide, 0.5f);
    symHint->soundSlide = looping(AudioLib::stoneCaseSlide, 0.7f);
    flap->soundSlide = looping(AudioLib::stoneCaseSlide, 0.7f);
    for (const ElementRef mirror : rList) mirror->soundSlide = looping(AudioLib::stoneSlide);
    for (const ElementRef laser : laserList) laser->soundLoop = looping(AudioLib::laserLoop, 1, {35, 36});
    laser1->soundActivate = once(AudioLib::laserTurnOn, 0.7f);
}

// Each turner starts on a rest of its own other than the first, so no door stands open and no beam runs on.
void prepare(const Elements& turners, Vector3 axis, int rests) {
    for (const ElementRef turner : turners) {
        setElementAxis(turner, axis, RepeatMode::Repeat);
        const float start = static_cast<float>(Random::game.range(1, rests)) / static_cast<float>(rests);
        turner->current = turner->target = turner->commited = start;
    }
}

// The drums and the mirrors ------------------------------------------------------------------------------------------

void tapTurners() {
    for (const Elements& pillar : state.p) {
        for (const ElementRef drum : pillar) {
            if (drum->focused && drum->current == drum->target) aimAtNextRest(drum, hotspots6);
        }
    }
    // A mirror takes a tap while it turns as well: aimed from the rest it left, it aims where it already goes.
    for (const ElementRef mirror : state.r) {
        if (mirror->focused) aimAtNextRest(mirror, hotspots4);
    }
}

void turnTurners() {
    for (const Elements& pillar : state.p)
        for (const ElementRef drum : pillar) turnOnward(drum);
    for (const ElementRef mirror : state.r) turnOnward(mirror);
}

bool allAtFirstFace(const Elements& pillar) {
    return std::ranges::all_of(pillar, [](ElementRef drum) { return drum->current == 0; });
}

bool atThirdDoorSetting(const Elements& pillar) {
    for (int i = 0; i < drumCount; ++i) {
        if (!closeEnough(pillar[i]->current, thirdDoorSetting[i], 0.01f)) return false;
    }
    return true;
}

void openDoors() {
    for (int i = 0; i < groupCount; ++i) {
        const Hall& hall = halls[i];
        if (wasStamped(hall.door)) continue;
        const Elements& pillar = state.p[i];
        if (!allAtFirstFace(pillar) && !(i == 2 && atThirdDoorSetting(pillar))) continue;
        stampNow(hall.door, 1);
        solveQuest(hall.quest);
    }
}

// A drum counts as set when its value, to the hundredth, is its entry of the tablet: so it may count a frame before it
// comes to rest.
bool matchesTablet() {
    for (int i = 0; i < groupCount; ++i) {
        for (int j = 0; j < drumCount; ++j) {
            const float shown = static_cast<float>(roundHalfEven(state.p[i][j]->current, 2));
            if (!approximately(shown, state.secretSuccessMask[i][j])) return false;
        }
    }
    return true;
}

void openNoteFlap() {
    if (wasStamped(flap) || !matchesTablet()) return;
    stampNow(flap, 1, 0.5f);
    showActionCamera(camBuildingThree, 1, 0.25f, 0.5f);
    note3->usable = true;
}

void showEnterZooms() {
    for (const Hall& hall : halls) {
        if (hall.door->current >= 0.9f) hall.enterZoom->visible = true;
    }
    if (p5Door->current >= 0.9f) buildingFiveEnterZoom->visible = true;
}

// The beams -----------------------------------------------------------------------------------------------------------

// The lever lights the first beam once it has run to its top; each mirror at its first rest sends the beam on to the
// next stand: r3 from the first to the second, r4 to the third, r2 to the fourth, which falls on the fifth door's eye.
void lightFirstBeam() {
    if (!laser1->visible && laserOrigin->current == 1) laser1->visible = true;
}

void followBeams() {
    laser2->visible = laser1->visible && r3->current == 0;
    laser3->visible = laser2->visible && r4->current == 0;
    laser4->visible = laser3->visible && r2->current == 0;
}

void openFifthDoor() {
    if (!laser4->visible || wasStamped(p5Door)) return;
    stampNow(p5Door, 1);
    showActionCamera(camBuildingFive, 2, 0, 0.5f);
    pParticlesSand->play();
}

void solveLaserQuests() {
    for (int k = 0; k < laserCount; ++k) {
        if (state.setLaserQuestsDone[k] || !state.lasers[k]->visible) continue;
        solveQuest(laserQuests[k]);
        state.setLaserQuestsDone[k] = true;
    }
}

// Pushed past two thirds of the way and let go, the lever runs up by itself, and stays.
void drag(InteractionEventType type) {
    if (!laserOrigin->focused) return;
    dragBy(type, laserOrigin, -0.4f * difference.y);
    if (laserOrigin->commited <= 0.65f) return;
    stampNow(laserOrigin, 1);
    laserOrigin->usable = false;
}

// The entry points ---------------------------------------------------------------------------------------------------

void tap() {
    if (symHint->focused) stampNow(symHint, 1);
    if (item_chestKeyFloor->focused) {
        takeItem(item_chestKeyFloor, Key, true, true);
        solveQuest("GetKey");
    }
    if (wayOut.placeKey(Key)) solveQuest("UseKey");
    followZooms(zooms);
    tapTurners();
}

void update() {
    wayOut.update();
    lightFirstBeam();
    turnTurners();
    openDoors();
    openNoteFlap();
    showEnterZooms();
    followBeams();
    openFifthDoor();
    solveLaserQuests();
}

}  // namespace

void init() {
    objects.initLevel();
    initItems({{"Key", item_chestKeyFloor, {0, 0, 0, 165.1f, 127.2f, 42.8f, 25}}});
    initQuests(quests, quests);
    state = {};
    state.p1 = p1cList;
    state.p2 = p2cList;
    state.p3 = p3cList;
    state.p4 = p4cList;
    state.p = {state.p1, state.p2, state.p3, state.p4};
    for (const Elements& pillar : state.p) prepare(pillar, Vector3::up, 6);
    state.r = rList;
    prepare(state.r, Vector3::forward, 4);
    state.lasers = laserList;
    for (const ElementRef laser : state.lasers) laser->visible = false;
    for (const SceneElement camera : {camBuildingThreeTop, camBuildingTwoTop, camBuildingFourTop})
        camera->cameraType = CameraType::LookX50;
    camMiddle->cameraType = CameraType::LookX360;
    setVisible({buildingFiveEnterZoom, buildingFourEnterZoom, buildingThreeEnterZoom, buildingTwoEnterZoom,
                buildingOneEnterZoom},
               false);
    note3->usable = false;
    wayOut.init();
    initSounds();
    initWalks(walks);
    pParticlesSand = stoppedParticles("PParticlesSand");
    pushCamera(camMiddle);
}

void processEvent(InteractionEventType type) { route(type, drag, tap, update); }

// The pillars one by one and then all four together, the mirrors, the beams, the tablet and the laser quests, each
// after its count. Everything but the quests is what init built, and must come back so.
void block(Archive& archive) {
    for (Elements* pillar : {&state.p1, &state.p2, &state.p3, &state.p4}) unchanged(archive, *pillar);
    int groups = groupCount;
    archive.fixed(groups);
    for (Elements& pillar : state.p) unchanged(archive, pillar);
    archive.require(state.p == Array<Elements, groupCount>{state.p1, state.p2, state.p3, state.p4},
                    "the pillars differ");
    unchanged(archive, state.r);
    unchanged(archive, state.lasers);
    int rows = groupCount;
    archive.fixed(rows);
    for (Array<float, drumCount>& row : state.secretSuccessMask) unchanged(archive, row);
    int flags = laserCount;
    archive.fixed(flags);
    archive.items(state.setLaserQuestsDone);
}

}  // namespace vellaro::Level11
