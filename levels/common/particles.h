// The scene's particle systems, which scripts know by the names of their objects or by paths of names.
#pragma once

#include "platform/scene/game_object.h"
#include "platform/scene/particle_system.h"

namespace vellaro {

// By its name, or by a path of names such as "Waterfall/Particle System".
inline Handle<ParticleSystem> findParticles(std::string_view name) {
    return GameObject::find(name)->get<ParticleSystem>();
}

// For one that the script will start later.
inline Handle<ParticleSystem> stoppedParticles(std::string_view name) {
    const Handle<ParticleSystem> particles = findParticles(name);
    particles->stop();
    return particles;
}

}  // namespace vellaro
