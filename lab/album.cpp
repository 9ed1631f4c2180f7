/*
 * Writes each picture to its own file at once and keeps it waiting with its caption until a
 * contact sheet is due. `shoot` captures the screen and goes through `add`, which writes out a
 * full sheet before it takes another picture; `close` writes what is left. The paths of the sheets
 * gather in `sheets_`, whose size also numbers the next one.
 */
#include "lab/album.h"

#include "lab/failure.h"
#include "platform/core/files.h"
#include "platform/render/offscreen.h"
#include "platform/render/pictures.h"
#include "platform/ui/font.h"

namespace vellaro::Lab {
namespace {

constexpr int picturesPerSheet = 12;
constexpr int mostUprightColumns = 6;
constexpr int mostWideColumns = 3;
constexpr std::string_view sheetName = "sheet";

// In pixels.
constexpr int sheetWidth = 2000;
constexpr int gap = 4;
constexpr int captionHeight = 30;
constexpr int captionBaseLine = 9;
constexpr float captionSize = 19;

constexpr Color32 paper{24, 24, 28, 255};

// Lightens the sheet by the letter's cover.
void stamp(Texture& sheet, const Font::Bitmap& letter, int left, int bottom) {
    for (int y = 0; y < letter.height; ++y) {
        for (int x = 0; x < letter.width; ++x) {
            // Letters may reach over the sheet's edge; those pixels are skipped, since the index
            // would land in another row or outside the array.
            if (left + x < 0 || left + x >= sheet.width || bottom + y < 0 || bottom + y >= sheet.height) continue;
            Color32& pixel = sheet.pixels[(bottom + y) * sheet.width + left + x];
            pixel = Color32::from(lerp(Color(pixel), Color::white, letter.cover[y * letter.width + x] / 255.0f));
        }
    }
}

// A long caption is set smaller.
void writeCaption(Texture& sheet, std::string_view caption, int left, int baseLine, int room) {
    const std::u32string text = Font::decode(caption);
    float length = 0;
    // Advances are measured here for a size of 1, so `room / length` is the size at which the
    // caption just fits: a length of 40 in a room of 600 gives 15 instead of 19.
    for (const char32_t character : text) length += Font::advance(character, true);
    const float size = std::min(captionSize, room / length);
    float pen = static_cast<float>(left);
    for (const char32_t character : text) {
        const Font::Bitmap letter = Font::render(character, true, size);
        stamp(sheet, letter, roundToInt(pen) + letter.left, baseLine + letter.bottom);
        pen += Font::advance(character, true) * size;
    }
}

// Rounds up: 7 divided by 3 gives 3.
int dividedUp(int count, int by) { return (count + by - 1) / by; }

}  // namespace

Album::Album(std::string folder) : folder_(std::move(folder)) {
    if (!Files::makeFolder(folder_)) fail("cannot make the folder {}", folder_);
    for (const std::string& name : Files::list(folder_)) {
        if (name.starts_with(sheetName) && name.ends_with(".png")) Files::remove(Files::join(folder_, name));
    }
}

std::string Album::shoot(const std::string& name, const std::string& caption) {
    const std::shared_ptr<Texture> picture = Offscreen::captureScreen();
    if (!picture) fail("this machine cannot draw without a window");
    // Comes before the picture is shared, so that the file, the sheet and `lastShot` all show the
    // change.
    if (touchUp) touchUp(*picture);
    lastShot = picture;
    return add(name, caption, picture);
}

std::string Album::add(const std::string& name, const std::string& caption, std::shared_ptr<Texture> picture) {
    // A full sheet waits for the thirteenth picture, so after exactly twelve it is `close` that
    // writes it.
    if (waiting_.size() == picturesPerSheet) writeSheet();
    waiting_.push_back({picture, caption});
    return write(name, *picture);
}

List<std::string> Album::close() {
    if (!waiting_.empty()) writeSheet();
    return sheets_;
}

void Album::closeAndList() {
    for (const std::string& sheet : close()) fmt::print("{}\n", sheet);
}

std::string Album::write(const std::string& name, const Texture& picture) const {
    const std::string path = Files::join(folder_, name + ".png");
    if (!Files::replace(path, Pictures::encodePng(picture))) fail("cannot write {}", path);
    return path;
}

void Album::writeSheet() {
    const Texture& first = *waiting_.front().texture;
    // The first picture's shape decides for the whole sheet. Seven upright pictures need 2 rows,
    // and then 4 columns rather than 6, which fills the rows more evenly and leaves each picture
    // more width.
    const int rows = dividedUp(waiting_.size(), first.width < first.height ? mostUprightColumns : mostWideColumns);
    const int columns = dividedUp(waiting_.size(), rows);
    // Pictures are shrunk to fit but not enlarged. Six columns leave at most (2000 - 4) / 6 - 4 =
    // 328 pixels for each.
    const int width = std::min(first.width, (sheetWidth - gap) / columns - gap);
    const int height = width * first.height / first.width;

    const auto sheet = Pictures::filled(gap + columns * (width + gap), rows * (height + captionHeight), paper);
    for (int i = 0; i < waiting_.size(); ++i) {
        const int left = gap + i % columns * (width + gap);
        // Rows of pixels count from the bottom, so the first row of pictures gets the highest
        // place, and each caption stands above its picture.
        const int bottom = (rows - 1 - i / columns) * (height + captionHeight);
        Pictures::paste(*sheet, *Pictures::scaled(*waiting_[i].texture, width, height), left, bottom);
        writeCaption(*sheet, waiting_[i].caption, left + gap, bottom + height + captionBaseLine, width - 2 * gap);
    }
    // `first` refers into this list, so it must not be used from here on.
    waiting_.clear();
    sheets_.push_back(write(fmt::format("{}{}", sheetName, sheets_.size() + 1), *sheet));
}

}  // namespace vellaro::Lab
