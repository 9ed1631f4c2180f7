/*
 * Plays particle effects without moving any particle. emit() stores a birth time and a seed in a
 * ring, and collect() works out from these two, the settings and the system's own clock where each
 * particle is and how it looks. This holds only while the random draws from a seed are made in the
 * same order every time: life, path, size. play() sizes the ring and must come before any emit();
 * onUpdate() then advances the clock, emits what is due and notices the end.
 */
#include "platform/scene/particle_system.h"

#include <algorithm>

#include "platform/core/clock.h"
#include "platform/core/random.h"
#include "platform/scene/description.h"

namespace vellaro {
namespace {

// Limits both the size of the ring and the births that can be owed at once.
constexpr float mostParticles = 2000;
// The parts of its life over which a particle appears and fades.
constexpr float fadeIn = 0.12f, fadeOut = 0.45f;

ParticleSettings::Range readRange(const Value& value, ParticleSettings::Range fallback) {
    const Vector2 range = value.vector2({fallback.low, fallback.high});
    return {range.x, range.y};
}

// The first draw from a particle's seed.
float drawLife(Random& random, const ParticleSettings& settings) {
    // particleCount() makes this draw alone, so it must stay the first, or the count and the
    // picture would disagree on which particles live.
    return random.range(settings.life.low, settings.life.high);
}

// Where a particle is at that age, in the axes of its object.
Vector3 drawPath(Random& random, const ParticleSettings& settings, float age) {
    const auto either = [&] { return random.range(-1.0f, 1.0f); };
    const float bearing = either() * pi;
    const Vector3 outward{std::sin(bearing), 0, std::cos(bearing)};
    const Vector3 start = outward * settings.radius + scaled(settings.box / 2, {either(), either(), either()});
    const Vector3 velocity =
        settings.velocity + random.insideUnitSphere() * settings.scatter + outward * settings.outward;
    // The distance covered by a speed that decays exponentially, per unit of first speed. With
    // drag 2 it is 0.43 after one second and never passes 1 / 2. Zero drag would divide by zero,
    // so there the age itself serves.
    const float coasted = settings.drag > 0 ? (1 - std::exp(-settings.drag * age)) / settings.drag : age;
    // The bearing sets each particle's phase and the last draw its pace, from 1.0 to 2.2 radians a
    // second, so that neighbours do not sway in step.
    const float swing = bearing * 7 + age * (1.6f + 0.6f * either());
    const Vector3 place =
        start + velocity * coasted + Vector3{std::sin(swing), 0, std::cos(swing * 0.7f)} * settings.sway;
    // Turns the whole path and not just the start, so particles already on their way circle the
    // object's y axis too.
    return Quaternion::angleAxis(settings.orbit * age, Vector3::up) * place;
}

void buildParticles(GameObject& object, const Value& fields, const Links&) {
    ParticleSystem& system = object.add<ParticleSystem>();
    system.settings = ParticleSettings::from(fields);
    system.emitting = fields["emitting"].flag(true);
    system.prewarm = fields["prewarm"].flag();
    system.simulationSpeed = fields["simulationSpeed"].number(1);
}

const ComponentType particlesType{"ParticleSystem", buildParticles};

}  // namespace

ParticleSettings ParticleSettings::from(const Value& fields) {
    using S = ParticleSettings;
    constexpr std::pair<const char*, float S::*> numbers[] = {
        {"rate", &S::rate},       {"duration", &S::duration}, {"radius", &S::radius}, {"scatter", &S::scatter},
        {"outward", &S::outward}, {"gravity", &S::gravity},   {"drag", &S::drag},     {"orbit", &S::orbit},
        {"sway", &S::sway},       {"growth", &S::growth}};
    constexpr std::pair<const char*, bool S::*> flags[] = {{"loops", &S::loops},
                                                           {"playsAtOnce", &S::playsAtOnce},
                                                           {"destroysObject", &S::destroysObject},
                                                           {"glows", &S::glows},
                                                           {"lit", &S::lit}};
    S s;
    // The member's default is passed as the fallback, so the defaults are kept in one place, the
    // struct.
    for (const auto& [name, member] : numbers) s.*member = fields[name].number(s.*member);
    for (const auto& [name, member] : flags) s.*member = fields[name].flag(s.*member);
    s.burst = fields["burst"].integer(0);
    s.box = fields["box"].vector3();
    s.velocity = fields["velocity"].vector3();
    s.life = readRange(fields["life"], s.life);
    s.size = readRange(fields["size"], s.size);
    s.color = fields["color"].color();
    // Needs s.color to be read already: without an end colour the particle keeps its first one.
    s.endColor = fields["endColor"].color(s.color);
    return s;
}

// Calls the action on each system below this one, and not on this one.
void ParticleSystem::order(Children children, void (ParticleSystem::*action)(Children)) {
    if (children == Children::Excluded) return;
    object().forEachInTree([&](GameObject& each) {
        for (const auto& component : each.components()) {
            auto* system = dynamic_cast<ParticleSystem*>(component.get());
            // The walk already reaches every depth, so each system is told to act on itself alone.
            // Passing Included would repeat the order for nested systems.
            if (system && system != this) (system->*action)(Children::Excluded);
        }
    });
}

void ParticleSystem::play(Children children) {
    order(children, &ParticleSystem::play);
    // A paused system only goes on, and a playing one is left as it is. Only a stopped one gets a
    // new start time and burst.
    if (std::exchange(state_, State::Playing) != State::Stopped) return;
    // Room for all that can live at once: rate 10, life up to 2 and burst 5 give 27. It is at
    // least 1, because next_ is taken modulo the size.
    const float room = clamp(settings.rate * settings.life.high + settings.burst + 2, 1, mostParticles);
    particles_.resize(static_cast<size_t>(room));
    // The ring may have shrunk since the last play, which would leave next_ past its end.
    next_ %= particles_.size();
    began_ = clock_;
    if (!emitting) return;
    for (int i = 0; i < std::min<float>(settings.burst, room); ++i) emit(clock_);
    if (!prewarm || !settings.loops) return;
    // Counts back over one longest life, oldest first to keep the ring in order of age. Rate 10
    // and life 2 without a burst give 20 births, from 2 seconds ago to 0.1.
    for (auto i = static_cast<int>(room) - settings.burst - 2; i > 0; --i) emit(clock_ - i / settings.rate);
}

void ParticleSystem::pause(Children children) {
    order(children, &ParticleSystem::pause);
    // A stopped system stays stopped, so that the next play() begins anew.
    if (isPlaying()) state_ = State::Paused;
}

void ParticleSystem::stop(Children children) {
    order(children, &ParticleSystem::stop);
    state_ = State::Stopped;
}

void ParticleSystem::clear(Children children) {
    order(children, &ParticleSystem::clear);
    // The default birth lies so far back that the slot counts as dead; the ring keeps its size.
    std::ranges::fill(particles_, Particle{});
    lastBirth_ = longAgo;
}

void ParticleSystem::onEnable() {
    if (settings.playsAtOnce) play(Children::Excluded);
}

void ParticleSystem::onDisable() {
    stop(Children::Excluded);
    clear(Children::Excluded);
}

void ParticleSystem::onUpdate() {
    // The clock stands still only in a pause. After a stop it runs on, so that the living
    // particles can finish.
    if (isPaused()) return;
    const float elapsed = Time::deltaTime * std::max(simulationSpeed, 0.0f);
    clock_ += elapsed;
    if (!isPlaying()) return;
    if (settings.loops || clock_ - began_ <= settings.duration) {
        // Fractions carry over to later updates. At rate 100, with 0.5 owed and 0.02 seconds
        // passed, 2.5 are due: two are born, dated 0.015 and 0.005 seconds back, and 0.5 remains.
        if (emitting) owed_ = std::min(owed_ + settings.rate * elapsed, mostParticles);
        // Each is dated to the moment it was due, or a fast stream would come in clumps.
        while (owed_ >= 1) emit(clock_ - --owed_ / settings.rate);
    } else if (clock_ - lastBirth_ >= settings.life.high) {
        // Reached only when the last particle born has had time for the longest life, so
        // destroying the object cuts none short.
        state_ = State::Stopped;
        if (settings.destroysObject) object().destroy();
    }
}

void ParticleSystem::emit(double birth) {
    particles_[next_] = {birth, Random::cosmetic.next()};
    next_ = (next_ + 1) % particles_.size();
    // Prewarmed births lie in the past and must not move this back.
    lastBirth_ = std::max(lastBirth_, birth);
}

int ParticleSystem::particleCount() const {
    return static_cast<int>(std::ranges::count_if(particles_, [&](const Particle& particle) {
        Random random(particle.seed);
        return clock_ - particle.birth < drawLife(random, settings);
    }));
}

void ParticleSystem::collect(std::vector<Sprite>& sprites) const {
    // If even the newest birth is older than the longest life, nothing is left to draw.
    if (clock_ - lastBirth_ >= settings.life.high) return;
    const Matrix pose = Matrix::of(object().position(), object().rotation());
    for (const Particle& particle : particles_) {
        Random random(particle.seed);
        // Subtracted as doubles first, since a float clock would lose precision as it grows.
        const auto age = static_cast<float>(clock_ - particle.birth);
        const float spent = age / drawLife(random, settings);
        // Written this way round so that NaN, from age 0 and life 0, is skipped as well.
        if (!(spent < 1)) continue;
        // Added after the pose is applied, so particles fall down in the world however the object
        // is turned.
        const Vector3 fall = Vector3::down * (settings.gravity * age * age / 2);
        const Vector3 position = pose.point(drawPath(random, settings, age)) + fall;
        const float size = random.range(settings.size.low, settings.size.high) * lerp(1, settings.growth, spent);
        Color color = lerp(settings.color, settings.endColor, spent);
        color.a *= smoothStep(spent / fadeIn) * smoothStep((1 - spent) / fadeOut);
        sprites.push_back({position, size, color});
    }
}

}  // namespace vellaro
