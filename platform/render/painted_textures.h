// The pictures that the sky and the water are made from, painted by rule. Their channels are data, not colours.
#pragma once

#include "platform/scene/texture.h"

namespace vellaro {

// Once round the horizon, and from there up to the zenith: the clouds' light in red, their cover in alpha, and stars in
// blue. `cover` runs from a clear sky at 0 to a crowded one at 1. It is painted on as many threads as the machine has
// processors, up to eight, unless told how many: the picture is the same either way.
Texture paintSky(float cover, int painters = 0);

// A tile of small waves: slope in red and green and height in blue, each about one half.
Texture paintRipples();

}  // namespace vellaro
