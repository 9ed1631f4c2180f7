// Reads an MS-NRBF stream into plain nodes. It builds nothing that the stream names, takes only a recording's classes,
// and uses memory in proportion to the stream's length. Everything here raises FormatError.
#pragma once

#include <deque>
#include <string>
#include <unordered_map>
#include <variant>

#include "engine/hints/recording_format.h"
#include "platform/core/stream.h"

namespace vellaro::Nrbf {

struct Reference {
    int32_t id;
};

// Null, a whole number (a negative one in two's complement), a fraction, or another node.
using Cell = std::variant<std::monostate, uint64_t, double, Reference>;

// A class as one stream declares it.
struct Layout {
    const Class* type;
    List<std::string> names;
    List<Primitive> primitives;
};

struct Node {
    // Null for an array.
    const Layout* layout = nullptr;
    List<Cell> cells;

    const Cell& member(std::string_view name) const;
};

class ObjectGraph {
public:
    explicit ObjectGraph(ByteView bytes);
    ObjectGraph(const ObjectGraph&) = delete;

    Cell root() const { return Reference{rootId_}; }
    const Node& object(const Cell& cell, std::string_view className) const;
    // Null reads as an empty array.
    const List<Cell>& array(const Cell& cell) const;

private:
    class Parser;

    const Node& node(const Cell& cell) const;

    int32_t rootId_ = 0;
    std::deque<Layout> layouts_;
    std::unordered_map<int32_t, Node> nodes_;
};

}  // namespace vellaro::Nrbf
