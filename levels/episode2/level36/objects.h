// The scene objects of level 36. Their order is that of the save file.
#pragma once

#include "levels/common/level.h"

namespace vellaro::LevelBase36 {

using namespace LevelScript;

// Ties C++ names to the objects of the scene, so that the level script reaches them as variables
// and not by text. Each element is built from this one table and a dotted path from parent to
// child, and its C++ name is the last part of that path. The table stands first because the
// elements and lists below take it as they are constructed, in the order written here. The
// script's `init` calls `initLevel` on it before it sets up any element.
inline ObjectTable objects;

inline const SceneElement camMiddleCircleAction{objects, "camMiddleCircleAction"};
inline const SceneElement empti75{objects, "empti75"};
// Its stamp marks the board as solved: `updateBoard` returns at once when it finds it, so the
// quest and the camera pop happen once.
inline const SceneElement empButtonsWheel{objects, "empti75.empButtonsWheel"};
// The buttons stand in text order here, g1, g10, g11, but the script indexes `gList` by number:
// entry 1 is g2, not g10.
inline const SceneElement g1{objects, "empti75.empButtonsWheel.g1"};
inline const SceneElement g10{objects, "empti75.empButtonsWheel.g10"};
inline const SceneElement g11{objects, "empti75.empButtonsWheel.g11"};
inline const SceneElement g12{objects, "empti75.empButtonsWheel.g12"};
inline const SceneElement g13{objects, "empti75.empButtonsWheel.g13"};
inline const SceneElement g14{objects, "empti75.empButtonsWheel.g14"};
inline const SceneElement g15{objects, "empti75.empButtonsWheel.g15"};
inline const SceneElement g16{objects, "empti75.empButtonsWheel.g16"};
inline const SceneElement g17{objects, "empti75.empButtonsWheel.g17"};
inline const SceneElement g18{objects, "empti75.empButtonsWheel.g18"};
inline const SceneElement g19{objects, "empti75.empButtonsWheel.g19"};
inline const SceneElement g2{objects, "empti75.empButtonsWheel.g2"};
inline const SceneElement g20{objects, "empti75.empButtonsWheel.g20"};
inline const SceneElement g21{objects, "empti75.empButtonsWheel.g21"};
inline const SceneElement g22{objects, "empti75.empButtonsWheel.g22"};
inline const SceneElement g23{objects, "empti75.empButtonsWheel.g23"};
inline const SceneElement g24{objects, "empti75.empButtonsWheel.g24"};
inline const SceneElement g25{objects, "empti75.empButtonsWheel.g25"};
inline const SceneElement g3{objects, "empti75.empButtonsWheel.g3"};
inline const SceneElement g4{objects, "empti75.empButtonsWheel.g4"};
inline const SceneElement g5{objects, "empti75.empButtonsWheel.g5"};
inline const SceneElement g6{objects, "empti75.empButtonsWheel.g6"};
inline const SceneElement g7{objects, "empti75.empButtonsWheel.g7"};
inline const SceneElement g8{objects, "empti75.empButtonsWheel.g8"};
inline const SceneElement g9{objects, "empti75.empButtonsWheel.g9"};
// Unusable until the board is solved. A clockwise turn changes the wall by 0.25, so three turns
// bring it to 0.75, where `updateWall` takes over.
inline const SceneElement leverWheel{objects, "empti75.empButtonsWheel.leverWheel"};
inline const SceneElement stand{objects, "empti75.empButtonsWheel.stand"};
inline const SceneElement camActionNote3{objects, "camActionNote3"};
inline const SceneElement Empty99{objects, "Empty99"};
// The lever can stay past its mark for many frames; the stamp on this slab is what lets
// `pullLever` act on the first of them alone.
inline const SceneElement empHint{objects, "Empty99.empHint"};
// Taken by way of `puzzlePieceOnePickup`; once used, this element is moved to
// `puzzlePieceOnePlacement`, set to scale one and shown.
inline const SceneElement item_puzzlePieceOne{objects, "Empty99.empHint.item_puzzlePieceOne"};
inline const SceneElement pot33{objects, "pot33"};
// These children run 3, 2, 1, while those of pot29 and pot45 run 1, 2, 3. Sorting them would
// change the order that the save relies on.
inline const SceneElement pot33_3{objects, "pot33.pot33_3"};
inline const SceneElement pot33_2{objects, "pot33.pot33_2"};
inline const SceneElement pot33_1{objects, "pot33.pot33_1"};
// Opens with the handles at hotspots 1, 2, 3 or 3, 2, 1, which are the values 0.25, 0.5, 0.75 or
// the reverse.
inline const SceneElement note3Lid{objects, "note3Lid"};
inline const SceneElement note2{objects, "note2"};
inline const SceneElement item_portalKey{objects, "item_portalKey"};
inline const SceneElement h3{objects, "h3"};
inline const SceneElement h2{objects, "h2"};
inline const SceneElement h1{objects, "h1"};
// Not in the script's `zooms` table, since `tap` must first see the stamp on `puzzleLid` before it
// pushes `camBoard`.
inline const SceneElement boardZoom{objects, "boardZoom"};
inline const SceneElement camBoard{objects, "camBoard"};
inline const SceneElement Cube{objects, "Cube"};
inline const SceneElement camLeftCircleAction{objects, "camLeftCircleAction"};
inline const SceneElement camLeftCircle{objects, "camLeftCircle"};
inline const SceneElement camLeftCircleZoom{objects, "camLeftCircleZoom"};
inline const SceneElement camMain{objects, "camMain"};
inline const SceneElement camMiddle{objects, "camMiddle"};
inline const SceneElement camMiddleCircle{objects, "camMiddleCircle"};
inline const SceneElement camMiddleCircleZoom{objects, "camMiddleCircleZoom"};
inline const SceneElement camPortal{objects, "camPortal"};
inline const SceneElement camPortalFinish{objects, "camPortalFinish"};
inline const SceneElement camRightCircle{objects, "camRightCircle"};
inline const SceneElement camRightCircleZoom{objects, "camRightCircleZoom"};
inline const SceneElement Cylinder{objects, "Cylinder"};
inline const SceneElement empButtonsWheelHolder{objects, "empButtonsWheelHolder"};
inline const SceneElement aaaaaa{objects, "empButtonsWheelHolder.aaaaaa"};
inline const SceneElement puzzleLid{objects, "empButtonsWheelHolder.puzzleLid"};
// Follows the lever wheel both ways until it is stamped; from then on `turnLeverWheel` leaves it
// alone, so turning back cannot raise it.
inline const SceneElement empCircleCover{objects, "empCircleCover"};
inline const SceneElement circleCover{objects, "empCircleCover.circleCover"};
inline const SceneElement empFourLeverPuzzle{objects, "empFourLeverPuzzle"};
// Handle and pillar get the same drag offset and settle separately, so the pairs in `handles` must
// keep their values in step.
inline const SceneElement handleOne{objects, "empFourLeverPuzzle.handleOne"};
inline const SceneElement handleTwo{objects, "empFourLeverPuzzle.handleTwo"};
inline const SceneElement empGateKeyLid{objects, "empGateKeyLid"};
inline const SceneElement gateKeyLid{objects, "empGateKeyLid.gateKeyLid"};
inline const SceneElement empHandleThree{objects, "empHandleThree"};
// Has a parent of its own, yet is the third entry of the same row in `state.handleList`, whose
// order the height and stair tests depend on.
inline const SceneElement handleThree{objects, "empHandleThree.handleThree"};
inline const SceneElement empHintGround{objects, "empHintGround"};
inline const SceneElement empLeverSingle{objects, "empLeverSingle"};
inline const SceneElement item_portalKeyFw{objects, "empLeverSingle.item_portalKeyFw"};
// Released at 0.4 it springs back at 0.8 a second; below 0.1 the speed stays at 0.2, so that it
// does reach its start.
inline const SceneElement handle{objects, "empLeverSingle.handle"};
inline const SceneElement handleFw{objects, "empLeverSingle.handleFw"};
inline const SceneElement empPillars{objects, "empPillars"};
inline const SceneElement handleOnePillar{objects, "empPillars.handleOnePillar"};
inline const SceneElement handleThreePillar{objects, "empPillars.handleThreePillar"};
inline const SceneElement handleTwoPillar{objects, "empPillars.handleTwoPillar"};
inline const SceneElement middleZoom{objects, "middleZoom"};
inline const SceneElement PaintGrass1{objects, "PaintGrass1"};
inline const SceneElement portalZoom{objects, "portalZoom"};
// Read through `hit` in `update`, not through `focused` in `tap`, and made unusable once the screw
// is in.
inline const SceneElement puzzlePieceOnePlacement{objects, "puzzlePieceOnePlacement"};
inline const SceneElement portalKeyHit{objects, "portalKeyHit"};
inline const SceneElement item_portalKeyPlaced{objects, "item_portalKeyPlaced"};
inline const SceneElement Portal{objects, "Portal"};
inline const SceneElement prednji{objects, "prednji"};
inline const SceneElement zadnji{objects, "zadnji"};
inline const SceneElement note1{objects, "note1"};
inline const SceneElement note3{objects, "note3"};
inline const SceneElement pot29{objects, "pot29"};
inline const SceneElement pot29_1{objects, "pot29.pot29_1"};
inline const SceneElement pot29_2{objects, "pot29.pot29_2"};
inline const SceneElement pot29_3{objects, "pot29.pot29_3"};
inline const SceneElement pot45{objects, "pot45"};
inline const SceneElement pot45_1{objects, "pot45.pot45_1"};
inline const SceneElement pot45_2{objects, "pot45.pot45_2"};
inline const SceneElement pot45_3{objects, "pot45.pot45_3"};
// Usable from the pull of the lever until the screw is taken, so a second tap cannot take it
// again.
inline const SceneElement puzzlePieceOnePickup{objects, "puzzlePieceOnePickup"};

inline const SceneList noteList{objects, "note"};
// The underscore belongs to the prefix: it leaves out the parent pot45 and fits its three numbered
// children.
inline const SceneList pot45_List{objects, "pot45_"};
inline const SceneList potList{objects, "pot"};
// An index missing from a pattern's mask must stand at 1: with 0, 4, 12, 20, 24 listed, g1, g5,
// g13, g21 and g25 must be at 0 and the other twenty at 1.
inline const SceneList gList{objects, "g"};
inline const SceneList hList{objects, "h"};
inline const SceneList PaintGrassList{objects, "PaintGrass"};
inline const SceneList pot29_List{objects, "pot29_"};
inline const SceneList EmptyList{objects, "Empty"};
inline const SceneList emptiList{objects, "empti"};
inline const SceneList pot33_List{objects, "pot33_"};
inline const SceneList camActionNoteList{objects, "camActionNote"};

}  // namespace vellaro::LevelBase36
