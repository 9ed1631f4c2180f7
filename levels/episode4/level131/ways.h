// Where a tap takes the player in level 131, and what is heard on the way.
#pragma once

#include "levels/episode4/level131/objects.h"

namespace vellaro::LevelBase131 {

// A row pairs the thing tapped with the camera it leads to. The third field holds the stops in
// between and is empty in every row but the portal's. camPlateau01 and camPlateau02 have no row
// here, though walks below sets out from both.
inline const Zoom zooms[] = {
    {zoomPlateau00, camPlateau00, {}, 2},
    {zoomA, camA, {}, 2},
    {zoomBdoor, camBdoor, {}, 2},
    {zoomBroom, camBroom, {}, 2},
    {zoomBlift, camBlift, {}, 2},
    {zoomC, camC, {}, 2},
    {zoomDdoor, camDdoor, {}, 2},
    {zoomDroom, camDroom, {}, 2},
    {zoomDlift, camDlift, {}, 2},
    {zoomE, camE, {}, 2},
    {zoomFdoor, camFdoor, {}, 2},
    {zoomFlever, camFlever, {}, 2},
    {zoomFlift, camFlift, {}, 2},
    {zoomG, camG, {}, 2},
    {zoomPortal, camPortal, {viaPortal0, viaPortal1}, 2},
};

// A row reads from, to, sound, and the empty first field stands for the arrival at camMain. The
// ways branch: camPlateau00 leads on to camA and camBdoor, camFlever to camFlift and camG. Each
// step is listed in one direction only.
inline const Walk walks[] = {
    {{}, camMain, AudioLib::footstepsLeaves},
    {camMain, camPlateau00, AudioLib::footstepsStone},
    {camPlateau00, camA, AudioLib::footstepsStone},
    {camPlateau00, camBdoor, AudioLib::footstepsStone},
    {camBdoor, camBroom, AudioLib::footstepsLeaves},
    {camBroom, camBlift, AudioLib::footstepsLeaves},
    {camPlateau01, camC, AudioLib::footstepsStone},
    {camPlateau01, camDdoor, AudioLib::footstepsStone},
    {camDdoor, camDroom, AudioLib::footstepsStone},
    {camDroom, camDlift, AudioLib::footstepsStone},
    {camPlateau02, camE, AudioLib::footstepsStone},
    {camPlateau02, camFdoor, AudioLib::footstepsStone},
    {camFdoor, camFlever, AudioLib::footstepsStone},
    {camFlever, camFlift, AudioLib::footstepsStone},
    {camFlever, camG, AudioLib::footstepsStone},
    {camFlift, camPortal, AudioLib::footstepsStone},
    {camPortal, camThroughPortal, AudioLib::footstepsStone},
};

}  // namespace vellaro::LevelBase131
