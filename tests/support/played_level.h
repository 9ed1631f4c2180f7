// One of the game's own levels, played with the steps of a walkthrough.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string_view>
#include <utility>

#include "engine/element.h"
#include "lab/stage.h"
#include "platform/core/stream.h"

namespace vellaro {

class PlayedLevel {
public:
    // On a screen of the stage's size (720x1280 unless another is given).
    explicit PlayedLevel(int levelId, const Lab::StageOptions& options = {});

    // Steps as in a walkthrough, one a line. One that fails, fails the test.
    void play(std::string_view steps);
    // The level's own walkthrough, up to the first block of that quest, or past the
    // quest's last block.
    void playUntil(std::string_view quest);
    void playThrough(std::string_view quest);
    // Saves, starts anew and restores.
    void resume();
    // Lets the level run for that long, so that the element is caught on its way, strictly between low and high; then
    // saves, starts anew and restores. Gives the value that it had when it was saved.
    float resumeMidway(std::string_view name, float seconds, float low, float high);
    // Saves, overwrites the int32 at that offset of the level's block, and starts anew. True when the level then
    // refused the save.
    bool refusesSaveWith(int blockOffset, int value);
    // The same with several int32s overwritten: each an offset of the block and its new value.
    bool refusesSaveWith(std::initializer_list<std::pair<int, int>> patches);

    // Saves, and gives the first `size` bytes of the level's block; and an int32 of such bytes.
    Bytes savedBlock(int size) const;
    static int int32At(const Bytes& bytes, int offset);
    // Whether the inventory holds the item.
    static bool holds(int item);

    ElementRef operator[](std::string_view name) const;
    // The registry holds `count` elements, each place of `places` the element of that name: a save knows an element
    // only by its place.
    static void expectRegistry(int count, std::initializer_list<std::pair<int, std::string_view>> places);
    // The door stands opened that far, and the way through it is usable only once the door is wholly open.
    void expectDoorOpenedTo(std::string_view door, std::string_view wayThrough, float opening) const;
    // A tap on it that goes to the script straight, for a press that no viewpoint lets a finger make.
    void tapDirectly(std::string_view name) const;
    // What a tap somewhere on the screen would reach from the present viewpoint, every 8 pixels.
    static List<ElementRef> reachableOnScreen();

    Lab::Stage stage;

private:
    void playBlocks(std::string_view quest, bool through);

    int nextBlock_ = 0;
};

}  // namespace vellaro
