// A lift with nine symbol tiles. It is up while the middle column shows its code, and down while it does not.
#pragma once

#include "levels/episode4/level131/tile_board.h"

namespace vellaro::Level131 {

struct Elevator {
    using Symbols = Array<int, 9>;
    static constexpr int anySymbol = -1;

    enum class Event { None, Sinks, Rises, Arrives };

    SceneElement car;
    TileBoard board;
    // By tile, and by cell.
    Symbols symbols, code;
    // Its tiles have sent it up, and its arrival is still to be announced.
    bool awaited = false;

    void init();
    // The tiles cannot be moved during a ride.
    void tap(SquareSwap& swap);
    // Starts the ride that the tiles ask for, if any.
    Event update();

    bool isUp() const;
    bool isDown() const;
    bool shows(const Symbols& wanted) const;
};

}  // namespace vellaro::Level131
