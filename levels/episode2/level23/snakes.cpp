// The four snake boards. A tap turns a head a quarter; a press on the board's start button moves every free snake one
// cell on at once, the way its head faces. A snake grows by a segment a move until all of its segments show, and then
// its last segment follows. A head that enters its own target freezes there, and the board is solved when no target is
// left open. A head that runs into a wall, a body, a head or another snake's target stops half way, and half a second
// later the board starts again.
#include <cmath>

#include "levels/common/saved_arrays.h"
#include "levels/common/turn_rest.h"
#include "levels/episode2/level23/script.h"
#include "platform/core/log.h"

namespace vellaro::Level23 {
namespace {

// clang-format off
const Board startLayouts[4] = {
    {1, 1,   1,   1,   1,   1, 1,
     1, 10,  0,   0,   0,   20, 1,
     1, 0,   0,   0,   0,   0, 1,
     1, 0,   0,   0,   0,   0, 1,
     1, 0,   0,   1,   0,   0, 1,
     1, 0,   0,   0,   0,   0, 1,
     1, 0,   0,   0,   0,   0, 1,
     1, 0,   110, 0,   120, 0, 1,
     1, 1,   1,   1,   1,   1, 1},
    {1, 1,   1,   1,   1,   1,   1,
     1, 10,  0,   20,  0,   30,  1,
     1, 0,   0,   0,   0,   0,   1,
     1, 0,   0,   0,   0,   0,   1,
     1, 0,   0,   1,   0,   0,   1,
     1, 0,   0,   0,   0,   0,   1,
     1, 0,   0,   0,   0,   0,   1,
     1, 120, 0,   130, 0,   110, 1,
     1, 1,   1,   1,   1,   1,   1},
    {1, 1,   1,   1,   1,   1,   1,
     1, 0,   0,   0,   0,   0,   1,
     1, 0,   0,   0,   0,   0,   1,
     1, 0,   0,   0,   0,   0,   1,
     1, 10,  0,   1,   0,   0,   1,
     1, 30,  0,   0,   0,   0,   1,
     1, 20,  0,   0,   0,   0,   1,
     1, 110, 0,   130, 0,   120, 1,
     1, 1,   1,   1,   1,   1,   1},
    {1, 1,   1,   1,   1,   1,   1,
     1, 0,   0,   0,   10,  0,   1,
     1, 0,   1,   0,   0,   0,   1,
     1, 0,   0,   0,   0,   0,   1,
     1, 0,   0,   1,   120, 130, 1,
     1, 0,   0,   1,   1,   1,   1,
     1, 0,   0,   0,   0,   20,  1,
     1, 110, 0,   30,  0,   0,   1,
     1, 1,   1,   1,   1,   1,   1},
};
// clang-format on
const int startActiveParts[4] = {31, 32, 32, 36};

// The board's start buttons, by board.
const SceneElement startButtons[4] = {BtnStart1, BtnStart2, BtnStart4, BtnStart5};

// The grid is stored row by row, so a step down or up skips a whole row of seven cells: from cell
// 8, which is row 1, column 1, Down gives 15 and Right gives 9.
constexpr int step(Direction d) {
    switch (d) {
        case Direction::Down: return columns;
        case Direction::Left: return -1;
        case Direction::Up: return -columns;
        case Direction::Right: return 1;
    }
    return 0;
}

// On a board with two snakes only 10 and 20 pass. Body numbers such as 11 fail the remainder test,
// 0 fails the lower bound, and targets from 110 up lie above ten times the number of heads.
bool isHeadCode(const SnakeContext& context, int code) {
    return code % 10 == 0 && code >= 10 && code <= 10 * context.snakeHeadList.size();
}

// Counts walls, bodies and heads; empty cells and open targets are left out. Board 0 starts with
// 28 cells of outer ring, one inner wall and two heads, which gives the 31 in startActiveParts.
int countOccupied(const SnakeContext& context) {
    int count = 0;
    for (const int cell : context.grid)
        if (cell % 10 != 0 || isHeadCode(context, cell)) ++count;
    return count;
}

// Needs the steps that pressStart has just set: 2.75 becomes 1.375, so the pieces stop half way to
// their next cells. A frozen snake's zero stays zero. The stamped timer makes boardAtRest refuse
// further input, and the index is kept because the restart comes later.
void collide(SnakeContext& context) {
    for (float& travel : context.snakeAmountToTravel) travel /= 2;
    stampTimer(state.dReset);
    state.resetContextIndex = state.currentContextIndex;
}

// One head's part of a move. False when the head would leave the board, which only a head standing in the outer wall
// could; the move is then a collision.
bool moveHead(SnakeContext& context, int cell, int code, const List<int>& newSnakeTails) {
    // The head's number gives its snake: 20 is snake 2, whose head and tail list have index 1.
    const int k = code / 10;
    const Direction d = getForwardDirection(code);
    List<int>& trail = context.trail(code);
    // A growing snake keeps its oldest cell and gains one, so the expected count rises by one.
    // Otherwise the oldest cell is given up and the count stays as it was.
    if (contains(newSnakeTails, k)) {
        ++context.numOfActiveParts;
    } else if (!trail.empty()) {
        const int oldest = trail.front();
        // Another head that moved earlier in this same move may already stand on this cell, and
        // its number must not be wiped out. A head may thus follow into a cell that a tail is
        // leaving, whichever of the two is handled first.
        if (context.grid[oldest] % 10 != 0) context.grid[oldest] = 0;
        trail.erase(trail.begin());
    }
    // The cell that the head leaves becomes body: 20 + 2 = 22. If another head has entered it
    // during this move, that head's number is lost here and the count comes out one short, which
    // is a collision.
    context.grid[cell] = code + k;
    trail.push_back(cell);
    const int next = cell + step(d);
    if (next < 0 || next >= cellCount) return false;
    const int old = context.grid[next];
    // The head is written over whatever was there. Over a wall, a body or another head this
    // removes a counted cell, and that is how updateGrid notices the crash; nothing needs to be
    // tested here.
    context.grid[next] = code;
    if (old > target) {
        // Head 10 belongs in 110. Its target has just been overwritten, so the search below finds
        // only the targets that are still open. Once it is unusable, the head is passed over by
        // pressStart and updateGrid, but its number stays on the grid as an obstacle.
        if (old == code + target) {
            context.snakeHeadList[k - 1]->usable = false;
            bool open = false;
            for (const int each : context.grid) open = open || each > target;
            if (!open) context.isFinished = true;
        } else {
            // Targets are not counted cells, so entering a wrong one would leave the count
            // correct. Lowering the expected number by 20 forces the mismatch; restartSnakes sets
            // it afresh.
            context.numOfActiveParts -= 20;
        }
    }
    return true;
}

// The segment after the last one that shows: the one that a move shows, if it is still hidden.
int nextSegment(const Elements& tails) {
    // With three segments the result is 0 while none shows, 1 once the first does, and 2 once all
    // do. The last one is then already visible, which pressStart takes as no growth. Without
    // segments it is -1.
    int next = tails.empty() ? -1 : 0;
    for (int j = 0; j < tails.size(); ++j)
        if (tails[j]->visible && j + 1 < tails.size()) next = j + 1;
    return next;
}

// Updates the grid at once for the whole move, while the pieces in the scene cover the same step
// over the following frames in faceAndTravel. The board must be the current one, since updateGrid
// works on current().
void pressStart(int p) {
    SnakeContext& context = state.contexts[p];
    const ElementRef button = startButtons[p];
    // The direction depends on which half the button's value is in, so successive presses run it
    // to and fro.
    stampNow(button, button->current > 0.5f ? -2.0f : 2.0f);
    List<int> growth;
    for (int k = 0; k < context.snakeHeadList.size(); ++k) {
        const ElementRef head = context.snakeHeadList[k];
        // A frozen snake gets no travel, so neither its head nor its segments move.
        if (!head->usable) continue;
        context.snakeAmountToTravel[k] = SNAKE_TO_TRAVEL;
        const Elements& tails = context.snakeTailList[k];
        const int next = nextSegment(tails);
        // Each segment heads for the place where the piece before it stands now. The directions
        // are taken before anything moves and hold for the whole step. Hidden segments get one
        // too, because they travel along with the snake.
        for (int j = 1; j < tails.size(); ++j)
            context.snakeTailsForwards[k][j] =
                (tails[j - 1]->gameObject->position() - tails[j]->gameObject->position()).normalized();
        if (!tails.empty())
            context.snakeTailsForwards[k][0] =
                (head->gameObject->position() - tails[0]->gameObject->position()).normalized();
        if (next >= 0 && !tails[next]->visible) {
            tails[next]->visible = true;
            // Snakes are numbered from 1 here, to match the number that moveHead derives from the
            // head's code.
            growth.push_back(k + 1);
        }
    }
    // This has to follow the loop: on a collision the travels are halved, and setting them
    // afterwards would undo that.
    updateGrid(growth);
}

void turnHeads(SnakeContext& context) {
    for (int k = 0; k < context.snakeHeadList.size(); ++k) {
        const ElementRef head = context.snakeHeadList[k];
        // A turn waits until the finger has left the head.
        if (head->focused) continue;
        // The turn comes before the test below. It starts from a quarter, so testing first would
        // clear the flag before the head had moved at all.
        if (context.headTurning[k]) moveTowardsHotspot(head, context.nextHeadHotspot[k], LevelTime::deltaTime * 2);
        // Zero at 0, 0.25, 0.5, 0.75 and 1. The comparison is exact, so the turn ends only when
        // the value lands precisely on a quarter.
        if (std::fmod(head->current * 100, 25.0f) == 0) {
            // A full turn faces the same way as none. Going back to 0 lets the next tap find its
            // quarter in getNextHotspot4, which has no case for 1.
            if (head->current == 1) head->current = 0;
            context.headTurning[k] = false;
        }
    }
}

void faceAndTravel(SnakeContext& context) {
    const auto lookAt = [](ElementRef piece, ElementRef ahead) {
        const Vector3 way = ahead->gameObject->position() - piece->gameObject->position();
        // A piece that lies on the one ahead has no direction to look in and keeps its rotation.
        if (way.squaredLength() > 1e-10f)
            piece->gameObject->setRotation(Quaternion::lookRotation(way, Vector3::forward));
    };
    for (int k = 0; k < context.snakeHeadList.size(); ++k) {
        const Elements& tails = context.snakeTailList[k];
        for (int j = 0; j + 1 < tails.size(); ++j) lookAt(tails[j + 1], tails[j]);
        if (!tails.empty()) lookAt(tails[0], context.snakeHeadList[k]);
    }
    for (int k = 0; k < context.snakeHeadList.size(); ++k) {
        float& travel = context.snakeAmountToTravel[k];
        if (travel <= 0) continue;
        // The last frame's share stops at the end of the step, so that the snakes keep to their cells.
        const float distance = std::min(LevelTime::deltaTime * SNAKE_SPEED, travel);
        // On the last frame the distance equals what is left, so this reaches exactly zero, as
        // boardAtRest requires. At 60 frames a second a step takes 27 frames of 0.1 and a last one
        // of 0.05.
        travel -= distance;
        GameObject& head = *context.snakeHeadList[k]->gameObject;
        // The head follows its own facing, while the segments keep the directions stored at the
        // press.
        head.setPosition(head.position() + head.forward() * distance);
        for (int s = 0; s < context.snakeTailList[k].size(); ++s) {
            GameObject& segment = *context.snakeTailList[k][s]->gameObject;
            segment.setPosition(segment.position() + context.snakeTailsForwards[k][s] * distance);
        }
    }
}

}  // namespace

// Looks the list up by the head's number, such as 10 or 20, and not by its index. The result is a
// reference, through which moveHead changes the trail itself.
List<int>& SnakeContext::trail(int headCode) {
    for (auto& [key, cells] : snakeGridTails)
        if (key == headCode) return cells;
    throw GameError(fmt::format("no snake {} on the board", headCode));
}

SnakeContext& current() { return state.contexts[state.currentContextIndex]; }

// The restart timer is shared, so a pending restart holds back every board, not just the one that
// crashed.
bool boardAtRest(const SnakeContext& context) {
    if (timerActive(state.dReset)) return false;
    for (const float travel : context.snakeAmountToTravel)
        if (travel > 0) return false;
    return true;
}

// Expects the pieces to stand in their starting places, since those are recorded here for later
// restarts. The three lists must run in the same order of snakes.
void initSnakes(int snakeIndex, const Elements& headList, const List<Direction>& offsets,
                const List<Elements>& tailList) {
    SnakeContext& context = state.contexts[snakeIndex];
    context = SnakeContext{};
    for (int k = 0; k < headList.size(); ++k) context.snakeGridTails.push_back({10 * (k + 1), {}});
    context.directionOffset = offsets;
    context.snakeHeadList = headList;
    for (const ElementRef head : headList) context.originalSnakePositions.push_back(head->gameObject->position());
    context.snakeTailList = tailList;
    for (const Elements& tails : tailList) {
        List<Vector3>& forwards = context.snakeTailsForwards.emplace_back();
        List<Vector3>& places = context.originalTailsPositions.emplace_back();
        for (const ElementRef segment : tails) {
            forwards.push_back(segment->gameObject->forward());
            // Segments are recorded in local coordinates but heads in world coordinates;
            // restartSnakes puts each back in the same kind.
            places.push_back(segment->gameObject->localPosition());
            segment->visible = false;
        }
    }
    context.snakeAmountToTravel.assign(headList.size(), 0.0f);
    for (const ElementRef head : headList) setElementAxis(head, Vector3::up, RepeatMode::Repeat);
    // The pieces already stand at their start, so only the grid and its count are set.
    restartSnakes(snakeIndex, false);
    context.isFinished = false;
}

void initBoards() {
    using D = Direction;
    initSnakes(0, Snake1HeadList, {D::Down, D::Down}, {Game1Snake1TailList, Game1Snake2TailList});
    initSnakes(1, Snake2HeadList, {D::Down, D::Down, D::Down},
               {Game2Snake1TailList, Game2Snake2TailList, Game2Snake3TailList});
    initSnakes(2, Snake4HeadList, {D::Right, D::Right, D::Right},
               {Game4Snake1TailList, Game4Snake2TailList, Game4Snake3TailList});
    initSnakes(3, Snake5HeadList, {D::Down, D::Left, D::Up},
               {Game5Snake1TailList, Game5Snake2TailList, Game5Snake3TailList});
}

// The grid and the expected count belong together and are set together; one without the other
// would make the next move a collision. Solved state and remaining travel are left as they are.
void restartSnakes(int contextIndex, bool setSnakeTransforms) {
    SnakeContext& context = state.contexts[contextIndex];
    context.numOfActiveParts = startActiveParts[contextIndex];
    context.grid = startLayouts[contextIndex];
    if (!setSnakeTransforms) return;
    for (int k = 0; k < context.snakeHeadList.size(); ++k) {
        const ElementRef head = context.snakeHeadList[k];
        head->gameObject->setPosition(context.originalSnakePositions[k]);
        // At value 0 the head faces its directionOffset again, which the starting layout takes for
        // granted.
        stateSet(head, 0, true);
        head->usable = true;
        for (int s = 0; s < context.snakeTailList[k].size(); ++s) {
            const ElementRef segment = context.snakeTailList[k][s];
            segment->gameObject->setLocalPosition(context.originalTailsPositions[k][s]);
            segment->visible = false;
        }
    }
    // The segments are hidden again, so the trails must be empty too. Old cells left in them would
    // be cleared as if a tail were leaving them.
    for (auto& [key, cells] : context.snakeGridTails) cells.clear();
}

void updateGrid(const List<int>& newSnakeTails) {
    SnakeContext& context = current();
    // The heads in the order of their cells, found before anything moves.
    List<std::pair<int, int>> heads;
    // Moving heads while scanning would move some twice: a head going down from cell 8 lands on
    // 15, which the scan has yet to reach.
    for (int cell = 0; cell < cellCount; ++cell)
        if (isHeadCode(context, context.grid[cell])) heads.push_back({cell, context.grid[cell]});
    bool onBoard = true;
    for (const auto& [cell, code] : heads) {
        if (!context.snakeHeadList[code / 10 - 1]->usable) continue;
        // moveHead stands first in the condition so that the remaining heads still move after one
        // has failed.
        onBoard = moveHead(context, cell, code, newSnakeTails) && onBoard;
    }
    // If both snakes of board 0 grow on the first move, 33 cells are expected. Should one head run
    // into the wall, it replaces a counted cell, 32 are found, and the move is a collision.
    if (!onBoard || countOccupied(context) != context.numOfActiveParts) collide(context);
}

// Each quarter turn goes one on in the order Down, Left, Up, Right. A head with offset Left (1)
// after three quarters gives 4, which wraps to 0, Down. One subtraction is enough for sums up to
// 7. The snake is looked up on the current board.
Direction getForwardDirection(int snakeId) {
    const SnakeContext& context = current();
    const int k = snakeId / 10;
    int d = static_cast<int>(context.directionOffset[k - 1]) + pickHotspotIndex(context.snakeHeadList[k - 1], hotspot4);
    if (d > 3) d -= 4;
    return static_cast<Direction>(d);
}

Hotspot getNextHotspot4(ElementRef element) {
    const float value = element->current;
    // Quarters are exact in a float, so a head that rests on one compares equal.
    if (value == 0) return hotspot4[1];
    if (value == 0.25f) return hotspot4[2];
    if (value == 0.5f) return hotspot4[3];
    if (value == 0.75f) return hotspot4[4];
    // Between two quarters, as a head saved in mid-turn comes back: on to the next quarter.
    return nextRestOnward(element, hotspot4);
}

void printGrid() {
    std::string text;
    for (int cell = 0; cell < cellCount; ++cell) {
        text += std::to_string(current().grid[cell]) + "\t";
        if (cell % columns == columns - 1) text += "\n";
    }
    Log::warning("{}", text);
}

void tapStartButtons() {
    // A press counts with the button near either end of its movement, not in between, and not on a
    // solved board.
    for (int p = 0; p < 4; ++p) {
        const ElementRef button = startButtons[p];
        const bool counts =
            button->focused && (button->current > 0.9f || button->current < 0.1f) && !state.contexts[p].isFinished;
        // A press counts only at its own board, and only once the board has settled from its last move.
        if (counts && p == state.currentContextIndex && boardAtRest(state.contexts[p])) pressStart(p);
    }
}

void tapHeads() {
    SnakeContext& context = current();
    // The head travels along its own facing, so a turn begun during a step would bend its path
    // away from the cell already entered on the grid.
    if (!boardAtRest(context)) return;
    for (int k = 0; k < context.snakeHeadList.size(); ++k) {
        const ElementRef head = context.snakeHeadList[k];
        // A second tap during a turn is ignored, so the quarter aimed at stays fixed until the
        // head gets there.
        if (!head->focused || context.headTurning[k]) continue;
        context.nextHeadHotspot[k] = getNextHotspot4(head);
        context.headTurning[k] = true;
    }
}

// Only the current board is advanced; a step left unfinished on another board waits until that
// board is current again. Turning comes first, so that travel uses this frame's facing.
void updateSnakes() {
    turnHeads(current());
    faceAndTravel(current());
}

// Written as the board's record in the level's block. Counts and elements are those that init made, and every number
// that is later a cell or a direction is within its range.
void SnakeContext::record(Archive& archive) {
    archive.items(grid);
    // Accepts 0, 1, heads 10 to 30, bodies 11, 22 and 33, and targets 110 to 130. A head's number
    // is later turned into an index, so a stray value must not get in.
    for (const int cell : grid)
        archive.require(cell == 0 || cell == wall || (cell % 10 == 0 && cell >= 10 && cell <= 30) ||
                            (cell % 11 == 0 && cell >= 11 && cell <= 33) ||
                            (cell > target && cell % 10 == 0 && cell <= target + 30),
                        "a board holds an unknown cell");
    int trails = snakeGridTails.size();
    archive.fixed(trails);
    for (int k = 0; k < trails; ++k) {
        auto& [key, cells] = snakeGridTails[k];
        archive.fixed(key);
        // A trail gains a cell only when a segment is shown, so the number of segments bounds its
        // length.
        archive.growing(cells, snakeTailList[k].size());
        // moveHead uses these numbers directly as indexes into the grid.
        archive.requireRange(cells, 0, cellCount - 1);
    }
    unchanged(archive, snakeHeadList);
    int bodies = snakeTailList.size();
    archive.fixed(bodies);
    for (Elements& tails : snakeTailList) unchanged(archive, tails);
    int stepLists = snakeTailsForwards.size();
    archive.fixed(stepLists);
    for (List<Vector3>& forwards : snakeTailsForwards) {
        int length = forwards.size();
        archive.fixed(length);
        archive.items(forwards);
    }
    int travels = snakeAmountToTravel.size();
    archive.fixed(travels);
    archive.items(snakeAmountToTravel);
    for (const float travel : snakeAmountToTravel)
        archive.require(std::abs(travel) <= SNAKE_TO_TRAVEL, "a snake travels too far");
    archive.range(numOfActiveParts, 0, cellCount);
    unchanged(archive, directionOffset);
    archive(isFinished);
}

}  // namespace vellaro::Level23
