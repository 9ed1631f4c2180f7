// Light that moves by itself. Both effects depend on the engine time alone, so all their instances keep in step.
#pragma once

#include "platform/scene/component.h"

namespace vellaro {

// Makes its object's image pulse: { type = "LightFade" }
class LightFade : public Copied<LightFade, Behaviour> {
protected:
    void onUpdate() override;
};

// Turns its object slowly about z: { type = "LightRotation" }
class LightRotation : public Copied<LightRotation, Behaviour> {
protected:
    void onUpdate() override;
};

}  // namespace vellaro
