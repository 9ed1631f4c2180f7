/*
 * Turns a recording into one run of bytes by walking it breadth first. The root object goes out
 * with ids in place of its lists, and the contents of each list wait in a queue that write works
 * through until nothing is left. Structures inside a list are written on the spot, nested ones
 * included. Everything appends to the same out_ and takes ids from the same counter, so the order
 * of calls is the order of the bytes, and a writer serves for one recording only.
 */
#include "lab/recording_writer.h"

#include <deque>
#include <functional>
#include <map>

#include "engine/hints/recording_format.h"

namespace vellaro::Lab {
namespace {

using namespace Nrbf;

constexpr int32_t rootId = 1;
constexpr int32_t libraryId = 2;

// The format writes structures where they are used, and arrays after the object that refers to them.
class GraphWriter {
public:
    Bytes write(const RecordingCompressed& recording) {
        tag(Record::SerializedStreamHeader);
        for (const int32_t field : {rootId, -1, majorVersion, minorVersion}) out_.writeInt32(field);
        tag(Record::BinaryLibrary);
        out_.writeInt32(libraryId);
        out_.writeString("Vellaro");

        begin(recordingClass("RecordingCompressed"), rootId);
        // Values go out without names and are matched to members by position, so these five calls
        // must keep the order in which recordingClass lists the members. The same holds for the
        // arguments of every structure call below.
        refer("ObjectDataCompressed", recording.data);
        refer("CameraDataCompressed", recording.camera);
        refer("ItemData", recording.inventory);
        refer("FingerData", recording.finger);
        put(recording.duration);
        // Writing one array may add more.
        for (; !arrays_.empty(); arrays_.pop_front()) arrays_.front()();
        tag(Record::MessageEnd);
        return out_.bytes();
    }

private:
    template <class Enum>
    void tag(Enum value) {
        out_.write<uint8_t>(static_cast<uint8_t>(value));
    }

    void writeClassName(std::string_view name) {
        out_.writeString(name);
        out_.writeInt32(libraryId);
    }

    void declare(const Class& type) {
        out_.writeString(type.name);
        out_.writeInt32(type.members.size());
        for (const Member& member : type.members) out_.writeString(member.name);
        for (const Member& member : type.members)
            tag(member.className.empty() ? BinaryType::Primitive : BinaryType::Class);
        // Details follow only after the kinds of all members: one byte for a primitive, a name and
        // library id for a class.
        for (const Member& member : type.members) {
            member.className.empty() ? tag(member.primitive) : writeClassName(member.className);
        }
        out_.writeInt32(libraryId);
    }

    // The first object of a class declares it for the rest.
    void begin(const Class& type, int32_t id) {
        // An existing entry is left alone, so first->second stays the id of the object that
        // carried the declaration. The key is an address: the same class must come as the same
        // Class object each time, or it would be declared again.
        const auto [first, isFirst] = firstOfClass_.try_emplace(&type, id);
        tag(isFirst ? Record::ClassWithMembersAndTypes : Record::ClassWithId);
        out_.writeInt32(id);
        isFirst ? declare(type) : out_.writeInt32(first->second);
    }

    // Nothing refers to a structure, and its negative id says so.
    template <class... Members>
    void structure(std::string_view className, const Members&... members) {
        begin(recordingClass(className), -++lastId_);
        (put(members), ...);
    }

    template <class Item>
    void refer(std::string_view className, const List<Item>& items) {
        // The root's four lists get ids 3 to 6. The first ObjectDataCompressed is then structure
        // -7 and its lists 8 to 11; a second one is -12 and points back to -7 for its class.
        const int32_t id = ++lastId_;
        tag(Record::MemberReference);
        out_.writeInt32(id);
        // The id is copied, as lastId_ has moved on by the time this runs. The list is only
        // referred to, so it must lie in the recording itself and not in a local copy.
        arrays_.push_back([=, this, &items] {
            constexpr uint8_t singleDimension = 0;
            constexpr int32_t rank = 1;
            tag(Record::BinaryArray);
            out_.writeInt32(id);
            tag(singleDimension);
            out_.writeInt32(rank);
            // An empty list is still written, with length 0, so its reference always has a target.
            out_.writeInt32(items.size());
            tag(BinaryType::Class);
            writeClassName(className);
            for (const Item& item : items) put(item);
        });
    }

    template <StreamNumber Number>
    void put(Number value) {
        out_.write<Number>(value);
    }
    void put(bool value) { out_.writeBool(value); }
    void put(FingerState state) { tag(state); }
    void put(Vector3 v) { structure("Vector3", v.x, v.y, v.z); }
    void put(Quaternion q) { structure("Quaternion", q.w, q.x, q.y, q.z); }
    void put(const Vector3Compressed& key) { structure("Vector3Compressed", key.data, key.timestamp); }
    void put(const QuaternionCompressed& key) { structure("QuaternionCompressed", key.data, key.timestamp); }
    void put(const ItemData& key) { structure("ItemData", key.items, key.selected, key.timestamp); }
    void put(const FingerData& key) { structure("FingerData", key.position, key.state, key.timestamp); }
    void put(const MetaCompressed& key) {
        structure("MetaCompressed", key.animateMaterialTo, key.current, key.visible, key.timestamp);
    }
    void put(const CameraDataCompressed& key) {
        structure("CameraDataCompressed", key.position, key.rotation, key.timestamp);
    }
    void put(const ObjectDataCompressed& tracks) {
        structure("ObjectDataCompressed");
        refer("Vector3Compressed", tracks.position);
        refer("QuaternionCompressed", tracks.rotation);
        refer("Vector3Compressed", tracks.scale);
        refer("MetaCompressed", tracks.meta);
    }

    BinaryWriter out_;
    int32_t lastId_ = libraryId;
    std::map<const Class*, int32_t> firstOfClass_;
    // A job stays at the front while it runs and may push more behind it. A deque does not move
    // its elements then; a vector could move the running job as it grows.
    std::deque<std::function<void()>> arrays_;
};

}  // namespace

Bytes writeRecording(const RecordingCompressed& recording) { return GraphWriter().write(recording); }

}  // namespace vellaro::Lab
