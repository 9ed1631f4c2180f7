// The scene objects of level 59. Their order is that of the save file.
#pragma once

#include "levels/common/level.h"

namespace vellaro::LevelBase59 {

using namespace LevelScript;

// Shared by the ship, the launch site and the moon, which all live in one scene. flight.cpp moves
// its elements by these names.
inline ObjectTable objects;

inline const SceneElement outZoom2{objects, "outZoom2"};
inline const SceneElement camMoon2{objects, "camMoon2"};
// Outermost of a nest of empties: shaker 3 holds shaker 2, which holds shaker 1, which holds the
// cameras. A shake of an outer one is passed on to all within, so take-off can use empShaker2 and
// the landing empShaker3 without disturbing each other.
inline const SceneElement empShaker3{objects, "empShaker3"};
inline const SceneElement empShaker2{objects, "empShaker3.empShaker2"};
inline const SceneElement empShaker1{objects, "empShaker3.empShaker2.empShaker1"};
// Hangs directly on empShaker1, as do the roto, engine and ship cameras below. They are shaken but
// not carried along by empAnim2 or empAnim1.
inline const SceneElement camWindow{objects, "empShaker3.empShaker2.empShaker1.camWindow"};
// Its run is the measure of the approach: past 0.8 the touchdown begins, and its end counts as the
// landing.
inline const SceneElement empAnim2{objects, "empShaker3.empShaker2.empShaker1.empAnim2"};
inline const SceneElement camTEST{objects, "empShaker3.empShaker2.empShaker1.empAnim2.camTEST"};
// Stamped by takeOff, and that stamp is what tookOff asks for.
inline const SceneElement empAnim1{objects, "empShaker3.empShaker2.empShaker1.empAnim2.empAnim1"};
// Innermost of the nest, so it adds up both animations and all three shakers. Both takeOff and
// flyToMoon show the flight through it.
inline const SceneElement camAnim1{objects, "empShaker3.empShaker2.empShaker1.empAnim2.empAnim1.camAnim1"};
inline const SceneElement camRoto1{objects, "empShaker3.empShaker2.empShaker1.camRoto1"};
inline const SceneElement camRoto2{objects, "empShaker3.empShaker2.empShaker1.camRoto2"};
inline const SceneElement camEngine2{objects, "empShaker3.empShaker2.empShaker1.camEngine2"};
inline const SceneElement camEngine1{objects, "empShaker3.empShaker2.empShaker1.camEngine1"};
inline const SceneElement camShip{objects, "empShaker3.empShaker2.empShaker1.camShip"};
inline const SceneElement camMoon{objects, "camMoon"};
inline const SceneElement outZoom{objects, "outZoom"};
// Made visible only at touchdown. Its stamp also marks that the touchdown has taken place, so
// stamping it elsewhere would suppress that stage.
inline const SceneElement moonFloor{objects, "moonFloor"};
inline const SceneElement camVias{objects, "camVias"};
inline const SceneElement door2{objects, "door2"};
inline const SceneElement door1{objects, "door1"};
// Parent of the ceiling, the start buttons, the panel buttons, the handles and the lever zooms.
// Its own sound is stopped at take-off.
inline const SceneElement spaceShit{objects, "spaceShit"};
// All six ceiling parts are stamped together at take-off. The first three also hold sounds for the
// flight, so removing one of those would take a sound with it.
inline const SceneElement celling6{objects, "spaceShit.celling6"};
inline const SceneElement celling5{objects, "spaceShit.celling5"};
inline const SceneElement celling4{objects, "spaceShit.celling4"};
inline const SceneElement celling3{objects, "spaceShit.celling3"};
inline const SceneElement celling2{objects, "spaceShit.celling2"};
inline const SceneElement celling1{objects, "spaceShit.celling1"};
inline const SceneElement engineRiser1{objects, "spaceShit.engineRiser1"};
inline const SceneElement engineRiser2{objects, "spaceShit.engineRiser2"};
inline const SceneElement empStart{objects, "spaceShit.empStart"};
inline const SceneElement buttonFly{objects, "spaceShit.empStart.buttonFly"};
// The start buttons are listed 4, 5, 6, 1, 2, 3, so their place here is not their number.
inline const SceneElement startB4{objects, "spaceShit.empStart.startB4"};
inline const SceneElement startB5{objects, "spaceShit.empStart.startB5"};
inline const SceneElement startB6{objects, "spaceShit.empStart.startB6"};
inline const SceneElement startB1{objects, "spaceShit.empStart.startB1"};
inline const SceneElement startB2{objects, "spaceShit.empStart.startB2"};
inline const SceneElement startB3{objects, "spaceShit.empStart.startB3"};
// Sits beside empStart, not under it, and its name does not begin with btn as those of btnList do.
inline const SceneElement hiderBtn{objects, "spaceShit.hiderBtn"};
inline const SceneElement engineHandle2{objects, "spaceShit.engineHandle2"};
inline const SceneElement engineHandle1{objects, "spaceShit.engineHandle1"};
inline const SceneElement roto2{objects, "spaceShit.roto2"};
inline const SceneElement roto1{objects, "spaceShit.roto1"};
inline const SceneElement empButtons{objects, "spaceShit.empButtons"};
// These run 6, 5, 9, 8, 7, 1, 2, 3, 4, 10. Sorting them would change the order that saves rely on.
inline const SceneElement btn6{objects, "spaceShit.empButtons.btn6"};
inline const SceneElement btn5{objects, "spaceShit.empButtons.btn5"};
inline const SceneElement btn9{objects, "spaceShit.empButtons.btn9"};
inline const SceneElement btn8{objects, "spaceShit.empButtons.btn8"};
inline const SceneElement btn7{objects, "spaceShit.empButtons.btn7"};
inline const SceneElement btn1{objects, "spaceShit.empButtons.btn1"};
inline const SceneElement btn2{objects, "spaceShit.empButtons.btn2"};
inline const SceneElement btn3{objects, "spaceShit.empButtons.btn3"};
inline const SceneElement btn4{objects, "spaceShit.empButtons.btn4"};
inline const SceneElement btn10{objects, "spaceShit.empButtons.btn10"};
// The window's zoom stands in the middle of the four lever zooms, which are out of number order as
// well.
inline const SceneElement lever4Zoom{objects, "spaceShit.lever4Zoom"};
inline const SceneElement lever2Zoom{objects, "spaceShit.lever2Zoom"};
inline const SceneElement windowZoom{objects, "spaceShit.windowZoom"};
inline const SceneElement lever3Zoom{objects, "spaceShit.lever3Zoom"};
inline const SceneElement lever1Zoom{objects, "spaceShit.lever1Zoom"};
inline const SceneElement camPanel{objects, "camPanel"};
inline const SceneElement goClickZoom{objects, "goClickZoom"};
inline const SceneElement goShipZoom{objects, "goShipZoom"};
inline const SceneElement camVia1{objects, "camVia1"};
inline const SceneElement camVia2{objects, "camVia2"};
inline const SceneElement camInside{objects, "camInside"};
inline const SceneElement go4Zoom{objects, "go4Zoom"};
inline const SceneElement go3Zoom{objects, "go3Zoom"};
inline const SceneElement go2Zoom{objects, "go2Zoom"};
inline const SceneElement go1Zoom{objects, "go1Zoom"};
// The four path pieces belong to the ground left behind; they are hidden through pathList once the
// ship has come to rest.
inline const SceneElement path3{objects, "path3"};
inline const SceneElement path2{objects, "path2"};
inline const SceneElement path1{objects, "path1"};
inline const SceneElement path4{objects, "path4"};
inline const SceneElement camAdvance3{objects, "camAdvance3"};
inline const SceneElement camAdvance2{objects, "camAdvance2"};
inline const SceneElement camAdvance1{objects, "camAdvance1"};
// Stamped in flyToMoon together with empAnim2 but with a rate of its own, so the two are separate
// runs.
inline const SceneElement moon{objects, "moon"};
// Its run times the first leg: past 0.3 the take-off shaking stops, past 0.5 the sky starts to
// darken, and at the end it is hidden.
inline const SceneElement world{objects, "world"};
inline const SceneElement buttonPath{objects, "world.buttonPath"};
// This and open2 are children of world and so drop away with it, while takeOff also gives them a
// run of their own.
inline const SceneElement open1{objects, "world.open1"};
inline const SceneElement open2{objects, "world.open2"};
inline const SceneElement camMain{objects, "camMain"};

// A list is given the table and the stem its members share, here that of btn1 to btn10. The stem
// is matched by name, so renaming a button can affect the list without an error from the compiler.
inline const SceneList btnList{objects, "btn"};
inline const SceneList startBList{objects, "startB"};
inline const SceneList rotoList{objects, "roto"};
// Used by the flight to hide path1 to path4 in one call.
inline const SceneList pathList{objects, "path"};

}  // namespace vellaro::LevelBase59
