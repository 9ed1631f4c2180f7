#include "platform/render/triangle_culling.h"

#include <algorithm>
#include <limits>
#include <ranges>

namespace vellaro {
namespace {

// How far a triangle may turn away from the eye and still be sent, as a share of the eye's distance. The driver rounds
// corners to a small fraction of a pixel; a triangle turned this far already shows many times that in height.
constexpr float edgeOn = 1e-3f;
// How far past a plane of the view all three corners must lie, as a share of their size in clip space.
constexpr float pastPlane = 1e-5f;
// How near the middle of a pixel a triangle may come without being sent, in pixels: the driver's rounding of its
// corners, and of the world's coordinates, which grows as the eye comes closer. Nearer than the least depth, the
// middles are not looked for.
constexpr float pixelMargin = 1.0f / 8, marginPerPixelOverDepth = 4e-4f, leastDepth = 1;
// The view and the pixels are looked at in blocks of about so many triangles, where the grid may hide most of a list;
// a list of fewer than so many blocks is only tested for the side it turns to the eye, and sends all that the grid
// would have hidden. A small change to a level moves a list's length, so that line lies where that costs the driver
// little. From so many blocks on, other threads help: the driver's own threads wait for the list, so every core but
// this thread's may help, up to so many.
constexpr size_t trianglesPerBlock = 2000, blocksWorthLooking = 2, blocksWorthSharing = 6, mostHelpers = 11;
// The grid's cells are so many pixels wide and high. Only a triangle at least so wide and high on the screen, of the
// part of it inside the view and up to so many cells round the screen, can cover a whole cell; of those, the so many
// that cover the most are laid, as long as they visit no more than so many cells together.
constexpr int cellSize = 8, cellsRound = 2;
constexpr float occluderSize = 2.0f * cellSize;
constexpr size_t occluderCount = 2048, cellVisits = size_t{1} << 18;
// Occluders are laid into bands of so many rows of cells each, which threads share.
constexpr int rowsPerBand = 16;
// By how much, in the view's depth from -1 to 1, a triangle must lie beyond a cell to be hidden: many times the
// driver's depth steps and its rounding of depths across a triangle. Where the driver rounds the corners, the depth
// moves with the slope of the plane, which each side takes in by looking at the depths over the pixels' middles grown
// by its margin.
constexpr float depthMargin = 1.0f / 65536;
// Triangles in a run of a chunk: the fewer, the closer a run's box fits, and the more runs there are to test.
constexpr uint32_t trianglesPerRun = 64;
// How much a test of a run gives away to rounding, as a share of the size of the numbers that it adds: many times a
// float's rounding, so that a run is judged only where each of its triangles, tested on its own, would be.
constexpr float runRounding = 1e-5f;

// A corner in clip space, and the planes around the view that it lies beyond, one bit each.
struct Clipped {
    float x, y, z, w;
    unsigned beyond;
};

inline float along(const Gl::Vector4& row, Vector3 p) { return row.x * p.x + row.y * p.y + row.z * p.z + row.w; }

inline unsigned past(float a, float w, unsigned bit) {
    const float margin = pastPlane * (std::abs(a) + std::abs(w));
    return (a < -w - margin ? bit : 0u) | (a > w + margin ? bit << 1 : 0u);
}

// With the planes that it lies beyond only if it may lie beyond any.
template <bool crossesPlanes>
inline Clipped clipped(const std::array<Gl::Vector4, 4>& toClip, Vector3 p) {
    const float x = along(toClip[0], p), y = along(toClip[1], p), z = along(toClip[2], p), w = along(toClip[3], p);
    return {x, y, z, w, crossesPlanes ? past(x, w, 1) | past(y, w, 4) | past(z, w, 16) : 0u};
}

// Whether a pixel of the `count` in a row has its middle between low and high, in pixels from the row's start. What
// cannot be told is taken as a yes.
inline bool holdsMiddle(float low, float high, float count) {
    if (!(low <= high)) return true;
    // Shifted two pixels on, so that truncation rounds down.
    const float from = clamp(low - 0.5f, -1.0f, count + 1) + 2, to = clamp(high - 0.5f, -1.0f, count + 1) + 2;
    const int first = static_cast<int>(from) + (static_cast<float>(static_cast<int>(from)) < from ? 1 : 0);
    return std::max(first, 2) <= std::min(static_cast<int>(to), static_cast<int>(count) + 1);
}

// Whether a triangle inside a box may hold the middle of a pixel of the `width` by `height`, as the test of each
// triangle has it, from the box's corners in clip space, which all lie ahead of the eye by the least depth at least.
// `size` is what each row into clip space adds up to, and `depthGiven` the rounding of depths.
bool mayHoldMiddles(const std::array<Clipped, 8>& corners, const std::array<float, 4>& size, float depthGiven,
                    float width, float height) {
    float nearest = std::numeric_limits<float>::infinity();
    float low[] = {nearest, nearest}, high[] = {-nearest, -nearest};
    for (const Clipped& c : corners) {
        nearest = std::min(nearest, c.w);
        low[0] = std::min(low[0], c.x / c.w), high[0] = std::max(high[0], c.x / c.w);
        low[1] = std::min(low[1], c.y / c.w), high[1] = std::max(high[1], c.y / c.w);
    }
    // The least depth of any triangle in the box, which its margin grows with.
    const float depth = nearest - depthGiven;
    const float counts[] = {width, height};
    for (int axis = 0; axis < 2; ++axis) {
        const float half = counts[axis] / 2, most = std::max(std::abs(low[axis]), std::abs(high[axis]));
        const float given = half * runRounding * (size[axis] + size[3] * (1 + most)) / depth;
        const float margin = pixelMargin + marginPerPixelOverDepth * (width + height) / depth + given;
        if (!holdsMiddle((low[axis] + 1) * half - margin, (high[axis] + 1) * half + margin, counts[axis])) return false;
    }
    return true;
}

// Of a footprint: the cell of the pixel whose middle is nearest below, kept within the row of `count` pixels.
inline int16_t footprintCell(float pixels, float count) {
    return static_cast<int16_t>(static_cast<int>(clamp(pixels - 0.5f, 0.0f, count - 1)) / cellSize);
}

// The cells of a row that a triangle may hold the middle of a pixel in: from the first to the last, or none if the
// first comes after the last. Wherever the driver draws, it lies within the margin of the triangle; so the middles of
// the row's pixels that it draws lie within the margin of the part of the triangle that lies between the row's lowest
// and highest middles grown by the margin, whose sides give its reach across.
template <class Footprint>
std::pair<int, int> reachInRow(const Footprint& footprint, int row, float width) {
    const double margin = footprint.margin;
    const double low = row * cellSize + 0.5 - margin, high = (row + 1) * cellSize - 0.5 + margin;
    double left = std::numeric_limits<double>::infinity(), right = -left;
    const auto& p = footprint.corners;
    for (int i = 0; i < 3; ++i) {
        const int j = (i + 1) % 3;
        const double ax = p[2 * i], ay = p[2 * i + 1], bx = p[2 * j], by = p[2 * j + 1];
        const double bottom = std::min(ay, by), top = std::max(ay, by);
        if (top < low || bottom > high) continue;
        // The ends of the part of the side between the heights.
        double from = 0, to = 1;
        if (ay != by) {
            from = clamp((std::max(bottom, low) - ay) / (by - ay), 0.0, 1.0);
            to = clamp((std::min(top, high) - ay) / (by - ay), 0.0, 1.0);
        }
        const double x0 = ax + from * (bx - ax), x1 = ax + to * (bx - ax);
        left = std::min({left, x0, x1}), right = std::max({right, x0, x1});
    }
    if (!(left <= right)) return {0, -1};
    const auto cell = [&](double x) { return static_cast<int>(clamp(x - 0.5, 0.0, width - 1.0)) / cellSize; };
    return {cell(left - margin), cell(right + margin)};
}

// The cell that a place in pixels lies in, of the `count` in a row or a column.
inline int cellAt(float pixels, int count) {
    return clamp(static_cast<int>(std::floor(clamp(pixels, -1.0f, 1e6f) / cellSize)), 0, count - 1);
}

// Of occluders, or of what they are ranked by: what covers the most of the screen first, and of two that cover as
// much, the nearer.
constexpr auto coversMore = [](const auto& a, const auto& b) {
    return a.area > b.area || (a.area == b.area && a.nearest < b.nearest);
};

// Twice the area of the triangle on the screen, positive if it turns anticlockwise.
double doubleArea(Vector3 a, Vector3 b, Vector3 c) {
    return (static_cast<double>(b.x) - a.x) * (static_cast<double>(c.y) - a.y) -
           (static_cast<double>(b.y) - a.y) * (static_cast<double>(c.x) - a.x);
}

}  // namespace

TriangleCulling::Planes::Planes(const Mesh& mesh) : original(mesh), positions(mesh.positions()) {
    const std::vector<uint32_t>& indices = mesh.indices();
    planes.reserve(indices.size() / 3);
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Vector3 a = positions[indices[i]], b = positions[indices[i + 1]], c = positions[indices[i + 2]];
        const Vector3 normal = cross(b - a, c - a);
        const float length = normal.length();
        if (!(length > 0) || !std::isfinite(length)) {
            planes.push_back({});
            continue;
        }
        const Vector3 unit = normal / length;
        planes.push_back({unit, dot(unit, a)});
    }
    for (const Mesh::Chunk& chunk : mesh.chunks()) {
        chunkRuns.push_back(static_cast<uint32_t>(runs.size()));
        const uint32_t end = chunk.firstIndex + chunk.indexCount;
        for (uint32_t begin = chunk.firstIndex; begin < end; begin += 3 * trianglesPerRun)
            runs.push_back(runOf(mesh, begin, std::min(begin + 3 * trianglesPerRun, end)));
    }
    chunkRuns.push_back(static_cast<uint32_t>(runs.size()));
}

