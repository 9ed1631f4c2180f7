// The streams here are spelt out with the format's own numbers, and not as the lab would write them.
#include "engine/hints/recording.h"

#include "lab/recording_writer.h"
#include "platform/core/random.h"
#include "tests/support/runtime_test.h"

namespace vellaro {
namespace {

using namespace ::testing;

// Sets single bytes apart from plain integers by type: in bytesOf, 5_b becomes one byte but 5
// becomes four.
struct Byte {
    uint8_t value;
};
// The cast keeps the low eight bits, so a literal above 255 would wrap without a word.
constexpr Byte operator""_b(unsigned long long value) { return {static_cast<uint8_t>(value)}; }

// These overloads have to stand above bytesOf, since for an argument such as an int its lookup
// finds just those declared before it.
void put(BinaryWriter& out, Byte byte) { out.write<uint8_t>(byte.value); }
void put(BinaryWriter& out, const char* text) { out.writeString(text); }
void put(BinaryWriter& out, const Bytes& bytes) { out.writeBytes(bytes); }
template <StreamNumber Number>
void put(BinaryWriter& out, Number number) {
    out.write<Number>(number);
}

template <class... Fields>
Bytes bytesOf(const Fields&... fields) {
    // The fold over the comma runs from left to right, so the bytes come in the order of the
    // arguments. Nested Bytes go in as they are, which lets larger streams be put together from
    // parts.
    BinaryWriter out;
    (put(out, fields), ...);
    return out.bytes();
}

// Opens each stream and declares library 2, which the classes below name by that number.
const Bytes header = bytesOf(0_b, 1, -1, 1, 0, 12_b, 2, "Game");

// The members are in an order of their own, and the last three are null in one run.
Bytes streamWith(const Bytes& dataAndMore, float duration = 4, const char* className = "Game.RecordingCompressed") {
    // The root's data member refers to object 3, so dataAndMore has to define an object with that
    // id. It follows the root and stands before the closing byte.
    return bytesOf(header, 5_b, 1, className, 5, "duration", "data", "finger", "camera", "inventory",  //
                   0_b, 2_b, 5_b, 2_b, 2_b, 11_b, 2, duration, 9_b, 3, 13_b, 3_b, dataAndMore, 11_b);
}

Bytes variedStream() {
    // Three objects, of which the first is null. The second has no member types, and the third shares its class.
    const Bytes objects = bytesOf(7_b, 3, 0_b, 1, 3, 4_b, "ObjectDataCompressed", 2, 10_b,  //
                                  3_b, -4, "Outer+ObjectDataCompressed", 4, "position", "rotation", "scale", "meta", 2,
                                  9_b, 5, 14_b, 3,  //
                                  1_b, -6, -4, 13_b, 2_b, 9_b, 5, 10_b);
    // Its vector comes after a further library, has boxed members, and is referred to before it is there.
    const Bytes keys = bytesOf(16_b, 5, 1, 5_b, -7, "Vector3Compressed", 2, "data", "timestamp", 4_b, 0_b, "Vector3", 9,
                               14_b, 2, 9_b, 8, uint16_t{512});
    // The members stand as z, y, x with the values 3, 2, 1, so {1, 2, 3} comes out only if they
    // are matched by name and not by place.
    const Bytes vector = bytesOf(12_b, 9, "Maths", 4_b, 8, "Maths.Vector3", 3, "z", "y", "x", 2_b, 2_b, 2_b,  //
                                 8_b, 11_b, 3.0f, 8_b, 11_b, 2.0f, 8_b, 11_b, 1.0f);
    // Definitions follow their uses here: objects name array 5 of keys, and keys name vector 8. A
    // reader has to settle references once all records are in.
    return streamWith(bytesOf(objects, keys, vector));
}

TEST(RecordingTest, ReadsSharedClassesForwardReferencesNullRunsAndLibraries) {
    const RecordingCompressed recording = RecordingCompressed::read(variedStream());

    EXPECT_EQ(recording.duration, 4);
    EXPECT_THAT(recording.camera, IsEmpty());
    // The null entry still counts and reads as an object with empty tracks, so the later ones keep
    // their index.
    ASSERT_EQ(recording.data.size(), 3);
    EXPECT_THAT(recording.data[0].position, IsEmpty());
    EXPECT_THAT(recording.data[1].position, ElementsAre(FieldsAre(Vector3{1, 2, 3}, 512)));
    EXPECT_THAT(recording.data[1].scale, IsEmpty());
    EXPECT_THAT(recording.data[2].scale, ElementsAre(FieldsAre(Vector3{1, 2, 3}, 512)));
}

TEST(RecordingTest, ClassesWithoutMemberTypesHoldTheFingersStateAsARecordOfItsEnumeration) {
    // Three keyframes: the first declares its classes, the others share them; the last boxes its state as a primitive.
    const Bytes finger = bytesOf(16_b, 3, 3,                                                         //
                                 3_b, 4, "Game.FingerData", 3, "position", "state", "timestamp", 2,  //
                                 3_b, 5, "Game.Vector3", 3, "x", "y", "z", 2, 1.0f, 2.0f, 3.0f,      //
                                 3_b, 6, "Game.FingerState", 1, "value__", 2, 0_b, 0.5f,             //
                                 1_b, 7, 4, 1_b, 8, 5, 4.0f, 5.0f, 6.0f, 1_b, 9, 6, 1_b, 0.75f,      //
                                 1_b, 10, 4, 1_b, 11, 5, 7.0f, 8.0f, 9.0f, 8_b, 2_b, 2_b, 1.0f);
    // The root is spelt out again because here finger refers to object 3, while data is null and
    // camera and inventory are one run of two nulls.
    const Bytes stream =
        bytesOf(header, 5_b, 1, "RecordingCompressed", 5, "duration", "data", "finger", "camera", "inventory", 0_b, 2_b,
                2_b, 2_b, 2_b, 11_b, 2, 4.0f, 10_b, 9_b, 3, 13_b, 2_b, finger, 11_b);
    EXPECT_THAT(RecordingCompressed::read(stream).finger,
                ElementsAre(FieldsAre(Vector3{1, 2, 3}, FingerState::Down, 0.5f),
                            FieldsAre(Vector3{4, 5, 6}, FingerState::Up, 0.75f),
                            FieldsAre(Vector3{7, 8, 9}, FingerState::Moving, 1.0f)));
}

TEST(RecordingTest, WhatTheLabWritesReadsBackWithRotationsWFirst) {
    const Quaternion turn{0.5f, -0.5f, 0.1f, 0.7f};
    // The parts of turn all differ, so that a swap would show, and 65535 is the highest timestamp
    // that 16 bits hold.
    const Bytes bytes = Lab::writeRecording({{{.rotation = {{turn, 7}}, .meta = {{-256, 255, true, 65535}}}},
                                             {{{1, 2, 3}, turn, 9}},
                                             {{0xFF0000000102, 3, 0.5f}},
                                             {{{4, 5, 6}, FingerState::Moving, 1.5f}},
                                             2});
    const RecordingCompressed read = RecordingCompressed::read(bytes);

    EXPECT_THAT(read.data[0].rotation, ElementsAre(FieldsAre(turn, 7)));
    EXPECT_THAT(read.data[0].meta, ElementsAre(FieldsAre(-256, 255, true, 65535)));
    EXPECT_THAT(read.camera, ElementsAre(FieldsAre(Vector3{1, 2, 3}, turn, 9)));
    EXPECT_THAT(read.inventory, ElementsAre(FieldsAre(0xFF0000000102, 3, 0.5f)));
    EXPECT_THAT(read.finger, ElementsAre(FieldsAre(Vector3{4, 5, 6}, FingerState::Moving, 1.5f)));
    // A round trip would also succeed if writer and reader shared a wrong order. The raw bytes
    // settle it: w = 0.7 comes first, then x, y, z.
    EXPECT_FALSE(std::ranges::search(bytes, bytesOf(0.7f, 0.5f, -0.5f, 0.1f)).empty());
    // The finger's state is a byte, and declared as one.
    const Bytes fingerClass =
        bytesOf("FingerData", 3, "position", "state", "timestamp", 4_b, 0_b, 0_b, "Vector3", 2, 2_b, 11_b, 2);
    EXPECT_FALSE(std::ranges::search(bytes, fingerClass).empty());
}

TEST(RecordingTest, RefusesWhatIsNoSoundRecording) {
    const Bytes noObjects = bytesOf(16_b, 3, 0);
    // The base of the cases has to read without complaint, or they would prove nothing about the
    // one change that each makes.
    ASSERT_NO_THROW(RecordingCompressed::read(streamWith(noObjects)));

    Bytes nested;
    // Every array holds the next as its one entry, almost 100,000 deep. A reader that simply
    // called itself for each could run out of stack before it could complain.
    for (int id = 3; id < 100000; ++id) std::ranges::copy(bytesOf(16_b, id, 1), std::back_inserter(nested));
    // Each stream is paired with a part of the message it must raise, so a refusal for another
    // reason does not count. The two INT32_MAX counts take few bytes but claim two billion
    // entries, so they must be refused before room is made for them. A run of three nulls does not
    // fit an array of two, and an array that holds itself is no ObjectDataCompressed.
    const std::pair<Bytes, const char*> cases[] = {
        {streamWith(noObjects, 0), "no duration"},
        {streamWith(noObjects, notANumber), "expected a number"},
        {streamWith(noObjects, 4, "System.Diagnostics.Process"), "no class"},
        {streamWith(bytesOf(noObjects, 21_b, 0)), "no such record"},
        {streamWith({}), "missing"},
        {streamWith(bytesOf(noObjects, noObjects)), "same id"},
        {streamWith(bytesOf(16_b, 3, 1, 9_b, 3)), "expected ObjectDataCompressed"},
        {streamWith(bytesOf(16_b, 3, INT32_MAX, 14_b, INT32_MAX)), "more than the stream can hold"},
        {streamWith(bytesOf(16_b, 3, -1)), "more than the stream can hold"},
        {streamWith(bytesOf(16_b, 3, 2, 13_b, 3_b)), "too long"},
        {streamWith(nested), "too deeply"},
    };
    for (const auto& [bytes, complaint] : cases) {
        EXPECT_THAT([&bytes = bytes] { RecordingCompressed::read(bytes); },
                    ThrowsMessage<FormatError>(HasSubstr(complaint)));
    }
}

TEST(RecordingTest, DamageRaisesFormatErrorAndNothingWorse) {
    const Bytes whole = variedStream();
    // The closing byte is the last one, so even the prefix that lacks just that byte must be
    // refused.
    for (size_t length = 0; length < whole.size(); ++length) {
        EXPECT_THROW(RecordingCompressed::read(ByteView(whole).first(length)), FormatError);
    }
    Random random;
    for (int i = 0; i < 5000; ++i) {
        Bytes damaged = whole;
        // Odd rounds draw small numbers, among which the markers of records and types lie, so the
        // damage more often turns one valid marker into another. Even rounds draw from the whole
        // range of a byte.
        damaged[random.next() % damaged.size()] = static_cast<uint8_t>(random.range(0, i % 2 ? 20 : 256));
        // Any exception of another type leaves the loop and fails the test.
        try {
            RecordingCompressed::read(damaged);
        } catch (const FormatError&) {
            // Some damage only changes a number, and so still reads.
        }
    }
}

}  // namespace
}  // namespace vellaro
