// Plays a whole walkthrough in the level that is on the stage, and holds it to its promises.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "lab/player.h"

namespace vellaro::Lab {

struct WalkResult {
    bool finished = false;
    int questsClosed = 0, quests = 0;
    int notesFound = 0, notes = 0;

    // "finished, 5/5 quests, 3/3 notes"
    std::string summary() const;
};

class Walk {
public:
    Walk(Stage& stage, const Walkthrough& walkthrough) : stage_(stage), walkthrough_(walkthrough), player_(stage) {}

    // Saves, loads anew and restores after every step that allows it.
    bool resumes = false;
    std::function<void(const Block&)> beforeBlock, afterBlock;
    std::function<void(const Step&)> beforeStep, afterStep;
    // While a note's card lies open to be read.
    std::function<void()> whileCardOpen;
    // While the finger rests at a corner of a drag, or at the end of a hold, before it lifts: the leg, from 1.
    std::function<void(int leg)> whileHeld;

    // A Failure names the file, the line and the reason, and leaves the stage as it was at that moment. A finished
    // level is still on the stage afterwards, about to be left.
    WalkResult play();
    // Only so many steps, with no demand on how things stand after them.
    void playFirst(int stepCount);

private:
    template <class Action>
    void atLine(int line, std::string_view text, Action action);
    void playBlock(const Block& block);
    void playStep(const Step& step);
    void resume();
    void noteQuests(int line);
    void requireKnown(const Block& block) const;
    void requireClosed(const Block& block);
    void requireNamed(const Block& block) const;
    WalkResult conclude();

    Stage& stage_;
    const Walkthrough& walkthrough_;
    Player player_;
    int stepsLeft_ = -1;
    int lastLine_ = 1;

    List<std::string> openQuests_;
    // The line at which each closed.
    std::map<std::string, int> closedAt_;
    // The numbers of the notes that the level has, from 0.
    List<int> notes_;
    bool hasEnd_ = false;
};

}  // namespace vellaro::Lab
