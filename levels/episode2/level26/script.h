// Level 26's state, shared by its script and its two boards of stone buttons.
#pragma once

#include "levels/episode2/level26/objects.h"
#include "platform/scene/particle_system.h"

namespace vellaro::Level26 {

using namespace LevelBase26;

// The level's items by their numbers. A piece's number is also what a board's slot holds for it.
namespace Items {
enum Id : int { Cube, Cylinder, Cylinder2, Key };
}

// No piece on a button.
inline constexpr int emptySlot = -1;

struct State {
    // Each pump's slider rises towards its target and, once there, sinks back.
    List<float> slidersACurrentTarget{0, 0}, slidersBCurrentTarget{0, 0}, slidersCCurrentTarget{0, 0, 0, 0};
    List<bool> slidersATargetReached{true, true}, slidersBTargetReached{true, true},
        slidersCTargetReached{true, true, true, true};
    // The piece on each button of the front door's board and of the inner board, or emptySlot.
    List<int> buttonSlotsA1, buttonSlotsA2;
    // Kept in the save as it always was; nothing in play changes it.
    List<int> invertMarkedSlotsA2;
    // Where each button stands before anything moves, which is where a piece put on it goes.
    List<Vector3> buttonsA1OriginalPositions, buttonsA2OriginalPositions;
    // The light is on and the floor's symbols answer.
    bool rotateEnabled = false;
    // The floor's symbols to press, in their order, and those never to press.
    Elements buttonSequence, buttonOther;
    // How many of buttonSequence are down, 0 to 5.
    int currentButtonSequence = 0;
    // The button whose piece the finger is carrying, on either board; no save knows of it.
    int draggingIndex = -1;
};
inline State state;

// The scene's effects, found by name at each start.
struct Effects {
    Handle<ParticleSystem> pParticlesSand1, pParticlesSand2, pParticlesSand3, pParticlesSand4;
    // The fireflies of each lamp, in the lamps' order.
    Array<Handle<ParticleSystem>, 5> lightParticles;
};
inline Effects effects;

// The level table's entries.
void init();
void processEvent(InteractionEventType type);
void block(Archive& archive);

// The boards. A piece on a button raises its neighbourhood, every other button sinks, and the board is read as the
// pattern of raised buttons.

// 1 for each button that a piece of this kind on `targetIndex` raises: a square of 5 by 5 for the cube, a diamond of 13
// for either cylinder, nothing for an empty button. Cut off at the board's edges.
List<int> CalculateChangeIndexes(int targetIndex, int buttonSlotsLength, int buttonSlotItem, int enhanceRadius);
// Stamps each marked button, and the piece on it, towards `direction`.
void StampButtons(const Elements& buttonList, const List<int>& changeIndexes, const List<int>& buttonSlots,
                  float direction);
// Lowers the whole board and raises the neighbourhood of each piece on it.
void ProcessBoardPuzzle(const Elements& buttonList, const List<int>& buttonSlots);
// For the Up event on a board's viewpoint: puts the selected piece on the tapped button, swaps it with the one there,
// or takes that one back.
void ProcessBoardPuzzleInput(const Elements& buttonList, List<int>& buttonSlots,
                             const List<Vector3>& buttonsOriginalPositions);
// For Drag and DragEnd: the piece pressed jumps along the finger's way, from one free button to the next.
void dragBoardPuzzle(InteractionEventType type, const Elements& buttonList, List<int>& slots,
                     const List<Vector3>& originalPositions);
// The piece on button `index` and its holder, or none for an empty button.
void getBoardElement(const List<int>& slots, int index, ElementRef& element, ElementRef& elementEmp);
// True when exactly the buttons of `mask` are up and all others down, every one at rest, and no piece is carried.
bool CheckIfButtonsAreSolved(const Elements& buttonsList, const List<int>& mask);

}  // namespace vellaro::Level26
