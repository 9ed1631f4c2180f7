/*
 * Checks layout, painting, picture rasterising and typesetting of the user interface. Most tests
 * load a small scene from Lua text, then compare widget rectangles in pixels or the vertices and
 * batches of the painted overlay list. Pictures and text blocks are also tested directly, without
 * a scene. Expected numbers follow from a 720 by 1280 screen on which one canvas unit is one
 * pixel.
 */
#include "platform/core/content.h"
#include "platform/core/device.h"
#include "platform/scene/scenes.h"
#include "platform/ui/drawing.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "tests/platform/ui/ui_test.h"

namespace vellaro {
namespace {

using CanvasTest = UiTest;

TEST_F(CanvasTest, RectanglesFollowTheirAnchorsAndTheScaler) {
    show(R"(ui.group { name = "inset", fill = {10, 20, 30, 40},
                ui.group { name = "corner", anchor = "topRight", at = {-5, -5}, size = {100, 50} } },
            ui.group { name = "turned", size = {200, 100}, rotation = 90, scale = 2 })");
    // The fill margins are left, bottom, right and top: 720 - 10 - 30 = 680 wide and 1280 - 20 -
    // 40 = 1220 high.
    EXPECT_EQ(pixelsOf("inset"), (Rect{10, 20, 680, 1220}));
    // The parent's top right corner is at (690, 1240). Five less on each axis gives (685, 1235),
    // and taking off the size gives (585, 1185).
    EXPECT_EQ(pixelsOf("corner"), (Rect{585, 1185, 100, 50}));
    EXPECT_THAT(pixelsOf("turned").size(), IsNear(Vector2{200, 400}, 0.01f));

    // Width is now 4 times and height 0.5 times the reference. The scaler goes by height here, so
    // sizes and offsets halve: 100 by 50 becomes 50 by 25.
    Screen::width = 2880, Screen::height = 640;
    EXPECT_EQ(pixelsOf("corner"), (Rect{2812.5f, 592.5f, 50, 25}));
    UiRect::of(widget("corner")).setScreenPosition({300, 200});
    // The screen position is that of the anchored corner, so the rectangle's maximum lands there
    // and not its centre.
    EXPECT_THAT(pixelsOf("corner").max(), IsNear(Vector2{300, 200}, 0.01f));