TriangleCulling::Run TriangleCulling::Planes::runOf(const Mesh& mesh, uint32_t begin, uint32_t end) const {
    Run run{begin, end, {}, false};
    for (uint32_t i = begin; i < end; ++i) run.box.include(positions[mesh.indices()[i]]);
    run.bounded = std::isfinite(dot(run.box.min, run.box.max));
    return run;
}

void TriangleCulling::beginView(const std::array<Gl::Vector4, 4>& toClip, Vector3 eye, Rect pixels) {
    toClip_ = toClip;
    eye_ = eye;
    // As the viewport rounds them.
    const auto whole = [](float v) { return static_cast<float>(roundToInt(clamp(v, -1e6f, 1e6f))); };
    width_ = std::max(whole(pixels.max().x) - whole(pixels.x), 0.0f);
    height_ = std::max(whole(pixels.max().y) - whole(pixels.y), 0.0f);
    columns_ = (static_cast<int>(width_) + cellSize - 1) / cellSize;
    rows_ = (static_cast<int>(height_) + cellSize - 1) / cellSize;
}

TriangleCulling::Placement TriangleCulling::place(const Matrix& pose) const {
    Placement placement;
    placement.flat = !(std::abs(pose.determinant()) > 1e-12f);
    placement.eye = pose.inverse().point(eye_);
    for (size_t i = 0; i < toClip_.size(); ++i) {
        const Gl::Vector4& r = toClip_[i];
        const auto turned = [&](Vector3 v) { return r.x * v.x + r.y * v.y + r.z * v.z; };
        placement.toClip[i] = {turned(pose.x), turned(pose.y), turned(pose.z), along(r, pose.origin)};
    }
    return placement;
}

void TriangleCulling::prepare(const Mesh& mesh) {
    // A new mesh may have been given the address of one that is gone.
    const auto found = meshes_.find(&mesh);
    if (found != meshes_.end() && found->second.original) return;
    if (found != meshes_.end()) meshes_.erase(found);
    meshes_.try_emplace(&mesh, mesh);
}

TriangleCulling::~TriangleCulling() {
    {
        const std::scoped_lock lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& helper : helpers_) helper.join();
}

void TriangleCulling::collect(std::span<const Part> parts, std::span<const Placement> placements,
                              std::vector<uint32_t>& indices, std::vector<uint32_t>& starts) {
    begin(parts, placements);
    indices.clear();
    starts.clear();
    for (size_t block = 0; block < blocks_.size(); ++block) {
        const Shown part = shown(block);
        const auto offset = static_cast<uint32_t>(indices.size());
        for (const uint32_t start : part.starts) starts.push_back(start + offset);
        indices.insert(indices.end(), part.indices.begin(), part.indices.end());
    }
    starts.push_back(static_cast<uint32_t>(indices.size()));
}

