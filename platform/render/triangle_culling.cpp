#include "platform/render/triangle_culling.h"

#include <algorithm>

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
// Where the view and the pixels are looked at, a triangle costs nearly as much to test as the driver spends on the
// triangles left out, so that only a long list is tested so, and other threads help, in blocks of about so many
// triangles. A short one is only tested for the side it turns to the eye.
constexpr size_t trianglesPerBlock = 2000, blocksWorthSharing = 6, helpers = 3;

// A corner in clip space, and the planes around the view that it lies beyond, one bit each.
struct Clipped {
    float x, y, w;
    unsigned beyond;
};

inline float along(const Gl::Vector4& row, Vector3 p) { return row.x * p.x + row.y * p.y + row.z * p.z + row.w; }

inline unsigned past(float a, float w, unsigned bit) {
    const float margin = pastPlane * (std::abs(a) + std::abs(w));
    return (a < -w - margin ? bit : 0u) | (a > w + margin ? bit << 1 : 0u);
}

inline Clipped clipped(const std::array<Gl::Vector4, 4>& toClip, Vector3 p) {
    const float x = along(toClip[0], p), y = along(toClip[1], p), z = along(toClip[2], p), w = along(toClip[3], p);
    return {x, y, w, past(x, w, 1) | past(y, w, 4) | past(z, w, 16)};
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

}  // namespace

TriangleCulling::Planes::Planes(const Mesh& mesh) : original(mesh) {
    const std::vector<Vertex>& vertices = mesh.vertices();
    const std::vector<uint32_t>& indices = mesh.indices();
    planes.reserve(indices.size() / 3);
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Vector3 a = vertices[indices[i]].position, b = vertices[indices[i + 1]].position,
                      c = vertices[indices[i + 2]].position;
        const Vector3 normal = cross(b - a, c - a);
        const float length = normal.length();
        if (!(length > 0) || !std::isfinite(length)) {
            planes.push_back({});
            continue;
        }
        const Vector3 unit = normal / length;
        planes.push_back({unit, dot(unit, a)});
    }
}

void TriangleCulling::beginView(const std::array<Gl::Vector4, 4>& toClip, Vector3 eye, Rect pixels) {
    toClip_ = toClip;
    eye_ = eye;
    // As the viewport rounds them.
    const auto whole = [](float v) { return static_cast<float>(roundToInt(clamp(v, -1e6f, 1e6f))); };
    width_ = std::max(whole(pixels.max().x) - whole(pixels.x), 0.0f);
    height_ = std::max(whole(pixels.max().y) - whole(pixels.y), 0.0f);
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
    size_t triangles = 0;
    for (const Part& part : parts) {
        prepare(*part.mesh);
        triangles += part.chunk->indexCount / 3;
    }
    const bool shared = triangles >= blocksWorthSharing * trianglesPerBlock;
    {
        // A helper late for an earlier round may still be looking for blocks.
        std::unique_lock lock(mutex_);
        done_.wait(lock, [&] { return busyHelpers_ == 0; });
        parts_ = parts;
        placements_ = placements;
        blocks_.resize(std::max<size_t>(triangles / trianglesPerBlock, 1));
        size_t begin = 0, counted = 0;
        for (size_t block = 0; block < blocks_.size(); ++block) {
            size_t end = begin;
            while (end < parts.size() && (block + 1 == blocks_.size() || counted < trianglesPerBlock * (block + 1)))
                counted += parts[end++].chunk->indexCount / 3;
            blocks_[block].begin = std::exchange(begin, end);
            blocks_[block].end = end;
        }
        nextBlock_ = 0;
        blocksDone_ = 0;
        projects_ = shared;
        if (shared) ++round_;
    }
    if (shared) {
        while (helpers_.size() < helpers) helpers_.emplace_back([this] { help(); });
        wake_.notify_all();
    }
    takeBlocks();
    {
        // Helpers may have joined even a round that was not shared with them.
        std::unique_lock lock(mutex_);
        done_.wait(lock, [&] { return blocksDone_ == blocks_.size() && busyHelpers_ == 0; });
    }

    indices.clear();
    starts.clear();
    for (const Block& block : blocks_) {
        const auto offset = static_cast<uint32_t>(indices.size());
        for (const uint32_t start : block.starts) starts.push_back(start + offset);
        indices.insert(indices.end(), block.indices.begin(), block.indices.end());
    }
    starts.push_back(static_cast<uint32_t>(indices.size()));
}

