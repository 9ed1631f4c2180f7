/*
 * Keeps two square depth maps of what the sun sees up to date, drawing just the patches that
 * changed. A renewal has a fixed order: settle the sun's space and the wide window, move the close
 * window within them, compare the casters with those noted before, then draw. Patch lists, stale
 * flags and the caster table carry the findings to the drawing. Large meshes go into a layer per
 * map, from which a patch is copied into the shared image before small meshes are drawn on top.
 * Binding relies on the windows of the last renewal.
 */
#include "platform/render/shadow_map.h"

#include <algorithm>

#include "platform/scene/environment.h"
#include "platform/scene/game_object.h"

namespace vellaro {
namespace {

// The close map: its width, how far ahead of the camera its middle is, and how far that may drift before it follows.
constexpr float closeWidth = 84;
// Looking level along a side of the map with the sun overhead, this leaves 42 - 26 = 16 behind the
// camera and 42 + 26 = 68 ahead; a drift just under closeSlack still leaves 4 behind.
constexpr float closeLead = 26;
constexpr float closeSlack = 12;
// Things this far beyond the level, towards the sun or away from it, still cast and take shadows.
constexpr float depthMargin = 120;
constexpr size_t chunksOfLargeMesh = 8;
// Past this many, a new area widens an existing patch, which may redraw more than changed but
// bounds the number of passes.
constexpr size_t mostPatches = 8;
// Pushes casters away from the sun by their slope across the filter's reach, so that no surface shadows itself.
constexpr float slopeBias = 1.9f;
constexpr float constantBias = 3;

bool same(const Matrix& a, const Matrix& b) { return a.origin == b.origin && a.x == b.x && a.y == b.y && a.z == b.z; }

// Takes the box onto the cube from -1 to 1.
Matrix ontoCube(const Bounds& box) { return Matrix::of(box.center(), {}, box.extents()).inverse(); }

// The whole texels of a map that the area touches.
Rect texelsOf(const Bounds& area, const Bounds& window, int size) {
    const auto texel = [&](Vector3 point, int axis) {
        return inverseLerp(window.min[axis], window.max[axis], point[axis]) * static_cast<float>(size);
    };
    // Down for the low edges and up for the high ones: 10.2 to 12.5 becomes left 10, width 3.
    const float left = std::floor(texel(area.min, 0)), bottom = std::floor(texel(area.min, 1));
    return {left, bottom, std::ceil(texel(area.max, 0)) - left, std::ceil(texel(area.max, 1)) - bottom};
}

}  // namespace

ShadowMap::Layer::Layer(int width, int height) {
    Gl::bind(Gl::Unit::Shadows, depth);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, width, height);
    Gl::setSampling(GL_LINEAR, GL_CLAMP_TO_EDGE, GL_CLAMP_TO_EDGE);
    // Lets a sampler2DShadow compare depths; without it such a lookup is undefined.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth, 0);
}

// Depth is made endless because a change redraws its texels whatever their depth, so overlap is
// judged by x and y alone.
void ShadowMap::Patches::add(Bounds area) {
    area.min.z = -infinity;
    area.max.z = infinity;
    const auto touching = std::ranges::find_if(areas, [&](const Bounds& other) { return other.overlaps(area); });
    if (touching != areas.end()) return touching->include(area);
    if (areas.size() < mostPatches) return areas.push_back(area);
    const auto gap = [&](const Bounds& other) { return distance(other.min.xy(), area.min.xy()); };
    std::ranges::min_element(areas, {}, gap)->include(area);
}

// followSun comes first because it may mark both maps stale and empty the casters, and the next
// two steps work in its space. The patch lists are emptied only after both maps have used them.
// Face culling is left off.
int ShadowMap::renew(const View& view) {
    triangles_ = 0;
    followSun();
    followCamera(view);
    noteCasters(view);

    shaders_.shadow.use();
    glDisable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(slopeBias, constantBias);
    renew(wide_);
    renew(close_);
    glDisable(GL_POLYGON_OFFSET_FILL);
    largePatches_.areas.clear();
    wholePatches_.areas.clear();
    return triangles_;
}

void ShadowMap::followSun() {
    const Environment& environment = Environment::current;
    const Bounds& level = environment.shadowBounds;
    if (sunDirection_ == environment.sunDirection && covered_.min == level.min && covered_.max == level.max) return;
    sunDirection_ = environment.sunDirection;
    covered_ = level;
    toSunSpace_ = Matrix::of({}, Quaternion::lookRotation(sunDirection_).inverse());
    const Bounds seen = level.transformed(toSunSpace_);
    // The 1 keeps a flat level from giving a window without width, which could not be inverted. In
    // z, 120 is added at each end.
    wide_.window = Bounds::around(seen.center(), seen.size() + Vector3{1, 1, 2 * depthMargin});
    wide_.stale = close_.stale = true;
    // Their poses are in the old sun space; noteCasters enters them anew.
    casters_.clear();
}

