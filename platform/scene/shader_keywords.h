// Switches that choose between variants of the shaders. They hold for all materials, and from one scene to the next.
#pragma once

#include <string_view>

namespace vellaro::ShaderKeywords {

// Water fades out in the shallows, for cameras that make a depth texture.
inline constexpr std::string_view waterEdgeBlend = "WATER_EDGEBLEND_ON";

void set(std::string_view keyword, bool on);
bool isOn(std::string_view keyword);

}  // namespace vellaro::ShaderKeywords
