// The triangles of opaque meshes that can show, for a driver that draws on the processor.
//
// Such a driver shades every corner that it is sent, and sets each triangle up before it finds that it faces away, lies
// outside the view or covers the middle of no pixel: that costs it several times what these tests do. Only triangles of
// which it would draw nothing are left out, with a margin wherever its own rounding decides: one seen almost edge-on,
// or that almost reaches the middle of a pixel, is sent.
//
// A mesh's chunks are cut into runs of a few tens of consecutive triangles, which lie close together, each with a box
// around them. A run whose box lies beyond a plane of the view or between the middles of pixels is left out without
// looking at its triangles, and one wholly inside the view skips the test of the planes for each. A run is only judged
// so where each of its triangles would be.
//
// In a long list, the large triangles that face the eye and cover the most of the screen are also laid into a coarse
// grid of depths, each cell holding the farthest depth of one triangle that covers all of its pixels; a triangle that
// lies beyond those of every cell it may touch, by its nearest corner or else by its own plane over the cell, is
// hidden, and left out too. A triangle that passes beside the eye, as the walls of a room do, is cut to the part of it
// that the driver draws, which lies beyond the nearest depth and about the screen; only that part hides, and only that
// part must lie beyond the grid for the triangle to be hidden itself. Threads share the laying of occluders by bands of
// rows, each of which lays them in the same order.
#pragma once

#include <array>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <limits>
#include <mutex>
#include <optional>
#include <span>
#include <thread>
#include <unordered_map>
#include <vector>

#include "platform/render/gl.h"
#include "platform/scene/mesh.h"

namespace vellaro {

class TriangleCulling {
public:
    // Without judging runs, each triangle is tested on its own: the plain form, which judging them must agree with.
    explicit TriangleCulling(bool byRuns = true) : byRuns_(byRuns) {}
    TriangleCulling(const TriangleCulling&) = delete;
    ~TriangleCulling();

    // How a mesh stands in the view.
    struct Placement {
        // Squashed flat, so that it has no sides to tell apart: all its triangles are sent.
        bool flat = false;
        // In the mesh's own space.
        Vector3 eye;
        // From the mesh's own space into clip space.
        std::array<Gl::Vector4, 4> toClip;
    };

    // For the triangles collected next: the view's way into clip space, its eye, and its pixels, which the scissor
    // keeps to.
    void beginView(const std::array<Gl::Vector4, 4>& toClip, Vector3 eye, Rect pixels);
    Placement place(const Matrix& pose) const;
    // One of a mesh's chunks to draw, and the placement of the mesh.
    struct Part {
        const Mesh* mesh;
        const Mesh::Chunk* chunk;
        size_t placement;
    };

    // Puts in `indices` the triangles of each part that can show, last first as the opaque are drawn, and in `starts`
    // where each part's begin, with one more for the end. A few threads share a long list, in blocks that this one
    // takes too: one that the system keeps waiting holds nothing up but the block that it has begun.
    void collect(std::span<const Part> parts, std::span<const Placement> placements, std::vector<uint32_t>& indices,
                 std::vector<uint32_t>& starts);

    // The same in steps, so that the first blocks of parts can be drawn while the helpers still look for what is
    // hidden in the later ones. The lists must stay as they are until every block has been asked for.
    void begin(std::span<const Part> parts, std::span<const Placement> placements);
    size_t blockCount() const { return blocks_.size(); }
    // At most how many indices all the blocks together give.
    size_t mostIndices() const { return mostIndices_; }
    // The parts from `begin` to `end`, the triangles of each that can show, and where each part's begin among them.
    struct Shown {
        size_t begin = 0, end = 0;
        std::span<const uint32_t> indices, starts;

        // Of one of the parts, by its place in the whole list.
        std::pair<uint32_t, uint32_t> firstAndCount(size_t part) const {
            const size_t at = part - begin;
            const uint32_t first = starts[at];
            return {first, (at + 1 < starts.size() ? starts[at + 1] : static_cast<uint32_t>(indices.size())) - first};
        }
    };
    // Waits until the block is done, taking meanwhile blocks that no one has begun. Good until the next begin().
    Shown shown(size_t block);
    void freeOrphans();
    // Whether the grid shows every pixel of the view covered by the last list begun, so that nothing drawn after it
    // at the far plane can show; or at least every pixel whose view looks no lower than `lowest` up, from -1 to 1.
    bool coversView() const { return coversView_; }
    bool coversViewAbove(float lowest) const;

private:
    // Towards the front, with the normal of unit length; zero for a triangle without area.
    struct Plane {
        Vector3 normal;
        float offset;
    };
    // Consecutive triangles of a chunk, as indices from `begin` to `end`.
    struct Run {
        uint32_t begin, end;
        Bounds box;
        // Of finite size, so that it can be judged.
        bool bounded;
    };
    struct Planes {
        explicit Planes(const Mesh& mesh);

