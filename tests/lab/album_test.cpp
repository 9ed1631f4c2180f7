/*
 * Shoots thirteen pictures into an album and checks what closing it leaves in the folder: two
 * sheets of bounded width, the single pictures, and no sheet from before.
 */
#include "lab/album.h"

#include "platform/core/device.h"
#include "platform/core/files.h"
#include "platform/render/offscreen.h"
#include "platform/render/pictures.h"
#include "tests/support/runtime_test.h"

namespace vellaro::Lab {
namespace {

using namespace ::testing;

using AlbumTest = RuntimeTest;

TEST_F(AlbumTest, PicturesGoTwelveToASheetAndAnEarlierRunsSheetsGo) {
    Screen::width = 360;
    Screen::height = 640;
    const std::string folder = Files::join(Device::dataFolder, "pictures");
    const std::string stale = Files::join(folder, "sheet3.png");
    ASSERT_TRUE(Files::replace(stale, {}));

    Album album(folder);
    // One picture more than a sheet holds forces a second sheet. The strings grow to 120 wide
    // letters, which must not push a sheet beyond 2000 pixels.
    for (int i = 0; i < 13; ++i) album.shoot(std::to_string(i), std::string(i * 10, 'W'));
    const List<std::string> sheets = album.close();
    Offscreen::close();

    ASSERT_THAT(sheets, ElementsAre(EndsWith("sheet1.png"), EndsWith("sheet2.png")));
    EXPECT_THAT(Pictures::decode(Files::read(sheets[0]).value())->width, AllOf(Gt(1900), Le(2000)));
    EXPECT_TRUE(Files::exists(Files::join(folder, "12.png")));
    EXPECT_FALSE(Files::exists(stale));
}

}  // namespace
}  // namespace vellaro::Lab
