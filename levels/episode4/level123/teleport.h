// The pad that takes the player up to the acropolis, or with its dial turned round to the hidden note.
#pragma once

#include "engine/archive.h"
#include "engine/level_table.h"

namespace vellaro::Level123 {

class Teleport {
public:
    void init();
    void switchOn();
    void drag(InteractionEventType type) const;
    void tap();
    void update();

    // The save block has one part of the teleport at its start, and the rest at its end.
    void blockHead(Archive& archive);
    void blockTail(Archive& archive);

private:
    void updateFade();
    void updateDial() const;

    ObjectRef teleportParticle, teleportParticle2;
    bool teleportParticleActive = false;
    // From the portal's elevator, which they ride on.
    Vector3 teleportParticle2Offset;
    // When the fade began; 0 while there is none.
    float teleportTime = 0;
    // At the last Update the player was at one of the two destinations.
    bool teleportBacktrack = false;
};

}  // namespace vellaro::Level123
