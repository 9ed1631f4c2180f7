/*
 * Runs the pushing grid from the events that process receives. A press makes processButtons call
 * pushCharge, which asks getFirstEmptyForDirection whether there is room, shifts the line in
 * pushedElements and puts the new charge at the edge. That changes only references, and
 * slideCharges moves the objects after them on later updates. canPress, worked out there, holds
 * back presses while charges travel. A running reset, marked by a resetTimer of 0 or more, comes
 * before all of it. In each button the first usedCharges charges are in the grid and the rest
 * wait.
 */
#include "levels/episode3/level44/push_puzzle.h"

#include <algorithm>

#include "engine/level_base.h"
#include "engine/level_flow.h"
#include "puzzles/common/records.h"

namespace vellaro::Level44 {

using Event = InteractionEventType;

PushPuzzle::PushButton::PushButton(ElementRef button, Elements charges, Elements lights)
    : button(button), charges(std::move(charges)), lights(std::move(lights)) {
    // Charges and lights are paired by index, so there must be at least as many lights as charges.
    for (int i = 0; i < this->charges.size(); ++i) {
        this->charges[i]->visible = false;
        this->lights[i]->animateMaterialTo = -1;
    }
}

void PushPuzzle::PushButton::updateHiddenChargesAndLights() {
    // A side position without a button stops here, before the null button is used below.
    if (charges.empty()) return;
    for (int i = 0; i < charges.size(); ++i) {
        if (i < usedCharges) {
            LevelBase::stampNow(lights[i], -1, 0);
            continue;
        }
        // A hidden charge glides back to its button after a reset; pushed again before it arrives,
        // it sets out from where it is.
        GameObject& charge = *charges[i]->gameObject;
        charges[i]->visible = false;
        charge.setLocalPosition(moveTowards(charge.localPosition(), button->gameObject->localPosition(),
                                            LevelTime::deltaTime * returnSpeed));
        LevelBase::stampNow(lights[i], 1, 0);
    }
    if (usedCharges == charges.size()) {
        LevelBase::unstamp(button);
        LevelBase::stateTowards(button, exhaustedValue, 1, true, false);
    }
}

void PushPuzzle::PushButton::record(Archive& archive) {
    archive.fixed(button);
    // A side position without a button has no arrays at all.
    for (Elements* array : {&charges, &lights}) {
        if (array->empty()) {
            int none = -1;
            archive.fixed(none);
        } else {
            sameArray(archive, *array);
        }
    }
    archive.range(usedCharges, 0, charges.size());
}

PushPuzzle::PushPuzzle(Rows<GridMark> grid, const Rows<ElementRef>& positionElements, Side topBtns, Side botBtns,
                       Side leftBtns, Side rightBtns, ElementRef resetBtn)
    : grid(std::move(grid)),
      resetBtn(resetBtn),
      topBtns(std::move(topBtns)),
      botBtns(std::move(botBtns)),
      leftBtns(std::move(leftBtns)),
      rightBtns(std::move(rightBtns)) {
    for (const List<ElementRef>& row : positionElements) {
        List<Vector3>& places = positions.emplace_back();
        // A cell without a marker gets the zero vector, which keeps the indices in step with grid.
        for (const ElementRef marker : row) places.push_back(marker ? marker->gameObject->localPosition() : Vector3{});
    }
    for (const List<GridMark>& row : this->grid) pushedElements.emplace_back(row.size());
}

void PushPuzzle::process(InteractionEventType type) {
    if (resetTimer >= 0) {
        runReset();
        if (resetTimer >= 0) return;
    }
    // On the first update after a push canPress is still true, so the lights catch up once before
    // slideCharges shuts presses out.
    if (canPress) {
        processButtons(type, topBtns, Down);
        processButtons(type, botBtns, Up);
        processButtons(type, leftBtns, Right);
        processButtons(type, rightBtns, Left);
        if (type == Event::Up && resetBtn->focused && !isSolved) {
            // Every button is muted because resetButtons will stamp them all at the end; each is
            // unmuted at its next press that has a charge left.
            for (const Side* side : {&topBtns, &botBtns, &leftBtns, &rightBtns}) muteButtons(*side);
            LevelBase::stampNow(resetBtn, resetBtn->current > 0.5f ? -1 : 1, 0);
            resetTimer = 0;
            return;
        }
    }
    if (type == Event::Update) slideCharges();
}

// The charges spin and shrink away over a third of a second; then the grid is empty and every button full.
void PushPuzzle::runReset() {
    const float t = resetTimer;
    const float shrink = (1 - t) * (1 - t);
    for (const List<ElementRef>& row : pushedElements) {
        for (const ElementRef charge : row) {
            if (!charge) continue;
            // Rotation and scale are worked out from the originals each time, so nothing adds up
            // over the frames: at t = 0.5 the angle is 100 and the scale a quarter.
            charge->gameObject->setLocalRotation(charge->originalLocalRotation *
                                                 Quaternion::angleAxis(t * resetSpin, Vector3::up));
            charge->gameObject->setLocalScale(charge->originalLocalScale * shrink);
        }
    }
    if (t < 1) {
        resetTimer += LevelTime::deltaTime * resetSpeed;
        return;
    }
    resetTimer = -1;
    // References and used counts are cleared in the same call, so a save taken during the spin
    // still finds every pushed charge in the grid.
    for (List<ElementRef>& row : pushedElements) {
        for (ElementRef& charge : row) {
            if (!charge) continue;
            charge->gameObject->setLocalRotation(charge->originalLocalRotation);
            charge->gameObject->setLocalScale(charge->originalLocalScale);
            charge->visible = false;
            charge->gameObject->setActive(false);
            charge = {};
        }
    }
    for (Side* side : {&topBtns, &botBtns, &leftBtns, &rightBtns}) resetButtons(*side);
}

// Settled means near its cell, not moving slowly: a short frame moves a charge little, and still it slides.
void PushPuzzle::slideCharges() {
    canPress = true;
    bool complete = true;
    for (int r = 0; r < grid.size(); ++r) {
        for (int c = 0; c < grid[r].size(); ++c) {
            const ElementRef charge = pushedElements[r][c];
            if (!charge) {
                complete = complete && grid[r][c] == Broken;
                continue;
            }
            GameObject& object = *charge->gameObject;
            const Vector3 place = positions[r][c];
            const Vector3 moved = moveTowards(object.localPosition(), place, LevelTime::deltaTime * slideSpeed);
            object.setLocalPosition(moved);
            // Measured after the step. Presses open once the gap is within 0.0005, and later
            // updates still close the rest of it.
            if (distance(moved, place) > settledWithin) canPress = false;
        }
    }
    if (complete && canPress) isSolved = true;
}

void PushPuzzle::processButtons(InteractionEventType type, Side& buttons, Direction direction) {
    if (!buttons) return;
    for (int i = 0; i < buttons->size(); ++i) {
        PushButton& btn = (*buttons)[i];
        if (type == Event::Update) {
            btn.updateHiddenChargesAndLights();
            continue;
        }
        if (type != Event::Up || !btn.button || LevelBase::isAnimating(btn.button)) continue;
        if (!btn.button->focused || btn.usedCharges >= btn.charges.size()) continue;
        if (btn.button->soundActivate.source) btn.button->soundActivate.source->mute = false;
        // The button goes in or out also when the push is refused.
        LevelBase::stampNow(btn.button, btn.button->current > 0.5f ? -1 : 1, 0);
        // The index i is a column for the top and bottom sides and a row for the left and right
        // ones. Up and Left start one past the last cell, 4 in a line of four.
        switch (direction) {
            case Up: pushCharge(grid.size(), i, btn, Up); break;
            case Down: pushCharge(0, i, btn, Down); break;
            case Left: pushCharge(i, grid[i].size(), btn, Left); break;
            case Right: pushCharge(i, 0, btn, Right); break;
        }
    }
}

// Here x is the row and y the column. The caller has made sure that a charge is left, since the
// index is not checked again.
void PushPuzzle::pushCharge(int x, int y, PushButton& btn, Direction direction) {
    const ElementRef charge = btn.charges[btn.usedCharges];
    // Asked before anything changes, so a refused push leaves charge and count as they were.
    // Without a free cell ahead, the shift would write outside the grid or into a broken cell.
    if (getFirstEmptyForDirection(x, y, direction) == -1) return;
    charge->visible = true;
    ++btn.usedCharges;
    switch (direction) {
        case Up:
            moveAllInColumn(x, y, Up);
            // The shift has copied the old edge charge inward but left its reference here, so this
            // must come after it; in the other order that charge would be lost.
            pushedElements[grid.size() - 1][y] = charge;
            break;
        case Down:
            moveAllInColumn(x, y, Down);
            pushedElements[0][y] = charge;
            break;
        case Left:
            moveAllInRow(x, y, Left);
            pushedElements[x][grid[x].size() - 1] = charge;
            break;
        case Right:
            moveAllInRow(x, y, Right);
            pushedElements[x][0] = charge;
            break;
    }
}

int PushPuzzle::getFirstEmptyForDirection(int x, int y, Direction direction) const {
    // Empty and whole: the answer; broken: the line is full; taken: on.
    const auto look = [&](int row, int column) -> std::optional<bool> {
        // Broken is tested first because a broken cell holds no charge and would otherwise pass as
        // empty.
        if (grid[row][column] == Broken) return false;
        if (!occupied(row, column)) return true;
        return std::nullopt;
    };
    const auto scan = [&](int from, int to, int step, auto cellOf) {
        for (int k = from; k != to + step; k += step) {
            const auto [row, column] = cellOf(k);
            if (const std::optional<bool> found = look(row, column)) return *found ? k : -1;
        }
        return -1;
    };
    const int lastRow = grid.size() - 1;
    const auto inColumn = [&](int row) { return std::pair{row, y}; };
    const auto inRow = [&](int column) { return std::pair{x, column}; };
    // In a column whose rows 0 and 1 are whole and row 2 is broken, Down gives 0 while it is
    // empty, 1 with row 0 taken, and -1 with rows 0 and 1 taken.
    switch (direction) {
        case Up: return scan(lastRow, 0, -1, inColumn);
        case Down: return scan(x, lastRow, 1, inColumn);
        case Left: return scan(grid[x].size() - 1, 0, -1, inRow);
        case Right: return scan(y, grid[x].size() - 1, 1, inRow);
    }
    return -1;
}

// The run of charges at the pushing edge moves one cell inward, the innermost first, so that the edge cell is free.
void PushPuzzle::moveAllInColumn(int x, int y, Direction direction) {
    const int last = grid.size() - 1;
    // With four rows and charges in rows 2 and 3, start goes from 4 to 2, then 2 moves to 1 and 3
    // to 2. Starting at the edge instead would copy one charge over the next.
    if (direction == Up) {
        int start = x;
        while (start - 1 >= 0 && occupied(start - 1, y)) --start;
        if (start > last) return;
        for (int j = start; j <= last; ++j) pushedElements[j - 1][y] = pushedElements[j][y];
    } else if (direction == Down) {
        int end = x - 1;
        while (end + 1 <= last && occupied(end + 1, y)) ++end;
        for (int j = end; j >= 0; --j) pushedElements[j + 1][y] = pushedElements[j][y];
    }
}

void PushPuzzle::moveAllInRow(int x, int y, Direction direction) {
    List<ElementRef>& row = pushedElements[x];
    const int last = row.size() - 1;
    if (direction == Right) {
        // With columns 0 and 1 taken, empty ends at 2, and the loop moves 1 to 2 and then 0 to 1.
        int empty = y;
        while (empty <= last && occupied(x, empty)) ++empty;
        for (int k = empty - 1; k >= 0; --k) row[k + 1] = row[k];
    } else if (direction == Left) {
        int start = last + 1;
        while (start - 1 >= 0 && occupied(x, start - 1)) --start;
        if (start > last) return;
        for (int k = start; k <= last; ++k) row[k - 1] = row[k];
    }
}

void PushPuzzle::resetButtons(Side& buttons) {
    if (!buttons) return;
    for (PushButton& btn : *buttons) {
        btn.usedCharges = 0;
        // This goes to the nearer end, where a press goes to the farther one. An exhausted button
        // resting at 0.5 is stamped -1.
        if (btn.button) LevelBase::stampNow(btn.button, btn.button->current > 0.5f ? 1 : -1, 0);
    }
}

void PushPuzzle::muteButtons(const Side& buttons) {
    if (!buttons) return;
    for (const PushButton& btn : *buttons) {
        if (btn.button && btn.button->soundActivate.source) btn.button->soundActivate.source->mute = true;
    }
}

namespace {

template <class T>
void sameShape(Archive& archive, Rows<T>& rows) {
    int count = rows.size();
    archive.fixed(count);
    for (List<T>& row : rows) sameLength(archive, row);
}

void recordSide(Archive& archive, PushPuzzle::Side& side) {
    // A side that was not given is stored as -1, which keeps it apart from a side with an empty
    // list, stored as 0.
    int count = side ? side->size() : -1;
    archive.fixed(count);
    if (side) archive.items(*side);
}

}  // namespace

void PushPuzzle::record(Archive& archive) {
    const Rows<GridMark> built = grid;
    sameShape(archive, grid);
    archive.require(grid == built, "a cell has changed its mark");
    const Rows<Vector3> builtPlaces = positions;
    sameShape(archive, positions);
    archive.require(positions == builtPlaces, "a cell has moved");
    archive.fixed(resetBtn);
    for (Side* side : {&topBtns, &botBtns, &leftBtns, &rightBtns}) recordSide(archive, *side);
    archive(resetTimer);
    // A running timer grows only while below 1, so it passes 1 by a single step; the limit leaves
    // room for a frame of a third of a second.
    archive.require(resetTimer == -1 || LevelBase::between(resetTimer, 0, 2), "a reset is past its end");
    archive(isSolved);
    sameShape(archive, pushedElements);
    archive(canPress);
    if (archive.loading()) requireConsistentCharges(archive);
}

// Each charge in the grid is one that its button has pushed, on a whole cell, once; and each pushed one is there. A
// solved grid has every whole cell filled.
void PushPuzzle::requireConsistentCharges(const Archive& archive) const {
    // A button's charges leave in list order, so the first usedCharges of them are the pushed
    // ones.
    Elements pushed;
    for (const Side* side : {&topBtns, &botBtns, &leftBtns, &rightBtns}) {
        if (!*side) continue;
        for (const PushButton& btn : **side)
            pushed.insert(pushed.end(), btn.charges.begin(), btn.charges.begin() + btn.usedCharges);
    }
    Elements placed;
    for (int r = 0; r < grid.size(); ++r) {
        for (int c = 0; c < grid[r].size(); ++c) {
            const ElementRef charge = pushedElements[r][c];
            if (!charge) {
                archive.require(!isSolved || grid[r][c] == Broken, "a solved grid has an empty cell");
                continue;
            }
            archive.require(grid[r][c] == Normal && contains(pushed, charge) && !contains(placed, charge),
                            "a cell holds what was never pushed there");
            placed.push_back(charge);
        }
    }
    // Every placed charge is a different member of pushed, so equal counts mean that none is
    // missing: three pushed and two placed is refused.
    archive.require(placed.size() == pushed.size(), "a pushed charge is missing from the grid, or is there twice");
}

}  // namespace vellaro::Level44
