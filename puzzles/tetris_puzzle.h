// Pieces on a board of nodes that must together cover the target cells. A piece of several cells turns in quarters
// about its first; a piece of one cell slides from node to node by its handle. No piece enters another's cell.
//
// The scene: nodes and sliding pieces share a parent scaled by 100, whose local down is to the right on the screen and
// whose local forward is upwards. A turning piece turns about its right axis, is outlined by elements with box
// colliders, and is run into by the collider of its own object. A handle's custom sound is its sliding sound.
#pragma once

#include "puzzles/common/puzzle.h"

namespace vellaro {

class TetrisPuzzle : public Recorded<TetrisPuzzle> {
public:
    TetrisPuzzle() = default;
    // All but `grid` go by piece. A turning piece has no slider, and a sliding one no colliders. `points` are the cells
    // that a piece covers at value 0, as (column, row, 0).
    TetrisPuzzle(Grid<ElementRef> grid, Elements bricks, Elements sliders, Rows<ElementRef> colliders,
                 Rows<Vector3> points);

    void registerSolution(List<Vector3> targetCells) { solutions = std::move(targetCells); }

    void process(InteractionEventType type);
    void record(Archive& archive);

    Rows<ElementRef> colliders;
    Grid<ElementRef> grid;
    Elements bricks, sliders;
    // A sliding piece has (-1, -1, 0) while it is held.
    Rows<Vector3> points;
    List<Vector3> solutions;
    // Never set; here for levels that ask every puzzle alike.
    bool animating = false;
    bool solved = false;

private:
    bool turns(int id) const { return points[id].size() > 1; }
    bool slides(int id) const { return points[id].size() == 1; }

    void dragTurning(int id, InteractionEventType type);
    bool overlapsOtherPiece(int id) const;
    void settleTurning(int id);
    bool isHotspotIndexValid(int id, int indexDifference) const;

    void dragSliding(int id, InteractionEventType type);
    Vector3 chooseSlideDirection(int id);
    void slideTowards(int id, Cell node);
    void settleSliding(int id);
    Cell neighbourIndex(ElementRef item, Vector3 direction) const;
    Cell nearestNodeIndex(Vector3 position) const;
    bool nodeEmpty(Cell node) const;

    bool targetsAreCovered() const;
    void recordColliders(Archive& archive);

    Hotspots hotspots5;
    // The way the finger went when the dragged piece last stood on a node; between nodes it keeps to that axis.
    Vector3 nodeDir;
    // The quarter that each turning piece's points stand for.
    List<int> hotspotLast;
    float timeSliderNotMoving = 0;
};

}  // namespace vellaro
