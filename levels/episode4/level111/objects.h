// The scene objects of level 111. Their order is that of the save file.
#pragma once

#include "levels/common/level.h"

namespace vellaro::LevelBase111 {

using namespace LevelScript;

// The handles below take this table as their first argument, so it has to be defined ahead of
// them. Being inline, the table and the handles are one shared set for the script and the
// tutorial, however many sources include this header.
inline ObjectTable objects;

inline const SceneElement camBridge3{objects, "camBridge3"};
inline const SceneElement camBridge2{objects, "camBridge2"};
inline const SceneElement Pot41{objects, "Pot41"};
// A dot in the path leads from parent to child: this is Pot41_3 under Pot41. The children stand in
// the order 3, 1, 2, 0, and sorting them would change the order that the save file goes by.
inline const SceneElement Pot41_3{objects, "Pot41.Pot41_3"};
inline const SceneElement Pot41_1{objects, "Pot41.Pot41_1"};
inline const SceneElement Pot41_2{objects, "Pot41.Pot41_2"};
inline const SceneElement Pot41_0{objects, "Pot41.Pot41_0"};
inline const SceneElement Pot21{objects, "Pot21"};
inline const SceneElement Pot21_3{objects, "Pot21.Pot21_3"};
inline const SceneElement Pot21_2{objects, "Pot21.Pot21_2"};
inline const SceneElement Pot21_1{objects, "Pot21.Pot21_1"};
inline const SceneElement Pot21_0{objects, "Pot21.Pot21_0"};
inline const SceneElement Pot12{objects, "Pot12"};
inline const SceneElement Pot12_2{objects, "Pot12.Pot12_2"};
inline const SceneElement Pot12_1{objects, "Pot12.Pot12_1"};
inline const SceneElement Pot12_0{objects, "Pot12.Pot12_0"};
inline const SceneElement Pot31{objects, "Pot31"};
inline const SceneElement Pot31_2{objects, "Pot31.Pot31_2"};
inline const SceneElement Pot31_1{objects, "Pot31.Pot31_1"};
inline const SceneElement Pot31_0{objects, "Pot31.Pot31_0"};
inline const SceneElement Pot11{objects, "Pot11"};
inline const SceneElement Pot11_2{objects, "Pot11.Pot11_2"};
inline const SceneElement Pot11_1{objects, "Pot11.Pot11_1"};
inline const SceneElement Pot11_0{objects, "Pot11.Pot11_0"};
// The script cuts to this camera when the button panel is solved. It stands in neither the zooms
// nor the walks, so no tap leads here.
inline const SceneElement camPuzzle2RCinema{objects, "camPuzzle2RCinema"};
inline const SceneElement camThroughPortal{objects, "camThroughPortal"};
inline const SceneElement camBridge{objects, "camBridge"};
inline const SceneElement pillarButton{objects, "pillarButton"};
// The constant bears just the last part of the path, so two children of the same name under
// different parents would clash in this namespace.
inline const SceneElement note3Door{objects, "pillarButton.note3Door"};
inline const SceneElement buttonPanel{objects, "pillarButton.buttonPanel"};
// The buttons stand here as 06 to 11 and then 05 down to 00. This is the save order again, so it
// must not be tidied into a rising one.
inline const SceneElement button06{objects, "pillarButton.buttonPanel.button06"};
inline const SceneElement button07{objects, "pillarButton.buttonPanel.button07"};
inline const SceneElement button08{objects, "pillarButton.buttonPanel.button08"};
inline const SceneElement button09{objects, "pillarButton.buttonPanel.button09"};
inline const SceneElement button10{objects, "pillarButton.buttonPanel.button10"};
inline const SceneElement button11{objects, "pillarButton.buttonPanel.button11"};
inline const SceneElement button05{objects, "pillarButton.buttonPanel.button05"};
inline const SceneElement button04{objects, "pillarButton.buttonPanel.button04"};
inline const SceneElement button03{objects, "pillarButton.buttonPanel.button03"};
inline const SceneElement button02{objects, "pillarButton.buttonPanel.button02"};
inline const SceneElement button01{objects, "pillarButton.buttonPanel.button01"};
inline const SceneElement button00{objects, "pillarButton.buttonPanel.button00"};
inline const SceneElement note3{objects, "pillarButton.note3"};
// Its stamp is also the script's record that the dial is solved: from then on the dial can no
// longer be dragged or raise the bridge again.
inline const SceneElement Bridge{objects, "Bridge"};
inline const SceneElement camPuzzle2L{objects, "camPuzzle2L"};
inline const SceneElement zoomPuzzle2L{objects, "zoomPuzzle2L"};
inline const SceneElement camDoor1{objects, "camDoor1"};
inline const SceneElement zoomDoor1{objects, "zoomDoor1"};
inline const SceneElement camPuzzle2R{objects, "camPuzzle2R"};
inline const SceneElement zoomPuzzle2R{objects, "zoomPuzzle2R"};
// The lever sends it up with a stamp of 1 and the raised bridge sends it back with -1. The first
// stamp also locks the lever.
inline const SceneElement puzzle1Pillar{objects, "puzzle1Pillar"};
inline const SceneElement disc{objects, "puzzle1Pillar.disc"};
inline const SceneElement leverBase{objects, "puzzle1Pillar.leverBase"};
inline const SceneElement handle{objects, "puzzle1Pillar.leverBase.handle"};
// Goes out of use together with the handle, once the lever has fired.
inline const SceneElement handleFw{objects, "puzzle1Pillar.leverBase.handleFw"};
inline const SceneElement puzzleFrame{objects, "puzzleFrame"};
inline const SceneElement zoomPortal{objects, "zoomPortal"};
// Out of use from the start of the level until the button panel shows its main pattern.
inline const SceneElement zoomDoor2{objects, "zoomDoor2"};
// Opened by the raising of the bridge. The way to it passes camBridge and camBridge2.
inline const SceneElement zoomPuzzle2{objects, "zoomPuzzle2"};
// Opened by the first door, which makes the chain of the level: door, lever and dial, bridge,
// panel, portal.
inline const SceneElement zoomPuzzle1{objects, "zoomPuzzle1"};
inline const SceneElement camPortal{objects, "camPortal"};
inline const SceneElement camDoor2{objects, "camDoor2"};
inline const SceneElement Plane{objects, "Plane"};
inline const SceneElement camPuzzle2{objects, "camPuzzle2"};
inline const SceneElement camPuzzle1{objects, "camPuzzle1"};
inline const SceneElement firstWall{objects, "firstWall"};
inline const SceneElement firstDoor{objects, "firstWall.firstDoor"};
// The grip by which the first door is dragged. The script tests the focus of this element but
// moves firstDoor, its parent in the path.
inline const SceneElement handleDoor{objects, "firstWall.firstDoor.handleDoor"};
// The first camera that the script pushes, and so the one that the level opens on.
inline const SceneElement camMain{objects, "camMain"};
inline const SceneElement TopFloor{objects, "TopFloor"};
inline const SceneElement portalDoor{objects, "TopFloor.portalDoor"};
inline const SceneElement portal{objects, "portal"};
inline const SceneElement portalKeyPickUp{objects, "portal.portalKeyPickUp"};
inline const SceneElement portalEnergy{objects, "portal.portalEnergy"};
inline const SceneElement portalKeyPlaced{objects, "portal.portalKeyPlaced"};
inline const SceneElement portalKeyTarget{objects, "portal.portalKeyTarget"};
inline const SceneElement note1{objects, "note1"};
inline const SceneElement note2{objects, "note2"};
inline const SceneElement Pot10{objects, "Pot10"};
inline const SceneElement Pot1_0{objects, "Pot10.Pot1_0"};
inline const SceneElement Pot1_1{objects, "Pot10.Pot1_1"};
inline const SceneElement Pot1_2{objects, "Pot10.Pot1_2"};
inline const SceneElement Pot20{objects, "Pot20"};
inline const SceneElement Pot2_0{objects, "Pot20.Pot2_0"};
inline const SceneElement Pot2_1{objects, "Pot20.Pot2_1"};
inline const SceneElement Pot2_2{objects, "Pot20.Pot2_2"};
inline const SceneElement Pot2_3{objects, "Pot20.Pot2_3"};
inline const SceneElement Pot30{objects, "Pot30"};
inline const SceneElement Pot3_0{objects, "Pot30.Pot3_0"};
inline const SceneElement Pot3_1{objects, "Pot30.Pot3_1"};
inline const SceneElement Pot3_2{objects, "Pot30.Pot3_2"};
inline const SceneElement Pot40{objects, "Pot40"};
inline const SceneElement Pot40_0{objects, "Pot40.Pot40_0"};
inline const SceneElement Pot40_3{objects, "Pot40.Pot40_3"};
inline const SceneElement Pot40_1{objects, "Pot40.Pot40_1"};
inline const SceneElement Pot40_2{objects, "Pot40.Pot40_2"};
inline const SceneElement SpadeInventory{objects, "SpadeInventory"};

// The script reads entries 0 to 11 of this list against its twelve-digit patterns, so the order of
// the list decides which button each digit stands for.
inline const SceneList buttonList{objects, "button"};

}  // namespace vellaro::LevelBase111
