/*
 * Starts small levels from text and checks how elements are registered, posed, heard and marked. A
 * test fetches its records with element, changes their fields or calls stateSet and stampNow, and
 * then lets step or run pass some frames, because pose, sounds and laser length are read after a
 * frame has applied them. The first test needs no level, since sampleFrame works on a bare list.
 */
#include "engine/audio/audio_lib.h"
#include "engine/fake_focus.h"
#include "platform/scene/mesh.h"
#include "tests/support/level_test.h"

namespace vellaro {
namespace {

using namespace CameraControls;
using namespace LevelBase;

using ElementTest = LevelTest;

// With four frames, 0.3 stands for position 0.3 * 4 = 1.2, a fifth of the way from frame 1 to
// frame 2, hence 12. From 0.75 on there is no next frame to blend with, so 30 stays, and values
// outside 0 to 1 are clamped.
TEST(SampleFrame, ReachesFrameKAtKOverNAndHoldsTheLast) {
    List<ObjectFrame> frames(4);
    for (int k = 0; k < frames.size(); ++k) frames[k].position.x = 10.0f * k;
    const Vector2 cases[] = {{-1, 0}, {0.25f, 10}, {0.3f, 12}, {0.75f, 30}, {0.9f, 30}, {1, 30}, {7, 30}};
    for (const auto [value, x] : cases) EXPECT_NEAR(sampleFrame(frames, value).position.x, x, 1e-4f) << value;
    frames.resize(1);
    EXPECT_EQ(sampleFrame(frames, 0.6f).position.x, 0);
}

TEST_F(ElementTest, RegistersByWholePath) {
    startLevel(R"(thing "wall" { thing "door" { groups = {7}, thing "knob" {} } }, thing "door" { groups = {8} })");
    EXPECT_EQ(element("door")->gameObject->parent()->name, "Level");
    EXPECT_EQ(element("door")->instance->groups, List<int>{8});
    EXPECT_EQ(element("wall.door")->instance->groups, List<int>{7});

    element("wall.door")->gameObject->setActive(false);
    // An inactive inner segment does not hide what is below it. The same object may be registered
    // again and then gets a further record at the end of the list, not the one it had.
    const ElementRef again = registerElement("wall.door.knob");
    EXPECT_EQ(again->gameObject, element("wall.door.knob")->gameObject);
    EXPECT_EQ(indexOf(elements, again), 5);

    element("wall")->gameObject->setActive(false);
    // An inactive first segment, no such child, and an object without a record.
    for (const char* path : {"wall.door", "door.knob", "ScreenQuad"}) {
        EXPECT_FALSE(registerElement(path));
        EXPECT_EQ(logged(std::string("Trying to register element with bad name: ") + path), 1);
    }
    while (elementCount() < elementSlots) ASSERT_TRUE(registerElement("door"));
    // With all slots taken, even a path that worked a moment ago yields an empty reference.
    EXPECT_FALSE(registerElement("door"));
}

TEST_F(ElementTest, ShowsItsValueByFramesOrByTurns) {
    startLevel(R"(thing "door" { frames = { {0, 0, 0}, {0, 8, 0} } }, thing "dial" { turn = {0, 90, 0} })");
    const ElementRef door = element("door");
    const ElementRef dial = setElementAxis(element("dial"), Vector3::forward, RepeatMode::Repeat, notANumber, 2);
    // With two frames 0.25 lies halfway between them, so the door stands at y = 4.
    stateSet(door, 0.25f, true);
    // 2.25 turns show as a quarter turn about the dial's own forward axis, on top of its yaw of
    // 90. Right therefore ends as up and forward as world right; in the other order forward would
    // end as up.
    stateSet(dial, 2.25f, true);
    step();
    EXPECT_THAT(door->gameObject->position(), IsNear(Vector3{0, 4, 0}, 1e-5f));
    EXPECT_THAT(dial->gameObject->right(), IsNear(Vector3::up, 1e-5f));
    EXPECT_THAT(dial->gameObject->forward(), IsNear(Vector3::right, 1e-5f));
}

TEST_F(ElementTest, SoundsFollowVisibilityUseAndMotion) {
    script.init = [] {
        const ElementRef block = element("block");
        block->visible = block->usable = false;
        block->soundActivate = block->soundLoop = block->soundSlide = Sound(AudioLib::portalAmbience);
    };
    startLevel(R"(thing "block" {})");
    const ElementRef block = element("block");
    EXPECT_FALSE(block->gameObject->activeSelf());

    block->visible = true;
    // Becoming visible sets off soundActivate alone: the loop waits until the block is usable, the
    // slide until it moves.
    step();
    EXPECT_TRUE(block->soundActivate.isPlaying());
    EXPECT_FALSE(block->soundLoop.isPlaying());
    EXPECT_FALSE(block->soundSlide.isPlaying());

    block->usable = true;
    // At 2 per second the way from 0 to 1 takes half a second, so after 0.4 s the block still
    // moves and 1.5 s later it rests.
    stampNow(block, 2);
    run(0.4f);
    EXPECT_TRUE(block->soundLoop.isPlaying());
    EXPECT_TRUE(block->soundSlide.isPlaying());
    EXPECT_GT(block->soundSlide.source->volume, 0);
    run(1.5f);
    EXPECT_EQ(block->soundSlide.source->volume, 0);
}

TEST_F(ElementTest, LaserKeepsItsLastCastUntilSomethingInvalidatesIt) {
    startLevel(R"(thing "beam" { solid = false, scale = 2 }, thing "mirror" { at = {20.5, 0, 0} })");
    const ElementRef beam = element("beam"), mirror = element("mirror");
    // The laser stretches the beam along x, where a scale of 2 stands for 100 units, so this turns
    // the scale back into a length.
    const auto length = [&] { return step(), beam->gameObject->localScale().x / 2 * 100; };

    beam->laserMaxLength = 10;
    EXPECT_EQ(length(), 100) << "no laser yet";
    beam->laserMaxLength = 60;
    // The mirror's near face is half a unit before its centre, at 20, and the hit effect sits
    // another 0.15 before that.
    EXPECT_NEAR(length(), 20, 1e-3f);
    EXPECT_EQ(beam->laserHit, mirror);
    EXPECT_THAT(beam->laserHitEffect->position(), IsNear(Vector3{19.85f, 0, 0}, 1e-3f));

    mirror->gameObject->setPosition({30.5f, 0, 0});
    EXPECT_NEAR(length(), 20, 1e-3f);
    invalidateLaserCache();
    EXPECT_NEAR(length(), 30, 1e-3f);

    // With this flag the mirror's own move is enough to renew the cast, without a call of
    // invalidateLaserCache. Nine units up it is out of the way, and the beam takes its full 60.
    mirror->invalidateLaser = true;
    mirror->gameObject->setPosition({30, 9, 0});
    EXPECT_NEAR(length(), 60, 1e-3f);
    EXPECT_FALSE(beam->laserHit);
    EXPECT_FALSE(beam->laserHitEffect->activeSelf());
}

TEST_F(ElementTest, FakeFocusMarksOnlyWhatCanBePressed) {
    startLevel(R"(thing "lever" {}, thing "spot" { at = {3, 0, 0}, solid = false }, thing "far" { groups = {2} })");
    FakeFocusAllObjects();
    const ObjectRef earlier = clonedObjects.front();
    // A second call replaces the clones of the first, whose reference goes empty. The one in group
    // 2 gets no clone, which leaves two.
    FakeFocusAllObjects();
    EXPECT_FALSE(earlier);
    ASSERT_EQ(clonedObjects.size(), 2);
    EXPECT_EQ(clonedObjects[0]->localScale(), Vector3::all(1.01f));
    EXPECT_EQ(clonedObjects[1]->position(), (Vector3{3, 0, 0}));
    EXPECT_EQ(clonedObjects[1]->get<MeshRenderer>()->currentMaterial().name, "FakeFocus");
}

}  // namespace
}  // namespace vellaro
