// Level 30's state, shared by its script, its temples and its circles.
#pragma once

#include "levels/episode2/level30/objects.h"
#include "platform/scene/particle_system.h"

namespace vellaro::Level30 {

using namespace LevelBase30;

// The three handles that fit onto the circles, and the gate's key.
enum Items { Circle1, Circle2, Circle3, PortalKey };

// The snap points of the circles and their handles, of the left temple's clock hand, of the door's hint and of the
// right temple's arrows.
inline const Hotspots hotspots6 = LevelBase::regularHotspots(6);
inline const Hotspots hotspots5 = LevelBase::regularHotspots(5);

// A row of elements, one for each place of a puzzle.
using Row = List<SceneElement>;

// The places of the three button puzzles: each place has a beam, a riser and a button, and the indicator picks one.
inline const Row PortalDoorLasers{laserEnd3, laserEnd5, laserEnd6, laserEnd4, laserEnd2, laserEnd1};
inline const Row PortalDoorRisers{portalBlocker3, portalBlocker5, portalBlocker6,
                                  portalBlocker4, portalBlocker2, portalBlocker1};
inline const Row PortalDoorButtons{portalButton3, portalButton5, portalButton6,
                                   portalButton4, portalButton2, portalButton1};
inline const Row RightTempleLasersRight{rTLaser2, rTLaser6, rTLaser12, rTLaser8};
inline const Row RightTempleRisersRight{rTRiser2, rTRiser6, rTRiser12, rTRiser8};
inline const Row RightTempleButtonsRight{rTButton2, rTButton6, rTButton12, rTButton8};
inline const Row RightTempleLasersLeft{rTLaser11, rTLaser7, rTLaser1, rTLaser5};
inline const Row RightTempleRisersLeft{rTRiser11, rTRiser7, rTRiser1, rTRiser5};
inline const Row RightTempleButtonsLeft{rTButton11, rTButton7, rTButton1, rTButton5};
inline const Row LeftTempleLasers{lTLaser6, lTLaser3, lTLaser5, lTLaser2, lTLaser1, lTLaser4};
inline const Row LeftTempleRisers{lTRiser6, lTRiser3, lTRiser5, lTRiser2, lTRiser1, lTRiser4};
inline const Row LeftTempleButtons{lTButton6, lTButton3, lTButton5, lTButton2, lTButton1, lTButton4};

// The left temple's six button views and the places that lead there; the right temple's four.
inline const Row puzzle1cameras{cam1Puzzle1, cam2Puzzle1, cam3Puzzle1, cam4Puzzle1, cam5Puzzle1, cam6Puzzle1};
inline const Row puzzle1areas{templeLeft1Zoom, templeLeft2Zoom, templeLeft3Zoom,
                              templeLeft4Zoom, templeLeft5Zoom, templeLeft6Zoom};
inline const Row puzzle2cameras{cam1Puzzle2, cam3Puzzle2, cam4Puzzle2, cam6Puzzle2};
inline const Row puzzle2areas{templeRight1Zoom, templeRight3Zoom, templeRight4Zoom, templeRight6Zoom};
inline const Row portalPuzzleareas{portalPuzzle1Zoom, portalPuzzle2Zoom, portalPuzzle3Zoom,
                                   portalPuzzle4Zoom, portalPuzzle5Zoom, portalPuzzle6Zoom};

struct State {
    // Whether the second handle may turn forward and backward, then the same for the third.
    Array<bool, 4> canRotate = Array<bool, 4>::filled(true);
    // The door's hint turns towards 1 while this holds, and back towards 0 otherwise.
    bool direction = true;
    // What each beam met on the last frame.
    ElementRef lastFrameLaserFirstHit, lastFrameLaserSecondHit;
    // Whether the finger has held an arrow's stone; the arrow rejoins its partner once let go.
    bool leftHintUsed = false, rightHintUsed = false;
};
inline State state;

// The sand that the two top covers and the gate's door pour, found by name at each start.
struct Effects {
    Handle<ParticleSystem> pParticlesSand1, pParticlesSand2, pParticlesSand3;
};
inline Effects effects;

// The level table's entries.
void init();
void processEvent(InteractionEventType type);
void block(Archive& archive);

// The temples' button puzzles and the hidden note.
bool ClockPuzzle(const Row& lasers, const Row& buttons, const Row& risers, int clockPosition, int numb);
void tapButtons();
void updateTemples();
void updateHiddenNote();

// The circles, the lever and the beams.
void dragCircles(InteractionEventType type);
void BlockRotation(ElementRef rotator, ElementRef circle, int index1, int index2);
void RotateCircles(ElementRef handle, ElementRef circle);
void tapClimb();
void updateLasers();
void updateClimbZoom();
void updateCircles();
void updateColumns();
void updateHatchAndCovers();
void initCircles();
// What the first beam may meet, or the second: the only elements that a save may hold as their last hits.
Elements beamTargets();

}  // namespace vellaro::Level30
