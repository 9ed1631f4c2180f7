// The scene objects of level 22. Their order is that of the save file.
#pragma once

#include "levels/common/level.h"

namespace vellaro::LevelBase22 {

using namespace LevelScript;

// Gives level 22 a handle for each scene object it names, ties them to one table, and ends with
// lists that address families of objects by the start of their names. Many objects come as a pair,
// an emp parent and below it a child of the same name without emp, so that the two can be reached
// separately. Paths go up to four names deep. The table has to stay above the handles, since
// inline variables are initialized in the order of their definitions and each constructor is given
// it. The namespace keeps names that level 21 uses as well, such as camMain or note1, apart from
// that level's.
inline ObjectTable objects;

// The three pieces of pot55 have one-part paths here, with no pot55 element above them, whereas in
// level 21 their paths run through one. Code that goes from a pot to its pieces has no parent to
// start from in this case; pot55_List still fits their names.
inline const SceneElement pot55_3{objects, "pot55_3"};
inline const SceneElement pot55_2{objects, "pot55_2"};
inline const SceneElement pot55_1{objects, "pot55_1"};
inline const SceneElement note1{objects, "note1"};
inline const SceneElement note2{objects, "note2"};
// The pair is numbered unevenly: there is a portalKeyLid and a portalKeyLid2, but no
// portalKeyLid1. A loop that builds names from 1 upwards would miss the plain one.
inline const SceneElement portalKeyLid2{objects, "portalKeyLid2"};
inline const SceneElement portalKeyLid{objects, "portalKeyLid"};
inline const SceneElement rightUpHelpZoom{objects, "rightUpHelpZoom"};
inline const SceneElement camTopTempleHelp{objects, "camTopTempleHelp"};
inline const SceneElement placeholderForDoorBlockerLeft{objects, "placeholderForDoorBlockerLeft"};
inline const SceneElement blockerTop{objects, "blockerTop"};
inline const SceneElement camPortalFinish{objects, "camPortalFinish"};
inline const SceneElement doorHideWaterfall{objects, "doorHideWaterfall"};
inline const SceneElement camRightDoorAction{objects, "camRightDoorAction"};
inline const SceneElement Plane{objects, "Plane"};
inline const SceneElement topLeverSaveArea{objects, "topLeverSaveArea"};
inline const SceneElement camPortalDoorAction{objects, "camPortalDoorAction"};
inline const SceneElement rightTempleLeverZoom{objects, "rightTempleLeverZoom"};
// No second name begins with the text of camTopTempleViaList, so that family has a single member.
// Loop over the list instead of counting on another camera.
inline const SceneElement camTopTempleVia1{objects, "camTopTempleVia1"};
inline const SceneElement camTopTempleDoorInside{objects, "camTopTempleDoorInside"};
inline const SceneElement topTempleColumnZoom{objects, "topTempleColumnZoom"};
// Parent of camRightTempleUpstairsMiddle. In a scene tree a child goes where its parent goes, so
// turning this element swings the camera round it while the camera's own place below the parent
// stays the same.
inline const SceneElement empCameraTopRotate{objects, "empCameraTopRotate"};
inline const SceneElement camRightTempleUpstairsMiddle{objects, "empCameraTopRotate.camRightTempleUpstairsMiddle"};
// The top puzzle has four rotators and four parts, each an emp parent with one child. They are
// declared mixed together, but both kinds run 4, 2, 3, 1, so the same place in either order means
// the same number. Moving the lines of one kind alone would end that match, and would change the
// order of the save file too.
inline const SceneElement empRightTempleTopPuzzleRotator4{objects, "empRightTempleTopPuzzleRotator4"};
inline const SceneElement rightTempleTopPuzzleRotator4{objects,
                                                       "empRightTempleTopPuzzleRotator4.rightTempleTopPuzzleRotator4"};
// No part's path runs through a rotator, so turning a rotator does not carry its part along by
// parentage. The two have to be moved separately, and kept in step by whoever moves them.
inline const SceneElement empRightTempleTopPuzzlePart4{objects, "empRightTempleTopPuzzlePart4"};
inline const SceneElement rightTempleTopPuzzlePart4{objects, "empRightTempleTopPuzzlePart4.rightTempleTopPuzzlePart4"};
inline const SceneElement empRightTempleTopPuzzlePart2{objects, "empRightTempleTopPuzzlePart2"};
inline const SceneElement rightTempleTopPuzzlePart2{objects, "empRightTempleTopPuzzlePart2.rightTempleTopPuzzlePart2"};
inline const SceneElement empRightTempleTopPuzzleRotator2{objects, "empRightTempleTopPuzzleRotator2"};
inline const SceneElement rightTempleTopPuzzleRotator2{objects,
                                                       "empRightTempleTopPuzzleRotator2.rightTempleTopPuzzleRotator2"};
inline const SceneElement empRightTempleTopPuzzleRotator3{objects, "empRightTempleTopPuzzleRotator3"};
inline const SceneElement rightTempleTopPuzzleRotator3{objects,
                                                       "empRightTempleTopPuzzleRotator3.rightTempleTopPuzzleRotator3"};
inline const SceneElement empRightTempleTopPuzzlePart3{objects, "empRightTempleTopPuzzlePart3"};
inline const SceneElement rightTempleTopPuzzlePart3{objects, "empRightTempleTopPuzzlePart3.rightTempleTopPuzzlePart3"};
inline const SceneElement empRightTempleTopPuzzlePart1{objects, "empRightTempleTopPuzzlePart1"};
inline const SceneElement rightTempleTopPuzzlePart1{objects, "empRightTempleTopPuzzlePart1.rightTempleTopPuzzlePart1"};
inline const SceneElement empRightTempleTopPuzzleRotator1{objects, "empRightTempleTopPuzzleRotator1"};
inline const SceneElement rightTempleTopPuzzleRotator1{objects,
                                                       "empRightTempleTopPuzzleRotator1.rightTempleTopPuzzleRotator1"};
// The number suggests a series, but this is the one name that begins with the text of
// camActionLeftTempleList.
inline const SceneElement camActionLeftTemple1{objects, "camActionLeftTemple1"};
inline const SceneElement camLeftTemple180{objects, "camLeftTemple180"};
inline const SceneElement camLeftTempleVia1{objects, "camLeftTempleVia1"};
inline const SceneElement camRightTempleDownstairsPuzzleRoomHintVia{objects,
                                                                    "camRightTempleDownstairsPuzzleRoomHintVia"};
// Four links in one chain: the outer emp, the cover, the button's emp and the button. The button
// hangs below the cover, so a cover that moves takes its button with it, and the emp between them
// gives the button a base of its own to move against.
inline const SceneElement empRightFrontCover{objects, "empRightFrontCover"};
inline const SceneElement rightFrontCover{objects, "empRightFrontCover.rightFrontCover"};
inline const SceneElement empRightFrontButton{objects, "empRightFrontCover.rightFrontCover.empRightFrontButton"};
inline const SceneElement rightFrontButton{objects,
                                           "empRightFrontCover.rightFrontCover.empRightFrontButton.rightFrontButton"};
inline const SceneElement camRightTempleDownstairsPuzzle1Via1{objects, "camRightTempleDownstairsPuzzle1Via1"};
inline const SceneElement camLeftTempleVia{objects, "camLeftTempleVia"};
// Built link for link like the chain of empRightFrontCover, but a different object: only the word
// Front tells the two covers and the two buttons apart. Check it when wiring a button to its
// effect.
inline const SceneElement empRightCover{objects, "empRightCover"};
inline const SceneElement rightCover{objects, "empRightCover.rightCover"};
inline const SceneElement empRightButton{objects, "empRightCover.rightCover.empRightButton"};
inline const SceneElement rightButton{objects, "empRightCover.rightCover.empRightButton.rightButton"};
// Three rotators and three parts, both kinds declared 3, 2, 1. Which of a pair comes first
// changes, though: the rotator stands before the part for 3 and 2, and after it for 1. Go by the
// number in the name and not by the neighbouring line.
inline const SceneElement empRightTemplePuzzle1RotatorPart3{objects, "empRightTemplePuzzle1RotatorPart3"};
inline const SceneElement rightTemplePuzzle1RotatorPart3{
    objects, "empRightTemplePuzzle1RotatorPart3.rightTemplePuzzle1RotatorPart3"};
inline const SceneElement empRightTemplePuzzle1Part3{objects, "empRightTemplePuzzle1Part3"};
inline const SceneElement rightTemplePuzzle1Part3{objects, "empRightTemplePuzzle1Part3.rightTemplePuzzle1Part3"};
inline const SceneElement empRightTemplePuzzle1RotatorPart2{objects, "empRightTemplePuzzle1RotatorPart2"};
inline const SceneElement rightTemplePuzzle1RotatorPart2{
    objects, "empRightTemplePuzzle1RotatorPart2.rightTemplePuzzle1RotatorPart2"};
inline const SceneElement empRightTemplePuzzle1Part2{objects, "empRightTemplePuzzle1Part2"};
inline const SceneElement rightTemplePuzzle1Part2{objects, "empRightTemplePuzzle1Part2.rightTemplePuzzle1Part2"};
inline const SceneElement empRightTemplePuzzle1Part1{objects, "empRightTemplePuzzle1Part1"};
inline const SceneElement rightTemplePuzzle1Part1{objects, "empRightTemplePuzzle1Part1.rightTemplePuzzle1Part1"};
inline const SceneElement empRightTemplePuzzle1RotatorPart1{objects, "empRightTemplePuzzle1RotatorPart1"};
inline const SceneElement rightTemplePuzzle1RotatorPart1{
    objects, "empRightTemplePuzzle1RotatorPart1.rightTemplePuzzle1RotatorPart1"};
inline const SceneElement Cylinder{objects, "Cylinder"};
// Three pieces, declared 3, 2, 1. Unlike leftTemplePuzzle2, this puzzle has no rotator elements,
// so there is nothing to pair a piece with.
inline const SceneElement empLeftTemplePuzzle1Piece3{objects, "empLeftTemplePuzzle1Piece3"};
inline const SceneElement leftTemplePuzzle1Piece3{objects, "empLeftTemplePuzzle1Piece3.leftTemplePuzzle1Piece3"};
inline const SceneElement empLeftTemplePuzzle1Piece2{objects, "empLeftTemplePuzzle1Piece2"};
inline const SceneElement leftTemplePuzzle1Piece2{objects, "empLeftTemplePuzzle1Piece2.leftTemplePuzzle1Piece2"};
inline const SceneElement empLeftTemplePuzzle1Piece1{objects, "empLeftTemplePuzzle1Piece1"};
inline const SceneElement leftTemplePuzzle1Piece1{objects, "empLeftTemplePuzzle1Piece1.leftTemplePuzzle1Piece1"};
// Has a path of its own, outside empLeftTempleKeyRisingElement, so it stays where it is when that
// tree moves key1.
inline const SceneElement keyPosition{objects, "keyPosition"};
// Root of a small tree: below its child hang key1 and pot43, and below pot43 its three pieces. One
// movement of the rising element therefore takes the key, the pot and the pieces along, and none
// of them needs moving by itself.
inline const SceneElement empLeftTempleKeyRisingElement{objects, "empLeftTempleKeyRisingElement"};
inline const SceneElement leftTempleKeyRisingElement{objects,
                                                     "empLeftTempleKeyRisingElement.leftTempleKeyRisingElement"};
// Its place in the world changes with the rising element, while its place under the parent does
// not. To compare it with something outside the tree, such as keyPosition, use positions in the
// world.
inline const SceneElement key1{objects, "empLeftTempleKeyRisingElement.leftTempleKeyRisingElement.key1"};
// The other pots of this level stand at the top of the scene; this one is three names deep and its
// pieces four. A piece's path has to repeat the whole way down, so renaming one of the parents in
// the scene means changing all the strings below it.
inline const SceneElement pot43{objects, "empLeftTempleKeyRisingElement.leftTempleKeyRisingElement.pot43"};
inline const SceneElement pot43_1{objects, "empLeftTempleKeyRisingElement.leftTempleKeyRisingElement.pot43.pot43_1"};
inline const SceneElement pot43_2{objects, "empLeftTempleKeyRisingElement.leftTempleKeyRisingElement.pot43.pot43_2"};
inline const SceneElement pot43_3{objects, "empLeftTempleKeyRisingElement.leftTempleKeyRisingElement.pot43.pot43_3"};
// The right stairs have two middle cameras, this one and the plain camRightStairsMiddle, which is
// declared much further down. The left stairs have three, so code written for one side does not
// carry over to the other by swapping the word.
inline const SceneElement camRightStairsMiddle1{objects, "camRightStairsMiddle1"};
// The left counterpart of the empRightCover chain, again with the button below the cover that
// carries it.
inline const SceneElement empLeftCover{objects, "empLeftCover"};
inline const SceneElement leftCover{objects, "empLeftCover.leftCover"};
inline const SceneElement empLeftButton{objects, "empLeftCover.leftCover.empLeftButton"};
inline const SceneElement leftButton{objects, "empLeftCover.leftCover.empLeftButton.leftButton"};
inline const SceneElement camPortalVia{objects, "camPortalVia"};
// The three middle cameras of the left stairs are declared 2, 1 and then, far below, the plain
// one. The place in the file says nothing about the order in which a walk passes them.
inline const SceneElement camLeftStairsMiddle2{objects, "camLeftStairsMiddle2"};
inline const SceneElement camLeftStairsMiddle1{objects, "camLeftStairsMiddle1"};
// Three zooms share the start rightTempleBottomPuzzleRoom: this one, the HintZoom and the plain
// Zoom further down. No list covers them, so a change meant for the whole room has to name each of
// the three.
inline const SceneElement rightTempleBottomPuzzleRoomPuzzleZoom{objects, "rightTempleBottomPuzzleRoomPuzzleZoom"};
inline const SceneElement rightTempleBottomPuzzleRoomHintZoom{objects, "rightTempleBottomPuzzleRoomHintZoom"};
inline const SceneElement camShowUnlockPortal{objects, "camShowUnlockPortal"};
inline const SceneElement camRightTempleDownstairsPuzzleRoomHint{objects, "camRightTempleDownstairsPuzzleRoomHint"};
inline const SceneElement empRightTemplePuzzle2Rotating{objects, "empRightTemplePuzzle2Rotating"};
inline const SceneElement rightTemplePuzzle2Rotating{objects,
                                                     "empRightTemplePuzzle2Rotating.rightTemplePuzzle2Rotating"};
// This camera hangs below the element that rotates, so its view goes round with it. Whatever
// depends on the screen's directions while it is in use, such as the sign of a drag, turns as
// well.
inline const SceneElement camRightTempleDownstairsPuzzleRoomRotating{
    objects, "empRightTemplePuzzle2Rotating.rightTemplePuzzle2Rotating.camRightTempleDownstairsPuzzleRoomRotating"};
// Stands at the top of the scene, outside empRightTemplePuzzle2Rotating, so unlike the Rotating
// camera it holds still while that element turns.
inline const SceneElement camRightTempleDownstairsPuzzleRoomBorder{objects, "camRightTempleDownstairsPuzzleRoomBorder"};
// The first of six such pairs. Number 5 stands here by itself and the rest follow further down as
// 3, 2, 1, 6, 4, so the number in a name and the place in the save order differ: number 1 comes
// fourth.
inline const SceneElement empRightTemplePuzzleRoomPuzzle5{objects, "empRightTemplePuzzleRoomPuzzle5"};
inline const SceneElement rightTemplePuzzleRoomPuzzle5{objects,
                                                       "empRightTemplePuzzleRoomPuzzle5.rightTemplePuzzleRoomPuzzle5"};
// The Right and Left pair has no list of its own, so both handles have to be named wherever both
// sides matter.
inline const SceneElement empWaterWheelUnblockRight{objects, "empWaterWheelUnblockRight"};
inline const SceneElement waterWheelUnblockRight{objects, "empWaterWheelUnblockRight.waterWheelUnblockRight"};
inline const SceneElement empWaterWheelUnblockLeft{objects, "empWaterWheelUnblockLeft"};
inline const SceneElement waterWheelUnblockLeft{objects, "empWaterWheelUnblockLeft.waterWheelUnblockLeft"};
inline const SceneElement camUnblockWheel{objects, "camUnblockWheel"};
inline const SceneElement Cube{objects, "Cube"};
// Here the two kinds do not run alike: the rotators are declared 1, 2 and the parts 2, 1. Pairing
// them by order of declaration would join rotator 1 to part 2, so pair them by the number in the
// name.
inline const SceneElement empLeftTemplePuzzle2RotatorPart1{objects, "empLeftTemplePuzzle2RotatorPart1"};
inline const SceneElement leftTemplePuzzle2RotatorPart1{
    objects, "empLeftTemplePuzzle2RotatorPart1.leftTemplePuzzle2RotatorPart1"};
inline const SceneElement empLeftTemplePuzzle2RotatorPart2{objects, "empLeftTemplePuzzle2RotatorPart2"};
inline const SceneElement leftTemplePuzzle2RotatorPart2{
    objects, "empLeftTemplePuzzle2RotatorPart2.leftTemplePuzzle2RotatorPart2"};
// Part 1 is not next to it; it comes after the chain of empLeftFrontCover. The order of the save
// file follows these places, so the two should not be brought together just for tidiness.
inline const SceneElement empLeftTemplePuzzle2Part2{objects, "empLeftTemplePuzzle2Part2"};
inline const SceneElement leftTemplePuzzle2Part2{objects, "empLeftTemplePuzzle2Part2.leftTemplePuzzle2Part2"};
inline const SceneElement Empty{objects, "Empty"};
// This element and empRightTempleButtonCoverUpstairs have the emp start but no handle for a child.
// The emp itself is the element to work with.
inline const SceneElement empWaterfallBarrier{objects, "empWaterfallBarrier"};
inline const SceneElement empRightTempleButtonCoverUpstairs{objects, "empRightTempleButtonCoverUpstairs"};
// One parent with two children, rightTempleHandleWaterfall and waterfallStartLever. They are
// siblings, so moving one leaves the other in place, and moving this parent takes both along.
inline const SceneElement empWaterfallStartLever{objects, "empWaterfallStartLever"};
inline const SceneElement rightTempleHandleWaterfall{objects, "empWaterfallStartLever.rightTempleHandleWaterfall"};
inline const SceneElement waterfallStartLever{objects, "empWaterfallStartLever.waterfallStartLever"};
inline const SceneElement rightTempleUpstairsDoorInsideZoom{objects, "rightTempleUpstairsDoorInsideZoom"};
inline const SceneElement camRightTempleUpstairsInsideWaterfallRoom{objects,
                                                                    "camRightTempleUpstairsInsideWaterfallRoom"};
inline const SceneElement camRightTempleUpstairsEntrance{objects, "camRightTempleUpstairsEntrance"};
inline const SceneElement rightTempleBottomPuzzleOneZoom{objects, "rightTempleBottomPuzzleOneZoom"};
inline const SceneElement camRightTempleDownstairsPuzzle1{objects, "camRightTempleDownstairsPuzzle1"};
inline const SceneElement empLeftFrontCover{objects, "empLeftFrontCover"};
inline const SceneElement leftFrontCover{objects, "empLeftFrontCover.leftFrontCover"};
// The words are swapped against the right side: empFrontLeftButton and frontLeftButton here,
// empRightFrontButton and rightFrontButton there. A name made by exchanging Left for Right finds
// nothing.
inline const SceneElement empFrontLeftButton{objects, "empLeftFrontCover.leftFrontCover.empFrontLeftButton"};
inline const SceneElement frontLeftButton{objects,
                                          "empLeftFrontCover.leftFrontCover.empFrontLeftButton.frontLeftButton"};
inline const SceneElement empLeftTemplePuzzle2Part1{objects, "empLeftTemplePuzzle2Part1"};
inline const SceneElement leftTemplePuzzle2Part1{objects, "empLeftTemplePuzzle2Part1.leftTemplePuzzle2Part1"};
inline const SceneElement camLeftTempleInsideBackRoom{objects, "camLeftTempleInsideBackRoom"};
inline const SceneElement empRightTemplePuzzleRoomPuzzle3{objects, "empRightTemplePuzzleRoomPuzzle3"};
inline const SceneElement rightTemplePuzzleRoomPuzzle3{objects,
                                                       "empRightTemplePuzzleRoomPuzzle3.rightTemplePuzzleRoomPuzzle3"};
inline const SceneElement empRightTemplePuzzleRoomPuzzle2{objects, "empRightTemplePuzzleRoomPuzzle2"};
inline const SceneElement rightTemplePuzzleRoomPuzzle2{objects,
                                                       "empRightTemplePuzzleRoomPuzzle2.rightTemplePuzzleRoomPuzzle2"};
inline const SceneElement empRightTemplePuzzleRoomPuzzle1{objects, "empRightTemplePuzzleRoomPuzzle1"};
inline const SceneElement rightTemplePuzzleRoomPuzzle1{objects,
                                                       "empRightTemplePuzzleRoomPuzzle1.rightTemplePuzzleRoomPuzzle1"};
inline const SceneElement empRightTemplePuzzleRoomPuzzle6{objects, "empRightTemplePuzzleRoomPuzzle6"};
inline const SceneElement rightTemplePuzzleRoomPuzzle6{objects,
                                                       "empRightTemplePuzzleRoomPuzzle6.rightTemplePuzzleRoomPuzzle6"};
inline const SceneElement empRightTemplePuzzleRoomPuzzle4{objects, "empRightTemplePuzzleRoomPuzzle4"};
inline const SceneElement rightTemplePuzzleRoomPuzzle4{objects,
                                                       "empRightTemplePuzzleRoomPuzzle4.rightTemplePuzzleRoomPuzzle4"};
inline const SceneElement rightTempleBottomPuzzleRoomZoom{objects, "rightTempleBottomPuzzleRoomZoom"};
// One of two zooms at the right temple's bottom door, beside rightTempleBottomDoorOutsideZoom. The
// left temple's pair is named differently: leftTempleGoInsideZoom leaves out the words BottomDoor.
inline const SceneElement rightTempleBottomDoorGoInsideZoom{objects, "rightTempleBottomDoorGoInsideZoom"};
inline const SceneElement camRightTempleDownstairsInsideMainRoom{objects, "camRightTempleDownstairsInsideMainRoom"};
// This name begins with waterWheelPuzzle, the text that waterWheelPuzzleList is given, although it
// is a zoom and no numbered element of the puzzle.
inline const SceneElement waterWheelPuzzleColumnZoom{objects, "waterWheelPuzzleColumnZoom"};
// Sixteen emp elements, declared in twos whose numbers differ by eight: 16 and 8, 7 and 15, 14 and
// 6, and so on down to 1 and 9. Numbers 7, 8, 15 and 16 have no handle for a child, so code that
// expects a child for each emp has to leave these four out.
inline const SceneElement empWaterWheelPuzzle16{objects, "empWaterWheelPuzzle16"};
inline const SceneElement empWaterWheelPuzzle8{objects, "empWaterWheelPuzzle8"};
inline const SceneElement empWaterWheelPuzzle7{objects, "empWaterWheelPuzzle7"};
inline const SceneElement empWaterWheelPuzzle15{objects, "empWaterWheelPuzzle15"};
// From here each emp is followed at once by its child: twelve pairs, numbered 1 to 6 and 9 to 14.
// An index into the children therefore cannot be used as an index into the sixteen parents.
inline const SceneElement empWaterWheelPuzzle14{objects, "empWaterWheelPuzzle14"};
inline const SceneElement waterWheelPuzzle14{objects, "empWaterWheelPuzzle14.waterWheelPuzzle14"};
inline const SceneElement empWaterWheelPuzzle6{objects, "empWaterWheelPuzzle6"};
inline const SceneElement waterWheelPuzzle6{objects, "empWaterWheelPuzzle6.waterWheelPuzzle6"};
inline const SceneElement empWaterWheelPuzzle5{objects, "empWaterWheelPuzzle5"};
inline const SceneElement waterWheelPuzzle5{objects, "empWaterWheelPuzzle5.waterWheelPuzzle5"};
inline const SceneElement empWaterWheelPuzzle13{objects, "empWaterWheelPuzzle13"};
inline const SceneElement waterWheelPuzzle13{objects, "empWaterWheelPuzzle13.waterWheelPuzzle13"};
inline const SceneElement empWaterWheelPuzzle12{objects, "empWaterWheelPuzzle12"};
inline const SceneElement waterWheelPuzzle12{objects, "empWaterWheelPuzzle12.waterWheelPuzzle12"};
inline const SceneElement empWaterWheelPuzzle4{objects, "empWaterWheelPuzzle4"};
inline const SceneElement waterWheelPuzzle4{objects, "empWaterWheelPuzzle4.waterWheelPuzzle4"};
inline const SceneElement empWaterWheelPuzzle3{objects, "empWaterWheelPuzzle3"};
inline const SceneElement waterWheelPuzzle3{objects, "empWaterWheelPuzzle3.waterWheelPuzzle3"};
inline const SceneElement empWaterWheelPuzzle11{objects, "empWaterWheelPuzzle11"};
inline const SceneElement waterWheelPuzzle11{objects, "empWaterWheelPuzzle11.waterWheelPuzzle11"};
inline const SceneElement empWaterWheelPuzzle10{objects, "empWaterWheelPuzzle10"};
inline const SceneElement waterWheelPuzzle10{objects, "empWaterWheelPuzzle10.waterWheelPuzzle10"};
inline const SceneElement empWaterWheelPuzzle2{objects, "empWaterWheelPuzzle2"};
inline const SceneElement waterWheelPuzzle2{objects, "empWaterWheelPuzzle2.waterWheelPuzzle2"};
inline const SceneElement empWaterWheelPuzzle1{objects, "empWaterWheelPuzzle1"};
inline const SceneElement waterWheelPuzzle1{objects, "empWaterWheelPuzzle1.waterWheelPuzzle1"};
inline const SceneElement empWaterWheelPuzzle9{objects, "empWaterWheelPuzzle9"};
inline const SceneElement waterWheelPuzzle9{objects, "empWaterWheelPuzzle9.waterWheelPuzzle9"};
inline const SceneElement camWaterWheelPuzzle{objects, "camWaterWheelPuzzle"};
inline const SceneElement camRightTempleDownstairsDoor{objects, "camRightTempleDownstairsDoor"};
inline const SceneElement rightTempleOutsideTopDoorZoom{objects, "rightTempleOutsideTopDoorZoom"};
inline const SceneElement rightTempleOutsideStairsZoom{objects, "rightTempleOutsideStairsZoom"};
inline const SceneElement leftTempleInsideBoxKeyZoom{objects, "leftTempleInsideBoxKeyZoom"};
inline const SceneElement leftTempleInsidePuzzleTwoZoom{objects, "leftTempleInsidePuzzleTwoZoom"};
inline const SceneElement leftTempleInsidePuzzleOneZoom{objects, "leftTempleInsidePuzzleOneZoom"};
inline const SceneElement leftTempleInsideWaterWheelZoom{objects, "leftTempleInsideWaterWheelZoom"};
inline const SceneElement leftTempleGoInsideZoom{objects, "leftTempleGoInsideZoom"};
inline const SceneElement camLeftTempleInsideWheelButton{objects, "camLeftTempleInsideWheelButton"};
inline const SceneElement camLeftTempleInsideKeyBox{objects, "camLeftTempleInsideKeyBox"};
// The string has to match the scene's name letter for letter, and it is spelled Fisrt. Changing
// the spelling here alone would ask for a name that the scene does not carry.
inline const SceneElement camLeftTempleInsideFisrtPuzzle{objects, "camLeftTempleInsideFisrtPuzzle"};
inline const SceneElement camLeftTempleInsideEntranceDownstairs{objects, "camLeftTempleInsideEntranceDownstairs"};
inline const SceneElement camLeftTempleDownstairsDoor{objects, "camLeftTempleDownstairsDoor"};
inline const SceneElement rightTempleBottomDoorOutsideZoom{objects, "rightTempleBottomDoorOutsideZoom"};
inline const SceneElement camRightTempleUpstairsCliff{objects, "camRightTempleUpstairsCliff"};
inline const SceneElement camRightStairsMiddle{objects, "camRightStairsMiddle"};
inline const SceneElement portalZoom{objects, "portalZoom"};
inline const SceneElement camPortal{objects, "camPortal"};
inline const SceneElement camLeftTempleUpstairsCliff{objects, "camLeftTempleUpstairsCliff"};
inline const SceneElement camLeftStairsMiddle{objects, "camLeftStairsMiddle"};
inline const SceneElement leftTempleOutsideStairsZoom{objects, "leftTempleOutsideStairsZoom"};
inline const SceneElement leftTempleBottomDoorOutsideZoom{objects, "leftTempleBottomDoorOutsideZoom"};
inline const SceneElement camLeftOutsideCrossing{objects, "camLeftOutsideCrossing"};
inline const SceneElement camRightOutsideCrossing{objects, "camRightOutsideCrossing"};
// Written with a small l, as startrightZoom is with a small r, unlike the other names made of
// several words. The two stand far apart in the order.
inline const SceneElement startleftZoom{objects, "startleftZoom"};
inline const SceneElement camMain{objects, "camMain"};
inline const SceneElement empPlankFalling{objects, "empPlankFalling"};
// Its name is also the start of the empWaterWheelPuzzle and empWaterWheelUnblock names. A list
// given just this text would sweep those in along with the wheel.
inline const SceneElement empWaterWheel{objects, "empWaterWheel"};
inline const SceneElement waterWheel{objects, "empWaterWheel.waterWheel"};
// First of five doors, each an emp parent with the door as its child. The right temple has three,
// this one, UpDoor and BottomDoor, and the left has two, so the temples cannot be handled by one
// loop over matching names.
inline const SceneElement empRightTempleUpstairsWaterfallDoor{objects, "empRightTempleUpstairsWaterfallDoor"};
inline const SceneElement rightTempleUpstairsWaterfallDoor{
    objects, "empRightTempleUpstairsWaterfallDoor.rightTempleUpstairsWaterfallDoor"};
inline const SceneElement empRightTempleUpDoor{objects, "empRightTempleUpDoor"};
inline const SceneElement rightTempleUpDoor{objects, "empRightTempleUpDoor.rightTempleUpDoor"};
inline const SceneElement empLeftTempleUpDoor{objects, "empLeftTempleUpDoor"};
inline const SceneElement leftTempleUpDoor{objects, "empLeftTempleUpDoor.leftTempleUpDoor"};
inline const SceneElement empLeftTempleBottomDoor{objects, "empLeftTempleBottomDoor"};
inline const SceneElement leftTempleBottomDoor{objects, "empLeftTempleBottomDoor.leftTempleBottomDoor"};
inline const SceneElement waterNorth{objects, "waterNorth"};
inline const SceneElement waterSouth{objects, "waterSouth"};
inline const SceneElement empRightTempleBottomDoor{objects, "empRightTempleBottomDoor"};
inline const SceneElement rightTempleBottomDoor{objects, "empRightTempleBottomDoor.rightTempleBottomDoor"};
inline const SceneElement startrightZoom{objects, "startrightZoom"};
// In level 21 a GatePortal is put together from elements of these same names: Portal as the gate,
// portalKeyHit as the key's target, prednji as the front energy and zadnji as the back.
inline const SceneElement Portal{objects, "Portal"};
inline const SceneElement portalKeyHit{objects, "portalKeyHit"};
inline const SceneElement prednji{objects, "prednji"};
inline const SceneElement zadnji{objects, "zadnji"};
// From here on each pot is followed by its pieces, which hang below it. The number of pieces
// varies: pot9, pot6, pot57 and pot7 have four, the others three. Take the count from the pot's
// list and not from a fixed number.
inline const SceneElement pot10{objects, "pot10"};
inline const SceneElement pot10_1{objects, "pot10.pot10_1"};
inline const SceneElement pot10_2{objects, "pot10.pot10_2"};
inline const SceneElement pot10_3{objects, "pot10.pot10_3"};
// Four pieces here, while the pot9 of level 21 has three. A shared name does not mean the same
// object or the same make-up in two levels.
inline const SceneElement pot9{objects, "pot9"};
inline const SceneElement pot9_1{objects, "pot9.pot9_1"};
inline const SceneElement pot9_2{objects, "pot9.pot9_2"};
inline const SceneElement pot9_3{objects, "pot9.pot9_3"};
inline const SceneElement pot9_4{objects, "pot9.pot9_4"};
inline const SceneElement pot39{objects, "pot39"};
inline const SceneElement pot39_1{objects, "pot39.pot39_1"};
inline const SceneElement pot39_2{objects, "pot39.pot39_2"};
inline const SceneElement pot39_3{objects, "pot39.pot39_3"};
inline const SceneElement pot54{objects, "pot54"};
inline const SceneElement pot54_1{objects, "pot54.pot54_1"};
inline const SceneElement pot54_2{objects, "pot54.pot54_2"};
inline const SceneElement pot54_3{objects, "pot54.pot54_3"};
inline const SceneElement pot45{objects, "pot45"};
inline const SceneElement pot45_1{objects, "pot45.pot45_1"};
inline const SceneElement pot45_2{objects, "pot45.pot45_2"};
inline const SceneElement pot45_3{objects, "pot45.pot45_3"};
inline const SceneElement pot6{objects, "pot6"};
inline const SceneElement pot6_1{objects, "pot6.pot6_1"};
inline const SceneElement pot6_2{objects, "pot6.pot6_2"};
inline const SceneElement pot6_3{objects, "pot6.pot6_3"};
inline const SceneElement pot6_4{objects, "pot6.pot6_4"};
inline const SceneElement pot57{objects, "pot57"};
inline const SceneElement pot57_1{objects, "pot57.pot57_1"};
inline const SceneElement pot57_2{objects, "pot57.pot57_2"};
inline const SceneElement pot57_3{objects, "pot57.pot57_3"};
inline const SceneElement pot57_4{objects, "pot57.pot57_4"};
inline const SceneElement pot7{objects, "pot7"};
inline const SceneElement pot7_1{objects, "pot7.pot7_1"};
inline const SceneElement pot7_2{objects, "pot7.pot7_2"};
inline const SceneElement pot7_3{objects, "pot7.pot7_3"};
inline const SceneElement pot7_4{objects, "pot7.pot7_4"};
inline const SceneElement pot8{objects, "pot8"};
inline const SceneElement pot8_1{objects, "pot8.pot8_1"};
inline const SceneElement pot8_2{objects, "pot8.pot8_2"};
inline const SceneElement pot8_3{objects, "pot8.pot8_3"};
inline const SceneElement pot36{objects, "pot36"};
inline const SceneElement pot36_1{objects, "pot36.pot36_1"};
inline const SceneElement pot36_2{objects, "pot36.pot36_2"};
inline const SceneElement pot36_3{objects, "pot36.pot36_3"};
// The key exists twice, as this element and as item_portalKeyPlaced. In level 21 a pair of the
// same names serves as the key that is picked up and the one that shows in the portal's slot, and
// key1 above belongs to neither.
inline const SceneElement item_portalKey{objects, "item_portalKey"};
inline const SceneElement item_portalKeyPlaced{objects, "item_portalKeyPlaced"};
inline const SceneElement note3{objects, "note3"};
inline const SceneElement note3Lid{objects, "note3Lid"};
inline const SceneElement rightTempleTopDoorKeyPlacePosition{objects, "rightTempleTopDoorKeyPlacePosition"};

// The start of the text decides which half of the pairs is meant: with emp it fits the parents,
// without it the children in rightTemplePuzzleRoomPuzzleList. As the text is held against the last
// name of a path, a child does not count as an emp just because its path begins with one.
inline const SceneList empRightTemplePuzzleRoomPuzzleList{objects, "empRightTemplePuzzleRoomPuzzle"};
inline const SceneList pot54_List{objects, "pot54_"};
// Fits both portalKeyLid and portalKeyLid2, as the plain name is itself the text.
inline const SceneList portalKeyLidList{objects, "portalKeyLid"};
// Fits the three parts and leaves out the rotators, whose names go on with Rotator where these
// have Part. Shortened to rightTemplePuzzle1, the text would fit both kinds.
inline const SceneList rightTemplePuzzle1PartList{objects, "rightTemplePuzzle1Part"};
// The underscore leaves out pot9 itself, so the whole pot and its pieces can be shown and hidden
// separately.
inline const SceneList pot9_List{objects, "pot9_"};
inline const SceneList pot8_List{objects, "pot8_"};
inline const SceneList camLeftStairsMiddleList{objects, "camLeftStairsMiddle"};
inline const SceneList rightTemplePuzzleRoomPuzzleList{objects, "rightTemplePuzzleRoomPuzzle"};
// Its parts are declared 2, 1, but the rotators of empLeftTemplePuzzle2RotatorPartList 1, 2.
// Before using one index for both lists, make sure that it means the same number in each.
inline const SceneList empLeftTemplePuzzle2PartList{objects, "empLeftTemplePuzzle2Part"};
inline const SceneList empLeftTemplePuzzle1PieceList{objects, "empLeftTemplePuzzle1Piece"};
inline const SceneList camTopTempleViaList{objects, "camTopTempleVia"};
inline const SceneList rightTempleTopPuzzleRotatorList{objects, "rightTempleTopPuzzleRotator"};
// Sixteen names begin with this text, against twelve numbered children, so one index must not be
// used for this list and waterWheelPuzzleList.
inline const SceneList empWaterWheelPuzzleList{objects, "empWaterWheelPuzzle"};
inline const SceneList pot36_List{objects, "pot36_"};
inline const SceneList pot10_List{objects, "pot10_"};
inline const SceneList pot57_List{objects, "pot57_"};
inline const SceneList pot43_List{objects, "pot43_"};
inline const SceneList leftTemplePuzzle2RotatorPartList{objects, "leftTemplePuzzle2RotatorPart"};
inline const SceneList camLeftTempleViaList{objects, "camLeftTempleVia"};
// The text of camRightTempleDownstairsPuzzleList is the start of this one, so what fits here fits
// there too. Handling both lists in turn would treat camRightTempleDownstairsPuzzle1Via1 twice.
inline const SceneList camRightTempleDownstairsPuzzle1ViaList{objects, "camRightTempleDownstairsPuzzle1Via"};
inline const SceneList rightTemplePuzzle1RotatorPartList{objects, "rightTemplePuzzle1RotatorPart"};
inline const SceneList rightTempleTopPuzzlePartList{objects, "rightTempleTopPuzzlePart"};
inline const SceneList empRightTempleTopPuzzleRotatorList{objects, "empRightTempleTopPuzzleRotator"};
// The pieces begin with pot as well, pot9_1 just as pot9, so an entry may be a whole pot or a
// piece of one. The pieces of pot55 fit too, though they have no pot above them.
inline const SceneList potList{objects, "pot"};
// Besides the twelve numbered children, waterWheelPuzzleColumnZoom begins with this text. Check
// what an entry is before treating it as part of the puzzle.
inline const SceneList waterWheelPuzzleList{objects, "waterWheelPuzzle"};
inline const SceneList empRightTemplePuzzle1RotatorPartList{objects, "empRightTemplePuzzle1RotatorPart"};
// Four names begin this way: the three notes and note3Lid, which is the cover and not a note.
inline const SceneList noteList{objects, "note"};
inline const SceneList empRightTempleTopPuzzlePartList{objects, "empRightTempleTopPuzzlePart"};
inline const SceneList pot7_List{objects, "pot7_"};
inline const SceneList leftTemplePuzzle1PieceList{objects, "leftTemplePuzzle1Piece"};
inline const SceneList pot6_List{objects, "pot6_"};
// Six camera names begin with this text: Puzzle1, its Via1, and the four of the puzzle room. They
// do not belong to one puzzle.
inline const SceneList camRightTempleDownstairsPuzzleList{objects, "camRightTempleDownstairsPuzzle"};
// A wide text: ten camera names begin with it, from camLeftTemple180 to
// camLeftTempleUpstairsCliff, the two of camLeftTempleViaList among them. A setting made through
// this list can reach far more views than the numbered one.
inline const SceneList camLeftTempleList{objects, "camLeftTemple"};
inline const SceneList empRightTemplePuzzle1PartList{objects, "empRightTemplePuzzle1Part"};
inline const SceneList leftTemplePuzzle2PartList{objects, "leftTemplePuzzle2Part"};
inline const SceneList empLeftTemplePuzzle2RotatorPartList{objects, "empLeftTemplePuzzle2RotatorPart"};
inline const SceneList pot55_List{objects, "pot55_"};
inline const SceneList pot45_List{objects, "pot45_"};
// Both key1 and keyPosition begin with key, so an entry need not be something the player can take.
// item_portalKey does not fit, since its name starts with item.
inline const SceneList keyList{objects, "key"};
inline const SceneList camActionLeftTempleList{objects, "camActionLeftTemple"};
inline const SceneList pot39_List{objects, "pot39_"};
// Fits two cameras, while camLeftStairsMiddleList fits three; an index that is valid on the left
// can be out of range here.
inline const SceneList camRightStairsMiddleList{objects, "camRightStairsMiddle"};

}  // namespace vellaro::LevelBase22