void ShadowMap::followCamera(const View& view) {
    Vector3 middle = toSunSpace_.point(view.pose.point({0, 0, closeLead}));
    // Small views that share the screen would pull the map to and fro.
    const bool leads = view.camera.viewport.width == 1;
    if (!close_.stale && (!leads || distance(middle.xy(), close_.window.center().xy()) < closeSlack)) return;
    // Moving by whole texels leaves every edge as it was.
    constexpr float texel = closeWidth / shadowMapSize;
    // A texel is 84 / 1536 = 0.0546875, so 10 is rounded to 183 texels, or 10.0078125. The z comes
    // from the wide window because the shader compares one depth with either map.
    middle = {std::round(middle.x / texel) * texel, std::round(middle.y / texel) * texel, wide_.window.center().z};
    const Bounds window = Bounds::around(middle, {closeWidth, closeWidth, wide_.window.size().z});
    const Vector3 way = absolute(middle - close_.window.center());
    // From 42 on, a full redraw replaces scrolling. The negation also makes the map stale when the
    // sum is not a number.
    close_.stale |= !(way.x + way.y < closeWidth / 2);
    if (!close_.stale) scroll(close_, window);
    close_.window = window;
}

void ShadowMap::scroll(Map& map, const Bounds& window) {
    const auto size = static_cast<float>(map.size);
    // The picture moves against the window: 200 texels to the right give a shift of -200, and the
    // 1336 columns from 200 on land at 0.
    const Vector3 exact = (map.window.center() - window.center()) * (size / window.size().x);
    const Vector3 shift{std::round(exact.x), std::round(exact.y), 0};
    const Rect kept{std::max(-shift.x, 0.0f), std::max(-shift.y, 0.0f), size - std::abs(shift.x),
                    size - std::abs(shift.y)};
    // Bands go from the side that the map moves towards, so that none lands on rows that are still to be moved.
    const int bands = (roundToInt(kept.height) + scrollBand - 1) / scrollBand;
    for (const auto& [layer, left] : {std::pair(&map.large, 0), std::pair(&wholeLayer_, map.left)}) {
        for (int i = 0; i < bands; ++i) {
            const int band = shift.y > 0 ? bands - 1 - i : i;
            Rect rows = kept;
            rows.x += static_cast<float>(left);
            rows.y += static_cast<float>(band * scrollBand);
            // Trims the last band: 1336 rows make 11 bands, the last of 1336 - 1280 = 56.
            rows.height = std::min(static_cast<float>(scrollBand), kept.max().y - rows.y);
            copy(*layer, spareBand_, rows, -rows.min());
            copy(spareBand_, *layer, {0, 0, rows.width, rows.height}, rows.min() + shift.xy());
        }
    }
    for (const int axis : {0, 1}) {
        Bounds strip = window;
        if (shift[axis] > 0) strip.max[axis] = map.window.min[axis];
        if (shift[axis] < 0) strip.min[axis] = map.window.max[axis];
        if (shift[axis] != 0) map.uncovered.push_back(strip);
    }
}

void ShadowMap::noteCasters(const View& view) {
    for (const MeshRenderer* renderer : MeshRenderer::all()) {
        const Mesh* mesh = renderer->mesh.get();
        if (!mesh || !renderer->castsShadow || !view.shows(*renderer) || !renderer->currentMaterial().opaque())
            continue;
        const Matrix pose = toSunSpace_ * renderer->object().localToWorld();
        Caster& caster = casters_[renderer];
        if (caster.mesh.get() != mesh || !same(caster.pose, pose)) {
            // Noted before and after the entry is replaced, so the old place is wiped and the new
            // one drawn.
            noteChange(caster);
            caster = {mesh, pose, mesh->bounds().transformed(pose), mesh->chunks().size() >= chunksOfLargeMesh};
            noteChange(caster);
        }
        caster.present = true;
    }
    for (auto entry = casters_.begin(); entry != casters_.end();) {
        // Reads the mark and clears it for the next call. An unmarked entry leaves a patch, so
        // that its shadow vanishes; its key is not followed, as the renderer may be gone.
        const bool present = std::exchange(entry->second.present, false);
        if (!present) noteChange(entry->second);
        entry = present ? std::next(entry) : casters_.erase(entry);
    }
}

