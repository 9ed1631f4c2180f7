/*
 * Plays level 123 and checks what it turns down: a key for a full pedestal, a plate of another
 * board, and a damaged save. Two of the tests hand over one tap with tapDirectly instead of a play
 * script. The third patches single values in the saved block and asks whether the level still
 * takes it.
 */
#include "engine/level_base.h"
#include "engine/level_save.h"
#include "engine/level_table.h"
#include "engine/pointer.h"
#include "tests/support/played_level.h"

namespace vellaro {
namespace {

TEST(Level123, AFullPedestalRefusesTheSecondKey) {
    PlayedLevel level(123);
    level.playUntil("PlacePortalKey");
    level.play("select KeyElevator");
    const int slot = CameraControls::selectedItemIndex;
    // No viewpoint lets a finger reach these presses.
    level.tapDirectly("WaterKeyBase");
    EXPECT_TRUE(CameraControls::inventory[slot]);

    level.play("select none\n tap WaterKeyPlaced\n use KeyElevator WaterKeyBase\n use KeyWater ElevatorKeyBase");
    EXPECT_TRUE(level["PortalZoom"]->usable);
}

TEST(Level123, APlateOfAnotherBoardIsNoPartner) {
    PlayedLevel level(123);
    level.playUntil("SolveLeftPuzzle1");
    level.play("tap RoomLZoom Sudoku1Zoom SuPlate1_0");
    // Falls between the two taps of a pair on the first board. The quest still closes with the
    // second, so the plate picked first has stayed picked.
    level.tapDirectly("SuPlate2_0");
    level.play("tap SuPlate1_1");
    EXPECT_FALSE(LevelBase::isQuestOpen("SolveLeftPuzzle1"));
}

TEST(Level123, TheBlockKeepsItsLayoutAndRefusesWhatIsOutOfRange) {
    PlayedLevel level(123);
    BinaryWriter writer;
    CameraControls::levelDelegates[123 - 1].save(writer);
    EXPECT_EQ(writer.bytes().size(), 342u);

    constexpr int pickedPlate = 1, firstCell = 45, firstFace = 249, firstSequence = 317;
    EXPECT_FALSE(level.refusesSaveWith(firstFace, 2));
    // A face of 2 was accepted above, so the 3 here lies just past the end of its range.
    for (const auto& [offset, value] :
         {std::pair{pickedPlate, 0}, {firstCell, 0}, {firstFace, 3}, {firstSequence, 4}, {firstSequence, -4}}) {
        EXPECT_TRUE(level.refusesSaveWith(offset, value)) << offset;
    }
}

}  // namespace
}  // namespace vellaro
