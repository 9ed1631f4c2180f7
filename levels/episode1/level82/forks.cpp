/*
 * Moves the two tokens of a board together, one frame of a drag at a time. dragFork finds the
 * board of the current view and turns the drag into a movement along its axes; the held token
 * takes what its track allows, and the distance it really covered drives the other. Their places
 * belong to the caller and are updated in place, while the tables here are constant and refer to
 * each other by number. Places must be set by resetForks, or restored and checked with placeFits
 * and then closestFromPlace, before a drag uses them.
 */
#include "levels/episode1/level82/forks.h"

#include "levels/episode1/level82/objects.h"
#include "platform/core/log.h"

namespace vellaro::Level82 {

using namespace LevelBase82;

namespace {

// The tracks as the boards are drawn. The points of a list are numbered by their places in it.
const Track tracks[sideCount] = {
    {p1TokenUp,
     empP1UpSList,
     {{2, 3}, {3, 4}, {4, 5}, {0, 2}, {1, 5}},
     {{3}, {4}, {3, 0}, {0, 1}, {1, 2}, {2, 4}},
     1,
     0},
    {p1TokenDown,
     empP1DownSList,
     {{0, 1}, {3, 4}, {4, 5}, {5, 6}, {0, 3}, {1, 4}, {2, 6}},
     {{4, 0}, {0, 5}, {6}, {1, 4}, {1, 5, 2}, {2, 3}, {3, 6}},
     3,
     2},
    {p2TokenUp,
     empP2UpSList,
     {{0, 1},
      {1, 2},
      {2, 3},
      {4, 5},
      {5, 6},
      {8, 9},
      {10, 11},
      {11, 12},
      {0, 4},
      {1, 5},
      {2, 6},
      {4, 7},
      {6, 8},
      {7, 10},
      {8, 12}},
     {{0, 8},
      {0, 1, 9},
      {1, 2, 10},
      {2},
      {8, 3, 11},
      {3, 4, 9},
      {4, 10, 12},
      {11, 13},
      {12, 14, 5},
      {5},
      {6, 13},
      {6, 7},
      {7, 14}},
     1,
     8},
    {p2TokenDown,
     empP2DownSList,
     {{1, 2},
      {3, 4},
      {4, 5},
      {5, 6},
      {8, 9},
      {10, 11},
      {11, 12},
      {12, 13},
      {0, 3},
      {1, 5},
      {2, 6},
      {3, 7},
      {5, 8},
      {6, 9},
      {7, 10},
      {8, 12},
      {9, 13}},
     {{8},
      {9, 0},
      {0, 10},
      {8, 1, 11},
      {1, 2},
      {2, 3, 9, 12},
      {10, 3, 13},
      {11, 14},
      {12, 4, 15},
      {13, 4, 16},
      {14, 5},
      {5, 6},
      {6, 7, 15},
      {7, 16}},
     13,
     4},
    {p3TokenUp,
     empP3UpSList,
     {{0, 1},
      {1, 2},
      {2, 3},
      {5, 6},
      {7, 8},
      {9, 10},
      {10, 11},
      {11, 12},
      {0, 4},
      {2, 5},
      {3, 6},
      {4, 7},
      {7, 9},
      {8, 10}},
     {{0, 8},
      {0, 1},
      {1, 2, 9},
      {2, 10},
      {8, 11},
      {3, 9},
      {3, 10},
      {11, 12, 4},
      {4, 13},
      {12, 5},
      {5, 6, 13},
      {6, 7},
      {7}},
     5,
     11},
    {p3TokenDown,
     empP3DownSList,
     {{0, 1}, {1, 2}, {2, 3}, {5, 6}, {6, 7}, {7, 8}, {9, 10}, {3, 4}, {4, 8}, {5, 9}, {6, 10}},
     {{0}, {0, 1}, {1, 2}, {2, 7}, {7, 8}, {9, 3}, {3, 4, 10}, {4, 5}, {5, 8}, {9, 6}, {6, 10}},
     0,
     9},
};

// How far a drag of one unit of the screen carries a token.
constexpr float dragReach = 2.8f;
// How close a token must come to a point to stand on it.
constexpr float arrival = 0.001f;
// How long a token's scrape goes on once it has stopped.
constexpr float scrapeLength = 0.2f;

Vector3 at(const Elements& grid, int point) { return grid[point]->gameObject->position(); }

// Works by pointer distance, so it needs a reference into the table itself; a copy of a Track
// would give a meaningless number.
int sideOf(const Track& side) { return static_cast<int>(&side - tracks); }

// The token that the finger moves goes first, and the other follows with what it did.
void lead(const Track& leader, const Track& follower, TrackPlace& leading, TrackPlace& following, Vector3 movement,
          float& lastPlayDistance) {
    leading.movement = movement;
    Vector3 moved;
    leading.iClosest = dragAlongFork(leader.points, leader.token, leader.pointLines, leader.linePoints, nullptr,
                                     movement, leading.iPoint, leading.iLine, moved, arrival);
    // If the held token is blocked, the other doesn't move either, and no scrape starts.
    if (moved == Vector3::zero) return;
    Sound& scrape = leader.token->soundCustom;
    if (!scrape.isPlaying()) {
        AudioPlayer::play(scrape);
        // Despite its name this is a time: the position in the sound at which the scrape began,
        // from which quietForkTokens counts.
        if (scrape.source) lastPlayDistance = scrape.source->time();
    }
    Vector3 followed;
    // The follower gets what the leader did, not what the finger asked for. It may cover less than
    // that if its own line ends or runs at an angle, so the two can drift apart, which is what the
    // puzzle is built on.
    following.iClosest = dragAlongFork(follower.points, follower.token, follower.pointLines, follower.linePoints,
                                       nullptr, moved, following.iPoint, following.iLine, followed, arrival);
}

// At the release both tokens go to their nearest points; both on their ends, the board is solved.
void settle(const Fork& fork, TrackPlace& top, TrackPlace& bottom) {
    // This happens at any release at the board's view, even with no token held, so iClosest must
    // be valid from the start.
    for (auto [side, place] : {std::pair{&fork.top, &top}, std::pair{&fork.bottom, &bottom}}) {
        side->token->gameObject->setPosition(at(side->points, place->iClosest));
        place->iPoint = place->iClosest;
        place->iLine = -1;
    }
    const ElementRef topToken = fork.top.token, bottomToken = fork.bottom.token;
    // Exact comparison works because the tokens have just been set to the positions of points.
    if (topToken->gameObject->position() == at(fork.top.points, fork.top.end) &&
        bottomToken->gameObject->position() == at(fork.bottom.points, fork.bottom.end)) {
        topToken->usable = false;
        bottomToken->usable = false;
        stampNow(fork.base, 1);
    }
}

}  // namespace

// No range check: the side must be from 0 to 5.
const Track& track(int side) { return tracks[side]; }

// Even places are top sides and odd ones bottom sides; quietForkTokens depends on this.
const Fork forks[forkCount] = {
    {camP1, p1Base, tracks[0], tracks[1]},
    {camP2, p2Base, tracks[2], tracks[3]},
    {camP3, p3Base, tracks[4], tracks[5]},
};

// Expects exactly one of iPoint and iLine to be -1, and leaves them so. On the first track the
// token starts at point 1, whose one line is 4, joining 1 and 5: a movement roughly towards 5 sets
// iPoint to -1 and iLine to 4, and arrival at 5 turns that into point 5 and line -1.
int dragAlongFork(const Elements& grid, ElementRef slider, const List<List<int>>& lines,
                  const List<std::array<int, 2>>& points, const List<int>* layout, Vector3 localMovement, int& iPoint,
                  int& iLine, Vector3& outMoved, float turnRadius) {
    const Vector3 from = slider->gameObject->position();
    const Vector3 direction = ((from + localMovement) - from).normalized();
    Log::info("iPoint: {}", iPoint);
    // Kept because iPoint is cleared when a line is taken, and this is the answer if none is.
    const int entryPoint = iPoint;
    outMoved = Vector3::zero;

    if (iPoint != -1) {
        Log::info("1");
        float best = 0;
        for (const int line : lines[iPoint]) {
            if (line == -1 || points[line][0] == -1 || points[line][1] == -1) continue;
            const int far = points[line][0] == iPoint ? points[line][1] : points[line][0];
            if (far == iPoint || (layout && contains(*layout, far))) continue;
            const float d = dot(direction, (at(grid, far) - at(grid, iPoint)).normalized());
            // With best starting at 0, lines at right angles to the movement or pointing away are
            // never taken. On a tie the line listed first in pointLines wins.
            if (d > best && d > 0) {
                best = d;
                iLine = line;
            }
        }
        if (best > 0) iPoint = -1;
    }
    // Still on its point with no line to follow: nothing has moved, and outMoved stays zero.
    if (iLine == -1) return entryPoint;

    Log::info("2");
    const int a = points[iLine][0], b = points[iLine][1];
    const Vector3 endA = at(grid, a), endB = at(grid, b);
    const float e = dot(direction, (endA - endB).normalized());
    // Only the part of the movement that lies along the line counts. A movement of 2 at 60 degrees
    // to it gives an e of 0.5 and a step of 1.
    const float step = localMovement.length() * std::abs(e);
    Vector3 position = from;
    // moveTowards stops at the end point, so what is left of the movement is lost there; the next
    // call chooses a new line.
    if (e > 0) position = moveTowards(from, endA, step);
    if (e < 0) position = moveTowards(from, endB, step);
    slider->gameObject->setPosition(position);
    outMoved = position - from;

    const float dA = distance(position, endA), dB = distance(position, endB);
    // Close enough counts as arrived, which lets the next call choose among the lines of that
    // point. The token isn't moved onto it exactly; settle does that at the release.
    if (dA < turnRadius) {
        iLine = -1;
        iPoint = a;
    } else if (dB < turnRadius) {
        iLine = -1;
        iPoint = b;
    }
    return dA < dB ? a : b;
}

// Resets the numbers alone; the tokens themselves aren't moved.
void resetForks(std::array<TrackPlace, sideCount>& places) {
    for (int side = 0; side < sideCount; ++side) {
        const int start = tracks[side].start;
        places[side] = {.iPoint = start, .iLine = -1, .iClosest = start, .movement = Vector3::zero};
    }
}

void dragFork(InteractionEventType type, std::array<TrackPlace, sideCount>& places, float& lastPlayDistanceUp,
              float& lastPlayDistanceDown) {
    const ElementRef view = CameraControls::getCurrentCamera();
    for (const Fork& fork : forks) {
        if (view != fork.view) continue;
        TrackPlace& top = places[sideOf(fork.top)];
        TrackPlace& bottom = places[sideOf(fork.bottom)];
        // Both tokens move along the axes of the board, which stands so that they are those of the screen.
        const ObjectRef board = fork.top.token->gameObject->parent();
        const Vector3 dragged = CameraControls::differenceFrame;
        // The drag is that of one frame, so the movements add up. A drag of 0.1 in x carries the
        // token 0.28 against the board's up axis.
        const Vector3 movement = dragReach * (-dragged.x * board->up() - dragged.y * board->forward());
        if (fork.top.token->focused) lead(fork.top, fork.bottom, top, bottom, movement, lastPlayDistanceUp);
        if (fork.bottom.token->focused) lead(fork.bottom, fork.top, bottom, top, movement, lastPlayDistanceDown);
        // Comes after the last movement, so that iClosest is up to date when the tokens are put
        // down.
        if (type == DragEnd) settle(fork, top, bottom);
        return;
    }
}

void quietForkTokens(float lastPlayDistanceUp, float lastPlayDistanceDown) {
    for (const Track& side : tracks) {
        const Sound& scrape = side.token->soundCustom;
        if (side.token->focused || !scrape.source) continue;
        // The top tokens share one start time and the bottom ones the other, which is enough as
        // one board is worked at a time.
        const float since = sideOf(side) % 2 == 0 ? lastPlayDistanceUp : lastPlayDistanceDown;
        if (scrape.source->time() - since > scrapeLength) scrape.source->pause();
    }
}

void closestFromPlace(TrackPlace& place, const Track& track) {
    place.iClosest = place.iPoint != -1 ? place.iPoint : track.linePoints[place.iLine][0];
}

bool placeFits(const TrackPlace& place, const Track& track) {
    // Held as int, so that the comparisons with -1 below stay signed.
    const int pointCount = track.points.size(), lineCount = track.linePoints.size();
    const bool onPoint = place.iPoint >= 0 && place.iPoint < pointCount && place.iLine == -1;
    const bool onLine = place.iLine >= 0 && place.iLine < lineCount && place.iPoint == -1;
    return onPoint || onLine;
}

}  // namespace vellaro::Level82
