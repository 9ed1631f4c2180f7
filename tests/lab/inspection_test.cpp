// The lab's other ways of finding fault with a level.
#include "lab/feel.h"
#include "lab/monkey.h"
#include "lab/scene_check.h"
#include "lab/viewpoints.h"
#include "platform/render/pictures.h"
#include "platform/scene/camera.h"
#include "tests/lab/vault_test.h"

namespace vellaro::Lab {
namespace {

using namespace ::testing;

using InspectionTest = VaultTest;

TEST_F(InspectionTest, TheSceneCheckFindsMissingMeshesAndBuriedViewpoints) {
    open();
    EXPECT_THAT(sceneFaults(), IsEmpty());

    alsoInit = [] {
        element("glow")->animateMaterialTo = 1;
        LevelBase::itemAltObjects[0] = element("ghost");
    };
    open(R"(thing "glow" { solid = false }, thing "ghost" { solid = false },
            thing "rock" { at = {0, 0, 90}, size = 8 }, thing "ledge" { at = {2, 0, 90}, size = 2 },
            view "camBuried" { at = {0, 0, 90} }, view "camViaRock" { at = {0, 0, 90} }, view "camBeside" { at = {0, 0, 85} })");
    EXPECT_THAT(sceneFaults(), UnorderedElementsAre(StartsWith("glow is highlighted"), StartsWith("ghost is an item"),
                                                    "camBuried at (0.0, 0.0, 90.0) is inside rock"));
}

TEST_F(InspectionTest, TheSceneCheckFindsANameGivenTwice) {
    open(
        R"(view "camTwice" { at = {0, 0, 85} }, view "camTwice" { at = {0, 0, 80} }, view "camOnce" { at = {0, 0, 75} })");
    EXPECT_THAT(sceneFaults(), ElementsAre("camTwice names 2 objects; the script takes the first"));
}

TEST_F(InspectionTest, TheSceneCheckFindsItemsThatStandOutOfTheirSlots) {
    const auto run = [&](float seconds) { stage->run(seconds); };
    // Without a pose of its own the key fills a ball wider than the ring.
    open().settle();
    EXPECT_THAT(itemFaults(run), ElementsAre(StartsWith("Key stands out of its slot")));
    EXPECT_THAT(CameraControls::inventory, Each(Eq(std::nullopt)));

    alsoInit = [] { LevelBase::itemTransforms = {ItemTransformOffset(0, 0, 0, 0, 0, 0, 0.2f)}; };
    open().settle();
    EXPECT_THAT(itemFaults(run), IsEmpty());
}

TEST_F(InspectionTest, TheFeelMeasuresHowADragFollowsAndNamesTheTapsThatShowNothing) {
    open();
    Feel feel(*stage);
    const Walkthrough walkthrough = Walkthrough::parse(solution, "vault");
    Walk walk(*stage, walkthrough);
    walk.beforeStep = [&](const Step& step) { feel.begin(step); };
    walk.afterStep = [&](const Step&) { feel.end(); };
    walk.play();

    List<std::string> unanswered;
    std::optional<Gesture> lever;
    for (const Gesture& gesture : feel.gestures()) {
        if (!gesture.answered) unanswered.push_back(gesture.text);
        if (gesture.kind == Step::Kind::Drag) lever = gesture;
    }
    // The right button only lets the zoom be pressed.
    EXPECT_THAT(unanswered, ElementsAre("tap right"));
    ASSERT_TRUE(lever);
    // It rises 3 units, 10 from the camera, for a unit of the finger on the quad 6 units ahead; and with two frames it
    // is at the top at half its value.
    EXPECT_NEAR(lever->gain, 2 * 3 * 6 / 10.0f, 0.25f);
    EXPECT_NEAR(lever->aside, 0, 0.05f);
    EXPECT_LT(lever->leadIn, 0.1f);
}

// A knob that hands its presses to a pull which stays where it is: the finger holds the knob, and the knob is what must
// keep up with it.
TEST_F(InspectionTest, TheFeelFollowsAKnobThatForwardsItsPressesToAStillPull) {
    alsoProcess = [](InteractionEventType type) {
        if (type > InteractionEventType::DragEnd || !element("pull")->focused) return;
        LevelBase::stateOffset(element("knob"), -CameraControls::difference.y, type == InteractionEventType::DragEnd);
    };
    open(R"(thing "pull" { at = {44, 0, 1}, groups = {2} },
            thing "knob" { at = {44, 0, 0}, size = 2, groups = {2}, tags = { {"fw", "pull"} },
                           frames = { {44, 0, 0}, {44, 3, 0} } })");
    Feel feel(*stage);
    std::string text = solution;
    text.insert(text.find("quest Key"), "aside the knob\n drag pull 0 1\n ");
    const Walkthrough walkthrough = Walkthrough::parse(text, "vault");
    Walk walk(*stage, walkthrough);
    walk.beforeStep = [&](const Step& step) { feel.begin(step); };
    walk.afterStep = [&](const Step&) { feel.end(); };
    walk.play();

    std::optional<Gesture> pulled;
    for (const Gesture& gesture : feel.gestures()) {
        if (gesture.text == "drag pull 0 1") pulled = gesture;
    }
    ASSERT_TRUE(pulled);
    EXPECT_EQ(pulled->held, "knob");
    EXPECT_NEAR(pulled->gain, 2 * 3 * 6 / 10.0f, 0.25f);
}

TEST_F(InspectionTest, ATapThatOnlyMovesOrSizesAThingIsAnswered) {
    // The bell dips while it is held and the gong swells after it, neither by its value; the dud does nothing.
    alsoProcess = [](InteractionEventType type) {
        GameObject& bell = *element("bell")->gameObject;
        bell.setLocalPosition({-3, -8, element("bell")->focused ? 0.3f : 0});
        if (type == InteractionEventType::Up && element("gong")->focused)
            element("gong")->gameObject->setLocalScale(Vector3::all(1.2f));
    };
    open(R"(thing "bell" { at = {-3, -8, 0} }, thing "gong" { at = {0, -8, 0} }, thing "dud" { at = {3, -8, 0} })");
    Feel feel(*stage);
    std::string text = solution;
    text.insert(text.find("aside the note"), "aside the bells\n tap bell gong dud\n ");
    const Walkthrough walkthrough = Walkthrough::parse(text, "vault");
    Walk walk(*stage, walkthrough);
    walk.beforeStep = [&](const Step& step) { feel.begin(step); };
    walk.afterStep = [&](const Step&) { feel.end(); };
    walk.play();

    List<std::string> unanswered;
    for (const Gesture& gesture : feel.gestures()) {
        if (!gesture.answered) unanswered.push_back(gesture.text);
    }
    EXPECT_THAT(unanswered, ElementsAre("tap right", "tap dud"));
}

TEST_F(InspectionTest, AViewIsDrawnAsFarAsThePlayerCanTurnIt) {
    alsoInit = [] { element("camMain")->cameraType = CameraType::LookX50; };
    open().settle();
    Player(*stage).perform({.kind = Step::Kind::Look, .legs = {{-3, 0}}});
    stage->run(5);

    const View rightmost = turnedViews(viewpoints().front()).back();
    EXPECT_EQ(rightmost.pose.rotation, CameraControls::mainCamera->object().rotation());
}

TEST_F(InspectionTest, NoViewIsDrawnFromTheEyeOfALensOrThePivotOfACrane) {
    alsoInit = [] {
        element("camLens")->gameObject->add<Camera>().target = Pictures::filled(4, 4, {});
        element("camSwing")->cameraType = CameraType::LookCraneFree2;
        element("camSwing")->cameraCrane = element("camPivot");
    };
    open(
        R"(view "camLens" { at = {0, 9, -20} }, view "camSwing" { at = {0, 9, -30} }, view "camPivot" { at = {0, 9, -40} })");
    List<std::string> names;
    for (const View& view : viewpoints()) names.push_back(view.name);
    EXPECT_THAT(names, Contains("camSwing"));
    EXPECT_THAT(names, Not(Contains("camLens")));
    EXPECT_THAT(names, Not(Contains("camPivot")));
}

// A view that a walk leads to is drawn though its name says it is passed through, and one that the help flies back to
// though it is not called "cam...".
TEST_F(InspectionTest, TheViewsThatThePlayerStandsAtAreDrawnWhateverTheyAreCalled) {
    alsoInit = [] { LevelBase::initMovementSounds({{element("camVault"), element("camDoorVia")}}); };
    open(R"(view "camDoorVia" { at = {0, 9, -20} }, view "camPassVia" { at = {0, 9, -30} },
            view "canHintBack" { at = {0, 9, -40} }, view "candle" { at = {0, 9, -50} })");
    List<std::string> names;
    for (const View& view : viewpoints()) names.push_back(view.name);
    EXPECT_THAT(names, IsSupersetOf({"camVault", "camDoorVia", "canHintBack"}));
    EXPECT_THAT(names, Not(Contains("camPassVia")));
    EXPECT_THAT(names, Not(Contains("candle")));
}

TEST_F(InspectionTest, TheMonkeyFindsAnErrorOffTheWalkthroughsPath) {
    Random random;
    EXPECT_NO_THROW(Monkey(open(), random).play(20));

    alsoProcess = [](InteractionEventType) {
        if (element("lock")->focused && !LevelBase::usingItem(0)) raiseAbsent();
    };
    EXPECT_THAT([&] { Monkey(open(), random).play(60); }, ThrowsMessage<Failure>(HasSubstr("after: ")));
}

}  // namespace
}  // namespace vellaro::Lab
