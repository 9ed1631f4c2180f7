// A walkthrough as read from its text. docs/walkthroughs.md describes the language.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/array.h"
#include "platform/core/math.h"

namespace vellaro::Lab {

// A look at how far an element has turned about its axis, as its pose shows it.
struct TurnSight {
    std::string element;
    // Any of these, in turns; whole turns apart are the same.
    List<float> turns;
};

struct Step {
    enum class Kind { Tap, Drag, DragTo, Turn, Hold, Look, Use, Select, Note, Back, BackTo, Press, Wait, ExpectView };

    Kind kind = Kind::Tap;
    int line = 0;
    // For messages and captions.
    std::string text;

    // An element, or for Press a widget.
    std::string target;
    std::string item;
    // What a drag passes through, or the one that a turn goes about.
    List<std::string> places;
    // In screen-quad units.
    List<Vector2> legs;
    float turns = 0;
    std::optional<float> seconds;
    bool pressesIcon = false;
    // For a tap: it waits until the watched element comes to this turn while turning...
    std::optional<TurnSight> when;
    // ...and taps again, each time, until this one is at its turn. A drag with it goes again until then too.
    std::optional<TurnSight> until;

    // The next step follows at once.
    bool now = false;
    // The state after this step must survive a save and a restore.
    bool resumable = true;
};

struct Block {
    int line = 0;
    // The quests whose hint this is; none for an aside.
    List<std::string> quests;
    List<Step> steps;
};

struct Walkthrough {
    std::string file;
    List<Block> blocks;
    // Quests that the level's script never closes.
    List<std::string> endlessQuests;

    // Both fail with the file, the line and the form that was expected.
    static Walkthrough parse(std::string_view text, std::string file);
    static Walkthrough read(const std::string& file);
    // Where a level keeps its own, whether or not it has one.
    static std::string fileOf(int levelId);

    // In the order of their first blocks.
    List<std::string> quests() const;
    // Null for a quest that no block names.
    const Block* lastBlockOf(std::string_view quest) const;
    int stepCount() const;
};

}  // namespace vellaro::Lab