void TriangleCulling::begin(std::span<const Part> parts, std::span<const Placement> placements) {
    size_t triangles = 0;
    for (const Part& part : parts) {
        prepare(*part.mesh);
        triangles += part.chunk->indexCount / 3;
    }
    const bool shared = triangles >= blocksWorthSharing * trianglesPerBlock;
    {
        // The last list's blocks may still be being hidden, if not all were asked for.
        std::unique_lock lock(mutex_);
        done_.wait(lock, [&] { return roundDone(); });
        parts_ = parts;
        placements_ = placements;
        const size_t count = std::max<size_t>(triangles / trianglesPerBlock, 1);
        if (keptBlocks_.size() < count) keptBlocks_.resize(count);
        blocks_ = std::span(keptBlocks_).first(count);
        size_t begin = 0, counted = 0;
        for (size_t block = 0; block < blocks_.size(); ++block) {
            size_t end = begin;
            while (end < parts.size() && (block + 1 == blocks_.size() || counted < trianglesPerBlock * (block + 1)))
                counted += parts[end++].chunk->indexCount / 3;
            blocks_[block].begin = std::exchange(begin, end);
            blocks_[block].end = end;
        }
        projects_ = triangles >= blocksWorthLooking * trianglesPerBlock;
    }
    runBlocks(Stage::Collecting, shared);
    coversView_ = false;
    const bool hides = projects_ && layOccluders(shared);
    laid_ = hides;
    mostIndices_ = 0;
    for (const Block& block : blocks_) mostIndices_ += block.indices.size();
    {
        const std::scoped_lock lock(mutex_);
        hidden_.assign(blocks_.size(), !hides);
    }
    if (hides) startBlocks(Stage::Hiding, shared);
}

TriangleCulling::Shown TriangleCulling::shown(size_t block) {
    const auto done = [&] {
        const std::scoped_lock lock(mutex_);
        return hidden_.at(block);
    };
    while (!done()) {
        if (takeBlock()) continue;
        std::unique_lock lock(mutex_);
        done_.wait(lock, [&] { return hidden_[block]; });
    }
    const Block& found = blocks_[block];
    return {found.begin, found.end, found.indices, found.starts};
}

void TriangleCulling::runBlocks(Stage stage, bool shared) {
    startBlocks(stage, shared);
    takeBlocks();
    // Helpers may have joined even a round that was not shared with them.
    std::unique_lock lock(mutex_);
    done_.wait(lock, [&] { return roundDone(); });
}

bool TriangleCulling::roundDone() const { return blocksDone_ == jobs_.load() >> 32; }

void TriangleCulling::startBlocks(Stage stage, bool shared) {
    const size_t count =
        stage == Stage::Laying ? static_cast<size_t>((rows_ + rowsPerBand - 1) / rowsPerBand) : blocks_.size();
    {
        // Every job of the last round is done, so that no one reads the stage, and the count is set last: a helper
        // that takes a job of this round finds all that it needs.
        const std::scoped_lock lock(mutex_);
        stage_ = stage;
        blocksDone_ = 0;
        jobs_.store(static_cast<uint64_t>(count) << 32);
        if (shared) ++round_;
    }
    if (shared) {
        static const size_t helpers = std::clamp<size_t>(std::thread::hardware_concurrency(), 2, mostHelpers + 1) - 1;
        while (helpers_.size() < helpers) helpers_.emplace_back([this] { help(); });
        // This thread takes the first job; a helper woken for no job would only be waited for by the system.
        for (size_t woken = 1; woken < std::min(count, helpers + 1); ++woken) wake_.notify_one();
    }
}

void TriangleCulling::takeBlocks() {
    while (takeBlock()) {
    }
}

bool TriangleCulling::takeBlock() {
    // A helper late for a round that is over finds its count reached, and takes nothing.
    const uint64_t jobs = jobs_++;
    const size_t taken = jobs & 0xFFFFFFFF, count = jobs >> 32;
    if (taken >= count) return false;
    // Once the last job is counted done, the owner may begin another round.
    const Stage stage = stage_;
    if (stage == Stage::Laying) {
        layBand(taken);
    } else if (stage == Stage::Hiding) {
        hide(blocks_[taken]);
    } else {
        Block& block = blocks_[taken];
        block.indices.clear();
        block.starts.clear();
        block.footprints.clear();
        block.occluders.clear();
        for (const Part& part : parts_.subspan(block.begin, block.end - block.begin)) {
            block.starts.push_back(static_cast<uint32_t>(block.indices.size()));
            collect(part, placements_[part.placement], block);
        }
        keepLayable(block.occluders);
    }
    if (stage == Stage::Hiding) {
        const std::scoped_lock lock(mutex_);
        hidden_[taken] = true;
        ++blocksDone_;
        done_.notify_all();
    } else if (++blocksDone_ == count) {
        const std::scoped_lock lock(mutex_);
        done_.notify_all();
    }
    return true;
}

void TriangleCulling::help() {
    std::unique_lock lock(mutex_);
    for (uint64_t seen = round_;;) {
        wake_.wait(lock, [&] { return stopping_ || round_ != seen; });
        if (stopping_) return;
        seen = round_;
        lock.unlock();
        takeBlocks();
        lock.lock();
    }
}

void TriangleCulling::collect(const Part& part, const Placement& placement, Block& block) const {
    std::vector<uint32_t>& indices = block.indices;
    const Mesh& mesh = *part.mesh;
    const Mesh::Chunk& chunk = *part.chunk;
    const uint32_t* const source = mesh.indices().data();
    const size_t start = indices.size();
    indices.resize(start + chunk.indexCount);
    uint32_t* out = indices.data() + start;
    const uint32_t first = chunk.firstIndex, end = chunk.firstIndex + chunk.indexCount;
    const float slack = -edgeOn * (distance(placement.eye, chunk.bounds.center()) + chunk.bounds.extents().length());
    if (placement.flat || !std::isfinite(slack)) {
        for (uint32_t i = end; i > first;) {
            i -= 3;
            out[0] = source[i], out[1] = source[i + 1], out[2] = source[i + 2];
            out += 3;
        }
        indices.resize(static_cast<size_t>(out - indices.data()));
        if (projects_) block.footprints.resize(indices.size() / 3, unknown);
        return;
    }

    const Planes& prepared = meshes_.at(&mesh);
    const auto chunkAt = static_cast<size_t>(part.chunk - mesh.chunks().data());
    for (uint32_t r = prepared.chunkRuns[chunkAt + 1]; r > prepared.chunkRuns[chunkAt];) {
        const Run& run = prepared.runs[--r];
        const Sight sight = projects_ && byRuns_ ? sightOf(run, placement) : Sight::Partly;
        if (sight == Sight::Inside) collect<false>(run, prepared, mesh, placement, slack, out, block);
        if (sight == Sight::Partly) collect<true>(run, prepared, mesh, placement, slack, out, block);
    }
    indices.resize(static_cast<size_t>(out - indices.data()));
}

