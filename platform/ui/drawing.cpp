/*
 * Turns a described picture into pixels. Each shape first becomes a Mask, a table of coverage per
 * pixel, and paintShape then blends the shape's colour into the texture, or wears the texture
 * away, by that coverage. Shapes go through one after another, so a later one acts on what the
 * earlier ones left. When all are painted, bleedEdges gives empty pixels the colour of a filled
 * neighbour. Faulty input raises FormatError on the way, which checkDrawing uses to test a
 * description with a tiny picture.
 */
#include "platform/ui/drawing.h"

#include <algorithm>
#include <map>
#include <span>

#include "platform/core/error.h"
#include "platform/ui/font.h"

namespace vellaro {
namespace {

// The pixels of a picture, and how the description's units fall on them.
struct Grid {
    int width, height;
    float scale;

    // The description's origin falls in the middle of the picture: at 192 pixels wide and scale 2,
    // an x of 10 lands on pixel 116.
    Vector2 pixel(Vector2 point) const { return point * scale + Vector2{width / 2.0f, height / 2.0f}; }
};

// How much of each pixel one shape covers, kept for the part of the grid that the shape can reach.
class Mask {
public:
    // The far edges are exclusive: a shape from 3.2 to 7.6 gets left 3 and right 8, pixels 3 to 7.
    // A shape wholly outside the grid gets an empty mask, since right and top are held at or above
    // left and bottom. The edges are declared before cover_, whose size depends on them.
    Mask(const Grid& grid, Vector2 low, Vector2 high)
        : left(limit(low.x, grid.width)),
          right(std::max(left, limit(high.x + 1, grid.width))),
          bottom(limit(low.y, grid.height)),
          top(std::max(bottom, limit(high.y + 1, grid.height))),
          cover_(static_cast<size_t>(right - left) * (top - bottom)) {}

    const int left, right, bottom, top;

    // Takes grid coordinates, not mask ones, and does not check them: x must lie from left up to
    // but not including right, y likewise between bottom and top.
    float& at(int x, int y) { return cover_[static_cast<size_t>(y - bottom) * (right - left) + x - left]; }
    // Raises every pixel between the corners to coverage(its centre).
    template <class Coverage>
    void cover(Vector2 low, Vector2 high, Coverage coverage) {
        for (int y = std::max(bottom, limit(low.y, top)); y < limit(high.y + 1, top); ++y) {
            for (int x = std::max(left, limit(low.x, right)); x < limit(high.x + 1, right); ++x) {
                // The larger value wins instead of the sum, so that the segments of a line do not
                // add up where they overlap.
                at(x, y) = std::max(at(x, y), coverage(Vector2{x + 0.5f, y + 0.5f}));
            }
        }
    }

private:
    // Clamps before the cast, because converting a float beyond the range of int is undefined.
    static int limit(float v, int end) { return static_cast<int>(clamp(v, 0, static_cast<float>(end))); }

