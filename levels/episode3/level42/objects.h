// The scene objects of level 42. Their order is that of the save file.
#pragma once

#include "levels/common/level.h"

namespace vellaro::LevelBase42 {

using namespace LevelScript;

// A table of this level's own, in its own namespace, since both levels use names such as
// `templeZoom` and `note1`. It must stay above the elements, which take it in their constructors.
inline ObjectTable objects;

// A drag counts on the area as well as on the pulley itself. When it is let go past half-way,
// dragPulley makes both unusable, so neither can pull the finished pulley back.
inline const SceneElement leftPulleyArea{objects, "leftPulleyArea"};
inline const SceneElement rightPulleyArea{objects, "rightPulleyArea"};
inline const SceneElement Landscape{objects, "Landscape"};
inline const SceneElement canAnimationStart{objects, "canAnimationStart"};
inline const SceneElement note3{objects, "note3"};
// Set from the finger's travel on the third column: after 50 units it stands at 0.025 * (50 - 30)
// = 0.5. Its stamp ends the counting and makes showPumping show a full glass.
inline const SceneElement doorSecret{objects, "doorSecret"};
inline const SceneElement note2{objects, "note2"};
inline const SceneElement rockMover{objects, "rockMover"};
// The help areas take the drags, and updateLevers asks for their focus, not the levers'. The
// numbers cross over: area 1 moves leverRightStairs and so drives stairs3, area 3 moves
// leverLeftStairs and so drives stairs1.
inline const SceneElement lever3Help{objects, "lever3Help"};
inline const SceneElement lever2Help{objects, "lever2Help"};
inline const SceneElement lever1Help{objects, "lever1Help"};
inline const SceneElement camThroughPortal{objects, "camThroughPortal"};
inline const SceneElement camViaStairs{objects, "camViaStairs"};
inline const SceneElement camLaddersVia2{objects, "camLaddersVia2"};
inline const SceneElement item_Weight{objects, "item_Weight"};
inline const SceneElement doorRight1{objects, "doorRight1"};
inline const SceneElement doorRight2{objects, "doorRight2"};
inline const SceneElement sliderRing4{objects, "doorRight2.sliderRing4"};
inline const SceneElement sliderRing3{objects, "doorRight2.sliderRing3"};
inline const SceneElement sliderRing2{objects, "doorRight2.sliderRing2"};
// With the third and fourth rings in its way and the first two slid out, it stops at 0.365: the
// search runs from the top ring down, so the lowest blocking ring has the last word.
inline const SceneElement ringMover{objects, "doorRight2.ringMover"};
// Its visibility is the record that the disc is in the socket; updateRingMover does nothing
// without it.
inline const SceneElement weightPlaced{objects, "doorRight2.ringMover.weightPlaced"};
inline const SceneElement sliderRing1{objects, "doorRight2.sliderRing1"};
inline const SceneElement camStairsTop{objects, "camStairsTop"};
inline const SceneElement portalHolderRiser{objects, "portalHolderRiser"};
inline const SceneElement item_Portal{objects, "portalHolderRiser.item_Portal"};
inline const SceneElement portalSmallDoor{objects, "portalHolderRiser.portalSmallDoor"};
inline const SceneElement camPortal{objects, "camPortal"};
inline const SceneElement camPortalBottom{objects, "camPortalBottom"};
inline const SceneElement weightPlace{objects, "weightPlace"};
inline const SceneElement camLaddersVia1{objects, "camLaddersVia1"};
inline const SceneElement hintZoom{objects, "hintZoom"};
inline const SceneElement hintDoorRight{objects, "hintDoorRight"};
inline const SceneElement hintDoorLeft{objects, "hintDoorLeft"};
inline const SceneElement camHint{objects, "camHint"};
inline const SceneElement column4{objects, "column4"};
inline const SceneElement column3{objects, "column3"};
inline const SceneElement column2{objects, "column2"};
inline const SceneElement insideRightZoom{objects, "insideRightZoom"};
inline const SceneElement camRightDoor{objects, "camRightDoor"};
inline const SceneElement rightDoorZoom{objects, "rightDoorZoom"};
inline const SceneElement upStairsZoom{objects, "upStairsZoom"};
// Handled apart from the `zooms` table, as tap lets it through only when stairsBuilt finds all
// three blocks at their stops.
inline const SceneElement stairsZoom{objects, "stairsZoom"};
inline const SceneElement leverElevatorRightHolder{objects, "leverElevatorRightHolder"};
inline const SceneElement leverRightStairs{objects, "leverElevatorRightHolder.leverRightStairs"};
inline const SceneElement leverElevatorMidHolder{objects, "leverElevatorMidHolder"};
inline const SceneElement leverMidStairs{objects, "leverElevatorMidHolder.leverMidStairs"};
inline const SceneElement stairs1{objects, "stairs1"};
inline const SceneElement stairs2{objects, "stairs2"};
inline const SceneElement stairs3{objects, "stairs3"};
inline const SceneElement camCourtyard{objects, "camCourtyard"};
inline const SceneElement courtyardZoom{objects, "courtyardZoom"};
inline const SceneElement rightPulley{objects, "rightPulley"};
inline const SceneElement leftPulley{objects, "leftPulley"};
inline const SceneElement templeZoom{objects, "templeZoom"};
inline const SceneElement camTempleVia{objects, "camTempleVia"};
inline const SceneElement camTemple{objects, "camTemple"};
inline const SceneElement camLanterns{objects, "camLanterns"};
inline const SceneElement Roundcube{objects, "Roundcube"};
inline const SceneElement Cylinder{objects, "Cylinder"};
inline const SceneElement Cube{objects, "Cube"};
inline const SceneElement Plane{objects, "Plane"};
inline const SceneElement camBridgeAction{objects, "camBridgeAction"};
inline const SceneElement OBJECTS{objects, "OBJECTS"};
inline const SceneElement bridgeZoom{objects, "bridgeZoom"};
inline const SceneElement camBridge{objects, "camBridge"};
inline const SceneElement camMenu{objects, "camMenu"};
inline const SceneElement lanternZoom{objects, "lanternZoom"};
inline const SceneElement camDoor1{objects, "camDoor1"};
// updatePulleys comes back to this door in every frame once both pulleys are up; the result of
// stampNow keeps the quest from being solved again.
inline const SceneElement doorStart{objects, "doorStart"};
inline const SceneElement leverElevatorLeftHolder{objects, "leverElevatorLeftHolder"};
inline const SceneElement leverLeftStairs{objects, "leverElevatorLeftHolder.leverLeftStairs"};
inline const SceneElement column1{objects, "column1"};
inline const SceneElement portalKeyPlace{objects, "portalKeyPlace"};
inline const SceneElement portalKeyPlaced{objects, "portalKeyPlaced"};
// updatePortal starts the next stroke whenever the last has ended: a stamp with 0.3 from 0, with
// -0.3 from anywhere else.
inline const SceneElement pumpPlaced{objects, "portalKeyPlaced.pumpPlaced"};
inline const SceneElement pot1{objects, "pot1"};
inline const SceneElement pot1_1{objects, "pot1.pot1_1"};
inline const SceneElement pot1_2{objects, "pot1.pot1_2"};
inline const SceneElement pot1_3{objects, "pot1.pot1_3"};
inline const SceneElement pot1_4{objects, "pot1.pot1_4"};
inline const SceneElement pot2{objects, "pot2"};
inline const SceneElement pot2_1{objects, "pot2.pot2_1"};
inline const SceneElement pot2_2{objects, "pot2.pot2_2"};
inline const SceneElement pot2_3{objects, "pot2.pot2_3"};
inline const SceneElement pot3{objects, "pot3"};
inline const SceneElement pot3_1{objects, "pot3.pot3_1"};
inline const SceneElement pot3_2{objects, "pot3.pot3_2"};
inline const SceneElement pot3_3{objects, "pot3.pot3_3"};
inline const SceneElement zadnji{objects, "zadnji"};
inline const SceneElement portalGate{objects, "portalGate"};
inline const SceneElement note1{objects, "note1"};

// Place k answers to place k of columnsCorrect: stops 2, 3, 1 and 4 of the quarters, so heights
// 0.5, 0.75, 0.25 and 1.
inline const SceneList columnList{objects, "column"};
inline const SceneList sliderRingList{objects, "sliderRing"};
// stairsBuilt wants the committed values to equal their stops exactly: a third, two thirds and 1,
// in list order. A block that is merely close fails, so it must first come to rest on its stop.
inline const SceneList stairsList{objects, "stairs"};

}  // namespace vellaro::LevelBase42
