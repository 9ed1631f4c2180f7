/*
 * Plays written walkthroughs on the vault and checks what they report, how long they wait and
 * where the finger goes. Whole solutions run through walk, which turns a failure into text to
 * compare, or through a Walk with callbacks; single steps run through play, which lets the failure
 * out as an exception. A test changes the level through alsoInit and alsoProcess, and alsoInit has
 * to be set before open, which runs it.
 */
#include <cstring>

#include "engine/camera_stack.h"
#include "frontend/in_game_widgets.h"
#include "lab/commands.h"
#include "platform/core/clock.h"
#include "platform/core/device.h"
#include "platform/core/files.h"
#include "platform/core/input.h"
#include "platform/render/offscreen.h"
#include "tests/lab/vault_test.h"

namespace vellaro::Lab {
namespace {

using namespace ::testing;
using namespace LevelBase;

constexpr const char* success = "finished, 3/3 quests, 1/1 notes";

class WalkTest : public VaultTest {
protected:
    // Replaces the first occurrence only. The part has to occur in the solution, or replace throws
    // out_of_range.
    static std::string solutionWith(const std::string& part, const std::string& replacement) {
        std::string text = solution;
        return text.replace(text.find(part), part.size(), replacement);
    }

    // Fails the test when a step fails.
    void play(const std::string& steps) {
        // Plays all the steps but, unlike Walk::play, does not ask that the level be finished by
        // them, so a single tap is a valid text.
        const Walkthrough walkthrough = Walkthrough::parse(steps, "steps");
        Walk(*stage, walkthrough).playFirst(walkthrough.stepCount());
    }
};

TEST_F(WalkTest, FinishesTheLevelAlsoWithRestores) {
    for (const bool resumes : {false, true}) {
        open();
        EXPECT_EQ(walk(solutionWith("back", "select Key\nback to camMain\nexpect view camMain"), resumes), success);
    }
}

TEST_F(WalkTest, AFaultyWalkthroughEndsWithTheLineAndTheReason) {
    const std::array<const char*, 3> cases[] = {
        {"tap left right", "tap right left", "vault:1: quest Code: Code is still open after line 2"},
        {"quest Code", "quest Cod", "vault:1: quest Cod: the level has no quest Cod; it has Code, Lever, Key"},
        {"quest Lever", "aside", "vault:5: aside: line 7 closes Lever: name it"},
        {"quest Key", "quest Code Key", "vault:8: quest Code Key: Code was closed already, at line 2"},
        {"quest Key", "quest Key?", "line 11 does close Key"},
        {"note note1", "", "vault:13: at the end: note1 was not found"},
        {"note note1", "tap note1", "vault:6: tap zoom: a note's card is open"},
        {"tap portal", "", "vault:11: at the end: the level is not finished"},
        {"tap portal", "tap portal left", "vault:13: tap left: the level has ended"},
        {"tap left", "tap lfet", "vault:2: tap lfet: the level registers no \"lfet\"; the nearest names are left"},
        {"tap left", "tap zoom", "vault:2: tap zoom: from camMain, zoom is not usable"},
        {"drag lever 0 1.5", "tap key", "vault:7: tap key: from camVault, key is invisible"},
        {"tap zoom", "",
         "lever shares no group with this viewpoint (its groups: 2; the viewpoint's: 1; pressable from: camVault)"},
        {"0 1.5", "0 6", "vault:7: drag lever 0 6: from camVault, lever cannot be dragged that far"},
        {"tap key", "", "vault:11: use Key lock: Key is not in the inventory"},
        {"back", "back 2", "vault:10: back: there is no way back from camMain"},
        {"back", "expect view camMain", "vault:10: expect view camMain: the viewpoint is camVault"},
    };
    for (const auto& [part, replacement, complaint] : cases) {
        open();
        EXPECT_THAT(walk(solutionWith(part, replacement)), HasSubstr(complaint));
    }
}

// As someone who has only seen the level plays it: without quest lines, and told no names.
TEST_F(WalkTest, APlayersWalkNamesNoQuestsAndIsToldNone) {
    // The line break is erased together with each header, so no empty lines stay behind.
    std::string steps = solution;
    for (const char* header : {"quest Code\n", "quest Lever\n", "quest Key\n"})
        steps.erase(steps.find(header), std::strlen(header));
    open();
    EXPECT_EQ(walk(steps), success);

    open();
    // Stopping before the key is used leaves Code and Lever solved and one quest open, which may
    // be counted but not named.
    const std::string unfinished = walk(steps.substr(0, steps.find("use Key")));
    EXPECT_THAT(unfinished, HasSubstr("1 of the level's quests is still open"));
    EXPECT_THAT(unfinished, Not(HasSubstr("quest Key")));
}

// So that a picture can be taken of what the note says.
TEST_F(WalkTest, ANoteIsSeenWhileItsCardIsOpen) {
    open();
    const Walkthrough walkthrough = Walkthrough::parse(solution, "vault");
    Walk walk(*stage, walkthrough);
    int cardsSeen = 0;
    // noteShown adds 1 for a call made while the card is really up, so a call too early or a
    // second one would change the sum.
    walk.whileCardOpen = [&] { cardsSeen += InGameUI::noteShown(); };
    walk.play();
    EXPECT_EQ(cardsSeen, 1);
}

// So that a picture can be taken of how far a pull has come before the finger lifts, which is gone once it has.
TEST_F(WalkTest, ADragIsSeenAtEachCornerAndAHoldAtItsEndWithTheFingerDown) {
    alsoProcess = [](InteractionEventType type) {
        // The lever springs back to its foot unless it was pulled all the way.
        if (type == InteractionEventType::DragEnd && element("lever")->commited < 1)
            stateSet(element("lever"), 0, true);
    };
    open();
    const Walkthrough walkthrough = Walkthrough::parse(
        solutionWith("drag lever 0 1.5", "drag lever 0 0.4 0 -0.2\nhold lever 0.3\ndrag lever 0 1.5"), "vault");
    Walk walk(*stage, walkthrough);
    List<std::pair<int, float>> seen;
    walk.whileHeld = [&](int leg) {
        EXPECT_TRUE(Input::held());
        seen.push_back({leg, element("lever")->current});
    };
    EXPECT_EQ(walk.play().summary(), success);
    ASSERT_EQ(seen.size(), 4);
    // The legs add up: 0.4 up and 0.2 down leave the lever at 0.2. Let go there, it springs back,
    // so the hold finds it at 0. The last pull of 1.5 goes past the top and stops at 1.
    const std::pair<int, float> wanted[] = {{1, 0.4f}, {2, 0.2f}, {1, 0}, {1, 1}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(seen[i].first, wanted[i].first) << i;
        EXPECT_NEAR(seen[i].second, wanted[i].second, 0.01f) << i;
    }
}

TEST_F(WalkTest, ATwoLegDragIsDrawnAtBothCornersWithinItsLines) {
    open();
    // The two legs add up to the 1.5 of the original pull, so the level can still be finished.
    const Walkthrough walkthrough = Walkthrough::parse(solutionWith("0 1.5", "0 0.75 0 0.75"), "vault");
    Walk walk(*stage, walkthrough);
    // Only the drag's line, the seventh, which is the fifth step.
    const WalkOptions options{.shots = Files::join(Device::dataFolder, "pictures"), .firstLine = 7, .lastLine = 7};
    EXPECT_EQ(playWithPictures(walk, options).summary(), success);
    Offscreen::close();
    for (const char* name : {"step005-leg1", "step005-leg2", "step005"})
        EXPECT_TRUE(Files::exists(Files::join(options.shots, std::string(name) + ".png"))) << name;
    // There are only two corners, and the zoom's tap and the note's card, steps 4 and 3, lie
    // outside the chosen line.
    for (const char* name : {"step005-leg3", "step004", "step003card"})
        EXPECT_FALSE(Files::exists(Files::join(options.shots, std::string(name) + ".png"))) << name;
}

TEST_F(WalkTest, ATargetThatAPersonCouldNotPressIsRefused) {
    // The camera stands at z = -20, so an object at -30 is behind it and one of size 4 at -20
    // encloses it. The wall belongs to no group and merely hides the target, while the lid, which
    // has the default groups, takes the press itself.
    const std::pair<const char*, const char*> cases[] = {
        {R"(thing "it" {}, thing "wall" { at = {0, 0, -3}, size = 3, groups = {} })", "it is hidden behind wall"},
        {R"(thing "it" {}, thing "lid" { at = {0, 0, -3}, size = 3 })", "it loses the press to lid"},
        {R"(thing "it" { at = {20, 0, 0} })", "it is off screen, at viewport (1.52, 0.50)"},
        {R"(thing "it" { at = {0, 0, -30} })", "behind the camera"},
        {R"(thing "it" { at = {0, 0, -20}, size = 4 })", "inside its collider"},
        {R"(thing "it" { at = {1.1, -15.3, 0}, size = 0.2 })", "it is under the interface's slot"},
        {R"(thing "it" { at = {0, 0, 200} })", "it is too small for a finger"},
        {R"(thing "it" { solid = false })", "it has no collider"},
    };
    for (const auto& [objects, complaint] : cases) {
        open(objects);
        EXPECT_THAT(walk("\ntap it"), AllOf(StartsWith("vault:2: tap it: from camMain, "), HasSubstr(complaint)));
    }
}

TEST_F(WalkTest, TheFingerFindsWhatAPersonWould) {
    // The finger must press beside a post that covers the middle, through glass, and through an
    // ornament that is the target's own child. It must find the grip that forwards its presses to
    // a target without a collider, and the part still on screen of a bar that reaches from x = 8
    // to 16.
    const char* scenes[] = {
        R"(thing "it" { size = 3 }, thing "post" { at = {0, 0, -3}, size = {1, 9, 1}, groups = {} })",
        R"(thing "it" {}, thing "pane" { at = {0, 0, -3}, size = 3, groups = {}, material = { shader = "Glass" } })",
        R"(thing "it" { thing "ornament" { at = {0, 0, -3}, size = 3, groups = {} } })",
        R"(thing "it" { solid = false }, thing "grip" { at = {4, 0, 0}, tags = { {"fw", "it"} } })",
        R"(thing "it" { at = {12, 0, 0}, size = {8, 1, 1} })",
        R"(thing "it" { size = 0.05 })",
    };
    int taps = 0;
    alsoProcess = [&](InteractionEventType type) {
        // Counts only a release that the game gives to the target, so a press that lands on
        // something else leaves the count at 0.
        taps += type == InteractionEventType::Up && element("it")->focused;
    };
    for (const char* objects : scenes) {
        open(objects);
        // Reset after opening, so that only what play does is counted.
        taps = 0;
        EXPECT_NO_THROW(play("tap it")) << objects;
        EXPECT_EQ(taps, 1) << objects;
    }
}

TEST_F(WalkTest, DragsAndTurnsAreExactEvenAtTheEdgeOfTheScreen) {
    Vector2 dragged;
    ElementRef droppedOn;
    alsoInit = [] {
        CameraControls::setElementAxis(element("dial"), Vector3::back, RepeatMode::Clamp, -5, 5);
        element("camVault")->cameraType = CameraType::LookX100;
    };
    alsoProcess = [&](InteractionEventType type) {
        if (element("dial")->focused) dragRotate(type, element("dial"));
        // Read when the drag ends, because by then difference spans all of its legs.
        if (type != InteractionEventType::DragEnd) return;
        dragged = -CameraControls::difference.xy();
        droppedOn = CameraControls::hitObject;
    };
    open(R"(thing "dial" { at = {8, 0, 0}, size = 3 })");

    play("drag lock 1 0.5 -2.25 1");
    // The legs 1, 0.5 and -2.25, 1 add up to -1.25, 1.5.
    EXPECT_THAT(dragged, IsNear(Vector2{-1.25f, 1.5f}, 1e-3f));
    play("drag lock to left right");
    // With two targets the finger passes over left and is lifted on right.
    EXPECT_EQ(droppedOn, element("right"));
    play("turn dial 11/8\nturn dial -1/4");
    // 11/8 forward and 1/4 back make 9/8. The axis is clamped at five turns either way, so the
    // value can go beyond 1 without wrapping.
    EXPECT_NEAR(element("dial")->commited, 1.125f, 1e-3f);
    // The zoom is usable only once the code is solved, and it is camVault that was given a camera
    // that can be turned.
    play("quest Code\ntap left right zoom\nlook -1.5 0");
    EXPECT_NEAR(CameraControls::escapeCamera->commitedAxisX, 30, 0.05f);
}

// The game lets go of a press while it shows something else; the finger, which cannot know, goes on circling where
// it saw the hub instead of chasing it into the other view.
TEST_F(WalkTest, ATurnGoesOnAboutTheHubItSawWhenTheViewIsTakenAway) {
    alsoInit = [] { CameraControls::setElementAxis(element("dial"), Vector3::back, RepeatMode::Clamp, -5, 5); };
    alsoProcess = [](InteractionEventType type) {
        const ElementRef dial = element("dial");
        if (dial->focused) dragRotate(type, dial);
        // The stamp on the gate makes this happen once; without it the camera would be called
        // again in each later event while the dial stays beyond a quarter.
        if (dial->current > 0.25f && !wasStamped(element("gate"))) {
            stampNow(element("gate"), 1);
            CameraControls::showActionCamera(element("camVault"), 1, 0, 0.5f);
        }
    };
    open(R"(thing "dial" { at = {0, -8, 0}, size = 3 }, thing "gate" { solid = false })");

    EXPECT_NO_THROW(play("turn dial 1/2"));
    // The press was lost at a quarter, so the dial stays there although the finger completes its
    // half turn.
    EXPECT_NEAR(element("dial")->commited, 0.25f, 0.05f);
}

TEST_F(WalkTest, WaitsForDelayedAndSlowRunsButNotForWhatNeverStops) {
    alsoProcess = [](InteractionEventType type) {
        // Swings between 0.1 and 0.9 for as long as the level runs, so a walk that waited for it
        // would never go on.
        stateSet(element("buoy"), 0.5f + 0.4f * std::sin(LevelTime::time), true);
        // Held at its bound by a run that starts anew every frame, as a puzzle holds its buttons up.
        unstamp(element("rest"));
        stampNow(element("rest"), -5);
        if (type == InteractionEventType::Up && element("lock")->focused) stampNow(element("gate"), 0.125f, 2);
    };
    open(R"(thing "gate" { solid = false }, thing "buoy" { solid = false }, thing "rest" { solid = false })");

    play("tap lock");
    // Nothing runs between play and this line, so the walk itself must have waited for the gate's
    // run to end.
    EXPECT_EQ(element("gate")->current, 1);
    const double before = Time::now();
    play("tap right");
    // The buoy and the rest are still moving, and must not hold up the next step.
    EXPECT_LT(Time::since(before), 1.5f);
}

// A wheel that turns a quarter a second, and stops for half a second when it is tapped; a dial that a tap on `right`
// sends on a quarter, or that turns slowly by itself. The turns at which `right` and the wheel were tapped are noted.
class TurnWatchTest : public WalkTest {
protected:
    TurnWatchTest() {
        // Both hooks are set before open, at the end of this constructor, because open already
        // runs the first of them. The wheel starts at half a turn.
        alsoInit = [] {
            for (const char* name : {"wheel", "dial"})
                CameraControls::setElementAxis(element(name), Vector3::forward, RepeatMode::Repeat);
            stateSet(element("wheel"), 0.5f, true);
        };
        alsoProcess = [this](InteractionEventType type) {
            const ElementRef wheel = element("wheel"), dial = element("dial");
            if (type == InteractionEventType::Update) {
                heldFor -= Time::deltaTime;
                // At a quarter turn a second the wheel is back at the same place every 4 s. A tap
                // sets heldFor to 0.5, and the wheel stands still until that has run down.
                if (turning && heldFor <= 0) stateOffset(wheel, Time::deltaTime * 0.25f, true);
                if (dialTurns) stateOffset(dial, Time::deltaTime * 0.1f, true);
            }
            if (type != InteractionEventType::Up) return;
            if (element("right")->focused) {
                rightTappedAt.push_back(wheel->current);
                stateOffset(dial, 0.25f, true);
            }
            if (wheel->focused) {
                // Also notes whether the wheel was still stopped by an earlier tap, before the
                // stop is renewed.
                wheelTappedAt.push_back({wheel->current, heldFor > 0});
                heldFor = 0.5f;
            }
        };
        open(R"(thing "wheel" { at = {3, -8, 0}, size = 2 }, thing "dial" { at = {-3, -8, 0}, size = 2 })");
    }

