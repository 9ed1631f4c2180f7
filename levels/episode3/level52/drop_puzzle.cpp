#include "levels/episode3/level52/drop_puzzle.h"

#include <cmath>

#include "engine/audio/audio_lib.h"
#include "engine/audio/audio_player.h"
#include "engine/level_base.h"
#include "engine/level_flow.h"
#include "levels/common/sounds.h"
#include "puzzles/common/records.h"

namespace vellaro::Level52 {

using namespace LevelBase;
using Event = InteractionEventType;

namespace {

// How near straight up from a point a piece must be to fall into it: about 18 degrees.
constexpr float aboveWithin = 0.95f;
// How near a spacing two pieces must be to touch.
constexpr float touchWithin = 0.05f;
// How straight a bar's connectors must face each other, and how nearly a quarter's faces the others.
constexpr float barFacing = 0.95f, squareFacing = 0.7f;

bool isEnd(DropPuzzle::Orientation kind) { return kind == DropPuzzle::Left || kind == DropPuzzle::Right; }
bool isQuarter(DropPuzzle::Orientation kind) { return kind >= DropPuzzle::LowerRight && kind <= DropPuzzle::UpperLeft; }

int neededConnections(DropPuzzle::Orientation kind) {
    if (isEnd(kind)) return 1;
    if (kind == DropPuzzle::Middle) return 2;
    return isQuarter(kind) ? 3 : 0;
}

// Where a piece's connectors face, from its own axes.
Vector3 connectorOf(DropPuzzle::Orientation kind, ElementRef cube) {
    const Vector3 up = cube->gameObject->up(), forward = cube->gameObject->forward();
    switch (kind) {
        case DropPuzzle::Left: return -up;
        case DropPuzzle::Right:
        case DropPuzzle::Middle: return up.normalized();
        case DropPuzzle::LowerRight: return (up - forward).normalized();
        case DropPuzzle::LowerLeft: return (-up - forward).normalized();
        case DropPuzzle::UpperRight: return (forward + up).normalized();
        case DropPuzzle::UpperLeft: return (forward - up).normalized();
    }
    return Vector3::zero;
}

Vector3 positionOf(ElementRef element) { return element->gameObject->position(); }

}  // namespace

DropPuzzle::DropPuzzle(Grid<ElementRef> grid, Elements breakables, Elements cubes, Elements blocks,
                       List<Orientation> matches, ElementRef reset, ElementRef hider, float distMin)
    : grid(std::move(grid)),
      breakables(std::move(breakables)),
      cubes(std::move(cubes)),
      blocks(std::move(blocks)),
      reset(reset),
      hider(hider),
      distMin(distMin),
      distDiagonalMin(std::sqrt(2 * distMin * distMin)),
      matches(std::move(matches)) {
    for (int i = 0; i < this->cubes.size(); ++i) {
        initialPosCubes.push_back(positionOf(this->cubes[i]));
        orientations.push_back(connectorOf(this->matches[i], this->cubes[i]));
    }
    for (const ElementRef support : this->breakables) {
        initialPosBreakables.push_back(positionOf(support));
        support->soundCustom = once(AudioLib::breakSmall);
    }
}

void DropPuzzle::process(InteractionEventType type) {
    if (solved) return;
    if (type == Event::Up) tap();
    if (type != Event::Update) return;

    if (reset->commited == 1 && !isAnimating(reset)) stampNow(reset, -3);
    if (hider->commited == 1 && !isAnimating(hider)) {
        stampNow(hider, -3);
        putBack();
    }
    if (!animating) return;
    const bool cubesFell = drop(cubes);
    const bool supportsFell = drop(breakables);
    animating = cubesFell || supportsFell;
    // Once everything rests, the count decides: a board that is not solved waits for another break or a reset.
    if (!animating) solved = countSolved();
}

// The button is refused while it or the pieces move; a tap on a support breaks it even while the cover rises.
void DropPuzzle::tap() {
    if (reset->focused && !isAnimating(reset) && !animating) {
        stampNow(reset, 2);
        stampNow(hider, 2);
        return;
    }
    for (const ElementRef support : breakables) {
        if (!support->focused || !support->usable) continue;
        support->usable = false;
        support->visible = false;
        AudioPlayer::play(support->soundCustom);
        animating = true;
    }
}

// Behind the raised cover, everything goes back to its start at once.
void DropPuzzle::putBack() {
    for (int i = 0; i < breakables.size(); ++i) {
        breakables[i]->usable = true;
        breakables[i]->visible = true;
        breakables[i]->gameObject->setPosition(initialPosBreakables[i]);
    }
    for (int i = 0; i < cubes.size(); ++i) cubes[i]->gameObject->setPosition(initialPosCubes[i]);
}

bool DropPuzzle::taken(ElementRef dropper, Vector3 point) const {
    const auto near = [&](ElementRef other) { return distance(positionOf(other), point) < takenWithin; };
    for (const ElementRef cube : cubes) {
        if (cube != dropper && near(cube)) return true;
    }
    for (const ElementRef support : breakables) {
        if (support != dropper && support->usable && near(support)) return true;
    }
    for (const ElementRef block : blocks) {
        if (near(block)) return true;
    }
    return false;
}

// A piece falls into the free point under it, no further than one spacing down. The point it stands on is not under
// it, and a piece that does not move is not falling: else a board at rest would never be done.
bool DropPuzzle::drop(const Elements& droppers) const {
    bool moved = false;
    for (const ElementRef dropper : droppers) {
        if (!dropper->usable) continue;
        bool blocked = false;
        for (const List<ElementRef>& row : grid) {
            for (const ElementRef cell : row) {
                const Vector3 at = positionOf(dropper), point = positionOf(cell), v = at - point;
                const float length = v.length();
                if (length < restsWithin || dot(v.normalized(), Vector3::up) <= aboveWithin) continue;
                if (length > distMin && length - distMin >= 0.01f) continue;
                if (blocked || taken(dropper, point)) {
                    blocked = true;
                    continue;
                }
                const Vector3 to = moveTowards(at, point, LevelTime::deltaTime * fallSpeed);
                if (to == at) continue;
                dropper->gameObject->setPosition(to);
                moved = true;
            }
        }
    }
    return moved;
}

// Whether j, one spacing or a diagonal from i, turns a connector towards it that i accepts.
bool DropPuzzle::connects(int i, int j) const {
    const Vector3 d = positionOf(cubes[j]) - positionOf(cubes[i]);
    const float c = -dot(d.normalized(), orientations[j]);
    const int s = dot(d, cubes[i]->gameObject->up()) >= 0 ? 1 : -1;
    const auto near = [&](float spacing) { return std::abs(d.length() - spacing) < touchWithin; };
    const Orientation a = matches[i], b = matches[j];
    if (isQuarter(a) && isQuarter(b)) return c > squareFacing && (near(distMin) || near(distDiagonalMin));
    if (!near(distMin)) return false;
    if (isEnd(a) && isEnd(b)) return c > barFacing;
    const bool facing = std::abs(c) > barFacing;
    if (a == Middle && b == Middle) return facing;
    if (a == Left && b == Middle) return s < 0 && facing;
    if (a == Right && b == Middle) return s > 0 && facing;
    if (a == Middle && b == Left) return s > 0 && facing;
    if (a == Middle && b == Right) return s < 0 && facing;
    return false;
}

int DropPuzzle::connections(int cube) const {
    int count = 0;
    for (int j = 0; j < cubes.size(); ++j) count += j != cube && connects(cube, j);
    return count;
}

bool DropPuzzle::countSolved() const {
    for (int i = 0; i < cubes.size(); ++i) {
        if (connections(i) != neededConnections(matches[i])) return false;
    }
    return true;
}

// What init built from the scene must come back as it was: a record of another board makes the save unreadable.
void DropPuzzle::record(Archive& archive) {
    archive.fixed(grid);
    for (Elements* elements : {&breakables, &cubes, &blocks}) sameArray(archive, *elements);
    archive.fixed(reset, hider);
    for (List<Vector3>* places : {&orientations, &initialPosCubes, &initialPosBreakables}) sameArray(archive, *places);
    archive.fixed(distMin, distDiagonalMin);
    archive(solved, animating);
}

}  // namespace vellaro::Level52
