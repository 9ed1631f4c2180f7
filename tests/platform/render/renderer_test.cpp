/*
 * Loads small Lua scenes onto a common stage, draws them off screen and judges the renderer by the
 * pixels that come out and by the counts it keeps. A test loads a scene, changes its objects,
 * materials or camera, then captures a frame; the counts read afterwards are those of the latest
 * frame, so one needed for a comparison is saved before the next capture. Closing the off-screen
 * device drops what it held, and the next capture opens it again, which gives a frame drawn from
 * nothing to compare with. The culling switch is shared by the whole renderer, so tests that turn
 * it off turn it on again.
 */
#include "platform/render/renderer.h"

#include <cstring>
#include <fstream>
#include <optional>

#include "platform/core/device.h"
#include "platform/render/offscreen.h"
#include "platform/render/pictures.h"
#include "platform/scene/camera.h"
#include "platform/scene/environment.h"
#include "platform/scene/mesh.h"
#include "platform/scene/overlay.h"
#include "tests/support/runtime_test.h"

namespace vellaro {
namespace {

// A camera looks down on a grey floor, and the sun shines towards +x at 45 degrees.
constexpr const char* stage = R"(
    local function thing(name, position, shapes, material, layer)
      return { name = name, position = position, layer = layer,
               components = {{ type = "MeshRenderer", shapes = shapes, material = material }} }
    end
    local function slab(color) return { kind = "box", size = {4, 0.2, 4}, color = color } end
    return {
      environment = { sunDirection = {1, -1, 0}, fogStart = 100 },
      { tag = "MainCamera", position = {0, 40, 0}, rotation = {90, 0, 0},
        components = {{ type = "Camera", without = {"Secret"} }} },
      thing("floor", {0, -0.5, 0}, { kind = "box", size = {36, 1, 36}, color = 0x909090 }),
)";

constexpr Vector3 red{1, 0, 0}, green{0, 1, 0};

// The screen is fixed at 240 by 200, and pixel positions written out in the tests depend on it: a
// quarter of the width is 60 pixels, and a quarter of the height 50.
struct RendererTest : RuntimeTest {
    RendererTest() { Screen::width = 240, Screen::height = 200; }
    void SetUp() override { ASSERT_TRUE(Offscreen::open()); }

    // The stage text leaves its returned table open after the floor, so what is passed here must
    // be a list of table entries, or nothing, and the closing brace is added last.
    static void show(const std::string& things) { loadSceneText(stage + things + "}"); }
    static Vector3 colorAt(const Texture& picture, Vector2 pixel) {
        // Rows follow one another from the start of the array, so on the 240 wide screen pixel
        // {60, 40} is entry 40 * 240 + 60 = 9660. Fractions are cut off, and at() throws for an
        // index past the end of the picture.
        const Color color = picture.pixels.at(static_cast<int>(pixel.y) * picture.width + static_cast<int>(pixel.x));
        return {color.r, color.g, color.b};
    }
    // The colour that a point of the world has on the screen now.
    static Vector3 seen(Vector3 point) {
        // A new frame is drawn for each call, so a change made just before shows up, and the
        // renderer's counts afterwards belong to this frame. The point must be in the main
        // camera's view, or its pixel is not in the picture.
        return colorAt(*Offscreen::captureScreen(), Camera::main()->worldToScreen(point).xy());
    }
    static MeshRenderer& renderer(const char* name) { return *GameObject::find(name)->get<MeshRenderer>(); }

