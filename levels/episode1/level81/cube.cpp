/*
 * Moves a ball from marker to marker along the rows that buildCube lays out. An even row before
 * the last ends at a junction, where one button sends the ball on two rows and the other into the
 * odd row between, a dead end it comes back out of. On Up handleCubePuzzleEvo only presses
 * buttons; on Update it turns and moves the ball, and arrive picks the next marker. The place
 * reached is kept in CubePuzzle, which record archives.
 */
#include "levels/episode1/level81/cube.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_player.h"
#include "platform/core/clock.h"

namespace vellaro::Level81 {

// A negative number stands for extra, any other is an index into markers. Rows that lead on
// alternate with dead ends and come first and last, so five rows have junctions at the ends of
// rows 0 and 2 and need two solution entries, each 0 or 1. No row may be empty, and a dead end
// needs two markers, since the ball turns back to the one before its last.
CubePuzzle buildCube(const Elements& markers, std::initializer_list<std::initializer_list<int>> rows,
                     List<int> solution, ElementRef extra) {
    CubePuzzle puzzle;
    for (const auto& row : rows) {
        Elements path;
        for (const int n : row) path.push_back(n < 0 ? extra : markers[n]);
        puzzle.paths.push_back(path);
    }
    puzzle.btnSolution = std::move(solution);
    return puzzle;
}

// The paths and the solution are the level's own and come back as they were built; where the ball is must lie on them.
void CubePuzzle::record(Archive& archive) {
    archive.fixed(paths, btnSolution);
    // The row comes first, because its length bounds the point.
    archive.index(currentPath, paths.size());
    archive.index(currentPoint, paths[currentPath].size());
    archive(isMoving, isMovingBack, ballRotating, solved);
    // Only an odd row is a dead end that the ball comes back out of.
    archive.require(!isMovingBack || currentPath % 2 == 1, "the ball turns back on a row that leads on");
}

namespace {

void pressButton(const Elements& buttons) {
    for (const ElementRef button : buttons) {
        if (button->focused && button->current < 0.1f) LevelBase::stampNow(button, 2);
    }
}

void raiseButtons(const Elements& buttons) {
    for (const ElementRef button : buttons) LevelBase::stampNow(button, -2);
}

// At the end of a row the ball goes on, turns back out of a dead end, or waits at a junction for a button.
void arrive(CubePuzzle& puzzle, const Elements& buttons) {
    const int last = puzzle.paths[puzzle.currentPath].size() - 1;
    if (puzzle.isMovingBack) {
        if (--puzzle.currentPoint < 0) {
            --puzzle.currentPath;
            puzzle.currentPoint = puzzle.paths[puzzle.currentPath].size() - 1;
            puzzle.isMovingBack = false;
        }
        return;
    }
    if (puzzle.currentPoint < last) {
        ++puzzle.currentPoint;
        return;
    }
    if (puzzle.currentPath % 2 == 1) {
        puzzle.isMovingBack = true;
        --puzzle.currentPoint;
        return;
    }
    if (puzzle.currentPath == puzzle.paths.size() - 1) return;
    // At the end of row 2 this reads entry 1; if that is 0, button 0 leads to row 4 and button 1
    // into row 3. With both down, the right one wins.
    const int on = puzzle.btnSolution[puzzle.currentPath / 2];
    if (buttons[on]->current > 0.5f) {
        puzzle.currentPath += 2;
        puzzle.currentPoint = 0;
    } else if (buttons[on == 0 ? 1 : 0]->current > 0.5f) {
        puzzle.currentPath += 1;
        puzzle.currentPoint = 0;
    } else {
        puzzle.isMoving = false;
    }
    // With the buttons sent back up, a ball returning from a dead end waits at the junction unless
    // one has been pressed since.
    raiseButtons(buttons);
}

// The marker that the ball has just left, where there is one.
ElementRef previousMarker(const CubePuzzle& puzzle) {
    const Elements& row = puzzle.paths[puzzle.currentPath];
    if (puzzle.isMovingBack) return puzzle.currentPoint + 1 < row.size() ? row[puzzle.currentPoint + 1] : ElementRef{};
    // Going forward, row 0 and the first marker of any row give none, so no turn is made there.
    if (puzzle.currentPath != 0 && puzzle.currentPoint != 0) return row[puzzle.currentPoint - 1];
    return {};
}

void turnAtCorner(CubePuzzle& puzzle, ElementRef ball, ElementRef target, const Elements& rotationPoints) {
    const ElementRef previous = previousMarker(puzzle);
    if (!previous || !contains(rotationPoints, previous)) return;
    const Quaternion from = ball->gameObject->rotation(), to = target->gameObject->rotation();
    // A quarter turn takes 40 updates of 2.2 degrees; the 2 degrees left are within the tolerance,
    // and the ball rolls on.
    puzzle.ballRotating = angleBetween(from, to) > 3;
    if (puzzle.ballRotating) ball->gameObject->setRotation(rotateTowards(from, to, 2.2f));
}

}  // namespace

bool handleCubePuzzleEvo(InteractionEventType type, ElementRef ball, const Elements& buttons, CubePuzzle& puzzle,
                         const Elements& rotationPoints) {
    if (type == InteractionEventType::Up) pressButton(buttons);
    if (type != InteractionEventType::Update) return false;

    if (!puzzle.isMoving) {
        // This must stay above the 0.5 that arrive tests, or the ball would set off and find no
        // button down.
        if (std::ranges::any_of(buttons, [](ElementRef button) { return button->current > 0.6f; })) {
            puzzle.isMoving = true;
        }
        if (ball->soundCustom.isPlaying()) ball->soundCustom.source->pause();
    }
    if (!puzzle.isMoving) return false;

    const ElementRef target = puzzle.paths[puzzle.currentPath][puzzle.currentPoint];
    turnAtCorner(puzzle, ball, target, rotationPoints);
    const Vector3 goal = target->gameObject->position();
    if (!puzzle.ballRotating && distance(ball->gameObject->position(), goal) < 0.05f) arrive(puzzle, buttons);
    if (!puzzle.ballRotating) {
        // After arrive, goal is still the marker just reached; the new one is taken up on the next
        // update.
        ball->gameObject->setPosition(moveTowards(ball->gameObject->position(), goal, 4 * Time::deltaTime));
    }
    if (!ball->soundCustom.isPlaying() && !puzzle.solved) AudioPlayer::play(ball->soundCustom);
    if (puzzle.solved) return false;

    const ElementRef end = puzzle.paths.back().back();
    if (distance(ball->gameObject->position(), end->gameObject->position()) < 0.1f) {
        puzzle.solved = true;
        return true;
    }
    return false;
}

void doPuzzleCamera(float& tilt) {
    const float dy = CameraControls::difference.y;
    if (std::abs(dy) <= 0.2f) return;
    // At a limit only the way back is open.
    if (!((dy > 0 && tilt < MAX_UP_TILT) || (dy < 0 && tilt > MAX_DOWN_TILT))) return;
    const float step = dy * Time::deltaTime * 100;
    tilt += step;
    const ElementRef view = CameraControls::getCurrentCamera();
    const ObjectRef camera = view->gameObject;
    const Vector3 pivot = view->cameraCrane->gameObject->position();
    // Position and rotation take the same turn, so the pivot keeps its place in the view.
    const Quaternion turn = Quaternion::angleAxis(-step, camera->forward());
    camera->setPosition(pivot + turn * (camera->position() - pivot));
    camera->setRotation(turn * camera->rotation());
}

}  // namespace vellaro::Level81
