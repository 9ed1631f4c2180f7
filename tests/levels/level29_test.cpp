/*
 * Plays level 29 on a simulated stage and checks its script from the opening views to the portal,
 * then its save block. Each test first builds a PlayedLevel, which the tapped names, the element
 * lists and the shared `state` are used through or alongside. A test then reaches its situation
 * either by a script of taps and drags or by writing element values directly, and lets the stage
 * run for some frames before it reads the outcome, since the level reacts as frames pass. The save
 * tests read four-byte values at fixed places in a 16-byte block, or patch them and ask whether
 * the save is refused.
 */
#include <cstring>
#include <limits>
#include <string>

#include "engine/camera_stack.h"
#include "engine/level_base.h"
#include "engine/level_flow.h"
#include "levels/episode2/level29/script.h"
#include "platform/scene/game_object.h"
#include "platform/scene/particle_system.h"
#include "tests/support/played_level.h"

namespace vellaro {
namespace {

using Level29::state;
using LevelBase::isQuestOpen, LevelBase::wasStamped;
namespace Items = Level29::Items;

// The places in the block: the lift's timer, the two waterfalls' timers and the floor.
constexpr int liftTimer = 0, rightTimer = 4, leftTimer = 8, floorAt = 12, blockSize = 16;

// Hands a float to the save patches, which take ints, with its bytes untouched. A cast would
// convert the number instead: 12.5f would become 12, where the copied bytes give 0x41480000.
// Copying also keeps a NaN intact.
int bitsOf(float value) {
    int bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

// The reverse of bitsOf: the four bytes at `offset` are fetched as an int and copied into a float.
// It gives a meaningful number only at the three timers' places; the floor is stored as an int and
// is read with int32At.
float floatAt(const Bytes& block, int offset) {
    const int bits = PlayedLevel::int32At(block, offset);
    float value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// The path must name an object in the scene, as the result of the search is used without a check.
// A slash leads from a parent to its child, which tells apart the two falls' systems of the same
// name.
Handle<ParticleSystem> particles(std::string_view path) { return GameObject::find(path)->get<ParticleSystem>(); }

// An object that is not found counts as inactive, so a false answer does not tell a hidden object
// from a missing one.
bool active(std::string_view name) { return GameObject::find(name) && GameObject::find(name)->activeInHierarchy(); }

// Sets every button of a panel: those numbered (from 1) in `pressed` all the way in, the others out, at rest.
void setPanel(const Elements& panel, std::initializer_list<int> pressed) {
    // All buttons go out first, so the outcome does not depend on what an earlier case left
    // pressed.
    for (int i = 0; i < panel.size(); ++i) {
        LevelBase::unstamp(panel[i]);
        LevelBase::stateSet(panel[i], 0, true);
    }
    // Buttons are numbered from 1 and the list from 0, so 12 sets panel[11], which is b12 on the
    // wheel. A number must lie between 1 and the panel's size; nothing here checks it.
    for (const int n : pressed) LevelBase::stateSet(panel[n - 1], 1, true);
}

// How far a value that wraps at a whole turn has gone, the shorter way round.
float turnedBy(float after, float before) {
    // A step from 0.05 back to 0.95 gives 0.9, which is more than half a turn and so becomes -0.1.
    // The answer is right only if the true movement was under half a turn, so the tests measure
    // over short spans.
    float turned = after - before;
    if (turned > 0.5f) turned -= 1;
    if (turned < -0.5f) turned += 1;
    return turned;
}

// Clears the stamp along with the value, as setPanel does for a whole panel, so that an element
// which was finished earlier in the test can be tried again.
void setValue(ElementRef element, float value) {
    LevelBase::unstamp(element);
    LevelBase::stateSet(element, value, true);
}

TEST(Level29, ElementsKeepTheirPlacesInTheRegistryAndTheListsFollowTheNumbers) {
    PlayedLevel level(29);
    // Pins the size of the registry and sample places in it; 209 is the last index of 210. An
    // element added or removed in the middle shifts those behind it and shows up here.
    PlayedLevel::expectRegistry(210, {{0, "noteRock"},
                                      {1, "note2"},
                                      {6, "waterfallGO2"},
                                      {7, "waterfallGO1"},
                                      {27, "empLift.lift"},
                                      {36, "empLift.lift.empButtonsLift.bl7"},
                                      {39, "empLift.lift.empButtonsLift.bl22"},
                                      {46, "empLift.lift.empButtonsLift.bl1"},
                                      {57, "empLift.lift.empButtonsLift.bl4"},
                                      {59, "empLift.lift.empButtonsLift.empNote3.note3"},
                                      {60, "note1"},
                                      {65, "a"},
                                      {66, "a.rightTemplePuzzle3"},
                                      {75, "a.rightTemplePuzzle1"},
                                      {140, "camMain"},
                                      {158, "empButtonsWheel.b5"},
                                      {170, "empButtonsWheel.b1"},
                                      {181, "empButtonsWheel.b18"},
                                      {185, "Portal"},
                                      {193, "pot36.pot35_4"},
                                      {209, "pot14.pot14_4"}});

    using namespace LevelBase29;
    // The registry holds bl22 at 39 and bl1 at 46, yet the list must run by number. setPanel and
    // the patterns rely on this, since they find a button by its number less one.
    EXPECT_EQ(blList[0]->name, "empLift.lift.empButtonsLift.bl1");
    EXPECT_EQ(blList[21]->name, "empLift.lift.empButtonsLift.bl22");
    EXPECT_EQ(bList[0]->name, "empButtonsWheel.b1");
    EXPECT_EQ(rightTemplePuzzleList[0]->name, "a.rightTemplePuzzle1") << "registered last, listed first";
    EXPECT_EQ(waterfallGOList[0]->name, "waterfallGO1");
    EXPECT_EQ(pot35_List.size(), 1);
    EXPECT_EQ(pot36_List.size(), 3);
    EXPECT_EQ(potList.size(), 6);
    EXPECT_EQ(camLeftLogsList.size(), 2) << "camLeftlogs3 has a small l";
    EXPECT_EQ(camLeftlogsList.size(), 1);
    EXPECT_EQ(empLogLeftList.size(), 1);
    EXPECT_EQ(empLogRightList.size(), 2);
}

TEST(Level29, AFreshStartOpensEveryQuestAndHidesWhatIsNotYetEarned) {
    PlayedLevel level(29);
    for (const char* quest :
         {"SolveRightPuzzle", "MoveTrunksRight", "GetHandle", "SolveLeftPuzzle", "MoveTrunksLeft", "GetZipLine",
          "UseHandle", "UseZipLine", "GetPortalKey", "OpenPortalDoor", "UsePortalKey"})
        EXPECT_TRUE(isQuestOpen(quest)) << quest;
    EXPECT_EQ(CameraControls::getCurrentCamera(), level["camMain"]);
    for (const char* unusable : {"firstLogZoom", "firstLogRZoom", "rightZiplineSlider", "Portal", "note2", "note3"})
        EXPECT_FALSE(level[unusable]->usable) << unusable;
    for (const char* hidden : {"secondLogZoom", "thirdLogZoom", "secondLogRZoom", "thirdLogRZoom", "floor4Zoom",
                               "ziplineHit", "prednji", "zadnji", "item_portalKeyPlaced"})
        EXPECT_FALSE(level[hidden]->visible) << hidden;
    // The hints turn without pause, so only the difference from these readings can be checked, and
    // turnedBy is needed because a hint may pass the whole turn within the second.
    const float left = level["hintStartLeft"]->current, right = level["hintStartRight"]->current;
    level.stage.run(1);
    EXPECT_NEAR(turnedBy(level["hintStartLeft"]->current, left), -0.1f, 0.01f) << "a tenth of a turn back a second";
    EXPECT_NEAR(turnedBy(level["hintStartRight"]->current, right), 0.1f, 0.01f);
}

// A panel's pattern counts only with every stone at rest: all of the pattern in, all others out.
TEST(Level29, APatternHoldsOnlyWithEveryStoneAtRestAndNoneBeside) {
    PlayedLevel level(29);
    const Elements& wheel = LevelBase29::bList;
    // The mask covers all 24 stones, the ones that must stay out included, which is why a fourth
    // stone spoils it below.
    const Level29::Mask right = Level29::pressedOnly(24, {12, 17, 22});
    setPanel(wheel, {12, 17, 22});
    EXPECT_TRUE(Level29::IsCorrect(wheel, right));
    setPanel(wheel, {12, 17, 22, 3});
    EXPECT_FALSE(Level29::IsCorrect(wheel, right)) << "a fourth stone pressed";
    setPanel(wheel, {12, 17, 22});
    // Index 16 is b17, one of the pattern's own stones. At 0.5 it is neither in nor out, so the
    // pattern fails.
    LevelBase::stateSet(wheel[16], 0.5f, true);
    EXPECT_FALSE(Level29::IsCorrect(wheel, right)) << "one on its way";
    LevelBase::stateSet(wheel[16], 0.95f, true);
    // Index 0 is b1, which lies outside the pattern. Together with b17 at 0.95 this shows that
    // both ends have some play and need not be reached exactly.
    LevelBase::stateSet(wheel[0], 0.05f, true);
    EXPECT_TRUE(Level29::IsCorrect(wheel, right)) << "past 0.9 in, under 0.1 out";
}

TEST(Level29, LeavingTheWheelLetsAHalfPatternPopOut) {
    PlayedLevel level(29);
    // Two of the three stones of the right gate's pattern, 12, 17 and 22. They stay in while the
    // wheel is in view and must come out once it is left, without opening the gate.
    level.play("tap startUpZoom\n tap tearPuzzleZoom\n tap b12 b17");
    EXPECT_EQ(level["b12"]->current, 1);
    level.play("back");
    level.stage.run(1);
    EXPECT_EQ(level["b12"]->current, 0);
    EXPECT_EQ(level["b17"]->current, 0);
    EXPECT_TRUE(isQuestOpen("SolveRightPuzzle"));
}

// The right gate opens once: the canal fills, its fall starts with its loop, and only its spray settles later.
// Up to the moment the right gate opens.
void openRightGate(PlayedLevel& level) {
    level.play("tap startUpZoom\n tap tearPuzzleZoom\n tap b12 b17\n tap b22 now");
    // Stops in the frame in which the quest closes, so that callers can see the first moments of
    // the opening, such as the gushing spray and the timer just started. A failed ASSERT leaves
    // only this helper, not the test that called it.
    ASSERT_TRUE(level.stage.runUntil([] { return !isQuestOpen("SolveRightPuzzle"); }, 1));
}

TEST(Level29, AGateOpensOnceAndOnlyItsFallsSpraySettles) {
    PlayedLevel level(29);
    openRightGate(level);
    const Handle<ParticleSystem> spray = particles("Waterfall33 (1)/Particle System");
    const Handle<ParticleSystem> mist = particles("Waterfall33 (1)/Particle System (1)");
    EXPECT_TRUE(spray->isPlaying());
    EXPECT_TRUE(mist->isPlaying());
    EXPECT_FALSE(particles("Waterfall33/Particle System")->isPlaying()) << "the left fall waits for its gate";
    EXPECT_TRUE(level["waterfallGO1"]->soundLoop.source);
    EXPECT_TRUE(level["firstLogRZoom"]->usable);
    EXPECT_FALSE(level["firstLogZoom"]->usable);
    EXPECT_LT(level["b12"]->direction, 0) << "the wheel clears";

    EXPECT_GT(spray->simulationSpeed, 1) << "it gushes at first";
    // A speed the level would not leave by chance: if settling also reset the mist to 1, the check
    // after four seconds would show it.
    mist->simulationSpeed = 3;
    level.stage.run(4);
    EXPECT_EQ(spray->simulationSpeed, 1);
    EXPECT_EQ(mist->simulationSpeed, 3) << "the mist keeps its own";
    EXPECT_EQ(state.waterfallRightSlowdownTimer, LevelBase::idleTimer);

    // The same pattern again neither starts the fall anew nor starts its timer.
    spray->stop();
    level.play("tap b12 b13 b14");
    EXPECT_FALSE(spray->isPlaying());
    EXPECT_EQ(state.waterfallRightSlowdownTimer, LevelBase::idleTimer);
}

// No save knows of the falls: a restored open gate starts its own fall and its loop again, and nothing of the
// moment of opening.
TEST(Level29, ARestoredOpenGateHasItsFallRunningAgain) {
    PlayedLevel level(29);
    level.playThrough("SolveRightPuzzle");
    // Lets the opening run its course before the save, so that the fall seen after the restore
    // cannot be a remnant of the opening.
    level.stage.run(4);
    level.resume();
    // The fall is started again while the level runs, so a frame must pass before the particles
    // are looked at; one is enough.
    level.stage.step();
    EXPECT_TRUE(particles("Waterfall33 (1)/Particle System")->isPlaying());
    EXPECT_TRUE(particles("Waterfall33 (1)/Particle System (1)")->isPlaying());
    EXPECT_EQ(particles("Waterfall33 (1)/Particle System")->simulationSpeed, 1);
    EXPECT_TRUE(level["waterfallGO1"]->soundLoop.source) << "the fall's loop";
    EXPECT_FALSE(particles("Waterfall33/Particle System")->isPlaying()) << "the closed gate's fall stays dry";
    EXPECT_FALSE(level["waterfallGO2"]->soundLoop.source);
    EXPECT_NE(CameraControls::getCurrentCamera(), level["camRightLogsAction"]) << "no view is shown again";
}

// A raft locks strictly inside its window; the left crossing's last one from 0.3.
TEST(Level29, ARaftLocksStrictlyInsideItsWindow) {
    // The cases sit on both sides of the limits. For logRight2, 0.35 and 0.65 are still outside
    // and 0.36 is inside; 0.31 locks logLeft3 but neither logRight3 nor logLeft2.
    const struct {
        const char* raft;
        const char* revealed;
        float value;
        bool locks;
    } cases[] = {
        {"logRight2", "secondLogRZoom", 0.35f, false}, {"logRight2", "secondLogRZoom", 0.36f, true},
        {"logRight2", "secondLogRZoom", 0.65f, false}, {"logRight3", "thirdLogRZoom", 0.31f, false},
        {"logLeft3", "thirdLogZoom", 0.31f, true},     {"logLeft3", "thirdLogZoom", 0.30f, false},
        {"logLeft2", "secondLogZoom", 0.31f, false},
    };
    PlayedLevel level(29);
    // Both gates are opened first, the right one by its quest and the left one by its own five
    // stones, since the table holds rafts of both crossings.
    level.playThrough("SolveRightPuzzle");
    level.play("tap b12 b14 b17 b18 b19");
    ASSERT_FALSE(isQuestOpen("SolveLeftPuzzle"));
    for (const auto& each : cases) {
        const ElementRef raft = level[each.raft];
        // One level serves all the cases, and a lock takes the raft's use away and reveals the
        // next view. Both are put back here, or a case that should not lock would see the result
        // of the one before.
        raft->usable = true;
        level[each.revealed]->visible = false;
        setValue(raft, each.value);
        level.stage.step();
        EXPECT_EQ(!raft->usable, each.locks) << each.raft << " at " << each.value;
        EXPECT_EQ(level[each.revealed]->visible, each.locks) << each.raft << " at " << each.value;
        // Zero lies outside the windows, so this raft cannot lock again while the next case steps
        // the level.
        setValue(raft, 0);
    }
}

TEST(Level29, TheRightTempleRisesOnlyWithEveryDialUp) {
    PlayedLevel level(29);
    level.playUntil("GetHandle");
    level.play("tap thirdLogRZoom\n tap rightTempleinsideZoom");
    level.stage.run(2);
    const Elements& dials = LevelBase29::rightTemplePuzzleList;
    EXPECT_NEAR(dials[0]->current, 4.0f / 6, 1e-5f) << "settled on its sixth";
    EXPECT_NEAR(dials[1]->current, 2.0f / 6, 1e-5f);
    // Puts all the dials up and then one a sixth off, so that this dial alone can be what holds
    // the riser back.
    for (const ElementRef dial : dials) setValue(dial, 0);
    setValue(dials[4], 1.0f / 6);
    level.stage.run(0.1f);
    EXPECT_FALSE(wasStamped(level["rightTempleRiser"])) << "one dial a sixth off";
    // The nearest sixth to 0.97 is the whole turn, as 0.97 times 6 is 5.82. The dial settles at 1
    // rather than 0, and the puzzle must take both as up.
    setValue(dials[4], 0.97f);
    level.stage.run(0.5f);
    EXPECT_TRUE(wasStamped(level["rightTempleRiser"])) << "a full turn is up too";
    EXPECT_FALSE(dials[0]->usable);
}

// The gear turns the drum whose collar it stands on, forward or back, at a fifth of a turn a second; elsewhere every
// drum settles on its sixteenth. Nothing turns away from the temple.
TEST(Level29, TheGearTurnsOnlyTheDrumOfItsCollar) {
    PlayedLevel level(29);
    level.playUntil("GetZipLine");
    level.play("tap thirdLogZoom\n tap leftTempleInsideZoom");
    level.stage.run(1);
    // The drums begin on different marks, 5, 10 and 0 sixteenths, so a mix-up between them would
    // show.
    const ElementRef drums[] = {level["leftTemplePuzzle1"], level["leftTemplePuzzle2"], level["leftTemplePuzzle3"]};
    EXPECT_FLOAT_EQ(drums[0]->current, 5.0f / 16);
    EXPECT_FLOAT_EQ(drums[1]->current, 10.0f / 16);
    EXPECT_FLOAT_EQ(drums[2]->current, 0);

    // At a fifth of a turn a second, the half second below gives 0.1, and the sign is the
    // direction. Gear places 0.15 and 0.65 turn the same drum in opposite ways; drum -1 matches no
    // index, so at 0.4 all three are expected to stand still.
    const struct {
        float gear;
        int drum;
        float turned;
    } cases[] = {{0.15f, 0, 0.1f}, {0.65f, 0, -0.1f}, {0.25f, 1, 0.1f}, {0.46f, 2, -0.1f}, {0.4f, -1, 0}};
    for (const auto& each : cases) {
        // Read anew for each case, because the drums keep the positions that earlier cases turned
        // them to.
        const float before[] = {drums[0]->current, drums[1]->current, drums[2]->current};
        setValue(level["gearPuzzle"], each.gear);
        level.stage.run(0.5f);
        for (int i = 0; i < 3; ++i) {
            const float expected = i == each.drum ? each.turned : 0;
            EXPECT_NEAR(turnedBy(drums[i]->current, before[i]), expected, 0.01f)
                << "gear at " << each.gear << ", drum " << i + 1;
        }
        // At 0.4 the gear holds no drum, and the second lets the turned one settle before the next
        // reading. The first drum goes from 0.3125 to 0.4125, and its nearest sixteenth is 0.4375:
        // those last 0.025 would exceed the tolerance of 0.01 if they fell into the next case.
        setValue(level["gearPuzzle"], 0.4f);
        level.stage.run(1);
    }

    level.play("back");
    // The drums must be at rest before the reading below, since the comparison after it is exact.
    // The gear is then set to 0.15, which turned the first drum while the temple was in view.
    level.stage.run(1);
    setValue(level["gearPuzzle"], 0.15f);
    const float away = drums[0]->current;
    level.stage.run(1);
    EXPECT_EQ(drums[0]->current, away) << "away from the temple";
}

TEST(Level29, TheGaugeCountsTheDrumsSetFromTheFirst) {
    PlayedLevel level(29);
    level.playUntil("GetZipLine");
    level.play("tap thirdLogZoom\n tap leftTempleInsideZoom");
    const ElementRef gauge = level["leftPuzzleRiser"];
    const ElementRef drums[] = {level["leftTemplePuzzle1"], level["leftTemplePuzzle2"], level["leftTemplePuzzle3"]};
    // The mark is 0.75, or 12 sixteenths, a place where a drum can settle. The second drum is set
    // first to show that it does not count without the first.
    setValue(drums[1], 0.75f);
    level.stage.run(1);
    EXPECT_EQ(gauge->current, 0) << "the second alone";
    setValue(drums[0], 0.75f);
    level.stage.run(1);
    // Setting the first drum brings the gauge to two thirds at once, because the second was
    // already on its mark and now follows without a gap.
    EXPECT_NEAR(gauge->current, 0.66f, 1e-5f);
    // Slightly off the mark on purpose: 0.74 is 11.84 sixteenths, so the drum settles on the
    // twelfth and solves the puzzle without being set exactly.
    setValue(drums[2], 0.74f);
    level.stage.run(1);
    EXPECT_TRUE(wasStamped(level["leftTempleRiser"]));
    EXPECT_EQ(drums[2]->current, 0.75f) << "settled on the mark";
    EXPECT_FALSE(level["gearPuzzle"]->usable);
}

// The slider hung on the cable is not yet the ride; the next tap is, and once at the lift there is no way back.
TEST(Level29, TheRideStartsWithTheTapAfterHangingAndLeavesNoWayBack) {
    PlayedLevel level(29);
    level.playUntil("UseZipLine");
    level.play("back\n tap ziplineMiddleZoom\n use Zipline ziplineHit");
    EXPECT_TRUE(level["ziplineSliderPlaceHolder"]->visible);
    EXPECT_FALSE(wasStamped(level["ziplineSliderPlaceHolder"]));
    EXPECT_TRUE(isQuestOpen("UseZipLine"));
    level.play("tap ziplineHit");
    EXPECT_EQ(CameraControls::getCurrentCamera(), level["camliftMain"]);
    EXPECT_EQ(state.liftTimer, Level29::liftTimerDone);
    // The lock index equals the number of views on the stack, so no view is left above it to go
    // back from. std::ssize gives a signed count, which compares with the index without a sign
    // mismatch.
    EXPECT_EQ(CameraControls::cameraStackLockIndex, std::ssize(CameraControls::cameraStack)) << "back is shut";
}

// A floor's pattern sends the lift there and clears the panel; its tap shows only while the lift stands exactly at it.
TEST(Level29, APatternSendsTheLiftToItsFloorWhoseTapShowsThere) {
    PlayedLevel level(29);
    level.playUntil("GetPortalKey");
    const ElementRef lift = level["lift"];
    // The cases run in order on one level, so the lift goes from the ground through 0.33 and 0.66
    // to the top and then all the way down. A null `shown` means that none of the three taps may
    // appear; at the top this is so because the portal door is still shut.
    const struct {
        std::initializer_list<int> pressed;
        float position;
        const char* shown;
    } cases[] = {{{8, 11, 12, 13, 15, 16}, 0.33f, "floor2Zoom"},
                 {{3, 6, 10, 11, 12}, 0.66f, "floor3Zoom"},
                 {{6, 10, 11, 15}, 1, nullptr},
                 {{4, 8, 13}, 0, nullptr}};
    for (const auto& each : cases) {
        setPanel(LevelBase29::blList, each.pressed);
        // Long enough for the panel to clear but too short for the lift to arrive, so both can be
        // checked in mid-ride.
        level.stage.run(0.6f);
        // The first number of the pattern stands for the whole panel; it was pressed to 1 above,
        // so 0 means it came out again.
        EXPECT_EQ(level["bl" + std::to_string(*each.pressed.begin())]->current, 0) << "the panel clears";
        EXPECT_FALSE(level["floor2Zoom"]->visible || level["floor3Zoom"]->visible) << "none while it moves";
        level.stage.run(8);
        // Compared exactly, since a floor's tap depends on the lift standing precisely at its
        // place.
        EXPECT_EQ(lift->current, each.position);
        // The null check must come first, because a string_view may not be made from a null
        // pointer.
        for (const char* tap : {"floor2Zoom", "floor3Zoom", "floor4Zoom"})
            EXPECT_EQ(level[tap]->visible, each.shown && std::string_view(tap) == each.shown) << tap;
    }
}

// The secret pattern opens the lid once; it must be entered so that it never rests on a floor's pattern.
TEST(Level29, TheSecretPatternOpensTheThirdPagesLidOnce) {
    PlayedLevel level(29);
    level.playUntil("GetPortalKey");
    // All 22 buttons but 6, 10, 12, 15 and 16. setPanel places them between two frames, so the
    // level never sees a part of them; pressed one by one, 4, 8 and 13 alone would already be the
    // ground floor's pattern and clear the panel.
    setPanel(LevelBase29::blList, {1, 2, 3, 4, 5, 7, 8, 9, 11, 13, 14, 17, 18, 19, 20, 21, 22});
    level.stage.step();
    EXPECT_TRUE(wasStamped(level["note3Lid"]));
    EXPECT_TRUE(level["note3"]->usable);
    level.stage.run(2);
    EXPECT_EQ(level["bl1"]->current, 0) << "the panel clears";
    // The same buttons again, now that the lid is open. They stay in, unlike the first time, which
    // shows that the pattern is no longer answered.
    setPanel(LevelBase29::blList, {1, 2, 3, 4, 5, 7, 8, 9, 11, 13, 14, 17, 18, 19, 20, 21, 22});
    level.stage.run(1);
    EXPECT_EQ(level["bl1"]->current, 1) << "afterwards the pattern stays";
}

TEST(Level29, TheLeverSpringsBackUnlessPulledPastItsEndAndOpensTheDoorOnce) {
    PlayedLevel level(29);
    level.playUntil("OpenPortalDoor");
    // The lever is reached from the second floor, whose tap shows only with the lift there, so
    // that floor's pattern is entered first.
    level.play(
        "back to camliftMain\n look -2 0\n tap liftPuzzleZoom\n tap bl8 bl11 bl12 bl13 bl15 bl16\n tap floor2Zoom");
    const ElementRef lever = level["handle"];
    // Two units of drag are a full pull, so 1.8 gives 0.9 and the lever falls back to 0. The 2.2
    // below would give 1.1; the lever stops at 1 and stays.
    level.play("drag handle -1.8 0");
    EXPECT_EQ(lever->current, 0) << "let go at 0.9";
    EXPECT_FALSE(wasStamped(level["doorPortal"]));
    level.play("drag handle -2.2 0");
    EXPECT_TRUE(wasStamped(level["doorPortal"]));
    EXPECT_EQ(lever->current, 1);
    EXPECT_FALSE(lever->usable);
    EXPECT_FALSE(isQuestOpen("OpenPortalDoor"));
}

TEST(Level29, TheTopFloorsTapShowsOnlyOnceTheDoorIsOpen) {
    PlayedLevel level(29);
    level.playUntil("GetPortalKey");
    setPanel(LevelBase29::blList, {15, 16, 19, 20});
    level.stage.run(9);
    // Without the lift at the top the hidden tap would prove nothing about the door, so the test
    // ends here if it is elsewhere.
    ASSERT_EQ(level["lift"]->current, 1);
    EXPECT_FALSE(level["floor4Zoom"]->visible);
    // Opens the door directly instead of by its lever, which leaves the door as the only thing
    // changed between the two checks of the tap.
    LevelBase::stampNow(level["doorPortal"], 0.6f, 0.5f);
    level.stage.step();
    EXPECT_TRUE(level["floor4Zoom"]->visible);
}

TEST(Level29, TheBlockHoldsTheTimersAndTheFloor) {
    PlayedLevel level(29);
    const Bytes fresh = level.savedBlock(blockSize);
    EXPECT_EQ(fresh.size(), blockSize);
    // A timer at -1 is idle. A running one holds a level time, which is zero or more, so the two
    // cannot be confused.
    EXPECT_EQ(floatAt(fresh, liftTimer), -1);
    EXPECT_EQ(floatAt(fresh, rightTimer), -1);
    EXPECT_EQ(floatAt(fresh, leftTimer), -1);
    EXPECT_EQ(PlayedLevel::int32At(fresh, floorAt), 0);

    openRightGate(level);
    const float opened = state.waterfallRightSlowdownTimer;
    // Makes sure the timer is running before the block is read; otherwise the comparison could
    // pass on two idle values of -1.
    ASSERT_GE(opened, 0);
    EXPECT_EQ(floatAt(level.savedBlock(blockSize), rightTimer), opened);
}

// A restored floor sends the lift there; the lift's timer runs on from where it was saved.
TEST(Level29, ARestoredFloorAndARunningTimerGoOn) {
    PlayedLevel level(29);
    level.playUntil("GetPortalKey");
    // Floors count from 0, so 2 is the one at 0.66. Only the number is set, no button is pressed,
    // so the lift's arrival there must come from the restored floor.
    state.floor = 2;
    level.resume();
    EXPECT_EQ(state.floor, 2);
    level.stage.run(6);
    EXPECT_EQ(level["lift"]->current, 0.66f);

    PlayedLevel riding(29);
    riding.playUntil("UseZipLine");
    riding.play("back\n tap ziplineMiddleZoom\n use Zipline ziplineHit\n tap ziplineHit now");
    riding.stage.run(1);
    // The timer holds the moment the ride began, not the time left, so it must come back from the
    // save unchanged.
    const float started = state.liftTimer;
    ASSERT_GE(started, 0);
    EXPECT_EQ(floatAt(riding.savedBlock(blockSize), liftTimer), started);
    riding.stage.reopen();
    riding.stage.step();
    EXPECT_EQ(state.liftTimer, started);
    ASSERT_TRUE(riding.stage.runUntil([&] { return state.liftTimer == Level29::liftTimerDone; }, 4));
    // The 2.55 seconds run from the original start and include the second played before the save.
    // They fit only if the level's clock also goes on across the reopening instead of starting at
    // zero.
    EXPECT_NEAR(LevelTime::time - started, 2.55f, 0.05f);
}

TEST(Level29, ValuesOutOfTheirRangesMakeTheSaveUnreadable) {
    // Floors run from 0 to 3. The lift's timer may be -1, -2 for a finished ride, or a time from 0
    // up; a waterfall's has no finished value, so -2 is refused there. NaN has its own case
    // because comparisons such as `value < 0` are false for it, and a range check may let it
    // through.
    const struct {
        const char* what;
        int offset, value;
        bool refused;
    } cases[] = {
        {"the top floor", floorAt, 3, false},
        {"a fifth floor", floorAt, 4, true},
        {"a floor below the ground", floorAt, -1, true},
        {"the lift's timer done", liftTimer, bitsOf(-2), false},
        {"the lift's timer running", liftTimer, bitsOf(12.5f), false},
        {"the lift's timer before the level", liftTimer, bitsOf(-3), true},
        {"a waterfall's timer running", rightTimer, bitsOf(4), false},
        {"a waterfall's timer done as the lift's is", leftTimer, bitsOf(-2), true},
        {"a waterfall's timer that is no number", rightTimer, bitsOf(std::numeric_limits<float>::quiet_NaN()), true},
    };
    for (const auto& each : cases) {
        // A new level for each case keeps one patched save from affecting the next.
        PlayedLevel level(29);
        EXPECT_EQ(level.refusesSaveWith(each.offset, each.value), each.refused) << each.what;
    }
}

TEST(Level29, ARestoredGateWithItsKeyInIsLitAndOpen) {
    PlayedLevel gate(29);
    // The effect is dark at the start, so finding it lit after the restore means that the placed
    // key brought it back.
    EXPECT_FALSE(active("portalV3Effect"));
    gate.playThrough("UsePortalKey");
    gate.resume();
    EXPECT_TRUE(active("portalV3Effect"));
    for (const char* shown : {"item_portalKeyPlaced", "prednji", "zadnji"}) EXPECT_TRUE(gate[shown]->visible) << shown;
    EXPECT_TRUE(gate["Portal"]->usable);
}

}  // namespace
}  // namespace vellaro