TriangleCulling::Sight TriangleCulling::sightOf(const Run& run, const Placement& placement) const {
    if (!run.bounded) return Sight::Partly;
    // The most that each row into clip space adds up to over the box: what rounding is a share of.
    const Vector3 reach = highest(absolute(run.box.min), absolute(run.box.max));
    std::array<float, 4> size{};
    for (size_t i = 0; i < size.size(); ++i) {
        const Gl::Vector4& row = placement.toClip[i];
        size[i] = std::abs(row.x) * reach.x + std::abs(row.y) * reach.y + std::abs(row.z) * reach.z + std::abs(row.w);
    }
    const float depthGiven = runRounding * size[3];
    // A plane's test at a corner is convex or concave in the corner's place, so what holds at the box's eight corners
    // holds inside it; so do the bounds of x / w and y / w, where w is positive.
    std::array<Clipped, 8> corners{};
    unsigned beyondAll = ~0u;
    bool inside = true, ahead = true;
    for (size_t k = 0; k < corners.size(); ++k) {
        const Vector3 p{k & 1 ? run.box.max.x : run.box.min.x, k & 2 ? run.box.max.y : run.box.min.y,
                        k & 4 ? run.box.max.z : run.box.min.z};
        Clipped& c = corners[k];
        c = {along(placement.toClip[0], p), along(placement.toClip[1], p), along(placement.toClip[2], p),
             along(placement.toClip[3], p), 0};
        const float clip[] = {c.x, c.y, c.z};
        for (unsigned axis = 0; axis < 3; ++axis) {
            const float given = runRounding * (size[axis] + size[3]), a = clip[axis];
            const float margin = pastPlane * (std::abs(a) + std::abs(c.w)) + given;
            c.beyond |= (a < -c.w - margin ? 1u << 2 * axis : 0u) | (a > c.w + margin ? 2u << 2 * axis : 0u);
            inside = inside && std::abs(a) <= c.w - given;
        }
        beyondAll &= c.beyond;
        ahead = ahead && c.w >= leastDepth + depthGiven;
    }
    if (beyondAll != 0) return Sight::Hidden;
    if (ahead && !mayHoldMiddles(corners, size, depthGiven, width_, height_)) return Sight::Hidden;
    return inside ? Sight::Inside : Sight::Partly;
}

template <bool crossesPlanes>
void TriangleCulling::collect(const Run& run, const Planes& prepared, const Mesh& mesh, const Placement& placement,
                              float slack, uint32_t*& out, Block& block) const {
    const uint32_t* const source = mesh.indices().data();
    const Vector3* const positions = prepared.positions.data();
    const Plane* const planes = prepared.planes.data();
    const float halfWidth = width_ / 2, halfHeight = height_ / 2;
    const float marginOverDepth = marginPerPixelOverDepth * (width_ + height_);
    for (uint32_t i = run.end; i > run.begin;) {
        i -= 3;
        const Plane& plane = planes[i / 3];
        const float facing = dot(plane.normal, placement.eye) - plane.offset;
        if (facing < slack) continue;
        const uint32_t ia = source[i], ib = source[i + 1], ic = source[i + 2];
        if (!projects_) {
            out[0] = ia, out[1] = ib, out[2] = ic;
            out += 3;
            continue;
        }
        const Clipped a = clipped<crossesPlanes>(placement.toClip, positions[ia]),
                      b = clipped<crossesPlanes>(placement.toClip, positions[ib]),
                      c = clipped<crossesPlanes>(placement.toClip, positions[ic]);
        if (crossesPlanes && (a.beyond & b.beyond & c.beyond)) continue;
        const float depth = std::min(std::min(a.w, b.w), c.w);
        // Only what lies beyond the nearest depth is drawn, and only that part is looked at.
        const bool cutByNear = crossesPlanes && (a.z < -a.w || b.z < -b.w || c.z < -c.w);
        Footprint footprint = unknown;
        // With a corner behind the eye, the part ahead of it may still hide others. One that turns its back to the eye
        // is sent only because it is seen too nearly edge-on to tell, and the driver leaves it out wherever it covers
        // a cell: it hides nothing.
        bool mayHide = facing > 0;
        if (depth > 0) {
            // In pixels from the viewport's corner.
            const float ax = (a.x / a.w + 1) * halfWidth, bx = (b.x / b.w + 1) * halfWidth,
                        cx = (c.x / c.w + 1) * halfWidth;
            const float ay = (a.y / a.w + 1) * halfHeight, by = (b.y / b.w + 1) * halfHeight,
                        cy = (c.y / c.w + 1) * halfHeight;
            const float margin = pixelMargin + marginOverDepth / depth;
            const float left = std::min(std::min(ax, bx), cx), right = std::max(std::max(ax, bx), cx);
            const float bottom = std::min(std::min(ay, by), cy), top = std::max(std::max(ay, by), cy);
            if (depth >= leastDepth && (!holdsMiddle(left - margin, right + margin, width_) ||
                                        !holdsMiddle(bottom - margin, top + margin, height_)))
                continue;
            const float ad = a.z / a.w, bd = b.z / b.w, cd = c.z / c.w;
            const float nearest = std::min(std::min(ad, bd), cd);
            if (!cutByNear && std::isfinite(nearest) && std::isfinite(right - left) && std::isfinite(top - bottom)) {
                footprint = {footprintCell(left - margin, width_),
                             footprintCell(right + margin, width_),
                             footprintCell(bottom - margin, height_),
                             footprintCell(top + margin, height_),
                             nearest,
                             {ax, ay, bx, by, cx, cy},
                             margin,
                             {ad, bd, cd}};
            }
            mayHide = mayHide && right - left >= occluderSize && top - bottom >= occluderSize;
        }
        if (mayHide || cutByNear) {
            const std::array<std::array<float, 4>, 3> corners{
                {{a.x, a.y, a.z, a.w}, {b.x, b.y, b.z, b.w}, {c.x, c.y, c.z, c.w}}};
            if (cutByNear) footprint = cutFootprint(corners);
            if (auto occluder = mayHide ? occluderOf(corners, footprint.nearest) : std::nullopt)
                block.occluders.push_back(*occluder);
        }
        out[0] = ia, out[1] = ib, out[2] = ic;
        out += 3;
        block.footprints.push_back(footprint);
    }
}

