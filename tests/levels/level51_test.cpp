/*
 * Plays level 51 through scripted steps and checks its waterfalls, bridge, dam wheel, portal
 * effect and the limits on saved values. The tests read the waterfalls from the shared state, so
 * each one builds its PlayedLevel before touching it. Some let the level run by itself, while the
 * freeze and melt test steps one waterfall by hand to control its time exactly. The save test
 * finds its byte offsets by writing the leading part of the state, then overwrites single values
 * behind it.
 */
#include <bit>

#include "engine/archive.h"
#include "engine/camera_stack.h"
#include "engine/level_base.h"
#include "engine/level_flow.h"
#include "levels/episode3/level51/script.h"
#include "tests/support/played_level.h"

namespace vellaro {
namespace {

using Level51::state;
using LevelBase::isQuestOpen, LevelBase::wasStamped;
using State = Level51::Waterfall::WaterfallState;

// True when every particle system plays. An empty list gives false, so a waterfall without its
// particles cannot pass as running.
bool runs(const Level51::Waterfall& waterfall) {
    for (const Handle<ParticleSystem>& particles : waterfall.waterfall) {
        if (!particles->isPlaying()) return false;
    }
    return !waterfall.waterfall.empty();
}

// Not the opposite of runs: a waterfall with some of its systems playing is neither, and an empty
// list counts as dry.
bool dry(const Level51::Waterfall& waterfall) {
    for (const Handle<ParticleSystem>& particles : waterfall.waterfall) {
        if (particles->isPlaying()) return false;
    }
    return true;
}

// Steps this one waterfall by a chosen time without running a frame of the level. The delta has to
// be set before Process is called.
void update(Level51::Waterfall& waterfall, float seconds) {
    LevelTime::deltaTime = seconds;
    waterfall.Process(InteractionEventType::Update);
}

int visibleIce(const Level51::Waterfall& waterfall) {
    int shown = 0;
    for (const ElementRef ice : waterfall.iceElements) shown += ice->visible;
    return shown;
}

// The cold left laser stands on the first left waterfall from the start, and nothing else is touched.
TEST(Level51, TheFirstLeftWaterfallFreezesByItselfAndTheOthersStayLiquid) {
    PlayedLevel level(51);
    level.play("wait 2");
    EXPECT_EQ(state.waterfallL1.state, State::Frozen);
    EXPECT_TRUE(dry(state.waterfallL1));
    EXPECT_TRUE(level["leftIceStart"]->visible);
    EXPECT_FALSE(level["leftWaterStart"]->visible);
    for (const Level51::Waterfall* liquid : {&state.waterfallL2, &state.waterfallR1, &state.waterfallR2}) {
        EXPECT_EQ(liquid->state, State::Liquid);
        EXPECT_TRUE(runs(*liquid));
    }
    EXPECT_TRUE(dry(state.waterfallL3)) << "the back waterfalls wait for their keypads";
}

// Restored, a frozen waterfall stays dry and one that the keypad started runs, although the level begins each anew.
TEST(Level51, ARestoredWaterfallShowsTheWaterOfItsState) {
    PlayedLevel level(51);
    level.playThrough("SolveKeypadLeft2");
    ASSERT_TRUE(state.waterfallL3.IsOn());
    ASSERT_TRUE(state.waterfallR1.Freeze());
    // The freeze needs more than half a second, so the wait lets it finish and the save holds
    // Frozen rather than Freezing.
    level.play("wait 1");
    ASSERT_EQ(state.waterfallR1.state, State::Frozen);

    level.resume();
    EXPECT_EQ(state.waterfallR1.state, State::Frozen);
    EXPECT_TRUE(dry(state.waterfallR1));
    EXPECT_TRUE(runs(state.waterfallL3));
    EXPECT_TRUE(dry(state.waterfallR3)) << "its keypad is not yet solved";
    EXPECT_TRUE(runs(state.waterfallL1)) << "melted for the gear";
}

// The machine on the second right waterfall, which no laser reaches at the start.
TEST(Level51, AWaterfallFreezesAndMeltsOnlyFromItsRestingStatesAndOnlyWhileItRuns) {
    PlayedLevel level(51);
    Level51::Waterfall& fall = state.waterfallR2;
    ASSERT_EQ(fall.state, State::Liquid);
    EXPECT_FALSE(fall.Melt());

    ASSERT_TRUE(fall.Freeze());
    EXPECT_FALSE(fall.Freeze());
    EXPECT_FALSE(fall.Melt());
    EXPECT_FALSE(fall.IsFrozen());
    update(fall, 0.1f);
    EXPECT_EQ(visibleIce(fall), 0) << "nothing shows on the first frame";
    update(fall, 0.1f);
    EXPECT_TRUE(fall.iceElements[0]->visible);
    EXPECT_FALSE(fall.iceElements[12]->visible);
    // Turned off 0.2 s into the freeze. The updates go on to 0.55 s and then 0.65 s, and the
    // change falls between them.
    fall.TurnOff();
    update(fall, 0.35f);
    EXPECT_EQ(fall.state, State::Freezing) << "0.55 s is short of the change";
    update(fall, 0.1f);
    EXPECT_EQ(fall.state, State::Frozen) << "a freeze under way ends when the water is turned off";
    EXPECT_FALSE(fall.Melt());

    // The melt was refused just above although the state was Frozen, so the water has to be back
    // on first.
    fall.TurnOn();
    ASSERT_TRUE(fall.Melt());
    // IsFrozen still holds as the melt begins, whereas it was false as the freeze began.
    EXPECT_TRUE(fall.IsFrozen());
    update(fall, 0.1f);
    EXPECT_EQ(visibleIce(fall), 13) << "the melt begins with all the ice";
    update(fall, 0.1f);
    EXPECT_FALSE(fall.iceElements[0]->visible);
    update(fall, 0.5f);
    EXPECT_EQ(fall.state, State::Liquid);
}

TEST(Level51, OneWoundWheelRaisesTheBridgeOnlyHalfWay) {
    PlayedLevel level(51);
    level.playUntil("OpenBridge");
    level.play("tap startLeftMechZoom\n use GearLeft leftGear\n turn leftWheelStart -0.75\n back\n wait 2");
    EXPECT_NEAR(level["bridgeStart"]->current, 0.5f, 0.02f);
    EXPECT_TRUE(isQuestOpen("OpenBridge"));
    // Tries the way over the bridge without the script's tap; the camera staying at camMain shows
    // that half-way is not enough.
    level.tapDirectly("overBridge1Zoom");
    level.stage.settle();
    EXPECT_EQ(CameraControls::getCurrentCamera(), level["camMain"]);
}

TEST(Level51, TheLeftDamWheelDoesNotTurnWhileTheSecondLeftWaterfallIsIce) {
    PlayedLevel level(51);
    level.playUntil("TakeHandle");
    // Asserted because Freeze can refuse, and the wheel would then be tried against flowing water.
    ASSERT_TRUE(state.waterfallL2.Freeze());
    level.play("look 2.5 0\n tap afterBridgeLeftZoom leftRotatorZoom\n turn damLeftWheel -0.75");
    EXPECT_EQ(level["damLeftWheel"]->current, 0);
    EXPECT_FALSE(wasStamped(level["damLeft"]));
    EXPECT_TRUE(level["iceLeft1"]->visible);
}

// Looks the effect up afresh on each call, so it can be asked again after a resume. An inactive
// parent also makes it false.
bool portalEffectShows() {
    return CameraControls::levelContainer->object().descendant("portalV3Effect")->activeInHierarchy();
}

TEST(Level51, ARestoredPortalWithItsKeyInShowsItsEffect) {
    PlayedLevel level(51);
    EXPECT_FALSE(portalEffectShows());
    level.playThrough("UseKey");
    ASSERT_TRUE(portalEffectShows());
    level.resume();
    EXPECT_TRUE(level["portalKeyPlaced"]->visible);
    EXPECT_TRUE(portalEffectShows());
}

// The block: the intro's flag, three boards and four keypads, then six waterfalls of 69 bytes each (timer, state, the
// thirteen ice pieces, the sound's element and the water's flag), the portal's water, the six dwell times and the
// two flags of the action cameras.
int afterThePuzzles() {
    // Writes these fields in the order the block has them, so the size written is the offset of
    // the first waterfall. A field added before the waterfalls must be added here too.
    BinaryWriter writer;
    Archive archive(writer);
    archive(state.startCamWasTriggered);
    for (RotatingSwapPuzzle* board : state.boards()) archive(*board);
    for (GridInputPuzzle* keypad : state.keypads()) archive(*keypad);
    return static_cast<int>(writer.bytes().size());
}
// 4 for the timer, 4 for the state, 4 for the ice count, 13 * 4 for the pieces, 4 for the sound
// and 1 for the flag.
constexpr int waterfallBytes = 69;

TEST(Level51, ValuesThatPlayCannotMakeMakeTheSaveUnreadable) {
    PlayedLevel probe(51);
    // The water lies 6 * 69 = 414 bytes after the first waterfall. At dwells stands the count of
    // dwell times, and the first time follows 4 bytes later.
    const int waterfalls = afterThePuzzles(), water = waterfalls + 6 * waterfallBytes, dwells = water + 4;
    const struct {
        const char* what;
        // The patch is an int, so float values go in as their bit patterns.
        int offset, value;
        bool refused = true;
    } cases[] = {
        {"a waterfall that is melting", waterfalls + 4, 3, false},
        {"a fifth state of a waterfall", waterfalls + 4, 4},
        {"a waterfall's timer below nothing", waterfalls + waterfallBytes, std::bit_cast<int>(-0.1f)},
        {"a waterfall with fourteen pieces of ice", waterfalls + 8, 14},
        {"a piece of ice that is another element", waterfalls + 12, 0},
        {"the portal's water half way", water, std::bit_cast<int>(0.5f), false},
        {"the portal's water at a height it never rises to", water, std::bit_cast<int>(0.7f)},
        {"seven dwell times", dwells, 7},
        {"a dwell time below nothing", dwells + 4, std::bit_cast<int>(-1.0f)},
    };
    for (const auto& each : cases) {
        // A new level for each case keeps an accepted patch from carrying over into the next.
        PlayedLevel level(51);
        EXPECT_EQ(level.refusesSaveWith(each.offset, each.value), each.refused) << each.what;
    }
}

}  // namespace
}  // namespace vellaro
