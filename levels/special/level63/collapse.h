// The second ending of level 63: the ice breaks, and the whole valley comes down after it.
#pragma once

namespace vellaro::Level63::Collapse {

void init();
void begin();
bool begun();
// For the Update event, before and after the taps on the figure are counted.
void updateFalls();
void updateEffects();

}  // namespace vellaro::Level63::Collapse
