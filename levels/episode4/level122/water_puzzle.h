// A network of channels with a measured amount of water. It spreads into every channel that is not stoppered, so the
// stoppers must leave it little else but the way to the flower.
#pragma once

#include "levels/common/level.h"

namespace vellaro::Level122 {

class WaterPuzzle {
public:
    static constexpr int goal = -1, none = -1;

    struct Design {
        const SceneList &segments, &plugs;
        SceneElement button, flower, reward;
        // For each plug: 0 for a stopper, -1 for an open one. Plug k starts in slot k.
        List<int> values;
        // For each slot, the segments that a stopper in it keeps dry.
        List<int> blocksIndex, blocksIndexAlt;
        // The segments that each segment feeds.
        List<List<int>> paths;
        // How many segments the water can fill.
        float maxLength;
        // The water slows down as it runs out; the larger this, the sooner.
        float slowing = 1;
        float drainRate;
        // One segment may have to wait until another is full, unless a stopper in that slot cuts the other off.
        struct {
            int segment = none, dependency = none, blockerSlot = none;
        } wait = {};
    };

    explicit WaterPuzzle(Design design) : design_(std::move(design)) {}

    void init();
    void tap();
    void update();
    void block(Archive& archive);

private:
    float fill(int segment) const { return design_.segments[segment]->current; }
    float moveFill(int segment, float target, float speed) const;
    bool isStoppered(int slot) const;
    bool mayEnter(int segment) const;
    bool mustWait(int segment) const;
    void flow();
    void passOn(int segment);
    void drain();
    void retreatFrom(int segment);

    Design design_;
    struct State {
        // The slot of each plug.
        List<int> current;
        List<float> lengths;
        // The water used so far, in segments.
        float currentSum = 0;
        // The segments that are filling, and the water's outer ends, which drain first.
        List<int> currentWaterList, backtrackWaterList;
        // A run lasts until the water has drained again; it is on only while it flows.
        bool waterInProgress = false, waterOn = false;
        float waterOffTime = 0;
    } state_;
};

}  // namespace vellaro::Level122
