#include "levels/episode4/level116/triangles.h"

#include "levels/common/pick.h"
#include "levels/episode4/level116/objects.h"

namespace vellaro::Level116::Triangles {
namespace {

using namespace LevelBase116;

// A board is a diamond. Triangle j starts at place j.
//
//         0
//         1
//     3 2   4 5
//         6
//         7
constexpr int places = 8;
using Places = Array<int, places>;
// 1 for a piece, 0 for an empty cell.
using Pattern = Array<int, places>;

const Array<List<int>, places> trianglePuzzlePath{{{1}, {0, 2, 4}, {1, 3, 6}, {2}, {1, 6, 5}, {4}, {2, 7, 4}, {6}}};

// Neighbours are mirror images. The odd degrees decide which way round a flip goes.
constexpr Array<Vector3, places> placeAngles{{
    {-1, 180, 90},
    {0.5f, 0, -90},
    {180, 0.5f, 0},
    {0, 1, -180},
    {180, -0.5f, -180},
    {0, -1, 0},
    {-0.5f, 0, 90},
    {1, 180, -90},
}};

// By triangle.
constexpr Pattern trianglePuzzleValues1{0, 1, 0, 0, 1, 0, 1, 0};
constexpr Pattern trianglePuzzleValues2{0, 1, 1, 1, 1, 0, 1, 1};
// By place.
constexpr Pattern trianglePuzzleCorrect1{0, 0, 1, 1, 0, 0, 0, 1};
constexpr Pattern trianglePuzzleCorrect2{1, 1, 0, 0, 1, 1, 1, 1};
constexpr Pattern trianglePuzzleNote{1, 1, 1, 1, 0, 1, 0, 1};

// A swap's progress grows by this much a second. The triangles only lift at first, and then travel too.
constexpr float swapSpeed = 2;
constexpr float travelStart = 0.1f;
constexpr float swapEnd = 1.1f;
// Both boards face along the world's x axis.
constexpr Vector3 pieceLift{2, 0, 0}, cellLift{1, 0, 0};

struct Pose {
    Vector3 position;
    Quaternion rotation;
};

struct State {
    Pick pick;
    // What the picked piece is changing places with; absent unless a swap runs.
    ElementRef triangleSwap2;
    Pose from, to;
    float triangleSwapTime = 0;
    // The place of each triangle. A swap changes them as it starts.
    Places trianglePuzzleCurrent1{0, 1, 2, 3, 4, 5, 6, 7};
    Places trianglePuzzleCurrent2{0, 1, 2, 3, 4, 5, 6, 7};
    Array<Quaternion, places> triangleRotations;
} state;

struct Board {
    const SceneList& triangles;
    const Pattern& isPiece;
    Places& placeOf;

    void init() const {
        for (int j = 0; j < places; ++j) {
            triangles[j]->gameObject->setLocalRotation(state.triangleRotations[j]);
            triangles[j]->soundSlide = looping(AudioLib::stoneSlideInOut, 0.3f);
            if (isPiece[j]) triangles[j]->animateMaterialTo = pickedHighlight;
        }
    }

    bool shows(const Pattern& pattern) const {
        for (int j = 0; j < places; ++j) {
            if (isPiece[j] != pattern[placeOf[j]]) return false;
        }
        return true;
    }

    Pose poseOf(int j) const { return {triangles[j]->gameObject->position(), state.triangleRotations[placeOf[j]]}; }

    void trySwapInto(int cell) const {
        const int piece = indexOf(triangles, state.pick.piece);
        if (piece < 0 || !contains(trianglePuzzlePath[placeOf[piece]], placeOf[cell])) return;
        state.triangleSwap2 = triangles[cell];
        state.to = poseOf(cell);
        state.triangleSwapTime = 0;
        state.pick.lower();
        std::swap(placeOf[piece], placeOf[cell]);
    }

    // A tap that cannot place the picked piece leaves it picked.
    void tap() const {
        const int j = focusedIndex(triangles);
        if (j < 0 || state.triangleSwap2) return;
        if (!isPiece[j]) {
            if (state.pick.piece) trySwapInto(j);
        } else if (!state.pick.piece) {
            state.pick.take(triangles[j]);
            state.from = poseOf(j);
        } else if (state.pick.piece == triangles[j]) {
            state.pick.drop();
        }
    }
};

const Board board1{TriangleFlip1_List, trianglePuzzleValues1, state.trianglePuzzleCurrent1};
const Board board2{TriangleFlip2_List, trianglePuzzleValues2, state.trianglePuzzleCurrent2};

void carry(ElementRef triangle, const Pose& from, const Pose& to, Vector3 lift) {
    const float travelled = state.triangleSwapTime - travelStart;
    const float height = std::max(0.0f, 1 - std::abs(2 * state.triangleSwapTime / swapEnd - 1));
    triangle->gameObject->setPosition(lerp(from.position, to.position, travelled) + lift * height);
    triangle->gameObject->setLocalRotation(lerp(from.rotation, to.rotation, travelled));
}

void runSwap() {
    state.triangleSwapTime += swapSpeed * LevelTime::deltaTime;
    carry(state.pick.piece, state.from, state.to, pieceLift);
    carry(state.triangleSwap2, state.to, state.from, cellLift);
    if (state.triangleSwapTime > swapEnd) state.triangleSwap2 = state.pick.piece = {};
}

// Each answer works once: it stamps what it opens.
bool opens(ElementRef cover, const Board& board, const Pattern& answer) {
    return !state.pick.piece && !wasStamped(cover) && board.shows(answer) && stampNow(cover, 1, 0.5f);
}

}  // namespace

void init() {
    state = State();
    for (int k = 0; k < places; ++k) state.triangleRotations[k] = Quaternion::euler(placeAngles[k]);
    board1.init();
    board2.init();
    setUsable(TriangleFlip2_List, false);
}

void tap() {
    board1.tap();
    // A swap runs between two points of the world, so none may start on a board that is about to slide away.
    if (atStart(puzzle2) && !isAnimating(puzzle2)) board2.tap();
}

void update() {
    if (state.triangleSwap2) {
        runSwap();
    } else {
        state.pick.dropWhenAway();
    }

    if (opens(door2, board1, trianglePuzzleCorrect1)) {
        solveQuest("SolveBridgePuzzleOne");
        showActionCamera(camTriangleCinema, 2, 0, 0.5f);
        setUsable(TriangleFlip2_List, true);
    }
    if (opens(puzzle2ref, board2, trianglePuzzleCorrect2)) BridgeKeyPickUp->usable = true;
    if (opens(puzzle2, board2, trianglePuzzleNote)) note3->usable = true;
    if (!note3->visible) stampNow(puzzle2, -1, 0.5f);
}

void block(Archive& archive) {
    Elements triangles = TriangleFlip1_List;
    triangles.insert(triangles.end(), TriangleFlip2_List.begin(), TriangleFlip2_List.end());
    archive.optionalMember(state.pick.piece, triangles);
    archive.optionalMember(state.triangleSwap2, triangles);
    archive.require(state.pick.piece || !state.triangleSwap2, "a swap has no piece");
    archive(state.to.position, state.from.position, state.to.rotation, state.from.rotation);
    archive.range(state.triangleSwapTime, 0, 2);
    archive(state.pick.camera);
    archive.permutation(state.trianglePuzzleCurrent1);
    archive.permutation(state.trianglePuzzleCurrent2);
    // Once for each board.
    archive(state.triangleRotations, state.triangleRotations);
}

}  // namespace vellaro::Level116::Triangles
