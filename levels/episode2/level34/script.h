// Level 34's state, shared by its script and its mechanisms: the board of key slots, the laser and its pillars, and the
// dials and the gate.
#pragma once

#include "levels/episode2/level34/objects.h"
#include "platform/scene/particle_system.h"

namespace vellaro::Level34 {

using namespace LevelBase34;

// Every key of the level is one and the same item: only the slots know where keys are.
enum Items { Item_Key, Item_PortalKey };

// A board of ten key slots, slot 1 first: true where a key lies.
using Slots = Array<bool, 10>;

struct State {
    Slots blockSlots{};
    // The nine pillars in the order of their buttons, and the values they started at.
    Elements pillars;
    Array<float, 9> pillarsTargetPositions{};
    // The way the column segments run: towards 0 when up, towards 1 when not. `numb` is how long until the toggle
    // button may turn them again, -1 when it may.
    bool up = false;
    float numb = -1;
    // The viewpoint of the last frame: taps are read against where the player stood.
    ElementRef currentCamera;
    Elements columnRotate;
    ElementRef lastThingLaserHit;
};
inline State state;

// The sand that each temple door pours from its lintel, middle, left and right. The scene knows it by name.
struct Effects {
    Handle<ParticleSystem> pParticlesSand1, pParticlesSand2, pParticlesSand3;
};
inline Effects effects;

// The level table's entries.
void init();
void processEvent(InteractionEventType type);
void block(Archive& archive);

// Whether the board holds keys exactly where a pattern has them.
bool CheckKeys(const Slots& keyCurrent, const Slots& keyCorrect);

// The key board: taps of the pick-ups and the slots, and each frame the segments and the doors that patterns open.
void tapKeys();
void updateKeyBoard();

// The laser, its columns and the pillars, each frame: first what the beam does, then the stairs that the pillars make.
void initLaserColumns();
void updateLaserColumns();
void updatePillarStairs();

// The dials and the gate.
void initRotators();
void dragRotators(InteractionEventType type);
void tapPortal();
void releaseInnerKey();
void snapRotators();
void updateRotatorPuzzles();
void initPortal();
void updatePortal();

}  // namespace vellaro::Level34