    struct Drawing {
        std::shared_ptr<Texture> picture;
        Renderer::Statistics sent;
    };
    // The screen with all that may show sent to the driver, and then with what cannot show left out.
    static std::pair<Drawing, Drawing> drawnWholeAndCulled() {
        Renderer::setCullingAhead(false);
        // Members in braces are initialised from left to right, so the counts are read after the
        // capture and belong to it. The order of the members in Drawing therefore matters.
        Drawing whole{Offscreen::captureScreen(), Renderer::statistics()};
        Renderer::setCullingAhead(true);
        return {std::move(whole), {Offscreen::captureScreen(), Renderer::statistics()}};
    }
};

TEST_F(RendererTest, ThingsAppearWhereTheCameraSaysWithTheNearestInFront) {
    // The slabs overlap: red reaches from 6 to 10 in x and z, green from 8 to 12. The point at 6.5
    // lies on red alone, while at 9 both are under the eye and the higher green must win.
    show(R"(thing("red", {8, 1, 8}, slab(0xFF0000)), thing("green", {10, 3, 10}, slab(0x00FF00)))");
    // A mirrored thing must not turn inside out.
    GameObject::find("green")->setLocalScale({1, -1, 1});
    EXPECT_THAT(seen({6.5f, 1, 6.5f}), IsNear(red, 0.2f));
    EXPECT_THAT(seen({9, 3, 9}), IsNear(green, 0.2f));
}

TEST_F(RendererTest, ASunlitFloorIsEvenAndItsShadeIsCooler) {
    show(R"(thing("roof", {0, 8, 0}, slab()))");
    // The roof is 8 above the floor and the sun falls at 45 degrees, so its shade lands 8 further
    // along x, centred on {8, 0, 0}. The point at -8 lies on the other side, in full sun.
    const Vector3 sunlit = seen({-8, 0, 0}), shade = seen({8, 0, 0});
    EXPECT_LT(shade.x, sunlit.x * 0.7f);
    EXPECT_GT(sunlit.x, sunlit.z);
    EXPECT_LT(shade.x, shade.z);

    renderer("roof").setEnabled(false);
    for (const float height : {1.0f, 0.3f}) {
        Environment::current.sunDirection = Vector3{1, -height, 0.4f}.normalized();
        const auto picture = Offscreen::captureScreen();
        // Walks a diagonal of 120 pixels from {60, 40} to {179, 159}, and demands the very same
        // colour throughout. A floor that wrongly shaded itself, which a low sun brings out, would
        // show as bands across this line.
        for (float x = 60; x < 180; ++x) ASSERT_EQ(colorAt(*picture, {x, x - 20}), colorAt(*picture, {60, 40}));
    }
}

TEST_F(RendererTest, ShadowsAreRenewedOnlyWhereNeededAndComeOutAsIfDrawnAnew) {
    show(R"(thing("boulders", {-9, 4, 9}, (function()
              local row = {}
              for i = 1, 4 do row[i] = { kind = "rock", size = 4, detail = 3, at = {0, 0, -5 * i} } end
              return row
            end)()),
            thing("bird", {0, 8, 10}, slab()), thing("jar", {6, 3, -8}, slab()))");
    Offscreen::captureScreen();
    Offscreen::captureScreen();
    // The first frame fills the shadows and the second finds nothing moved, so it must send no
    // triangle for them.
    EXPECT_EQ(Renderer::statistics().shadowTriangles, 0);

    GameObject::find("bird")->setPosition({-10, 8, -4});
    Offscreen::captureScreen();
    // One slab moved, so something has to be drawn again, but the upper bound keeps the work to a
    // patch instead of the whole scene.
    EXPECT_THAT(Renderer::statistics().shadowTriangles, testing::AllOf(testing::Gt(0), testing::Lt(200)));

    GameObject::find("boulders")->setPosition({-3, 4, 12});
    GameObject::find("jar")->destroy();
    const auto patched = Offscreen::captureScreen();
    // Closing the device throws its shadows away, so the last capture draws them all anew. The
    // patched frame, with a thing moved and another destroyed, must match it in each pixel, with
    // no shadow left behind at the old places.
    Offscreen::close();
    EXPECT_TRUE(patched->pixels == Offscreen::captureScreen()->pixels);
}

TEST_F(RendererTest, ShadowsThatFollowTheCameraComeOutAsIfDrawnAnew) {
    show(R"(thing("field", {0, 0, 0}, (function()
              local rocks = { { kind = "box", size = {200, 0.2, 200} } }
              for i = 0, 399 do
                rocks[#rocks + 1] = { kind = "rock", size = 4, seed = i, at = {i % 20 * 9 - 90, 3, i // 20 * 9 - 90} }
              end
              return rocks
            end)()), thing("bird", {0, 8, 10}, slab()))");
    GameObject& camera = Camera::main()->object();
    for (const Vector3 way : {Vector3{20, 0, 15}, {-22, 0, 0}, {-12, 0, -19}}) {
        // This frame fills the shadows for the camera's old place, so that the next one, after the
        // move, has something to reuse.
        Offscreen::captureScreen();
        camera.setPosition(camera.position() + way);
        const auto followed = Offscreen::captureScreen();
        // Copied now because the fresh frame below replaces the counts, and that frame's count is
        // what this one is measured against: following the camera must cost less than half of
        // drawing anew.
        const int triangles = Renderer::statistics().shadowTriangles;
        Offscreen::close();
        const auto fresh = Offscreen::captureScreen();
        EXPECT_THAT(triangles, testing::AllOf(testing::Gt(0), testing::Lt(Renderer::statistics().shadowTriangles / 2)));
        // Depths are rounded a little differently from another window.
        int differing = 0;
        for (size_t i = 0; i < fresh->pixels.size(); ++i) {
            differing += std::abs(fresh->pixels[i].r - followed->pixels[i].r) > 8;
        }
        // Up to nine of the 48000 pixels may differ by more than 8 steps of red; a strip of
        // missing or misplaced shadow would take far more.
        EXPECT_LT(differing, 10);
    }
}

