// An elevator climbs to a mountain village, whose gate opens when its two shapes rest on the dots. The portal behind it
// leads nowhere: the level has no end.
#include "levels/common/particles.h"
#include "levels/special/level64/objects.h"
#include "puzzles/multi_move_puzzle.h"

namespace vellaro::Level64 {
namespace {

using namespace LevelBase64;

const Zoom zooms[] = {
    {continueZoom, camPortalInside},
    {flyZoom, camMiddleGo, {}, 2.3f},
    {flyZoom2, camMiddleVia, {}, 2.3f},
};

MultiMovePuzzle multiMovePuzzle1;
Handle<ParticleSystem> pParticlesSnowDrop;

void initPuzzle() {
    constexpr int o = MultiMovePuzzle::Empty, W = MultiMovePuzzle::Wall, D = MultiMovePuzzle::Dot;
    const Grid<int> grid{
        {o, o, o, D},
        {o, D, o, W},
        {o, W, o, o},
        {o, o, o, o},
    };
    const auto markerPosition = [&](Cell cell) {
        return empMoverP2_List[cell.row * grid.width() + cell.column]->gameObject->position();
    };
    multiMovePuzzle1 =
        MultiMovePuzzle(grid, mapCells(grid, markerPosition), p2Button4, p2Button3, p2Button1, p2Button2);
    multiMovePuzzle1.registerShape(p2Mover1->gameObject, 0, 1);
    multiMovePuzzle1.registerShape(p2Mover2->gameObject, 2, 1);
}

void update() {
    if (multiMovePuzzle1.isSolved()) {
        stampNow(doorEntrance, 1);
        pParticlesSnowDrop->play();
    }
    if (runEnded(holderElevator)) stampNow(leverElevator, -3);
}

void tap() {
    followZooms(zooms);
    if (startsZoom->focused) {
        stampNow(holderElevator, 0.3f);
        stampNow(leverElevator, 2);
    }
}

}  // namespace

void init() {
    objects.initLevel();
    initPuzzle();
    pParticlesSnowDrop = stoppedParticles("V3SnowDrop");
    pushCamera(camInElevator);
}

void processEvent(InteractionEventType type) {
    // The puzzle is not saved. After a restore it would pull its shapes off the open door, to hang in the doorway.
    if (!wasStamped(doorEntrance)) multiMovePuzzle1.process(type);
    if (type == Update) update();
    if (type == Up) tap();
}

}  // namespace vellaro::Level64
