// How closely what the finger holds follows it. For each drag, turn and look of a walkthrough it watches the point
// that the finger took hold of on the screen, and sets its motion against the finger's.
#pragma once

#include <string>

#include "lab/stage.h"
#include "lab/walkthrough.h"

namespace vellaro::Lab {

struct Gesture {
    int line = 0;
    std::string text;
    Step::Kind kind = Step::Kind::Drag;
    // What the finger went on to move: for a drag or a look, in screen-quad units along its path; for a turn, in
    // degrees about the hub.
    float fingerTravel = 0;
    // How far the finger had gone when the point first moved; -1 when it never did.
    float leadIn = -1;
    // Over the finger's first stretch: the point's motion along the finger's, and across it, over the finger's.
    // 1 and 0 when the point stays under the finger; for a turn, the point's angle over the finger's.
    float gain = 0;
    float aside = 0;
    // The same for the point of the dragged thing farthest from its origin, such as a lever's knob. 0 for a turn.
    float tipGain = 0;
    // What was held: the collider's object, or for a look what the finger started on.
    std::string held;
    // For a tap: whether anything changed that a player could see, from the press until the level was at rest.
    bool answered = true;
};

class Feel {
public:
    explicit Feel(Stage& stage);
    ~Feel();

    void begin(const Step& step);
    void end();
    const List<Gesture>& gestures() const { return gestures_; }

    // A table, a gesture a line; of the taps, only those that had no answer.
    static std::string table(const List<Gesture>& gestures);

private:
    struct Sample {
        Vector2 finger, mark, tip, hub;
    };

    void sample();
    bool takeHold();
    Gesture measure() const;
    // Words for how the level stands, to tell whether a tap changed it.
    static List<std::string> look();
    bool changed() const;

    Stage& stage_;
    std::optional<Step> step_;
    bool holding_ = false;
    bool released_ = false;
    // The point held, in the pose of the object that carries it; a look holds a point of the world.
    Handle<GameObject> carrier_, mover_;
    Vector3 point_, tip_;
    Vector3 hub_;
    std::string held_;
    List<Sample> samples_;
    List<std::string> before_;
    List<bool> restless_;
    bool answered_ = false;
    List<Gesture> gestures_;
    Stage::Watch watch_;
};

// Plays the level's walkthrough and prints the table.
void feelLevel(int levelId, const StageOptions& stageOptions);

}  // namespace vellaro::Lab
