// Level 72's state, shared by its script and its mechanisms: the key slots and doors, the six drawing panels, and the
// levers of the turning stair.
#pragma once

#include <string>

#include "levels/episode2/level72/objects.h"

namespace vellaro::Level72 {

using namespace LevelBase72;

// Any key fits any slot; the portal key fits only the gate.
enum Items { Key1, Key2, Key3, PortalKey };

// Whether each button or tile of a panel is lit, by its place in the panel's list.
template <int N>
using Lit = Array<bool, N>;

struct State {
    // The button or connector, and the tile, that the finger entered last; "" before any drag, "None" after a reset.
    std::string currentFocusButton, currentFocusTile;
    // The key in each slot, -1 where there is none.
    Array<int, 3> keySlotCurrentKeys{-1, -1, -1};
    // The tile that the drawing goes on from, on whichever tile panel it was.
    ElementRef lastLitTile;
    Lit<4> litButtons1{};
    Lit<5> litButtons2{};
    Lit<8> litButtons3{};
    Lit<16> litTiles1{};
    Lit<23> litTiles2{};
    Lit<24> litTiles3{};
    bool activatedPortalLevel = false;
    // How long the third lever has been held pushed in this press.
    float secretLeverHolding = 0;
    // Whether the stair's quest is still to be solved in this run; no save knows of it.
    bool check = true;
};
inline State state;

void init();
void processEvent(InteractionEventType type);
void block(Archive& archive);

// The panels: set up at the start, drawn on by drags, and the first one's hint in every frame.
void initPanels();
void dragPanels(InteractionEventType type);
void pulseFirstPanel();
// Every name that a panel's drag may have entered last.
bool isPanelFocus(const std::string& name, bool tiles);
Elements panelTiles();

// The stair: its levers and segments, the quest of lining them up, and the way up.
void initStairs();
void dragLevers(InteractionEventType type);
void updateStairsQuest();
void updateLevers();
void tapStairs();

}  // namespace vellaro::Level72