TEST_F(RendererTest, LeavingOutWhatCannotShowChangesNoPixel) {
    show(R"(thing("rocks", {0, 2, 0}, (function()
              local rocks = {}
              for i = 0, 99 do
                local at = {i % 10 * 3 - 14, 0, i // 10 * 3 - 14}
                rocks[#rocks + 1] = { kind = "rock", size = 2, seed = i, detail = 2, at = at }
              end
              return rocks
            end)()),
            thing("mirrored", {5, 6, -4}, { kind = "rock", size = 4, seed = 99 }),
            thing("lifted", {-6, 5, 5}, slab(0xC04020), { floats = { _Lift = 2 } }),
            thing("wall", {0, 4, 17}, {{ kind = "box", size = {14, 8, 0.4}, at = {-9, 0, 0} },
                                       { kind = "box", size = {14, 8, 0.4}, at = {9, 0, 0}, rotation = {0, 12, 0} }}),
            thing("pane", {0, 4, 17}, { kind = "box", size = {4, 8, 0.1} }, { shader = "Glass", _Color = {0xFFFFFF, 0.5} }),
            thing("plaque", {-6, 3, 17.35}, { kind = "box", size = {2, 2, 0.2}, color = 0x2040C0 }),
            thing("sunk", {-10, 5, 17.2}, { kind = "rock", size = 2, seed = 7, detail = 3 }))");
    // Turned inside out, stretched unevenly and turned, which must not change what faces the eye. One eye is between
    // the slab's place and where its material lifts it to, and sees its underside; from the last, the rocks' faces are
    // smaller than pixels, and from the one before, many lie beside the view or behind the eye.
    GameObject::find("mirrored")->setLocalScale({-1.5f, 0.5f, 2});
    GameObject::find("mirrored")->setEulerAngles({30, 20, 70});
    GameObject& camera = Camera::main()->object();
    // Behind the wall, most rocks are hidden: some show through the gap and its glass, and a plaque lies against the
    // wall, nearly as deep as it. The last eye sees the wall's edge and the rocks beside it at a slant.
    const struct {
        Vector3 position, angles;
        // The share of the whole frame's triangles that the culled frame must stay below. Equal
        // pixels alone would also be reached by leaving nothing out, so this bound proves that
        // culling did some work; it is tighter for the eyes behind the wall, which hides most
        // rocks.
        float share;
    } eyes[] = {{{0, 40, 0}, {90, 0, 0}, 2.0f / 3},     {{-20, 8, -20}, {15, 45, 0}, 2.0f / 3},
                {{3, 3.5f, 1}, {5, 200, 10}, 2.0f / 3}, {{-16, 6, 5}, {0, 90, 0}, 2.0f / 3},
                {{1, 2.5f, -6}, {10, 30, 0}, 2.0f / 3}, {{7, 260, -3}, {90, 0, 0}, 2.0f / 3},
                {{1, 3, 26}, {5, 180, 0}, 1.0f / 4},    {{-8, 3, 19.5}, {0, 170, 0}, 1.0f / 4},
                {{-12, 5, 24}, {10, 150, 0}, 1.0f / 2}};
    for (const auto& [position, angles, share] : eyes) {
        camera.setPosition(position);
        camera.setEulerAngles(angles);
        const auto [whole, culled] = drawnWholeAndCulled();
        EXPECT_TRUE(whole.picture->pixels == culled.picture->pixels) << position;
        EXPECT_LT(culled.sent.triangles, whole.sent.triangles * share) << position;
    }
}

