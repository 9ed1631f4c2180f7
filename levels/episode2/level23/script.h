// Level 23's state, shared by its script, its snake boards and its pool.
#pragma once

#include "levels/episode2/level23/objects.h"
#include "platform/scene/particle_system.h"

namespace vellaro::Level23 {

using namespace LevelBase23;

// Scoped, because two of its names are those of the gears' own elements.
enum class Items { Knife, Liana, Handle, Key, rotator2, rotator3 };
inline int item(Items which) { return static_cast<int>(which); }

// Where a head faces, and what one step does to its cell's number: Down +7, Left -1, Up -7, Right +1.
enum class Direction { Down, Left, Up, Right };

// A step of a snake, in the world, and how fast it is taken.
inline constexpr float SNAKE_TO_TRAVEL = 2.75f;
inline constexpr float SNAKE_SPEED = 6.0f;

// The boards: seven columns of nine rows, row 0 at the top. The outer ring is wall.
inline constexpr int columns = 7, rows = 9, cellCount = columns * rows;
using Board = Array<int, cellCount>;
inline constexpr int wall = 1;
inline constexpr int target = 100;

// One snake board. Snake k (from 1) is head k - 1 with body list k - 1; its number on the board is 10 k for the head,
// 11 k for its body, and 100 + 10 k for its open target.
struct SnakeContext {
    Board grid{};
    // Per snake, by its head's number: the cells of its body, oldest first. In the order of the heads.
    List<std::pair<int, List<int>>> snakeGridTails;
    Elements snakeHeadList;
    List<Elements> snakeTailList;
    // Per snake and segment, the way its present step goes.
    List<List<Vector3>> snakeTailsForwards;
    // Per snake, how far its present step has still to go.
    List<float> snakeAmountToTravel;
    // Per snake, the quarter its head turns to; none at rest.
    Array<Hotspot, 3> nextHeadHotspot{};
    Array<bool, 3> headTurning{};
    // How many cells the board should hold that count: walls, bodies, and the heads.
    int numOfActiveParts = 0;
    // Per snake, where its head faces at value 0.
    List<Direction> directionOffset;
    List<Vector3> originalSnakePositions;
    List<List<Vector3>> originalTailsPositions;
    bool isFinished = false;

    List<int>& trail(int headCode);
    void record(Archive& archive);
};

struct State {
    Handle<ParticleSystem> pParticlesFallingSand1, pParticlesFallingSand2, pParticlesFallingSand3;
    ObjectRef smallCircle, bigCircle;
    // The open gate's light and the energy on its two faces, which no save knows of.
    List<ObjectRef> portalLights;
    ElementRef lastFrameCamera;
    Array<SnakeContext, 4> contexts;
    Elements lastSnake;
    int currentContextIndex = 0;
    // The board whose collision the pending restart is for; -1 when a restore lost it.
    int resetContextIndex = -1;
    bool isPoolRotationDone = false;
    Vector3 initialWheelVector, leverWheelPosition;
    float lastMove = 0;
    List<float> rotatorDirections;
    float lastSnakeMax = 0;
    float dEnd = LevelBase::idleTimer;
    float dReset = LevelBase::idleTimer;
};
inline State state;

inline const Hotspots hotspot4 = LevelBase::regularHotspots(4);

void init();
void processEvent(InteractionEventType type);
void block(Archive& archive);

// The snake boards.
void initBoards();
void initSnakes(int snakeIndex, const Elements& headList, const List<Direction>& offsets,
                const List<Elements>& tailList);
void restartSnakes(int contextIndex, bool setSnakeTransforms);
void updateGrid(const List<int>& newSnakeTails);
Direction getForwardDirection(int snakeId);
Hotspot getNextHotspot4(ElementRef element);
void printGrid();
SnakeContext& current();
// Whether a press or a tap may start anything on this board now: no restart pending and no free snake on its way.
bool boardAtRest(const SnakeContext& context);
// For the Up event.
void tapStartButtons();
void tapHeads();
// For the Update event.
void updateBoardDoors();
void updateSnakes();

// The gears, the moving snake and the pool's wheels.
void dragGears(InteractionEventType type);
void dragPoolWheels(InteractionEventType type);
void tapMovingSnake();
void updateGears();
void updateMovingSnake();
// The two top boards, once solved, each bring a wheel up over the pool.
void bringInWheels();
void updatePool();

}  // namespace vellaro::Level23
