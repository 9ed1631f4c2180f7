// Answers that arrive on a later frame, as those of a device's real services do.
#pragma once

#include <functional>

namespace vellaro {

// Calls `completion` in the next step, before the behaviours update. A reset of the runtime forgets it.
void completeLater(std::function<void()> completion);

}  // namespace vellaro
