// The lines of light that puzzles draw.
#pragma once

#include <string>

#include "platform/scene/game_object.h"
#include "platform/scene/material.h"

namespace vellaro {

Material loadBeamMaterial();
// A new object, which the caller destroys or leaves to end with the scene.
ObjectRef drawBeam(std::string name, Vector3 from, Vector3 to, const Material& material, float width = 0.5f);

}  // namespace vellaro
