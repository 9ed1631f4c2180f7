/*
 * Moves a cube along a track by one value from 0 to 1, and hands it to a turntable wherever the
 * track is broken. Each update settles the cube, places it, settles the turntables, carries the
 * cube's value over a turntable that has come round, and last sets how far the next drag may go.
 * The cube's parent tells who moves it: under the frame it follows the track's points, under a
 * turntable it rides along.
 */
#include "levels/episode4/level127/cube_track.h"

#include <algorithm>

namespace vellaro::Level127 {
namespace {

using namespace LevelScript;

constexpr float snapSpeed = 0.2f;
constexpr int firstTurntablePoint = 2;

bool atRest(ElementRef element, const Hotspots& hotspots) {
    return closeEnough(element->current, pickHotspot(element, hotspots)->position, 0.01f);
}

int eighths(const CubeTrack::Turntable& turntable) { return pickHotspotIndex(turntable.table, hotspots8); }
bool facesEntry(const CubeTrack::Turntable& turntable) { return eighths(turntable) == turntable.entry; }
bool facesExit(const CubeTrack::Turntable& turntable) { return eighths(turntable) == turntable.exit; }

}  // namespace

CubeTrack::CubeTrack(SceneElement frame, SceneElement cube, SceneList points, List<Turntable> turntables)
    : frame_(frame),
      cube_(cube),
      points_(points),
      turntables_(std::move(turntables)),
      stops_(regularHotspots(2 * turntables_.size() + 3)) {}

void CubeTrack::init() const {
    cube_->soundSlide = looping(AudioLib::stoneSlide);
    for (const Turntable& turntable : turntables_) {
        turntable.table->soundSlide = looping(AudioLib::stoneSlide);
        setElementAxis(turntable.table, Vector3::up, RepeatMode::Repeat);
    }
}

int CubeTrack::point() const { return pickHotspotIndex(cube_, stops_); }

// Points 2 and 3 give index 0, points 4 and 5 index 1. Points 0 and 1 give -1, and the last two an
// index past the end; has() turns both into null.
const CubeTrack::Turntable* CubeTrack::turntableUnder() const {
    const int index = point() / 2 - 1;
    return turntables_.has(index) ? &turntables_[index] : nullptr;
}

// The cube may leave a turntable only where the slot meets the track, and no turntable may be
// between two eighths. With the matching test in drag, the cube and the turntables never move
// together.
bool CubeTrack::cubeMayMove() const {
    const Turntable* under = turntableUnder();
    if (under && !facesEntry(*under) && !facesExit(*under)) return false;
    return std::ranges::all_of(turntables_, [](const Turntable& each) { return atRest(each.table, hotspots8); });
}

void CubeTrack::drag(InteractionEventType type) const {
    for (const Turntable& turntable : turntables_) {
        if (turntable.table->focused && atRest(cube_, stops_)) dragRotate(type, turntable.table);
    }
    if (cube_->focused && cubeMayMove()) dragBy(type, cube_, difference.y * 0.5f);
}

void CubeTrack::placeCube() const {
    const bool resting = atRest(cube_, stops_);
    // A cube on a turntable is left where its parent carries it. Once its value leaves the stop it
    // goes back to the frame, and the next update places it on the track.
    if (cube_->gameObject->parent() != frame_->gameObject) {
        if (!resting) unmount();
        return;
    }
    const int legs = points_.size() - 1;
    const float along = cube_->current * static_cast<float>(legs);
    // At value 1 the product equals the number of legs, so the leg is held to the last one and no
    // point past the end is read. With 5 legs, 0.5 gives 2.5: half-way from point 2 to point 3.
    const int leg = std::min(static_cast<int>(along), legs - 1);
    cube_->gameObject->setPosition(lerp(points_[leg]->gameObject->position(), points_[leg + 1]->gameObject->position(),
                                        along - static_cast<float>(leg)));
    if (resting) remount();
}

// The cube has ridden round already; its value follows once the slot lies on the other side.
void CubeTrack::carryCube() const {
    const Turntable* under = turntableUnder();
    if (!under) return;
    const int at = point();
    const bool onWayIn = at % 2 == 0;
    if (onWayIn && facesExit(*under)) currentToHotspot(cube_, stops_[at + 1]);
    if (!onWayIn && facesEntry(*under)) currentToHotspot(cube_, stops_[at - 1]);
}

// The range is assigned and not enforced: a cube on a turntable that is half-way round keeps its value.
void CubeTrack::limitCube() const {
    const int at = point(), last = stops_.size() - 1;
    const auto allow = [&](int from, int to) {
        cube_->min = stops_[from].position;
        cube_->max = stops_[to].position;
    };
    if (at <= firstTurntablePoint) return allow(0, facesEntry(turntables_.front()) ? 2 : 1);
    if (at >= last - 2) return allow(facesExit(turntables_.back()) ? last - 2 : last - 1, last);

    // Points 3 and 4 give gap 3, points 5 and 6 gap 5. Such a gap opens only if the turntable
    // behind faces its exit and the one ahead its entry; otherwise the cube is pinned to its
    // point.
    const int behind = (at - firstTurntablePoint - 1) / 2, gap = firstTurntablePoint + 2 * behind + 1;
    if (facesExit(turntables_[behind]) && facesEntry(turntables_[behind + 1])) return allow(gap, gap + 1);
    allow(at, at);
}

void CubeTrack::update() const {
    snapWhenReleased(cube_, stops_, snapSpeed);
    placeCube();
    for (const Turntable& turntable : turntables_) snapWhenReleased(turntable.table, hotspots8, snapSpeed);
    carryCube();
    limitCube();
}

bool CubeTrack::finished() const { return atEnd(cube_); }

void CubeTrack::unmount() const { cube_->gameObject->setParent(frame_->gameObject); }

void CubeTrack::remount() const {
    if (const Turntable* under = turntableUnder()) cube_->gameObject->setParent(under->table->gameObject);
}

}  // namespace vellaro::Level127
