// The lab's other ways of finding fault with a level.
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
