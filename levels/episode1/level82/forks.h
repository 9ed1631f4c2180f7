// The fork puzzles of temples two, three and four. Each board has two tokens, each on a track of marked points joined
// by straight lines; where lines meet, the track forks. The token that the finger drags slides along its track, and the
// other one makes the same movement as far as its own track lets it. Both on their end points at a release: the board
// rises and lets its stone piece go.
#pragma once

#include <array>

#include "levels/common/level.h"

namespace vellaro::Level82 {

// One token's track, as the level builds it and play never changes it.
struct Track {
    SceneElement token;
    SceneList points;
    // For each line, its two end points.
    List<std::array<int, 2>> linePoints;
    // For each point, the lines that end there, in the order in which they are tried.
    List<List<int>> pointLines;
    int start, end;
};

// Where a token stands: on a point, or on a line between two.
struct TrackPlace {
    int iPoint = 0;
    int iLine = -1;
    // The point that a release puts the token on.
    int iClosest = 0;
    Vector3 movement;
};

// A board: its two tracks, top and bottom, its base and the view it is worked from.
struct Fork {
    SceneElement view, base;
    const Track& top;
    const Track& bottom;
};

// The six tracks, in the order of the three boards' top and bottom sides.
inline constexpr int sideCount = 6;
const Track& track(int side);
// The three boards, each with the places of its sides in the level's state.
inline constexpr int forkCount = 3;
extern const Fork forks[forkCount];

// Slides the token along its track by as much of the movement as the track allows, and gives the point nearest to it.
// A token on a point takes the line that points most nearly along the movement; on a line it keeps to it until it
// reaches an end. `moved` is what it did.
int dragAlongFork(const Elements& grid, ElementRef slider, const List<List<int>>& lines,
                  const List<std::array<int, 2>>& points, const List<int>* layout, Vector3 localMovement, int& iPoint,
                  int& iLine, Vector3& outMoved, float turnRadius);

// The start of each side.
void resetForks(std::array<TrackPlace, sideCount>& places);
// For Drag and DragEnd at the board's view.
void dragFork(InteractionEventType type, std::array<TrackPlace, sideCount>& places, float& lastPlayDistanceUp,
              float& lastPlayDistanceDown);
// For Update: a token's scrape plays a little while after it stops.
void quietForkTokens(float lastPlayDistanceUp, float lastPlayDistanceDown);
// After a restore, a release puts each token on the point that it stands on, or on an end of its line.
void closestFromPlace(TrackPlace& place, const Track& track);
// Whether a stored place is one of the track's: on exactly one point or one line.
bool placeFits(const TrackPlace& place, const Track& track);

}  // namespace vellaro::Level82
