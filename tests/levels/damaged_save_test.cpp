// Whatever has happened to a level's save, the level must come up and take the finger.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/camera_stack.h"
#include "engine/level_save.h"
#include "engine/level_table.h"
#include "frontend/campaign.h"
#include "lab/walk.h"
#include "levels/level_table.h"
#include "platform/core/checksum.h"
#include "platform/core/files.h"
#include "platform/core/random.h"
#include "platform/scene/lua_catalog.h"
#include "platform/scene/runtime.h"

namespace vellaro {
namespace {

class DamagedSave : public testing::TestWithParam<int> {
protected:
    DamagedSave() {
        installLevelTable();
        LuaCatalog::rememberAnswers();
        stage_.open(Lab::levelScene(GetParam()));
        // A level without a walkthrough is saved as it starts.
        if (Files::exists(Lab::Walkthrough::fileOf(GetParam()))) {
            const auto walkthrough = Lab::Walkthrough::read(Lab::Walkthrough::fileOf(GetParam()));
            Lab::Walk(stage_, walkthrough).playFirst(walkthrough.stepCount() / 2);
        }
        EXPECT_TRUE(CameraControls::saveLevel());
        sound = Files::read(CameraControls::levelSavePath(GetParam())).value();
    }

    // Gives whether the level said that it could not use the save.
    bool startsFrom(const Bytes& bytes) {
        EXPECT_TRUE(Files::replace(CameraControls::levelSavePath(GetParam()), bytes));
        bool complained = false;
        const Log::Listener usual = Log::setListener([&](Log::Level, std::string_view line) {
            for (const char* words : {"unreadable", "version mismatch", "wrong number of elements", "checksum"}) {
                complained |= line.find(words) != line.npos;
            }
        });
        Runtime::reset();
        stage_.open(Lab::levelScene(GetParam()));
        stage_.run(1);
        Log::setListener(usual);
        EXPECT_EQ(Runtime::caughtErrors(), 0);
        EXPECT_FALSE(CameraControls::cameraStack.empty());
        return complained;
    }

    Bytes sound;

private:
    Lab::Stage stage_{{}};
};

TEST_P(DamagedSave, CutShortItIsRefused) {
    EXPECT_FALSE(startsFrom(sound));
    for (const size_t length : {size_t{0}, size_t{9}, sound.size() / 2, sound.size() - 1}) {
        EXPECT_TRUE(startsFrom({sound.begin(), sound.begin() + static_cast<long>(length)})) << length;
    }
}

// The checksum finds any change. Behind it, the level's block at the start and the cameras and items at the end are
// where a number is taken for an index: a change there with a checksum that fits may pass for a real state, but it
// must not raise an error.
TEST_P(DamagedSave, WithBytesChangedItIsRefusedOrRaisesNoError) {
    constexpr int trials = 24;
    const int size = static_cast<int>(sound.size()), edge = std::min(400, size - 5);
    Random random(1);
    for (int trial = 0; trial < trials; ++trial) {
        const int offset = trial % 4 ? random.range(8, edge) : size - 5 - random.range(0, edge);
        Bytes changed = sound;
        changed.at(offset) = static_cast<uint8_t>(trial % 2 ? random.range(0, 256) : random.range(0, 24));
        if (changed == sound) continue;
        SCOPED_TRACE(fmt::format("byte {} set to {}", offset, changed[offset]));
        EXPECT_TRUE(startsFrom(changed));
        Checksum::refresh(changed);
        startsFrom(changed);
    }
}

// Every level with a walkthrough whose save is read back: the secret levels always start afresh.
std::vector<int> walkedLevels() {
    installLevelTable();
    std::vector<int> ids;
    for (int id = 1; id <= CameraControls::levelDelegates.size(); ++id) {
        const bool secret = id == Menu::VELLARO_1_SECRET_LEVEL || id == Menu::VELLARO_2_SECRET_LEVEL ||
                            id == Menu::VELLARO_3_SECRET_LEVEL || id == Menu::VELLARO_4_SECRET_LEVEL;
        if (CameraControls::levelDelegates[id - 1].init && !secret && Files::exists(Lab::Walkthrough::fileOf(id)))
            ids.push_back(id);
    }
    return ids;
}

INSTANTIATE_TEST_SUITE_P(Walked, DamagedSave, testing::ValuesIn(walkedLevels()), testing::PrintToStringParamName());
// The leftovers of the table that register something, and so have a save, though no walkthrough.
INSTANTIATE_TEST_SUITE_P(Leftover, DamagedSave, testing::Values(19, 130), testing::PrintToStringParamName());

}  // namespace
}  // namespace vellaro
