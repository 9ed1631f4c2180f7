// The scene objects of level 4. Their order is that of the save file.
#pragma once

#include "levels/common/level.h"

namespace vellaro::LevelBase4 {

using namespace LevelScript;

// Builds the table of level 4's scene objects and binds a C++ name to entries in it, so that a
// script can reach them without looking up strings. The table is defined first because the
// elements and lists below take it in their constructors, and within a file the definitions are
// initialized from top to bottom. `inline` gives the files that include this header one shared
// table instead of a copy apiece. Levels 2 and 3 start their `init()` with `objects.initLevel()`,
// before they touch an element.
inline ObjectTable objects;

// `const` fixes which object the name stands for, not the object's state: level 3 sets sounds
// through a `const Lever&` in the same way. The string is the scene's own name, so renaming the
// variable is free, but changing the string is not.
inline const SceneElement camBallVia{objects, "camBallVia"};
inline const SceneElement empNoteReciver{objects, "empNoteReciver"};
// A dotted string is a path, parent first, and the variable takes the last part. Here and further
// down, the parent is declared before its children.
inline const SceneElement noteThing{objects, "empNoteReciver.noteThing"};
inline const SceneElement noteTarget{objects, "empNoteReciver.noteTarget"};
inline const SceneElement noteMiddle{objects, "empNoteReciver.noteMiddle"};
inline const SceneElement camActionFlap{objects, "camActionFlap"};
inline const SceneElement note3{objects, "note3"};
// Differs from `cube` below by its capital alone; that one is another object, found under
// `leversCover`.
inline const SceneElement Cube{objects, "Cube"};
inline const SceneElement note2{objects, "note2"};
inline const SceneElement smallMiddle{objects, "smallMiddle"};
inline const SceneElement bigMiddle{objects, "bigMiddle"};
inline const SceneElement bigTarget{objects, "bigTarget"};
inline const SceneElement ladders{objects, "ladders"};
// Declared in the order 2, 0, 1. The place in this file belongs to the save, so sorting these by
// number would change the order that a save relies on.
inline const SceneElement camUpVia2{objects, "camUpVia2"};
inline const SceneElement camUpVia0{objects, "camUpVia0"};
inline const SceneElement camActionBox{objects, "camActionBox"};
inline const SceneElement camUpVia1{objects, "camUpVia1"};
inline const SceneElement overBridgeZoom{objects, "overBridgeZoom"};
inline const SceneElement camBridge{objects, "camBridge"};
inline const SceneElement smallTarget{objects, "smallTarget"};
inline const SceneElement puzzleZoom{objects, "puzzleZoom"};
// The four pieces come in the order four, one, three, two, but their placements further down in
// the order three, one, two, four. Pair them by name, not by distance in the file.
inline const SceneElement item_puzzlePieceFour{objects, "item_puzzlePieceFour"};
inline const SceneElement item_puzzlePieceOne{objects, "item_puzzlePieceOne"};
inline const SceneElement thing{objects, "thing"};
inline const SceneElement movingWall{objects, "movingWall"};
inline const SceneElement Empty{objects, "Empty"};
inline const SceneElement camLevers{objects, "camLevers"};
inline const SceneElement leversZoom{objects, "leversZoom"};
inline const SceneElement flap{objects, "flap"};
// Two stands before one, and `symbol` lies between one and three. Code that needs the levers in
// sequence has to list them itself, as level 3 does with its `levers`.
inline const SceneElement leverTwo{objects, "leverTwo"};
inline const SceneElement leverOne{objects, "leverOne"};
inline const SceneElement symbol{objects, "symbol"};
inline const SceneElement leverThree{objects, "leverThree"};
inline const SceneElement leverFour{objects, "leverFour"};
inline const SceneElement leverFive{objects, "leverFive"};
inline const SceneElement item_puzzlePieceThree{objects, "item_puzzlePieceThree"};
inline const SceneElement boxZoom{objects, "boxZoom"};
inline const SceneElement returnZoom{objects, "returnZoom"};
inline const SceneElement ssss{objects, "ssss"};
inline const SceneElement box{objects, "box"};
inline const SceneElement item_puzzlePieceTwo{objects, "item_puzzlePieceTwo"};
inline const SceneElement bridgeLevers{objects, "bridgeLevers"};
inline const SceneElement leversCover{objects, "leversCover"};
inline const SceneElement cube{objects, "leversCover.cube"};
inline const SceneElement camBox{objects, "camBox"};
inline const SceneElement Cylinder{objects, "Cylinder"};
inline const SceneElement floorInner8{objects, "floorInner8"};
inline const SceneElement camChest{objects, "camChest"};
inline const SceneElement chestZoom{objects, "chestZoom"};
inline const SceneElement camPuzzle{objects, "camPuzzle"};
inline const SceneElement puzzlePlacement{objects, "puzzlePlacement"};
inline const SceneElement camUp{objects, "camUp"};
inline const SceneElement stairsZoom{objects, "stairsZoom"};
inline const SceneElement camLeft{objects, "camLeft"};
inline const SceneElement leftZoom{objects, "leftZoom"};
inline const SceneElement camBallSelect{objects, "camBallSelect"};
inline const SceneElement smallBallSelectZoom{objects, "smallBallSelectZoom"};
inline const SceneElement bigBallSelectZoom{objects, "bigBallSelectZoom"};
inline const SceneElement camMain{objects, "camMain"};
inline const SceneElement smallBall{objects, "smallBall"};
// The path puts this camera under the ball, unlike `camBallSelect`, which stands at the top level.
inline const SceneElement camSmallBall{objects, "smallBall.camSmallBall"};
inline const SceneElement smallBallLaser{objects, "smallBall.smallBallLaser"};
inline const SceneElement camMenu{objects, "camMenu"};
inline const SceneElement bigBall{objects, "bigBall"};
inline const SceneElement camBigBall{objects, "bigBall.camBigBall"};
inline const SceneElement bigBallLaser{objects, "bigBall.bigBallLaser"};
inline const SceneElement bridge{objects, "bridge"};
inline const SceneElement puzzlePieceThreePlacement{objects, "puzzlePieceThreePlacement"};
inline const SceneElement puzzlePieceOnePlacement{objects, "puzzlePieceOnePlacement"};
inline const SceneElement puzzlePieceTwoPlacement{objects, "puzzlePieceTwoPlacement"};
inline const SceneElement puzzlePieceFourPlacement{objects, "puzzlePieceFourPlacement"};
inline const SceneElement doorPanel{objects, "doorPanel"};
inline const SceneElement item_chestKeyWall{objects, "item_chestKeyWall"};
inline const SceneElement portalGate{objects, "portalGate"};
// Level 2 hands elements of these same five names to `LevelPortal::ofTheSands`, but in the order
// portal, portalEnergy, placeKey, chestKey, camThroughPortal.
inline const SceneElement camThroughPortal{objects, "portalGate.camThroughPortal"};
inline const SceneElement chestKey{objects, "portalGate.chestKey"};
inline const SceneElement placeKey{objects, "portalGate.placeKey"};
inline const SceneElement portal{objects, "portalGate.portal"};
inline const SceneElement portalEnergy{objects, "portalGate.portalEnergy"};
inline const SceneElement note1{objects, "note1"};
inline const SceneElement pot20{objects, "pot20"};
inline const SceneElement pot20_1{objects, "pot20.pot20_1"};
inline const SceneElement pot20_2{objects, "pot20.pot20_2"};
inline const SceneElement pot20_3{objects, "pot20.pot20_3"};
inline const SceneElement pot26{objects, "pot26"};
inline const SceneElement pot26_1{objects, "pot26.pot26_1"};
inline const SceneElement pot26_2{objects, "pot26.pot26_2"};
inline const SceneElement pot26_3{objects, "pot26.pot26_3"};
inline const SceneElement pot28{objects, "pot28"};
// Its name begins with `po28_`, not `pot28_`, so the prefix that fits parts 1, 2 and 4 does not
// fit this one.
inline const SceneElement po28_3{objects, "pot28.po28_3"};
inline const SceneElement pot28_1{objects, "pot28.pot28_1"};
inline const SceneElement pot28_2{objects, "pot28.pot28_2"};
inline const SceneElement pot28_4{objects, "pot28.pot28_4"};
inline const SceneElement pot23{objects, "pot23"};
inline const SceneElement pot23_1{objects, "pot23.pot23_1"};
inline const SceneElement pot23_2{objects, "pot23.pot23_2"};
inline const SceneElement pot23_3{objects, "pot23.pot23_3"};
inline const SceneElement pot23_4{objects, "pot23.pot23_4"};
inline const SceneElement pot5{objects, "pot5"};
inline const SceneElement pot5_1{objects, "pot5.pot5_1"};
inline const SceneElement pot5_2{objects, "pot5.pot5_2"};
inline const SceneElement pot5_3{objects, "pot5.pot5_3"};
inline const SceneElement pot5_4{objects, "pot5.pot5_4"};
inline const SceneElement pot9{objects, "pot9"};
inline const SceneElement pot9_1{objects, "pot9.pot9_1"};
inline const SceneElement pot9_2{objects, "pot9.pot9_2"};
inline const SceneElement pot9_3{objects, "pot9.pot9_3"};

// Gathered by their numbers; the level itself reads none of them.
inline const SceneList pot28_List{objects, "pot28_"};
inline const SceneList pot26_List{objects, "pot26_"};
// `floorInner8` is the one element declared above with this prefix, so the 8 is part of a name and
// no count.
inline const SceneList floorInnerList{objects, "floorInner"};
inline const SceneList pot20_List{objects, "pot20_"};
inline const SceneList pot23_List{objects, "pot23_"};
inline const SceneList camUpViaList{objects, "camUpVia"};
// The pots are numbered 5, 9, 20, 23, 26 and 28, with gaps, so a pot's number says nothing of how
// many there are. The underscore in the other pot prefixes sets a pot's parts apart from the pot
// itself.
inline const SceneList potList{objects, "pot"};
inline const SceneList po28_List{objects, "po28_"};
inline const SceneList pot5_List{objects, "pot5_"};
inline const SceneList pot9_List{objects, "pot9_"};
// `noteThing`, `noteTarget` and `noteMiddle` begin with this prefix too; what sets `note1`,
// `note2` and `note3` apart is the number after it.
inline const SceneList noteList{objects, "note"};

}  // namespace vellaro::LevelBase4
