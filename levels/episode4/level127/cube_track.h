// A cube that slides along a track, and crosses the gaps in it by riding on turntables.
#pragma once

#include "levels/common/level.h"

namespace vellaro::Level127 {

// The track has two points before the first turntable, two on each, and two after the last.
class CubeTrack {
public:
    struct Turntable {
        SceneElement table;
        // The eighths of a turn at which its slot lies on the way in, and on the way out.
        int entry, exit;
    };

    CubeTrack(SceneElement frame, SceneElement cube, SceneList points, List<Turntable> turntables);

    void init() const;
    void drag(InteractionEventType type) const;
    void update() const;
    bool finished() const;

    // No save knows what the cube rides on. It is restored on the frame, and then put back on its turntable.
    void unmount() const;
    void remount() const;

private:
    int point() const;
    // The turntable that the cube's point is on, or null.
    const Turntable* turntableUnder() const;
    bool cubeMayMove() const;
    void placeCube() const;
    void carryCube() const;
    void limitCube() const;

    SceneElement frame_, cube_;
    SceneList points_;
    List<Turntable> turntables_;
    Hotspots stops_;
};

}  // namespace vellaro::Level127
