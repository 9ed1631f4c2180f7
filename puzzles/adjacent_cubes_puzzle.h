// Cubes that the player moves from socket to socket. Cubes on neighbouring sockets form a group, and a dial on each
// shows how many others are in its own. The groups must have the required sizes.
//
// The scene: a socket's forward axis points into it, and the board has at least two columns.
#pragma once

#include "puzzles/common/puzzle.h"

namespace vellaro {

class AdjacentCubesPuzzle : public Recorded<AdjacentCubesPuzzle> {
public:
    // A cube's way: out of its socket (or at rest), across, into the other socket.
    enum class DentedState { Outdent, Move, Indent };

    AdjacentCubesPuzzle() = default;
    // `grid` holds the sockets' points and `selects` what is tapped for them; `buttons` are the cubes and `rotators`
    // their dials. `layout` is 1 where a cube sits, 0 where one may go and 2 where none ever goes.
    AdjacentCubesPuzzle(Grid<ElementRef> grid, Grid<ElementRef> selects, Elements buttons, Elements rotators,
                        Grid<int> layout);

    // Each of these sizes must occur, and no other.
    void registerSolution(List<int> groupSizes) { solutions = std::move(groupSizes); }

    void process(InteractionEventType type);
    void record(Archive& archive);

    // For each cube, its neighbours.
    Rows<int> adjacents;
    Grid<ElementRef> grid;
    Elements buttons, rotators;
    Grid<ElementRef> selects;
    // For each cube, the others in its group.
    List<int> counts;
    Grid<int> layout;
    List<int> solutions;
    // A cube is on its way or a dial is turning.
    bool animating = false;
    bool solved = false;
    // The chosen cube; -1 for none.
    int id = -1;
    Cell source, target;
    DentedState state = DentedState::Outdent;

private:
    void tap();
    void moveCube();
    void turnDials();
    void countGroups();
    int increment(int cube);
    bool groupsAreRight() const;

    Hotspots hotspots7;
    // The cubes that the present count has reached. Kept, so that a frame allocates nothing.
    List<int> counted;
};

}  // namespace vellaro
