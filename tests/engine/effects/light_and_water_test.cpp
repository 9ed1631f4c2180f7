/*
 * Runs the light and water components for a set time and compares the values they leave on images,
 * transforms and materials with numbers worked out by hand. The last test draws real pixels
 * instead and is skipped where no offscreen device can be opened.
 */
#include "engine/effects/water_effects.h"
#include "platform/core/clock.h"
#include "platform/render/offscreen.h"
#include "platform/render/renderer.h"
#include "platform/scene/camera.h"
#include "platform/scene/texture.h"
#include "platform/ui/image.h"
#include "tests/support/runtime_test.h"

namespace vellaro {
namespace {

using LightAndWaterTest = RuntimeTest;

TEST_F(LightAndWaterTest, LightsFollowTheEngineTime) {
    loadSceneText(R"(return { { name = "glow", components = {
        { type = "Image", color = 0xFF0000 }, { type = "LightFade" }, { type = "LightRotation" } } } })");
    const ObjectRef glow = GameObject::find("glow");
    while (Time::now() < 1) step();
    EXPECT_NEAR(glow->get<Image>()->color.a, 0.5994f, 1e-4f);
    // The fade writes white along with its alpha, so the red from the scene is gone.
    EXPECT_EQ(glow->get<Image>()->color.withAlpha(1), Color::white);
    // 340 is 20 degrees backwards, the turn of one second.
    EXPECT_THAT(glow->localEulerAngles(), IsNear(Vector3{0, 0, 340}, 0.01f));
}

TEST_F(LightAndWaterTest, WaterfallsScrollTheirOwnMaterialAndWrap) {
    loadSceneText(R"(return {
        { name = "falls", components = { { type = "WaterfallAnimationManager", waterFalls = {
            { speed = {0.3, 0.3} }, { renderer = "fall", speed = {0.5, -0.25}, offset = {0.9, 0} } } } } },
        { name = "fall", components = { { type = "MeshRenderer" } } } })");
    step(Time::stepsPerSecond - 1);
    const Handle<MeshRenderer> fall = GameObject::find("fall")->get<MeshRenderer>();
    // After a second, 0.9 + 0.5 is 1.4 and wraps to 0.4, while 0 - 0.25 wraps to 0.75.
    EXPECT_THAT(fall->currentMaterial().textureOffset, IsNear(Vector2{0.4f, 0.75f}, 1e-4f));
    // The scrolling happens on the renderer's own copy; otherwise everything with the same
    // material would move along.
    EXPECT_EQ(fall->sharedMaterial->textureOffset, Vector2{});
    EXPECT_EQ(findComponent<WaterfallAnimationManager>()->waterFalls[0].offset, Vector2{});
}

TEST_F(LightAndWaterTest, EdgeBlendClearsTheShallowsOnly) {
    if (!Offscreen::open()) GTEST_SKIP() << "Nothing to draw with";
    // How red a red bed is, seen from above through blue water.
    const auto redness = [](const std::string& depth, const std::string& effect) {
        loadSceneText("local depth, effect = " + depth + ", " + effect + R"(
            local function slab(material, color)
                return { { type = "MeshRenderer", material = material,
                           shapes = { kind = "box", size = {40, 0.01, 40}, color = color } } }
            end
            return {
                { tag = "MainCamera", position = {0, 10, 0}, rotation = {90, 0, 0},
                  components = { { type = "Camera" }, effect } },
                { components = slab({ shader = "Water", _TintColor = {0x0000FF, 1} }, 0xFFFFFF) },
                { position = {0, -depth, 0}, components = slab({}, 0xFF0000) },
            })");
        return int{Renderer::photograph(*Camera::main(), 1, 1)->pixels[0].r};
    };
    const std::string edgeBlend = "{ type = 'WaterEdgeBlend' }";
    const int hardEdged = redness("0.1", "nil");
    // At a depth of 0.1 the blend has to let clearly more of the red bed through than plain water
    // does, by over 80 of 255 steps.
    EXPECT_GT(redness("0.1", edgeBlend), hardEdged + 80);
    // Five units down the blend must have worn off, so the result is close to plain water again.
    EXPECT_NEAR(redness("5", edgeBlend), hardEdged, 30);
    Offscreen::close();
}

}  // namespace
}  // namespace vellaro