        Handle<const Mesh> original;
        // The mesh's own, which lives as long as this.
        std::span<const Vector3> positions;
        std::vector<Plane> planes;
        std::vector<Run> runs;
        // Where each chunk's runs begin, with one more for the end.
        std::vector<uint32_t> chunkRuns;

    private:
        Run runOf(const Mesh& mesh, uint32_t begin, uint32_t end) const;
    };
    // Where a run stands in the view.
    enum class Sight { Hidden, Partly, Inside };

    // Where a triangle that is sent may show: its cells of the grid, and the least depth of its corners, or of the
    // part of it that is drawn if the nearest depth cuts it. A triangle that cannot be told about covers no cells.
    struct Footprint {
        int16_t left, right, bottom, top;
        float nearest;
        // Its corners on the screen in pixels, and how far from them the driver may draw: in each row of cells, only
        // those that the triangle, so grown, reaches are looked at. A margin below zero looks at all the cells.
        std::array<float, 6> corners;
        float margin;
        // Of its corners, from -1 to 1: over a cell, the least depth of the triangle's plane.
        std::array<float, 3> depths;
    };
    static constexpr Footprint unknown{0, 0, 0, 0, -std::numeric_limits<float>::infinity(), {}, -1, {}};
    // How the depth changes across the screen in the plane of a triangle, from the viewport's corner in pixels.
    struct DepthPlane {
        double atCorner = 0, alongX = 0, alongY = 0;

        // The farthest depth over the first cell of a row, whose pixels' middles run from `first` to `last` across
        // and from `low` to `high` up; each column on adds alongX times its width.
        double atRow(double first, double last, double low, double high) const {
            return atCorner + alongY * (alongY > 0 ? high : low) + alongX * (alongX > 0 ? last : first);
        }
        // The nearest, likewise.
        double nearestAtRow(double first, double last, double low, double high) const {
            return atCorner + alongY * (alongY > 0 ? low : high) + alongX * (alongX > 0 ? first : last);
        }
    };
    // Of a footprint's triangle, if it has corners and an area on the screen.
    static std::optional<DepthPlane> planeOf(const Footprint& footprint);
    // Corners of an occluder: a triangle cut by the six planes around the view has up to nine, and two that join
    // share two.
    static constexpr int mostCorners = 16;
    // A triangle large enough to hide others, cut to the part of it that lies inside the view and just around the
    // screen, in pixels and depth from the view's corner; or two that share a side and together make a convex
    // polygon, with their corners in turn round it. Halves of one face hide what lies behind the side between them,
    // which neither does alone.
    struct Occluder {
        // Of the triangle's footprint: the depth that it must not be hidden at.
        float nearest;
        // How far inside its edges a cell must lie, for the driver's rounding.
        float margin;
        // In pixels, of the part that was cut out: what it is chosen by.
        float area;
        std::array<Vector3, mostCorners> corners;
        int count = 3;
        // Of each triangle; over a cell, the farther of the two is taken.
        std::array<DepthPlane, 2> planes;
        int planeCount = 1;
        // Of two, the farther of their nearest depths: no cell is laid nearer, so that neither hides itself.
        float floor = -std::numeric_limits<float>::infinity();
    };
    // Whether it is wide and high enough on the screen to cover a whole cell.
    static bool coversACell(const Occluder& occluder);
    // The two as one, if they share a side and are convex together.
    static std::optional<Occluder> joined(const Occluder& a, const Occluder& b);
    // Of what a block found, each face's halves joined, and only those that may be laid: what covers no cell, or too
    // little to be among the most, is left out.
    static void keepLayable(std::vector<Occluder>& found);
    using ClipCorner = std::array<double, 4>;
    // Cuts the polygon of `count` corners in clip space by the planes of depth, taken as lying `depthBound` times w
    // from the middle, and by the planes just round the screen. The number of corners left: none if fewer than three,
    // or too many, are.
    int cutRoundTheView(std::array<ClipCorner, mostCorners>& corners, int count, double depthBound) const;
    // The part of the triangle inside the view and round the screen, if it is large enough to hide others; from its
    // corners in clip space, and the nearest depth that its own footprint has.
    std::optional<Occluder> occluderOf(const std::array<std::array<float, 4>, 3>& clip, float nearest) const;
    // Of a triangle cut by the nearest depth: the cells and the depths of the part of it that may be drawn.
    Footprint cutFootprint(const std::array<std::array<float, 4>, 3>& clip) const;
    // A run of parts, and what of them can show; in a long list, with each triangle's footprint.
    struct Block {
        size_t begin = 0, end = 0;
        std::vector<uint32_t> indices, starts;
        std::vector<Footprint> footprints;
        std::vector<Occluder> occluders;
    };
    // What the jobs of a round are: blocks to collect, bands of rows of the grid to lay occluders into, or blocks to
    // leave out what is hidden of.
    enum class Stage { Collecting, Laying, Hiding };

