/*
 * Runs as a coroutine that first applies the cached settings and pictures, then asks the server
 * for newer ones. The settings file names two store links and three pictures, and the banner table
 * ties each picture's key to its cache file, its on-screen image and the save field that remembers
 * its address. Pictures are fetched one after another, and only when the remembered address
 * differs or the cached file will not load. The settings are cached last, after the loop has gone
 * through the whole table.
 */
#include "frontend/menu/cross_promotion.h"

#include <algorithm>

#include "engine/localization.h"
#include "engine/progress/player_save.h"
#include "frontend/publisher.h"
#include "platform/core/device.h"
#include "platform/core/files.h"
#include "platform/core/log.h"
#include "platform/render/pictures.h"
#include "platform/services/http_request.h"
#include "platform/ui/image.h"

namespace vellaro::Menu {
namespace {

using Settings = Localization::Dictionary;

constexpr size_t settingsByteLimit = 64 << 10;
constexpr size_t pictureByteLimit = 4 << 20;
// Caps the decoded size apart from the byte limit, because a small compressed file can unpack into
// a huge picture.
constexpr int64_t picturePixelLimit = 2048 * 2048;
constexpr const char* settingsFile = "yaml.yaml";

struct Banner {
    // The key is looked up in the settings. The cache name is fixed here, so a name sent by the
    // server never becomes a local path.
    const char* key;
    const char* file;
    // Pointers to members let one constant table serve any PromotionImages and the current save.
    Handle<Image> PromotionImages::*image;
    // Where the cached file came from.
    std::string PlayerSave::*lastUrl;
};

constexpr Banner banners[] = {
    {"image-frontscreen", "front.png", &PromotionImages::moreGameFront, &PlayerSave::lastFrontImageURL},
    {"image-endscreen", "end.png", &PromotionImages::moreGameEnd, &PlayerSave::lastEndImageURL},
    {"image-ad", "ad.png", &PromotionImages::adImage, &PlayerSave::lastAdImageURL},
};

std::string cachePath(std::string_view file) {
    return Files::join(Files::join(Device::dataFolder, "crossPromo"), file);
}

bool writeToCache(std::string_view file, ByteView bytes) {
    const bool written = Files::replace(cachePath(file), bytes);
    if (!written) Log::warning("Cannot write {}", cachePath(file));
    return written;
}

// Null, with a complaint, when the key is missing.
const std::string* required(const Settings& settings, std::string_view key) {
    const auto found = settings.find(key);
    if (found != settings.end()) return &found->second;
    Log::error("The promotion settings lack {}", key);
    return nullptr;
}

// False means only that the key is missing. A refused link keeps its old value and still returns
// true, so the caller carries on.
bool updateLink(std::string& link, const Settings& settings, std::string_view key) {
    const std::string* url = required(settings, key);
    if (!url) return false;
    if (Publisher::isSafeLink(*url)) {
        link = *url;
    } else {
        Log::warning("Refused the link of {}", key);
    }
    return true;
}

// False when a key is missing.
bool updatePubliserStrings(const Settings& settings) {
    // The second link is not tried when the first key is missing. When only the second is missing,
    // the first has already been updated.
    return updateLink(Publisher::moreGamesStart, settings, "url-start-googleplay") &&
           updateLink(Publisher::moreGamesEnd, settings, "url-end-googleplay");
}

bool isSafePictureName(std::string_view name) {
    constexpr unsigned char del = 127;
    // Two dots in a row are refused anywhere, so "a..b.png" fails while "promo/front.png" passes.
    // Taking the character as unsigned keeps UTF-8 bytes above 127 from counting as negative and
    // so as control characters.
    return name.find("..") == name.npos &&
           std::ranges::none_of(name, [](unsigned char c) { return c < ' ' || c == del; });
}

bool cannotLoad(std::string_view reason) {
    Log::warning("cant load image: {}", reason);
    return false;
}

bool show(ByteView file, Image& image) {
    const auto picture = Pictures::decode(file, picturePixelLimit);
    // The image keeps its present sprite when decoding fails.
    if (!picture) return cannotLoad("not a picture, or too large");
    image.sprite = Sprite::of(picture);
    return true;
}

// False when there is no such file, or it is no picture.
bool loadImageFromLocalFile(const std::string& path, Image& image) {
    const auto file = Files::read(path);
    return file && show(*file, image);
}

// The address is recorded only once its picture is in the cache, so that a failure is tried again at the next start.
Routine loadImageFromServer(std::string url, Handle<Image> image, Banner banner) {
    // The parameters are taken by value so that they live in the coroutine's own frame across the
    // waits.
    HttpRequest request(url, {.bytes = pictureByteLimit});
    while (!request.poll()) co_await nextFrame();
    // Decoding comes before caching, so bytes that are no picture never replace a good cached
    // file.
    const bool shown = request.failed() ? cannotLoad(request.error()) : show(request.bytes(), *image);
    if (!shown || !writeToCache(banner.file, request.bytes())) co_return;
    PlayerSave::current.*banner.lastUrl = url;
    PlayerSave::flush();
}

void showCached(const PromotionImages& images) {
    const std::string path = cachePath(settingsFile);
    const auto text = Files::readText(path);
    // Without cached settings the pictures are not tried either. Settings that exist but do not
    // parse skip only the links.
    if (!text) return;
    if (const auto settings = Localization::parseYaml(*text, path)) updatePubliserStrings(*settings);
    for (const Banner& banner : banners) loadImageFromLocalFile(cachePath(banner.file), *(images.*banner.image));
}

}  // namespace

Routine loadURLsFromServer(PromotionImages images) {
    showCached(images);

    // Names are appended without a separator, so any slash between them has to come from the base
    // address.
    const std::string base = Publisher::crossPromoUrl, settingsUrl = base + "config.yaml";
    Log::info("Fetching yaml from {}", settingsUrl);
    HttpRequest request(settingsUrl, {.bytes = settingsByteLimit});
    while (!request.poll()) co_await nextFrame();
    if (request.failed()) co_return;

    const auto settings = Localization::parseYaml(request.text(), base);
    if (!settings || !updatePubliserStrings(*settings)) co_return;
    // The value is only logged, yet a missing key ends the routine before any picture is fetched.
    const std::string* status = required(*settings, "image-promo");
    if (!status) co_return;
    Log::info("Promo status: {}", *status);

    for (const Banner& banner : banners) {
        const std::string* name = required(*settings, banner.key);
        // A missing key gives up the whole pass and leaves the cached settings as they were, while
        // a refused name skips just its own banner.
        if (!name) co_return;
        if (!isSafePictureName(*name)) {
            cannotLoad(fmt::format("refused the name of {}", banner.key));
            continue;
        }
        const std::string url = base + *name;
        const Handle<Image> image = images.*banner.image;
        // Only addresses are compared, so a new picture has to come under a new name to be
        // noticed. A cached file that is gone or damaged is downloaded again even when the address
        // matches.
        if (PlayerSave::current.*banner.lastUrl == url && loadImageFromLocalFile(cachePath(banner.file), *image))
            continue;
        Routine download = loadImageFromServer(url, image, banner);
        // Stepped by hand, one resume a frame, so that the next banner waits until this download
        // is done.
        for (download.resume(); !download.done(); download.resume()) co_await nextFrame();
    }
    // A failed download does not prevent this. Its address stays unrecorded, which is enough to
    // have it tried again.
    writeToCache(settingsFile, request.bytes());
}

}  // namespace vellaro::Menu
