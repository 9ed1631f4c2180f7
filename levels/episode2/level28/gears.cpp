// The seven gear puzzles. A finger circling a gear gives it a speed, and it goes on turning; the lamp of each meshed
// pair lights while its two gears turn opposite ways. A puzzle is done when every lamp that must light is lit and every
// other one is dark. The puzzle whose view the player last arrived at is the one that runs.
#include "levels/common/particles.h"
#include "levels/common/saved_arrays.h"
#include "levels/episode2/level28/script.h"

namespace vellaro::Level28 {
namespace {

// A lamp counts as lit from here, and as dark below `dark`.
constexpr float lit = 0.9f, dark = 0.01f;
// A turning gear gives up this much speed a second, once slow; a slow-down gear always, or any below `slowBelow` in a
// puzzle that has one.
constexpr float runDown = 0.2f, slowBelow = 0.3f, stillBelow = 0.1f;

struct Pair {
    int first, second;
    SceneElement hint;
    bool required;
};

struct Puzzle {
    SceneElement camera;
    List<SceneElement> gears;
    List<int> slowDown;
    List<Pair> pairs;
};

// r: the pair's lamp must light; -: it must stay dark.
constexpr bool r = true, o = false;

const Puzzle puzzles[puzzleCount] = {
    {camBarrelPuzzle,
     {rotPuzz11, rotPuzz12, rotPuzz13, rotPuzz14, rotPuzz15, rotPuzz16},
     {2, 5},
     {{0, 1, r1hint12, r},
      {1, 2, r1hint23, r},
      {2, 3, r1hint34, r},
      {3, 4, r1hint45, r},
      {4, 5, r1hint56, r},
      {5, 0, r1hint16, r},
      {0, 3, r1hint14, r},
      {2, 5, r1hint36, r},
      {1, 4, r1hint25, r}}},
    {camRotPuzz2, {rotPuzz21, rotPuzz22, rotPuzz23}, {}, {{0, 1, r2hint12, r}, {0, 2, r2hint13, r}}},
    {camRotPuzz3,
     {rotPuzz41, rotPuzz42, rotPuzz43, rotPuzz44, rotPuzz45, rotPuzz46, rotPuzz47, rotPuzz48, rotPuzz49},
     {4},
     {{0, 1, r4hint12, r},
      {1, 2, r4hint23, r},
      {2, 3, r4hint34, r},
      {3, 4, r4hint45, r},
      {4, 5, r4hint56, r},
      {5, 6, r4hint67, r},
      {6, 7, r4hint78, r},
      {7, 8, r4hint89, r},
      {1, 4, r4hint25, r},
      {4, 7, r4hint58, r}}},
    {camRotPuzz5,
     {rotPuzz50, rotPuzz51, rotPuzz52, rotPuzz53, rotPuzz54, rotPuzz55},
     {},
     {{0, 1, r5hint01, o},
      {1, 2, r5hint12, o},
      {2, 3, r5hint23, r},
      {3, 4, r5hint34, o},
      {3, 5, r5hint35, o},
      {2, 4, r5hint24, r},
      {0, 4, r5hint04, r},
      {2, 5, r5hint25, r},
      {0, 5, r5hint05, r}}},
    {camRotPuzz6,
     {rotPuzz60, rotPuzz61, rotPuzz62, rotPuzz63, rotPuzz64, rotPuzz65, rotPuzz66},
     {},
     {{0, 1, r6hint01, r},
      {1, 2, r6hint12, r},
      {2, 3, r6hint23, r},
      {3, 4, r6hint34, r},
      {1, 5, r6hint15, r},
      {4, 5, r6hint45, o},
      {5, 6, r6hint56, o},
      {0, 6, r6hint06, o}}},
    {camRotPuzz7,
     {rotPuzz70, rotPuzz71, rotPuzz72, rotPuzz73, rotPuzz74, rotPuzz75, rotPuzz76, rotPuzz77},
     {},
     {{0, 1, r7hint01, o},
      {1, 2, r7hint12, r},
      {1, 2, r7hint12a, r},
      {2, 3, r7hint23, o},
      {0, 3, r7hint03, r},
      {0, 3, r7hint03a, r},
      {4, 5, r7hint45, o},
      {5, 6, r7hint56, r},
      {5, 6, r7hint56a, r},
      {6, 7, r7hint67, o},
      {4, 7, r7hint47, r},
      {4, 7, r7hint47a, r}}},
    {camRotPuzz8,
     {rotPuzz80, rotPuzz81, rotPuzz82, rotPuzz83, rotPuzz84, rotPuzz85, rotPuzz86},
     {},
     {{0, 1, r8hint01, o},
      {1, 2, r8hint12, o},
      {2, 3, r8hint23, o},
      {3, 4, r8hint34, o},
      {0, 6, r8hint06, r},
      {1, 6, r8hint16, o},
      {2, 6, r8hint26, r},
      {2, 5, r8hint25, r},
      {3, 5, r8hint35, o},
      {4, 5, r8hint45, r},
      {5, 6, r8hint56, o}}},
};

// What finishing puzzles 3, 4 and 5 opens: a door across a water way, its sand, the view of it, the puzzle's own view
// and the place that led there.
struct DoorPuzzle {
    int puzzle;
    SceneElement door;
    List<SceneElement> parts;
    Handle<ParticleSystem> Effects::*sand;
    SceneElement action, camera, zoom;
    const char* quest;
};

const DoorPuzzle doorPuzzles[] = {
    {3,
     door1,
     {door1, door1Side, door1Bottom},
     &Effects::pParticlesSand2,
     door1Action,
     camRotPuzz5,
     door1PuzzleZoom,
     "SolveRotationPuzzle5"},
    {4,
     door3,
     {door3, door3Bottom},
     &Effects::pParticlesSand3,
     door3Action,
     camRotPuzz6,
     door3PuzzleZoom,
     "SolveRotationPuzzle6"},
    {5,
     door2,
     {door2, door2Top, door2Left, door2Right},
     &Effects::pParticlesSand4,
     camDoor2Action,
     camRotPuzz7,
     door2PuzzleZoom,
     "SolveRotationPuzzle7"},
};

bool contains(const List<int>& indexes, int i) {
    for (const int each : indexes) {
        if (each == i) return true;
    }
    return false;
}

void freeze(const RotContext& puzzle) { setUsable(puzzle.elements, false); }

void turnGears(RotContext& ctx) {
    for (int i = 0; i < ctx.elements.size(); ++i) {
        float& speed = ctx.directions[i];
        bool slow = false;
        for (const int s : ctx.slowDownIndexes) {
            if (i == s || std::abs(speed) < slowBelow) slow = true;
        }
        if ((slow || std::abs(speed) < stillBelow) && speed != 0)
            speed = moveTowards(speed, 0, LevelTime::deltaTime * runDown);
        if (ctx.elements[i]->usable) stateOffset(ctx.elements[i], -(speed * LevelTime::deltaTime), true);
    }
}

// Read from the lamps as the earlier frames left them.
bool isFinished(const RotContext& ctx) {
    bool finished = true;
    for (const RotPairs& p : ctx.pairs) {
        for (const int left : ctx.rotateLeftIndexes) {
            if (p.first == left) {
                finished = finished && ctx.directions[p.first] > 0;
            } else if (p.second == left) {
                finished = finished && ctx.directions[p.second] > 0;
            }
        }
        finished = finished && (p.required ? p.hint->current >= lit : p.hint->current <= dark);
    }
    return finished;
}

void lightLamps(const RotContext& ctx) {
    for (const RotPairs& p : ctx.pairs) {
        const float a = ctx.directions[p.first], b = ctx.directions[p.second];
        const bool firstLeft = contains(ctx.rotateLeftIndexes, p.first);
        const bool secondLeft = contains(ctx.rotateLeftIndexes, p.second);
        const bool opposite = (a > 0 && b < 0) || (a < 0 && b > 0);
        const bool on = !((firstLeft && a < 0) || (secondLeft && b < 0)) && opposite;
        stampNow(p.hint, on ? 1 : -1, 0);
    }
}

void openRouteDoor(const DoorPuzzle& each, ElementRef top) {
    const RotContext& ctx = state.contexts[each.puzzle];
    if (ctx.isFinished && !wasStamped(each.door)) {
        for (const ElementRef part : each.parts) stampNow(part, 0.6f, 0.5f);
        (effects.*each.sand)->play();
        showActionCamera(each.action, 2, 0.15f, 0.5f);
        if (top == each.camera) popCamera();
        each.zoom->usable = false;
        solveQuest(each.quest);
    } else if (each.door->current > 0.5f) {
        freeze(ctx);
    }
}

}  // namespace

void RotContext::record(Archive& archive) {
    unchanged(archive, elements);
    counted(archive, directions, -MAX_ROT_SPEED, MAX_ROT_SPEED);
    unchanged(archive, slowDownIndexes);
    unchanged(archive, rotateLeftIndexes);
    unchanged(archive, pairs);
    archive(isFinished);
}

void initGearPuzzles() {
    state.contexts.clear();
    for (const Puzzle& puzzle : puzzles) {
        RotContext ctx;
        for (const SceneElement& gear : puzzle.gears) {
            ctx.elements.push_back(gear);
            setElementAxis(gear, Vector3::right, RepeatMode::Repeat);
            if (puzzle.camera == camRotPuzz8) gear->dragPriority = true;
        }
        ctx.directions = List<float>(static_cast<size_t>(puzzle.gears.size()), 0.0f);
        ctx.slowDownIndexes = puzzle.slowDown;
        for (const Pair& pair : puzzle.pairs) {
            ctx.pairs.push_back({pair.first, pair.second, pair.hint, pair.required});
            // A lamp glows as its value rises.
            pair.hint->animateMaterialTo = 2;
        }
        state.contexts.push_back(ctx);
    }
}

// A sweep of the finger round a gear changes its speed, not its angle: anticlockwise slows it, which turns it forward.
void dragGears(InteractionEventType type) {
    RotContext& ctx = state.contexts[state.currentContextIndex];
    for (int i = 0; i < ctx.elements.size(); ++i) {
        if (!ctx.elements[i]->focused) continue;
        const float swept = dragRotate(type, ctx.elements[i], false, 1, 20);
        ctx.directions[i] = clamp(ctx.directions[i] + swept * -8, -MAX_ROT_SPEED, MAX_ROT_SPEED);
    }
}

// Arriving at a puzzle's view makes it the one that runs; other views leave it running.
void selectGearPuzzle(ElementRef top) {
    if (top == state.lastFrameCamera) return;
    for (int i = 0; i < puzzleCount; ++i) {
        if (top && top == puzzles[i].camera) state.currentContextIndex = i;
    }
    state.lastFrameCamera = top;
}

void handleCurrentRotPuzzle() {
    RotContext& ctx = state.contexts[state.currentContextIndex];
    turnGears(ctx);
    ctx.isFinished = isFinished(ctx);
    lightLamps(ctx);
}

// The barrel temple's door, and the three blocks that free the ship's launch button.
void reactToFirstGearPuzzles() {
    const RotContext &first = state.contexts[0], &second = state.contexts[1];
    if (first.isFinished && !wasStamped(doorTempleSecond)) {
        stampNow(doorTempleSecond, 0.6f, 0.1f);
        showActionCamera(camBarrelPuzzle, 1.5f, 0, 0.5f);
        solveQuest("SolveRotationPuzzle1");
    } else if (doorTempleSecond->current > 0.5f) {
        freeze(first);
    }
    if (second.isFinished && !wasStamped(letsgo2)) {
        for (const ElementRef block : {letsgo2.get(), letsgo2_1.get(), letsgo2_2.get()}) stampNow(block, 1, 0);
    } else if (letsgo2->current > 0.5f) {
        freeze(second);
    }
}

// The three doors across the water ways, and the lid over the third gem.
void reactToLaterGearPuzzles(ElementRef top) {
    for (const DoorPuzzle& each : doorPuzzles) openRouteDoor(each, top);
    const RotContext& last = state.contexts[6];
    if (last.isFinished && !wasStamped(portalkeyLid)) {
        stampNow(portalkeyLid, 0.6f, 0.5f);
        showActionCamera(camRotPuzz8Action, 2, 0.15f, 0.5f);
        freeze(last);
    }
}

}  // namespace vellaro::Level28
