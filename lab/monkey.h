// A player without a plan, who finds the errors that a walkthrough's one path misses.
#pragma once

#include "lab/player.h"
#include "platform/core/random.h"

namespace vellaro::Lab {

class Monkey {
public:
    Monkey(Stage& stage, Random& random) : stage_(stage), random_(random), finger_(stage) {}

    // For so many seconds, or until the level ends. A Failure tells what it did last.
    void play(float seconds);

private:
    void act();
    Vector2 anyPixel();
    Vector2 temptingPixel();
    void tapWidget(const GameObject& widget);

    void tap();
    void drag();
    void stir();
    void back();
    void tapSlot();
    void linger();
    void restore();

    Stage& stage_;
    Random& random_;
    Finger finger_;
    List<std::string> deeds_;
    std::string target_;
};

}  // namespace vellaro::Lab
