/*
 * Runs whole levels through the scene driver and checks how they begin, end, save and give way to
 * the next scene. A test sets levelId first, then starts a level from a short Lua text, acts on
 * its elements and lets time pass with run or step. Much of the state is global, such as the
 * player's progress, the inventory and the quests, so tests prepare what they depend on and one
 * checks that a scene change empties it.
 */
#include <chrono>

#include "engine/audio/audio_lib.h"
#include "engine/audio/audio_player.h"
#include "engine/notes.h"
#include "engine/progress/achievements.h"
#include "engine/progress/player_save.h"
#include "frontend/campaign.h"
#include "frontend/in_game_widgets.h"
#include "platform/core/content.h"
#include "platform/core/files.h"
#include "platform/scene/mesh.h"
#include "platform/scene/runtime.h"
#include "platform/scene/scenes.h"
#include "platform/services/analytics.h"
#include "tests/support/allocations.h"
#include "tests/support/level_test.h"

namespace vellaro {
namespace {

using namespace CameraControls;
using namespace LevelBase;

struct SceneDriverTest : LevelTest {
    SceneDriverTest() {
        // Only which of them is asked for matters here.
        for (const char* screen : {"main_menu", "transition", "outro"})
            Content::provide(std::string("screens/") + screen + ".lua", "return {}");
        PlayerSave::init();
    }
};

TEST_F(SceneDriverTest, FinishedLevelLeadsOn) {
    // Each row gives a level, whether it was finished before and which level has a save, then the
    // scene that follows and the level handed to the ad scene. Finishing 111 for the first time
    // leads through "Ads" to 118, but to the main menu if it was finished before or if 118 already
    // has a save.
    const struct {
        int id;
        bool finishedBefore;
        int savedLevel;
        const char* scene;
        int next;
    } cases[] = {
        {111, false, 0, "Ads", 118},    {111, true, 0, "MainMenu", 0}, {111, false, 118, "MainMenu", 0},
        {123, false, 0, "Ads", 125},    {125, true, 132, "Ads", 132},  {128, false, 0, "MainMenu", 0},
        {129, false, 0, "MainMenu", 0}, {132, true, 0, "Outro", 0},    {63, false, 0, "Outro", 0},
        {21, false, 0, "MainMenu", 0},  {41, false, 0, "MainMenu", 0}, {133, false, 0, "MainMenu", 0},
    };
    for (const auto& [id, finishedBefore, savedLevel, scene, next] : cases) {
        // This also sets levelId, so the assignment must stay if the trace is ever removed.
        SCOPED_TRACE(levelId = id);
        PlayerSave::current.levelFinished[id - 1] = finishedBefore;
        // Cleared in each round, or a row that expects 0 would see the level chosen by an earlier
        // row.
        ShowAdAndLoadLevel::levelToLoad = 0;
        // An empty file is enough to count as a save. Rows without a saved level write one for
        // level 0, which no row plays.
        ASSERT_TRUE(Files::replace(levelSavePath(savedLevel), {}));
        startLevel();
        // Gives the level a save of its own, so that its absence at the end shows that finishing
        // erased it.
        saveLevel();
        finishLevel({});
        // The scene must still be the old one after 1.9 seconds and the new one after 2.1, which
        // puts the change about two seconds after the finish.
        run(1.9f);
        EXPECT_EQ(Scenes::active(), "Fixture");
        EXPECT_EQ(InGameUI::loadingEllipses->object().activeSelf(), next != 0 || savedLevel != 0);
        run(0.2f);
        EXPECT_EQ(Scenes::active(), scene);
        EXPECT_EQ(ShowAdAndLoadLevel::levelToLoad, next);
        EXPECT_FALSE(levelSaveExists(id));
        eraseLevelSave(savedLevel);
    }
}

TEST_F(SceneDriverTest, LevelEndsOnceAndIsNotSavedAfterwards) {
    levelId = 111;
    // Starts at index 1, so the level being played stays unfinished. Finishing it makes nine,
    // enough for the second achievement but not for the master one.
    for (int i = 1; i <= 8; ++i) PlayerSave::current.levelFinished[Menu::campaign[i] - 1] = 1;
    startLevel(R"(thing "key" {}, view "camPortal" { at = {0, 0, 9} })");
    EXPECT_EQ(InGameUI::levelName->text, "1.");
    EXPECT_FALSE(InGameUI::screenOverlay->object().activeSelf());
    takeItem(element("key"), 0, true, false);

    finishLevel(element("camPortal"));
    run(0.5f);
    // The second call names another camera and must have no effect: one "level_complete" is
    // expected in the events. The pause that follows must not write a save either.
    finishLevel(element("camMain"));
    Runtime::pause(true);
    EXPECT_NEAR(InGameUI::screenOverlay->color.a, 0.6f, 1e-3f);
    EXPECT_TRUE(InGameUI::screenOverlay->catchesPointer);
    EXPECT_TRUE(cameraSignalPush.empty());
    EXPECT_FALSE(inventory[0]);
    EXPECT_FALSE(levelSaveExists(levelId));
    EXPECT_THAT(Analytics::events(), testing::ElementsAre("level_start 1", "level_complete 1"));
    EXPECT_TRUE(reported(GameServices::achievementFirstSteps));
    EXPECT_TRUE(reported(GameServices::achievementJuniorExplorer));
    EXPECT_FALSE(reported(GameServices::achievementMasterExplorer));
}

TEST_F(SceneDriverTest, SecretLevelIsNeverRestored) {
    levelId = Menu::VELLARO_4_SECRET_LEVEL;
    startLevel(R"(thing "door" {})");
    // A restored save would bring the door back hidden. Finding it visible means that the level
    // began afresh.
    element("door")->visible = false;
    saveAndRestore();
    EXPECT_TRUE(element("door")->visible);
    EXPECT_TRUE(reported(GameServices::achievementSecretLevel));
}

TEST_F(SceneDriverTest, OnlyTheFirstEpisodeTintsItsWater) {
    const std::pair<int, Color32> cases[] = {
        {7, {0x00, 0xEA, 0xFF, 0x78}}, {8, {0x99, 0xAD, 0xA3, 0x78}}, {19, {}}, {81, {}}};
    for (const auto& [id, tint] : cases) {
        levelId = id;
        enterLevel(R"(thing "sea" { material = { name = "PWater" } })");
        const Material& water = element("sea")->gameObject->get<MeshRenderer>()->currentMaterial();
        EXPECT_EQ(Color32::from(water.getColor("_TintColor")), tint) << id;
    }
}

TEST_F(SceneDriverTest, NothingOutlivesItsScene) {
    Sound hum(AudioLib::portalAmbience, true, 50, 70, 1);
    startLevel(R"(thing "note1" {}, thing "key" { at = {3, 0, 0} })");
    initQuests({"Gate"});
    initItems({{"Key", element("key"), {}}});
    initMovementSounds({{{}, element("camMain"), hum}});
    takeItem(0);
    AudioPlayer::play2D(hum);
    press(pixelOf(element("note1")));
    // Proves that there is something to clear, since the checks after the scene change would
    // otherwise pass on state that was never filled.
    ASSERT_TRUE(focusObject && notes[0] && hum.isPlaying());

    Scenes::load("MainMenu");
    step();
    EXPECT_FALSE(focusObject || hitObject || notes[0] || inventory[0] || escapeCamera->reference || hum.isPlaying());
    // Sizes are unsigned and cannot cancel each other out, so a sum of 0 means that each container
    // is empty.
    EXPECT_EQ(openQuests.size() + items.size() + itemObjects.size() + itemAltObjects.size() + itemTransforms.size() +
                  movementSounds.size() + elements.size() + cameraStack.size(),
              0);
    EXPECT_FALSE(saveLevel());
}

TEST_F(SceneDriverTest, SceneWithoutALevelIsReportedOnce) {
    loadSceneText(R"(return { import("kit/rig")() })");
    // Three steps but one expected error: the report must not be repeated in each step.
    step(3);
    expectedErrors = 1;
}

TEST_F(SceneDriverTest, SettledStepAllocatesNothing) {
    // Turns on several features at once, among them sounds, a laser, a material animation, a
    // repeating axis and a carried item, so that the counted steps have real work to do.
    script.init = [] {
        for (const ElementRef& tile : family("tile")) tile->soundSlide = Sound(AudioLib::lever);
        element("camMain")->cameraType = CameraType::LookX100;
        element("tile1")->laserMaxLength = 50;
        element("tile2")->animateMaterialTo = 2;
        stampNow(setElementAxis(element("tile2"), Vector3::up, RepeatMode::Repeat));
        takeItem(element("tile3"), 0, true, true);
    };
    // The level text is a list of things, so the table of 400 tiles is unpacked into one. Tile 21
    // lands at x = 1, y = 1.
    startLevel(R"(table.unpack((function()
        local tiles = {}
        for i = 1, 400 do tiles[i] = thing("tile" .. i) { at = {i % 20, i // 20, 0} } end
        return tiles
    end)()))");
    tapSlot(0);
    // Lets the work of starting up finish before counting begins.
    run(1);

    constexpr int steps = 600;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(allocationsDuring([] { step(steps); }), 0u);
    const std::chrono::duration<double, std::micro> spent = std::chrono::steady_clock::now() - start;
    RecordProperty("microsecondsPerStep", static_cast<int>(spent.count() / steps));
    // Saving is known to allocate, so a counter that had stopped working would fail here instead
    // of passing the check for 0.
    EXPECT_GT(allocationsDuring(saveLevel), 0u) << "the counter counts";
}

}  // namespace
}  // namespace vellaro
