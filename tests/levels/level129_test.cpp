/*
 * Tests level 129 mostly through the finger: turning spheres, tapping triangles and watching how
 * they look while held. The fixture brings the player before the spheres and shares one level and
 * one finger between press, slide and release, which have to come in that order. Positions for the
 * finger are projected through the main camera when they are needed, so the right view must be
 * open first. Other tests patch the saved block or play a wrong button.
 */
#include "tests/support/played_level.h"

#include "lab/finger.h"
#include "platform/scene/camera.h"
#include "platform/scene/mesh.h"

namespace vellaro {
namespace {

Vector2 pixelOf(ElementRef element) { return Camera::main()->worldToScreen(element->gameObject->position()).xy(); }

// The sphere's own angle, which the puzzle turns.
float angleOf(ElementRef sphere) { return sphere->gameObject->eulerAngles().z; }

float glowOf(ElementRef sphere) { return sphere->gameObject->get<MeshRenderer>()->material().getFloat("_Highlight"); }

class Level129Spheres : public ::testing::Test {
protected:
    void SetUp() override {
        level.playUntil("SolveSpherePuzzle");
        level.play("tap zoomMiniTower");
    }

    // A press on the sphere, above its middle by `radius` of the screen's width.
    Vector2 pressAbove(ElementRef sphere, float radius) {
        // The screen is 720 pixels wide here, so a radius of 0.12 presses 86.4 pixels above the
        // middle. The pixel is returned for the slide that starts from it.
        const Vector2 hub = pixelOf(sphere);
        const Vector2 pixel = hub + Vector2{0, radius * 720};
        finger.press(pixel);
        return pixel;
    }

    // Declared before the finger, which is built from this level's stage and is destroyed first.
    PlayedLevel level{129};
    Lab::Finger finger{level.stage};
};

TEST_F(Level129Spheres, ASphereFollowsTheFingerRoundItsMiddle) {
    const ElementRef sphere = level["miniTowerSphere1"];
    ASSERT_NEAR(angleOf(sphere), 40, 0.01f);

    // The finger's first few pixels already turn it, the right way.
    const float atRest = glowOf(sphere);
    const Vector2 pixel = pressAbove(sphere, 0.12f);
    finger.slide({pixel + Vector2{-6, 0}}, 0.05f);
    const float nudged = angleOf(sphere);
    EXPECT_GT(glowOf(sphere), atRest) << "a held sphere glows, so that even a tap shows";
    // At the top of the circle, 6 pixels to the left are an arc of 6 / 86.4 radians, about 4
    // degrees, so the sphere goes from 40 to about 44. Moving left there raises the angle.
    EXPECT_NEAR(nudged, 40 + 6.0f / (0.12f * 720) * radiansToDegrees, 0.5f);

    // However far out the finger goes, a sixth of a turn about the hub is a sixth of a turn of the sphere.
    finger.circle([&] { return pixelOf(sphere); }, 1.0f / 6, 0.5f);
    EXPECT_NEAR(angleOf(sphere), nudged + 60, 0.5f);
    finger.release();
    level.stage.settle();
    EXPECT_NEAR(angleOf(sphere), 100, 0.01f) << "comes to rest on the nearest mark";
    EXPECT_FLOAT_EQ(glowOf(sphere), atRest);
    EXPECT_TRUE(sphere->usable);
}

TEST_F(Level129Spheres, TheLowerSphereIsBarredUntilTheUpperStandsUpright) {
    const ObjectRef latch = level["miniTower"]->gameObject->child("sphereLatch");
    EXPECT_NEAR(latch->localEulerAngles().z, 0, 0.01f);

    // A ninth of a turn is 40 degrees, so the upper sphere goes from 40 to 0 and stands upright.
    // The latch answers with a quarter turn, read as 270 because angles are given from 0 to 360.
    level.play("turn miniTowerSphere1 -1/9");
    EXPECT_TRUE(level["miniTowerSphere2"]->usable);
    EXPECT_NEAR(latch->localEulerAngles().z, 270, 0.01f);

    // The bar follows the spheres' state, so a restored level shows it open too.
    level.resume();
    level.stage.settle();
    EXPECT_NEAR(level["miniTower"]->gameObject->child("sphereLatch")->localEulerAngles().z, 270, 0.01f);
}

TEST(Level129, ASaveWithAnImpossibleBoardIsRefused) {
    const struct {
        const char* what;
        int offset, value;
    } faults[] = {
        {"more pieces than the board has", 33, 10},
        {"a cell below the board", 37, 9},
        {"a fourth return spot", 37, -5},
        {"a piece that is neither plain nor sliding", 261, 1},
        {"a step beyond the note's secret", 433, 3},
    };
    for (const auto& fault : faults) {
        PlayedLevel level(129);
        EXPECT_TRUE(level.refusesSaveWith(fault.offset, fault.value)) << fault.what;
    }
    // The note's step may be 2, so the table's 3 is the first value past the end.
    EXPECT_FALSE(PlayedLevel(129).refusesSaveWith(433, 2));
}

TEST(Level129, ATriangleOutOfTurnSwitchesEveryButtonOff) {
    PlayedLevel level(129);
    level.playUntil("SolveBasementPuzzle");
    level.play("tap zoomFloorB zoomPuzzleBig puzzleBigButton01");
    ASSERT_EQ(level["puzzleBigButton01"]->current, 1);

    level.play("tap puzzleBigButton10");
    // The button pressed rightly before goes dark as well, not just the wrong one.
    EXPECT_EQ(level["puzzleBigButton01"]->current, 0);
    EXPECT_EQ(level["puzleBigTriangle2"]->current, 0);
}

TEST(Level129, ATriangleDipsWhenItIsTapped) {
    PlayedLevel level(129);
    level.playUntil("SolveBasementPuzzle");
    level.play("tap zoomFloorB zoomPuzzleBig");
    const ElementRef triangle = level["puzleBigTriangle3"];
    // Rest position and size are read before the press, as the values that the triangle must
    // return to exactly.
    const float rest = triangle->gameObject->localPosition().z;
    // Seen from straight ahead, a dip alone hardly shows.
    const auto width = [&] { return triangle->gameObject->localScale().x; };
    const float size = width();

    Lab::Finger finger(level.stage);
    finger.press(pixelOf(triangle));
    EXPECT_GT(triangle->gameObject->localPosition().z, rest + 0.1f);
    EXPECT_LT(width(), 0.9f * size);
    finger.release();
    // Read right after the release, with no time run in between: the dip must outlast a quick tap
    // and be gone half a second later.
    EXPECT_GT(triangle->gameObject->localPosition().z, rest + 0.1f) << "gone before the eye sees it";
    level.stage.run(0.5f);
    EXPECT_EQ(triangle->gameObject->localPosition().z, rest);
    EXPECT_EQ(width(), size);
    EXPECT_EQ(triangle->current, 0) << "a tap lights nothing";
}

}  // namespace
}  // namespace vellaro
