/*
 * Parses a whole stream in the constructor and then answers lookups by record id. Each object or
 * array becomes a node of cells, and a nested one is stored under its own id with only a reference
 * left in the cell. References are not followed while reading cells, so they may point forward; a
 * missing target raises only when it is looked up. Objects of one class can share a layout, which
 * says cell by cell whether a bare primitive or a record comes next.
 */
#include "engine/hints/object_graph.h"

#include <algorithm>

namespace vellaro::Nrbf {
namespace {

// A recording nests six deep when nothing in it is a reference.
constexpr int deepestNesting = 16;
// Only runs of nulls make more cells than they have bytes.
constexpr size_t spareCells = 1 << 16;

void require(bool condition, const char* complaint) {
    if (!condition) throw FormatError(complaint);
}

}  // namespace

// Lives only while the graph is constructed and fills its private tables. An error leaves through
// the constructor, so no half-read graph remains.
class ObjectGraph::Parser {
public:
    Parser(ObjectGraph& graph, ByteView bytes) : graph_(graph), in_(bytes), cellsLeft_(bytes.size() + spareCells) {}

    void readStream() {
        require(next<Record>() == Record::SerializedStreamHeader, "the stream has no header");
        graph_.rootId_ = in_.readInt32();
        in_.readInt32();
        // The && fixes the order of the two reads: major version first, then minor.
        require(in_.readInt32() == majorVersion && in_.readInt32() == minorVersion, "the stream's version is unknown");
        for (Record record; (record = nextRecord()) != Record::MessageEnd;) readNode(record, 0);
    }

private:
    template <class Enum>
    Enum next() {
        // The byte may match no enumerator. The checks and the default cases of the callers must
        // refuse such values.
        return static_cast<Enum>(in_.read<uint8_t>());
    }

    // Libraries may be declared before any record, and say nothing that matters here.
    Record nextRecord() {
        Record record;
        while ((record = next<Record>()) == Record::BinaryLibrary) {
            in_.readInt32();
            in_.readString();
        }
        return record;
    }

    // The cast extends the sign of signed types, so an Int16 of -2 and an Int32 of -2 give the
    // same cell. Reading the right width matters, or all later reads would be out of step.
    template <class Number>
    Cell whole() {
        return static_cast<uint64_t>(in_.read<Number>());
    }

    Cell readPrimitive(Primitive type) {
        switch (type) {
            case Primitive::Boolean:
            case Primitive::Byte: return whole<uint8_t>();
            case Primitive::SByte: return whole<int8_t>();
            case Primitive::Int16: return whole<int16_t>();
            case Primitive::UInt16: return whole<uint16_t>();
            case Primitive::Int32: return whole<int32_t>();
            case Primitive::UInt32: return whole<uint32_t>();
            case Primitive::Int64:
            case Primitive::UInt64: return whole<uint64_t>();
            case Primitive::Single: return static_cast<double>(in_.readFloat());
            case Primitive::Double: return in_.read<double>();
            default: throw FormatError("a recording has no such primitive");
        }
    }

    // What follows a member's or an item's type.
    Primitive readTypeDetail(BinaryType type) {
        // None as the result means that the value comes as a record, not as a bare primitive.
        // Names and library ids are read only to get past them.
        require(type <= BinaryType::ObjectArray && type != BinaryType::String, "a recording has no such type");
        if (type == BinaryType::Primitive) {
            const auto primitive = next<Primitive>();
            require(primitive != Primitive::None, "a recording has no such primitive");
            return primitive;
        }
        if (type == BinaryType::SystemClass || type == BinaryType::Class) in_.readString();
        if (type == BinaryType::Class) in_.readInt32();
        return Primitive::None;
    }

    // For a class that the stream gives no member types.
    static Primitive knownPrimitive(const Class& type, const std::string& name) {
        const auto member = std::ranges::find(type.members, name, &Member::name);
        require(member != type.members.end(), "a member is neither known nor given a type");
        // A member of an enum type comes as a record of its own, hence None.
        return member->enumName.empty() ? member->primitive : Primitive::None;
    }

    const Layout& readLayout(Record record) {
        Layout layout{&recordingClass(in_.readString())};
        for (int count = in_.readCount(); count > 0; --count) layout.names.push_back(in_.readString());
        if (record == Record::ClassWithMembersAndTypes || record == Record::SystemClassWithMembersAndTypes) {
            // All type bytes come first and their details after them in the same order, so the
            // bytes are taken in one piece before the loop reads on.
            for (const uint8_t type : in_.readBytes(layout.names.size())) {
                layout.primitives.push_back(readTypeDetail(static_cast<BinaryType>(type)));
            }
        } else {
            for (const std::string& name : layout.names)
                layout.primitives.push_back(knownPrimitive(*layout.type, name));
        }
        // Only classes that are not system classes end with a library id.
        if (record == Record::ClassWithMembersAndTypes || record == Record::ClassWithMembers) in_.readInt32();
        // Nodes keep pointers to layouts, and a deque does not move its items when it grows at the
        // end.
        return graph_.layouts_.emplace_back(std::move(layout));
    }

