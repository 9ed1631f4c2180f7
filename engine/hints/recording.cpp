/*
 * Turns the bytes of a hint into a RecordingCompressed, and packs inventory slots into a single
 * number. read parses the bytes into an object graph, then Binder walks it from the root and picks
 * a bind overload by the type of each field, so the C++ structures steer the walk. A number of the
 * wrong kind or too many keyframes ends it with a FormatError, and no recording is returned. One
 * keyframe count runs through the whole walk.
 */
#include "engine/hints/recording.h"

#include <limits>

#include "engine/hints/object_graph.h"

namespace vellaro {
namespace {

using Nrbf::Cell;
using Nrbf::Node;

// Six slots take 48 of the 64 bits in items.
constexpr int bitsPerSlot = 8;
// Tracks may share arrays, so a short stream could otherwise unfold into any size.
constexpr int mostKeyframes = 1 << 21;

// Binds the nodes of a graph to the structures, by member name.
class Binder {
public:
    explicit Binder(const Nrbf::ObjectGraph& graph) : graph_(graph) {}

    void bind(const Cell& cell, RecordingCompressed& to) {
        members(cell, "RecordingCompressed", "data", to.data, "camera", to.camera, "inventory", to.inventory, "finger",
                to.finger, "duration", to.duration);
    }

private:
    template <class... NamesAndFields>
    void members(const Cell& cell, std::string_view className, NamesAndFields&... pairs) {
        bindEach(graph_.object(cell, className), pairs...);
    }
    void bindEach(const Node&) {}
    // Takes the pairs off one at a time: the name finds the member's cell, and the field's type
    // selects the bind. The overload without pairs ends the recursion, so names and fields must
    // alternate in the calls.
    template <class Field, class... More>
    void bindEach(const Node& node, std::string_view name, Field& field, More&... more) {
        bind(node.member(name), field);
        bindEach(node, more...);
    }

    void bind(const Cell& cell, ObjectDataCompressed& to) {
        members(cell, "ObjectDataCompressed", "position", to.position, "rotation", to.rotation, "scale", to.scale,
                "meta", to.meta);
    }
    void bind(const Cell& cell, Vector3Compressed& to) {
        members(cell, "Vector3Compressed", "data", to.data, "timestamp", to.timestamp);
    }
    void bind(const Cell& cell, QuaternionCompressed& to) {
        members(cell, "QuaternionCompressed", "data", to.data, "timestamp", to.timestamp);
    }
    void bind(const Cell& cell, MetaCompressed& to) {
        members(cell, "MetaCompressed", "animateMaterialTo", to.animateMaterialTo, "current", to.current, "visible",
                to.visible, "timestamp", to.timestamp);
    }
    void bind(const Cell& cell, CameraDataCompressed& to) {
        members(cell, "CameraDataCompressed", "position", to.position, "rotation", to.rotation, "timestamp",
                to.timestamp);
    }
    void bind(const Cell& cell, ItemData& to) {
        members(cell, "ItemData", "items", to.items, "selected", to.selected, "timestamp", to.timestamp);
    }
    void bind(const Cell& cell, FingerData& to) {
        members(cell, "FingerData", "position", to.position, "state", to.state, "timestamp", to.timestamp);
    }
    void bind(const Cell& cell, Vector3& to) { members(cell, "Vector3", "x", to.x, "y", to.y, "z", to.z); }
    void bind(const Cell& cell, Quaternion& to) {
        members(cell, "Quaternion", "w", to.w, "x", to.x, "y", to.y, "z", to.z);
    }

    void bind(const Cell& cell, FingerState& to) {
        uint8_t value = 0;
        // A reference leads to a boxed record with value__ inside; otherwise the cell holds the
        // number itself.
        if (std::holds_alternative<Nrbf::Reference>(cell)) {
            members(cell, "FingerState", "value__", value);
        } else {
            bind(cell, value);
        }
        to = static_cast<FingerState>(value);
    }

    void bind(const Cell& cell, float& to) {
        const double* number = std::get_if<double>(&cell);
        // Written as a negated <= so that NaN, for which <= is false, is refused along with
        // infinities and doubles too large for a float.
        if (!number || !(std::abs(*number) <= std::numeric_limits<float>::max()))
            throw FormatError("expected a number");
        to = static_cast<float>(*number);
    }

    template <std::integral Whole>
    void bind(const Cell& cell, Whole& to) {
        const uint64_t* number = std::get_if<uint64_t>(&cell);
        if (!number) throw FormatError("expected a whole number");
        // Narrowing keeps the low bits, so a cell with all 64 bits set becomes -1 in an int16_t. A
        // bool comes this way too, and is true for anything but 0.
        to = static_cast<Whole>(*number);
    }

    // A null among the objects holds its place, so that the later ones keep theirs. A null keyframe is none.
    template <class Item>
    void bind(const Cell& cell, List<Item>& to) {
        const List<Cell>& cells = graph_.array(cell);
        // Counted before the items are bound, nulls included, and summed over the lists of the
        // whole recording, so a shared array counts again at each use.
        if ((keyframes_ += cells.size()) > mostKeyframes) throw FormatError("the recording has too many keyframes");
        for (const Cell& item : cells) {
            if (!std::holds_alternative<std::monostate>(item)) {
                bind(item, to.emplace_back());
            } else if (std::is_same_v<Item, ObjectDataCompressed>) {
                // Its four tracks are empty, so showObject leaves the object with this index as it
                // is.
                to.emplace_back();
            }
        }
    }

    const Nrbf::ObjectGraph& graph_;
    int64_t keyframes_ = 0;
};

}  // namespace

// Ids from 0 to 254 fit. An id of 4 in slot 1 becomes 5 << 8, or 1280, and an id of -1 becomes a
// byte of 0. A selectedSlot of -1 wraps to 255, which selectedSlot() reads back as -1.
ItemData ItemData::pack(const ItemIds& ids, int selectedSlot, float timestamp) {
    ItemData data{.selected = static_cast<uint8_t>(selectedSlot), .timestamp = timestamp};
    for (int slot = 0; slot < ids.size(); ++slot) {
        data.items |= uint64_t{static_cast<uint8_t>(ids[slot] + 1)} << slot * bitsPerSlot;
    }
    return data;
}

ItemIds ItemData::itemIds() const {
    ItemIds ids;
    // The cast cuts off the higher slots before 1 is taken away: 1280 gives 5 - 1 = 4 for slot 1
    // and 0 - 1 = -1 for the others.
    for (int slot = 0; slot < ids.size(); ++slot) ids[slot] = static_cast<uint8_t>(items >> slot * bitsPerSlot) - 1;
    return ids;
}

RecordingCompressed RecordingCompressed::read(ByteView bytes) {
    const Nrbf::ObjectGraph graph(bytes);
    RecordingCompressed recording;
    Binder(graph).bind(graph.root(), recording);
    // The replay wraps its time by the duration, which needs a length above zero.
    if (recording.duration <= 0) throw FormatError("the recording has no duration");
    return recording;
}

}  // namespace vellaro