    std::vector<float> cover_;
};

// Works from the distance between a pixel and the edge of the box, negative inside. Boxes, discs,
// outlines and blur all come from that one number.
Mask roundedBox(const Grid& grid, const Value& shape, Vector2 size) {
    const Vector2 center = grid.pixel(shape["at"].vector2()), half = size * grid.scale / 2;
    // No corner can be rounder than half the shorter side; a larger radius gives a box with fully
    // round ends.
    const float radius = std::min({shape["radius"].number(0) * grid.scale, half.x, half.y});
    const float outline = shape["outline"].number(0) * grid.scale / 2;
    // Even without blur the edge fades over 1.4 pixels, which smooths it.
    const float softness = std::max(shape["blur"].number(0) * grid.scale * 2, 1.4f);
    // Coverage reaches zero half the softness outside the edge, so nothing beyond this needs a
    // look.
    const Vector2 reach = half + Vector2{softness, softness} / 2;

    Mask mask(grid, center - reach, center + reach);
    mask.cover(center - reach, center + reach, [&](Vector2 p) {
        // Measured from the centre of the corner's circle. With half sides of 40 and 30 and a
        // radius of 12, a point 40 to the right of the centre has x = 12 and y = -18, so it is 0
        // outside: exactly on the edge, and half covered.
        const float x = std::abs(p.x - center.x) - half.x + radius, y = std::abs(p.y - center.y) - half.y + radius;
        float outside = (x > 0 && y > 0 ? Vector2{x, y}.length() : std::max(x, y)) - radius;
        // Folds the distance around the middle of the band. An outline of 4 pixels is 2 here:
        // distances 0 and -4 both become 0, its two edges, and -2 becomes -2, its middle.
        if (outline > 0) outside = std::abs(outside + outline) - outline;
        return smoothStep(0.5f - outside / softness);
    });
    return mask;
}

Mask box(const Grid& grid, const Value& shape) { return roundedBox(grid, shape, shape["size"].vector2()); }

// The box is twice the radius each way, and roundedBox reads the same radius for the corners, so
// these meet in a circle.
Mask disc(const Grid& grid, const Value& shape) { return roundedBox(grid, shape, shape["radius"].vector2() * 2); }

std::vector<Vector2> pointsOf(const Grid& grid, const Value& shape) {
    const std::span<const Value> numbers = shape["points"].items();
    // Numbers are read in pairs, so an odd count would leave an x without its y.
    if (numbers.size() < 4 || numbers.size() % 2) throw FormatError("a shape needs two or more whole points");
    std::vector<Vector2> points;
    for (size_t i = 0; i < numbers.size(); i += 2) {
        points.push_back(grid.pixel({numbers[i].number(), numbers[i + 1].number()}));
    }
    return points;
}

std::pair<Vector2, Vector2> cornersAround(std::span<const Vector2> points, float margin) {
    const auto [left, right] = std::ranges::minmax(points, {}, &Vector2::x);
    const auto [bottom, top] = std::ranges::minmax(points, {}, &Vector2::y);
    return {{left.x - margin, bottom.y - margin}, {right.x + margin, top.y + margin}};
}

Mask line(const Grid& grid, const Value& shape) {
    const std::vector<Vector2> points = pointsOf(grid, shape);
    // Half a pixel more than half the width, so that coverage fades across one pixel at the edge.
    // A width of 4 at scale 1 reaches 2.5, and a pixel centre 2 away is half covered.
    const float reach = shape["width"].number(1) * grid.scale / 2 + 0.5f;
    const auto [low, high] = cornersAround(points, reach);
    Mask mask(grid, low, high);
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        const Vector2 start = points[i], way = points[i + 1] - start;
        // Two equal points would otherwise divide by zero; they give a dot.
        const float squaredLength = std::max(way.squaredLength(), samePointSquared);
        const auto [from, to] = cornersAround({&points[i], 2}, reach);
        mask.cover(from, to, [&](Vector2 p) {
            // Clamping the position along the segment makes pixels past an end measure to that
            // end, which rounds the caps and the joints.
            return clamp01(reach - distance(p, start + way * clamp01(dot(p - start, way) / squaredLength)));
        });
    }
    return mask;
}

// Where the outline crosses a level line, from left to right.
void findCrossings(const std::vector<Vector2>& points, float y, std::vector<float>& crossings) {
    crossings.clear();
    // Starts at the last point, so that the edge that closes the outline counts too.
    Vector2 from = points.back();
    for (const Vector2 to : points) {
        // A point exactly on the level counts as above it. So a corner there is not counted twice
        // on a passing outline, a level edge gives no crossing, and the total is even.
        if ((from.y < y) != (to.y < y)) crossings.push_back(lerp(from.x, to.x, inverseLerp(from.y, to.y, y)));
        from = to;
    }
    std::ranges::sort(crossings);
}

Mask polygon(const Grid& grid, const Value& shape) {
    constexpr int linesPerRow = 4;
    const std::vector<Vector2> points = pointsOf(grid, shape);
    const auto [low, high] = cornersAround(points, 0);
    Mask mask(grid, low, high);
    std::vector<float> crossings;
    // Each pixel row is sampled at four heights, 1/8, 3/8, 5/8 and 7/8 of the way up, and each
    // sample adds a quarter of the coverage.
    for (int scan = mask.bottom * linesPerRow; scan < mask.top * linesPerRow; ++scan) {
        findCrossings(points, (scan + 0.5f) / linesPerRow, crossings);
        // The inside lies between the first and second crossing, the third and fourth, and so on;
        // where an outline overlaps itself, this can leave a hole.
        for (size_t i = 0; i + 1 < crossings.size(); i += 2) {
            const float from = clamp(crossings[i], mask.left, mask.right);
            const float to = clamp(crossings[i + 1], mask.left, mask.right);
            for (int x = static_cast<int>(from); x < to; ++x) {
                // Adds the exact share of the pixel between the two crossings. From 2.25 to 4.5,
                // pixels 2, 3 and 4 get 0.75, 1 and 0.5, each divided by the lines per row.
                mask.at(x, scan / linesPerRow) += (clamp01(to - x) - clamp01(from - x)) / linesPerRow;
            }
        }
    }
    return mask;
}

Mask glyph(const Grid& grid, const Value& shape) {
    const std::u32string characters = Font::decode(shape["text"].text());
    if (characters.size() != 1) throw FormatError("a glyph is one character");
    const Font::Bitmap bitmap = Font::render(characters[0], true, shape["size"].number() * grid.scale);
    const Vector2 size{static_cast<float>(bitmap.width), static_cast<float>(bitmap.height)};
    const Vector2 corner = grid.pixel(shape["at"].vector2()) - size / 2;
    // Rounded to whole pixels, so that the bitmap is copied as it is, without blurring. It is the
    // bitmap that is centred, not the pen position.
    const int left = roundToInt(corner.x), bottom = roundToInt(corner.y);

    Mask mask(grid, corner, corner + size);
    for (int y = std::max(mask.bottom, bottom); y < std::min(mask.top, bottom + bitmap.height); ++y) {
        for (int x = std::max(mask.left, left); x < std::min(mask.right, left + bitmap.width); ++x) {
            mask.at(x, y) = bitmap.cover[(y - bottom) * bitmap.width + x - left] / 255.0f;
        }
    }
    return mask;
}

Mask maskOf(const Grid& grid, const Value& shape) {
    static const std::map<std::string, Mask (*)(const Grid&, const Value&)> kinds = {
        {"box", box}, {"disc", disc}, {"line", line}, {"polygon", polygon}, {"glyph", glyph}};
    const auto kind = kinds.find(shape["shape"].text());
    if (kind == kinds.end()) throw FormatError("there is no shape \"" + shape["shape"].text() + "\"");
    return kind->second(grid, shape);
}

// Colours are not multiplied by alpha. Over an empty pixel the weight is 1, so the hidden colour
// below does not show. The resulting alpha must be above 0, or the division fails; paintShape
// skips such pixels.
Color32 over(Color below, Color above) {
    const float alpha = above.a + below.a * (1 - above.a);
    return Color32::from(lerp(below, above, above.a / alpha).withAlpha(alpha));
}

void paintShape(Texture& picture, Mask mask, const Value& shape) {
    const Color top = shape["color"].color(), bottom = shape["bottom"].color(top);
    const bool erases = shape["erases"].flag();
    for (int y = mask.bottom; y < mask.top; ++y) {
        const Color color = lerp(bottom, top, inverseLerp(mask.bottom, mask.top, y));
        for (int x = mask.left; x < mask.right; ++x) {
            const float alpha = mask.at(x, y) * color.a;
            if (alpha <= 0) continue;
            Color32& pixel = picture.pixels[y * picture.width + x];
            // Erasing lowers the alpha and keeps the colour.
            pixel = erases ? Color32{pixel.r, pixel.g, pixel.b, static_cast<uint8_t>(pixel.a * (1 - clamp01(alpha)))}
                           : over(pixel, color.withAlpha(alpha));
        }
    }
}

// Filtering mixes in the colour of empty pixels, so those beside a shape take the shape's.
void bleedEdges(Texture& picture) {
    const int count = static_cast<int>(picture.pixels.size());
    for (int i = 0; i < count; ++i) {
        if (picture.pixels[i].a > 0) continue;
        for (const int beside : {i - 1, i + 1, i - picture.width, i + picture.width}) {
            if (beside < 0 || beside >= count || picture.pixels[beside].a == 0) continue;
            picture.pixels[i] = picture.pixels[beside];
            // Alpha stays 0, so the pixel remains invisible and does not count as filled for those
            // that follow.
            picture.pixels[i].a = 0;
        }
    }
}

}  // namespace

