// Carries out single steps of a walkthrough with a finger and eyes, and nothing else.
#pragma once

#include "lab/eyes.h"
#include "lab/finger.h"
#include "lab/walkthrough.h"

namespace vellaro::Lab {

// A script may act on a timer while nothing moves. The player waits this many seconds for what should have come.
inline constexpr float patience = 8;

class Player {
public:
    explicit Player(Stage& stage) : stage_(stage), finger_(stage) {}

    // Does not wait for the step's effects.
    void perform(const Step& step);
    // While a note's card lies open to be read, before it is closed.
    std::function<void()> whileCardOpen;
    // While the finger rests at a corner of a drag, or at the end of a hold, before it lifts: which leg it has come to
    // the end of, from 1.
    std::function<void(int leg)> whileHeld;

    void pressWidget(const GameObject& widget);
    void press(const std::string& widgetName);
    // -1 for none.
    void selectSlot(int slot);

private:
    Vector2 find(const std::function<Aim()>& aim);
    void awaitControl();
    void grab(
        const std::string& name, const std::function<Grip()>& grip = [] { return Grip{}; });

    void tap(const std::string& name);
    void tapWatching(const Step& step);
    void tapUntil(const Step& step);
    void drag(const Step& step);
    void dragUntil(const Step& step);
    void dragTo(const Step& step);
    void turn(const Step& step);
    void hold(const Step& step);
    void look(const Step& step);
    void select(const std::string& itemName);
    void readNote(const Step& step);
    void back();
    void backTo(const std::string& name);
    void expectView(const std::string& name);

    Stage& stage_;
    Finger finger_;
};

}  // namespace vellaro::Lab
