// Plays layers onto a tape: repeats and scatters them, and unfolds voices down to single notes of instruments.
#pragma once

#include "lab/sound/recipe.h"
#include "lab/sound/signal.h"

namespace vellaro::synth {

// The channels of one clip. What runs past the end of a loop comes round to its start.
struct Tape {
    std::vector<Signal> channels;
    bool loops = false;
};

// How a layer is played, as handed down by the layers around it.
struct Manner {
    float at = 0, gain = 1, tune = 1, stretch = 1;
    float span = 1;  // The seconds that steady layers and densities fill.
    float pan = 0;   // From -1, left, to 1.
    int depth = 0;
};

struct Performer {
    const Cookbook& book;
    Tape& tape;
    Dice& dice;

    void play(const Layer& layer, const Manner& manner);

private:
    void playOnce(const Layer& layer, const Manner& manner);
    void record(const Signal& note, const Manner& manner);
};

}  // namespace vellaro::synth
