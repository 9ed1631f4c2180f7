// The flash that covers a jump through a teleport, there and back.
#pragma once

namespace vellaro {

// Both fields belong in the level's save block.
struct TeleportFade {
    // The level time at which it began; 0 while there is none.
    float teleportTime = 0;
    // The player was at the far end of a jump in the last frame.
    bool teleportBacktrack = false;

    void start();
    void stop();
    // These two are for the Update event, in this order.
    void update();
    void coverWayBack(bool atFarEnd, bool atNearEnd);
};

}  // namespace vellaro
