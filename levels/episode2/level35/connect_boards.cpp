/*
 * Lets the player join points of one colour with beams on three boards, each solved once all its
 * points are joined. A tap enters at tapConnectBoards, which picks the board in view, and
 * HandlePuzzleConnect then treats the focused point as free or lit by its current value. Joined
 * flags decide whether a board is solved, while the lines stand both in the board's own list and
 * in connectedElements, which the boards share; the two records must change together.
 * initConnectBoards has to run before the first tap, since it gives each point its flag.
 */
#include "levels/episode2/level35/connect_boards.h"

#include <algorithm>
#include <string>

#include "platform/core/log.h"
#include "platform/scene/line_renderer.h"
#include "puzzles/common/beam.h"

namespace vellaro::Level35 {
namespace {

// The colour of each point: only points of one colour join.
const List<int> puzzleConnectLeftTypes{0, 0, 1, 1};
// Six points of colour 0 and four of colour 1, so a full board is three lines of the one and two
// of the other.
const List<int> puzzleConnectMiddleTypes{0, 0, 0, 0, 0, 1, 1, 1, 0, 1};
const List<int> puzzleConnectRightTypes{0, 0, 1, 1, 0, 0};
// On the middle board, up-middle to down-middle and middle-left to middle-right.
const Walls blockedConnections{{3, 8}, {5, 7}};

constexpr float lineWidth = 0.5f;
// A point whose current value is below this is taken as free by a tap; from here up it is taken as
// lit.
constexpr float litFrom = 0.1f;
// How far past its end a line still counts as reaching a crossing.
constexpr float crossingSlack = 0.01f;

// The lists are references into the state, so clearing or refilling them there is seen here at
// once. Each entry of one board's lists is matched to its point by index.
struct Board {
    const SceneList& buttonsList;
    const List<int>& puzzleConnectTypes;
    List<int>& puzzleConnectCurrent;
    List<ObjectRef>& lasers;
    // The world axis that the board faces along; crossings are worked out in the two that remain.
    char axisToExclude;
    // Pairs of points that may not be joined directly, null when the board has none.
    const Walls* walls;
    SceneElement camera;
    // The cover that opens it, none for the first board, and what its solution moves.
    SceneElement opener, reward;
};

void clearSelection() {
    state.connectTwoFirst = state.connectTwoSecond = {};
    state.connectTwoFirstIndex = state.connectTwoSecondIndex = -1;
}

// Takes the line out of both records before destroying it. The joined flags and the lights of its
// points are left to the caller.
void destroyLine(List<ObjectRef>& lasers, ObjectRef line) {
    std::erase(lasers, line);
    std::erase_if(state.connectedElements, [&](const Line& each) { return each.beam == line; });
    line->destroy();
}

// A line's name holds the indices of its two points.
Array<int, 2> ends(const ObjectRef& line) {
    // The name is written by join: "3-8" gives 3 and 8.
    const std::string& name = line->name;
    const size_t dash = name.find('-');
    return {std::stoi(name.substr(0, dash)), std::stoi(name.substr(dash + 1))};
}

Vector2 end(char axis, const ObjectRef& line, int position) {
    return GetMatchingVector2(axis, line->get<LineRenderer>()->positions[position]);
}

bool within(float value, float a, float b) {
    // The two ends may come in either order, hence min and max. Between 0 and 1, a value of 1.005
    // still counts and 1.02 does not.
    return value >= std::min(a, b) - crossingSlack && value <= std::max(a, b) + crossingSlack;
}

// On the segment, as far as the one coordinate that tells its ends apart shows.
bool onSegment(Vector2 point, Vector2 start, Vector2 end) {
    // The point is already known to lie on the endless line through both ends, so one coordinate
    // is enough. An upright line has equal x at both ends and is judged by y.
    return start.x != end.x ? within(point.x, start.x, end.x) : within(point.y, start.y, end.y);
}

// Every older line of the board that the new one crosses is taken away, and its points go dark.
bool CheckLaserCollision(ObjectRef go, List<ObjectRef>& lasers, List<int>& current, char axis) {
    const Vector2 s1 = end(axis, go, 0), e1 = end(axis, go, 1);
    List<ObjectRef> crossed;
    // The last entry is the new line itself, which join has already added, so it is left out.
    for (int i = 0; i < lasers.size() - 1; ++i) {
        const Vector2 s2 = end(axis, lasers[i], 0), e2 = end(axis, lasers[i], 1);
        // Parallel lines have no single crossing point and are passed over, even when they
        // overlap.
        if (!LineIntersectionPoint(s1, e1, s2, e2)) continue;
        const Vector2 point = state.intersectionPoint.xy();
        if (onSegment(point, s2, e2) && onSegment(point, s1, e1)) crossed.push_back(lasers[i]);
    }
    // Crossed lines are gathered first and destroyed here, because destroying one shortens the
    // list that the loop above walks.
    for (const ObjectRef& line : crossed) {
        Log::info("{}", line->name);
        const auto entry = std::ranges::find(state.connectedElements, line, &Line::beam);
        // The points are looked up through the entry before destroyLine erases it.
        if (entry != state.connectedElements.end()) {
            stampNow(entry->first, -1);
            stampNow(entry->second, -1);
        }
        for (const int index : ends(line)) current[index] = 0;
        destroyLine(lasers, line);
    }
    return !crossed.empty();
}

// Lines through either of the two points are taken away before they are joined anew; their other ends stay lit.
void unjoin(List<ObjectRef>& lasers, List<int>& current, int first, int second) {
    List<ObjectRef> marked;
    for (const int index : {first, second}) {
        // No board has more than ten points, so an index is one digit and finding it in the name
        // is an exact match. An eleventh point would make "1" match "10" as well.
        const std::string text = std::to_string(index);
        for (const ObjectRef& line : lasers) {
            // A line between the two points themselves is met twice, and must be marked only once.
            if (line->name.find(text) == std::string::npos || std::ranges::count(marked, line)) continue;
            marked.push_back(line);
            const Array<int, 2> joined = ends(line);
            current[index] = 0;
            current[joined[0] == index ? joined[1] : joined[0]] = 0;
        }
    }
    for (const ObjectRef& line : marked) destroyLine(lasers, line);
}

bool join(const Board& board) {
    List<int>& current = board.puzzleConnectCurrent;
    const int first = state.connectTwoFirstIndex, second = state.connectTwoSecondIndex;
    // Whether a point is free is read from its light, but whether it is joined from its flag, so a
    // point tapped as free may still have a line.
    if (current[first] || current[second]) unjoin(board.lasers, current, first, second);
    current[first] = current[second] = 1;
    AudioPlayer::play(state.connectTwoFirst->soundCustom);
    const ObjectRef line =
        drawBeam(std::to_string(first) + "-" + std::to_string(second), state.connectTwoFirstUnstampedPosition,
                 state.connectTwoSecond->gameObject->position(), state.laserMaterial, lineWidth);
    // The line must be last in the list before CheckLaserCollision runs, which skips the last
    // entry as the new one.
    board.lasers.push_back(line);
    state.connectedElements.push_back({line, state.connectTwoFirst, state.connectTwoSecond});
    CheckLaserCollision(line, board.lasers, current, board.axisToExclude);
    stampNow(state.connectTwoSecond, 5);
    // Judged after the crossed lines are gone, so a line that completes the flags but cuts another
    // does not solve the board.
    return std::ranges::all_of(current, [](int joined) { return joined != 0; });
}

// A tap on a free point selects it, or pairs it with the selected one.
bool tapFreePoint(const Board& board, ElementRef point, int index) {
    if (!state.connectTwoFirst) {
        state.connectTwoFirst = point;
        state.connectTwoFirstIndex = index;
        // Kept from before the stamp, and used by join as the start of the beam.
        state.connectTwoFirstUnstampedPosition = point->gameObject->position();
        stampNow(point, 5);
        return false;
    }
    // On the left board point 0 followed by point 2 is colour 0 against 1: the selection is
    // dropped and no line is drawn. Tapping the selected point again does the same.
    if (board.puzzleConnectTypes[state.connectTwoFirstIndex] != board.puzzleConnectTypes[index] ||
        point == state.connectTwoFirst) {
        stampNow(state.connectTwoFirst, -5);
        state.connectTwoFirst = {};
        state.connectTwoFirstIndex = -1;
        return false;
    }
    state.connectTwoSecond = point;
    state.connectTwoSecondIndex = index;
    bool solved = false;
    // True means that the way is free. A barred pair goes dark, and the lines already drawn stay.
    if (!CheckWallCollision(state.connectTwoFirstIndex, index, board.walls)) {
        stampNow(state.connectTwoFirst, -1);
        stampNow(point, -1);
    } else {
        solved = join(board);
    }
    // Only now, since join reads both points and their indices from the state.
    clearSelection();
    return solved;
}

// A tap on a lit point takes its line away, and lets go of the selection.
void tapLitPoint(const Board& board, ElementRef point) {
    const auto entry = std::ranges::find_if(
        state.connectedElements, [&](const Line& line) { return line.first == point || line.second == point; });
    if (entry != state.connectedElements.end()) {
        // A copy, because destroyLine erases the entry that the iterator points to.
        const Line line = *entry;
        stampNow(line.first, -1);
        stampNow(line.second, -1);
        for (const ElementRef each : {line.first, line.second})
            board.puzzleConnectCurrent[indexOf(board.buttonsList, each)] = 0;
        destroyLine(board.lasers, line.beam);
    }
    // With a selection pending, it is the selected point that goes dark. Without one the tapped
    // point does, which also puts out a point that is lit but has no line.
    stampNow(state.connectTwoFirst ? state.connectTwoFirst : point, -1);
    state.connectTwoFirst = {};
}

bool HandlePuzzleConnect(const Board& board) {
    bool solved = false;
    for (int i = 0; i < board.buttonsList.size(); ++i) {
        const ElementRef point = board.buttonsList[i];
        if (!point->focused) continue;
        if (point->current < litFrom) {
            solved = tapFreePoint(board, point, i);
        } else {
            tapLitPoint(board, point);
        }
    }
    return solved;
}

// Left, right, middle: the order in which they open.
Board boards[] = {
    {buttonsLeftList,
     puzzleConnectLeftTypes,
     state.puzzleConnectLeftCurrent,
     state.lasersLeft,
     'z',
     nullptr,
     camTempleLeftLeftPuzzle,
     {},
     templeLeftRightPuzzleLid},
    {buttonsRightList, puzzleConnectRightTypes, state.puzzleConnectRightCurrent, state.lasersRight, 'z', nullptr,
     camTempleLeftRightPuzzle, templeLeftRightPuzzleLid, templeLeftMiddlePuzzleLid},
    {buttonsMiddleList, puzzleConnectMiddleTypes, state.puzzleConnectMiddleCurrent, state.lasersMiddle, 'x',
     &blockedConnections, camTempleLeftMiddlePuzzle, templeLeftMiddlePuzzleLid, templeLeft_Ring},
};

// The number is the place in boards, not the left-to-right order. The stamp on each reward both
// closes the solved board to further taps and, for the first two, opens the next.
void solve(int board) {
    switch (board) {
        case 0:
            showActionCamera(camActionLeftTemple, 1.6f, 0.2f, 0.7f);
            stampNow(templeLeftRightPuzzleLid, 1, 1.2f);
            solveQuest("SolveLeftPuzzleOne");
            break;
        case 1:
            showActionCamera(camTempleLeftAction2, 1.6f, 0.2f, 0.7f);
            stampNow(templeLeftMiddlePuzzleLid, 1, 1.2f);
            solveQuest("SolveLeftPuzzleTwo");
            break;
        default: stampNow(templeLeft_Ring, 1); solveQuest("SolveLeftPuzzleThree");
    }
}

}  // namespace

// Returns true when the pair may be joined. The order of the two does not matter: 8 to 3 is barred
// by the wall {3, 8} just as 3 to 8 is.
bool CheckWallCollision(int firstIndex, int secondIndex, const Walls* blockedConnections) {
    if (!blockedConnections) return true;
    return std::ranges::none_of(*blockedConnections, [&](const Array<int, 2>& wall) {
        return (wall[0] == firstIndex && wall[1] == secondIndex) || (wall[0] == secondIndex && wall[1] == firstIndex);
    });
}

// Solves the two endless lines as a*x + b*y = c; whether the point falls within the segments is
// for the caller to test. For (0,0)-(2,2) and (0,2)-(2,0), d is -8 and the crossing is (1,1). On
// false the stored intersection point keeps its earlier value.
bool LineIntersectionPoint(Vector2 ps1, Vector2 pe1, Vector2 ps2, Vector2 pe2) {
    const float a1 = pe1.y - ps1.y, b1 = ps1.x - pe1.x, c1 = a1 * ps1.x + b1 * ps1.y;
    const float a2 = pe2.y - ps2.y, b2 = ps2.x - pe2.x, c2 = a2 * ps2.x + b2 * ps2.y;
    const float d = a1 * b2 - a2 * b1;
    if (d == 0) return false;
    state.intersectionPoint = {(b2 * c1 - b1 * c2) / d, (a1 * c2 - a2 * c1) / d, 0};
    return true;
}

// Both points of a comparison must go through the same axis, as the x of the result is the world's
// z when 'x' is excluded.
Vector2 GetMatchingVector2(char axisToExclude, Vector3 position) {
    switch (axisToExclude) {
        case 'z': return {position.x, position.y};
        case 'x': return {position.z, position.y};
        case 'y': return {position.x, position.z};
        default:
            Log::error("{} axis doesn't match X,Y or Z axis. Returning Vector without axis Z", axisToExclude);
            return {position.x, position.y};
    }
}

void initConnectBoards() {
    state.laserMaterial = loadBeamMaterial();
    clearSelection();
    state.lasersLeft.clear();
    state.lasersMiddle.clear();
    state.lasersRight.clear();
    state.connectedElements.clear();
    state.intersectionPoint = {};
    for (const Board& board : boards) {
        // One flag for each button, all unjoined; join and unjoin index this list without a range
        // check.
        board.puzzleConnectCurrent.assign(static_cast<size_t>(board.buttonsList.size()), 0);
        for (const ElementRef point : board.buttonsList) {
            point->animateMaterialTo = 0.5f;
            point->soundActivate = once(AudioLib::stoneClick);
            point->soundCustom = once(AudioLib::laserTurnOn, 0.3f);
        }
    }
}

// Only the board in view takes the tap, once it is open and until it is solved. Any other tap drops the selection.
void tapConnectBoards() {
    for (int i = 0; i < 3; ++i) {
        const Board& board = boards[i];
        // A board needs its camera, a stamped opener if it has one, and a reward not yet stamped.
        if (state.currentCamera != board.camera || (board.opener && !wasStamped(board.opener)) ||
            wasStamped(board.reward))
            continue;
        if (HandlePuzzleConnect(board)) solve(i);
        // The board in view keeps the tap even if it hit no point, so a miss there does not lose
        // the selection.
        return;
    }
    if (state.connectTwoFirst) clearSelection();
}

// Darkens the selected point once none of the three boards is in view. The selection itself stays
// until tapConnectBoards drops it.
void releaseSelection() {
    if (!state.connectTwoFirst) return;
    if (std::ranges::any_of(boards, [](const Board& board) { return state.currentCamera == board.camera; })) return;
    stampNow(state.connectTwoFirst, -2);
}

}  // namespace vellaro::Level35
