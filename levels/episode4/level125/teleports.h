// The pads. A key wakes the first; three more lead wherever the code of the cube in their slot says.
#pragma once

#include "levels/common/teleport_fade.h"
#include "levels/episode4/level125/cubes.h"

namespace vellaro::Level125 {

inline constexpr int slotCount = 3;

struct Teleports {
    // For each slot: the cube that was last put into it, and the viewpoint that its pad leads to.
    Array<int, slotCount> placedCubeIndex{-1, -1, -1};
    Array<ElementRef, slotCount> teleportTarget;
    TeleportFade fade;
    // The platform that the player was on last.
    ElementRef teleportBacktrackCamera;

    void init();
    void tap(const Array<Code, cubeCount>& codes);
    void update();
    // Particles are no elements, so the save block must hold which of them are on.
    void particlesBlock(Archive& archive);

private:
    void placeKey();
    void placeCube(int slot, int cube, const Code& code);
    void followWayBack();

    // The first pad's, the three slots', and the three destinations'.
    Array<ObjectRef, 1 + 2 * slotCount> particles_;
    ObjectRef noteParticles_;
};

}  // namespace vellaro::Level125
