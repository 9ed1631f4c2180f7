/*
 * Checks that the pacer turns frame times into a steady sixty steps a second, that a data folder
 * which cannot be written gives a warning, and which links are let through to be opened.
 */
#include "platform/desktop/desktop.h"

#include "platform/core/device.h"
#include "platform/core/files.h"
#include "platform/desktop/pacer.h"
#include "tests/support/runtime_test.h"

namespace vellaro {
namespace {

TEST(PacerTest, TheGameKeepsItsSpeedOnAnyDisplay) {
    for (const int framesPerSecond : {12, 30, 50, 60, 75, 144}) {
        Pacer pacer;
        int steps = 0;
        // At 12 frames a second each frame owes five steps, so the pacer's limit cannot be lower
        // than that. At 144 most frames owe none.
        for (int frame = 0; frame < framesPerSecond * 10; ++frame) steps += pacer.stepsFor(1.0 / framesPerSecond);
        EXPECT_NEAR(steps, 600, 1) << framesPerSecond;
    }
}

TEST(PacerTest, AStallIsNotMadeUpForAndJitterSkipsNoFrame) {
    Pacer pacer;
    // Thirty seconds would owe 1800 steps. Those beyond the limit are dropped, or the frames after
    // it would not get exactly one each.
    EXPECT_EQ(pacer.stepsFor(30), Pacer::mostSteps);
    for (int frame = 0; frame < 100; ++frame) ASSERT_EQ(pacer.stepsFor(1.0 / 60 + (frame % 2 ? 0.004 : -0.004)), 1);
}

using DesktopTest = RuntimeTest;

TEST_F(DesktopTest, AnUnwritableFolderIsAWarningAndOnlyWebLinksAreOpened) {
    const std::string folder = Device::dataFolder, file = Files::join(folder, "file");
    Desktop::describeDevice("Test", folder);
    EXPECT_TRUE(log.empty() && Files::list(folder).empty());

    ASSERT_TRUE(Files::replace(file, {}));
    // A folder cannot be made below a plain file, whoever runs the test, whereas permissions would
    // not stop root.
    Desktop::describeDevice("Test", Files::join(file, "below"));
    EXPECT_EQ(logged("progress will not be saved"), 1);

    for (const char* link : {"file:///bin/sh", "/bin/sh", "--help", "https://a.test/\nb"}) Device::openUrl(link);
    EXPECT_EQ(logged("Not a link to open"), 4);
    EXPECT_TRUE(Desktop::isWebOrMailLink("https://a.test/?q=a&b"));
}

}  // namespace
}  // namespace vellaro