void TriangleCulling::takeBlocks() {
    for (size_t taken; (taken = nextBlock_++) < blocks_.size();) {
        Block& block = blocks_[taken];
        block.indices.clear();
        block.starts.clear();
        for (const Part& part : parts_.subspan(block.begin, block.end - block.begin)) {
            block.starts.push_back(static_cast<uint32_t>(block.indices.size()));
            collect(part, placements_[part.placement], block.indices);
        }
        if (++blocksDone_ == blocks_.size()) {
            const std::scoped_lock lock(mutex_);
            done_.notify_all();
        }
    }
}

void TriangleCulling::help() {
    std::unique_lock lock(mutex_);
    for (uint64_t seen = round_;;) {
        wake_.wait(lock, [&] { return stopping_ || round_ != seen; });
        if (stopping_) return;
        seen = round_;
        ++busyHelpers_;
        lock.unlock();
        takeBlocks();
        lock.lock();
        if (--busyHelpers_ == 0) done_.notify_all();
    }
}

void TriangleCulling::collect(const Part& part, const Placement& placement, std::vector<uint32_t>& indices) const {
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
        return;
    }

    const Plane* const planes = meshes_.at(&mesh).planes.data();
    const Vertex* const vertices = mesh.vertices().data();
    const float halfWidth = width_ / 2, halfHeight = height_ / 2;
    const float marginOverDepth = marginPerPixelOverDepth * (width_ + height_);
    for (uint32_t i = end; i > first;) {
        i -= 3;
        const Plane& plane = planes[i / 3];
        if (dot(plane.normal, placement.eye) - plane.offset < slack) continue;
        const uint32_t ia = source[i], ib = source[i + 1], ic = source[i + 2];
        if (!projects_) {
            out[0] = ia, out[1] = ib, out[2] = ic;
            out += 3;
            continue;
        }
        const Clipped a = clipped(placement.toClip, vertices[ia].position),
                      b = clipped(placement.toClip, vertices[ib].position),
                      c = clipped(placement.toClip, vertices[ic].position);
        if (a.beyond & b.beyond & c.beyond) continue;
        const float depth = std::min(std::min(a.w, b.w), c.w);
        if (depth >= leastDepth) {
            // In pixels from the viewport's corner.
            const float ax = (a.x / a.w + 1) * halfWidth, bx = (b.x / b.w + 1) * halfWidth,
                        cx = (c.x / c.w + 1) * halfWidth;
            const float ay = (a.y / a.w + 1) * halfHeight, by = (b.y / b.w + 1) * halfHeight,
                        cy = (c.y / c.w + 1) * halfHeight;
            const float margin = pixelMargin + marginOverDepth / depth;
            if (!holdsMiddle(std::min(std::min(ax, bx), cx) - margin, std::max(std::max(ax, bx), cx) + margin,
                             width_) ||
                !holdsMiddle(std::min(std::min(ay, by), cy) - margin, std::max(std::max(ay, by), cy) + margin, height_))
                continue;
        }
        out[0] = ia, out[1] = ib, out[2] = ic;
        out += 3;
    }
    indices.resize(static_cast<size_t>(out - indices.data()));
}

void TriangleCulling::freeOrphans() {
    std::erase_if(meshes_, [](const auto& entry) { return !entry.second.original; });
}

}  // namespace vellaro
