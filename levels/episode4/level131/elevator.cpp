/*
 * Compares the tiles with the code on each update and starts the ride that follows, reporting the
 * start of each and the arrival of those that went up.
 */
#include "levels/episode4/level131/elevator.h"

#include <utility>

namespace vellaro::Level131 {

using namespace LevelBase;

void Elevator::init() {
    board.init();
    awaited = false;
    car->soundSlide = looping(AudioLib::weirdMotor);
}

void Elevator::tap(SquareSwap& swap) {
    if (isUp() || isDown()) board.tap(swap);
}

Elevator::Event Elevator::update() {
    if (!shows(code)) {
        if (!isUp()) return Event::None;
        stampNow(car, -1);
        return Event::Sinks;
    }
    if (isDown()) {
        stampNow(car);
        awaited = true;
        return Event::Rises;
    }
    // Clearing the flag as it is read makes Arrives a single event; a car raised by other means
    // brings none.
    return isUp() && std::exchange(awaited, false) ? Event::Arrives : Event::None;
}

bool Elevator::isUp() const { return atEnd(car); }
bool Elevator::isDown() const { return atStart(car); }

bool Elevator::shows(const Symbols& wanted) const {
    for (int tile = 0; tile < symbols.size(); ++tile) {
        // Goes from tile to cell to wanted symbol, so tiles with equal symbols are
        // interchangeable.
        const int symbol = wanted[board.cells[tile]];
        if (symbol != anySymbol && symbol != symbols[tile]) return false;
    }
    return true;
}

}  // namespace vellaro::Level131
