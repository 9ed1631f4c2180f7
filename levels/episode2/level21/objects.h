// The scene objects of level 21. Their order is that of the save file.
#pragma once

#include "levels/common/level.h"

namespace vellaro::LevelBase21 {

using namespace LevelScript;

// Names the scene objects of the level and ties them to one table that the script works through. A
// dotted path leads from a parent to its child, as stand.g1 does, and the lists at the end gather
// elements by the text their names begin with. The table comes first because inline variables are
// initialized in the order of their definitions, and the constructors below take it as an
// argument. In script.cpp, init() calls objects.initLevel() before it changes an element.
inline ObjectTable objects;

inline const SceneElement pot234{objects, "pot234"};
inline const SceneElement pot234_3{objects, "pot234.pot234_3"};
inline const SceneElement pot234_2{objects, "pot234.pot234_2"};
inline const SceneElement pot234_1{objects, "pot234.pot234_1"};
// Unusable from init() on, until openSecret() matches the second pattern and sets note3Lid moving.
inline const SceneElement note3{objects, "note3"};
inline const SceneElement note3Lid{objects, "note3Lid"};
inline const SceneElement note2{objects, "note2"};
inline const SceneElement item_portalKey{objects, "item_portalKey"};
inline const SceneElement camBridgeAction{objects, "camBridgeAction"};
inline const SceneElement camPortalFinish{objects, "camPortalFinish"};
inline const SceneElement portalKeyHit{objects, "portalKeyHit"};
inline const SceneElement camGateAction{objects, "camGateAction"};
inline const SceneElement OBJECTS{objects, "OBJECTS"};
inline const SceneElement handleFw{objects, "handleFw"};
inline const SceneElement handle{objects, "handle"};
// Leads to camTop. It stays unusable until openFinalDoor() finds a mask matched.
inline const SceneElement doorZoom{objects, "doorZoom"};
inline const SceneElement symbolsZoom{objects, "symbolsZoom"};
// Its usable flag doubles as the mark that the bridge is across: slideBridge() returns early on
// it, and showHands() drops the lever's hand. Set it sooner and the quest UseLever is never solved
// there.
inline const SceneElement islandZoom{objects, "islandZoom"};
inline const SceneElement bridgeZoom{objects, "bridgeZoom"};
inline const SceneElement camIsland{objects, "camIsland"};
inline const SceneElement camBridge{objects, "camBridge"};
inline const SceneElement Cube{objects, "Cube"};
// A lever held at 1 slides it 0.35 a second, so the way from 0.1, where init() puts it, to 0.5,
// past which it runs on alone, takes about 1.15 seconds.
inline const SceneElement bridge{objects, "bridge"};
inline const SceneElement finalDoor{objects, "finalDoor"};
inline const SceneElement nis{objects, "finalDoor.nis"};
// The door that is dragged down first; the temple's is finalDoor. Let go of at 0.4 or less, it
// does not finish by itself.
inline const SceneElement door{objects, "door"};
inline const SceneElement camWallRight{objects, "camWallRight"};
inline const SceneElement camWallLeft{objects, "camWallLeft"};
inline const SceneElement camTop{objects, "camTop"};
inline const SceneElement deviceZoom{objects, "deviceZoom"};
inline const SceneElement camMain{objects, "camMain"};
inline const SceneElement camMenu{objects, "camMenu"};
inline const SceneElement Empty{objects, "Empty"};
inline const SceneElement stand{objects, "stand"};
// The stones stand in text order (g1, g10 to g19, g2, g20 and so on), while script.cpp reads its
// masks against gList[i]. Before moving one, check which stone each index means.
inline const SceneElement g1{objects, "stand.g1"};
inline const SceneElement g10{objects, "stand.g10"};
inline const SceneElement g11{objects, "stand.g11"};
inline const SceneElement g12{objects, "stand.g12"};
inline const SceneElement g13{objects, "stand.g13"};
inline const SceneElement g14{objects, "stand.g14"};
inline const SceneElement g15{objects, "stand.g15"};
inline const SceneElement g16{objects, "stand.g16"};
inline const SceneElement g17{objects, "stand.g17"};
inline const SceneElement g18{objects, "stand.g18"};
inline const SceneElement g19{objects, "stand.g19"};
inline const SceneElement g2{objects, "stand.g2"};
inline const SceneElement g20{objects, "stand.g20"};
inline const SceneElement g21{objects, "stand.g21"};
inline const SceneElement g22{objects, "stand.g22"};
inline const SceneElement g23{objects, "stand.g23"};
inline const SceneElement g24{objects, "stand.g24"};
inline const SceneElement g25{objects, "stand.g25"};
inline const SceneElement g3{objects, "stand.g3"};
inline const SceneElement g4{objects, "stand.g4"};
inline const SceneElement g5{objects, "stand.g5"};
inline const SceneElement g6{objects, "stand.g6"};
inline const SceneElement g7{objects, "stand.g7"};
inline const SceneElement g8{objects, "stand.g8"};
inline const SceneElement g9{objects, "stand.g9"};
inline const SceneElement Camera{objects, "Camera"};
inline const SceneElement Portal{objects, "Portal"};
inline const SceneElement item_portalKeyPlaced{objects, "item_portalKeyPlaced"};
inline const SceneElement prednji{objects, "prednji"};
inline const SceneElement zadnji{objects, "zadnji"};
inline const SceneElement note1{objects, "note1"};
inline const SceneElement pot23{objects, "pot23"};
inline const SceneElement pot23_1{objects, "pot23.pot23_1"};
inline const SceneElement pot23_2{objects, "pot23.pot23_2"};
inline const SceneElement pot23_3{objects, "pot23.pot23_3"};
inline const SceneElement pot23_4{objects, "pot23.pot23_4"};
inline const SceneElement pot26{objects, "pot26"};
inline const SceneElement pot26_1{objects, "pot26.pot26_1"};
inline const SceneElement pot26_2{objects, "pot26.pot26_2"};
inline const SceneElement pot26_3{objects, "pot26.pot26_3"};
inline const SceneElement pot28{objects, "pot28"};
// Without the t, this name begins with neither pot28_ nor pot, so po28_List exists for it alone.
inline const SceneElement po28_3{objects, "pot28.po28_3"};
inline const SceneElement pot28_1{objects, "pot28.pot28_1"};
inline const SceneElement pot28_2{objects, "pot28.pot28_2"};
inline const SceneElement pot28_4{objects, "pot28.pot28_4"};
inline const SceneElement pot5{objects, "pot5"};
inline const SceneElement pot5_1{objects, "pot5.pot5_1"};
inline const SceneElement pot5_2{objects, "pot5.pot5_2"};
inline const SceneElement pot5_3{objects, "pot5.pot5_3"};
inline const SceneElement pot5_4{objects, "pot5.pot5_4"};
inline const SceneElement pot9{objects, "pot9"};
inline const SceneElement pot9_1{objects, "pot9.pot9_1"};
inline const SceneElement pot9_2{objects, "pot9.pot9_2"};
inline const SceneElement pot9_3{objects, "pot9.pot9_3"};
inline const SceneElement pot55{objects, "pot55"};
inline const SceneElement pot55_1{objects, "pot55.pot55_1"};
inline const SceneElement pot55_2{objects, "pot55.pot55_2"};
inline const SceneElement pot55_3{objects, "pot55.pot55_3"};

inline const SceneList pot26_List{objects, "pot26_"};
// The underscore matters: pot23 alone would also begin pot234 and its pieces.
inline const SceneList pot23_List{objects, "pot23_"};
inline const SceneList pot28_List{objects, "pot28_"};
inline const SceneList po28_List{objects, "po28_"};
inline const SceneList pot234_List{objects, "pot234_"};
inline const SceneList pot5_List{objects, "pot5_"};
inline const SceneList pot55_List{objects, "pot55_"};
// note3Lid begins with this text too, so an entry need not be a note.
inline const SceneList noteList{objects, "note"};
inline const SceneList pot9_List{objects, "pot9_"};
inline const SceneList potList{objects, "pot"};
// The stones' paths start with stand, so the text is held against the last name of a path.
inline const SceneList gList{objects, "g"};

}  // namespace vellaro::LevelBase21
