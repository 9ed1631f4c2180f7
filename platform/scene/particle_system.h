// A source of small, short-lived sprites: smoke, sparks, spray. They are only for show and decide nothing in the game.
#pragma once

#include <vector>

#include "platform/core/geometry.h"
#include "platform/scene/component.h"

namespace vellaro {

class Value;

// Whether an order also goes to the particle systems on the objects below.
enum class Children { Included, Excluded };

// What a description can set, under these names; a Range is {low, high} or one number.
struct ParticleSettings {
    struct Range {
        float low, high;
    };

    static ParticleSettings from(const Value& fields);

    // Particles a second, and particles at once when play begins.
    float rate = 10;
    int burst = 0;
    // Without `loops`, emission ends after `duration` seconds.
    bool loops = true;
    float duration = 1;
    bool playsAtOnce = true;
    // Destroys its object when it has played to the end.
    bool destroysObject = false;

    // Where particles are born: on a ring in the x-z plane, and from there anywhere in a box.
    float radius = 0;
    Vector3 box;
    // Their first velocity: this one, plus up to `scatter` in any direction, plus `outward` away from the y axis.
    Vector3 velocity;
    float scatter = 0;
    float outward = 0;
    // Downward in the world, in units per second squared.
    float gravity = 0;
    // How fast the first velocity dies away, per second.
    float drag = 0;
    // Degrees a second about the y axis.
    float orbit = 0;
    // How far they drift from side to side.
    float sway = 0;

    Range life{1, 1};
    // Across, at birth; by the end of life it is `growth` times that.
    Range size{1, 1};
    float growth = 1;
    Color color, endColor;
    // Added to the picture as light, in place of covering it.
    bool glows = false;
    // Takes the colour of the scene's light, as smoke and spray do and flames do not.
    bool lit = false;
};

// { type = "ParticleSystem", emitting = true, prewarm = false, ... and the settings above }
// Lengths are world units whatever the object's scale; particles move and turn with their object.
class ParticleSystem : public Copied<ParticleSystem, Behaviour>, public Listed<ParticleSystem> {
public:
    struct Sprite {
        Vector3 position;
        float size;
        Color color;
    };

    ParticleSettings settings;
    // While false no particle is born; those that live go on.
    bool emitting = true;
    float simulationSpeed = 1;
    // Play begins as if it had been going for a long time.
    bool prewarm = false;

    // Begins anew, or goes on after a pause.
    void play(Children children = Children::Included);
    // Freezes the particles where they are.
    void pause(Children children = Children::Included);
    // Ends emission; those that live go on.
    void stop(Children children = Children::Included);
    // Removes the living particles.
    void clear(Children children = Children::Included);

    bool isPlaying() const { return state_ == State::Playing; }
    bool isPaused() const { return state_ == State::Paused; }
    int particleCount() const;
    // Appends the living particles as they look now, in world space.
    void collect(std::vector<Sprite>& sprites) const;

protected:
    void onEnable() override;
    void onUpdate() override;
    void onDisable() override;

private:
    enum class State { Stopped, Playing, Paused };
    static constexpr double longAgo = -1e9;
    // A particle's whole flight follows from these two, so a step has nothing to move.
    struct Particle {
        double birth = longAgo;
        uint32_t seed = 0;
    };

    void order(Children children, void (ParticleSystem::*action)(Children));
    void emit(double birth);

    State state_ = State::Stopped;
    // A ring in which the newest particle replaces the oldest.
    std::vector<Particle> particles_;
    size_t next_ = 0;
    double clock_ = 0, began_ = 0, lastBirth_ = longAgo;
    float owed_ = 0;
};

}  // namespace vellaro