    void prepare(const Mesh& mesh);
    // Takes jobs until none is left. The parts' meshes must be prepared; nothing else changes, so that several
    // threads can do this at once.
    void takeBlocks();
    // One job, if any is left that no one has begun.
    bool takeBlock();
    // Sets the jobs of the stage given going, on the helpers if the list is shared.
    void startBlocks(Stage stage, bool shared);
    // Runs them, with this thread taking its share, and waits for all.
    void runBlocks(Stage stage, bool shared);
    // Whether every job of the round is done.
    bool roundDone() const;
    void collect(const Part& part, const Placement& placement, Block& block) const;
    Sight sightOf(const Run& run, const Placement& placement) const;
    // Adds at `out` the triangles of the run that can show, last first; the planes of the view are looked at only if
    // the run may cross them.
    template <bool crossesPlanes>
    void collect(const Run& run, const Planes& prepared, const Mesh& mesh, const Placement& placement, float slack,
                 uint32_t*& out, Block& block) const;
    // Lays the occluders of all blocks that cover the most of the screen into the grid, in bands of rows that threads
    // share if the list is; false if none covers a whole cell.
    bool layOccluders(bool shared);
    // Into the rows of one band, each within the share of cells that the band may visit.
    void layBand(size_t band);
    void lay(const Occluder& occluder, int fromRow, int toRow, size_t& budget);
    // Leaves out of the block the triangles that the grid shows to be hidden.
    void hide(Block& block) const;
    // What each helping thread does until the culling is destroyed.
    void help();

    const bool byRuns_;
    std::array<Gl::Vector4, 4> toClip_;
    Vector3 eye_;
    // Of the viewport, in whole pixels.
    float width_ = 0, height_ = 0;
    std::unordered_map<const Mesh*, Planes> meshes_;
    // The list being collected, for all threads. They change only while no helper takes blocks.
    std::span<const Part> parts_;
    std::span<const Placement> placements_;
    std::span<Block> blocks_;
    // Blocks outlive their list, with the room that their vectors have grown to, so that a view after a shorter one
    // asks the heap for none.
    std::vector<Block> keptBlocks_;
    // The jobs of the round, blocks or bands of rows: how many in the high half, and in the low half the next that no
    // one has begun. A helper that takes one counts on this alone, so that one late for an earlier round keeps no one
    // waiting: it finds that round's count reached, and takes nothing.
    std::atomic<uint64_t> jobs_ = 0;
    std::atomic<size_t> blocksDone_ = 0;
    // Under the mutex, while hiding: whether each block is done.
    std::vector<bool> hidden_;
    size_t mostIndices_ = 0;
    // Whether the view and the pixels are looked at too.
    bool projects_ = false;
    Stage stage_ = Stage::Collecting;
    // The grid over the viewport, row by row from the bottom: the farthest depth of the nearest triangle that covers
    // each cell, or more than any depth.
    int columns_ = 0, rows_ = 0;
    std::vector<float> cells_;
    bool laid_ = false, coversView_ = false;
    // The occluders in the order that they are laid, by what they are chosen by.
    struct Ranked {
        float area, nearest;
        const Occluder* occluder;
        // The rows of cells that it reaches.
        int firstRow, lastRow;
    };
    std::vector<Ranked> ranked_;
    // Under the mutex: a new round of blocks wakes the helpers; the last one done wakes the owner.
    std::mutex mutex_;
    std::condition_variable wake_, done_;
    uint64_t round_ = 0;
    bool stopping_ = false;
    std::vector<std::thread> helpers_;
};

}  // namespace vellaro
