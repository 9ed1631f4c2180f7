/*
 * Checks the byte layout of the streams, the refusal of lengths that cannot be true, and the
 * promise that replacing a file leaves either the old contents or the new. Full disks and sudden
 * deaths are played by a process limit on file size, which is why the signal SIGXFSZ appears here.
 */
#include <sys/resource.h>

#include <csignal>

#include "platform/core/content.h"
#include "platform/core/device.h"
#include "platform/core/files.h"
#include "tests/support/runtime_test.h"

namespace vellaro {
namespace {

using testing::ElementsAre;

TEST(StreamTest, NumbersAreLittleEndianAndLengthsSevenBitsAtATime) {
    const std::string longText(300, 'x');
    BinaryWriter writer;
    writer.writeInt32(-2);
    writer.writeFloat(1);
    writer.writeString("ü");
    writer.writeString(longText);
    // 300 is 2 * 128 + 44, so its length is written as 44 with the top bit set, 0xAC, and then 2.
    // The length of "ü" is 2 because it counts UTF-8 bytes, not characters.
    EXPECT_THAT(Bytes(writer.bytes().begin(), writer.bytes().begin() + 13),
                ElementsAre(0xFE, 0xFF, 0xFF, 0xFF, 0, 0, 0x80, 0x3F, 2, 0xC3, 0xBC, 0xAC, 2));

    BinaryReader reader(writer.bytes());
    EXPECT_EQ(reader.readInt32(), -2);
    EXPECT_EQ(reader.readFloat(), 1);
    EXPECT_EQ(reader.readString(), "ü");
    EXPECT_EQ(reader.readString(), longText);
    EXPECT_THROW(reader.readBool(), FormatError);
}

TEST(StreamTest, LengthsThatTheDataCannotHoldAreRefused) {
    // Three letters promised but one present, a length that overflows 32 bits, and a length that
    // goes on past its fifth byte.
    for (const Bytes& text : {Bytes{3, 'a'}, {0xFF, 0xFF, 0xFF, 0xFF, 0x7F}, {0x80, 0x80, 0x80, 0x80, 0x80, 0}}) {
        EXPECT_THROW(BinaryReader(text).readString(), FormatError);
    }
    EXPECT_THROW(BinaryReader(Bytes{0xFF, 0xFF, 0xFF, 0xFF}).readCount(), FormatError);
    const Bytes twoItemsInThreeBytes{2, 0, 0, 0, 7, 7, 7};
    // Two items of at least two bytes each need four bytes, but three are left. At one byte each
    // they fit.
    EXPECT_THROW(BinaryReader(twoItemsInThreeBytes).readCount(2), FormatError);
    EXPECT_EQ(BinaryReader(twoItemsInThreeBytes).readCount(1), 2);
}

using FilesTest = RuntimeTest;

TEST_F(FilesTest, AWriteThatFailsHalfwayLeavesTheOldFileAndNoLitter) {
    const std::string folder = Files::join(Device::dataFolder, "new/deep"), path = Files::join(folder, "save");
    ASSERT_TRUE(Files::replace(path, asBytes("old")));

    // A limit on the size of files stands in for a full disk.
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Only the soft limit is lowered. An ordinary process may not raise its hard limit again, so
    // the usual limit could not be restored.
    const rlimit tight{8, usual.rlim_max};
    // The signal would end the process by default. Ignored, it lets the write fail with an error
    // that replace() can report.
    const auto usualHandler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    const bool replaced = Files::replace(path, asBytes("much longer than the limit"));
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, usualHandler);

    EXPECT_FALSE(replaced);
    EXPECT_EQ(Files::readText(path), "old");
    // Nothing half-written may stay beside the old file.
    EXPECT_THAT(Files::list(folder), ElementsAre("save"));
    EXPECT_FALSE(Files::read(folder));
}

TEST_F(FilesTest, AProcessKilledWhileItWritesLeavesTheOldFile) {
    const std::string path = Files::join(Device::dataFolder, "save");
    ASSERT_TRUE(Files::replace(path, asBytes("old")));

    // The writer dies as the eighth byte reaches the disk.
    const auto writeAndDie = [&] {
        const rlimit tight{8, 8};
        std::signal(SIGXFSZ, [](int) { std::raise(SIGKILL); });
        setrlimit(RLIMIT_FSIZE, &tight);
        return Files::replace(path, asBytes("much longer than the limit"));
    };
    // The statement runs in a child process, so its limit, its handler and its death do not touch
    // this one.
    EXPECT_EXIT(writeAndDie(), testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(Files::readText(path), "old");
    // Whatever the dead writer left behind must not hinder the next write.
    EXPECT_TRUE(Files::replace(path, asBytes("new")));
    EXPECT_EQ(Files::readText(path), "new");
}

TEST_F(FilesTest, ContentPathsCannotLeaveTheirFolder) {
    EXPECT_TRUE(Content::read("catalog.lua"));
    EXPECT_FALSE(Content::read("../content/catalog.lua"));
    // An absolute path is refused even when it points into the content folder.
    EXPECT_FALSE(Content::read(Files::join(Content::folder(), "catalog.lua")));
}

}  // namespace
}  // namespace vellaro
