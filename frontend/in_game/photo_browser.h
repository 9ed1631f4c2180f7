// The camera button, its flash, and the browser in which the photos are looked at and deleted.
#pragma once

#include "frontend/in_game/photo_album.h"
#include "frontend/widgets/page_scroll.h"
#include "platform/scene/description.h"
#include "platform/ui/controls.h"
#include "platform/ui/image.h"

namespace vellaro::InGameUI {

class PhotoBrowser final : public Behaviour {
public:
    PhotoBrowser(const Value& fields, const Links& links);

    ObjectRef browserScreen;

    void TakeScreenshot();
    void OpenScreenshotBrowser();
    void CloseScreenshotBrowser();
    void DeleteScreenshot();

private:
    struct Page {
        // The mark's first child lights up on the current page.
        ObjectRef mark, border;
        Handle<Image> screenshot, thumbnail;
    };

    void onStart() override;
    void onUpdate() override;
    void showPhotos();
    void fadeFlash();
    void markCurrentPage();

    List<Page> pages;
    Handle<PageScroll> pageScroll;
    Handle<Button> screenshotButton;
    Handle<Image> flashImage;
    ObjectRef deleteScreenshotButtonRef, emptyMessage;
    PhotoAlbum album;
};

}  // namespace vellaro::InGameUI
