// Level 7's state, shared by its script and its pillars: the pieces of the fourth pillar, the buttons of the fifth and
// sixth, the turns under way and the three puzzles of the second island.
#pragma once

#include <optional>

#include "levels/episode1/level7/objects.h"
#include "platform/scene/particle_system.h"

namespace vellaro::Level7 {

using namespace LevelBase7;

enum Items { Pickaxe, Key };

// A pillar or a piece that turns a quarter a tap, and the quarter it is turning to; none while it rests.
struct Turner {
    SceneElement element;
    std::optional<Hotspot> target;
};

struct State {
    // The rests of every turning stone: 0, 0.25, 0.5, 0.75 and 1, where 1 looks like 0.
    Hotspots pillarHotspots;
    // pillarOne, pillarTwo, pillarThree, pillarSeven, pillarEight.
    Array<Turner, 5> pillars;
    // The pieces of the fourth pillar, one to four, with their turns.
    Elements pillarFourPieces;
    Array<std::optional<Hotspot>, 4> pillarFourNextHotspots;
    // The buttons of the sixth and the fifth pillar in the order they are pressed, and the place of the one that is
    // expected next, from 1.
    Elements pillarSixbuttons, pillarFivebuttons;
    int currentPillarSixButton = 1, currentPillarFiveButton = 1;
    bool pillar4Solved = false, pillar5Solved = false, pillar6Solved = false;
    // Whether the sand has burst from under the first and the eighth pillar: it does so on their first turn only.
    bool didParticle = false, didParticle1 = false;
};
inline State state;

// The sand under the first and the eighth pillar. The scene knows it by name, and no save does.
inline Handle<ParticleSystem> pParticlesSand, pParticlesSand1;

// The level table's entries.
void init();
void processEvent(InteractionEventType type);
void block(Archive& archive);

// The pillars: built at init, tapped on Up, turned and tested each frame.
void initPillars();
void tapPillars();
void rotatePillars();
void raiseBridgeThree();
// The next quarter of a pillar or a piece.
Hotspot getNextPillarHotspot(ElementRef pillar);

}  // namespace vellaro::Level7
