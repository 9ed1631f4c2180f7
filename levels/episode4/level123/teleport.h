// The pad that takes the player up to the acropolis, or with its dial turned round to the hidden note.
#pragma once

#include "engine/archive.h"
#include "engine/level_table.h"
#include "levels/common/teleport_fade.h"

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
    void updateDial() const;

    ObjectRef teleportParticle, teleportParticle2;
    bool teleportParticleActive = false;
    // From the portal's elevator, which they ride on.
    Vector3 teleportParticle2Offset;
    TeleportFade fade;
};

}  // namespace vellaro::Level123
