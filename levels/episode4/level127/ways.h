// Where a tap takes the player in level 127, and what is heard on the way.
#pragma once

#include "levels/episode4/level127/objects.h"

namespace vellaro::LevelBase127 {

// Each entry joins a tapped element to the view it leads to, with any views passed on the way in
// the braces. Three views have two entries: camH2Roof, camH3B1 and camH4X2 can each be reached
// directly or, by the Alt element, through a view between. Some of the elements start unusable and
// wait for the script to open them. camMain has no entry, because the level's init pushes it.
inline const Zoom zooms[] = {
    {zoomX1, camX1, {}, 2},
    {zoomPanel, camPanel, {}, 2},
    {zoomCross00, camCross00, {}, 2},
    {zoomH1Door, camH1Door, {}, 2},
    {zoomH2Door, camH2Door, {}, 2},
    {zoomCross01, camCross01, {}, 2},
    {zoomH2A3, camH2A3, {}, 2},
    {zoomH1Floor, camH1Floor, {}, 2},
    {zoomH1A2, camH1A2, {}, 2},
    {zoomH1Roof, camH1Roof, {viaH1Roof0, viaH1Roof1}, 2},
    {zoomH1Lever, camH1Lever, {}, 2},
    {zoomH2Roof, camH2Roof, {}, 2},
    {zoomH2RoofAlt, camH2Roof, {viaH2Roof0}, 2},
    {zoomH2Pond, camH2Pond, {}, 2},
    {zoomH4Roof, camH4Roof, {viaH4Roof0}, 2},
    {zoomH4X2, camH4X2, {}, 2},
    {zoomH3Roof, camH3Roof, {viaH3Roof0}, 2},
    {zoomH3B1, camH3B1, {}, 2},
    {zoomPortal, camPortal, {viaPortal0, viaPortal1}, 2},
    {zoomH3Door, camH3Door, {}, 2},
    {zoomH4Door, camH4Door, {}, 2},
    {zoomPortalKey, camPortalKey, {viaPortalKey0}, 2},
    {zoomH3B1Alt, camH3B1, {viaH3Roof0alt}, 2},
    {zoomH4X2Alt, camH4X2, {viaH4X2}, 2},
    {zoomH3B2, camH3B2, {}, 2},
    {zoomH4B3, camH4B3, {}, 2},
};

// The sound belongs to the pair of views, not to the place arrived at. camH1Lever, camH2Pond,
// camH3B1 and camH4X2 are each reached over leaves from the street and over stone from a roof, and
// so appear twice. The entry with an empty start is the arrival at camMain. Views that are only
// passed through are not listed: a walk is named by its two ends.
inline const Walk walks[] = {
    {{}, camMain, AudioLib::footstepsLeaves},
    {camMain, camPanel, AudioLib::footstepsLeaves},
    {camMain, camX1, AudioLib::footstepsLeaves},
    {camX1, camPanel, AudioLib::footstepsLeaves},
    {camPanel, camCross00, AudioLib::footstepsLeaves},
    {camCross00, camCross01, AudioLib::footstepsLeaves},
    {camCross01, camPortalKey, AudioLib::footstepsLeaves},
    {camCross00, camH1Lever, AudioLib::footstepsLeaves},
    {camCross00, camH2Pond, AudioLib::footstepsLeaves},
    {camCross01, camH3B1, AudioLib::footstepsLeaves},
    {camCross01, camH4X2, AudioLib::footstepsLeaves},
    {camCross00, camH1Door, AudioLib::footstepsLeaves},
    {camCross00, camH2Door, AudioLib::footstepsLeaves},
    {camCross01, camH3Door, AudioLib::footstepsLeaves},
    {camCross01, camH4Door, AudioLib::footstepsLeaves},
    {camH1Door, camH1Floor, AudioLib::footstepsStone},
    {camH2Door, camH2A3, AudioLib::footstepsStone},
    {camH3Door, camH3B2, AudioLib::footstepsStone},
    {camH4Door, camH4B3, AudioLib::footstepsStone},
    {camH1Floor, camH1A2, AudioLib::footstepsStone},
    {camH1Floor, camH1Roof, AudioLib::footstepsStone},
    {camH1Roof, camH1Lever, AudioLib::footstepsStone},
    {camH1Lever, camH2Roof, AudioLib::footstepsStone},
    {camH2Roof, camH2Pond, AudioLib::footstepsStone},
    {camH2Roof, camH4Roof, AudioLib::footstepsStone},
    {camH4Roof, camH4X2, AudioLib::footstepsStone},
    {camH4Roof, camH3Roof, AudioLib::footstepsStone},
    {camH3Roof, camH3B1, AudioLib::footstepsStone},
    {camH3Roof, camPortal, AudioLib::footstepsStone},
    {camPortal, camThroughPortal, AudioLib::footstepsStone},
};

}  // namespace vellaro::LevelBase127
