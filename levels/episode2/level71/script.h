// Level 71's state, shared by its script and its mechanisms: the lift and its dial, the arrow boards, and the key
// slots with the rotor.
#pragma once

#include <array>
#include <span>

#include "levels/episode2/level71/objects.h"

namespace vellaro::Level71 {

using namespace LevelBase71;

// The level's items by their numbers: any of the three keys fits any slot.
namespace Items {
enum Id : int { Key1, Key2, Key3, PortalKey };
}

// What a cell of an arrow board holds: one arrow, or the end alone, or the start with an arrow.
namespace ArrowDirection {
enum Flags : int { Up = 1, Down = 2, Left = 4, Right = 8, End = 16, Start = 32 };
}

// The dial's five places: the value at which each rests, and which lamp of a display row shows it.
inline constexpr float hintPositions[] = {0.175f, 0.34f, 0.5f, 0.67f, 0.84f};
inline constexpr int phoneHintIndexes[] = {1, 4, 0, 3, 2};
inline constexpr int dialPlaces = 5;
// A code is four places, as the dial's display has four rows.
inline constexpr int codeLength = 4;
using Code = std::array<int, codeLength>;
inline constexpr Code phoneSolution1{0, 1, 0, 3}, phoneSolution2{3, 1, 1, 4}, phoneSolution3{1, 3, 0, 4},
    phoneSolutionSecret{4, 4, 4, 4};

// The seven key slots, and the three keys that go into them (-1 for none).
inline constexpr int keySlots = 7;
inline constexpr int noKey = -1;

struct State {
    // Never set in play, but it has its place in the save.
    bool activatedPortalLevel = false;
    // The dial's places since the last check, and the level time at which the fourth was dialled.
    List<int> selectedPhoneHints;
    float dDoPhone = idleTimer;
    Array<int, keySlots> keySlotCurrentKeys{noKey, noKey, noKey, noKey, noKey, noKey, noKey};
    // The engine's time of the last check, and whether its display has gone dark since.
    float phoneStampDelay = 0;
    bool phoneStampReset = true;
    // Whether the rotor door's quest is still to come in this play.
    bool checkCircular = true;
    // The three driven rotors' speeds, in turns a second; they die away out of the rotor's view.
    float rotoauto1Rotation = 0, rotoauto2Rotation = 0, rotoauto3Rotation = 0;
};
inline State state;

// The level table's entries.
void init();
void processEvent(InteractionEventType type);
void block(Archive& archive);

// The lift and its dial (lift.cpp).
void initLift();
void dragLift(InteractionEventType type);
void dragDial(InteractionEventType type);
void dragSecretLever(InteractionEventType type);
void leaveLift();
void driveLift();
void springDial();
void resetDisplay();
void checkCode();

// The arrow boards (arrow_boards.cpp).
void initArrowBoards();
void tapArrowBoards();
// For a tap: presses the focused button of the board if its lamp is lit, after putting the board back to its start.
// True when that press was on the end.
bool handleArrowPuzzle(const Elements& arrows, const Elements& hints, std::span<const int> directions, int size);

// The key slots and the rotor (key_slots.cpp).
void initKeySlots();
void dragRotor(InteractionEventType type);
void tapKeySlots();
void openKeyDoors();
void solveCircular();
void turnRotors();
void returnKeys();
// Gives the key in that slot back to the inventory.
void TakeItem(int currentKey);

}  // namespace vellaro::Level71
