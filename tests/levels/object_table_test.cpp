/*
 * Registers names out of numeric order and checks what the prefix lists hold after initialisation.
 */
#include "levels/common/object_table.h"

#include "tests/support/played_level.h"

namespace vellaro {
namespace {

TEST(ObjectTable, ListsFollowTheNumbersAndNotTheRegistration) {
    PlayedLevel level(111);
    ObjectTable table;
    const SceneElement third{table, "camBridge3"}, plain{table, "camBridge"}, second{table, "camBridge2"};
    const SceneElement shard{table, "Pot41.Pot41_3"}, sameShard{table, "Pot41.Pot41_3"};
    const SceneList bridges{table, "camBridge"}, shortNames{table, "Pot41_"}, wholePaths{table, "Pot41_Pot41_"};
    EXPECT_FALSE(third);

    // Handles declared above stay null until this call binds them.
    table.initLevel();
    EXPECT_TRUE(bridges.get() == (Elements{second, third}));
    EXPECT_EQ(shortNames.size(), 0);
    // The prefix writes the path's dot as an underscore, and a name registered twice counts twice.
    EXPECT_EQ(wholePaths.size(), 2);
}

}  // namespace
}  // namespace vellaro
