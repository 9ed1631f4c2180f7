// The scene objects of level 118. Their order is that of the save file.
#pragma once

#include "levels/common/level.h"

namespace vellaro::LevelBase118 {

using namespace LevelScript;

// One table is shared by all source files that include this header, since it is inline. It has to
// stand above the elements, which take it in their constructors and so need it to be built first.
inline ObjectTable objects;

// The string names the object in the scene, while the variable is only the name used in code. As
// the order is that of the save, inserting, removing or sorting lines shifts the entries that
// follow.
inline const SceneElement note2Rubble{objects, "note2Rubble"};
inline const SceneElement keyPedestal{objects, "keyPedestal"};
// A dot in the path leads from a parent to its child, and the variable takes the last part alone.
// A child stands below its parent throughout this list.
inline const SceneElement note3{objects, "keyPedestal.note3"};
inline const SceneElement keyPickUp{objects, "keyPedestal.keyPickUp"};
inline const SceneElement camRockCinema{objects, "camRockCinema"};
inline const SceneElement Cube{objects, "Cube"};
inline const SceneElement RockPropR{objects, "RockPropR"};
inline const SceneElement RockPropL{objects, "RockPropL"};
inline const SceneElement Levers_door{objects, "Levers_door"};
inline const SceneElement Lever0{objects, "Levers_door.Lever0"};
inline const SceneElement Lever1{objects, "Levers_door.Lever1"};
inline const SceneElement Lever2{objects, "Levers_door.Lever2"};
inline const SceneElement camViaBall{objects, "camViaBall"};
// Not to be confused with EnterZoom further down: the two are separate objects with separate
// entries.
inline const SceneElement EntryZoom{objects, "EntryZoom"};
// Level 117 uses this name as well, along with others such as keyPickUp and portalEnergy. The
// namespaces keep them apart, so a source file should open only one level's namespace, or such
// names become ambiguous.
inline const SceneElement camMain{objects, "camMain"};
inline const SceneElement keyArea{objects, "keyArea"};
inline const SceneElement Spinner_base{objects, "Spinner_base"};
// Numbered objects do not stand in the order of their numbers: here 1 comes before 0. Don't work
// out a number from a position in this list.
inline const SceneElement Gear1{objects, "Spinner_base.Gear1"};
inline const SceneElement Gea2{objects, "Spinner_base.Gea2"};
inline const SceneElement Gear0{objects, "Spinner_base.Gear0"};
inline const SceneElement Spinner_wheel{objects, "Spinner_base.Spinner_wheel"};
// Two levels deep: the lever and Spinner_break are children of the wheel, whereas the gears and
// keyBase hang directly under Spinner_base.
inline const SceneElement Spinner_lever{objects, "Spinner_base.Spinner_wheel.Spinner_lever"};
inline const SceneElement Spinner_break{objects, "Spinner_base.Spinner_wheel.Spinner_break"};
inline const SceneElement keyBase{objects, "Spinner_base.keyBase"};
// The key in its place is a different object from keyPickUp, which sits under keyPedestal, so each
// has its own state.
inline const SceneElement keyPlaced{objects, "Spinner_base.keyBase.keyPlaced"};
inline const SceneElement camRoomLeft{objects, "camRoomLeft"};
inline const SceneElement EnterZoom{objects, "EnterZoom"};
inline const SceneElement camViaLeft2{objects, "camViaLeft2"};
// The way points run 4, 3, 2, 1 on the right and 2, 4, 3, 1 in the centre. A camera path has to
// list them by name in the order wanted, not copy the order found here.
inline const SceneElement camViaRight4{objects, "camViaRight4"};
inline const SceneElement camViaRight3{objects, "camViaRight3"};
inline const SceneElement camViaRight2{objects, "camViaRight2"};
inline const SceneElement camViaCenter2{objects, "camViaCenter2"};
inline const SceneElement camViaRight1{objects, "camViaRight1"};
inline const SceneElement camViaLeft1{objects, "camViaLeft1"};
inline const SceneElement camViaCenter4{objects, "camViaCenter4"};
inline const SceneElement camViaCenter3{objects, "camViaCenter3"};
inline const SceneElement camViaCenter1{objects, "camViaCenter1"};
inline const SceneElement camBall{objects, "camBall"};
inline const SceneElement PortalZoom{objects, "PortalZoom"};
inline const SceneElement BallZoom{objects, "BallZoom"};
inline const SceneElement portalKeyPickUp{objects, "portalKeyPickUp"};
inline const SceneElement CenterZoom{objects, "CenterZoom"};
inline const SceneElement RightZoom{objects, "RightZoom"};
inline const SceneElement LeftZoom{objects, "LeftZoom"};
inline const SceneElement ColumnRotate{objects, "ColumnRotate"};
inline const SceneElement camRight{objects, "camRight"};
inline const SceneElement camLeft{objects, "camLeft"};
inline const SceneElement camCenter{objects, "camCenter"};
inline const SceneElement camEntrance{objects, "camEntrance"};
inline const SceneElement camPortal{objects, "camPortal"};
inline const SceneElement Entrance{objects, "Entrance"};
inline const SceneElement Plane{objects, "Plane"};
// An underscore does not make a parent. Circle1 to Circle3 are children of Ball_door, not of this
// object, and Ball is no child of Ball_door either.
inline const SceneElement Circle_door{objects, "Circle_door"};
inline const SceneElement Ball_door{objects, "Ball_door"};
inline const SceneElement Circle2{objects, "Ball_door.Circle2"};
inline const SceneElement Circle2Target{objects, "Ball_door.Circle2.Circle2Target"};
inline const SceneElement Circle1{objects, "Ball_door.Circle1"};
inline const SceneElement Circle1Target{objects, "Ball_door.Circle1.Circle1Target"};
inline const SceneElement Circle3{objects, "Ball_door.Circle3"};
inline const SceneElement Circle3Target{objects, "Ball_door.Circle3.Circle3Target"};
inline const SceneElement Ball{objects, "Ball"};
inline const SceneElement camThroughPortal{objects, "camThroughPortal"};
// Written with a capital here, as is PortalKeyTarget, while level 117 has portal and
// portalKeyTarget. Code carried over from there has to be adapted, since C++ tells the two
// spellings apart.
inline const SceneElement Portal{objects, "Portal"};
inline const SceneElement portalEnergy{objects, "Portal.portalEnergy"};
inline const SceneElement portalKeyPlaced{objects, "Portal.portalKeyPlaced"};
inline const SceneElement PortalKeyTarget{objects, "Portal.PortalKeyTarget"};
inline const SceneElement treeWhite10{objects, "treeWhite10"};
inline const SceneElement Pillar{objects, "Pillar"};
inline const SceneElement Pot10{objects, "Pot10"};
// The children of Pot10 begin with Pot1_, and those of Pot20 with Pot2_, but the other pots repeat
// their full name, as in Pot11_0. A path put together from the parent's name would therefore miss
// these two groups.
inline const SceneElement Pot1_0{objects, "Pot10.Pot1_0"};
inline const SceneElement Pot1_1{objects, "Pot10.Pot1_1"};
inline const SceneElement Pot1_2{objects, "Pot10.Pot1_2"};
inline const SceneElement Pot11{objects, "Pot11"};
inline const SceneElement Pot11_0{objects, "Pot11.Pot11_0"};
inline const SceneElement Pot11_1{objects, "Pot11.Pot11_1"};
inline const SceneElement Pot11_2{objects, "Pot11.Pot11_2"};
inline const SceneElement Pot12{objects, "Pot12"};
inline const SceneElement Pot12_0{objects, "Pot12.Pot12_0"};
inline const SceneElement Pot12_1{objects, "Pot12.Pot12_1"};
inline const SceneElement Pot12_2{objects, "Pot12.Pot12_2"};
inline const SceneElement Pot20{objects, "Pot20"};
inline const SceneElement Pot2_0{objects, "Pot20.Pot2_0"};
inline const SceneElement Pot2_1{objects, "Pot20.Pot2_1"};
inline const SceneElement Pot2_2{objects, "Pot20.Pot2_2"};
// The pots differ in their number of parts: Pot20, Pot21 and Pot41 have four, the others three. A
// loop over them needs a length for each pot.
inline const SceneElement Pot2_3{objects, "Pot20.Pot2_3"};
inline const SceneElement Pot21{objects, "Pot21"};
inline const SceneElement Pot21_0{objects, "Pot21.Pot21_0"};
inline const SceneElement Pot21_1{objects, "Pot21.Pot21_1"};
inline const SceneElement Pot21_2{objects, "Pot21.Pot21_2"};
inline const SceneElement Pot21_3{objects, "Pot21.Pot21_3"};
inline const SceneElement Pot31{objects, "Pot31"};
inline const SceneElement Pot31_0{objects, "Pot31.Pot31_0"};
inline const SceneElement Pot31_1{objects, "Pot31.Pot31_1"};
inline const SceneElement Pot31_2{objects, "Pot31.Pot31_2"};
inline const SceneElement Pot40{objects, "Pot40"};
inline const SceneElement Pot40_0{objects, "Pot40.Pot40_0"};
inline const SceneElement Pot40_1{objects, "Pot40.Pot40_1"};
// Pot40 goes from 1 to 3 without a 2, so the last digit cannot serve as an index into its three
// parts.
inline const SceneElement Pot40_3{objects, "Pot40.Pot40_3"};
inline const SceneElement Pot41{objects, "Pot41"};
inline const SceneElement Pot41_0{objects, "Pot41.Pot41_0"};
inline const SceneElement Pot41_1{objects, "Pot41.Pot41_1"};
inline const SceneElement Pot41_2{objects, "Pot41.Pot41_2"};
inline const SceneElement Pot41_3{objects, "Pot41.Pot41_3"};
// Only note1 and note2 stand at the top level; note3 is a child of keyPedestal.
inline const SceneElement note1{objects, "note1"};
inline const SceneElement note2{objects, "note2"};
// The last single element. One added after it leaves the positions of those above unchanged.
inline const SceneElement SpadeInventory{objects, "SpadeInventory"};

// The lists take a bare word instead of a path. The circles are declared above in the order 2, 1,
// 3, so check which element an index gives before relying on it.
inline const SceneList CircleList{objects, "Circle"};
inline const SceneList LeverList{objects, "Lever"};

}  // namespace vellaro::LevelBase118