// The sky is sent a patch at a time, and only what may show: along the seam between its first column and its last,
// straight up, and at a slant across the bands of its rows.
TEST_F(RendererTest, LeavingOutTheSkyBesideTheViewChangesNoPixel) {
    show("");
    GameObject& camera = Camera::main()->object();
    camera.setPosition({0, 5, 0});
    for (const Vector3 angles : {Vector3{0, 0, 0}, Vector3{-20, 355, 0}, Vector3{-90, 0, 0}, Vector3{-40, 135, 25}}) {
        camera.setEulerAngles(angles);
        const auto [whole, culled] = drawnWholeAndCulled();
        EXPECT_TRUE(whole.picture->pixels == culled.picture->pixels) << angles;
        // The sky has a count of its own, apart from the triangles of the scene. Each of these
        // views must send less than half of what the whole dome takes, or leaving patches out
        // would gain too little.
        EXPECT_LT(culled.sent.skyTriangles, whole.sent.skyTriangles / 2) << angles;
    }
}

// The pieces of one mesh that come one after another are drawn in one call, and look as they do in calls of their own.
TEST_F(RendererTest, AMeshsPiecesInARowAreDrawnInOneCall) {
    show(R"(thing("rocks", {0, 2, 0}, (function()
              local rocks = {}
              for i = 0, 99 do
                rocks[#rocks + 1] = { kind = "rock", size = 2, seed = i, detail = 2, at = {i % 10 * 3 - 14, 0, i // 10 * 3 - 14} }
              end
              return rocks
            end)()))");
    // With a single piece there would be nothing to join and the comparison below would pass
    // without testing it.
    ASSERT_GT(renderer("rocks").mesh->chunks().size(), 4u);
    Renderer::setCullingAhead(false);
    const auto apart = Offscreen::captureScreen();
    // Culling off is also what keeps the pieces in calls of their own, so this count has to be
    // taken before it is switched back on.
    const int callsApart = Renderer::statistics().drawCalls;
    Renderer::setCullingAhead(true);
    const auto joined = Offscreen::captureScreen();
    EXPECT_TRUE(apart->pixels == joined->pixels);
    // The rocks and the floor, which is drawn last, by its far side.
    EXPECT_EQ(Renderer::statistics().drawCalls, 2);
    EXPECT_GT(callsApart, 2);
}

// A wall of the kit is coursed blocks, whose joints keep any one of their faces from hiding much, so it holds a core
// that hides what stands behind it, and must still leave its openings clear: here two, one over the other.
TEST_F(RendererTest, AKitWallHidesWhatIsBehindItButNotWhatIsThroughItsOpenings) {
    show(R"(thing("rocks", {0, 2, 30}, (function()
              local rocks = {}
              for i = 0, 99 do
                rocks[#rocks + 1] = { kind = "rock", size = 2, seed = i, detail = 2, at = {i % 10 * 3 - 14, 0, i // 10 * 1.5} }
              end
              return rocks
            end)()),
            thing("behind", {0, 0, 24}, {{ kind = "box", size = {3, 2, 0.2}, at = {0, 2.5, 0}, color = 0xFF0000 },
                                         { kind = "box", size = {3, 2, 0.2}, at = {0, 7.5, 0}, color = 0xFF0000 }}),
            (function()
              local words = import "kit/words"
              import "kit/scenery"
              words.theme "frost"
              local wall = import("kit/compile")(words.object("Level") {
                words.wall { at = {0, 0, 20}, size = {30, 12, 2}, openings = {{3, 3, y = 1}, {3, 3, y = 6}} } })
              return wall
            end)())");
    GameObject& camera = Camera::main()->object();
    camera.setPosition({0, 6, -10});
    camera.setEulerAngles({0, 0, 0});
    Renderer::setCullingAhead(false);
    Offscreen::captureScreen();
    // Saved before the frames below, which replace the counts; the last of them is then held to
    // under a third of this.
    const int sentWhole = Renderer::statistics().triangles;
    Renderer::setCullingAhead(true);
    // The red boxes are centred behind the openings at heights 2.5 and 7.5, and their front faces
    // lie at 24 - 0.1 = 23.9, so a point at 23.8 is just before them. If the wall's core closed an
    // opening, the wall's colour would be seen in place of red.
    for (const float y : {2.5f, 7.5f}) EXPECT_GT(seen({0, y, 23.8f}).x, 0.5f) << y;
    EXPECT_LT(Renderer::statistics().triangles, sentWhole / 3);
}

