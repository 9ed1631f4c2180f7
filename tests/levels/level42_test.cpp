#include <bit>
#include <string>

#include "engine/camera_stack.h"
#include "engine/level_base.h"
#include "engine/level_flow.h"
#include "engine/pointer.h"
#include "tests/support/played_level.h"

namespace vellaro {
namespace {

using LevelBase::wasStamped;

TEST(Level42, TheGateOpensOnlyOnceBothPulleysAreUp) {
    PlayedLevel level(42);
    level.play("drag leftPulley -0.6 0");
    EXPECT_NEAR(level["leftPulley"]->current, 0.45f, 0.02f);
    EXPECT_FALSE(wasStamped(level["leftPulley"]));

    level.play("drag rightPulley 1.4 0");
    EXPECT_FLOAT_EQ(level["rightPulley"]->current, 1);
    EXPECT_FALSE(wasStamped(level["doorStart"]));
    EXPECT_FALSE(level["courtyardZoom"]->usable);

    level.play("drag leftPulley -0.2 0");
    EXPECT_TRUE(wasStamped(level["doorStart"]));
    EXPECT_TRUE(level["courtyardZoom"]->usable);
}

// Ring 2 starts slid out, so the disc's first climb ends under ring 3.
TEST(Level42, TheDiscClimbsPastTheRingsThatAreOutAndNoRingStopsItFromBelow) {
    PlayedLevel level(42);
    level.playUntil("DiscPuzzle");
    const ElementRef mover = level["ringMover"];
    EXPECT_FLOAT_EQ(mover->current, 0.005f);

    level.play("drag sliderRing1 -1.5 0");
    EXPECT_FLOAT_EQ(mover->current, 0.365f);

    level.play("drag sliderRing1 1.5 0\n drag sliderRing2 -1.5 0\n drag sliderRing3 -1.5 0");
    EXPECT_FLOAT_EQ(mover->current, 0.545f);
    EXPECT_FALSE(wasStamped(level["doorRight2"]));

    level.play("drag sliderRing4 1.5 0");
    EXPECT_FLOAT_EQ(mover->current, 1);
    EXPECT_TRUE(level["insideRightZoom"]->usable);
}

// What presses from the present viewpoint at an element and around it reach. Walls stop none of them.
List<ElementRef> pressedAround(ElementRef element) {
    const Vector3 eye = CameraControls::getCurrentCamera()->gameObject->position();
    const Vector3 middle = element->gameObject->position();
    List<ElementRef> reached;
    for (const Vector3 offset : {Vector3::zero, {0, 0.5f, 0}, {0, -0.5f, 0}, {0, 0, 0.5f}, {0, 0, -0.5f}})
        reached.push_back(CameraControls::elementUnder({eye, (middle + offset - eye).normalized()}));
    return reached;
}

// The outer door covers the rings until the disc is in, and the cupboard covers the small door until the columns are
// set.
TEST(Level42, TheRingsAndTheKeysDoorCannotBeReachedBeforeTheirTime) {
    PlayedLevel level(42);
    level.playThrough("OpenDoor");
    level.play("tap courtyardZoom\n tap item_Weight\n look -4 0\n tap rightDoorZoom");
    for (const ElementRef ring :
         {level["sliderRing1"], level["sliderRing2"], level["sliderRing3"], level["sliderRing4"]}) {
        for (const ElementRef reached : pressedAround(ring)) EXPECT_EQ(reached, level["doorRight1"]) << ring->name;
    }

    level.play("use Weight weightPlace\n drag sliderRing1 -1.5 0\n drag sliderRing3 -1.5 0\n drag sliderRing4 1.5 0");
    level.play("tap insideRightZoom");
    for (const ElementRef reached : pressedAround(level["portalSmallDoor"]))
        EXPECT_TRUE(reached == level["hintDoorLeft"] || reached == level["hintDoorRight"]) << reached->name;
}

TEST(Level42, TheStairsLeadUpOnlyWhenEachBlockIsAStepAboveTheLast) {
    PlayedLevel level(42);
    level.playThrough("OpenDoor");
    level.play("tap courtyardZoom\n look -1.5 0\n tap upStairsZoom");
    level.play("drag lever3Help 1 0\n drag lever2Help 1 0\n drag lever1Help 1 0\n back\n look 1.5 0\n tap stairsZoom");
    EXPECT_EQ(CameraControls::getCurrentCamera(), level["camCourtyard"]);

    level.play("look -1.5 0\n tap upStairsZoom\n drag lever2Help 1 0\n drag lever1Help 1 0\n drag lever1Help 1 0");
    level.play("back\n look 1.5 0\n tap stairsZoom");
    EXPECT_EQ(CameraControls::getCurrentCamera(), level["camPortal"]);
}

// Legs of one unit down and up, on a finger that stays above the column's top.
std::string pumping(int legs) {
    std::string steps = "drag column3 0 3.5";
    for (int leg = 0; leg < legs; ++leg) steps += leg % 2 ? " 0 1" : " 0 -1";
    return steps;
}

// Held at the top of its way, the column no longer moves, but the finger's travel still counts.
TEST(Level42, PumpingTheThirdColumnCountsTheFingersTravelEvenAtTheTop) {
    PlayedLevel level(42);
    level.playThrough("OpenDoor");
    level.play("tap courtyardZoom\n look 1.5 0");
    level.play(pumping(36));
    EXPECT_FLOAT_EQ(level["column3"]->current, 1);
    EXPECT_NEAR(level["doorSecret"]->current, 0.025f * (3.5f + 36 - 30), 0.03f);
    EXPECT_FALSE(level["note3"]->usable);

    level.play(pumping(20));
    EXPECT_TRUE(wasStamped(level["doorSecret"]));
    EXPECT_TRUE(level["note3"]->usable);
}

float glassFilled() {
    const ObjectRef glass = CameraControls::levelContainer->object().descendant("pumpGlass");
    return glass->activeSelf() ? glass->localScale().y : 0;
}

// The glass by the columns shows the pumping from the first stroke, a restored level shows it as it was, and once the
// hatch has opened it stays full.
TEST(Level42, TheGlassFillsAsTheThirdColumnIsPumpedAndIsFullOnceTheHatchOpens) {
    PlayedLevel level(42);
    level.playThrough("OpenDoor");
    level.play("tap courtyardZoom\n look 1.5 0");
    EXPECT_EQ(glassFilled(), 0);

    level.play(pumping(8));
    EXPECT_NEAR(glassFilled(), (3.5f + 8) / 56, 0.02f);
    level.resume();
    EXPECT_NEAR(glassFilled(), (3.5f + 8) / 56, 0.02f);

    level.play(pumping(60));
    ASSERT_TRUE(wasStamped(level["doorSecret"]));
    level.resume();
    EXPECT_FLOAT_EQ(glassFilled(), 1);
}

bool portalEffectShows() {
    return CameraControls::levelContainer->object().descendant("portalV3Effect")->activeInHierarchy();
}

TEST(Level42, ARestoredPortalWithItsKeyInShowsItsEffect) {
    PlayedLevel level(42);
    EXPECT_FALSE(portalEffectShows());
    level.playThrough("RaiseStepsAndUseKey");
    level.resume();
    EXPECT_TRUE(portalEffectShows());
}

// The block is the intro's flag (offset 0), the mover's speed (1) and the pumped travel (5).
TEST(Level42, ASpeedOrAPumpingThatPlayCannotReachMakesTheSaveUnreadable) {
    const struct {
        const char* what;
        int offset;
        float value;
    } faults[] = {
        {"a mover that runs backwards", 1, -0.5f},
        {"a mover faster than its way lets it grow", 1, 4},
        {"less than no pumping", 5, -1},
        {"more pumping than a finger can do", 5, 101},
    };
    PlayedLevel level(42);
    EXPECT_FALSE(level.refusesSaveWith(5, std::bit_cast<int>(20.0f)));
    for (const auto& fault : faults)
        EXPECT_TRUE(level.refusesSaveWith(fault.offset, std::bit_cast<int>(fault.value))) << fault.what;
}

}  // namespace
}  // namespace vellaro
