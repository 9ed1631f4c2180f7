// The three boards of triangular tiles: the yard door's four, and the nine of each side door of the temple. A tile is
// picked, then a second one, and the two fly to each other's place; a board in one of its accepted orders opens its
// door. One exchange for the whole level, so only one can be prepared or running at a time.
#include <algorithm>

#include "levels/episode2/level33/script.h"

namespace vellaro::Level33 {
namespace {

// A picked tile's value runs to 1, and its highlight with it, in a tenth of a second.
constexpr float pickSpeed = 10;
// The exchange's clock runs at 2 a second: the tiles turn until 1, and move between 0.1 and 1.1, lifted on the way.
constexpr float swapClockSpeed = 2, moveStart = 0.1f, swapEnd = 1.1f;
// How far the first and the second tile lift off the board at the middle of the exchange.
constexpr float firstLift = 0.5f, secondLift = 1.0f;

struct Board {
    const SceneList& tiles;
    Arrangement State::*current;
    // The tiles that cannot be picked; none on the front board.
    List<bool> State::*fixed;
    const Arrangements& correct;
    SceneElement door, view;
    Handle<ParticleSystem> Effects::*sand;
    const char* quest;
};

const Board boards[] = {
    {midPuzzleList, &State::midPuzzleCurrent, nullptr, midPuzzleCorrect, doorYard, camTempleFront,
     &Effects::pParticlesSandMid, "SolveTrianglesFront"},
    {LeftPuzzleList, &State::leftPuzzleCurrent, &State::leftPuzzleStatic, leftPuzzleCorrect, LeftGate,
     camTempleDoorLeft, &Effects::pParticlesSandLeft, "SolveTrianglesLeft"},
    {RightPuzzleList, &State::rightPuzzleCurrent, &State::rightPuzzleStatic, rightPuzzleCorrect, RightGate,
     camTempleDoorRight, &Effects::pParticlesSandRight, "SolveTrianglesRight"},
};

bool isFixed(const Board& board, int tile) { return board.fixed && (state.*board.fixed)[tile]; }

// 0 to 1 and back to 0 as x goes from 0 to 2.
float pingPong(float x) { return x <= 1 ? x : 2 - x; }

void pick(ElementRef tile) {
    state.firstTriangle = tile;
    state.secondTriangleDestPosition = tile->gameObject->position();
    state.secondTriangleDestRotation = tile->gameObject->rotation();
    stampNow(tile, pickSpeed);
}

void release() {
    stampNow(state.firstTriangle, -pickSpeed);
    state.firstTriangle = {};
}

void exchange(const Elements& triangles, Arrangement& current, int i, int j) {
    const ElementRef second = triangles[i];
    state.secondTriangle = second;
    state.firstTriangleDestPosition = second->gameObject->position();
    state.firstTriangleDestRotation = second->gameObject->rotation();
    std::swap(current[i], current[j]);
    state.swapTrianglesTime = 0;
    stampNow(state.firstTriangle, -pickSpeed);
}

void opened(const Board& board) {
    const SceneElement door = board.door;
    if (door == doorYard) {
        showActionCamera(camTempleFront, 0.2f, 0, 0.5f);
        (effects.*board.sand)->play();
        templeFrontZoom->usable = false;
        templeEnterZoom->usable = true;
    } else if (door == LeftGate) {
        (effects.*board.sand)->play();
        showActionCamera(camTempleDoorLeft, 0.2f, 0, 0.5f);
        templeDoorLeftInsideZoom->usable = true;
    } else {
        (effects.*board.sand)->play();
        showActionCamera(camTempleDoorRight, 0.2f, 0, 0.5f);
        setUsable({templeDoorRightInsideZoom, hitter1, hitter2}, true);
    }
    solveQuest(board.quest);
}

// A pick is for one board: once the view is at none of theirs, it is dropped.
void dropPickAway() {
    if (!state.firstTriangle || cameraStack.empty()) return;
    const ElementRef at = cameraStack.back()->reference;
    if (std::ranges::none_of(boards, [&](const Board& board) { return board.view == at; })) release();
}

}  // namespace

void initTriangles(const Elements& triangles, const Arrangement& triangleCurrent) {
    List<Vector3> positions;
    List<Quaternion> rotations;
    std::ranges::transform(triangles, std::back_inserter(positions),
                           [](ElementRef tile) { return tile->gameObject->position(); });
    std::ranges::transform(triangles, std::back_inserter(rotations),
                           [](ElementRef tile) { return tile->gameObject->rotation(); });
    for (int i = 0; i < triangles.size(); ++i) {
        triangles[i]->gameObject->setPosition(positions[triangleCurrent[i]]);
        triangles[i]->gameObject->setRotation(rotations[triangleCurrent[i]]);
    }
}

void SetTriangleForSwitch(const Elements& triangles, Arrangement& current, int i) {
    if (!state.firstTriangle) return pick(triangles[i]);
    if (state.secondTriangle || state.firstTriangle == triangles[i]) return;
    const int j = indexOf(triangles, state.firstTriangle);
    // A tile of another board, should one be in reach while a pick waits: the pick moves to it, for an exchange never
    // crosses from one board to another.
    if (j < 0) {
        release();
        return pick(triangles[i]);
    }
    exchange(triangles, current, i, j);
}

void UpdateTrianglePuzzle() {
    state.swapTrianglesTime += swapClockSpeed * LevelTime::deltaTime;
    const float t = state.swapTrianglesTime;
    GameObject& first = *state.firstTriangle->gameObject;
    GameObject& second = *state.secondTriangle->gameObject;
    first.setRotation(lerp(state.secondTriangleDestRotation, state.firstTriangleDestRotation, t));
    second.setRotation(lerp(state.firstTriangleDestRotation, state.secondTriangleDestRotation, t));
    const float s = clamp01(t - moveStart);
    const Vector3 firstFrom = state.secondTriangleDestPosition, secondFrom = state.firstTriangleDestPosition;
    first.setPosition(firstFrom + (secondFrom - firstFrom) * s);
    second.setPosition(secondFrom + (firstFrom - secondFrom) * s);
    if (t > swapEnd) {
        // Exactly on the other's place, which a blend at its end may miss by a rounding.
        first.setPosition(state.firstTriangleDestPosition);
        first.setRotation(state.firstTriangleDestRotation);
        second.setPosition(state.secondTriangleDestPosition);
        second.setRotation(state.secondTriangleDestRotation);
        state.secondTriangle = {};
        state.firstTriangle = {};
        return;
    }
    const float h = pingPong(t / swapEnd * 2);
    first.setPosition(first.position() + first.forward() * (firstLift * h));
    second.setPosition(second.position() + second.forward() * (secondLift * h));
}

bool CheckTrianglePuzzle(const Arrangement& puzzleCurrent, const Arrangements& puzzleCorrect) {
    List<bool> matches;
    std::ranges::transform(puzzleCorrect, std::back_inserter(matches), [&](const Arrangement& correct) {
        for (int k = 0; k < puzzleCurrent.size(); ++k) {
            if (puzzleCurrent[k] != correct[k]) return false;
        }
        return true;
    });
    return std::ranges::any_of(matches, [](bool match) { return match; });
}

void initBoards() {
    state.midPuzzleCurrent = {3, 2, 0, 1};
    state.leftPuzzleCurrent = {8, 1, 4, 3, 2, 0, 6, 7, 5};
    state.leftPuzzleStatic = {false, true, false, true, false, false, true, false, false};
    state.rightPuzzleCurrent = {7, 1, 6, 3, 0, 2, 4, 8, 5};
    state.rightPuzzleStatic = {false, true, false, true, false, false, false, false, false};
    for (const Board& board : boards) {
        for (const ElementRef tile : board.tiles) {
            tile->gameObject->setLocalScale(Vector3::one * 0.95f);
            tile->animateMaterialTo = -0.4f;
        }
        initTriangles(board.tiles, state.*board.current);
    }
}

void tapBoards() {
    for (const Board& board : boards) {
        if (wasStamped(board.door)) continue;
        for (int j = 0; j < board.tiles.size(); ++j) {
            if (!isFixed(board, j) && board.tiles[j]->focused)
                SetTriangleForSwitch(board.tiles, state.*board.current, j);
        }
    }
}

void updateBoards() {
    if (state.firstTriangle && state.secondTriangle) return UpdateTrianglePuzzle();
    dropPickAway();
    for (const Board& board : boards) {
        if (wasStamped(board.door) || !CheckTrianglePuzzle(state.*board.current, board.correct)) continue;
        stampNow(board.door);
        opened(board);
    }
}

}  // namespace vellaro::Level33
