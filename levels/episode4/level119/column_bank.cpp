#include "levels/episode4/level119/column_bank.h"

#include "levels/common/level.h"

namespace vellaro::Level119 {
namespace {

using namespace LevelScript;

// A column's value at which its buttons can be pressed. Only its lock takes it further.
constexpr float pulledUp = 0.5f;
constexpr float buttonSpeed = 4, buttonHighlight = 0.8f;

}  // namespace

void ColumnBank::init() const {
    setElementAxis(base, Vector3::back, RepeatMode::Repeat);
    for (const ElementRef column : columns) column->soundSlide = looping(AudioLib::stoneCaseSlide);
    for (const ElementRef button : buttons) {
        button->soundActivate = once(AudioLib::stoneClick);
        button->animateMaterialTo = buttonHighlight;
    }
}

void ColumnBank::dragColumns(InteractionEventType type) const {
    const int k = focusedIndex(columns);
    if (k < 0 || wasStamped(columns[k])) return;
    const float change = difference.y * -0.3f;
    if (columns[k]->commited + change < pulledUp) {
        dragBy(type, columns[k], change);
    } else if (type == DragEnd) {
        stateSet(columns[k], pulledUp, true);
    }
}

void ColumnBank::dragBase(InteractionEventType type) const {
    if (base->focused) dragBy(type, base, difference.x * -0.15f);
}

void ColumnBank::tap() const {
    const int k = focusedIndex(buttons);
    if (k >= 0 && closeEnough(columns[k / buttonsPerColumn()]->current, pulledUp, 0.01f))
        toggle(buttons[k], buttonSpeed);
}

// A button on its way counts as either.
bool ColumnBank::qualifies(int column) const {
    bool same = true, inverse = true;
    for (int k = column * buttonsPerColumn(); k < (column + 1) * buttonsPerColumn(); ++k) {
        const bool on = buttons[k]->commited > 0.9f, off = buttons[k]->commited < 0.1f;
        same &= pattern[k] ? !off : !on;
        inverse &= pattern[k] ? !on : !off;
    }
    return same || inverse;
}

void ColumnBank::lock(int column) const {
    stampNow(columns[column], 1, 0.5f);
    for (int k = 0; k < buttonsPerColumn(); ++k) buttons[column * buttonsPerColumn() + k]->usable = false;
}

// The lock is what counts. Buttons that were on their way may come to rest wrong, and could then never be put right.
bool ColumnBank::update() const {
    bool allLocked = true;
    for (int k = 0; k < columns.size(); ++k) {
        snapWhenReleased(columns[k], hotspots2, 1);
        if (!wasStamped(columns[k]) && qualifies(k)) lock(k);
        allLocked &= wasStamped(columns[k]);
    }
    return allLocked;
}

}  // namespace vellaro::Level119
