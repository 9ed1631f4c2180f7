/*
 * Opens the jumps between platforms and hides the camera's flight behind a fade. The first key
 * opens the first jump; after that, a cube with a fitting code in any of three slots opens a way
 * to the place its code stands for, so slot and destination are independent. The way found is kept
 * in teleportTarget, indexed by slot, and is what a later tap on that slot's zoom flies to. In
 * every frame update runs the fade, watches for the way back and derives the state of the note's
 * pad from its door.
 */
#include "levels/episode4/level125/teleports.h"

#include <algorithm>

namespace vellaro::Level125 {
namespace {

using namespace LevelBase125;

constexpr float jumpSpeed = 250;
// The hidden pad lights up this long after its door was told to open.
constexpr float notePadDelay = 2;

struct Slot {
    SceneElement target, placed;
    SceneList marks;
    SceneElement pad, zoom, via;
};
const Slot slots[slotCount] = {
    {TeleCtrl2Target, Teleport2KeyPlaced, CubeCode2_List, Teleport2, Platoe2Zoom, camPlatoe2Teleport},
    {TeleCtrl3Target, Teleport3KeyPlaced, CubeCode3_List, Teleport3, Platoe3Zoom, camPlatoe3Teleport},
    {TeleCtrl4Target, Teleport4KeyPlaced, CubeCode4_List, Teleport4, Platoe4Zoom, camPlatoe4Teleport},
};

struct Destination {
    Code code;
    SceneElement camera;
    const char* quest;
};
// The code alone picks the place and the quest, whichever slot the cube is in. No two of these
// codes are equal or complements of each other, so a cube fits one at most.
const Destination destinations[slotCount] = {
    {{1, 0, 1, 0, 0, 0, 0, 0, 1}, camPlatoe2, "MountainScan-MakeCube1-PlaceCube1"},
    {{0, 0, 1, 0, 1, 0, 1, 0, 0}, camPlatoe3, "MakeCube2-PlaceCube2"},
    {{0, 0, 0, 0, 1, 0, 1, 1, 0}, camPlatoe4, "MakeCube3-PlaceCube3"},
};

const Zoom fixedJumps[] = {
    {TeleportPlatform1Zoom, camPlatoe1, {}, jumpSpeed},
    {Platoe5TeleporterZoom, camPlatoe5, {camPlatoe5Teleport}, jumpSpeed},
    {TeleportNoteZoom, camNotePlatoe, {camTeleportNote}, jumpSpeed},
};

// The index has a meaning: 0 belongs to the first teleport, 1 to 3 to the slots and 4 to 6 to the
// far ends. The order here must agree with the two constants below.
constexpr Array particleNames{"TeleportParticles1",    "TeleportParticles2",     "TeleportParticles3",
                              "TeleportParticles4",    "TeleportParticles2Pair", "TeleportParticles3Pair",
                              "TeleportParticles4Pair"};
constexpr int firstSlotParticles = 1, firstPairParticles = firstSlotParticles + slotCount;

// The reference is kept, since the object is later switched on through it.
ObjectRef switchedOff(const char* name) {
    const ObjectRef object = GameObject::find(name);
    object->setActive(false);
    return object;
}

bool isAtAny(std::initializer_list<SceneElement> viewpoints) {
    return std::ranges::any_of(viewpoints, [](const SceneElement& viewpoint) { return isAt(viewpoint); });
}

}  // namespace

void Teleports::init() {
    *this = {};
    // The particles must be found before a save is restored, because particlesBlock goes through
    // these references.
    for (int i = 0; i < particles_.size(); ++i) particles_[i] = switchedOff(particleNames[i]);
    noteParticles_ = switchedOff("TeleportParticles6");

    for (const auto& pads : {TeleportList, TeleportTList}) {
        for (const ElementRef pad : pads) pad->soundLoop = looping(AudioLib::portalAmbience);
    }
    // All pads of the list go off first, and then the fifth is switched on again, so the order of
    // the two calls matters.
    setUsable(TeleportList, false);
    Teleport5->usable = true;
    setUsable({TeleportPlatform1Zoom, Platoe2Zoom, Platoe3Zoom, Platoe4Zoom}, false);
    for (const auto& placed : {Teleport1KeyPlaced, Teleport2KeyPlaced, Teleport3KeyPlaced, Teleport4KeyPlaced}) {
        placed->visible = false;
        placed->soundSlide = looping(AudioLib::stoneSlideInOut);
    }
    Teleport1KeyPlaced->max = 0.35f;
}

void Teleports::tap(const Array<Code, cubeCount>& codes) {
    for (const Zoom& jump : fixedJumps) {
        if (!jump.target->focused) continue;
        jump.fly();
        fade.start();
    }
    if (usedOn(TeleportKey1, TeleportSwitchTarget)) placeKey();

    for (int k = 0; k < slotCount; ++k) {
        const Slot& slot = slots[k];
        // teleportTarget is empty until a fitting cube has been placed, and until then the slot
        // leads nowhere.
        if (slot.zoom->focused && teleportTarget[k]) {
            pushCamera(teleportTarget[k], {.via = {slot.via}, .speed = jumpSpeed});
            fade.start();
        }
        // placedCubeIndex is not cleared when the cube is taken. Whether a slot is occupied is
        // told by its placed cube being visible, as the check below does.
        if (slot.placed->focused && placedCubeIndex[k] >= 0) takeCubeFrom(slot.placed, placedCubeIndex[k]);
        const int cube = selectedCube();
        if (cube >= 0 && slot.target->focused && !slot.placed->visible) placeCube(k, cube, codes[cube]);
    }
}

void Teleports::update() {
    fade.update();
    followWayBack();
    // This pad is heard only from the temple's roof and only while the back button is active.
    if (Teleport5->soundLoop.source) Teleport5->soundLoop.source->mute = !isAt(camTemple1Roof) || !isBackButtonActive();

    // Pad and zoom are worked out anew from the door's stamp in every frame, so neither needs an
    // entry in particlesBlock.
    const bool noteDoorOpen = wasStamped(TeleportNoteDoor);
    noteParticles_->setActive(noteDoorOpen && LevelTime::time > TeleportNoteDoor->stamp + notePadDelay);
    TeleportNoteZoom->usable = noteDoorOpen;
}

void Teleports::particlesBlock(Archive& archive) {
    for (const ObjectRef& particles : particles_) {
        // Its own switch: the whole level is inactive while a hint plays.
        bool active = particles->activeSelf();
        // When saving, the value goes out and is set again unchanged; when restoring, it is
        // replaced here and then applied.
        archive(active);
        particles->setActive(active);
    }
}

void Teleports::placeKey() {
    removeUsedItem();
    stampNow(Teleport1KeyPlaced);
    Teleport1KeyPlaced->visible = true;
    solveQuest("GetTeleportKey1-PlaceTeleportKey1");
    particles_[0]->setActive(true);
    setUsable({TeleportPlatform1Zoom, Teleport0, Teleport1}, true);
}

// A cube that opens nothing stays loose in the slot, to be taken back.
void Teleports::placeCube(int k, int cube, const Code& code) {
    const Slot& slot = slots[k];
    removeUsedItem();
    slot.placed->visible = true;
    placedCubeIndex[k] = cube;
    showCode(code, slot.marks);

    for (int m = 0; m < slotCount; ++m) {
        const Destination& destination = destinations[m];
        // Each place can be opened once: a second cube with the same code finds its camera already
        // among the targets and stays loose.
        if (!matches(code, destination.code) || contains(teleportTarget, destination.camera.get())) continue;
        // A cube that opened a way can no longer be taken back.
        slot.placed->usable = false;
        stampNow(slot.placed);
        setUsable({slot.zoom, slot.pad}, true);
        particles_[firstSlotParticles + k]->setActive(true);
        // The near end goes by slot and the far end by destination. If the code for camPlatoe2 is
        // put into the third slot, k is 2 and m is 0, and particles 3 and 4 light up.
        particles_[firstPairParticles + m]->setActive(true);
        solveQuest(destination.quest);
        teleportTarget[k] = destination.camera;
    }
}

void Teleports::followWayBack() {
    const bool onPlatform = isAtAny({camPlatoe1, camPlatoe2, camPlatoe3, camPlatoe4, camPlatoe5, camNotePlatoe});
    fade.coverWayBack(onPlatform, isAtAny({cam1TeleportPuzzle, camTemple1TeleCtrl, camTemple1Roof, camTemple1}));
    // Remembers the last platform stood on after it is left. Coming back from camPlatoe2 to
    // camTemple1 therefore keeps its fade, while coming from camPlatoe1 stops it.
    if (onPlatform) teleportBacktrackCamera = getCurrentCamera();
    // From the first platform one walks into the temple.
    if (camPlatoe1 == teleportBacktrackCamera && isAt(camTemple1)) fade.stop();
}

}  // namespace vellaro::Level125
