// A programming machine. Stones in a row of slots each carry a list of increments, and the player swaps them. Pulling
// the handle sends a reading head, the line, to and fro over up to three dials; at each stop it turns the dial by the
// next increment. If the dials do not show the solution when it is home again, they spin back. It has no record.
//
// The scene: a slot's forward axis points out of it.
#pragma once

#include "puzzles/common/puzzle.h"

namespace vellaro {

class SlotPuzzle {
public:
    // A stone's way: out of its slot (or at rest), across, into the other slot, there.
    enum class DentedState { Outdent, Move, Indent, End };

    SlotPuzzle() = default;
    // `grid` holds the slots in reading order and `buttons` the stones; `increments` goes by stone.
    SlotPuzzle(Elements grid, Elements buttons, Elements rotators, ElementRef line, ElementRef handle,
               ElementRef handleArea, Rows<int> increments);

    // The sixth of a turn that each dial must show.
    void registerSolution(List<int> dialPositions) { solutions = std::move(dialPositions); }

    void process(InteractionEventType type);

    Elements grid, buttons;
    Rows<int> increments;
    Elements rotators;
    ElementRef line, handle, handleArea;
    List<int> solutions;
    bool solved = false;
    bool animating = false;

private:
    void tap();
    void update();
    void updateHandle();
    void turnDial(int stone);
    void judgeDials();
    void updateSwap();
    DentedState move(int id, int fromSlot, int toSlot, float height, DentedState state);
    int getGridIndex(ElementRef button) const;
    int getButtonId(int slot) const;

    // The position that each dial has reached in this reading.
    List<int> hotspotsRot;
    // The line's places (home, then one for each dial) and a dial's.
    Hotspots hotspots4, hotspots7;
    // The chosen stones and their slots; -1 for none.
    int idSource = -1, idTarget = -1;
    int iSource = -1, iTarget = -1;
    // Where the line is heading, and which way it goes on from there.
    int hotspotLine = 0, dirLine = 1;
    // The slot being read (-1 for none), and the place in its stone's increments.
    int iGrid = -1, iIncrement = 0;
    float timeCount = 0;
    DentedState sourceState = DentedState::Outdent, targetState = DentedState::Outdent;
};

}  // namespace vellaro
