// The scene objects of level 64. Their order is that of the save file.
#pragma once

#include "levels/common/level.h"

namespace vellaro::LevelBase64 {

using namespace LevelScript;

// Inline makes one table serve every file that includes this header. It must stay above the
// constants, because they are handed the table as they are constructed, in the order written here.
inline ObjectTable objects;

// A row of the script's zooms pairs this with camMiddleVia, and flyZoom with camMiddleGo.
inline const SceneElement flyZoom2{objects, "flyZoom2"};
inline const SceneElement camMiddleGo{objects, "camMiddleGo"};
// Leads to camPortalInside through the script's zooms.
inline const SceneElement continueZoom{objects, "continueZoom"};
inline const SceneElement flyZoom{objects, "flyZoom"};
// Mind the spelling: this one, and not startZoom or startZoom2, sets the elevator going. A tap on
// it stamps holderElevator at 0.3 and leverElevator at 2.
inline const SceneElement startsZoom{objects, "startsZoom"};
inline const SceneElement startZoom2{objects, "startZoom2"};
inline const SceneElement camMain2{objects, "camMain2"};
inline const SceneElement camPortalInside{objects, "camPortalInside"};
inline const SceneElement NurbsPath{objects, "NurbsPath"};
inline const SceneElement camMain{objects, "camMain"};
inline const SceneElement camPortal{objects, "camPortal"};
inline const SceneElement gateCrossZoom{objects, "gateCrossZoom"};
// Stamped when the puzzle is solved. The stamp also marks the puzzle as over: while it is set, the
// script passes no events to the puzzle, which would otherwise pull its shapes off the open door.
inline const SceneElement doorEntrance{objects, "doorEntrance"};
// The string is a dotted path through the parents, and the constant bears just its last part.
// Renaming or moving a parent in the scene therefore touches the strings of everything beneath it.
inline const SceneElement p2Holder{objects, "doorEntrance.p2Holder"};
// The numbers of the four buttons are not their order in the puzzle: its constructor is given
// p2Button4, p2Button3, p2Button1 and p2Button2.
inline const SceneElement p2Button1{objects, "doorEntrance.p2Holder.p2Button1"};
inline const SceneElement p2Button2{objects, "doorEntrance.p2Holder.p2Button2"};
inline const SceneElement p2Button3{objects, "doorEntrance.p2Holder.p2Button3"};
inline const SceneElement p2Button4{objects, "doorEntrance.p2Holder.p2Button4"};
// Sixteen markers, one for each cell of the script's 4 by 4 grid, whose positions tell the puzzle
// where the cells lie. They stand here in the order of their text, with 10 to 16 between 1 and 2,
// so a marker's number does not give its place in this file.
inline const SceneElement empMoverP2_1{objects, "doorEntrance.p2Holder.empMoverP2_1"};
inline const SceneElement empMoverP2_10{objects, "doorEntrance.p2Holder.empMoverP2_10"};
inline const SceneElement empMoverP2_11{objects, "doorEntrance.p2Holder.empMoverP2_11"};
inline const SceneElement empMoverP2_12{objects, "doorEntrance.p2Holder.empMoverP2_12"};
inline const SceneElement empMoverP2_13{objects, "doorEntrance.p2Holder.empMoverP2_13"};
inline const SceneElement empMoverP2_14{objects, "doorEntrance.p2Holder.empMoverP2_14"};
inline const SceneElement empMoverP2_15{objects, "doorEntrance.p2Holder.empMoverP2_15"};
inline const SceneElement empMoverP2_16{objects, "doorEntrance.p2Holder.empMoverP2_16"};
inline const SceneElement empMoverP2_2{objects, "doorEntrance.p2Holder.empMoverP2_2"};
inline const SceneElement empMoverP2_3{objects, "doorEntrance.p2Holder.empMoverP2_3"};
inline const SceneElement empMoverP2_4{objects, "doorEntrance.p2Holder.empMoverP2_4"};
inline const SceneElement empMoverP2_5{objects, "doorEntrance.p2Holder.empMoverP2_5"};
inline const SceneElement empMoverP2_6{objects, "doorEntrance.p2Holder.empMoverP2_6"};
inline const SceneElement empMoverP2_7{objects, "doorEntrance.p2Holder.empMoverP2_7"};
inline const SceneElement empMoverP2_8{objects, "doorEntrance.p2Holder.empMoverP2_8"};
inline const SceneElement empMoverP2_9{objects, "doorEntrance.p2Holder.empMoverP2_9"};
// p2Mover1 and p2Mover2 are the two shapes of the puzzle. The script registers their game objects
// with it, the first with 0, 1 and the second with 2, 1.
inline const SceneElement p2Mover1{objects, "doorEntrance.p2Holder.p2Mover1"};
inline const SceneElement p2Mover2{objects, "doorEntrance.p2Holder.p2Mover2"};
inline const SceneElement Cube{objects, "Cube"};
inline const SceneElement note2Rock{objects, "note2Rock"};
inline const SceneElement startZoom{objects, "startZoom"};
inline const SceneElement portalGate{objects, "portalGate"};
// Its path runs through portalGate, whereas in level 62 the element of the same name stands at the
// top. The namespaces keep the two apart.
inline const SceneElement zadnji{objects, "portalGate.zadnji"};
inline const SceneElement bottom1ReverseZoom{objects, "bottom1ReverseZoom"};
inline const SceneElement camDoorRight{objects, "camDoorRight"};
inline const SceneElement camLadders2Bot{objects, "camLadders2Bot"};
inline const SceneElement camLadders2Top{objects, "camLadders2Top"};
inline const SceneElement camLadders2Via{objects, "camLadders2Via"};
inline const SceneElement camLaddersBottom{objects, "camLaddersBottom"};
inline const SceneElement camLaddersTop{objects, "camLaddersTop"};
inline const SceneElement camLaddersTurn{objects, "camLaddersTurn"};
inline const SceneElement camMiddleVia{objects, "camMiddleVia"};
inline const SceneElement camP1Action{objects, "camP1Action"};
inline const SceneElement camPuzzleOne{objects, "camPuzzleOne"};
inline const SceneElement camTopBridge{objects, "camTopBridge"};
inline const SceneElement camTower1BottomReverse{objects, "camTower1BottomReverse"};
inline const SceneElement camTowerReverse1{objects, "camTowerReverse1"};
inline const SceneElement camUpReverse{objects, "camUpReverse"};
inline const SceneElement camUpReverse2{objects, "camUpReverse2"};
inline const SceneElement doorFrontRight{objects, "doorFrontRight"};
inline const SceneElement empRoomLDoor{objects, "empRoomLDoor"};
inline const SceneElement roomLDoor{objects, "empRoomLDoor.roomLDoor"};
inline const SceneElement handle{objects, "empRoomLDoor.roomLDoor.handle"};
inline const SceneElement empRoomRDoor{objects, "empRoomRDoor"};
inline const SceneElement roomRDoor{objects, "empRoomRDoor.roomRDoor"};
// MultiMovePuzzle has an Empty as well. The script writes that one with its class name, so the two
// do not clash.
inline const SceneElement Empty{objects, "Empty"};
inline const SceneElement goInHouseZoom{objects, "goInHouseZoom"};
inline const SceneElement goInStartLeftZoom{objects, "goInStartLeftZoom"};
// Its run is the elevator's ride. When the run ends, the script sends leverElevator back.
inline const SceneElement holderElevator{objects, "holderElevator"};
// The level opens on this camera, which init() pushes. Its path places it under holderElevator,
// beside the elevator itself.
inline const SceneElement camInElevator{objects, "holderElevator.camInElevator"};
inline const SceneElement elevator{objects, "holderElevator.elevator"};
// Stamped at 2 when the ride starts and at -3 when it ends; the negative speed returns it.
inline const SceneElement leverElevator{objects, "holderElevator.elevator.leverElevator"};
inline const SceneElement house1{objects, "house1"};
inline const SceneElement doorMech{objects, "doorMech"};
inline const SceneElement doorMechL{objects, "doorMech.doorMechL"};
inline const SceneElement doorMechR{objects, "doorMech.doorMechR"};
// Unlike doorMechL and doorMechR, this and doorMechRMove have paths of their own and are not under
// doorMech.
inline const SceneElement doorMechLMove{objects, "doorMechLMove"};
inline const SceneElement doorMechRMove{objects, "doorMechRMove"};
inline const SceneElement house2{objects, "house2"};
inline const SceneElement doorHouseR{objects, "doorHouseR"};
inline const SceneElement keyHolder{objects, "keyHolder"};
inline const SceneElement keyHolder2{objects, "keyHolder2"};
inline const SceneElement keyOutTake{objects, "keyOutTake"};
inline const SceneElement note2{objects, "note2"};
inline const SceneElement pot6{objects, "pot6"};
inline const SceneElement pot6_1{objects, "pot6.pot6_1"};
inline const SceneElement pot6_2{objects, "pot6.pot6_2"};
inline const SceneElement pot6_3{objects, "pot6.pot6_3"};
inline const SceneElement pot6_4{objects, "pot6.pot6_4"};
inline const SceneElement sRZoom1{objects, "sRZoom1"};
inline const SceneElement startRightOutZoom{objects, "startRightOutZoom"};
inline const SceneElement topGoDownZoom{objects, "topGoDownZoom"};
inline const SceneElement upReverse1Zoom{objects, "upReverse1Zoom"};

// Takes the prefix that the sixteen markers share. The script reads it at row * 4 + column, so row
// 1, column 3 is entry 7, and the last cell needs entry 15. A marker added or dropped without
// changing the grid would upset that match.
inline const SceneList empMoverP2_List{objects, "empMoverP2_"};

}  // namespace vellaro::LevelBase64