TEST_F(RendererTest, HighlightsArePlainOnAnyColourAndMarkOneObject) {
    show(R"(thing("marked", {-6, 1, 0}, slab(0xFFFFFF)), thing("twin", {6, 1, 0}, slab(0xFFFFFF)))");
    // Red minus blue measures the tint and not the brightness. A highlight that merely lightened
    // would raise both channels alike, and would hardly show on white.
    const auto warmth = [](Vector3 color) { return color.x - color.z; };
    // Both things start from one shared material. Asking for material() below must give the marked
    // thing one of its own, or the paints and highlights would reach the twin too, which the exact
    // comparison at the end would catch.
    renderer("twin").sharedMaterial = renderer("marked").sharedMaterial;
    const Vector3 twin = seen({6, 1, 0});
    Material& material = renderer("marked").material();
    for (const uint32_t paint : {0xFFFFFF, 0x202020, 0xB09060, 0x3060B0}) {
        material.setColor("_Color", Color::rgb(paint));
        const auto withHighlight = [&](float amount) {
            material.setFloat("_Highlight", amount);
            return seen({-6, 1, 0});
        };
        const float plain = warmth(withHighlight(0));
        EXPECT_GT(warmth(withHighlight(0.6f)), plain + 0.2f) << std::hex << paint;
        EXPECT_LT(warmth(withHighlight(-0.6f)), plain - 0.2f) << std::hex << paint;
    }
    EXPECT_EQ(seen({6, 1, 0}), twin);
}

TEST_F(RendererTest, WhatIsSeeThroughBlendsFromFarToNear) {
    show(R"(thing("near", {0, 4, 0}, slab(0x00FF00), { shader = "Unlit", _Color = {0xFFFFFF, 0.5} }),
            thing("far", {0, 2, 0}, slab(0xFF0000), { shader = "Unlit" }),
            thing("aura", {10, 1, 0}, slab(0x004000), { shader = "Glow" }))");
    // Half of the near green covers half of the red below it. The near thing comes first in the
    // scene, so the result must not rest on the order of the list.
    EXPECT_THAT(seen({}), IsNear((red + green) / 2, 0.02f));
    // Glow adds its colour to what lies behind instead of covering it: 0x40 is 64 of 255, about a
    // quarter of full green, on top of bare floor as seen at the matching place on the other side.
    EXPECT_THAT(seen({10, 1, 0}), IsNear(seen({-10, 0, 0}) + green / 4, 0.02f));
}

// A swirl at full strength is drawn with the opaque, though it has one face that shows from either side.
TEST_F(RendererTest, ASwirlShowsFromEitherSideAndOnlyAFadingOneLetsThroughWhatIsBehind) {
    show(R"(thing("swirl", {0, 4, 0}, { kind = "polygon", points = {{-5, -5}, {-5, 5}, {5, 5}, {5, -5}} },
                  { shader = "Vortex" }),
            thing("behind", {0, 2, 0}, slab(0xFF0000), { shader = "Unlit" }))");
    GameObject& swirl = *GameObject::find("swirl");
    Vector3 full;
    for (const float turn : {90.0f, -90.0f}) {
        // The polygon stands upright as written, so a quarter turn either way lays it flat under
        // the camera, once with each side up.
        swirl.setEulerAngles({turn, 0, 0});
        Renderer::setCullingAhead(false);
        const auto whole = Offscreen::captureScreen();
        Renderer::setCullingAhead(true);
        EXPECT_TRUE(whole->pixels == Offscreen::captureScreen()->pixels) << turn;
        // Its core burns white, where the slab behind it is red.
        full = seen({});
        EXPECT_GT(full.z, 0.8f) << turn;
    }
    // The new colour keeps blue at its full 0xFF, so the fall in blue checked next comes from the
    // red slab showing through at half strength and not from the tint.
    renderer("swirl").material().setColor("_Color", Color::rgb(0x40C8FF).withAlpha(0.5f));
    EXPECT_LT(seen({}).z, full.z - 0.3f);
}

TEST_F(RendererTest, EveryKindOfEffectShowsAndTheLivelyOnesMove) {
    const struct {
        const char* thing;
        bool moves;
    } effects[] = {
        {"thing('it', {0, 1, 0}, slab(0x0000FF), { shader = 'Glass', _Color = {0xFFFFFF, 0.5} })", false},
        {"thing('it', {0, 1, 0}, slab(), { shader = 'Water' })", true},
        {"thing('it', {0, 1, 0}, slab(), { shader = 'Vortex' })", true},
        {"{ components = {{ type = 'LineRenderer', from = {-5, 1, 0}, to = {5, 1, 0}, width = 2 }} }", false},
        {"{ position = {0, 1, 0}, components = {{ type = 'Light' }} }", false},
        {"{ position = {0, 1, 0}, components = { import('kit/particles').fire { scale = 3 } } }", true},
    };
    for (const auto& [thing, moves] : effects) {
        show(thing);
        // The point under the camera must differ from bare floor at -14, so an effect that draws
        // nothing fails here, before its movement is looked at.
        EXPECT_GT(distance(seen({}), seen({-14, 0, 0})), 0.1f) << thing;
        const auto before = Offscreen::captureScreen();
        run(0.5f);
        // Compared for equality with the flag, so a still effect that changes over half a second
        // fails just as a lively one that stands still does.
        EXPECT_EQ(before->pixels != Offscreen::captureScreen()->pixels, moves) << thing;
    }
}

