// The light boxes. Each of the three boxes holds nine lamps on swinging arms: pull an arm aside and let it go, and it
// swings back and forth, ever less; its lamp is lit while the arm swings wide. A box is read for a pattern of lit
// lamps, all at one moment. An arm's swing is counted on the engine clock, from the moment that it was let go.
#pragma once

#include "levels/common/level.h"

namespace vellaro::Level18 {

using namespace LevelScript;

constexpr int lampCount = 9;
// A lamp's swing time, in seconds of the engine clock; at rest it is long past.
using SwingStamps = Array<float, lampCount>;
constexpr float atRest = -10000;
using Pattern = Array<bool, lampCount>;

struct LightBox {
    // The arms that are dragged, the lamps lit and the lamps dark, by lamp number less one.
    const SceneList& swinging;
    const SceneList& lit;
    const SceneList& rest;
    SwingStamps& stamps;
    // How fast its arms swing, and how wide a swing sounds its click.
    float timeScale;
    float soundThreshold;

    // For Drag and DragEnd: the arm under the finger follows its pull and, let go, swings.
    void drag(bool commit) const;
    // For each frame: every arm swings on and its lamp follows.
    void update() const;
    // Whether the lamps lit are exactly those of the pattern.
    bool shows(const Pattern& pattern) const;
    // At init: the arms turn about their up axis and are at rest.
    void setUp(bool dragPriority) const;
};

// For a save of another run: a swing that began after the present moment of the engine clock would start on its own
// when the clock reaches it, so it is taken to be long over.
void settleFutureSwings(SwingStamps& stamps);

}  // namespace vellaro::Level18
