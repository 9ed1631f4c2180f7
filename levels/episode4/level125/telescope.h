// The telescope on the roof: a second camera, far off before the mountain, whose picture the viewer shows.
#pragma once

#include "levels/episode4/level125/objects.h"

namespace vellaro::Level125 {

struct Telescope {
    // How far the view has been panned, in units of drag.
    float telescopeViewerX = 0, telescopeViewerY = 0;
    Vector3 telescopeCameraStartPos;

    void init();
    void drag();
    void record(Archive& archive) { archive(telescopeViewerX, telescopeViewerY, telescopeCameraStartPos); }
};

}  // namespace vellaro::Level125