TEST_F(RendererTest, DistanceFadesIntoFogUnderTheSky) {
    show("");
    Environment& air = Environment::current;
    air.fogColor = {1, 0, 0};
    air.fogStart = 10, air.fogEnd = 35;
    // The camera is 40 above the floor and the fog is complete at 35, so nothing of the floor's
    // grey may be left.
    EXPECT_THAT(seen({}), IsNear(red, 0.02f));

    air.skybox.setColor("_Zenith", {0, 1, 0});
    Camera::main()->object().setEulerAngles({-90, 0, 0});
    EXPECT_THAT(seen({0, 100, 0}), IsNear(green, 0.25f));
    // Looking straight up leaves the floor out of view, and the sky is counted apart, so no scene
    // triangle is sent.
    EXPECT_EQ(Renderer::statistics().triangles, 0);
}

TEST_F(RendererTest, MasksViewportsAndPhotographs) {
    show(R"(thing("secret", {0, 1, 0}, slab(0xFF0000), { shader = "Unlit" }, "Secret"),
            { name = "inset", position = {0, 3, 0}, rotation = {90, 0, 0},
              components = {{ type = "Camera", depth = 1, clears = false, only = {"Secret"} }} })");
    Camera& inset = *GameObject::find("inset")->get<Camera>();
    // On the 240 by 200 screen this is the rectangle from x 180 to 240 and y 0 to 50. The pixels
    // tried below lie two columns to either side of its left edge, and at the screen's centre,
    // where the slab would show if the main camera drew it.
    inset.viewport = {0.75f, 0, 0.25f, 0.25f};
    const auto screen = Offscreen::captureScreen(2);
    EXPECT_EQ(colorAt(*screen, {182, 48}), red);
    EXPECT_NE(colorAt(*screen, {178, 48}), red);
    EXPECT_NE(colorAt(*screen, {120, 100}), red);

    // A photograph takes its own size and fills it, whatever the camera's viewport, so a pixel by
    // its upper left corner shows the slab. It needs an open device and gives nothing once that is
    // closed.
    EXPECT_EQ(colorAt(*Renderer::photograph(inset, 30, 50), {1, 48}), red);
    Offscreen::close();
    EXPECT_FALSE(Renderer::photograph(inset, 30, 50));
}

// Shows a texture all over the screen, cut off outside the lower left quarter.
struct Poster : Overlay {
    std::shared_ptr<Texture> texture;

    void paint(OverlayList& list) const override {
        // One triangle covers the whole screen: its corners are at {0, 0}, {480, 0} and {0, 400},
        // and the screen's far corner {240, 200} lies on its long side. Within the screen the
        // texture coordinates run from 0 to 1.
        for (const Vector2 uv : {Vector2{0, 0}, {2, 0}, {0, 2}})
            list.vertices.push_back({scaled(uv, Screen::size()), uv});
        list.batches.push_back({texture.get(), {0, 0, 120, 100}, 3});
    }
};

TEST_F(RendererTest, OverlaysAreClippedAndFollowTheirTextureEvenWhenACameraDrawsIt) {
    show(R"(thing("green", {0, 38, 0}, slab(0x00FF00), { shader = "Unlit" }))");
    Poster& poster = GameObject::create("poster").add<Poster>();
    poster.texture = Pictures::filled(4, 4, {255, 0, 0, 128});
    EXPECT_THAT(colorAt(*Offscreen::captureScreen(), {118, 98}), IsNear((red + green) / 2, 0.02f));
    EXPECT_EQ(colorAt(*Offscreen::captureScreen(), {122, 98}), green);

    // The pixels are changed in place and the texture stays the same object, so the device's copy
    // has to be renewed for the next frame.
    Pictures::paste(*poster.texture, *Pictures::filled(4, 4, {255, 0, 0, 255}), 0, 0);
    EXPECT_EQ(colorAt(*Offscreen::captureScreen(), {118, 98}), red);

    // The main camera now draws into the poster's texture and no longer onto the screen. Inside
    // the clip the poster shows the green the camera sees; outside it nothing is drawn, which
    // leaves black.
    Camera::main()->target = poster.texture;
    EXPECT_EQ(colorAt(*Offscreen::captureScreen(), {118, 98}), green);
    EXPECT_EQ(colorAt(*Offscreen::captureScreen(), {122, 98}), Vector3::zero);
}