    canvas().matchWidthOrHeight = 0.5f;
    // Halfway between the two, the factor is the geometric mean of 4 and 0.5, about 1.41, not
    // their average of 2.25.
    EXPECT_FLOAT_EQ(canvas().scaleFactor(), std::sqrt(4 * 0.5f));
}

TEST_F(CanvasTest, PaintsWhatIsShownInOrderWithItsGroupsAlphaAndClip) {
    show(R"(ui.image { size = 10, color = 0xff0000 },
            ui.image { size = 10, active = false }, ui.image { size = 10, enabled = false },
            ui.group { alpha = 0, ui.image { size = 10 } },
            ui.group { name = "window", size = 100, clips = true, alpha = 0.5,
                ui.image { size = 10, at = {300, 0} }, ui.image { size = 500, color = {0x0000ff, 0.5} } })");
    const OverlayList list = painted();
    // Six images are declared, but twelve vertices are only three quads: the others must leave
    // nothing in the list.
    ASSERT_EQ(list.vertices.size(), 12u);
    EXPECT_EQ(list.vertices.front().color, (Color32{255, 0, 0, 255}));
    // The image's alpha of 0.5 times the group's 0.5 is 0.25, and 0.25 * 255 rounds to 64.
    EXPECT_EQ(list.vertices.back().color, (Color32{0, 0, 255, 64}));
    EXPECT_EQ(list.batches.back().clip, pixelsOf("window"));
}

TEST_F(CanvasTest, ASlicedPictureKeepsItsCornersAndAnOverrideItsShape) {
    show(R"(ui.image { name = "image", picture = "rounded", size = {400, 200}, keepsAspect = true })");
    // Vertices 0 and 2 are opposite corners of a quad, so their difference is its size. Each call
    // paints again and so sees the latest change to the image.
    const auto firstQuad = [] { return painted().vertices.at(2).position - painted().vertices.at(0).position; };
    Image& image = *widget("image").get<Image>();
    // A sliced picture starts with a corner patch as large as its border, and stretches to 400 by
    // 200 despite keepsAspect.
    EXPECT_EQ(firstQuad(), (Vector2{image.sprite->border(), image.sprite->border()}));

    image.overrideSprite = Sprite::named("disc");
    // The disc is not sliced, so its aspect is kept: the largest square within 400 by 200 is 200
    // by 200.
    EXPECT_EQ(firstQuad(), (Vector2{200, 200}));
    EXPECT_GE(painted().batches.at(0).texture->width, 200) << "drawn anew for its size on the screen";
}

TEST_F(CanvasTest, AMissingOrFaultyPictureIsReportedOnceAndDrawsNothing) {
    Content::provide("screens/pictures.lua", "return { faulty = function() return { size = 9, {shape = 'egg'} } end }");
    show(R"(ui.image { picture = "missing", size = 50 }, ui.image { picture = "faulty", size = 50 })");
    // Painted once here and once below, so that a report made on every paint would be counted
    // twice.
    painted();
    EXPECT_TRUE(painted().vertices.empty());
    EXPECT_EQ(logged("no picture named \"missing\""), 1);
    EXPECT_EQ(logged("no shape \"egg\""), 1);
    expectedErrors = 1;
}

TEST_F(CanvasTest, ShapesCoverTheirArea) {
    // Areas are in square units of a picture reaching from -20 to 20. The second box spans 10 to
    // 30 on both axes, so only 10 by 10 of it lies inside. The outlined disc is a ring between
    // radius 8 and 10, and the line is 20 * 4 plus two round ends that make one disc of radius 2.
    const std::pair<const char*, float> cases[] = {
        {"{shape = 'box', size = {30, 10}}", 300},
        {"{shape = 'box', size = 20, at = {20, 20}}", 100},
        {"{shape = 'disc', radius = 10, outline = 2}", pi * (100 - 64)},
        {"{shape = 'line', points = {-10, 0, 0, 0, 10, 0}, width = 4}", 80 + pi * 4},
        {"{shape = 'polygon', points = {-10, -10, 10, -10, 3, 10}}", 200},
        {"{shape = 'box', size = 20}, {shape = 'disc', radius = 5, erases = true}", 400 - pi * 25},
    };
    for (const auto& [shapes, area] : cases) {
        // The area serves as a name that differs from case to case, so no case can get the picture
        // of an earlier one.
        const std::string name = std::to_string(area);
        Content::provide("screens/pictures.lua",
                         "return { ['" + name + "'] = function() return { size = 40, " + shapes + " } end }");
        const auto picture = rasterise(*Resources::describe(name), 4);
        float covered = 0;
        // At 4 pixels a unit a pixel covers 1/16 of a square unit; its alpha tells how much of
        // that is filled, so smoothed edges count in part.
        for (const Color32 pixel : picture->pixels) covered += pixel.a / 255.0f / 16;
        EXPECT_NEAR(covered, area, area * 0.01f) << shapes;
    }
}

// The block's lines, joined by '|'.
std::u32string linesOf(const TextBlock& block) {
    std::u32string lines;
    for (size_t i = 0; i < block.letters.size(); ++i) {
        // A new line shows only as a change of pen height between two letters, so blank lines in
        // between still give a single bar.
        if (i > 0 && block.letters[i].pen.y != block.letters[i - 1].pen.y) lines += '|';
        lines += block.letters[i].character;
    }
    return lines;
}

TEST_F(CanvasTest, TextBreaksBetweenWordsAndSurvivesBadBytes) {
    // The space at a break is dropped, while a hyphen stays on its line. Each byte that is not
    // valid UTF-8 becomes one question mark, also in a sequence cut off at the end of the text.
    const std::pair<const char*, std::u32string> cases[] = {
        {"eins zwei drei", U"eins zwei|drei"}, {"a\nb", U"a|b"},
        {"Nord-Ostsee", U"Nord-|Ostsee"},      {"Füße \uf028", U"Füße \uf028"},
        {"a\xff\x80z\xe2\x82", U"a??z??"},     {"", U""},
    };
    for (const auto& [text, lines] : cases) EXPECT_EQ(linesOf(typeset(text, {}, {150, 500})), lines) << text;
    // Even with no width at all a line takes one letter, so setting the text comes to an end.
    EXPECT_EQ(typeset("abc", {}, {0, 0}).lineCount, 3);
}

TEST_F(CanvasTest, TextShrinksRatherThanCutAWordAndStaysInItsRectangle) {
    show(R"(ui.text { name = "text", text = "Geräuschkulisse", size = {200, 100}, textSize = 40, minSize = 10 })");
    Text& text = *widget("text").get<Text>();
    EXPECT_EQ(text.block().lineCount, 1);
    // The word is too wide at size 40, so it is set smaller, yet no smaller than it has to be:
    // well above the minimum of 10.
    EXPECT_THAT(text.block().size, testing::AllOf(testing::Gt(20), testing::Lt(40)));

    text.text = "A much longer text, which has to be set in several lines \uf028";
    EXPECT_GT(text.block().lineCount, 2);
    const OverlayList list = painted();
    ASSERT_FALSE(list.vertices.empty());
    for (const auto& vertex : list.vertices) {
        // The rectangle is 200 by 100 around the screen's centre, so letters may lie 100 and 50
        // pixels from it, plus 2 for their edges.
        EXPECT_NEAR(vertex.position.x, 360, 102);
        EXPECT_NEAR(vertex.position.y, 640, 52);
    }
}

}  // namespace
}  // namespace vellaro
