/*
 * Plays a board of arrow tiles: a tap turns an arrow, starts a pass or starts a restart, and
 * update carries these through frame by frame. The grid holds the tile on each cell and is the
 * truth for the rules, while the scene objects follow it. A pass walks the cells in ascending
 * order and moves one tile at a time, and the goals are judged when no pass or restart is running.
 * New input is refused until then.
 */
#include "levels/episode4/level114/arrow_board.h"

#include <algorithm>

#include "levels/common/pick.h"
#include "levels/episode4/level114/quarter_turn.h"
#include "platform/core/clock.h"

namespace vellaro::Level114 {

using namespace LevelScript;

namespace {

constexpr float tileSpeed = 8;
constexpr float pressSpeed = 5, releaseSpeed = -4;
// Indexed by direction: 0 goes a row up, 1 a column right, 2 a row down and 3 a column left.
constexpr Array<int, directions> rowSteps{-1, 0, 1, 0}, columnSteps{0, 1, 0, -1};

}  // namespace

void ArrowBoard::init() {
    gridCurrent_ = design_.gridStart;
    rotationCurrent_ = design_.rotationStart;
    moved_.assign(design_.tiles.size(), 0);
    currentMovingIndex_ = noPass;
    restartPhase_ = RestartPhase::None;

    design_.wall->soundSlide = looping(AudioLib::rockSlide_05_V3, 1, {50, 1000});
    for (const ElementRef tile : design_.tiles) {
        tile->soundSlide = once(AudioLib::rockSlide_07_V3);
        setElementAxis(tile, {-1, 0, 0}, RepeatMode::Repeat);
    }
    for (const auto& button : {design_.runButton, design_.restartButton}) {
        button->soundActivate = once(AudioLib::stoneClick);
        button->animateMaterialTo = pickedHighlight;
    }
}

void ArrowBoard::tap() {
    if (!idle()) return;
    if (design_.restartButton->focused) {
        stampNow(design_.restartButton, pressSpeed);
        restartPhase_ = RestartPhase::Covering;
        stampShutters(1);
    }
    // The wall's stamp means solved, and from then on arrows and runs are refused. The restart
    // button is handled above this test, so it still answers.
    if (wasStamped(design_.wall)) return;
    if (const int k = focusedIndex(design_.tiles); k >= 0) startQuarterTurn(design_.tiles[k], rotationCurrent_[k]);
    if (design_.runButton->focused) {
        stampNow(design_.runButton, pressSpeed);
        currentMovingIndex_ = 0;
    }
}

bool ArrowBoard::update() {
    for (const ElementRef tile : design_.tiles) advanceQuarterTurn(tile);
    // Goals filled halfway through a pass do not count, as idle is false until the pass has ended.
    // The wall is stamped last in the chain, so it moves only on a solved board.
    const bool solvedNow = idle() && goalsFilled() && stampNow(design_.wall);
    if (currentMovingIndex_ != noPass) advancePass();
    advanceRestart();
    return solvedNow;
}

// There are as many goals as tiles, so no other cell can be filled then.
bool ArrowBoard::goalsFilled() const {
    return std::ranges::all_of(design_.goalCells, [&](int cell) { return gridCurrent_[cell] != empty; });
}

// An arrow that points off the board leads to its own cell.
int ArrowBoard::destination(int cell) const {
    // The cell must hold a tile, because its number is used as an index. With side 3, cell 5 is
    // row 1, column 2: direction 2 leads to cell 8, while direction 1 is clamped back to 5.
    const int direction = rotationCurrent_[gridCurrent_[cell]], side = design_.side;
    const int row = std::clamp(cell / side + rowSteps[direction], 0, side - 1);
    const int column = std::clamp(cell % side + columnSteps[direction], 0, side - 1);
    return row * side + column;
}

bool ArrowBoard::canMoveFrom(int cell) const {
    const int tile = gridCurrent_[cell];
    // The test for empty must come first, since destination needs a tile. A tile pointing off the
    // board finds its own cell filled, and so stays.
    return tile != empty && moved_[tile] == 0 && gridCurrent_[destination(cell)] == empty;
}

void ArrowBoard::advancePass() {
    while (gridCurrent_.has(currentMovingIndex_) && !canMoveFrom(currentMovingIndex_)) ++currentMovingIndex_;
    // The grid changes on arrival, so while a tile slides the search stops at the same cell in
    // each frame. A blocked cell is passed over for good in this pass, even if its way is cleared
    // later.
    if (gridCurrent_.has(currentMovingIndex_)) return moveTileFrom(currentMovingIndex_);
    if (!atEnd(design_.runButton)) return;
    currentMovingIndex_ = noPass;
    stampNow(design_.runButton, releaseSpeed);
    std::ranges::fill(moved_, 0);
}

void ArrowBoard::moveTileFrom(int cell) {
    const int tile = gridCurrent_[cell], next = destination(cell);
    const ObjectRef object = design_.tiles[tile]->gameObject;
    const Vector3 from = object->position(), to = design_.cells[next]->gameObject->position();
    object->setPosition(moveTowards(from, to, Time::deltaTime * tileSpeed));
    if (distance(from, to) >= 0.01f) return;
    gridCurrent_[next] = tile;
    gridCurrent_[cell] = empty;
    // A tile that went from cell 0 to cell 1 is met again when the pass reaches 1. This mark keeps
    // it from moving twice.
    moved_[tile] = 1;
    currentMovingIndex_ = cell + 1;
}

// The arrows keep the directions that the player gave them.
void ArrowBoard::advanceRestart() {
    const float covered = design_.shutters[0]->current;
    if (restartPhase_ == RestartPhase::Covering && closeEnough(covered, 1, 0.01f)) {
        restartPhase_ = RestartPhase::Uncovering;
        stampShutters(-1);
        // The grid and the tiles' positions are put back together while the shutters are closed,
        // so the jump is not seen.
        gridCurrent_ = design_.gridStart;
        for (int cell = 0; cell < gridCurrent_.size(); ++cell) {
            if (gridCurrent_[cell] == empty) continue;
            design_.tiles[gridCurrent_[cell]]->gameObject->setPosition(design_.cells[cell]->gameObject->position());
        }
    } else if (restartPhase_ == RestartPhase::Uncovering && closeEnough(covered, 0, 0.01f)) {
        restartPhase_ = RestartPhase::None;
        stampNow(design_.restartButton, releaseSpeed);
    }
}

void ArrowBoard::stampShutters(float direction) const {
    for (const ElementRef shutter : design_.shutters) stampNow(shutter, direction);
}

void ArrowBoard::block(Archive& archive) {
    archive(gridCurrent_);
    // Grid values are used as indices into the tiles, so the same tiles must be there, with none
    // doubled or lost. This also fixes the size used as a limit below.
    archive.require(std::ranges::is_permutation(gridCurrent_, design_.gridStart), "a board has other tiles");
    archive.index(rotationCurrent_, directions);
    archive.range(moved_, 0, 1);
    // The size itself is allowed: it is the state in which the pass is over but the button is not
    // yet fully down.
    archive.range(currentMovingIndex_, noPass, gridCurrent_.size());
    archive.range(restartPhase_, 0, static_cast<int>(RestartPhase::Uncovering));
}

}  // namespace vellaro::Level114
