/*
 * Checks which places of an episode can be played and how progress becomes a percentage. Both
 * tests set the global save through achieve and then ask the campaign functions, which read it.
 */
#include "frontend/campaign.h"

#include "engine/progress/player_save.h"
#include "tests/support/runtime_test.h"

namespace vellaro::Menu {
namespace {

class CampaignTest : public RuntimeTest {
protected:
    // Both from the campaign's beginning on.
    static void achieve(int levels, int notes) {
        // Starts from an empty save, since the loops only add. Notes go three to a level, one bit
        // each: the fifth, i = 4, sets bit 1 of the second level.
        PlayerSave::current = {};
        for (int i = 0; i < levels; ++i) PlayerSave::current.levelFinished[campaign[i] - 1] = 1;
        for (int i = 0; i < notes; ++i) PlayerSave::current.notesCollected[campaign[i / 3] - 1] |= 1 << i % 3;
    }

    static std::vector<int> openPlaces() {
        std::vector<int> places;
        for (int place = 1; place <= levelsPerEpisode; ++place) {
            if (canLevelBePlayed(place, false)) places.push_back(place);
        }
        return places;
    }
};

TEST_F(CampaignTest, LevelsOpenInOrderAndBonusLevelsByNotes) {
    using ::testing::ElementsAre;
    // Place 19 needs 12 notes and place 20 needs 21. Finished levels do not replace them: with all
    // twenty finished and no notes, 18 is the last open place.
    achieve(0, 11);
    EXPECT_THAT(openPlaces(), ElementsAre(1));
    achieve(1, 12);
    EXPECT_THAT(openPlaces(), ElementsAre(1, 2, 19));
    achieve(0, 21);
    EXPECT_THAT(openPlaces(), ElementsAre(1, 19, 20));
    achieve(20, 0);
    EXPECT_EQ(openPlaces().back(), 18);
    EXPECT_TRUE(canLevelBePlayed(VELLARO_4_SECRET_LEVEL, true));
}

TEST_F(CampaignTest, CompletionWeighsLevelsAndNotesEquallyAndRoundsHalvesToEven) {
    const struct {
        int levels, notes, percent;
    } cases[] = {{0, 0, 0}, {1, 0, 2}, {0, 21, 18}, {20, 0, 50}, {20, 59, 99}, {20, 60, 100}};
    // Twenty levels and sixty notes make up half each. One level is 2.5 and rounds to 2, while 21
    // notes are 17.5 and round to 18.
    for (const auto& [levels, notes, percent] : cases) {
        achieve(levels, notes);
        EXPECT_EQ(calculateCurrentPercentage(), percent);
        EXPECT_EQ(isGameSolved(), percent == 100);
    }
}

}  // namespace
}  // namespace vellaro::Menu