int TriangleCulling::cutRoundTheView(std::array<ClipCorner, mostCorners>& corners, int count, double depthBound) const {
    // Whatever lies beyond the planes round the screen is drawn nowhere that the grid has cells.
    const double aroundX = 1 + 2.0 * cellsRound * cellSize / width_,
                 aroundY = 1 + 2.0 * cellsRound * cellSize / height_;
    const std::array<ClipCorner, 6> bounds{{{0, 0, 1, depthBound},
                                            {0, 0, -1, depthBound},
                                            {1, 0, 0, aroundX},
                                            {-1, 0, 0, aroundX},
                                            {0, 1, 0, aroundY},
                                            {0, -1, 0, aroundY}}};
    // Only the corners kept are written and read.
    std::array<ClipCorner, mostCorners> cut;
    for (const ClipCorner& bound : bounds) {
        const auto side = [&](const ClipCorner& p) {
            return bound[0] * p[0] + bound[1] * p[1] + bound[2] * p[2] + bound[3] * p[3];
        };
        if (std::all_of(corners.begin(), corners.begin() + count, [&](const ClipCorner& p) { return side(p) >= 0; }))
            continue;
        int kept = 0;
        for (int i = 0; i < count; ++i) {
            const ClipCorner& p = corners[i];
            const ClipCorner& q = corners[(i + 1) % count];
            const double sp = side(p), sq = side(q);
            if (sp >= 0) cut[kept++] = p;
            if ((sp >= 0) != (sq >= 0)) {
                // Always from the corner inside, so that two triangles that share the side cut it at the same point.
                const ClipCorner& from = sp >= 0 ? p : q;
                const ClipCorner& to = sp >= 0 ? q : p;
                const double t = std::max(sp, sq) / (std::abs(sp) + std::abs(sq));
                ClipCorner& at = cut[kept++];
                for (int k = 0; k < 4; ++k) at[k] = from[k] + t * (to[k] - from[k]);
            }
            if (kept > mostCorners - 2) return 0;
        }
        count = kept;
        if (count < 3) return 0;
        std::copy_n(cut.begin(), count, corners.begin());
    }
    return count;
}

TriangleCulling::Footprint TriangleCulling::cutFootprint(const std::array<std::array<float, 4>, 3>& clip) const {
    std::array<ClipCorner, mostCorners> corners{};
    for (int i = 0; i < 3; ++i)
        for (int k = 0; k < 4; ++k) corners[i][k] = clip[i][k];
    // Just beyond the planes of depth, so that all that is drawn of it lies inside.
    const int count = cutRoundTheView(corners, 3, 1 + pastPlane);
    double least = std::numeric_limits<double>::infinity(), nearest = least;
    double left = least, right = -least, bottom = least, top = -least;
    for (int i = 0; i < count; ++i) {
        const ClipCorner& p = corners[i];
        if (!(p[3] > 0)) return unknown;
        const double x = (p[0] / p[3] + 1) * (width_ / 2.0), y = (p[1] / p[3] + 1) * (height_ / 2.0);
        left = std::min(left, x), right = std::max(right, x), bottom = std::min(bottom, y), top = std::max(top, y);
        nearest = std::min(nearest, p[2] / p[3]);
        least = std::min(least, p[3]);
    }
    // Also where nothing of it is left to draw, which rounding may yet leave something of.
    if (count == 0 || !std::isfinite(nearest + left + right + bottom + top)) return unknown;
    // Where the driver rounds the corners that it cuts, as where it rounds the triangle's own.
    const auto margin = static_cast<float>(pixelMargin + marginPerPixelOverDepth * (width_ + height_) / least);
    const auto low = [](double v) {
        return std::nextafter(static_cast<float>(v), -std::numeric_limits<float>::infinity());
    };
    const auto high = [](double v) {
        return std::nextafter(static_cast<float>(v), std::numeric_limits<float>::infinity());
    };
    return {footprintCell(low(left) - margin, width_),
            footprintCell(high(right) + margin, width_),
            footprintCell(low(bottom) - margin, height_),
            footprintCell(high(top) + margin, height_),
            low(nearest),
            {},
            -1};
}

