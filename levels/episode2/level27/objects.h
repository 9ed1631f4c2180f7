// The scene objects of level 27. Their order is that of the save file.
#pragma once

#include "levels/common/level.h"

namespace vellaro::LevelBase27 {

using namespace LevelScript;

// Holds the registrations of the elements and lists below, which take it as their first
// constructor argument. Inline variables give the program one instance of each, initialised in the
// order of this header, so the table has to stand before anything that is built with it.
inline ObjectTable objects;

// openBridge stamps this one when the board at the tower's foot has slots 1 and 3 filled, counted
// from 0, and no others. SlotsFilled wants an exact match: with slots 1, 3 and 6 filled, no bridge
// opens. The numbers run downwards here, and the bridges table in blocks.cpp, not this order, ties
// a bridge to its pattern.
inline const SceneElement bridge3{objects, "bridge3"};
inline const SceneElement bridge2{objects, "bridge2"};
// Opens on slot 0 alone. Opening empties the board's slots, so the later rows of the same
// updateBridges pass find nothing filled and cannot open on the same blocks.
inline const SceneElement bridge1{objects, "bridge1"};
inline const SceneElement startZoom{objects, "startZoom"};
inline const SceneElement camStartMiddle{objects, "camStartMiddle"};
inline const SceneElement note2{objects, "note2"};
inline const SceneElement note1{objects, "note1"};
inline const SceneElement item_portalKey{objects, "item_portalKey"};
// Its stamp makes updateHiddenNote return early from then on. The lid opens when the A rails of
// the second board rest at 3, 0, 0, 3 and the B rails at 0, 1, 2, 2, 1, 0, in list order.
inline const SceneElement note3Lid{objects, "note3Lid"};
// A tap here leads to camCrossbowDown. Coming from camCrossbowLook the camera is replaced, not
// pushed, so switching back and forth between the two views does not pile up cameras.
inline const SceneElement crossbowDownZoom{objects, "crossbowDownZoom"};
// Made usable at the moment of the hit and again on each update while doorPortal is stamped, so
// the way on depends on the stamp and not on catching that one frame.
inline const SceneElement overCrossbowWalkZoom{objects, "overCrossbowWalkZoom"};
// The blocks that show on the bridge board. Block i belongs to entry i of bridgeSpinnerList and to
// slot i of blockSlotsDown, so both lists need an entry for every index below slotCount.
inline const SceneElement item_rotatorPlaced7{objects, "item_rotatorPlaced7"};
inline const SceneElement item_rotatorPlaced6{objects, "item_rotatorPlaced6"};
inline const SceneElement item_rotatorPlaced5{objects, "item_rotatorPlaced5"};
inline const SceneElement item_rotatorPlaced4{objects, "item_rotatorPlaced4"};
inline const SceneElement item_rotatorPlaced3{objects, "item_rotatorPlaced3"};
inline const SceneElement item_rotatorPlaced2{objects, "item_rotatorPlaced2"};
inline const SceneElement item_rotatorPlaced1{objects, "item_rotatorPlaced1"};
inline const SceneElement empHold2{objects, "empHold2"};
// The C++ name is the last part of the path and the string gives the whole chain of parents.
// Moving an object under another parent in the scene changes the string here, while code that uses
// the C++ name stays as it is.
inline const SceneElement blocker3{objects, "empHold2.blocker3"};
inline const SceneElement holder{objects, "empHold2.holder"};
// Blocks 4 to 7 of the three sides hang under the holder, while 1 to 3 hang under portalKeyOpener.
// That split is why updateTower takes just the first three of each side out of reach.
inline const SceneElement item_s3PlacedKey5{objects, "empHold2.holder.item_s3PlacedKey5"};
inline const SceneElement item_s3PlacedKey4{objects, "empHold2.holder.item_s3PlacedKey4"};
inline const SceneElement item_s3PlacedKey6{objects, "empHold2.holder.item_s3PlacedKey6"};
inline const SceneElement item_s3PlacedKey7{objects, "empHold2.holder.item_s3PlacedKey7"};
// The s1 blocks go with the plain portalPuzzle slots and with blockSlotsUp1.
inline const SceneElement item_s1PlacedKey7{objects, "empHold2.holder.item_s1PlacedKey7"};
inline const SceneElement item_s1PlacedKey6{objects, "empHold2.holder.item_s1PlacedKey6"};
inline const SceneElement item_s1PlacedKey4{objects, "empHold2.holder.item_s1PlacedKey4"};
inline const SceneElement item_s1PlacedKey5{objects, "empHold2.holder.item_s1PlacedKey5"};
// The s2 blocks go with the slots named ThirdSide, not SecondSide, and with blockSlotsUp2. The
// boards table makes this crossing, so matching the lists by their names would show a block on the
// wrong side.
inline const SceneElement item_s2PlacedKey5{objects, "empHold2.holder.item_s2PlacedKey5"};
inline const SceneElement item_s2PlacedKey4{objects, "empHold2.holder.item_s2PlacedKey4"};
inline const SceneElement item_s2PlacedKey6{objects, "empHold2.holder.item_s2PlacedKey6"};
inline const SceneElement item_s2PlacedKey7{objects, "empHold2.holder.item_s2PlacedKey7"};
// Taking the piece at index 2 of item_keyPieceList also empties slot 6 of blockSlotsUp2.
// PutItemInSlot refuses a slot that is not empty, so without that step no block could go where the
// piece had been.
inline const SceneElement item_keyPiece3{objects, "item_keyPiece3"};
// Slots of the side whose blocks are the s3 ones and whose state is blockSlotsUp3.
inline const SceneElement portalPuzzleSecondSide6{objects, "portalPuzzleSecondSide6"};
inline const SceneElement portalPuzzleSecondSide7{objects, "portalPuzzleSecondSide7"};
inline const SceneElement portalPuzzleSecondSide5{objects, "portalPuzzleSecondSide5"};
// Slots of the side whose blocks are the s2 ones and whose state is blockSlotsUp2.
inline const SceneElement portalPuzzleThirdSide7{objects, "portalPuzzleThirdSide7"};
inline const SceneElement portalPuzzleThirdSide6{objects, "portalPuzzleThirdSide6"};
inline const SceneElement portalPuzzleThirdSide4{objects, "portalPuzzleThirdSide4"};
inline const SceneElement portalPuzzleThirdSide5{objects, "portalPuzzleThirdSide5"};
// Slots of the side whose blocks are the s1 ones. A focused slot takes a block only when BlockKey
// is the item in use; otherwise the same tap looks at the placed blocks to take one back.
inline const SceneElement portalPuzzle6{objects, "portalPuzzle6"};
inline const SceneElement portalPuzzle7{objects, "portalPuzzle7"};
inline const SceneElement portalPuzzle5{objects, "portalPuzzle5"};
inline const SceneElement portalPuzzle4{objects, "portalPuzzle4"};
inline const SceneElement portalPuzzleSecondSide4{objects, "portalPuzzleSecondSide4"};
inline const SceneElement item_keyPiece5{objects, "item_keyPiece5"};
inline const SceneElement camUpstairs5Via1{objects, "camUpstairs5Via1"};
inline const SceneElement camUpstairs5Via2{objects, "camUpstairs5Via2"};
inline const SceneElement camUpstairs3Via1{objects, "camUpstairs3Via1"};
inline const SceneElement camUpstairs3Via2{objects, "camUpstairs3Via2"};
inline const SceneElement camUpstairs1Via2{objects, "camUpstairs1Via2"};
inline const SceneElement camUpstairs1Via1{objects, "camUpstairs1Via1"};
inline const SceneElement empHolderMain{objects, "empHolderMain"};
// The tap targets of the bridge board. A block put into slot 0 by itself already completes the
// first pattern, so slot 0 cannot serve as a step towards a larger one; the other two patterns
// leave it out.
inline const SceneElement bridgeSpinner1{objects, "empHolderMain.bridgeSpinner1"};
inline const SceneElement bridgeSpinner6{objects, "empHolderMain.bridgeSpinner6"};
inline const SceneElement bridgeSpinner7{objects, "empHolderMain.bridgeSpinner7"};
inline const SceneElement bridgeSpinner5{objects, "empHolderMain.bridgeSpinner5"};
inline const SceneElement bridgeSpinner4{objects, "empHolderMain.bridgeSpinner4"};
inline const SceneElement bridgeSpinner2{objects, "empHolderMain.bridgeSpinner2"};
inline const SceneElement bridgeSpinner3{objects, "empHolderMain.bridgeSpinner3"};
inline const SceneElement bridgeRotatorPuzzleZoom{objects, "empHolderMain.bridgeRotatorPuzzleZoom"};
inline const SceneElement camBridgeRotatorPuzzle{objects, "empHolderMain.camBridgeRotatorPuzzle"};
inline const SceneElement camCrossbowMiddle2{objects, "camCrossbowMiddle2"};
inline const SceneElement empPuzzleLeftMovableA2{objects, "empPuzzleLeftMovableA2"};
// One of four A handles of the second board, which form two rails: list entry 0 faces entry 2 and
// entry 1 faces entry 3. A pair keeps 0.13 apart. With the facing handle at 0.4 the limit is 1 -
// 0.13 - 0.4 = 0.47, so a pull from 0.3 to 0.6 is cut to 0.47.
inline const SceneElement puzzleLeftMovableA2{objects, "empPuzzleLeftMovableA2.puzzleLeftMovableA2"};
inline const SceneElement empPuzzleLeftMovableA4{objects, "empPuzzleLeftMovableA4"};
inline const SceneElement puzzleLeftMovableA4{objects, "empPuzzleLeftMovableA4.puzzleLeftMovableA4"};
inline const SceneElement camPortalFinish{objects, "camPortalFinish"};
inline const SceneElement PortalKeyHitZoom{objects, "PortalKeyHitZoom"};
// Shown by solveRings when both rings are right.
inline const SceneElement camTower2Action{objects, "camTower2Action"};
// Shown by solveStartPuzzle, which solves the quest Tower1Puzzle, so it goes with the first board
// and not with the bridge that the number 1 also names.
inline const SceneElement camTower1Action{objects, "camTower1Action"};
// Shown when the second board is solved. The hidden arrangement of that same board shows
// camPuzzle1 instead.
inline const SceneElement camPuzzle1Action{objects, "camPuzzle1Action"};
// A tap here leads to camCrossbowLook, the counterpart of crossbowDownZoom.
inline const SceneElement mainCrossbowZoom{objects, "mainCrossbowZoom"};
inline const SceneElement camCrossbowEnd{objects, "camCrossbowEnd"};
inline const SceneElement camCrossbowMiddle{objects, "camCrossbowMiddle"};
// bridgeCamera picks among the three camAction views by the number in the bridge's row, from 1 to
// 3, and does nothing for other numbers. It adds 0.2 to the duration it is given, so a bridge's
// 1.2 becomes 1.4.
inline const SceneElement camAction1{objects, "camAction1"};
inline const SceneElement camAction3{objects, "camAction3"};
inline const SceneElement camAction2{objects, "camAction2"};
inline const SceneElement empDoorPortal{objects, "empDoorPortal"};
// Its stamp ends the crossbow's work. From then on reload no longer resets the bow, and
// updateCrossbow keeps both wheels unusable and runs them back to 0.
inline const SceneElement doorPortal{objects, "empDoorPortal.doorPortal"};
inline const SceneElement tower3ColumnZoom{objects, "tower3ColumnZoom"};
// Hidden or not beforehand, it is made visible by openBridge together with the opening of bridge3;
// the zooms of the other two towers go with their bridges in the same way.
inline const SceneElement tower3GoToZoom{objects, "tower3GoToZoom"};
inline const SceneElement tower2CrossbowZoom{objects, "tower2CrossbowZoom"};
inline const SceneElement tower2PuzzleZoom{objects, "tower2PuzzleZoom"};
inline const SceneElement tower2HintZoom{objects, "tower2HintZoom"};
inline const SceneElement tower2GoToZoom{objects, "tower2GoToZoom"};
inline const SceneElement upstairs3Zoom{objects, "upstairs3Zoom"};
inline const SceneElement tower2OutsideZoom{objects, "tower2OutsideZoom"};
inline const SceneElement tower1InsidePuzzleZoom{objects, "tower1InsidePuzzleZoom"};
inline const SceneElement tower1InsideHintZoom{objects, "tower1InsideHintZoom"};
// Made usable together with item_keyPiece2 when the first board is solved, so the piece and the
// view of it become available in one step.
inline const SceneElement tower1InsideKeyZoom{objects, "tower1InsideKeyZoom"};
inline const SceneElement tower1GoToZoom{objects, "tower1GoToZoom"};
inline const SceneElement upstairs2Zoom{objects, "upstairs2Zoom"};
inline const SceneElement tower1OutsideZoom{objects, "tower1OutsideZoom"};
inline const SceneElement upstairs1Zoom{objects, "upstairs1Zoom"};
// Made usable when bridgeStart is stamped, so the player cannot use it to cross before the second
// board is solved unless something else enables it.
inline const SceneElement bridgeStartAcrossZoom{objects, "bridgeStartAcrossZoom"};
inline const SceneElement startHintZoom{objects, "startHintZoom"};
inline const SceneElement startPuzzleZoom{objects, "startPuzzleZoom"};
inline const SceneElement empCrossbowPuller{objects, "empCrossbowPuller"};
inline const SceneElement crossbowPuller{objects, "empCrossbowPuller.crossbowPuller"};
inline const SceneElement item_keyPiece6{objects, "item_keyPiece6"};
// aimTest compares the object of the first collider hit with this one, so the collider must sit on
// this object itself and not on a child. The stamp lets the quest and the door follow a hit once.
inline const SceneElement Target{objects, "Target"};
// aimLook makes this the crane of camCrossbowLook. Bow, arrow, charger and view are all below it
// in the path, through crossbowRotator and crossbowRotatorUpDown, so they turn as one and the
// arrow's ray follows the aim.
inline const SceneElement empCrossbowRotator{objects, "empCrossbowRotator"};
inline const SceneElement crossbowRotator{objects, "empCrossbowRotator.crossbowRotator"};
inline const SceneElement crossbowRotatorUpDown{objects, "empCrossbowRotator.crossbowRotator.crossbowRotatorUpDown"};
// bow and bow2 take the charger's value unscaled while it is held, and the arrow takes 0.18 of it:
// at 0.5 the bow stands at 0.5 and the arrow at 0.09. After a shot both run to 0 at speed 8, much
// faster than the arrow's 1.4.
inline const SceneElement bow{objects, "empCrossbowRotator.crossbowRotator.crossbowRotatorUpDown.bow"};
inline const SceneElement bow2{objects, "empCrossbowRotator.crossbowRotator.crossbowRotatorUpDown.bow2"};
// The pieces are given the same values as crossbowArrow during drawing, shooting and reloading, so
// that they move with it. Their numbers run from 1 to 26 without 4, so a piece's number is no
// guide to its place in arrowpieceList; the code just walks the whole list.
inline const SceneElement arrowpiece23{objects,
                                       "empCrossbowRotator.crossbowRotator.crossbowRotatorUpDown.arrowpiece23"};
inline const SceneElement arrowpiece22{objects,
                                       "empCrossbowRotator.crossbowRotator.crossbowRotatorUpDown.arrowpiece22"};
inline const SceneElement arrowpiece21{objects,
                                       "empCrossbowRotator.crossbowRotator.crossbowRotatorUpDown.arrowpiece21"};
inline const SceneElement arrowpiece20{objects,
                                       "empCrossbowRotator.crossbowRotator.crossbowRotatorUpDown.arrowpiece20"};
inline const SceneElement arrowpiece19{objects,
                                       "empCrossbowRotator.crossbowRotator.crossbowRotatorUpDown.arrowpiece19"};
inline const SceneElement arrowpiece18{objects,
                                       "empCrossbowRotator.crossbowRotator.crossbowRotatorUpDown.arrowpiece18"};
inline const SceneElement arrowpiece17{objects,
                                       "empCrossbowRotator.crossbowRotator.crossbowRotatorUpDown.arrowpiece17"};
inline const SceneElement arrowpiece16{objects,
                                       "empCrossbowRotator.crossbowRotator.crossbowRotatorUpDown.arrowpiece16"};
inline const SceneElement arrowpiece15{objects,
                                       "empCrossbowRotator.crossbowRotator.crossbowRotatorUpDown.arrowpiece15"};
inline const SceneElement arrowpiece14{objects,
                                       "empCrossbowRotator.crossbowRotator.crossbowRotatorUpDown.arrowpiece14"};
inline const SceneElement arrowpiece13{objects,
                                       "empCrossbowRotator.crossbowRotator.crossbowRotatorUpDown.arrowpiece13"};
inline const SceneElement arrowpiece12{objects,
                                       "empCrossbowRotator.crossbowRotator.crossbowRotatorUpDown.arrowpiece12"};
inline const SceneElement arrowpiece11{objects,
                                       "empCrossbowRotator.crossbowRotator.crossbowRotatorUpDown.arrowpiece11"};
inline const SceneElement arrowpiece10{objects,
                                       "empCrossbowRotator.crossbowRotator.crossbowRotatorUpDown.arrowpiece10"};
inline const SceneElement arrowpiece9{objects, "empCrossbowRotator.crossbowRotator.crossbowRotatorUpDown.arrowpiece9"};
inline const SceneElement arrowpiece8{objects, "empCrossbowRotator.crossbowRotator.crossbowRotatorUpDown.arrowpiece8"};
inline const SceneElement arrowpiece7{objects, "empCrossbowRotator.crossbowRotator.crossbowRotatorUpDown.arrowpiece7"};
inline const SceneElement arrowpiece6{objects, "empCrossbowRotator.crossbowRotator.crossbowRotatorUpDown.arrowpiece6"};
inline const SceneElement arrowpiece5{objects, "empCrossbowRotator.crossbowRotator.crossbowRotatorUpDown.arrowpiece5"};
inline const SceneElement arrowpiece3{objects, "empCrossbowRotator.crossbowRotator.crossbowRotatorUpDown.arrowpiece3"};
inline const SceneElement arrowpiece2{objects, "empCrossbowRotator.crossbowRotator.crossbowRotatorUpDown.arrowpiece2"};
inline const SceneElement arrowpiece1{objects, "empCrossbowRotator.crossbowRotator.crossbowRotatorUpDown.arrowpiece1"};
inline const SceneElement arrowpiece24{objects,
                                       "empCrossbowRotator.crossbowRotator.crossbowRotatorUpDown.arrowpiece24"};
inline const SceneElement arrowpiece25{objects,
                                       "empCrossbowRotator.crossbowRotator.crossbowRotatorUpDown.arrowpiece25"};
inline const SceneElement arrowpiece26{objects,
                                       "empCrossbowRotator.crossbowRotator.crossbowRotatorUpDown.arrowpiece26"};
// The aiming view. It becomes Fixed once a shot is let go and returns to LookCraneFree2 through
// aimLook when the bow is reloaded, so aiming stops between the two.
inline const SceneElement camCrossbowLook{objects,
                                          "empCrossbowRotator.crossbowRotator.crossbowRotatorUpDown.camCrossbowLook"};
// Its position and up direction give the ray that aimTest casts, up to 15 units long. Its own
// state runs from 0 at rest through 0.18 at full draw to 0.5 when shot.
inline const SceneElement crossbowArrow{objects,
                                        "empCrossbowRotator.crossbowRotator.crossbowRotatorUpDown.crossbowArrow"};
// The charging wheel. On reaching 0.9 it sets state.fire and jumps to 1, but the shot waits until
// the wheel is let go, for drawOrShoot returns early while it is focused. Let go at 0.85 it does
// not shoot and runs back to 0. Its usable flag also marks the shot's first frame: the sound plays
// while it is still true, and then it is cleared until reload sets it.
inline const SceneElement crossbowArrowCharger{
    objects, "empCrossbowRotator.crossbowRotator.crossbowRotatorUpDown.crossbowArrowCharger"};
// Swaps in place with camCrossbowLook, as tapCrossbowViews arranges.
inline const SceneElement camCrossbowDown{objects, "camCrossbowDown"};
inline const SceneElement camCrossbow{objects, "camCrossbow"};
inline const SceneElement cam5Tower2{objects, "cam5Tower2"};
inline const SceneElement cam1Tower2{objects, "cam1Tower2"};
inline const SceneElement rmpRightTempleKeyRisingElement{objects, "rmpRightTempleKeyRisingElement"};
// Its stamp stops solveRings from solving again. Both rings must be right in the same update, the
// two B handles being looked at before the four A handles.
inline const SceneElement rightTempleKeyRisingElement{objects,
                                                      "rmpRightTempleKeyRisingElement.rightTempleKeyRisingElement"};
// Lies under the rising element in the path, so it is carried up with it, and is made usable when
// the rings are solved.
inline const SceneElement item_keyPiece4{objects,
                                         "rmpRightTempleKeyRisingElement.rightTempleKeyRisingElement.item_keyPiece4"};
inline const SceneElement cam4Tower2{objects, "cam4Tower2"};
// The numbers of these six parents do not follow those of the handles: parent 3 holds B1, 1 holds
// A3, 6 holds A2 and 5 holds A1. Go by the path and never pair them by number.
inline const SceneElement empPuzzleRightMovable4{objects, "empPuzzleRightMovable4"};
// The A ring has four handles, twelve rests and a gap of 0.04. The handles may stand in for one
// another but cannot pass, so the solution is the rests 0, 2, 8 and 9 in its four rotations.
// Across the wrap, with the previous handle at 0.98, one at 0.05 must stay above 0.98 + 0.04 - 1 =
// 0.02.
inline const SceneElement puzzleRightMovableA4{objects, "empPuzzleRightMovable4.puzzleRightMovableA4"};
inline const SceneElement empPuzzleRightMovable2{objects, "empPuzzleRightMovable2"};
// The B ring has two handles, six rests and a gap of 0.1. Rests 3 and 5 solve it with either
// handle on either rest. initRings starts both rings on rests of ten, so the handles may glide to
// their own rests as soon as updates run.
inline const SceneElement puzzleRightMovableB2{objects, "empPuzzleRightMovable2.puzzleRightMovableB2"};
inline const SceneElement empPuzzleRightMovable3{objects, "empPuzzleRightMovable3"};
inline const SceneElement puzzleRightMovableB1{objects, "empPuzzleRightMovable3.puzzleRightMovableB1"};
inline const SceneElement empPuzzleRightMovable1{objects, "empPuzzleRightMovable1"};
inline const SceneElement puzzleRightMovableA3{objects, "empPuzzleRightMovable1.puzzleRightMovableA3"};
inline const SceneElement empPuzzleRightMovable6{objects, "empPuzzleRightMovable6"};
inline const SceneElement puzzleRightMovableA2{objects, "empPuzzleRightMovable6.puzzleRightMovableA2"};
inline const SceneElement empPuzzleRightMovable5{objects, "empPuzzleRightMovable5"};
inline const SceneElement puzzleRightMovableA1{objects, "empPuzzleRightMovable5.puzzleRightMovableA1"};
inline const SceneElement cam3Tower2{objects, "cam3Tower2"};
inline const SceneElement cam2Tower2{objects, "cam2Tower2"};
inline const SceneElement Cube{objects, "Cube"};
inline const SceneElement camUpstairs5{objects, "camUpstairs5"};
inline const SceneElement camUpstairs4{objects, "camUpstairs4"};
inline const SceneElement camUpstairs3{objects, "camUpstairs3"};
inline const SceneElement camUpstairs1{objects, "camUpstairs1"};
inline const SceneElement camUpstairs2{objects, "camUpstairs2"};
inline const SceneElement cam2Tower3{objects, "cam2Tower3"};
inline const SceneElement cam1Tower3{objects, "cam1Tower3"};
inline const SceneElement camPuzzle1Hint{objects, "camPuzzle1Hint"};
inline const SceneElement cam4Tower1{objects, "cam4Tower1"};
inline const SceneElement empLeftTempleKeyRisingElement{objects, "empLeftTempleKeyRisingElement"};
// Its stamp keeps solveStartPuzzle from running again, and solving gives the quest Tower1Puzzle.
inline const SceneElement leftTempleKeyRisingElement{objects,
                                                     "empLeftTempleKeyRisingElement.leftTempleKeyRisingElement"};
// Made usable when the first board is solved; by its path it rises with its parent.
inline const SceneElement item_keyPiece2{objects,
                                         "empLeftTempleKeyRisingElement.leftTempleKeyRisingElement.item_keyPiece2"};
inline const SceneElement item_keyPiece1{objects, "item_keyPiece1"};
inline const SceneElement cam5Tower1{objects, "cam5Tower1"};
inline const SceneElement empPuzzleLeftMovableB3{objects, "empPuzzleLeftMovableB3"};
// One of six B handles of the second board, on three rails: list entry j faces entry j + 3. They
// have four rests and the widest gap of the rails, 0.25. Rests of a facing pair must add up to
// less than 3: at 2 and 1, neither held, the first is sent to 1 and the second stays.
inline const SceneElement puzzleLeftMovableB3{objects, "empPuzzleLeftMovableB3.puzzleLeftMovableB3"};
inline const SceneElement empPuzzleLeftMovableB2{objects, "empPuzzleLeftMovableB2"};
inline const SceneElement puzzleLeftMovableB2{objects, "empPuzzleLeftMovableB2.puzzleLeftMovableB2"};
inline const SceneElement empPuzzleLeftMovableB1{objects, "empPuzzleLeftMovableB1"};
inline const SceneElement puzzleLeftMovableB1{objects, "empPuzzleLeftMovableB1.puzzleLeftMovableB1"};
inline const SceneElement empPuzzleLeftMovableB6{objects, "empPuzzleLeftMovableB6"};
inline const SceneElement puzzleLeftMovableB6{objects, "empPuzzleLeftMovableB6.puzzleLeftMovableB6"};
inline const SceneElement empPuzzleLeftMovableB5{objects, "empPuzzleLeftMovableB5"};
inline const SceneElement puzzleLeftMovableB5{objects, "empPuzzleLeftMovableB5.puzzleLeftMovableB5"};
inline const SceneElement empPuzzleLeftMovableB4{objects, "empPuzzleLeftMovableB4"};
inline const SceneElement puzzleLeftMovableB4{objects, "empPuzzleLeftMovableB4.puzzleLeftMovableB4"};
inline const SceneElement empPuzzleLeftMovableA3{objects, "empPuzzleLeftMovableA3"};
inline const SceneElement puzzleLeftMovableA3{objects, "empPuzzleLeftMovableA3.puzzleLeftMovableA3"};
inline const SceneElement empPuzzleLeftMovableA1{objects, "empPuzzleLeftMovableA1"};
inline const SceneElement puzzleLeftMovableA1{objects, "empPuzzleLeftMovableA1.puzzleLeftMovableA1"};
inline const SceneElement cam3Tower1{objects, "cam3Tower1"};
inline const SceneElement cam2Tower1{objects, "cam2Tower1"};
inline const SceneElement cam1Tower1{objects, "cam1Tower1"};
inline const SceneElement cambridgeStart{objects, "cambridgeStart"};
inline const SceneElement empBridgeStart{objects, "empBridgeStart"};
// Stamped when the A rails rest at 1, 0, 1, 0 and the B rails at 1, 0, 1, 1, 0, 1. Once stamped,
// solveSecondPuzzle does no more, yet the handles stay movable, which the hidden arrangement
// needs.
inline const SceneElement bridgeStart{objects, "empBridgeStart.bridgeStart"};
inline const SceneElement empRotatingPlatform{objects, "empRotatingPlatform"};
inline const SceneElement rotatingPlatform{objects, "empRotatingPlatform.rotatingPlatform"};
// Not one of the three bridges of the block board. In openBridge and updateBridges the plain name
// means a row of the bridges table and hides this element.
inline const SceneElement bridge{objects, "empRotatingPlatform.rotatingPlatform.bridge"};
inline const SceneElement camTowerMainBottom{objects, "camTowerMainBottom"};
inline const SceneElement camMain{objects, "camMain"};
inline const SceneElement empPuzzleStartMovable8{objects, "empPuzzleStartMovable8"};
// One of eight handles of the first board, on four rails: list entry j faces entry j + 4, with six
// rests and a gap of 0.15. A facing pair's rests must add up to less than 5. At 3 and 2 the first
// goes to 2 if neither is held; if the first is held, the second goes to 1 instead.
inline const SceneElement puzzleStartMovable8{objects, "empPuzzleStartMovable8.puzzleStartMovable8"};
inline const SceneElement empPuzzleStartMovable7{objects, "empPuzzleStartMovable7"};
inline const SceneElement puzzleStartMovable7{objects, "empPuzzleStartMovable7.puzzleStartMovable7"};
inline const SceneElement empPuzzleStartMovable6{objects, "empPuzzleStartMovable6"};
inline const SceneElement puzzleStartMovable6{objects, "empPuzzleStartMovable6.puzzleStartMovable6"};
inline const SceneElement empPuzzleStartMovable5{objects, "empPuzzleStartMovable5"};
inline const SceneElement puzzleStartMovable5{objects, "empPuzzleStartMovable5.puzzleStartMovable5"};
inline const SceneElement empPuzzleStartMovable4{objects, "empPuzzleStartMovable4"};
inline const SceneElement puzzleStartMovable4{objects, "empPuzzleStartMovable4.puzzleStartMovable4"};
inline const SceneElement empPuzzleStartMovable3{objects, "empPuzzleStartMovable3"};
inline const SceneElement puzzleStartMovable3{objects, "empPuzzleStartMovable3.puzzleStartMovable3"};
inline const SceneElement empPuzzleStartMovable2{objects, "empPuzzleStartMovable2"};
inline const SceneElement puzzleStartMovable2{objects, "empPuzzleStartMovable2.puzzleStartMovable2"};
inline const SceneElement empPuzzleStartMovable1{objects, "empPuzzleStartMovable1"};
inline const SceneElement puzzleStartMovable1{objects, "empPuzzleStartMovable1.puzzleStartMovable1"};
// Shown for 0.5 by updateHiddenNote as the lid opens.
inline const SceneElement camPuzzle1{objects, "camPuzzle1"};
inline const SceneElement bridgeZoom{objects, "bridgeZoom"};
inline const SceneElement item_portalKeyPlaced{objects, "item_portalKeyPlaced"};
inline const SceneElement Gate{objects, "Gate"};
inline const SceneElement prednji{objects, "prednji"};
inline const SceneElement zadnji{objects, "zadnji"};
inline const SceneElement empCamRotatingTower3{objects, "empCamRotatingTower3"};
// Shown by updateTower when stampNow reports that portalKeyOpener has just been stamped. The
// usable flags are set on each pass regardless.
inline const SceneElement camRotatingTower3{objects, "empCamRotatingTower3.camRotatingTower3"};
inline const SceneElement empPortalKeyOpener{objects, "empPortalKeyOpener"};
// Stamped when the three sides carry the three patterns in any of their six assignments. Unlike
// the bridge board, a side may hold more than its pattern: with slots 1, 3 and 6 filled it still
// carries the pattern 1, 3.
inline const SceneElement portalKeyOpener{objects, "empPortalKeyOpener.portalKeyOpener"};
inline const SceneElement blocker4{objects, "empPortalKeyOpener.portalKeyOpener.blocker4"};
// Numbers 1 to 3 of each side's blocks and slots lie under portalKeyOpener. updateTower switches
// off list entries 0 to 2, so it relies on these being the first three of their lists.
inline const SceneElement item_s3PlacedKey2{objects, "empPortalKeyOpener.portalKeyOpener.item_s3PlacedKey2"};
inline const SceneElement item_s3PlacedKey1{objects, "empPortalKeyOpener.portalKeyOpener.item_s3PlacedKey1"};
inline const SceneElement item_s3PlacedKey3{objects, "empPortalKeyOpener.portalKeyOpener.item_s3PlacedKey3"};
inline const SceneElement item_s1PlacedKey3{objects, "empPortalKeyOpener.portalKeyOpener.item_s1PlacedKey3"};
inline const SceneElement item_s1PlacedKey1{objects, "empPortalKeyOpener.portalKeyOpener.item_s1PlacedKey1"};
inline const SceneElement item_s1PlacedKey2{objects, "empPortalKeyOpener.portalKeyOpener.item_s1PlacedKey2"};
inline const SceneElement item_s2PlacedKey2{objects, "empPortalKeyOpener.portalKeyOpener.item_s2PlacedKey2"};
inline const SceneElement item_s2PlacedKey1{objects, "empPortalKeyOpener.portalKeyOpener.item_s2PlacedKey1"};
inline const SceneElement item_s2PlacedKey3{objects, "empPortalKeyOpener.portalKeyOpener.item_s2PlacedKey3"};
// Switched off along with the blocks, so that neither a tap to place nor a tap to take back
// reaches the part that rises.
inline const SceneElement portalPuzzleSecondSide3{objects,
                                                  "empPortalKeyOpener.portalKeyOpener.portalPuzzleSecondSide3"};
inline const SceneElement portalPuzzleSecondSide2{objects,
                                                  "empPortalKeyOpener.portalKeyOpener.portalPuzzleSecondSide2"};
inline const SceneElement portalPuzzleSecondSide1{objects,
                                                  "empPortalKeyOpener.portalKeyOpener.portalPuzzleSecondSide1"};
inline const SceneElement portalPuzzleThirdSide2{objects, "empPortalKeyOpener.portalKeyOpener.portalPuzzleThirdSide2"};
inline const SceneElement portalPuzzleThirdSide1{objects, "empPortalKeyOpener.portalKeyOpener.portalPuzzleThirdSide1"};
inline const SceneElement portalPuzzleThirdSide3{objects, "empPortalKeyOpener.portalKeyOpener.portalPuzzleThirdSide3"};
inline const SceneElement portalPuzzle1{objects, "empPortalKeyOpener.portalKeyOpener.portalPuzzle1"};
inline const SceneElement portalPuzzle2{objects, "empPortalKeyOpener.portalKeyOpener.portalPuzzle2"};
inline const SceneElement portalPuzzle3{objects, "empPortalKeyOpener.portalKeyOpener.portalPuzzle3"};
// Made usable when note3Lid is stamped.
inline const SceneElement note3{objects, "note3"};
inline const SceneElement pot47{objects, "pot47"};
// The pieces of a pot are registered under their pot in the path, and each group has a list of its
// own below.
inline const SceneElement pot47_1{objects, "pot47.pot47_1"};
inline const SceneElement pot47_2{objects, "pot47.pot47_2"};
inline const SceneElement pot47_3{objects, "pot47.pot47_3"};
inline const SceneElement pot67{objects, "pot67"};
inline const SceneElement pot67_1{objects, "pot67.pot67_1"};
inline const SceneElement pot67_2{objects, "pot67.pot67_2"};
inline const SceneElement pot67_3{objects, "pot67.pot67_3"};
inline const SceneElement pot43{objects, "pot43"};
inline const SceneElement pot43_1{objects, "pot43.pot43_1"};
inline const SceneElement pot43_2{objects, "pot43.pot43_2"};
inline const SceneElement pot43_3{objects, "pot43.pot43_3"};
inline const SceneElement pot64{objects, "pot64"};
inline const SceneElement pot64_1{objects, "pot64.pot64_1"};
inline const SceneElement pot64_2{objects, "pot64.pot64_2"};
inline const SceneElement pot64_3{objects, "pot64.pot64_3"};
inline const SceneElement pot58{objects, "pot58"};
inline const SceneElement pot58_1{objects, "pot58.pot58_1"};
inline const SceneElement pot58_2{objects, "pot58.pot58_2"};
inline const SceneElement pot58_3{objects, "pot58.pot58_3"};
inline const SceneElement pot10{objects, "pot10"};
inline const SceneElement pot10_1{objects, "pot10.pot10_1"};
inline const SceneElement pot10_2{objects, "pot10.pot10_2"};
inline const SceneElement pot10_3{objects, "pot10.pot10_3"};
inline const SceneElement pot44{objects, "pot44"};
inline const SceneElement pot44_1{objects, "pot44.pot44_1"};
inline const SceneElement pot44_2{objects, "pot44.pot44_2"};
inline const SceneElement pot44_3{objects, "pot44.pot44_3"};
inline const SceneElement pot4{objects, "pot4"};
inline const SceneElement pot4_1{objects, "pot4.pot4_1"};
inline const SceneElement pot4_2{objects, "pot4.pot4_2"};
inline const SceneElement pot4_3{objects, "pot4.pot4_3"};
inline const SceneElement pot2{objects, "pot2"};
inline const SceneElement pot2_1{objects, "pot2.pot2_1"};
inline const SceneElement pot2_2{objects, "pot2.pot2_2"};
inline const SceneElement pot2_3{objects, "pot2.pot2_3"};
inline const SceneElement pot69{objects, "pot69"};
inline const SceneElement pot69_1{objects, "pot69.pot69_1"};
inline const SceneElement pot69_2{objects, "pot69.pot69_2"};
inline const SceneElement pot69_3{objects, "pot69.pot69_3"};
inline const SceneElement pot70{objects, "pot70"};
inline const SceneElement pot70_1{objects, "pot70.pot70_1"};
inline const SceneElement pot70_2{objects, "pot70.pot70_2"};
inline const SceneElement pot70_3{objects, "pot70.pot70_3"};
// These three pieces have no parent in their paths, unlike those of the other pots, and there is
// no pot41 element to go with them.
inline const SceneElement pot41_1{objects, "pot41_1"};
inline const SceneElement pot41_2{objects, "pot41_2"};
inline const SceneElement pot41_3{objects, "pot41_3"};

// The lists come after the elements, so when one is built the elements above are already
// constructed with the same table. A list is chosen by a text that the compiler does not check
// against the element names, so a renamed object needs its list text looked at too.
inline const SceneList arrowpieceList{objects, "arrowpiece"};
inline const SceneList blockerList{objects, "blocker"};
inline const SceneList bowList{objects, "bow"};
inline const SceneList bridgeList{objects, "bridge"};
// Paired by index with item_rotatorPlacedList in the boards table. Its order therefore decides
// which slot number a spinner has in the bridge patterns.
inline const SceneList bridgeSpinnerList{objects, "bridgeSpinner"};
inline const SceneList cam1TowerList{objects, "cam1Tower"};
inline const SceneList cam2TowerList{objects, "cam2Tower"};
inline const SceneList cam3TowerList{objects, "cam3Tower"};
inline const SceneList cam4TowerList{objects, "cam4Tower"};
inline const SceneList cam5TowerList{objects, "cam5Tower"};
inline const SceneList camActionList{objects, "camAction"};
inline const SceneList camCrossbowMiddleList{objects, "camCrossbowMiddle"};
inline const SceneList camPuzzleList{objects, "camPuzzle"};
inline const SceneList camRotatingTowerList{objects, "camRotatingTower"};
inline const SceneList camUpstairsList{objects, "camUpstairs"};
inline const SceneList camUpstairs1ViaList{objects, "camUpstairs1Via"};
inline const SceneList camUpstairs3ViaList{objects, "camUpstairs3Via"};
inline const SceneList camUpstairs5ViaList{objects, "camUpstairs5Via"};
inline const SceneList empCamRotatingTowerList{objects, "empCamRotatingTower"};
inline const SceneList empHoldList{objects, "empHold"};
inline const SceneList empPuzzleLeftMovableAList{objects, "empPuzzleLeftMovableA"};
inline const SceneList empPuzzleLeftMovableBList{objects, "empPuzzleLeftMovableB"};
inline const SceneList empPuzzleRightMovableList{objects, "empPuzzleRightMovable"};
inline const SceneList empPuzzleStartMovableList{objects, "empPuzzleStartMovable"};
// takeKeyPieces names the quest after the place in this list, GetKey1 for entry 0, so a changed
// order would credit the wrong quest. The six pieces are as many blocks as the tower's patterns
// need, 1 + 3 + 2, which is why the blocks used on a bridge have to come back.
inline const SceneList item_keyPieceList{objects, "item_keyPiece"};
inline const SceneList item_rotatorPlacedList{objects, "item_rotatorPlaced"};
inline const SceneList item_s1PlacedKeyList{objects, "item_s1PlacedKey"};
inline const SceneList item_s2PlacedKeyList{objects, "item_s2PlacedKey"};
inline const SceneList item_s3PlacedKeyList{objects, "item_s3PlacedKey"};
inline const SceneList noteList{objects, "note"};
inline const SceneList portalPuzzleList{objects, "portalPuzzle"};
// Goes with item_s3PlacedKeyList, and portalPuzzleThirdSideList with item_s2PlacedKeyList.
inline const SceneList portalPuzzleSecondSideList{objects, "portalPuzzleSecondSide"};
inline const SceneList portalPuzzleThirdSideList{objects, "portalPuzzleThirdSide"};
inline const SceneList potList{objects, "pot"};
inline const SceneList pot10_List{objects, "pot10_"};
inline const SceneList pot2_List{objects, "pot2_"};
inline const SceneList pot41_List{objects, "pot41_"};
inline const SceneList pot43_List{objects, "pot43_"};
inline const SceneList pot44_List{objects, "pot44_"};
inline const SceneList pot47_List{objects, "pot47_"};
// The underscore at the end of the text keeps the pieces of pot4 apart from those of pot41, pot43,
// pot44 and pot47.
inline const SceneList pot4_List{objects, "pot4_"};
inline const SceneList pot58_List{objects, "pot58_"};
inline const SceneList pot64_List{objects, "pot64_"};
inline const SceneList pot67_List{objects, "pot67_"};
inline const SceneList pot69_List{objects, "pot69_"};
inline const SceneList pot70_List{objects, "pot70_"};
// The order of the handle lists carries meaning: dragRails and settleRails pair the first half
// with the second, and checkHandlePuzzle reads the solution rows by position. Another order would
// join the wrong handles and make the rows wrong.
inline const SceneList puzzleLeftMovableAList{objects, "puzzleLeftMovableA"};
inline const SceneList puzzleLeftMovableBList{objects, "puzzleLeftMovableB"};
// On a ring the neighbours in the list are the neighbours on the ring, the last entry being next
// to the first, so the order must follow the way round.
inline const SceneList puzzleRightMovableAList{objects, "puzzleRightMovableA"};
inline const SceneList puzzleRightMovableBList{objects, "puzzleRightMovableB"};
inline const SceneList puzzleStartMovableList{objects, "puzzleStartMovable"};

}  // namespace vellaro::LevelBase27
