// A sliding maze: a direction button sends the shape gliding until a wall stops it, and it must come to the end cell.
// The maze may wrap around, lie over several faces of a solid, and have teleporters.
//
// The scene: each cell has a marker, whose rotation is that of the face it lies on.
#pragma once

#include "puzzles/common/puzzle.h"
#include "puzzles/common/records.h"

namespace vellaro {

class MazePuzzle : public Recorded<MazePuzzle> {
public:
    static constexpr float shapeMoveSpeed = 31;
    static constexpr float shapeRotationSpeed = 180;
    static constexpr float shapeJitterSpeed = 10;
    static constexpr float shapeJitterDistance = 0.75f;
    static constexpr float buttonAnimationSpeed = 2.5f;

    struct Shape {
        // Its column and row, and its step along each while it glides.
        int x = 0, y = 0;
        int moveDirectionX = 0, moveDirectionY = 0;
        // Where it is in the world, apart from the nudge that it gives against a wall.
        Vector3 basePosition;
        Vector3 tempOffset, targetTempOffset;
        ObjectRef transform;

        Cell cell() const { return {y, x}; }
        bool isGliding() const { return moveDirectionX != 0 || moveDirectionY != 0; }
        bool IsMoving() const { return isGliding() || tempOffset != targetTempOffset; }
        void stop() { moveDirectionX = moveDirectionY = 0; }
        void record(Archive& archive);
    };

    MazePuzzle() = default;
    // A horizontal blocker is the wall to the right of its cell, a vertical one the wall below it. The last column or
    // row has none unless the maze wraps that way.
    MazePuzzle(Grid<bool> horizontalBlockers, Grid<bool> verticalBlockers, Grid<ObjectRef> gridTransforms,
               ElementRef shape, Elements topButtons, Elements botButtons, Elements leftButtons, Elements rightButtons,
               int startX, int startY, int endX, int endY, bool canWrapX, bool canWrapY);
    MazePuzzle(Grid<bool> horizontalBlockers, Grid<bool> verticalBlockers, Grid<ObjectRef> gridTransforms,
               ElementRef shape, ElementRef topButton, ElementRef botButton, ElementRef leftButton,
               ElementRef rightButton, int startX, int startY, int endX, int endY, bool canWrapX, bool canWrapY);

    void RegisterTeleporter(int fromX, int fromY, int toX, int toY);

    void moveUp() { setOff(0, -1); }
    void moveDown() { setOff(0, 1); }
    void moveLeft() { setOff(-1, 0); }
    void moveRight() { setOff(1, 0); }

    void process(InteractionEventType type);
    bool isSolved() const;
    void record(Archive& archive);

    Grid<ObjectRef> gridWorldSpaceTransforms;
    CellLinks teleporters;
    Grid<bool> horizontalBlockers, verticalBlockers;
    Shape shape;
    Elements topButtons, botButtons, leftButtons, rightButtons;
    int endX = 0, endY = 0;
    bool canWrapX = false, canWrapY = false;

private:
    void tap();
    void setOff(int directionX, int directionY);
    bool canShapeMove() const;
    void updateShapePositions(float deltaTime);
    void glideOn(float deltaTime);
    void arriveAt(Cell cell);
};

}  // namespace vellaro
