// Level 24's state, shared by its script, its building floor and its button puzzles.
#pragma once

#include <optional>

#include "levels/episode2/level24/objects.h"
#include "platform/scene/camera.h"

namespace vellaro::Level24 {

using namespace LevelBase24;

enum Items { Cube1, Cube2, Cube3, Cube4, Cube5, Cube6, Cube7, Cube8, PortalKey };

// The building floor's grid: three layers of three rows of three cells, [layer][row][column]. Layer 0 stands on the
// holders.
constexpr int gridSide = 3;
using Shape = Array<Array<Array<bool, gridSide>, gridSide>, gridSide>;
using Grid = Array<Array<Array<ElementRef, gridSide>, gridSide>, gridSide>;
struct Cell {
    int layer, row, column;
    bool operator==(const Cell&) const = default;
};

// The faces of a cube that another can be set against. A downward face, or a slanted one, is none of them.
enum class Direction { ERROR, UP, RIGHT, LEFT, FORWARD, BACK };

// A button of a rotator or snake puzzle: it moves its two by one step, up or down.
struct RotButton {
    SceneElement button, rot1, rot2;
    bool up;
};

struct State {
    Grid cubes;
    // The cube parked on each extra spot, outside the grid.
    Array<ElementRef, 6> elementsOnExtra;
    // A mark per floor holder, -1 for all of them; kept for the save.
    List<int> testfloor0;
    // Cubes 7 and 8 have not yet been taken from their places in the left temple.
    List<bool> leftTempleCubes;
    bool hiderCheck = false;
    // The main camera, from which the building ray is cast.
    Handle<Camera> camera;

    // Where each rotator of the three puzzles is turning to, and where each snake is going.
    Array<Hotspot, 4> firstPuzzleNextHotspots, secondPuzzleNextHotspots, thirdPuzzleNextHotspots;
    Array<Hotspot, 4> lastPuzzleNextHotspots;
    // The snake that a lock holds, 0 to 3, or -1.
    int currentLockedSnakeIndex = -1;

    // A save has just been read: the grid, the spots and the targets follow the restored scene at the next frame.
    bool restored = false;
};
inline State state;

// Six quarter rests of a snake, 0 to 1.
inline const Hotspots hotspots5 = LevelBase::regularHotspots(5);

// The level table's entries.
void init();
void processEvent(InteractionEventType type);
void block(Archive& archive);

// The building floor.
void initBuilding();
void Build();
void checkIfCubesCorrect();
bool updateGridElement(ElementRef targetedCube, ElementRef selectedCube, Direction dir);
Direction getDirection(Vector3 vector);
bool vector3Equal(Vector3 a, Vector3 b);
Vector3 getZeroOneVector(Vector3 input);
ElementRef getCubeForSceneObject(ObjectRef go);
std::optional<Cell> cellOf(ElementRef cube);
// After a restore: the cubes stand where the save left them, and the grid and the spots are read off their places.
void rebuildGridFromScene();
void openHiders();

// The rotator and snake puzzles.
void initPuzzles();
void handleRotationButton(const RotButton& button, Array<Hotspot, 4>& nextHotspots);
Hotspot setNextHotspot4(Hotspot currentHotspot, bool increment);
void rotateRotators(const Elements& rotators, const Array<Hotspot, 4>& targetHotspots);
bool checkRotatorSolution(const Elements& rotators, const List<List<int>>& correctPositions);
// For the Up event, with the viewpoint on top when the tap began.
void tapLocks();
void tapPuzzleButtons(ElementRef topCamera);
// For the Update event, after the rotators' turns.
void updatePuzzles();
// After a restore: each rotator aims at the quarter that it is nearest, and with the riser up each snake at its rest.
void aimAtRestoredValues();

}  // namespace vellaro::Level24
