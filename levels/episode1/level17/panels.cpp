/*
 * Times a run down the rows and judges the press made in each. start clears the flags and sets the
 * clock to 0; run then moves it on frame by frame, shows the current row's light and takes its
 * press, until the clock passes the last row. A solved run leaves its buttons down, while a failed
 * one sends them back for another try.
 */
#include "levels/episode1/level17/panels.h"

#include <algorithm>

#include "levels/common/saved_arrays.h"
#include "platform/core/clock.h"

namespace vellaro::Level17 {

void Panel::setUp(List<Elements> buttons, Elements right, Elements lit, Elements unlit) {
    rows = std::move(buttons);
    correct = std::move(right);
    active = std::move(lit);
    inactive = std::move(unlit);
    time = -1;
    done = List<bool>(rows.size(), false);
    for (const ElementRef light : active) light->visible = false;
    for (const Elements& row : rows)
        for (const ElementRef button : row) button->animateMaterialTo = 1;
}

void Panel::start(ElementRef handle) {
    for (const ElementRef light : active) light->visible = false;
    for (const ElementRef light : inactive) light->visible = true;
    active[0]->visible = true;
    stampNow(handle, 1);
    inactive[0]->visible = false;
    handle->usable = false;
    // Right presses from an earlier run must not count in this one.
    for (int i = 0; i < done.size(); ++i) done[i] = false;
    time = 0;
}

// A row takes one press: once a button of it is down, the others are not.
void Panel::takePress(int row) {
    for (const ElementRef button : rows[row]) {
        if (!button->focused) continue;
        // The button itself is among those tested, so its press counts only while it is still at
        // 0.1 or less. Until one passes that, a second press in the row overwrites the first one's
        // result.
        const bool untouched = std::ranges::all_of(rows[row], [](ElementRef one) { return one->current <= pressed; });
        if (!untouched) continue;
        stampNow(button, 1);
        done[row] = contains(correct, button);
    }
}

// Every button that went down in the run comes up again, also one pressed so late that it has hardly moved: left
// going down, it would hold its row shut through the next run.
void Panel::sendBack() const {
    for (const Elements& row : rows)
        for (const ElementRef button : row)
            if (button->current > pressed || (wasStamped(button) && button->direction > 0)) stampNow(button, -1);
}

bool Panel::run(ElementRef handle) {
    time += Time::deltaTime / secondsARow;
    // The clock counts rows, not seconds: 2 seconds in, it stands at 1.33, and index 1, the second
    // row, is lit.
    const int now = static_cast<int>(time);
    for (int i = 0; i < rows.size(); ++i) {
        if (i == now) {
            takePress(i);
            active[i]->visible = true;
            inactive[i]->visible = false;
        } else {
            active[i]->visible = false;
            inactive[i]->visible = true;
        }
    }
    // Past the last row no index matched above, so the lit lights are already out here.
    if (time <= rows.size()) return false;
    stampNow(handle, -1);
    handle->usable = true;
    time = -1;
    // A row that took no press is still false and fails the run.
    const bool solved = std::ranges::all_of(done, [](bool right) { return right; });
    if (!solved) sendBack();
    return solved;
}

void Panel::record(Archive& archive) {
    int rowCount = rows.size();
    archive.fixed(rowCount);
    for (Elements& row : rows) unchanged(archive, row);
    for (Elements* fixed : {&correct, &active, &inactive}) unchanged(archive, *fixed);
    archive(time);
    archive.require(time == -1 || (time >= 0 && time <= rows.size() + 1), "a run has gone beyond its rows");
    int flags = done.size();
    archive.fixed(flags);
    archive.items(done);
}

}  // namespace vellaro::Level17
