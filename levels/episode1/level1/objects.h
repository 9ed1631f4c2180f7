// The scene objects of level 1. Their order is that of the save file.
#pragma once

#include "levels/common/level.h"

namespace vellaro::LevelBase1 {

using namespace LevelScript;

// Has to stay first: the elements and lists below are constructed with it, and they are
// initialised in the order written here. Inserting or moving an element changes the layout of the
// save.
inline ObjectTable objects;

// Unusable from init until openFlap finds the stones in one of the four secret masks.
inline const SceneElement note3{objects, "note3"};
inline const SceneElement camActionFlap{objects, "camActionFlap"};
inline const SceneElement flap{objects, "flap"};
inline const SceneElement note2{objects, "note2"};
inline const SceneElement hintRight{objects, "hintRight"};
inline const SceneElement hintLeft{objects, "hintLeft"};
inline const SceneElement itemKey{objects, "itemKey"};
inline const SceneElement camLookDoor{objects, "camLookDoor"};
// The point that the zoom from climbUp passes on its way to camTop.
inline const SceneElement camTopVia1{objects, "camTopVia1"};
// A dot in a name leads to an object inside another. The variable keeps just the last part, so
// that part has to be unique in the whole level.
inline const SceneElement portalGate{objects, "portalGate"};
inline const SceneElement placeKey{objects, "portalGate.placeKey"};
inline const SceneElement portal{objects, "portalGate.portal"};
inline const SceneElement portalEnergy{objects, "portalGate.portalEnergy"};
inline const SceneElement camThroughPortal{objects, "portalGate.camThroughPortal"};
inline const SceneElement chestKey{objects, "portalGate.chestKey"};
inline const SceneElement Cube{objects, "Cube"};
inline const SceneElement b{objects, "b"};
inline const SceneElement a{objects, "a"};
// Both locks read 0 shut and 1 open although they slide opposite ways, because drag gives them
// opposite signs. The bridge needs both committed above 0.9.
inline const SceneElement doorLockR{objects, "doorLockR"};
inline const SceneElement doorLockL{objects, "doorLockL"};
inline const SceneElement rightWall{objects, "rightWall"};
inline const SceneElement leftWall{objects, "leftWall"};
inline const SceneElement bridge{objects, "bridge"};
// The bridge's rise is stamped on this child, which also has the slide sound, and not on the
// bridge itself.
inline const SceneElement b1{objects, "bridge.b1"};
// Tutorial::update places the left lock's hand beside this one, and the right lock's beside fwR.
inline const SceneElement fwL{objects, "fwL"};
inline const SceneElement camWallRight{objects, "camWallRight"};
inline const SceneElement camWallLeft{objects, "camWallLeft"};
inline const SceneElement camTop{objects, "camTop"};
// One of three ways that init closes. bridgeZoom opens with the gate, overBridge with the bridge
// and this one with the main door, which keeps the player in step with the quests.
inline const SceneElement climbUp{objects, "climbUp"};
inline const SceneElement deviceZoom{objects, "deviceZoom"};
inline const SceneElement camDevice{objects, "camDevice"};
inline const SceneElement overBridge{objects, "overBridge"};
inline const SceneElement camOverBridge{objects, "camOverBridge"};
inline const SceneElement fwR{objects, "fwR"};
inline const SceneElement bridgeZoom{objects, "bridgeZoom"};
inline const SceneElement camBridge{objects, "camBridge"};
inline const SceneElement camMain{objects, "camMain"};
inline const SceneElement stand{objects, "stand"};
// The stones are declared out of number order, but a mask counts by number: its entry 2 is g3, the
// first stone that correctMask wants pressed in.
inline const SceneElement g2{objects, "stand.g2"};
inline const SceneElement g3{objects, "stand.g3"};
inline const SceneElement g4{objects, "stand.g4"};
inline const SceneElement g5{objects, "stand.g5"};
inline const SceneElement g6{objects, "stand.g6"};
inline const SceneElement g7{objects, "stand.g7"};
inline const SceneElement g8{objects, "stand.g8"};
inline const SceneElement g9{objects, "stand.g9"};
inline const SceneElement g10{objects, "stand.g10"};
inline const SceneElement g24{objects, "stand.g24"};
inline const SceneElement g23{objects, "stand.g23"};
inline const SceneElement g22{objects, "stand.g22"};
inline const SceneElement g21{objects, "stand.g21"};
inline const SceneElement g20{objects, "stand.g20"};
inline const SceneElement g19{objects, "stand.g19"};
inline const SceneElement g18{objects, "stand.g18"};
inline const SceneElement g17{objects, "stand.g17"};
inline const SceneElement g16{objects, "stand.g16"};
inline const SceneElement g15{objects, "stand.g15"};
inline const SceneElement g14{objects, "stand.g14"};
inline const SceneElement g13{objects, "stand.g13"};
inline const SceneElement g12{objects, "stand.g12"};
inline const SceneElement g11{objects, "stand.g11"};
inline const SceneElement g1{objects, "stand.g1"};
inline const SceneElement g25{objects, "stand.g25"};
// Its stamp is what keeps openMainDoor, which runs every update, from repeating the camera and the
// quest while the pattern stays in place.
inline const SceneElement mainDoor{objects, "mainDoor"};
inline const SceneElement ground{objects, "ground"};
// From shut, a drag with a difference.y of 1 asks for 0.4 and falls short of the 0.45 that sinks
// the gate; 1.25 asks for 0.5 and passes it.
inline const SceneElement gate{objects, "ground.gate"};
inline const SceneElement handle{objects, "ground.gate.handle"};
inline const SceneElement camMenu{objects, "camMenu"};
inline const SceneElement Plane{objects, "Plane"};
inline const SceneElement note1{objects, "note1"};
inline const SceneElement pot1{objects, "pot1"};
inline const SceneElement pot1_4{objects, "pot1.pot1_4"};
inline const SceneElement pot1_1{objects, "pot1.pot1_1"};
inline const SceneElement pot1_2{objects, "pot1.pot1_2"};
inline const SceneElement pot1_3{objects, "pot1.pot1_3"};
inline const SceneElement pot2{objects, "pot2"};
inline const SceneElement pot2_2{objects, "pot2.pot2_2"};
inline const SceneElement pot2_3{objects, "pot2.pot2_3"};
inline const SceneElement pot2_1{objects, "pot2.pot2_1"};
inline const SceneElement pot3{objects, "pot3"};
inline const SceneElement pot3_3{objects, "pot3.pot3_3"};
inline const SceneElement pot3_1{objects, "pot3.pot3_1"};
inline const SceneElement pot3_2{objects, "pot3.pot3_2"};

inline const SceneList pot1_List{objects, "pot1_"};
inline const SceneList pot3_List{objects, "pot3_"};
inline const SceneList camTopViaList{objects, "camTopVia"};
inline const SceneList bList{objects, "b"};
inline const SceneList pot2_List{objects, "pot2_"};
// stonesShow reads this list by mask index, so it must hold the stones in number order and at
// least as many as a mask has entries, 25.
inline const SceneList gList{objects, "g"};
inline const SceneList noteList{objects, "note"};
inline const SceneList potList{objects, "pot"};

}  // namespace vellaro::LevelBase1
