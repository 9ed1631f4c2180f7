/*
 * Looks up elements and items by the names that people write, and turns objects, points and lists
 * back into text for messages. A lookup that finds nothing fails with the names that could have
 * been meant, which for elements are ranked by how few letters set them apart.
 */
#include "lab/names.h"

#include <algorithm>
#include <cctype>
#include <numeric>

#include "engine/level_base.h"
#include "lab/failure.h"
#include "platform/core/device.h"

namespace vellaro::Lab {
namespace {

constexpr int suggestionCount = 3;

// The ending must begin right after a dot: "door.knob" fits "hall.door.knob", but "or.knob" does
// not. The path must be longer than the ending, so there is a character before it to look at.
bool endsInSegments(std::string_view path, std::string_view ending) {
    return path.size() > ending.size() && path.ends_with(ending) && path[path.size() - ending.size() - 1] == '.';
}

// How many letters must be added, dropped or changed, whatever their case.
int editDistance(std::string_view a, std::string_view b) {
    // Holds the distances from the letters of a read so far to each beginning of b. It starts with
    // none read, where reaching i letters takes i additions. "dial" and "dail" end at 2.
    std::vector<int> row(b.size() + 1);
    std::iota(row.begin(), row.end(), 0);
    for (const unsigned char letter : a) {
        int diagonal = row[0]++;
        for (size_t i = 0; i < b.size(); ++i) {
            const int changed = diagonal + (std::tolower(letter) != std::tolower(static_cast<unsigned char>(b[i])));
            // The old value is kept before it is overwritten, as the next column needs it for its
            // diagonal.
            diagonal = row[i + 1];
            row[i + 1] = std::min({changed, row[i] + 1, row[i + 1] + 1});
        }
    }
    return row.back();
}

List<std::string> elementsNamedLike(std::string_view name) {
    // Without a dot rfind gives npos, and adding 1 wraps it to 0, so the whole name is taken.
    const std::string_view lastSegment = name.substr(name.rfind('.') + 1);
    Elements nearest = CameraControls::elements;
    std::ranges::stable_sort(nearest, {},
                             [&](ElementRef each) { return editDistance(each->shortName(), lastSegment); });
    List<std::string> names;
    for (int i = 0; i < std::min(suggestionCount, nearest.size()); ++i) names.push_back(nearest[i]->name);
    return names;
}

}  // namespace

ElementRef elementNamed(std::string_view name) {
    ElementRef found;
    List<std::string> paths;
    for (const ElementRef& element : CameraControls::elements) {
        // A whole path wins at once, even if the name is also an ending of other paths.
        if (element->name == name) return element;
        // Elements that share one path count once, and the first of them is returned; only
        // different paths make a name ambiguous.
        if (!endsInSegments(element->name, name) || contains(paths, element->name)) continue;
        found = element;
        paths.push_back(element->name);
    }
    if (paths.size() > 1) fail("\"{}\" could be any of {}: write more of its path", name, joined(paths));
    if (!found) fail("the level registers no \"{}\"; the nearest names are {}", name, joined(elementsNamedLike(name)));
    return found;
}

int itemNamed(std::string_view name) {
    const int item = indexOf(LevelBase::items, name);
    if (item < 0) fail("the level has no item \"{}\"; it has {}", name, joined(LevelBase::items));
    return item;
}

std::string pathOf(const GameObject& object) {
    const ObjectRef parent = object.parent();
    // Climbs until there is no parent or the parent is tagged "Level", whose own name is left out.
    return parent && parent->tag != "Level" ? pathOf(*parent) + "." + object.name : object.name;
}

std::string describe(Vector3 point) { return fmt::format("({:.1f}, {:.1f}, {:.1f})", point.x, point.y, point.z); }

std::string describePixel(Vector2 pixel) {
    return fmt::format("viewport ({:.2f}, {:.2f})", pixel.x / Screen::size().x, pixel.y / Screen::size().y);
}

std::string joined(const List<std::string>& words, std::string_view separator) {
    if (words.empty()) return "none";
    std::string text = words[0];
    for (int i = 1; i < words.size(); ++i) text.append(separator).append(words[i]);
    return text;
}

List<std::string> split(std::string_view text, std::string_view separators) {
    List<std::string> words;
    for (size_t begin = text.find_first_not_of(separators); begin != text.npos;) {
        const size_t end = text.find_first_of(separators, begin);
        // For the last word end is npos: substr then stops at the end of the text, and the search
        // from npos finds nothing, which ends the loop. Separators in a row yield no empty words.
        words.emplace_back(text.substr(begin, end - begin));
        begin = text.find_first_not_of(separators, end);
    }
    return words;
}

}  // namespace vellaro::Lab
