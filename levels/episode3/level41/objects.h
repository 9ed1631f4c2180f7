// The scene objects of level 41. Their order is that of the save file.
#pragma once

#include "levels/common/level.h"

namespace vellaro::LevelBase41 {

using namespace LevelScript;

// Stands above the elements because each takes it in its constructor, and inline variables of one
// header are initialized in the order they are written. Being inline, it is one table for the
// whole program, so the script and the tutorial work on the same elements.
inline ObjectTable objects;

inline const SceneElement camGateAction{objects, "camGateAction"};
// Turned by updateSecret once the temple is open and the first keypad shows secretMask1. Its stamp
// then has two jobs: pressKeypads lets the second keypad respond, and updateSecret goes over to
// checking that keypad instead of the first.
inline const SceneElement pillarRotator{objects, "pillarRotator"};
inline const SceneElement columnRight{objects, "pillarRotator.columnRight"};
inline const SceneElement note3{objects, "pillarRotator.columnRight.note3"};
inline const SceneElement holderRight2{objects, "pillarRotator.columnRight.holderRight2"};
inline const SceneElement p1_1{objects, "pillarRotator.columnRight.holderRight2.p1_1"};
inline const SceneElement p1_2{objects, "pillarRotator.columnRight.holderRight2.p1_2"};
inline const SceneElement p1_3{objects, "pillarRotator.columnRight.holderRight2.p1_3"};
inline const SceneElement p1_4{objects, "pillarRotator.columnRight.holderRight2.p1_4"};
inline const SceneElement p1_5{objects, "pillarRotator.columnRight.holderRight2.p1_5"};
inline const SceneElement p1_6{objects, "pillarRotator.columnRight.holderRight2.p1_6"};
inline const SceneElement p1_7{objects, "pillarRotator.columnRight.holderRight2.p1_7"};
inline const SceneElement p1_8{objects, "pillarRotator.columnRight.holderRight2.p1_8"};
inline const SceneElement holderRight{objects, "pillarRotator.columnRight.holderRight"};
// These run from 8 down to 1, while the other keypad's run upwards. Since the save file follows
// this order, sorting them would put saved values on the wrong buttons.
inline const SceneElement p8{objects, "pillarRotator.columnRight.holderRight.p8"};
inline const SceneElement p7{objects, "pillarRotator.columnRight.holderRight.p7"};
inline const SceneElement p6{objects, "pillarRotator.columnRight.holderRight.p6"};
inline const SceneElement p5{objects, "pillarRotator.columnRight.holderRight.p5"};
inline const SceneElement p4{objects, "pillarRotator.columnRight.holderRight.p4"};
inline const SceneElement p3{objects, "pillarRotator.columnRight.holderRight.p3"};
inline const SceneElement p2{objects, "pillarRotator.columnRight.holderRight.p2"};
inline const SceneElement p1{objects, "pillarRotator.columnRight.holderRight.p1"};
inline const SceneElement buttonsBlocker{objects, "buttonsBlocker"};
inline const SceneElement note2{objects, "note2"};
inline const SceneElement pot07{objects, "pot07"};
inline const SceneElement pot07_3{objects, "pot07.pot07_3"};
inline const SceneElement pot07_2{objects, "pot07.pot07_2"};
inline const SceneElement pot07_1{objects, "pot07.pot07_1"};
inline const SceneElement pot06{objects, "pot06"};
inline const SceneElement pot06_3{objects, "pot06.pot06_3"};
inline const SceneElement pot06_2{objects, "pot06.pot06_2"};
inline const SceneElement pot06_1{objects, "pot06.pot06_1"};
inline const SceneElement pot05{objects, "pot05"};
inline const SceneElement pot05_3{objects, "pot05.pot05_3"};
inline const SceneElement pot05_2{objects, "pot05.pot05_2"};
inline const SceneElement pot05_1{objects, "pot05.pot05_1"};
inline const SceneElement pot04{objects, "pot04"};
inline const SceneElement pot04_1{objects, "pot04.pot04_1"};
inline const SceneElement pot04_2{objects, "pot04.pot04_2"};
inline const SceneElement pot04_3{objects, "pot04.pot04_3"};
inline const SceneElement pot03{objects, "pot03"};
inline const SceneElement pot03_4{objects, "pot03.pot03_4"};
inline const SceneElement pot03_3{objects, "pot03.pot03_3"};
inline const SceneElement pot03_2{objects, "pot03.pot03_2"};
inline const SceneElement pot03_1{objects, "pot03.pot03_1"};
inline const SceneElement pot02{objects, "pot02"};
inline const SceneElement pot02_3{objects, "pot02.pot02_3"};
inline const SceneElement pot02_2{objects, "pot02.pot02_2"};
inline const SceneElement pot02_1{objects, "pot02.pot02_1"};
inline const SceneElement pot01{objects, "pot01"};
inline const SceneElement pot01_3{objects, "pot01.pot01_3"};
inline const SceneElement pot01_2{objects, "pot01.pot01_2"};
inline const SceneElement pot01_1{objects, "pot01.pot01_1"};
inline const SceneElement portalZoom{objects, "portalZoom"};
inline const SceneElement camPortalThrough{objects, "camPortalThrough"};
inline const SceneElement camPortal{objects, "camPortal"};
inline const SceneElement empPuzzle{objects, "empPuzzle"};
inline const SceneElement empHint{objects, "empHint"};
inline const SceneElement camTempleLeftZoom{objects, "empHint.camTempleLeftZoom"};
inline const SceneElement camTempleRightZoom{objects, "camTempleRightZoom"};
inline const SceneElement Empty12{objects, "Empty12"};
// The finger turns only the lid; drag passes what dragRotate returns on to the drawer, so the two
// move together. Once the lid's committed value is past 0.7, openDrawer stamps both and makes the
// lid unusable.
inline const SceneElement wheelLid{objects, "Empty12.wheelLid"};
inline const SceneElement drawer{objects, "drawer"};
inline const SceneElement item_portalKey{objects, "drawer.item_portalKey"};
inline const SceneElement item_portalKeyPlaced{objects, "item_portalKeyPlaced"};
inline const SceneElement wheelLidCenter{objects, "wheelLidCenter"};
inline const SceneElement chestZoom{objects, "chestZoom"};
inline const SceneElement camTempleInsideChest{objects, "camTempleInsideChest"};
// Doubles as the flag that the temple is open: openTemple makes it usable, and updateSecret does
// nothing before that. Making it usable earlier would let the secret pattern work on a closed
// temple.
inline const SceneElement templeDoorZoom{objects, "templeDoorZoom"};
inline const SceneElement camTempleInside{objects, "camTempleInside"};
inline const SceneElement camFinalDoor{objects, "camFinalDoor"};
inline const SceneElement templeZoom{objects, "templeZoom"};
inline const SceneElement templeLeftZoom{objects, "templeLeftZoom"};
inline const SceneElement templeRightZoom{objects, "templeRightZoom"};
inline const SceneElement camTemple{objects, "camTemple"};
inline const SceneElement templeZoom1{objects, "templeZoom1"};
inline const SceneElement overBridge2Zoom{objects, "overBridge2Zoom"};
inline const SceneElement camIce2{objects, "camIce2"};
inline const SceneElement camIce1{objects, "camIce1"};
// Comes into use with iceBlock1 alone, so a tap can come before the bridge is whole. crossBridge
// then goes by the stamp of iceBlock2: to camTemple by way of camIce2 with it, to camIce1 without.
inline const SceneElement overBridgeZoom{objects, "overBridgeZoom"};
inline const SceneElement bridgeZoom{objects, "bridgeZoom"};
inline const SceneElement camBeforeBridge{objects, "camBeforeBridge"};
inline const SceneElement camDoor1{objects, "camDoor1"};
inline const SceneElement Empty{objects, "Empty"};
inline const SceneElement doorEntrance{objects, "Empty.doorEntrance"};
inline const SceneElement handleLeft{objects, "handleLeft"};
// Takes the drag on behalf of handleLeft. raiseIce switches it off when the lever passes 0.5,
// which ends the dragging and also moves the tutorial on to the right lever.
inline const SceneElement handleLeftZoom{objects, "handleLeft.handleLeftZoom"};
inline const SceneElement iceBlock2{objects, "iceBlock2"};
inline const SceneElement iceBlock1{objects, "iceBlock1"};
inline const SceneElement handleRight{objects, "handleRight"};
inline const SceneElement handleRightZoom{objects, "handleRight.handleRightZoom"};
// Once these are stamped, openTemple returns early, so the keypad is free to leave the solving
// pattern for the secret one while the doors stay open.
inline const SceneElement templeDoors{objects, "templeDoors"};
inline const SceneElement p2aB2{objects, "p2aB2"};
inline const SceneElement portalKeyHit{objects, "portalKeyHit"};
inline const SceneElement zadnji{objects, "zadnji"};
inline const SceneElement portalGate{objects, "portalGate"};
inline const SceneElement note1{objects, "note1"};

// checkButtons sets place i of a pattern against place i of this list, so the list must hold at
// least eight buttons. From the solving pattern 10011001 the secret 11101011 is four presses away:
// places 2, 3, 4 and 7.
inline const SceneList pList{objects, "p"};
// pressKeypads counts by the size of `pList` and indexes this list with the same number, so this
// one may not be the shorter.
inline const SceneList p1_List{objects, "p1_"};

}  // namespace vellaro::LevelBase41
