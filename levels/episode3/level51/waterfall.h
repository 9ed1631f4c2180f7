// A waterfall that freezes and melts. It owns its water effect, a column of ice pieces that show one after another
// while it freezes and vanish one after another while it melts, and the element that carries its water sound. The sound
// runs all the time: the waterfall rules it by its volume alone.
#pragma once

#include "engine/archive.h"
#include "engine/element.h"
#include "engine/level_table.h"
#include "platform/scene/particle_system.h"

namespace vellaro::Level51 {

class Waterfall {
public:
    enum class WaterfallState { Liquid, Freezing, Frozen, Melting };

    // Seconds that freezing and melting take.
    static constexpr float stateChangeTime = 0.6f;

    Waterfall() = default;
    Waterfall(Elements iceElements, List<Handle<ParticleSystem>> waterfall, ElementRef waterSoundSource,
              bool startsWithWaterOn, bool startsFrozen);

    void TurnOn();
    void TurnOff();
    // True when the freezing began: only running water that is liquid freezes.
    bool Freeze();
    // True when the melting began: only running water that is frozen melts.
    bool Melt();
    void Process(InteractionEventType type);
    bool IsOn() const { return waterOn; }
    bool IsFrozen() const { return state == WaterfallState::Frozen || state == WaterfallState::Melting; }
    // A restored waterfall shows the water that its state says: running while it is on and not ice.
    void showRestoredWater();

    // The timer, the state, the ice pieces, the sound's element and whether water runs.
    void record(Archive& archive);
    void save(BinaryWriter& writer) { Archive{writer}(*this); }
    void load(BinaryReader& reader) { Archive{reader}(*this); }

    List<Handle<ParticleSystem>> waterfall;
    float stateChangeTimer = 0;
    WaterfallState state = WaterfallState::Liquid;
    Elements iceElements;
    ElementRef waterSoundSource;
    bool waterOn = false;

private:
    void play(bool prewarm);
    void stop();
    void setVolume(float share);
};

}  // namespace vellaro::Level51
