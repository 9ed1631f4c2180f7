/*
 * Builds one binary level in memory and checks what the importer makes of it: converted axes,
 * tolerated headers, truncated input and fixed-width names. sampleFile writes the fields in the
 * order in which they are read, and load passes them on with a factor of 10. Two kinds of failure
 * are kept apart: a wrong magic gives an empty optional, whereas data that ends early or counts
 * that cannot be true throw FormatError. Some tests overwrite bytes of the sample by offset, so a
 * change to its layout must be followed there.
 */
#include "engine/sap_import.h"

#include "platform/core/content.h"
#include "platform/core/device.h"
#include "platform/core/files.h"
#include "tests/support/runtime_test.h"

namespace vellaro {
namespace {

using ::testing::ElementsAre;

// One entry of each kind, with a root and a child instance.
Bytes sampleFile() {
    BinaryWriter out;
    const auto floats = [&](std::initializer_list<float> values) {
        for (const float value : values) out.writeFloat(value);
    };
    // Pads each text with zeros to a field of 64 bytes, so "floor" is followed by 59 of them. No
    // text may be longer than that, because the unsigned subtraction would wrap around.
    const auto names = [&](std::initializer_list<std::string> texts) {
        for (const std::string& text : texts) out.writeBytes(asBytes(text + std::string(64 - text.size(), '\0')));
    };
    // Three floats of position, four of rotation and three of scale. They all differ, so a swapped
    // or wrongly negated axis shows up.
    const auto frame = [&] { floats({1, 2, 3, 0.1f, 0.3f, 0.9f, -0.3f, 4, 5, 6}); };
    out.writeBytes(asBytes("SAP\2"));
    floats({1, 2, 3, 0.1f, 0.3f, 0.9f, -0.3f});
    out.writeInt32(1), names({"floor"}), out.writeInt32(1), floats({1, 2, 3});
    out.writeInt32(2);
    // The empty parent makes the first instance a root and "gate" makes the second a child. The
    // rest is identical, so any difference after loading comes from the parent.
    for (const char* parent : {"", "gate"}) {
        names({"Cube", "portalGate", parent});
        out.writeInt32(1), names({"fw"}), out.writeInt32(1), names({"door"});
        out.writeInt32(1), frame();
        out.writeInt32(2), out.writeInt32(4), out.writeInt32(7);
    }
    out.writeInt32(1), floats({9, 1, 2, 3});
    out.writeInt32(1), names({"Palm", "palm1"}), frame();
    return out.bytes();
}

std::optional<Level> load(ByteView bytes) {
    BinaryReader reader(bytes);
    return SapImport::loadLevelFromStream(reader, 10, "test.sap");
}

using SapImportTest = RuntimeTest;

TEST_F(SapImportTest, ConvertsEveryKindOfEntryToOurAxes) {
    const Level level = load(sampleFile()).value();
    // The stored position is (1, 2, 3) throughout. In the world x is negated, z becomes y and y
    // becomes negated z; inside a parent only x is negated, and the factor of 10 applies.
    const Vector3 inWorld{-1, 3, -2}, inParent{-10, 20, 30}, scale{4, 6, 5};
    const Quaternion turned{0.1f, -0.9f, 0.3f, -0.3f};
    EXPECT_EQ(level.spawnPointPosition, inWorld);
    EXPECT_EQ(level.spawnPointRotation, (Quaternion{0.9f, -0.3f, -0.1f, -0.3f}));
    EXPECT_EQ(level.geometry[0].originalName, "floor");
    EXPECT_THAT(level.geometry[0].topEdges, ElementsAre(inParent));

    const Instance &root = level.instances[0], &child = level.instances[1];
    EXPECT_EQ(root.frames[0].position, inWorld);
    // A root instance gets an extra quarter turn that a placed object with the same stored
    // rotation does not get.
    EXPECT_EQ(root.frames[0].rotation, turned * Quaternion::angleAxis(-90, Vector3::right));
    EXPECT_EQ(child.frames[0].position, inParent);
    EXPECT_EQ(child.frames[0].rotation, (Quaternion{0.1f, -0.3f, -0.9f, -0.3f}));
    EXPECT_THAT((List<Vector3>{root.frames[0].scale, child.frames[0].scale, level.objects[0].scale}),
                ::testing::Each(scale));
    EXPECT_THAT((List<std::string>{child.originalName, child.identifier, child.parent, child.tags[0].name,
                                   child.tags[0].properties[0], level.objects[0].instance}),
                ElementsAre("Cube", "portalGate", "gate", "fw", "door", "palm1"));
    EXPECT_THAT(child.groups, ElementsAre(4, 7));

    EXPECT_EQ(level.removeEnvironment[0].radius, 9);
    EXPECT_EQ(level.removeEnvironment[0].position, inWorld);
    EXPECT_EQ(level.objects[0].position, inWorld);
    EXPECT_EQ(level.objects[0].rotation, turned);
    EXPECT_EQ(logged(".sap"), 0);
}

TEST_F(SapImportTest, ReadsOnAfterAWrongVersionButNotAfterAWrongMagic) {
    Bytes file = sampleFile();
    file[3] = 1;
    EXPECT_EQ(load(file).value().objects.size(), 1);
    file[3] = 2, file[0] = 'Z';
    EXPECT_FALSE(load(file));
    EXPECT_EQ(logged(".sap file is not correct! for file: test.sap"), 2);
}

TEST_F(SapImportTest, RefusesShortFilesAndImpossibleCounts) {
    Bytes file = sampleFile();
    for (size_t size = 0; size < file.size(); ++size) EXPECT_THROW(load(ByteView(file).first(size)), FormatError);
    // The magic takes 4 bytes and the seven floats 28, so the count fills bytes 32 to 35 with its
    // highest byte last. 0x7F there makes it 2130706433, and 0xFF makes it negative.
    constexpr size_t topOfGeometryCount = 35;
    for (const uint8_t top : Bytes{0x7F, 0xFF}) {
        file[topOfGeometryCount] = top;
        EXPECT_THROW(load(file), FormatError);
    }
}

TEST_F(SapImportTest, NamesAreCountedInCharacters) {
    // Five characters are six bytes here, as "ü" takes two, and the zeros are cut off. The lone
    // \xE2 does not begin a valid sequence and counts as one character. The explicit length of 11
    // keeps the embedded zeros.
    BinaryReader reader(asBytes({"Tür\0\0\0\0\xE2xy", 11}));
    EXPECT_EQ(SapImport::readFixedSizeString(reader, 5), "Tür");
    EXPECT_EQ(SapImport::readFixedSizeString(reader, 2), "");
    EXPECT_EQ(SapImport::readFixedSizeString(reader, 2), "\xE2x");
}

TEST_F(SapImportTest, LoadsFilesAndResources) {
    const std::string path = Files::join(Device::dataFolder, "a.sap");
    EXPECT_FALSE(SapImport::loadLevelFromFile(path, 1));
    ASSERT_TRUE(Files::replace(path, sampleFile()));
    EXPECT_TRUE(SapImport::loadLevelFromFile(path, 1));
    Content::provide("b.sap", std::string(asText(sampleFile())));
    EXPECT_TRUE(SapImport::loadLevelFromResource("b.sap", 1));
}

}  // namespace
}  // namespace vellaro