    bool turning = true, dialTurns = false;
    float heldFor = 0;
    List<float> rightTappedAt;
    List<std::pair<float, bool>> wheelTappedAt;
};

TEST_F(TurnWatchTest, ATapWaitsUntilTheWatchedThingComesToItsTurn) {
    // The finger is down for a tenth of a second, and the tap counts as it lifts.
    const auto near = [](float turn, float wanted) { return std::abs(repeat(turn - wanted + 0.5f, 1) - 0.5f) < 0.04f; };
    play("tap right when wheel at 7/8 or 1/8");
    play("tap right when wheel at 1/4");
    // An assertion, since the next lines read both entries.
    ASSERT_EQ(rightTappedAt.size(), 2);
    EXPECT_TRUE(near(rightTappedAt[0], 0.875f) || near(rightTappedAt[0], 0.125f)) << rightTappedAt[0];
    EXPECT_TRUE(near(rightTappedAt[1], 0.25f)) << rightTappedAt[1];
    // Two taps on right, each sending the dial on by a quarter.
    EXPECT_EQ(element("dial")->current, 0.5f);
}

TEST_F(TurnWatchTest, TapsUntilTheOtherThingShowsItsTurn) {
    play("tap right until dial at 3/4");
    // From 0 the dial needs three quarters. The second time it already stands at 3/4, so no
    // further tap is made.
    EXPECT_EQ(rightTappedAt.size(), 3);
    play("tap right until dial at 3/4");
    EXPECT_EQ(rightTappedAt.size(), 3);
}

// As a stone that springs back is kept in: tapped each time it comes back, and never while it is held.
TEST_F(TurnWatchTest, ARunOfTapsTapsAgainEachTimeTheThingComesBackToItsTurn) {
    dialTurns = true;
    play("tap wheel at 0 until dial at 1/2");
    // The dial makes a tenth of a turn a second, so this tolerance is about a third of a second.
    EXPECT_NEAR(element("dial")->current, 0.5f, 1.0f / 32);
    // The dial takes 5 s to its half turn and the wheel only 2 s from 0.5 to 0, which leaves time
    // for a second tap.
    EXPECT_GE(wheelTappedAt.size(), 2);
    for (const auto& [turn, held] : wheelTappedAt) {
        // The distance is measured round the circle: a turn of 0.97 becomes 0.47 after the wrap
        // and so -0.03, close to 0 and not almost a whole turn away.
        EXPECT_NEAR(repeat(turn + 0.5f, 1) - 0.5f, 0, 0.06f);
        EXPECT_FALSE(held);
    }
}

TEST_F(TurnWatchTest, AMomentThatNeverComesFailsWithWhatWasSeen) {
    // Stopped, the wheel stays at the 0.5 it starts with.
    turning = false;
    const std::pair<const char*, const char*> cases[] = {
        {"tap right when wheel at 0", "tap right when wheel at 0: wheel stood at 0.5"},
        {"tap right when wheel at 0", "and did not come to 0 in 20 s"},
        {"tap right until wheel at 0", "and did not come to 0 after 24 taps"},
        {"tap right when lever at 1", "lever turns about no axis of its own"},
    };
    for (const auto& [line, complaint] : cases) {
        EXPECT_THAT([&] { play(line); }, ThrowsMessage<Failure>(HasSubstr(complaint))) << line;
    }
    turning = true;
    // Right moves the dial by quarters, so it never shows an eighth. The wheel allows one tap
    // every 4 s, about 22 in 90 s, so the time runs out before the 24 taps do.
    EXPECT_THAT([&] { play("tap right when wheel at 0 until dial at 1/8"); },
                ThrowsMessage<Failure>(HasSubstr("did not come to 0.125 in 90 s")));
}

TEST_F(WalkTest, RestoresExposeStateThatIsNotSavedUnlessTheStepsAreUnbroken) {
    // The count that left sets is now lost at the restore before right is tapped. In the second
    // walk both taps stand in an unbroken block, with no restore between them.
    savesCode = false;
    open();
    EXPECT_THAT(walk(solution, true), HasSubstr("Code is still open"));
    open();
    EXPECT_EQ(walk(solutionWith("tap left right", "unbroken\ntap left right\nend"), true), success);
}

TEST_F(WalkTest, AnErrorInTheGameFailsTheStep) {
    alsoProcess = [](InteractionEventType) {
        if (element("right")->focused) raiseAbsent();
    };
    open();
    EXPECT_THAT(walk(solution), StartsWith("vault:2: tap right: the game reported"));

    // This error comes up while the level is being opened, before any step, so it is thrown from
    // open itself and not returned as text by walk.
    alsoInit = [] { CameraControls::registerElement("nowhere"); };
    EXPECT_THAT([&] { open(); }, ThrowsMessage<Failure>(HasSubstr("bad name: nowhere")));
}

}  // namespace
}  // namespace vellaro::Lab
