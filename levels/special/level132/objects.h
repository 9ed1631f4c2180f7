// The scene objects of level 132. Their order is that of the save file.
#pragma once

#include "levels/common/level.h"

namespace vellaro::LevelBase132 {

using namespace LevelScript;

// One table for the whole program, which init in the script registers before it touches an element
// such as camRocks.
inline ObjectTable objects;

// The script takes note4, note5 and note6 itself on an Up event. The lower three are left to the
// engine, so a page added here with a higher number would need a place in the script's loop as
// well.
inline const SceneElement note6{objects, "note6"};
inline const SceneElement note5{objects, "note5"};
inline const SceneElement note4{objects, "note4"};
inline const SceneElement note3{objects, "note3"};
inline const SceneElement lava2{objects, "lava2"};
inline const SceneElement note2{objects, "note2"};
inline const SceneElement lava1{objects, "lava1"};
// First of the two stops on the way to camPortal. Its partner viaPortal1 comes some lines further
// down, as the order here says nothing about the order of travel.
inline const SceneElement viaPortal0{objects, "viaPortal0"};
inline const SceneElement stonesFrame{objects, "stonesFrame"};
inline const SceneElement zoomPortal{objects, "zoomPortal"};
inline const SceneElement camPillars{objects, "camPillars"};
inline const SceneElement zoomPillars{objects, "zoomPillars"};
// The script gives this camera its own type, LookX50, before the first camera is pushed.
inline const SceneElement camRocks{objects, "camRocks"};
inline const SceneElement zoomRocks{objects, "zoomRocks"};
inline const SceneElement viaPortal1{objects, "viaPortal1"};
inline const SceneElement ground{objects, "ground"};
// Listed before viaCam4_0, yet the script passes viaCam4_0 first and this one second on the way to
// camCam4.
inline const SceneElement viaCam4_1{objects, "viaCam4_1"};
inline const SceneElement viaCam4_0{objects, "viaCam4_0"};
inline const SceneElement camCam4{objects, "camCam4"};
inline const SceneElement zoomCam4{objects, "zoomCam4"};
inline const SceneElement camCam3{objects, "camCam3"};
inline const SceneElement zoomCam3{objects, "zoomCam3"};
inline const SceneElement viaCam3{objects, "viaCam3"};
// The numbered views are 1, 3 and 4. The walk goes from camCam1 straight to camCam3, with viaCam3
// as the stop between them.
inline const SceneElement camCam1{objects, "camCam1"};
// Not the gate that ends the level: the script tests and opens portal, further down.
inline const SceneElement portalBig{objects, "portalBig"};
inline const SceneElement water1Center{objects, "water1Center"};
inline const SceneElement water0{objects, "water0"};
inline const SceneElement water1{objects, "water1"};
inline const SceneElement water2{objects, "water2"};
inline const SceneElement zoomCam1{objects, "zoomCam1"};
inline const SceneElement rock0{objects, "rock0"};
inline const SceneElement BigCliff01{objects, "BigCliff01"};
// The three trees with this ending each have a partner of the same name without it below, and both
// forms are separate elements.
inline const SceneElement treeWhite04Decimate{objects, "treeWhite04Decimate"};
inline const SceneElement treeWhite10Decimate{objects, "treeWhite10Decimate"};
inline const SceneElement treeWhiteL11Decimate{objects, "treeWhiteL11Decimate"};
inline const SceneElement treeWhiteL11{objects, "treeWhiteL11"};
inline const SceneElement treeWhite10{objects, "treeWhite10"};
inline const SceneElement treeWhite04{objects, "treeWhite04"};
inline const SceneElement landMass02{objects, "landMass02"};
inline const SceneElement landMass05{objects, "landMass05"};
inline const SceneElement heap0{objects, "heap0"};
// The first camera pushed, and the only one that the script's walks reach from nowhere.
inline const SceneElement camMain{objects, "camMain"};
inline const SceneElement rockSmall{objects, "rockSmall"};
inline const SceneElement PaintGrassLP0{objects, "PaintGrassLP0"};
inline const SceneElement PaintGrass0{objects, "PaintGrass0"};
inline const SceneElement leaves1{objects, "leaves1"};
inline const SceneElement SpearPlant0{objects, "SpearPlant0"};
inline const SceneElement SpearPlantPot0{objects, "SpearPlantPot0"};
inline const SceneElement ForestBall1{objects, "ForestBall1"};
// Focusing this on an Up event ends the level. It also carries the looping ambience, which the
// script mutes on leaving.
inline const SceneElement portal{objects, "portal"};
inline const SceneElement camPortal{objects, "portal.camPortal"};
// No zoom leads here: finishLevel takes the player to it from camPortal.
inline const SceneElement camThroughPortal{objects, "portal.camThroughPortal"};
// Parent of the portal particles, whose position and angles are set relative to it.
inline const SceneElement portalEnergy{objects, "portal.portalEnergy"};
inline const SceneElement Vulcano2{objects, "Vulcano2"};
inline const SceneElement FlowingLava{objects, "FlowingLava"};
// Far from the other five pages, which stand near the top; the place in the list counts here, not
// the number.
inline const SceneElement note1{objects, "note1"};
inline const SceneElement SpadeInventory{objects, "SpadeInventory"};

}  // namespace vellaro::LevelBase132