std::optional<TriangleCulling::Occluder> TriangleCulling::occluderOf(const std::array<std::array<float, 4>, 3>& clip,
                                                                     float nearest) const {
    using Corner = std::array<double, 4>;
    const auto det3 = [](const Corner& p, const Corner& q, const Corner& r, int i, int j, int k) {
        return p[i] * (q[j] * r[k] - q[k] * r[j]) - p[j] * (q[i] * r[k] - q[k] * r[i]) +
               p[k] * (q[i] * r[j] - q[j] * r[i]);
    };
    std::array<Corner, mostCorners> corners{};
    for (int i = 0; i < 3; ++i)
        for (int k = 0; k < 4; ++k) corners[i][k] = clip[i][k];
    // The plane through the corners in clip space, which holds wherever they are, even behind the eye: on the screen,
    // x * planeX + y * planeY + depth * planeZ + planeW = 0 at each point of the triangle.
    const double planeX = det3(corners[0], corners[1], corners[2], 1, 2, 3),
                 planeY = -det3(corners[0], corners[1], corners[2], 0, 2, 3),
                 planeZ = det3(corners[0], corners[1], corners[2], 0, 1, 3),
                 planeW = -det3(corners[0], corners[1], corners[2], 0, 1, 2);
    if (!(std::abs(planeZ) > 0) || !std::isfinite(planeX + planeY + planeZ + planeW)) return std::nullopt;

    // Cut just inside the planes of depth, so that it hides only with what is drawn of it.
    const int count = cutRoundTheView(corners, 3, 1 - pastPlane);
    if (count == 0) return std::nullopt;

    Occluder occluder{};
    occluder.count = count;
    const double halfWidth = width_ / 2.0, halfHeight = height_ / 2.0;
    float least = std::numeric_limits<float>::infinity();
    for (int i = 0; i < count; ++i) {
        const Corner& p = corners[i];
        if (!(p[3] > 0)) return std::nullopt;
        const Vector3 at{static_cast<float>((p[0] / p[3] + 1) * halfWidth),
                         static_cast<float>((p[1] / p[3] + 1) * halfHeight), static_cast<float>(p[2] / p[3])};
        occluder.corners[i] = at;
        least = std::min(least, static_cast<float>(p[3]));
    }
    // Cut round the screen, what is left may be too small to cover a cell alone, and still join its other half, which
    // does.
    double area = 0;
    for (int i = 1; i + 1 < count; ++i)
        area += doubleArea(occluder.corners[0], occluder.corners[i], occluder.corners[i + 1]);
    if (!(std::abs(area) > 1)) return std::nullopt;
    occluder.area = static_cast<float>(std::abs(area) / 2);
    occluder.nearest = nearest;
    occluder.margin = pixelMargin + marginPerPixelOverDepth * (width_ + height_) / least;
    // depth = -(planeX * (x / halfWidth - 1) + planeY * (y / halfHeight - 1) + planeW) / planeZ
    occluder.planes[0] = {(planeX + planeY - planeW) / planeZ, -planeX / (planeZ * halfWidth),
                          -planeY / (planeZ * halfHeight)};
    return occluder;
}

bool TriangleCulling::layOccluders(bool shared) {
    ranked_.clear();
    for (const Block& block : blocks_) {
        for (const Occluder& occluder : block.occluders) {
            const auto heights = std::span(occluder.corners).first(occluder.count) | std::views::transform(&Vector3::y);
            const auto [lowest, highest] = std::ranges::minmax(heights);
            ranked_.push_back(
                {occluder.area, occluder.nearest, &occluder, cellAt(lowest, rows_), cellAt(highest, rows_)});
        }
    }
    if (ranked_.empty()) return false;
    const auto first = coversMore;
    if (ranked_.size() > occluderCount) {
        std::ranges::nth_element(ranked_, ranked_.begin() + occluderCount, first);
        ranked_.resize(occluderCount);
    }
    std::ranges::sort(ranked_, first);

    cells_.assign(static_cast<size_t>(columns_) * rows_, std::numeric_limits<float>::infinity());
    runBlocks(Stage::Laying, shared);
    // Every cell laid is covered nearer than the far plane.
    coversView_ = std::ranges::all_of(cells_, [](float depth) { return std::isfinite(depth); });
    return std::ranges::any_of(cells_, [](float depth) { return std::isfinite(depth); });
}

void TriangleCulling::keepLayable(std::vector<Occluder>& found) {
    size_t kept = 0;
    // The two halves of a face come one after the other. What is too small to cover a cell, having joined no other
    // half, is never laid.
    for (size_t i = 0; i < found.size(); ++i) {
        if (auto both = i + 1 < found.size() ? joined(found[i], found[i + 1]) : std::nullopt) {
            ++i;
            if (coversACell(*both)) found[kept++] = *both;
        } else if (coversACell(found[i])) {
            if (kept != i) found[kept] = found[i];
            ++kept;
        }
    }
    found.resize(kept);
    // Of all that the blocks keep, only the most are laid.
    if (found.size() > occluderCount) {
        std::ranges::nth_element(found, found.begin() + occluderCount, coversMore);
        found.resize(occluderCount);
    }
}

bool TriangleCulling::coversACell(const Occluder& occluder) {
    const auto corners = std::span(occluder.corners).first(occluder.count);
    const auto [left, right] = std::ranges::minmax(corners | std::views::transform(&Vector3::x));
    const auto [bottom, top] = std::ranges::minmax(corners | std::views::transform(&Vector3::y));
    return right - left >= occluderSize && top - bottom >= occluderSize;
}

bool TriangleCulling::coversViewAbove(float lowest) const {
    if (coversView_ || !laid_) return coversView_;
    // Where a pixel's view points, from its place from -1 to 1 across and up: from the rows into clip space that give
    // x, y and w, turned back. Only its height's sign matters, which does not change along the view.
    std::array<std::array<double, 3>, 3> rows{};
    for (int i = 0; i < 3; ++i) {
        const Gl::Vector4& row = toClip_[i == 2 ? 3 : i];
        rows[i] = {row.x, row.y, row.z};
    }
    const auto minor = [&](int r0, int r1, int c0, int c1) {
        return rows[r0][c0] * rows[r1][c1] - rows[r0][c1] * rows[r1][c0];
    };
    const double whole =
        rows[0][0] * minor(1, 2, 1, 2) - rows[0][1] * minor(1, 2, 0, 2) + rows[0][2] * minor(1, 2, 0, 1);
    if (!(std::abs(whole) > 0)) return false;
    // The inverse's second row gives the height, and all three its length.
    std::array<std::array<double, 3>, 3> back{};
    for (int c = 0; c < 3; ++c) {
        for (int r = 0; r < 3; ++r) {
            const int r0 = (c + 1) % 3, r1 = (c + 2) % 3, c0 = (r + 1) % 3, c1 = (r + 2) % 3;
            back[r][c] = minor(r0, r1, c0, c1) / whole;
        }
    }
    // Lower by about a pixel's width, so that the driver's rounding of the dome's corners cannot bring it in. Over a
    // cell, the height less a share of the length is convex, so that a cell whose corners look so low does all over.
    // The length is taken as the sum of the sides, which is no shorter.
    const double below = 1e-3 - std::min(static_cast<double>(lowest), 0.0);
    const auto looksLow = [&](double px, double py) {
        const double x = px / width_ * 2 - 1, y = py / height_ * 2 - 1;
        std::array<double, 3> way{};
        for (int r = 0; r < 3; ++r) way[r] = back[r][0] * x + back[r][1] * y + back[r][2];
        return way[1] + below * (std::abs(way[0]) + std::abs(way[1]) + std::abs(way[2])) < 0;
    };
    // From the top, where the sky shows first.
    for (int row = rows_ - 1; row >= 0; --row) {
        for (int column = 0; column < columns_; ++column) {
            if (std::isfinite(cells_[static_cast<size_t>(row) * columns_ + column])) continue;
            const double left = column * cellSize + 0.5, bottom = row * cellSize + 0.5;
            const double right = left + cellSize - 1, top = bottom + cellSize - 1;
            if (!(looksLow(left, bottom) && looksLow(right, bottom) && looksLow(left, top) && looksLow(right, top)))
                return false;
        }
    }
    return true;
}

