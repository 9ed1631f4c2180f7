// Buttons joined by lines. Each route is pressed from either end to the other; one wrong press clears them all.
#pragma once

#include "levels/common/level.h"

namespace vellaro::Level131 {

class LinePuzzle {
public:
    // The two buttons that a line joins.
    using Link = Array<int, 2>;

    struct Layout {
        SceneList buttons, lines;
        List<Link> links;
        List<List<int>> routes;
    };

    // All neighbours of a grid, row by row: the links along a row, then those down from it.
    static List<Link> gridLinks(int rows, int columns);

    explicit LinePuzzle(Layout layout) : layout_(std::move(layout)) {}

    void init();
    // For the Up event. True when this press has drawn the last route.
    bool tap();
    void block(Archive& archive);

private:
    bool beginRoute(int button);
    bool continueRoute(int button);
    void forgetRoutes();
    bool allDrawn() const;

    Layout layout_;
    // By route: how far along it the pen is, or -1 when it is not on it; and 1 or -1 once it has been begun.
    List<int> current_, direction_;
    // The button that the pen is on, or -1.
    int last_ = -1;
};

}  // namespace vellaro::Level131
