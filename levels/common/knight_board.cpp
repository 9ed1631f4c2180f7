#include "levels/common/knight_board.h"

#include <cstdlib>

namespace vellaro::KnightBoard {

int column(int number) {
    const int mod = (number - 1) % 5;
    return (mod < 0 ? mod + 5 : mod) + 1;
}

void light(int cell, const Elements& glows, const Elements& pieces, const Elements& inactive, const Elements& targets) {
    for (const ElementRef glow : glows) {
        if (glow) glow->visible = false;
    }
    for (const int jump : {-11, -9, -7, -3, 3, 7, 9, 11}) {
        const int m = cell + jump;
        // Eight steps of three or more cells along the rows; only those that change row by one or two and column by
        // one or two are a knight's.
        if ((cell - 1) / 5 == (m - 1) / 5 || std::abs(column(m) - column(cell)) > 2) continue;
        if (m < 1 || m > glows.size() || !glows[m - 1]) continue;
        bool waiting = false;
        for (int j = 0; j < targets.size(); ++j) {
            if (pieces[m - 1] == targets[j] && j > 0 && inactive[j - 1]->visible) waiting = true;
        }
        if (!waiting) glows[m - 1]->visible = true;
    }
}

namespace {

// `tapped` becomes the index of the lit cell that was tapped, or -1. The result is the index of the target on that cell
// when it is the one whose hint shows, else -1.
int reached(const Elements& glows, const Elements& pieces, int& tapped, const Elements& targets,
            const Elements& hints) {
    tapped = -1;
    for (int i = 0; i < glows.size(); ++i) {
        if (!glows[i] || !glows[i]->focused) continue;
        tapped = i;
        for (int j = 0; j < targets.size(); ++j) {
            if (targets[j] == pieces[i] && hints[j]->visible) return j;
        }
    }
    return -1;
}

}  // namespace

bool tap(ElementRef& current, const Elements& glows, const Elements& pieces, const Elements& targets,
         const Elements& hints, const Elements& inactive) {
    int tapped = -1;
    const int target = reached(glows, pieces, tapped, targets, hints);
    bool done = false;
    if (target != -1) {
        hints[target]->visible = false;
        if (target < hints.size() - 1) {
            hints[target + 1]->visible = true;
            inactive[target]->visible = false;
        } else {
            for (const ElementRef glow : glows)
                if (glow) glow->visible = false;
            done = true;
        }
    }
    if (tapped == -1) return done;
    current->visible = false;
    current = pieces[tapped];
    current->visible = true;
    if (!done) light(tapped + 1, glows, pieces, inactive, targets);
    return done;
}

}  // namespace vellaro::KnightBoard
