// The building floor: nine holders in three rows, on which eight cubes are stacked into a grid of three layers. A cube
// goes onto a free holder, against a face of a cube already standing, or onto one of six spots beside the floor; a
// tap with no cube selected takes one back, unless another stands on it. Four shapes are known: the cross opens the
// right piece's door, the mesh the left one's, the final shape the portal door, and the secret shape the lid over the
// third note.
#include <cmath>

#include "levels/episode2/level24/script.h"
#include "platform/core/log.h"
#include "platform/physics/physics.h"
#include "platform/scene/game_object.h"

namespace vellaro::Level24 {
namespace {

using CellList = std::initializer_list<Cell>;

Shape shapeOf(CellList cells) {
    Shape shape{};
    for (const Cell& cell : cells) shape[cell.layer][cell.row][cell.column] = true;
    return shape;
}

// The cross: an upright plus of five, in the plane of row 1, 2 or 0, or of column 1, 2 or 0.
const Shape correctCross[] = {
    shapeOf({{0, 1, 1}, {1, 1, 0}, {1, 1, 1}, {1, 1, 2}, {2, 1, 1}}),
    shapeOf({{0, 2, 1}, {1, 2, 0}, {1, 2, 1}, {1, 2, 2}, {2, 2, 1}}),
    shapeOf({{0, 0, 1}, {1, 0, 0}, {1, 0, 1}, {1, 0, 2}, {2, 0, 1}}),
    shapeOf({{0, 1, 1}, {1, 0, 1}, {1, 1, 1}, {1, 2, 1}, {2, 1, 1}}),
    shapeOf({{0, 1, 2}, {1, 0, 2}, {1, 1, 2}, {1, 2, 2}, {2, 1, 2}}),
    shapeOf({{0, 1, 0}, {1, 0, 0}, {1, 1, 0}, {1, 2, 0}, {2, 1, 0}}),
};
// The mesh of seven, in its four quarter turns.
const Shape correctMesh[] = {
    shapeOf({{0, 1, 0}, {1, 1, 0}, {1, 1, 1}, {1, 1, 2}, {2, 1, 0}, {2, 1, 2}, {2, 2, 0}}),
    shapeOf({{0, 2, 1}, {1, 0, 1}, {1, 1, 1}, {1, 2, 1}, {2, 0, 1}, {2, 2, 1}, {2, 2, 2}}),
    shapeOf({{0, 1, 2}, {1, 1, 0}, {1, 1, 1}, {1, 1, 2}, {2, 0, 2}, {2, 1, 0}, {2, 1, 2}}),
    shapeOf({{0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {1, 2, 1}, {2, 0, 0}, {2, 0, 1}, {2, 2, 1}}),
};
// The final shape has one placement; its cube at (2, 1, 0) hangs from its neighbour behind.
const Shape correctEnd =
    shapeOf({{0, 0, 2}, {0, 1, 1}, {0, 2, 0}, {0, 2, 1}, {1, 1, 1}, {1, 2, 0}, {2, 1, 0}, {2, 2, 0}});
// The secret: columns of one, two, two and three on the four corner holders, in its four quarter turns.
const Shape correctSecret[] = {
    shapeOf({{0, 0, 0}, {0, 0, 2}, {0, 2, 0}, {0, 2, 2}, {1, 0, 0}, {1, 0, 2}, {1, 2, 2}, {2, 0, 2}}),
    shapeOf({{0, 0, 0}, {0, 0, 2}, {0, 2, 0}, {0, 2, 2}, {1, 0, 2}, {1, 2, 0}, {1, 2, 2}, {2, 2, 2}}),
    shapeOf({{0, 0, 0}, {0, 0, 2}, {0, 2, 0}, {0, 2, 2}, {1, 0, 0}, {1, 0, 2}, {1, 2, 0}, {2, 0, 0}}),
    shapeOf({{0, 0, 0}, {0, 0, 2}, {0, 2, 0}, {0, 2, 2}, {1, 0, 0}, {1, 2, 0}, {1, 2, 2}, {2, 2, 0}}),
};

// A cube stands this far above the holder or spot under it, and next to its neighbours by this much.
constexpr float cubeRise = 2, cubePitch = 5;

// The layers that the building ray sees: the scene's own, not the screen's quad or the tap areas.
const LayerMask buildingLayers() {
    static const LayerMask mask = LayerMask::only({"Default"});
    return mask;
}

struct Face {
    Vector3 normal;
    Direction direction;
};
const Face faces[] = {
    {Vector3::up, Direction::UP},           {Vector3::right, Direction::RIGHT}, {Vector3::left, Direction::LEFT},
    {Vector3::forward, Direction::FORWARD}, {Vector3::back, Direction::BACK},
};

const char* nameOf(Direction dir) {
    switch (dir) {
        case Direction::UP: return "UP";
        case Direction::RIGHT: return "RIGHT";
        case Direction::LEFT: return "LEFT";
        case Direction::FORWARD: return "FORWARD";
        case Direction::BACK: return "BACK";
        case Direction::ERROR: break;
    }
    return "ERROR";
}

bool isOccupied(Cell cell) { return static_cast<bool>(state.cubes[cell.layer][cell.row][cell.column]); }
ElementRef& cellAt(Cell cell) { return state.cubes[cell.layer][cell.row][cell.column]; }

int extraSpotOf(ElementRef cube) { return indexOf(state.elementsOnExtra, cube); }
int firstFreeSpot() { return indexOf(state.elementsOnExtra, ElementRef{}); }

// A cube set down on a holder or a spot stands on it, turned as it is.
void standOn(ElementRef cube, ElementRef place) {
    cube->gameObject->setRotation(place->gameObject->rotation());
    cube->gameObject->setPosition(place->gameObject->position() + Vector3::up * cubeRise);
    cube->visible = true;
}

// The index of the cube that is in use, or -1.
int cubeInUse() {
    int used = -1;
    for (int i = 0; i < item_cubeList.size(); ++i) {
        if (LevelBase::usingItem(i)) used = i;
    }
    return used;
}

// Taken from where the level first put it, a cube closes its quest.
void takenFromItsPlace(int i) {
    static const char* const quests[] = {
        nullptr, nullptr, nullptr, "GetWeirdPuzzleCube", "GetCrossPuzzleCube", "TakeCubesInRightTemple"};
    if (i < 6) {
        if (quests[i]) solveQuest(quests[i]);
        return;
    }
    state.leftTempleCubes[i - 6] = false;
    if (!state.leftTempleCubes[0] && !state.leftTempleCubes[1]) solveQuest("TakeCubesInLeftTemple");
}

void takeBack(int i, ElementRef cube) {
    const std::optional<Cell> cell = cellOf(cube);
    if (cell && cell->layer < gridSide - 1 && isOccupied({cell->layer + 1, cell->row, cell->column})) return;
    if (takeItem(i, true, true)) {
        if (cube == item_cube5) rightCenterZoom->usable = false;
        if (cube == item_cube4) leftCenterZoom->usable = false;
        if (cell) {
            cellAt(*cell) = {};
        } else if (const int spot = extraSpotOf(cube); spot >= 0) {
            state.elementsOnExtra[spot] = {};
        } else {
            takenFromItsPlace(i);
        }
        return;
    }
    // No room in the inventory: a cube of the grid steps aside onto the first free spot.
    if (!cell) return;
    const int spot = firstFreeSpot();
    if (spot < 0) return;
    state.elementsOnExtra[spot] = cube;
    standOn(cube, lastPuzzleExtraSpotList[spot]);
    cellAt(*cell) = {};
}

// Against the face of a standing cube that the finger is on.
void attach(int i) {
    const ElementRef selected = item_cubeList[i];
    for (const ElementRef target : item_cubeList) {
        if (!LevelBase::usingItem(i)) return;
        if (!target->focused || extraSpotOf(target) >= 0) continue;
        const Ray ray = state.camera->screenPointToRay(CameraControls::customMouseInput());
        const auto hit = Physics::raycast(ray, infinity, buildingLayers());
        if (!hit) continue;
        const Vector3 n = getZeroOneVector(hit->normal);
        const ObjectRef object = hit->collider->object();
        if (!updateGridElement(getCubeForSceneObject(object), selected, getDirection(n))) continue;
        selected->gameObject->setRotation(object->rotation());
        selected->gameObject->setPosition(object->position() + n * cubePitch);
        selected->visible = true;
        removeUsedItem();
        checkIfCubesCorrect();
    }
}

void placeOnHolder(int i) {
    const ElementRef selected = item_cubeList[i];
    for (int h = 0; h < lastPuzzlePlacerHolderList.size(); ++h) {
        const Cell floor{0, h / gridSide, h % gridSide};
        if (!LevelBase::usingItem(i) || !lastPuzzlePlacerHolderList[h]->focused) continue;
        if (state.testfloor0[h] != -1 || isOccupied(floor)) continue;
        standOn(selected, lastPuzzlePlacerHolderList[h]);
        removeUsedItem();
        cellAt(floor) = selected;
        checkIfCubesCorrect();
    }
}

void park(int i) {
    const ElementRef selected = item_cubeList[i];
    for (int s = 0; s < lastPuzzleExtraSpotList.size(); ++s) {
        if (!LevelBase::usingItem(i) || !lastPuzzleExtraSpotList[s]->focused || state.elementsOnExtra[s]) continue;
        standOn(selected, lastPuzzleExtraSpotList[s]);
        state.elementsOnExtra[s] = selected;
        removeUsedItem();
    }
}

// Whether the grid holds exactly one of these placements.
template <class Variants>
bool matches(const Variants& variants) {
    for (const Shape& shape : variants) {
        bool same = true;
        for (int l = 0; l < gridSide; ++l)
            for (int r = 0; r < gridSide; ++r)
                for (int c = 0; c < gridSide; ++c) same = same && shape[l][r][c] == isOccupied({l, r, c});
        if (same) return true;
    }
    return false;
}

}  // namespace

void initBuilding() {
    state.cubes = {};
    state.cubes[0][0][0] = item_cube3;
    state.cubes[0][1][2] = item_cube1;
    state.elementsOnExtra = {};
    state.testfloor0 = List<int>(9, -1);
    state.leftTempleCubes = {true, true};
}

std::optional<Cell> cellOf(ElementRef cube) {
    for (int l = 0; l < gridSide; ++l)
        for (int r = 0; r < gridSide; ++r)
            for (int c = 0; c < gridSide; ++c) {
                if (state.cubes[l][r][c] == cube) return Cell{l, r, c};
            }
    return std::nullopt;
}

void Build() {
    const int i = cubeInUse();
    if (i < 0) {
        for (int c = 0; c < item_cubeList.size(); ++c) {
            if (item_cubeList[c]->focused) takeBack(c, item_cubeList[c]);
        }
        checkIfCubesCorrect();
        return;
    }
    attach(i);
    placeOnHolder(i);
    park(i);
}

void checkIfCubesCorrect() {
    // A shape whose door has opened is no longer looked for.
    const bool cross = !wasStamped(rightDoorCube2) && matches(correctCross);
    const bool mesh = !wasStamped(leftDoorCube1) && matches(correctMesh);
    const bool end = !wasStamped(portalDoor) && matches(std::initializer_list<Shape>{correctEnd});
    const bool secret = !wasStamped(note3Lid) && matches(correctSecret);
    if (cross) {
        stampNow(rightDoorCube2, 1, 0.75f);
        item_cube5->usable = true;
        showActionCamera(camRightPieceAction, 2, 0.25f, 0.5f);
    }
    if (mesh) {
        stampNow(leftDoorCube1, 1, 0.75f);
        item_cube4->usable = true;
        showActionCamera(camLeftPieceAction, 2, 0.25f, 0.5f);
    }
    if (end) {
        stampNow(portalDoor, 1, 0.75f);
        portalDoorZoom->usable = true;
        showActionCamera(camPortalDoorAction, 1.5f, 0.25f, 0.5f);
        solveQuest("OpenFinalDoor");
    }
    if (secret) {
        stampNow(note3Lid, 1, 0);
        note3->usable = true;
        showActionCamera(camHint1, 1.5f, 0, 0.5f);
    }
}

bool updateGridElement(ElementRef targetedCube, ElementRef selectedCube, Direction dir) {
    if (dir == Direction::ERROR) return false;
    const std::optional<Cell> from = cellOf(targetedCube);
    if (!targetedCube || !from) return false;
    Cell to = *from;
    switch (dir) {
        case Direction::UP: ++to.layer; break;
        case Direction::RIGHT: ++to.column; break;
        case Direction::LEFT: --to.column; break;
        case Direction::FORWARD: --to.row; break;
        case Direction::BACK: ++to.row; break;
        case Direction::ERROR: break;
    }
    const auto inside = [](int n) { return n >= 0 && n < gridSide; };
    if (!inside(to.layer) || !inside(to.row) || !inside(to.column) || isOccupied(to)) return false;
    cellAt(to) = selectedCube;
    Log::info("{}", nameOf(dir));
    return true;
}

Direction getDirection(Vector3 vector) {
    for (const Face& face : faces) {
        if (vector3Equal(vector, face.normal)) return face.direction;
    }
    return Direction::ERROR;
}

bool vector3Equal(Vector3 a, Vector3 b) { return (a - b).squaredLength() < 0.0001f; }

Vector3 getZeroOneVector(Vector3 input) {
    return {static_cast<float>(roundToInt(input.x)), static_cast<float>(roundToInt(input.y)),
            static_cast<float>(roundToInt(input.z))};
}

ElementRef getCubeForSceneObject(ObjectRef go) {
    for (int l = 0; l < gridSide; ++l)
        for (int r = 0; r < gridSide; ++r)
            for (int c = 0; c < gridSide; ++c) {
                const ElementRef cube = state.cubes[l][r][c];
                if (cube && cube->gameObject == go) return cube;
            }
    return {};
}

void rebuildGridFromScene() {
    state.cubes = {};
    state.elementsOnExtra = {};
    const Vector3 origin = lastPuzzlePlacerHolderList[0]->gameObject->position() + Vector3::up * cubeRise;
    const auto near = [](Vector3 a, Vector3 b) { return (a - b).squaredLength() < 0.25f; };
    for (const ElementRef cube : item_cubeList) {
        if (!cube->visible) continue;
        const Vector3 at = cube->gameObject->position();
        for (int s = 0; s < lastPuzzleExtraSpotList.size(); ++s) {
            if (near(at, lastPuzzleExtraSpotList[s]->gameObject->position() + Vector3::up * cubeRise))
                state.elementsOnExtra[s] = cube;
        }
        const Vector3 steps = (at - origin) / cubePitch;
        const Cell cell{roundToInt(steps.y), roundToInt(-steps.z), roundToInt(steps.x)};
        const auto inside = [](int n) { return n >= 0 && n < gridSide; };
        if (!inside(cell.layer) || !inside(cell.row) || !inside(cell.column) || isOccupied(cell)) continue;
        const Vector3 expected =
            origin + Vector3{cell.column * cubePitch, cell.layer * cubePitch, -cell.row * cubePitch};
        if (near(at, expected)) cellAt(cell) = cube;
    }
}

// The first tap on cube 4 after both side doors have opened also opens the hiders.
void openHiders() {
    if (!item_cube4->focused || !wasStamped(rightDoorCube2) || !wasStamped(leftDoorCube1) || state.hiderCheck) return;
    state.hiderCheck = true;
    for (const ElementRef hider : hiderList) stampNow(hider);
    showActionCamera(camHidersAction, 1, 0, 0.5f);
}

}  // namespace vellaro::Level24