TEST_F(RendererTest, ACameraThatDrawsForALensIsDrawnWhileTheLensIsInView) {
    show(R"(thing("lens", {-8, 1, -8}, slab(0xFFFFFF), { shader = "Unlit" }),
            thing("far", {0, -100, 0}, slab(0xFFFFFF), { shader = "Unlit", _Color = {0xFF0000, 1} }, "Secret"),
            { name = "eye", position = {0, -97, 0}, rotation = {90, 0, 0},
              components = {{ type = "Camera", depth = -1, only = {"Secret"}, target = {8, 8} }} })");
    Camera& eye = *GameObject::find("eye")->get<Camera>();
    renderer("lens").material().texture = eye.target;
    // The far slab is on a layer the main camera leaves out, so red can reach the lens only
    // through the eye's target, drawn earlier in the same frame because of the eye's lower depth.
    EXPECT_THAT(seen({-8, 1, -8}), IsNear(red, 0.02f));
    const int withEye = Renderer::statistics().triangles;

    GameObject::find("lens")->setPosition({0, 100, 0});
    Offscreen::captureScreen();
    const int withoutLens = Renderer::statistics().triangles;
    eye.setEnabled(false);
    Offscreen::captureScreen();
    // Switching the eye off changes nothing in the count, so it was already sending nothing while
    // the lens was above the camera, out of view.
    EXPECT_EQ(withoutLens, Renderer::statistics().triangles);
    EXPECT_LT(withoutLens, withEye - 10);

    eye.setEnabled(true);
    // Recoloured while the lens is away, so that an old red picture would be told from a newly
    // drawn one when it comes back into view.
    renderer("far").material().setColor("_Color", Color::rgb(0x00FF00));
    GameObject::find("lens")->setPosition({8, 1, 8});
    EXPECT_THAT(seen({8, 1, 8}), IsNear(green, 0.02f));
}

// Seen from afar, a lens is too small for its picture to be made out: it keeps the one it had, and its camera rests.
TEST_F(RendererTest, ALensTooSmallToMakeOutKeepsItsPictureAndItsCameraRests) {
    show(R"(thing("lens", {0, 1, 0}, slab(0xFFFFFF), { shader = "Unlit" }),
            thing("far", {0, -100, 0}, slab(0xFFFFFF), { shader = "Unlit", _Color = {0xFF0000, 1} }, "Secret"),
            { name = "eye", position = {0, -97, 0}, rotation = {90, 0, 0},
              components = {{ type = "Camera", depth = -1, only = {"Secret"}, target = {8, 8} }} })");
    Camera& eye = *GameObject::find("eye")->get<Camera>();
    renderer("lens").material().texture = eye.target;
    EXPECT_THAT(seen({0, 1, 0}), IsNear(red, 0.02f));
    const int near = Renderer::statistics().triangles;

    // A fifth as large, it takes up little more than a fiftieth of the screen's height.
    GameObject::find("lens")->setLocalScale(Vector3::all(0.2f));
    renderer("far").material().setColor("_Color", Color::rgb(0x00FF00));
    // The far slab is green by now, so red proves that the eye did not draw again.
    EXPECT_THAT(seen({0, 1, 0}), IsNear(red, 0.02f)) << "the picture it had";
    EXPECT_LT(Renderer::statistics().triangles, near - 10);

    GameObject::find("lens")->setLocalScale(Vector3::one);
    EXPECT_THAT(seen({0, 1, 0}), IsNear(green, 0.02f));
}

TEST_F(RendererTest, AScenesProgramsAreMadeWithItsFirstFrameAndGoWithIt) {
    // The glass is out of view.
    show(R"(thing("glass", {500, 1, 0}, slab(), { shader = "Glass" }))");
    Offscreen::drawFrame();
    EXPECT_EQ(Renderer::statistics().meshPrograms, 2);
    renderer("floor").material().shader = Shader::Water;
    Offscreen::drawFrame();
    // The floor's new shader adds a program and the one it used before is kept: the count falls
    // only when another scene is loaded, to the one program the bare stage needs.
    EXPECT_EQ(Renderer::statistics().meshPrograms, 3);
    show("");
    Offscreen::drawFrame();
    EXPECT_EQ(Renderer::statistics().meshPrograms, 1);
}