std::shared_ptr<Texture> rasterise(const Value& drawing, float pixelsPerUnit) {
    const Vector2 size = drawing["size"].vector2();
    // Written as a negation so that a size that is not a number is refused too.
    if (!(size.x > 0 && size.y > 0)) throw FormatError("a picture needs a size");
    const auto picture = std::make_shared<Texture>();
    picture->width = std::max(roundToInt(size.x * pixelsPerUnit), 1);
    picture->height = std::max(roundToInt(size.y * pixelsPerUnit), 1);
    picture->pixels.assign(static_cast<size_t>(picture->width) * picture->height, {255, 255, 255, 0});

    // The scale comes from the rounded width: 96 units at 1.34 pixels each make 129 pixels, and so
    // a scale of 1.34375.
    const Grid grid{picture->width, picture->height, picture->width / size.x};
    for (const Value& shape : drawing.items()) paintShape(*picture, maskOf(grid, shape), shape);
    bleedEdges(*picture);
    return picture;
}

void checkDrawing(const Value& drawing) {
    const Vector2 size = drawing["size"].vector2();
    // Read for the sake of the check alone, since rasterise does not look at these two.
    drawing["border"].number(0);
    drawing["density"].number(0);
    // The longer side becomes one pixel, so the trial costs little and still reads every shape. A
    // size of zero is refused before the scale is used.
    rasterise(drawing, 1 / std::max(size.x, size.y));
}

}  // namespace vellaro
