// Level 28's state, shared by its script, its ship, its gear puzzles and its island mechanisms.
#pragma once

#include "levels/episode2/level28/objects.h"
#include "platform/scene/particle_system.h"

namespace vellaro::Level28 {

using namespace LevelBase28;

enum Items { Gem1, Gem2, Gem3, DoorKey, RotItem };

// The ship's routes; the block keeps the route as a plain number.
enum Route { Standard, A, B, C, D };
inline constexpr int routeCount = 5;

// Taps inside the ship reach no farther than this from the ship's viewpoint.
inline constexpr float SHIP_RANGE = 70;
inline constexpr float MIN_BOAT_SPEED = 20, MAX_BOAT_SPEED = 80;
// The bound of a gear's speed, in turns a second.
inline constexpr float MAX_ROT_SPEED = 1;
// The windows on the lighthouse light's turn in which each of its four beams faces a quarter of the sea. Kept with the
// light's table; nothing in play reads them.
inline constexpr float lighthouseLightsMins[] = {0.08f, 0.32f, 0.57f, 0.82f};
inline constexpr float lighthouseLightsMaxs[] = {0.19f, 0.44f, 0.68f, 0.94f};

// Two meshed gears, by their places in the puzzle, and the lamp that lights while they turn opposite ways. A lamp that
// is not required must stay dark.
struct RotPairs {
    int first = 0, second = 0;
    ElementRef hint;
    bool required = false;

    void record(Archive& archive) { archive(first, second, hint, required); }
    friend bool operator==(const RotPairs&, const RotPairs&) = default;
};

// One gear puzzle: its gears, their speeds, the gears that always run down, those that must turn left, its pairs.
struct RotContext {
    Elements elements;
    List<float> directions;
    List<int> slowDownIndexes;
    List<int> rotateLeftIndexes;
    List<RotPairs> pairs;
    bool isFinished = false;

    // What a save may change is only the speeds and the flag; the rest must come back as init built it.
    void record(Archive& archive);
};

inline constexpr int puzzleCount = 7;

struct State {
    // The voyage.
    int currentRoute = Standard;
    int currentStandardWPIndex = 0, currentOffWPIndex = 0;
    float boatSpeed = MIN_BOAT_SPEED;
    bool dockSlowDown = false;
    // 1 forward, 0 backward, -1 no drive yet since the start or the restore.
    int lastSwitch = -1;
    // Whether the ship moved in this frame.
    bool shipMoved = false;
    // The ship's viewpoint as the last frame in the ship left it.
    Quaternion camInsideShipPastFrameRot;
    Vector3 camInsideShipPastFramePos;
    // Whether the player stood in the ship at the last frame, so that the pose above is this frame's start.
    bool rodeLastFrame = false;

    // The gear puzzles.
    List<RotContext> contexts;
    int currentContextIndex = 0;
    ElementRef lastFrameCamera;
};
inline State state;

// The sand that the main door and the three route doors pour, found by name at each start.
struct Effects {
    Handle<ParticleSystem> pParticlesSand1, pParticlesSand2, pParticlesSand3, pParticlesSand4;
};
inline Effects effects;

// The level table's entries.
void init();
void processEvent(InteractionEventType type);
void block(Archive& archive);

// The viewpoint on top of the stack, or none before the first push is taken.
ElementRef topCamera();

// The ship: its lever, its wheel, its launch button and its voyage.
void initVoyage();
void dragShip(InteractionEventType type);
void dragIntroButton(InteractionEventType type);
void settleShipControls();
void sail();
void rideWithShip();
void stopShipOutsideIt(ElementRef top);
void soundShip();
int updateWP(int currentWP, const Elements& wps, bool repeat);
// The list of a route, and the waypoint that the ship heads for.
const Elements& routeList(int route);
ElementRef targetWaypoint();

// The gear puzzles.
void initGearPuzzles();
void dragGears(InteractionEventType type);
void selectGearPuzzle(ElementRef top);
void handleCurrentRotPuzzle();
void reactToFirstGearPuzzles();
void reactToLaterGearPuzzles(ElementRef top);

// The handle levers, the barrel covers, the chains, the gems and the lighthouse.
void initIslands();
void dragIslands(InteractionEventType type);
void dragHandleLevers(InteractionEventType type);
void tapGems();
void updateNote();
void updateHandleLevers();
void closeCovers();
void updateChains();
void updateLighthouse();

}  // namespace vellaro::Level28
