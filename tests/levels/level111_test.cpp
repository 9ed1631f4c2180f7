/*
 * Plays level 111 up to a named quest and checks the static engine state, a door's stamp, or
 * whether an altered save loads.
 */
#include "engine/level_base.h"
#include "tests/support/played_level.h"

namespace vellaro {
namespace {

TEST(Level111, ARestoredOpenPortalHasItsParticles) {
    PlayedLevel level(111);
    EXPECT_FALSE(LevelBase::portalParticles->activeInHierarchy());
    level.playThrough("GetPortalKey-PlacePortalKey");
    level.resume();
    EXPECT_TRUE(LevelBase::portalParticles->activeInHierarchy());
}

TEST(Level111, TheOppositePatternOpensThePortalDoorToo) {
    PlayedLevel level(111);
    level.playUntil("SolveButtonsPuzzle");
    level.play("tap zoomPuzzle2 button03 button04 button05 button06 button07");
    // Five of the six taps leave the door shut, so the sixth must open it.
    EXPECT_FALSE(LevelBase::wasStamped(level["portalDoor"]));
    level.play("tap button08");
    EXPECT_TRUE(LevelBase::wasStamped(level["portalDoor"]));
}

TEST(Level111, ATimestampThatIsNoNumberMakesTheSaveUnreadable) {
    constexpr int notANumberBits = 0x7FC00000;
    PlayedLevel level(111);
    // Zero loads at this offset, so the refusal below is due to the value alone.
    EXPECT_FALSE(level.refusesSaveWith(0, 0));
    EXPECT_TRUE(level.refusesSaveWith(0, notANumberBits));
}

}  // namespace
}  // namespace vellaro