std::optional<TriangleCulling::Occluder> TriangleCulling::joined(const Occluder& a, const Occluder& b) {
    if (a.planeCount != 1 || b.planeCount != 1 || a.count + b.count - 2 > mostCorners) return std::nullopt;
    // Only corners that are the same to the last bit leave no crack between the halves when the driver draws them.
    const auto same = [](Vector3 p, Vector3 q) { return p.x == q.x && p.y == q.y && p.z == q.z; };
    const auto in = [&](const Occluder& one, Vector3 p) {
        for (int i = 0; i < one.count; ++i)
            if (same(one.corners[i], p)) return i;
        return -1;
    };
    // The side of a from its corner `shared` to the next, which b has too.
    int shared = -1, atB = -1, bNext = -1;
    for (int i = 0; i < a.count; ++i) {
        const int here = in(b, a.corners[i]), next = in(b, a.corners[(i + 1) % a.count]);
        if (here < 0 || next < 0) continue;
        const int step = next == (here + 1) % b.count ? 1 : next == (here + b.count - 1) % b.count ? -1 : 0;
        if (step == 0 || shared >= 0) return std::nullopt;
        shared = i, atB = here, bNext = step;
    }
    if (shared < 0) return std::nullopt;
    // Round the polygon: a's corners from the far end of the shared side back to its near end, then b's own, on from
    // there.
    Occluder both = a;
    both.count = 0;
    for (int k = 1; k <= a.count; ++k) both.corners[both.count++] = a.corners[(shared + k) % a.count];
    for (int k = 1; k + 1 < b.count; ++k)
        both.corners[both.count++] = b.corners[((atB - bNext * k) % b.count + b.count) % b.count];
    const auto areaOf = [](const Occluder& one) {
        double area = 0;
        for (int i = 1; i + 1 < one.count; ++i) area += doubleArea(one.corners[0], one.corners[i], one.corners[i + 1]);
        return std::abs(area);
    };
    if (!(areaOf(a) > 1 && areaOf(b) > 1)) return std::nullopt;
    // Convex: every corner turns the same way. Where the halves were cut round the screen, the ends of their side may
    // lie in line with the cut, and turn either way by rounding: the grid only lays cells inside every edge, which
    // such a corner takes none from.
    // On the screen, where corners lie within a few cells of it, so that the sum of squares cannot overflow.
    const auto length = [](Vector3 from, Vector3 to) {
        const double x = to.x - from.x, y = to.y - from.y;
        return std::sqrt(x * x + y * y);
    };
    int left = 0, right = 0;
    for (int i = 0; i < both.count; ++i) {
        const Vector3 p = both.corners[i], q = both.corners[(i + 1) % both.count],
                      r = both.corners[(i + 2) % both.count];
        const double turn = doubleArea(p, q, r);
        const double straight = 1e-3 * (length(p, q) + length(q, r));
        left += turn > -straight ? 1 : 0;
        right += turn < straight ? 1 : 0;
    }
    if (left != both.count && right != both.count) return std::nullopt;
    both.nearest = std::min(a.nearest, b.nearest);
    both.margin = std::max(a.margin, b.margin);
    both.area = a.area + b.area;
    both.planes[1] = b.planes[0];
    both.planeCount = 2;
    both.floor = std::max(a.nearest, b.nearest);
    return both;
}

void TriangleCulling::layBand(size_t band) {
    const int fromRow = static_cast<int>(band) * rowsPerBand, toRow = std::min(fromRow + rowsPerBand, rows_) - 1;
    size_t budget = cellVisits * static_cast<size_t>(toRow - fromRow + 1) / static_cast<size_t>(std::max(rows_, 1));
    for (const Ranked& ranked : ranked_) {
        if (budget == 0) break;
        if (ranked.firstRow <= toRow && ranked.lastRow >= fromRow) lay(*ranked.occluder, fromRow, toRow, budget);
    }
}