    // The id names an earlier object of the same class. An object that names itself is refused,
    // since its own node is already listed but has no layout yet.
    const Layout& readSharedLayout() {
        const Layout* layout = graph_.node(Reference{in_.readInt32()}).layout;
        require(layout != nullptr, "an object takes its class from an array");
        return *layout;
    }

    int readArrayShape() {
        constexpr uint8_t single = 0, rectangular = 2;
        const auto kind = in_.read<uint8_t>();
        // Only one dimension is taken, and no kind with lower bounds, because those would put
        // further numbers before the item type.
        require((kind == single || kind == rectangular) && in_.readInt32() == 1, "an array is not a simple one");
        const int length = in_.readInt32();
        require(readTypeDetail(next<BinaryType>()) == Primitive::None, "a recording has no array of primitives");
        return length;
    }

    Reference readNode(Record record, int depth) {
        require(depth < deepestNesting, "the records nest too deeply");
        const int32_t id = in_.readInt32();
        // The node is listed before its cells are read, so a nested record that repeats the id is
        // refused as well.
        const auto [entry, isNew] = graph_.nodes_.try_emplace(id);
        require(isNew, "two records have the same id");
        // This reference outlives the nested records added below: an unordered_map may rehash,
        // which ends iterators but not references to its values.
        Node& node = entry->second;
        switch (record) {
            case Record::BinaryArray: readCells(node, readArrayShape(), depth); return {id};
            case Record::ArraySingleObject: readCells(node, in_.readInt32(), depth); return {id};
            case Record::ClassWithId: node.layout = &readSharedLayout(); break;
            case Record::SystemClassWithMembers:
            case Record::ClassWithMembers:
            case Record::SystemClassWithMembersAndTypes:
            case Record::ClassWithMembersAndTypes: node.layout = &readLayout(record); break;
            default: throw FormatError("a recording has no such record");
        }
        readCells(node, node.layout->names.size(), depth);
        return {id};
    }

    void readCells(Node& node, int count, int depth) {
        // Tested before anything is stored, so a short stream cannot claim a huge array. The sign
        // is tested first, as a negative count would turn into a huge size_t.
        require(count >= 0 && static_cast<size_t>(count) <= cellsLeft_, "a length is more than the stream can hold");
        cellsLeft_ -= count;
        // Goes by the number of cells, not of records, because one run of nulls fills several: a
        // count of 5 may be met by two references and a run of 3.
        while (node.cells.size() < count) {
            const Primitive primitive = node.layout ? node.layout->primitives[node.cells.size()] : Primitive::None;
            if (primitive != Primitive::None) {
                node.cells.push_back(readPrimitive(primitive));
            } else {
                readRecordInto(node.cells, count, depth);
            }
        }
    }

    void readRecordInto(List<Cell>& cells, int count, int depth) {
        const auto addNulls = [&](int nulls) {
            // A run may not pass the end of its own node: with 2 of 5 cells filled, at most 3
            // nulls fit. The new cells are monostate, which stands for null.
            require(nulls > 0 && nulls <= count - cells.size(), "a run of nulls is too long");
            cells.resize(cells.size() + nulls);
        };
        switch (const Record record = nextRecord()) {
            case Record::ObjectNull: return addNulls(1);
            case Record::ObjectNullMultiple256: return addNulls(in_.read<uint8_t>());
            case Record::ObjectNullMultiple: return addNulls(in_.readInt32());
            case Record::MemberReference: return cells.push_back(Reference{in_.readInt32()});
            case Record::MemberPrimitiveTyped: return cells.push_back(readPrimitive(next<Primitive>()));
            // The nested node is read to its end before its reference is added here.
            default: return cells.push_back(readNode(record, depth + 1));
        }
    }

    ObjectGraph& graph_;
    BinaryReader in_;
    // One allowance for all nodes together, lowered by each node's count. A stream of 1000 bytes
    // may make 66536 cells at most.
    size_t cellsLeft_;
};

// Names and cells run in parallel, so the place of the name is the place of the cell. Only for
// objects, as an array has no layout to search.
const Cell& Node::member(std::string_view name) const {
    const int index = indexOf(layout->names, name);
    if (index < 0) throw FormatError(std::string(layout->type->name) + " lacks its " + std::string(name));
    return cells[index];
}

ObjectGraph::ObjectGraph(ByteView bytes) { Parser(*this, bytes).readStream(); }

// Null, a number and an unknown id all end in the same complaint.
const Node& ObjectGraph::node(const Cell& cell) const {
    const Reference* reference = std::get_if<Reference>(&cell);
    const auto found = reference ? nodes_.find(reference->id) : nodes_.end();
    require(found != nodes_.end(), "a record is missing");
    return found->second;
}

// The class is checked here, so callers can then ask for members by name.
const Node& ObjectGraph::object(const Cell& cell, std::string_view className) const {
    const Node& found = node(cell);
    if (!found.layout || found.layout->type->name != className) throw FormatError("expected " + std::string(className));
    return found;
}

const List<Cell>& ObjectGraph::array(const Cell& cell) const {
    // Static, because the caller gets a reference that must outlive the call.
    static const List<Cell> empty;
    if (std::holds_alternative<std::monostate>(cell)) return empty;
    const Node& found = node(cell);
    require(!found.layout, "expected an array");
    return found.cells;
}

}  // namespace vellaro::Nrbf
