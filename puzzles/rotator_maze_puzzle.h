// A square of tiles with one opening each. The player turns them by tapping, and steps a mover across them with four
// buttons, from a start pad beside the first cell to an end pad beside the last. A step needs a link between the two
// cells and both tiles facing each other. An optional panel turns the links of a 2 by 2 block.
//
// Places are (column, row). Directions go round: 0 is up a row, 1 right, 2 down, 3 left.
#pragma once

#include "puzzles/common/puzzle.h"
#include "puzzles/common/records.h"

namespace vellaro {

class RotatorMazePuzzle : public Recorded<RotatorMazePuzzle> {
public:
    enum class PanelState { Idle, Lifting, Rotating, Returning };

    static constexpr float moverSpeed = 10;
    static constexpr float panelLiftSpeed = 2;
    static constexpr float panelRotateSpeed = 0.5f;
    static constexpr int mostTiles = 12;

    RotatorMazePuzzle() = default;
    // `buttons` go by direction. Without a `path` all neighbours are linked.
    RotatorMazePuzzle(ElementRef mover, ElementRef startEmpty, ElementRef endEmpty, Grid<ElementRef> empties,
                      Grid<ElementRef> rotators, Elements buttons, std::optional<CellLinks> path = std::nullopt);
    // The panel's first cell is `panelPosition`. Its eight outer openings are numbered round it as the directions are,
    // two to a side.
    RotatorMazePuzzle(ElementRef mover, ElementRef startEmpty, ElementRef endEmpty, Grid<ElementRef> empties,
                      Grid<ElementRef> rotators, Elements buttons, std::optional<CellLinks> path, Vector2 panelPosition,
                      ElementRef panelButton, ElementRef panelLifter, ElementRef panelRotator,
                      List<bool> panelOuterPaths);

    void Process(InteractionEventType type);
    bool IsSolved() const { return solved; }
    void record(Archive& archive);

    std::optional<CellLinks> path;
    // The two pads are told apart from cells, and from each other, by these places.
    Vector2 moverStartPos{-1, 0}, moverEndPos{0, -1};
    // The tiles' turns, row by row. They are never wrapped, so taps can queue up.
    Array<float, mostTiles> rotatorCurrent, rotatorTarget;
    ElementRef mover, startEmpty, endEmpty;
    Grid<ElementRef> empties, rotators;
    Elements buttons;
    Vector2 panelPosition;
    ElementRef panelButton, panelLifter, panelRotator;
    List<bool> panelOuterPaths;
    ElementRef moverTarget;
    Vector2 moverCurrentPos = moverStartPos;
    float panelTargetRotation = 0;
    bool solved = false;
    bool animating = false;
    PanelState panelState = PanelState::Idle;

private:
    void tap();
    void pressButton(int direction);
    void step(int direction);
    bool faces(Vector2 place, int direction) const;
    bool pathExists(Vector2 from, Vector2 to) const;
    bool isOnPanelOutherPath(Vector2 from, Vector2 to) const;
    bool isPadOpen(int outerPlace) const;
    bool isPanelOpen(int outerPlace) const;
    void rotatePathAroundPanel();
    ElementRef markerAt(Vector2 place) const;
    void update();
    void updatePanel();

    Hotspots hotspots4;
};

}  // namespace vellaro
