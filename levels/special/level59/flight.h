// The ship of level 59 under way. It never moves: the world drops away below it, and the moon comes to meet it.
#pragma once

namespace vellaro::Level59::Flight {

void init();
void takeOff();
bool tookOff();
void flyToMoon();
bool landed();
// For every event: starts and ends what belongs to each stretch of the way.
void followStages();
// For the Update event.
void updateSky();
void updateSound();

}  // namespace vellaro::Level59::Flight