void TriangleCulling::lay(const Occluder& occluder, int fromRow, int toRow, size_t& budget) {
    // In doubles, so that corners far off the screen still place the edges finely.
    const int count = occluder.count;
    std::array<Vector3, mostCorners> p = occluder.corners;
    const auto x = [&](int i) { return static_cast<double>(p[i].x); };
    const auto y = [&](int i) { return static_cast<double>(p[i].y); };
    double area = 0;
    for (int i = 1; i + 1 < count; ++i) area += doubleArea(p[0], p[i], p[i + 1]);
    if (!(std::abs(area) > 1)) return;
    if (area < 0) std::reverse(p.begin() + 1, p.begin() + count);
    const std::span<const DepthPlane> planes = std::span(occluder.planes).first(occluder.planeCount);
    float farthest = p[0].z, leftmost = p[0].x, rightmost = p[0].x, lowest = p[0].y, highest = p[0].y;
    for (int i = 1; i < count; ++i) {
        farthest = std::max(farthest, p[i].z);
        leftmost = std::min(leftmost, p[i].x), rightmost = std::max(rightmost, p[i].x);
        lowest = std::min(lowest, p[i].y), highest = std::max(highest, p[i].y);
    }

    const int firstColumn = cellAt(leftmost, columns_), lastColumn = cellAt(rightmost, columns_),
              firstRow = std::max(cellAt(lowest, rows_), fromRow), lastRow = std::min(cellAt(highest, rows_), toRow);
    if (firstRow > lastRow) return;
    budget -= std::min(budget, static_cast<size_t>(lastRow - firstRow + 1));

    // A cell is covered if the middles of its first and its last pixels, both ways, lie inside every edge by the
    // margin. Cells are taken as whole at the viewport's edges too, which only asks more.
    const double first = 0.5, last = cellSize - 0.5;
    // Inside an edge is where up * (y - y(i)) + across * (x - x(i)) is positive, by at least the least. Along a row,
    // that changes by a step a column; from a row to the next, the start changes by another.
    struct Edge {
        double atStart, perRow, least, perColumn;
    };
    std::array<Edge, mostCorners> edges{};
    for (int i = 0; i < count; ++i) {
        const int j = (i + 1) % count;
        const double across = y(i) - y(j), up = x(j) - x(i);
        // The middle of the cell's pixel that lies the least inside.
        const double worstX = (across > 0 ? first : last) - x(i),
                     worstY = firstRow * cellSize + (up > 0 ? first : last) - y(i);
        edges[i] = {up * worstY + across * worstX, up * cellSize,
                    occluder.margin * std::sqrt(across * across + up * up), across * cellSize};
    }
    for (int row = firstRow; row <= lastRow; ++row) {
        const double low = row * cellSize + first, high = row * cellSize + last;
        double from = firstColumn, to = lastColumn;
        for (Edge& edge : std::span(edges).first(count)) {
            const double atFirst = edge.atStart;
            edge.atStart += edge.perRow;
            if (edge.perColumn > 0) {
                from = std::max(from, std::ceil((edge.least - atFirst) / edge.perColumn));
            } else if (edge.perColumn < 0) {
                to = std::min(to, std::floor((edge.least - atFirst) / edge.perColumn));
            } else if (!(atFirst >= edge.least)) {
                to = -1;
            }
        }
        if (!(from <= to)) continue;
        const auto begin = static_cast<int>(from), end = static_cast<int>(to);
        budget -= std::min(budget, static_cast<size_t>(end - begin + 1));
        // The farthest depth over each cell is at one of its corners, grown by the margin.
        const double grown = occluder.margin;
        std::array<double, 2> atRow{};
        for (size_t k = 0; k < planes.size(); ++k)
            atRow[k] = planes[k].atRow(first - grown, last + grown, low - grown, high + grown);
        float* const cells = cells_.data() + static_cast<size_t>(row) * columns_;
        for (int column = begin; column <= end; ++column) {
            double depth = atRow[0] + planes[0].alongX * cellSize * column;
            if (planes.size() > 1) depth = std::max(depth, atRow[1] + planes[1].alongX * cellSize * column);
            cells[column] = std::min(
                cells[column], std::max(std::min(static_cast<float>(depth), farthest), occluder.floor) + depthMargin);
        }
    }
}

std::optional<TriangleCulling::DepthPlane> TriangleCulling::planeOf(const Footprint& footprint) {
    if (!(footprint.margin >= 0)) return std::nullopt;
    const auto& p = footprint.corners;
    const auto& d = footprint.depths;
    const double x1 = p[2] - p[0], y1 = p[3] - p[1], z1 = d[1] - d[0];
    const double x2 = p[4] - p[0], y2 = p[5] - p[1], z2 = d[2] - d[0];
    // Twice its area in pixels: one thinner than a pixel's width is left to its corners' depths.
    const double area = x1 * y2 - y1 * x2;
    if (!(std::abs(area) >= 1)) return std::nullopt;
    const double alongX = (z1 * y2 - z2 * y1) / area, alongY = (z2 * x1 - z1 * x2) / area;
    const double atCorner = d[0] - alongX * p[0] - alongY * p[1];
    if (!std::isfinite(atCorner + alongX + alongY)) return std::nullopt;
    return DepthPlane{atCorner, alongX, alongY};
}

void TriangleCulling::hide(Block& block) const {
    const auto hidden = [&](const Footprint& footprint) {
        // A long thin triangle, or one that slants, reaches few of the cells of its box: where a row of the box shows
        // it in front, the cells that it reaches in that row are looked at again.
        const bool known = footprint.margin >= 0;
        const bool byRows = known && footprint.top > footprint.bottom && footprint.right > footprint.left;
        // Made only for a triangle that its nearest corner shows in front somewhere.
        std::optional<DepthPlane> plane;
        bool planeMade = false;
        for (int row = footprint.bottom; row <= footprint.top; ++row) {
            const float* const cells = cells_.data() + static_cast<size_t>(row) * columns_;
            const auto behindAll = [&](int from, int to) {
                for (int column = from; column <= to; ++column) {
                    if (!(footprint.nearest > cells[column])) return false;
                }
                return true;
            };
            if (behindAll(footprint.left, footprint.right)) continue;
            if (!known) return false;
            int from = footprint.left, to = footprint.right;
            if (byRows) {
                const auto [first, last] = reachInRow(footprint, row, width_);
                from = std::max(from, first), to = std::min(to, last);
                if (behindAll(from, to)) continue;
            }
            // A triangle that slants away lies farther than its nearest corner over most of its cells. Wherever the
            // driver draws, it takes the depth of the plane through the corners that it rounds, within the margin of
            // the triangle; so over the middles of a cell's pixels grown by the margin, the plane is no nearer.
            if (!std::exchange(planeMade, true)) plane = planeOf(footprint);
            if (!plane) return false;
            const double margin = footprint.margin, low = row * cellSize + 0.5 - margin;
            const double across = plane->alongX * cellSize;
            double depth =
                plane->nearestAtRow(0.5 - margin, cellSize - 0.5 + margin, low, low + cellSize - 1 + 2 * margin) +
                across * from;
            for (int column = from; column <= to; ++column, depth += across) {
                if (!(std::max(static_cast<double>(footprint.nearest), depth) > cells[column])) return false;
            }
        }
        return true;
    };
    const auto parts = block.starts.size();
    size_t kept = 0;
    for (size_t part = 0; part < parts; ++part) {
        const size_t from = block.starts[part], to = part + 1 < parts ? block.starts[part + 1] : block.indices.size();
        block.starts[part] = static_cast<uint32_t>(kept);
        for (size_t i = from; i < to; i += 3) {
            if (hidden(block.footprints[i / 3])) continue;
            block.indices[kept] = block.indices[i], block.indices[kept + 1] = block.indices[i + 1],
            block.indices[kept + 2] = block.indices[i + 2];
            kept += 3;
        }
    }
    block.indices.resize(kept);
}

void TriangleCulling::freeOrphans() {
    {
        // Helpers may still be hiding the last blocks, if not all were asked for.
        std::unique_lock lock(mutex_);
        done_.wait(lock, [&] { return roundDone(); });
    }
    std::erase_if(meshes_, [](const auto& entry) { return !entry.second.original; });
}

}  // namespace vellaro
