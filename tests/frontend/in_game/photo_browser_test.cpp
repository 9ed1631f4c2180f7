/*
 * Leaves photos of known width and age on disk, presses the real screenshot, browse and delete
 * buttons, and compares the files left with the pictures on the pages. The first two tests go
 * through a running level; the last one talks to PhotoAlbum directly. Photos must be on disk
 * before startLevel() or the album's constructor, as the expected pages are built from what is
 * found then.
 */
#include <filesystem>

#include "frontend/in_game/photo_album.h"
#include "frontend/widgets/page_scroll.h"
#include "platform/render/offscreen.h"
#include "platform/render/pictures.h"
#include "tests/frontend/in_game/in_game_test.h"

namespace vellaro {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

struct PhotoTest : InGameTest {
    static std::string pathOf(const std::string& name) { return Device::dataFolder + "/Screenshots/" + name; }
    static std::vector<std::string> files() { return Files::list(pathOf("")); }
    static int page() { return widget("photoScroll").get<PageScroll>()->page(); }

    // A photo that is as many pixels wide as it is minutes old.
    static void leavePhoto(int age) {
        // The age serves as file name and as width, so a width read from a page names its file:
        // age 10 is 10.jpg, 10 pixels wide.
        const std::string path = pathOf(std::to_string(age) + ".jpg");
        ASSERT_TRUE(Files::replace(path, Pictures::encodeJpeg(*Pictures::filled(age, 8, {}))));
        // The write time is moved back after the file is written, since writing sets it to now.
        // The album's order rests on this time.
        std::filesystem::last_write_time(path, std::filesystem::last_write_time(path) - std::chrono::minutes(age));
    }
    static std::vector<float> widthsOnPages() {
        std::vector<float> widths;
        for (const Handle<Image>& image : widget("photoScroll").getAllInTree<Image>()) {
            // Pages without a photo have no override sprite and are left out, so the result is as
            // long as the number of photos shown.
            if (image->overrideSprite) widths.push_back(image->overrideSprite->size().x);
        }
        return widths;
    }
    static void turnPage() {
        drag({600, 640}, {200, 640});
        run(1);
    }
};

TEST_F(PhotoTest, ANewPhotoComesFirstAndPushesOutTheOldest) {
    ASSERT_TRUE(Offscreen::open());
    // Six photos for five pages, so the one aged 20 drops out. Sorted by name, 10.jpg would come
    // before 2.jpg; the expected order shows that time decides.
    for (const int age : {1, 2, 3, 4, 10, 20}) leavePhoto(age);
    startLevel();
    EXPECT_THAT(widthsOnPages(), ElementsAre(1, 2, 3, 4, 10));

    // Kept to check that taking a photo leaves the camera's culling mask as it was.
    const uint32_t mask = CameraControls::mainCamera->cullingMask.bits;
    push("screenshotButton");
    // Too soon: the flash is still fading.
    push("screenshotButton");
    push("screenshotButton");
    // Three pushes give two photos, numbered 0 and 1. With five kept in all, 4.jpg and 10.jpg had
    // to go.
    EXPECT_THAT(files(), UnorderedElementsAre("720x1280-L116-0.jpg", "720x1280-L116-1.jpg", "1.jpg", "2.jpg", "3.jpg"));
    EXPECT_THAT(widthsOnPages(), ElementsAre(720, 720, 1, 2, 3));
    EXPECT_EQ(savedProgress().photoTakenOnLevel[levelId - 1], 1);
    EXPECT_EQ(CameraControls::mainCamera->cullingMask.bits, mask);
    Offscreen::close();
}

TEST_F(PhotoTest, DeletingTakesTheCurrentPageAndNeverLeavesThePhotos) {
    for (const int age : {1, 2, 3}) leavePhoto(age);
    startLevel();
    push("photosButton");
    turnPage();
    push("deletePhotoButton");
    // One page was turned, so index 1 was current: the photo of width 2 goes and 3 moves up into
    // its place.
    EXPECT_THAT(widthsOnPages(), ElementsAre(1, 3));

    // Dragged onto an empty page, and deleted before the view has sprung back.
    drag({700, 640}, {10, 640});
    push("deletePhotoButton");
    EXPECT_THAT(files(), ElementsAre("1.jpg", "3.jpg"));
    // Two photos are left and the last of them has index 1. The delete on the empty page removed
    // nothing and the view stays on that photo.
    EXPECT_EQ(page(), 1);

    push("deletePhotoButton");
    EXPECT_EQ(page(), 0);
    push("deletePhotoButton");
    EXPECT_THAT(files(), ElementsAre());
    // With no photos left the scroll has nowhere to go, so its end is at 0.
    EXPECT_EQ(widget("photoScroll").get<PageScroll>()->endPosition, 0);
    EXPECT_FALSE(shown("deletePhotoButton") || shown("thumbnail1"));
    backKey();
    EXPECT_FALSE(shown("photoBrowser") || shown("menuScreen"));
}

TEST_F(PhotoTest, TheAlbumCopesWithFilesThatAreGoneOrBroken) {
    leavePhoto(2);
    // Written just now, so it is newer than 2.jpg and takes index 0, while 2.jpg takes index 1.
    ASSERT_TRUE(Files::replace(pathOf("broken.jpg"), Bytes{1, 2, 3}));
    PhotoAlbum album(2);
    EXPECT_FALSE(album.photo(0).picture);

    const SpriteRef decoded = album.photo(1).picture;
    EXPECT_EQ(PhotoAlbum(2).photo(1).picture, decoded) << "the next level decodes nothing again";

    Files::remove(pathOf("2.jpg"));
    EXPECT_FALSE(album.remove(1));
    EXPECT_EQ(logged("File doesn't exist == "), 1);
    EXPECT_TRUE(album.add(*Pictures::filled(8, 8, {}), 7));
    EXPECT_EQ(album.count(), 2);
    // The 7 passed to add() is the L7 in the name. The 720x1280 does not come from the picture,
    // which is 8 by 8.
    EXPECT_THAT(files(), ElementsAre("720x1280-L7-0.jpg", "broken.jpg"));

    // The data folder now names an ordinary file, so no Screenshots folder can exist below it and
    // add() has to fail. The log count of 1 comes from the add() that worked.
    Device::dataFolder = pathOf("broken.jpg");
    EXPECT_FALSE(PhotoAlbum(2).add(*Pictures::filled(8, 8, {}), 7));
    EXPECT_EQ(logged("Screenshot saved: "), 1);
}

}  // namespace
}  // namespace vellaro
