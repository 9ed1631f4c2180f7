#include "levels/special/level100/objects.h"
#include "levels/special/level101/objects.h"
#include "levels/special/level103/objects.h"
#include "levels/special/level104/objects.h"
#include "levels/special/level110/objects.h"
#include "levels/special/level39/objects.h"
#include "levels/special/level40/objects.h"
#include "levels/special/level62/objects.h"
#include "levels/special/level65/objects.h"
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

}  // namespace
}  // namespace vellaro
