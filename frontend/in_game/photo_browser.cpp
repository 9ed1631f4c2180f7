/*
 * Takes photos of the level and shows them in a browser with one page per photo. Page i shows
 * photo i of the album, so index 0 is the newest, and showPhotos must run after each change to the
 * album to bring pages, marks and buttons back in step. The flash and the highlighted mark are
 * instead updated frame by frame in onUpdate.
 */
#include "frontend/in_game/photo_browser.h"

#include <algorithm>
#include <utility>

#include "engine/audio/audio_lib.h"
#include "engine/audio/audio_player.h"
#include "engine/inventory.h"
#include "engine/progress/game_services.h"
#include "engine/progress/player_save.h"
#include "frontend/campaign.h"
#include "frontend/screen_helpers.h"
#include "platform/core/clock.h"
#include "platform/render/renderer.h"
#include "platform/scene/camera.h"

namespace vellaro::InGameUI {
namespace {

constexpr float photoFieldOfView = 82;

const ComponentType browserType{"PhotoBrowser", addFromFields<PhotoBrowser>};

const Handler handlers[] = {
    {"InGameUI.TakeScreenshot", &PhotoBrowser::TakeScreenshot},
    {"InGameUI.OpenScreenshotBrowser", &PhotoBrowser::OpenScreenshotBrowser},
    {"InGameUI.CloseScreenshotBrowser", &PhotoBrowser::CloseScreenshotBrowser},
    {"InGameUI.DeleteScreenshot", &PhotoBrowser::DeleteScreenshot},
};

// A photo also shows what the eye does not see. Null when there is nothing to draw with.
std::shared_ptr<Texture> photograph(Camera& camera) {
    // The main camera is borrowed for the picture, so its mask and field of view are put back
    // afterwards; otherwise the player would go on seeing the "Secret" layer through the photo's
    // lens.
    const LayerMask mask = camera.cullingMask;
    camera.cullingMask.bits |= LayerMask::only({"Secret"}).bits;
    const float fieldOfView = std::exchange(camera.fieldOfView, photoFieldOfView);
    auto picture = Renderer::photograph(camera, PhotoAlbum::resolutionWidth, PhotoAlbum::resolutionHeight);
    camera.cullingMask = mask;
    camera.fieldOfView = fieldOfView;
    return picture;
}

void recordPhoto(int levelId) {
    auto& taken = PlayerSave::current.photoTakenOnLevel;
    // Levels count from 1 and entries from 0: a photo on level 7 sets entry 6. Level 0 has no
    // entry, but still earns the first achievement.
    if (levelId > 0) taken.at(levelId - 1) = 1;
    PlayerSave::flush();
    GameServices::saveAchievement(GameServices::achievementTourist);
    if (std::ranges::all_of(Menu::campaign, [&](int id) { return taken[id - 1] != 0; })) {
        GameServices::saveAchievement(GameServices::achievementAnnoyingTourist);
    }
}

// The items are drawn over the interface, and would stand on the photos.
void SetInventoryVisibility(bool visible) {
    // Slots may be empty, and an item may have no object.
    for (const auto& item : CameraControls::inventory) {
        if (item && item->gameObject) item->gameObject->setActive(visible);
    }
}

}  // namespace

// The number of pages in the scene is also the album's limit, so every photo that is kept has a
// page to stand on.
PhotoBrowser::PhotoBrowser(const Value& fields, const Links& links)
    : browserScreen(links.object(fields["browserScreen"])),
      pageScroll(links.component<PageScroll>(fields["scrollRect"])),
      screenshotButton(links.component<Button>(fields["screenshotButton"])),
      flashImage(links.component<Image>(fields["flashPanel"])),
      deleteScreenshotButtonRef(links.object(fields["deleteButton"])),
      emptyMessage(links.object(fields["emptyMessage"])),
      album(static_cast<int>(fields["pages"].items().size())) {
    for (const Value& page : fields["pages"].items()) {
        pages.push_back({links.object(page["mark"]), links.object(page["border"]),
                         links.component<Image>(page["screenshot"]), links.component<Image>(page["thumbnail"])});
    }
}

void PhotoBrowser::TakeScreenshot() {
    const auto picture = photograph(*Camera::main());
    if (picture && album.add(*picture, Menu::lastLevel)) {
        // The button stays off until fadeFlash has finished, so one flash cannot be started over
        // another.
        screenshotButton->setEnabled(false);
        Menu::showOverlay(*flashImage, Color::white);
        showPhotos();
        // The new photo has just become photo 0, whichever page was open before.
        pageScroll->jumpTo(0);
    }
    AudioPlayer::play2D(AudioLib::cameraFlash);
    recordPhoto(Menu::lastLevel);
}

void PhotoBrowser::OpenScreenshotBrowser() {
    SetInventoryVisibility(false);
    Menu::switchWithClick(*browserScreen, true);
}

// Must be the way out of the browser, for the back key as well: hiding browserScreen alone would
// leave the inventory's items invisible.
void PhotoBrowser::CloseScreenshotBrowser() {
    SetInventoryVisibility(true);
    Menu::switchWithClick(*browserScreen, false);
}

void PhotoBrowser::DeleteScreenshot() {
    const int currentPage = pageScroll->page();
    // The first test also covers an empty album, where page 0 is not below a count of 0.
    if (currentPage >= album.count() || !album.remove(currentPage)) return;
    // Deleting photo 2 of three leaves a count of 2, so page 2 is now empty and the view moves
    // back. Deleting an earlier one lets the next photo move up into the same page.
    if (currentPage == album.count()) pageScroll->MoveBackPage();
    showPhotos();
    AudioPlayer::play2D(AudioLib::deletePhoto);
}

void PhotoBrowser::onStart() {
    // Counts all pages, filled or not; onUpdate is what keeps the view from resting on the empty
    // ones.
    pageScroll->pageCount = pages.size();
    showPhotos();
}

void PhotoBrowser::onUpdate() {
    // Comes before the test of the browser, because the flash has to fade while the browser is
    // closed too.
    if (flashImage->object().activeSelf()) fadeFlash();
    if (!browserScreen->activeSelf()) return;
    // The view springs back from a page that has no photo.
    pageScroll->endPosition = std::min(pageScroll->endPosition, pageScroll->positionOfPage(album.count() - 1));
    markCurrentPage();
}

void PhotoBrowser::showPhotos() {
    for (int i = 0; i < pages.size(); ++i) {
        const Page& page = pages[i];
        const bool filled = i < album.count();
        // Pages beyond the last photo get null sprites, which clears what a deleted photo left
        // there. The first call decodes the files, and later ones find them in the album's cache.
        const PhotoAlbum::Photo photo = filled ? album.photo(i) : PhotoAlbum::Photo{};
        page.screenshot->overrideSprite = photo.picture;
        page.thumbnail->overrideSprite = photo.thumbnail;
        Menu::setActiveArray({page.mark, page.border, page.thumbnail->object()}, filled);
    }
    deleteScreenshotButtonRef->setActive(album.count() > 0);
    emptyMessage->setActive(album.count() == 0);

    // Keeps the marks that are shown in the middle.
    const GameObject &first = *pages[0].mark, &last = *pages[std::max(album.count() - 1, 0)].mark;
    // The row is moved by the midpoint of the first and last shown marks. With marks at 0, 40 and
    // 80 and three photos, x becomes -40; with two photos it is -20. An empty album uses the first
    // mark for both ends.
    UiRect& row = UiRect::of(*first.parent());
    row.setAnchoredPosition({-(first.localPosition().x + last.localPosition().x) / 2, row.anchoredPosition().y});
}

void PhotoBrowser::fadeFlash() {
    // Opacity falls by 1 per second, so a fully opaque flash lasts about a second at any frame
    // rate.
    flashImage->color.a -= Time::deltaTime;
    if (flashImage->color.a > 0) return;
    flashImage->object().setActive(false);
    screenshotButton->setEnabled(true);
}

// Sets every mark in each frame, so neither scrolling nor deleting has to report a change of page.
// Each mark needs an Image of its own and one on its first child.
void PhotoBrowser::markCurrentPage() {
    for (int i = 0; i < pages.size(); ++i) {
        const bool current = i == pageScroll->page();
        pages[i].mark->get<Image>()->color.a = current ? 0.9f : 0.5f;
        pages[i].mark->children()[0]->get<Image>()->color.a = current ? 0.7f : 0;
    }
}

}  // namespace vellaro::InGameUI
