// Four columns of buttons on a turntable. Each is pulled up to be worked, and locks on its pattern or on the inverse.
#pragma once

#include "engine/level_table.h"
#include "levels/common/object_table.h"

namespace vellaro::Level119 {

struct ColumnBank {
    SceneElement base;
    // The buttons are listed column by column.
    SceneList columns, buttons;
    // By button: 1 for on.
    List<int> pattern;

    void init() const;
    void dragColumns(InteractionEventType type) const;
    void dragBase(InteractionEventType type) const;
    void tap() const;
    // True when all the columns are locked.
    bool update() const;

private:
    int buttonsPerColumn() const { return buttons.size() / columns.size(); }
    bool qualifies(int column) const;
    void lock(int column) const;
};

}  // namespace vellaro::Level119
