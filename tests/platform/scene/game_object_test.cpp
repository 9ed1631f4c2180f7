/*
 * Builds small object trees and cameras in code and checks poses, lookup by name or path,
 * destruction, and the way between world and screen. ObjectRef and Handle show whether what they
 * refer to still exists. The camera tests use a field of view of 90 degrees, at which half the
 * view's height equals the distance, so the expected numbers can be worked out by hand.
 */
#include "platform/scene/camera.h"
#include "tests/support/runtime_test.h"

namespace vellaro {
namespace {

using GameObjectTest = RuntimeTest;
constexpr float tiny = 1e-3f;

TEST_F(GameObjectTest, PosesFollowAncestorsAndSurviveAChangeOfParent) {
    GameObject& top = GameObject::create("top");
    GameObject& leaf = GameObject::create("leaf", GameObject::create("middle", top));
    leaf.setLocalPosition({0, 0, 0.01f});
    EXPECT_EQ(leaf.position(), (Vector3{0, 0, 0.01f}));
    top.setLocalScale(Vector3::all(100));
    top.setEulerAngles({0, 90, 0});
    // 0.01 * 100 = 1 ahead of top, and the quarter turn carries forward over to right.
    EXPECT_THAT(leaf.position(), IsNear(Vector3::right, tiny));

    GameObject& other = GameObject::create("other");
    other.setPosition({5, 5, 5});
    other.setEulerAngles({30, 0, 60});
    other.setLocalScale(Vector3::all(4));
    leaf.setParent(other);
    EXPECT_THAT(leaf.position(), IsNear(Vector3::right, tiny));
    EXPECT_THAT(leaf.forward(), IsNear(Vector3::right, tiny));
    // A change of parent keeps the pose in the world: a scale of 100 under a parent of 4 becomes
    // 100 / 4 = 25.
    EXPECT_THAT(leaf.localScale(), IsNear(Vector3::all(25), tiny));
    // leaf is below other by now, so this would close a ring.
    EXPECT_THROW(other.setParent(leaf), GameError);
}

TEST_F(GameObjectTest, FindSkipsWhatIsInactiveAndDestroyTakesTheWholeTree) {
    GameObject& hidden = GameObject::create("hidden");
    const ObjectRef first = GameObject::create("twin", hidden), second = GameObject::create("twin");
    const Handle<Camera> component = first->add<Camera>();
    hidden.setActive(false);
    EXPECT_TRUE(GameObject::find("twin") == second);
    EXPECT_TRUE(hidden.descendant("twin") == first);
    hidden.destroy();
    // The references turn empty at once, before the next step.
    EXPECT_FALSE(first || component);
    step();
    EXPECT_TRUE(Camera::all().empty());
}

// Two falls each hold a system of the same name; the path picks the one under the fall it names, and passes over a
// parent of that name that lacks the rest of the path or keeps it inactive.
TEST_F(GameObjectTest, FindFollowsAPathOfNamesThroughActiveChildren) {
    GameObject& left = GameObject::create("Fall");
    GameObject& right = GameObject::create("Fall");
    GameObject::create("Spray", left);
    GameObject& sleeping = GameObject::create("Mist", left);
    const ObjectRef spray = GameObject::create("Spray", right), mist = GameObject::create("Mist", right);
    const ObjectRef deep = GameObject::create("Drop", *spray);
    sleeping.setActive(false);

    EXPECT_TRUE(GameObject::find("Fall/Mist") == mist);
    // The left fall has a Spray too, but without a Drop, so the search must go on to the right
    // one.
    EXPECT_TRUE(GameObject::find("Fall/Spray/Drop") == deep);
    EXPECT_TRUE(GameObject::find("Fall/Spray") != spray) << "the first fall's spray comes first";
    mist->setActive(false);
    EXPECT_FALSE(GameObject::find("Fall/Mist"));
    EXPECT_FALSE(GameObject::find("Spray/Fall"));
    EXPECT_FALSE(GameObject::find("Fall/"));
}

TEST_F(GameObjectTest, ACamerasRayPassesThroughWhatItShowsAtThatPixel) {
    Camera& camera = GameObject::create("camera").add<Camera>();
    camera.fieldOfView = 90;
    // At distance 5 the view reaches 5 up, so the point lies on the top edge: 360 is the middle of
    // 720, 1280 the full height, and the third number is the depth.
    EXPECT_THAT(camera.worldToScreen({0, 5, 5}), IsNear(Vector3{360, 1280, 5}, tiny));

    camera.viewport = {0.5f, 0.25f, 0.5f, 0.25f};
    camera.object().setPosition({3, 4, 5});
    camera.object().setEulerAngles({20, 130, 10});
    const Vector2 pixel{400, 600};
    EXPECT_THAT(camera.worldToScreen(camera.screenPointToRay(pixel).at(30)).xy(), IsNear(pixel, 0.05f));
}

TEST_F(GameObjectTest, ACameraSeesABoxThatReachesIntoItsViewAndNoOtherBox) {
    Camera& camera = GameObject::create("camera").add<Camera>();
    camera.fieldOfView = 90;
    camera.farPlane = 100;
    camera.object().setPosition({0, 0, -10});
    // Turned to the right, the camera looks along x: a box's x is its depth, and its z + 10 the
    // sideways offset.
    camera.object().setEulerAngles({0, 90, 0});
    const Vector3 size = Vector3::all(2);
    // Boxes reach 1 each way. At depth 11 the view reaches 11 up and 11 * 9 / 16 = 6.2 sideways: a
    // box from 5 to 7 aside is partly in, one from 11 to 13 aside is out, and so is one from 12 to
    // 14 up.
    const struct {
        const char* where;
        Vector3 center;
        bool seen;
    } cases[] = {
        {"ahead", {20, 0, -10}, true},
        {"behind", {-20, 0, -10}, false},
        {"far beyond the far plane", {120, 0, -10}, false},
        // The screen is 9:16, so its sides are nearer than its top and bottom.
        {"wholly beside the view", {10, 0, -22}, false},
        {"half into the view from the side", {10, 0, -16}, true},
        {"above the view", {10, 13, -10}, false},
        {"straddling the near plane", {0.3f, 0, -10}, true},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(camera.sees(Bounds::around(each.center, size)), each.seen) << each.where;
    }
    EXPECT_FALSE(camera.sees(Bounds{})) << "nothing";
}

}  // namespace
}  // namespace vellaro