void ShadowMap::noteChange(const Caster& caster) {
    if (caster.bounds.empty()) return;
    // A large caster goes into both lists, since the shared image holds its depth as well.
    wholePatches_.add(caster.bounds);
    if (caster.large) largePatches_.add(caster.bounds);
}

void ShadowMap::renew(Map& map) {
    const auto drawPatches = [&](std::span<const Bounds> areas, bool large) {
        for (const Bounds& area : areas) {
            if (area.overlaps(map.window)) drawPatch(map, area, large);
        }
    };
    // Large first, because drawing the small ones starts with a copy from the large layer. A stale
    // map draws its whole window and passes over the patch lists.
    for (const bool large : {true, false}) {
        drawPatches(map.uncovered, large);
        drawPatches(map.stale ? std::span(&map.window, 1) : (large ? largePatches_ : wholePatches_).areas, large);
    }
    map.stale = false;
    map.uncovered.clear();
}

void ShadowMap::copy(const Layer& from, const Layer& to, Rect texels, Vector2 shift) {
    const int x0 = roundToInt(texels.x), y0 = roundToInt(texels.y);
    const int x1 = roundToInt(texels.max().x), y1 = roundToInt(texels.max().y);
    const int dx = roundToInt(shift.x), dy = roundToInt(shift.y);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from.framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to.framebuffer);
    // Without the scissor the driver makes this a plain copy of memory.
    glDisable(GL_SCISSOR_TEST);
    glBlitFramebuffer(x0, y0, x1, y1, x0 + dx, y0 + dy, x1 + dx, y1 + dy, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
    // Turned on again because drawPatch draws after the copy and must stay inside its patch.
    glEnable(GL_SCISSOR_TEST);
}

void ShadowMap::drawPatch(const Map& map, const Bounds& area, bool large) {
    const Rect texels = texelsOf(area, map.window, map.size);
    const Vector2 left{static_cast<float>(map.left), 0};
    glViewport(large ? 0 : map.left, 0, map.size, map.size);
    Gl::setScissor(large ? texels : Rect{texels.x + left.x, texels.y, texels.width, texels.height});
    glBindFramebuffer(GL_FRAMEBUFFER, (large ? map.large : wholeLayer_).framebuffer);
    large ? glClear(GL_DEPTH_BUFFER_BIT) : copy(map.large, wholeLayer_, texels, left);

    const Vector3 texel = map.window.size() / static_cast<float>(map.size);
    // texelsOf rounds outwards, so up to a texel around the area is wiped too, and casters that
    // touch just that rim have to be drawn again.
    const Bounds reach{area.min - texel, area.max + texel};
    const Matrix toMap = ontoCube(map.window);
    for (const auto& [renderer, caster] : casters_) {
        if (caster.large != large || !caster.bounds.overlaps(reach) || !caster.bounds.overlaps(map.window)) continue;
        const Matrix pose = toMap * caster.pose;
        shaders_.shadow.setItem(std::array{Gl::row(pose, 0), Gl::row(pose, 1), Gl::row(pose, 2)});
        copies_.bind(*caster.mesh);
        for (const Mesh::Chunk& chunk : caster.mesh->chunks()) {
            if (!chunk.bounds.transformed(caster.pose).overlaps(reach)) continue;
            batches_.draw(chunk.firstIndex, chunk.indexCount);
            triangles_ += static_cast<int>(chunk.indexCount / 3);
        }
    }
}

void ShadowMap::bind(ViewBlock& block) const {
    Gl::bind(Gl::Unit::Shadows, wholeLayer_.depth);
    // Stored depth runs from 0 to 1, so z from -1 to 1 is halved and raised by 0.5; the shader
    // itself places x and y in the image.
    const Matrix depthFromZero = Matrix::of({0, 0, 0.5f}, {}, {1, 1, 0.5f});
    const Matrix toWide = depthFromZero * ontoCube(wide_.window) * toSunSpace_;
    for (int axis = 0; axis < 3; ++axis) block.toShadow[axis] = Gl::row(toWide, axis);
    // Goes back from the wide cube into sun space and on into the close cube. With windows 336 and
    // 84 wide and the close one 42 to the right, the scale is 4 and the offset -1, so 0.25 becomes
    // 0.
    const Matrix toClose = ontoCube(close_.window) * Matrix::of(wide_.window.center(), {}, wide_.window.extents());
    block.wideToClose = {toClose.x.x, toClose.y.y, toClose.origin.x, toClose.origin.y};
}

}  // namespace vellaro
