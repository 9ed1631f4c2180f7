// The far side. Nothing is left to solve: a walk from the ash to the orchard, past the last six pages, to the last
// gate.
#include "engine/notes.h"
#include "levels/special/level132/objects.h"
#include "platform/scene/scenes.h"

namespace vellaro::Level132 {
namespace {

using namespace LevelBase132;

const Zoom zooms[] = {
    {zoomCam1, camCam1, {}, 2},
    {zoomCam3, camCam3, {viaCam3}, 2},
    {zoomCam4, camCam4, {viaCam4_0, viaCam4_1}, 2},
    {zoomRocks, camRocks, {}, 2},
    {zoomPillars, camPillars, {}, 2},
    {zoomPortal, camPortal, {viaPortal0, viaPortal1}, 2},
};

const Walk walks[] = {
    {{}, camMain, AudioLib::footstepsGround},           {camMain, camCam1, AudioLib::footstepsGround},
    {camCam1, camCam3, AudioLib::footstepsGround},      {camCam3, camCam4, AudioLib::footstepsGround},
    {camCam4, camRocks, AudioLib::footstepsGround},     {camRocks, camPillars, AudioLib::footstepsGround},
    {camPillars, camPortal, AudioLib::footstepsGround}, {camPortal, camThroughPortal, AudioLib::footstepsGround},
};

// This portal needs no key.
void openPortal() {
    portalParticles = Resources::instantiate("PortalParticlesV4", portalEnergy->gameObject);
    portalParticles->setLocalPosition({0, 0, 0.0399f});
    portalParticles->setLocalEulerAngles({90, 0, 0});
    portal->soundLoop = looping(AudioLib::portalAmbience);
}

void leave() {
    finishLevel(camThroughPortal);
    // Muted, since the engine would start a stopped loop again.
    if (portal->soundLoop.source) portal->soundLoop.source->mute = true;
}

}  // namespace

void init() {
    objects.initLevel();
    camRocks->cameraType = CameraType::LookX50;
    pushCamera(camMain);
    openPortal();
    initWalks(walks);
}

void processEvent(InteractionEventType type) {
    if (type != Up) return;
    followZooms(zooms);
    // The engine knows only the first three notes of a level.
    for (const auto& note : {note4, note5, note6}) {
        if (note->focused) takeNote(note);
    }
    if (portal->focused) leave();
}

}  // namespace vellaro::Level132