// What the process holds of the code of the driver's compiler, in kilobytes: nothing where it has no such library.
std::optional<long> residentCompilerCode() {
    // Linux lists each mapping of the process here, followed by its fields. Where the file does
    // not exist, no line is read and the result stays empty.
    std::ifstream maps("/proc/self/smaps");
    std::optional<long> kilobytes;
    bool inCompiler = false;
    for (std::string line; std::getline(maps, line);) {
        // A mapping's line begins with its address, in small hexadecimal digits; its fields follow, in words.
        if (std::isdigit(line[0]) || (line[0] >= 'a' && line[0] <= 'f')) {
            inCompiler = line.find(" r-xp ") != line.npos && line.find("/libLLVM") != line.npos;
            // Zero is set as soon as the library is found, so code that is mapped but wholly out
            // of memory gives 0, and only a missing library gives no value.
            if (inCompiler) kilobytes = kilobytes.value_or(0);
        } else if (inCompiler && line.starts_with("Rss:")) {
            *kilobytes += std::stol(line.substr(4));
        }
    }
    return kilobytes;
}

TEST_F(RendererTest, TheCompilersCodeIsHandedBackOnceProgramsAreMadeAndComesBackForTheNext) {
    show(R"(thing("glass", {0, 1, 0}, slab(), { shader = "Glass" }))");
    Offscreen::drawFrame();
    const std::optional<long> resident = residentCompilerCode();
    if (!resident) GTEST_SKIP() << "this driver has no compiler of its own to hand back";
    EXPECT_LT(*resident, 1024);

    // The second scene uses a shader the first did not, so the compiler has to run again after its
    // code was given up, and then give it up once more.
    show(R"(thing("red", {0, 1, 0}, slab(0xFF0000), { shader = "Unlit" }))");
    EXPECT_THAT(seen({0, 1.1f, 0}), IsNear(red, 0.02f));
    EXPECT_LT(*residentCompilerCode(), 1024);
}

TEST_F(RendererTest, TheDevicesCopiesGoWithTheirOriginals) {
    show("");
    Offscreen::drawFrame();
    // Counts are compared with the bare stage, since the floor and whatever else the renderer
    // holds are in them already.
    const Renderer::Statistics bare = Renderer::statistics();
    show(R"(thing("sign", {0, 1, 0}, slab()))");
    renderer("sign").material().texture = Pictures::filled(2, 2, {});
    Offscreen::drawFrame();
    EXPECT_EQ(Renderer::statistics().meshes, bare.meshes + 1);
    EXPECT_EQ(Renderer::statistics().textures, bare.textures + 1);
    show("");
    Offscreen::drawFrame();
    EXPECT_EQ(Renderer::statistics().meshes, bare.meshes);
    EXPECT_EQ(Renderer::statistics().textures, bare.textures);
}

TEST_F(RendererTest, AMeshLendsItsVerticesToTheDeviceAndHasThemBackWhenTheDeviceGoes) {
    show(R"(thing("red", {8, 1, 8}, slab(0xFF0000)))");
    const Mesh& mesh = *renderer("red").mesh;
    // A copy, taken before the first frame: drawing empties the mesh's own list, and this is what
    // the returned vertices are checked against.
    const std::vector<Vertex> whole = mesh.vertices();
    const auto before = Offscreen::captureScreen();
    EXPECT_TRUE(mesh.vertices().empty());
    EXPECT_EQ(mesh.positions().size(), whole.size());
    // The ray is in the mesh's own space, where the slab is centred at the origin, not at {8, 1,
    // 8}. Its top is at 0.1, so a ray from 5 above travels 4.9, and hits though the vertices are
    // lent out.
    EXPECT_NEAR(mesh.raycast({{0, 5, 0}, {0, -1, 0}}, 10)->distance, 4.9f, 1e-4f);

    Offscreen::close();
    ASSERT_EQ(mesh.vertices().size(), whole.size());
    EXPECT_EQ(std::memcmp(mesh.vertices().data(), whole.data(), whole.size() * sizeof(Vertex)), 0);
    EXPECT_TRUE(Offscreen::captureScreen()->pixels == before->pixels);
}

}  // namespace
}  // namespace vellaro
