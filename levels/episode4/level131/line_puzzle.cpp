/*
 * Follows a pen from button to button along fixed routes. A tap lights the line between the last
 * button and the new one, then either begins a route or continues the one under way; if neither
 * fits, everything is cleared. At most one route is under way at a time, because a new one can
 * begin only while last_ is none. init() must come before the first tap, as it gives the lists by
 * route their size.
 */
#include "levels/episode4/level131/line_puzzle.h"

#include <algorithm>

namespace vellaro::Level131 {
namespace {

using namespace LevelScript;

constexpr int none = -1;
constexpr float pressSpeed = 5;

}  // namespace

// The order matters, since tap() pairs link i with line i. A grid of 4 rows and 3 columns gives 8
// links along and 9 down, starting {0, 1}, {1, 2}, {0, 3}, {1, 4}, {2, 5}.
List<LinePuzzle::Link> LinePuzzle::gridLinks(int rows, int columns) {
    List<Link> links;
    for (int row = 0; row < rows; ++row) {
        const int first = row * columns, end = first + columns;
        for (int node = first; node + 1 < end; ++node) links.push_back({node, node + 1});
        for (int node = first; node < end && row + 1 < rows; ++node) links.push_back({node, node + columns});
    }
    return links;
}

void LinePuzzle::init() {
    forgetRoutes();
    for (const ElementRef button : layout_.buttons) {
        button->animateMaterialTo = 0.8f;
        button->soundActivate = once(AudioLib::stoneClick);
    }
    for (const ElementRef line : layout_.lines) line->animateMaterialTo = -0.8f;
}

void LinePuzzle::forgetRoutes() {
    const auto count = static_cast<size_t>(layout_.routes.size());
    current_.assign(count, none);
    direction_.assign(count, 0);
    last_ = none;
}

bool LinePuzzle::beginRoute(int button) {
    for (int p = 0; p < layout_.routes.size(); ++p) {
        const List<int>& route = layout_.routes[p];
        if (direction_[p] != 0 || (button != route.front() && button != route.back())) continue;
        current_[p] = indexOf(route, button);
        // On the route {0, 3, 5, 6}, pressing 6 gives position 3 and direction -1, so 5 has to
        // come next.
        direction_[p] = current_[p] == 0 ? 1 : -1;
        last_ = button;
        return true;
    }
    return false;
}

bool LinePuzzle::continueRoute(int button) {
    for (int p = 0; p < layout_.routes.size(); ++p) {
        const List<int>& route = layout_.routes[p];
        if (current_[p] == none || last_ != route[current_[p]] || button != route[current_[p] + direction_[p]])
            continue;
        // The pen began at one end and moves away from it, so an end reached here is the far one.
        // That also keeps current_ + direction_ within the route.
        const bool drawn = button == route.front() || button == route.back();
        if (drawn) stampNow(layout_.buttons[button], -pressSpeed);
        current_[p] = drawn ? none : current_[p] + direction_[p];
        last_ = drawn ? none : button;
        return true;
    }
    return false;
}

bool LinePuzzle::allDrawn() const {
    // Both tests are needed: before the first press no route has a pen on it, and during the last
    // route all have been begun.
    return !contains(direction_, 0) && std::ranges::all_of(current_, [](int along) { return along == none; });
}

bool LinePuzzle::tap() {
    const int button = focusedIndex(layout_.buttons);
    if (button < 0) return false;
    stampNow(layout_.buttons[button], pressSpeed);
    if (last_ != none) stampNow(layout_.buttons[last_], -pressSpeed);
    for (int line = 0; line < layout_.links.size(); ++line) {
        const Link& link = layout_.links[line];
        // Links hold their buttons in one order, but a route may run either way. With last_ at
        // none no link matches.
        if (link == Link{button, last_} || link == Link{last_, button}) stampNow(layout_.lines[line], pressSpeed);
    }
    if (last_ == none ? beginRoute(button) : continueRoute(button)) return allDrawn();

    forgetRoutes();
    for (const ElementRef line : layout_.lines) stampNow(line, -pressSpeed);
    for (const ElementRef each : layout_.buttons) stampNow(each, -pressSpeed);
    return false;
}

void LinePuzzle::block(Archive& archive) {
    archive(current_);
    archive.range(direction_, -1, 1);
    archive.optionalIndex(last_, layout_.buttons.size());
    for (int p = 0; p < layout_.routes.size(); ++p) {
        const List<int>& route = layout_.routes[p];
        // The next position is checked too, because continueRoute reads it without testing its
        // range.
        const bool onRoute = route.has(current_[p]) && direction_[p] != 0 && route.has(current_[p] + direction_[p]);
        archive.require(current_[p] == none || onRoute, "a line has left its route");
    }
}

}  // namespace vellaro::Level131
