// The secret level of the second episode: a grave and its lanterns, only to be looked at. There is no end but the menu.
#include "levels/special/level20/objects.h"

namespace vellaro::Level20 {
namespace {

using namespace LevelBase20;

const Zoom zooms[] = {{lanternZoom, camLanterns}, {graveZoom, camGrave}};

}  // namespace

void init() {
    objects.initLevel();
    pushCamera(camMain);
}

// On every event, so the camera sets off as the finger comes down.
void processEvent(InteractionEventType) { followZooms(zooms); }

}  // namespace vellaro::Level20
