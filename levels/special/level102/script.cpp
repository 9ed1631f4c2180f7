// The first episode's secret level: a ring of pots to break. The engine does all of it.
#include "levels/special/level102/objects.h"

namespace vellaro::Level102 {

using namespace LevelBase102;

void init() {
    objects.initLevel();
    autoCamera->cameraType = CameraType::LookX360;
    pushCamera(autoCamera);
}

}  // namespace vellaro::Level102
