/*
 * Drives a level through its walkthrough and checks what its saves hold. Written steps and
 * walkthrough blocks both go through perform, which hands them to a player on the stage. The place
 * in the walkthrough is kept between calls, so a test can play up to one quest, look around, and
 * play on from there. The save helpers first write a real save through the engine and then read or
 * patch that file, whose level block begins after 8 bytes.
 */
#include "tests/support/played_level.h"

#include <algorithm>
#include <cstring>

#include "engine/inventory.h"
#include "engine/level_flow.h"
#include "engine/level_save.h"
#include "engine/level_table.h"
#include "engine/pointer.h"
#include "lab/names.h"
#include "lab/walk.h"
#include "levels/level_table.h"
#include "platform/core/checksum.h"
#include "platform/core/device.h"
#include "platform/core/files.h"
#include "platform/scene/camera.h"
#include "platform/scene/runtime.h"

namespace vellaro {
namespace {

void perform(Lab::Stage& stage, const Lab::Block& block) {
    Lab::Player player(stage);
    for (const Lab::Step& step : block.steps) {
        try {
            player.perform(step);
            // The next step normally meets a level at rest; one marked `now` lets its successor
            // act while things are still moving.
            if (!step.now) stage.settle();
        } catch (const std::runtime_error& failure) {
            // Puts the step's text before the message, so that a failure deep in a long
            // walkthrough tells which step it was.
            throw std::runtime_error(step.text + ": " + failure.what());
        }
    }
}

}  // namespace

PlayedLevel::PlayedLevel(int levelId, const Lab::StageOptions& options) : stage(options) {
    installLevelTable();
    stage.open(Lab::levelScene(levelId));
    stage.settle();
}

void PlayedLevel::play(std::string_view steps) {
    // The parser wants steps inside a block, so a heading line is put before them and the one
    // block that results is played. The place in the level's own walkthrough does not change.
    perform(stage, Lab::Walkthrough::parse("aside test\n" + std::string(steps), "test").blocks.front());
}

void PlayedLevel::playUntil(std::string_view quest) { playBlocks(quest, false); }

void PlayedLevel::playThrough(std::string_view quest) { playBlocks(quest, true); }

// With blocks for the quests A, B, B and nothing played yet, playUntil("B") performs the first
// block and stops before the second; playThrough("B") then performs the second and third.
void PlayedLevel::playBlocks(std::string_view quest, bool through) {
    const auto walkthrough = Lab::Walkthrough::read(Lab::Walkthrough::fileOf(stage.levelId()));
    for (;;) {
        const Lab::Block& block = walkthrough.blocks[nextBlock_];
        if (!through && contains(block.quests, quest)) return;
        perform(stage, block);
        ++nextBlock_;
        // Compares addresses, which works because `block` is a reference into the same walkthrough
        // and not a copy.
        if (&block == walkthrough.lastBlockOf(quest)) return;
    }
}

void PlayedLevel::resume() {
    stage.reopen();
    stage.settle();
}

float PlayedLevel::resumeMidway(std::string_view name, float seconds, float low, float high) {
    stage.run(seconds);
    // Read before the save, so that the caller can compare the restored element with it.
    const float midway = (*this)[name]->current;
    EXPECT_GT(midway, low) << name << " is not yet on its way";
    EXPECT_LT(midway, high) << name << " has gone too far";
    resume();
    return midway;
}

bool PlayedLevel::refusesSaveWith(int blockOffset, int value) { return refusesSaveWith({{blockOffset, value}}); }

bool PlayedLevel::refusesSaveWith(std::initializer_list<std::pair<int, int>> patches) {
    constexpr int versionBytes = 8;
    const int levelId = stage.levelId();
    const std::string path = CameraControls::levelSavePath(levelId);
    EXPECT_TRUE(CameraControls::saveLevel());
    Bytes bytes = Files::read(path).value();
    for (const auto& [blockOffset, value] : patches)
        std::memcpy(&bytes.at(static_cast<size_t>(versionBytes + blockOffset + 3)) - 3, &value, sizeof value);
    // Without a fresh checksum the load could turn the file down for that alone, and the patched
    // value would go untested.
    Checksum::refresh(bytes);
    EXPECT_TRUE(Files::replace(path, bytes));

    // Refused by the load itself, not by an error that the damaged state runs into later.
    bool refused = false;
    // Stands in for the usual listener during the load, so lines logged meanwhile do not reach the
    // test's own log.
    const Log::Listener usual = Log::setListener([&](Log::Level level, std::string_view message) {
        refused |= level == Log::Level::Error && message.starts_with("Save file is unreadable");
    });
    Runtime::reset();
    stage.open(Lab::levelScene(levelId));
    stage.run(0.1f);
    Log::setListener(usual);
    // The level has been opened anew, so the walkthrough counts from its first block again.
    nextBlock_ = 0;
    return refused;
}

Bytes PlayedLevel::savedBlock(int size) const {
    constexpr size_t versionBytes = 8;
    EXPECT_TRUE(CameraControls::saveLevel());
    const Bytes file = Files::read(CameraControls::levelSavePath(stage.levelId())).value();
    return Bytes(file.begin() + versionBytes, file.begin() + versionBytes + size);
}

int PlayedLevel::int32At(const Bytes& bytes, int offset) {
    int value = 0;
    std::memcpy(&value, &bytes.at(static_cast<size_t>(offset)), sizeof value);
    return value;
}

bool PlayedLevel::holds(int item) {
    return std::ranges::any_of(CameraControls::inventory,
                               [&](const auto& slot) { return slot && slot->itemId == item; });
}

ElementRef PlayedLevel::operator[](std::string_view name) const { return Lab::elementNamed(name); }

void PlayedLevel::tapDirectly(std::string_view name) const {
    const ElementRef element = (*this)[name];
    element->focused = element->hit = true;
    // Level ids start at 1 and the rows of the table at 0. The flags are set only around this
    // call, so that the script finds this element under the finger and later events do not.
    CameraControls::levelDelegates[stage.levelId() - 1].processEvent(InteractionEventType::Up);
    element->focused = element->hit = false;
}

List<ElementRef> PlayedLevel::reachableOnScreen() {
    List<ElementRef> reached;
    // On a 720x1280 screen this casts 90 by 160 rays. An element that fits between the sample
    // points can be missed; the others are listed once each, in the order in which the rows meet
    // them.
    for (float y = 0; y < Screen::size().y; y += 8) {
        for (float x = 0; x < Screen::size().x; x += 8) {
            const ElementRef element = CameraControls::elementUnder(Camera::main()->screenPointToRay({x, y}));
            if (element && !contains(reached, element)) reached.push_back(element);
        }
    }
    return reached;
}

void PlayedLevel::expectRegistry(int count, std::initializer_list<std::pair<int, std::string_view>> places) {
    // A wrong count ends the check here, before any place is looked up.
    ASSERT_EQ(CameraControls::elementCount(), count);
    for (const auto& [index, name] : places) EXPECT_EQ(CameraControls::elements[index]->name, name) << index;
}

void PlayedLevel::expectDoorOpenedTo(std::string_view door, std::string_view wayThrough, float opening) const {
    EXPECT_FLOAT_EQ((*this)[door]->current, opening) << door;
    // An opening of 0.5 expects the way to be unusable, and only exactly 1 expects it to be
    // usable.
    EXPECT_EQ((*this)[wayThrough]->usable, opening == 1) << wayThrough;
}

}  // namespace vellaro
