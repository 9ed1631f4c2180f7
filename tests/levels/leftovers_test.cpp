#include <set>

#include <gmock/gmock.h>

#include "frontend/campaign.h"
#include "lab/walkthrough.h"
#include "levels/level_table.h"
#include "levels/special/level100/objects.h"
#include "levels/special/level101/objects.h"
#include "levels/special/level103/objects.h"
#include "levels/special/level104/objects.h"
#include "levels/special/level110/objects.h"
#include "levels/special/level39/objects.h"
#include "levels/special/level40/objects.h"
#include "levels/special/level62/objects.h"
#include "levels/special/level65/objects.h"
#include "platform/core/content.h"
#include "platform/core/files.h"
#include "tests/support/played_level.h"

namespace vellaro {
namespace {

// No script runs these tables, so nothing else would notice a scene that has drifted from its own.
TEST(Leftovers, RegisterNothingThoughEveryPathResolves) {
    const struct {
        int id;
        ObjectTable& objects;
        int count;
    } leftovers[] = {
        {39, LevelBase39::objects, 13},   {40, LevelBase40::objects, 12},   {62, LevelBase62::objects, 5},
        {65, LevelBase65::objects, 1},    {100, LevelBase100::objects, 10}, {101, LevelBase101::objects, 11},
        {103, LevelBase103::objects, 11}, {104, LevelBase104::objects, 80}, {110, LevelBase110::objects, 125},
    };
    for (const auto& leftover : leftovers) {
        PlayedLevel level(leftover.id);
        EXPECT_EQ(CameraControls::elementCount(), 0) << leftover.id;
        leftover.objects.initLevel();
        EXPECT_EQ(CameraControls::elementCount(), leftover.count) << leftover.id;
    }
}

// A level that the table plays and that has a scene is walked by the tests, but for these three: no episode holds them,
// no entrance of the menu or end of a level leads to them, and none has anything to solve.
TEST(Leftovers, AreTheOnlyPlayableScenesWithoutAWalkthrough) {
    installLevelTable();
    const std::set<int> unwalked{19, 110, 130};
    for (int id = 1; id <= CameraControls::levelDelegates.size(); ++id) {
        const bool played = CameraControls::levelDelegates[id - 1].init || id == Menu::VELLARO_1_SECRET_LEVEL;
        if (!played || !Content::exists(fmt::format("levels/{}/scene.lua", id))) continue;
        EXPECT_NE(Files::exists(Lab::Walkthrough::fileOf(id)), unwalked.contains(id)) << id;
    }
    const int leadsOn[] = {Menu::VELLARO_1_SECRET_LEVEL, Menu::VELLARO_2_SECRET_LEVEL, Menu::VELLARO_3_SECRET_LEVEL,
                           Menu::VELLARO_4_SECRET_LEVEL, Menu::VELLARO_3_ENDING,       Menu::VELLARO_4_ENDING};
    for (const int id : unwalked) {
        EXPECT_THAT(leadsOn, testing::Not(testing::Contains(id)));
        for (const Menu::LevelList& episode : Menu::levelMapping)
            EXPECT_THAT(episode, testing::Not(testing::Contains(id)));
    }
}

}  // namespace
}  // namespace vellaro
