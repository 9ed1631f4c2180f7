/*
 * Checks the save file of a level byte by byte, and what a restart makes of a good, damaged,
 * outdated or half-written one. The usual path is saveWithProgress, which changes the state and
 * returns the bytes on disk, then perhaps replaceSave with altered bytes, then reload, which runs
 * script.init again before the file is applied. Some tests limit the size of files to make the
 * system break off a write. State that a test compares lives in stage and chosen, which the
 * script's block callback carries into and out of the file.
 */
#include <sys/resource.h>

#include <csignal>
#include <cstring>

#include "platform/core/checksum.h"
#include "platform/core/files.h"
#include "platform/scene/runtime.h"
#include "platform/services/analytics.h"
#include "tests/support/level_test.h"

namespace vellaro {
namespace {

using namespace CameraControls;
using namespace LevelBase;

// Makes a reader of its own for each call, so the checks may go through the file in any order.
template <class T>
T at(const Bytes& bytes, size_t offset) {
    return BinaryReader(ByteView(bytes).subspan(offset)).read<T>();
}

// The offsets build on each other: quests is 20, the count and "Gate" with its length byte take 9,
// so records begin at 33, and four of them put the stack at 497. The used slot takes 13 bytes and
// each of the five empty ones a single byte, which makes 645 in all. Another quest name, element
// or item shifts everything behind it.
struct LevelSaveTest : LevelTest {
    // The file of this level with one camera entry and one item, by offset.
    static constexpr size_t block = 8, time = block + 8, quests = time + 4, elementCountAt = quests + 4 + 5,
                            records = elementCountAt + 4, recordSize = 116, stack = records + 4 * recordSize,
                            cameraSize = 61, current = stack + 4 + cameraSize, slots = current + cameraSize,
                            checksum = slots + 13 + 5, fileSize = checksum + 4;

    LevelSaveTest() {
        script.saveVersion = 2;
        // Runs at each start and resets both members, so what a test finds in them after reload
        // has come from the file and not from before.
        script.init = [this] {
            stage = 0;
            chosen = nullptr;
            initQuests({"Gate", "Door"}, {"Gate"});
            initItems({{"Key", element("cart.key"), {}}});
        };
        // One callback serves both saving and restoring, so the order of its calls is the layout
        // of the block.
        script.block = [this](Archive& archive) {
            archive.index(stage, 3);
            archive(chosen);
        };
        startLevel(R"(thing "cart" { thing "key" { at = {0, 2, 0} } }, view "camDoor" { at = {9, 0, 0}, yaw = 90 })");
    }

    Bytes saveWithProgress() {
        stage = 2;
        takeItem(0);
        EXPECT_TRUE(saveLevel());
        return savedBytes();
    }

    // Expects that nothing of the file has been taken over, neither stage nor time nor items, even
    // if the damage lies behind parts that read well.
    void expectFreshStartFrom(const Bytes& damaged) {
        replaceSave(damaged);
        reload();
        // A pause would normally save. Here it must not, or the bytes on disk would change.
        Runtime::pause(true);
        step(2);
        EXPECT_EQ(savedBytes(), damaged) << "a half restored level must not be saved";
        EXPECT_EQ(stage, 0);
        EXPECT_LT(LevelTime::time, 0.1f);
        EXPECT_TRUE(element("cart.key")->visible);
        EXPECT_FALSE(inventory[0]);
        EXPECT_EQ(cameraStack.size(), 1);
    }

    int stage = 0;
    ElementRef chosen;
};

TEST_F(LevelSaveTest, FileHasItsLayout) {
    Element& cart = *element("cart");
    stateSet(cart, 0.5f, false);
    cart.craneY = 7;
    cart.soundSkipPlays = 9;
    cart.dragPriority = true;
    cart.gameObject->setLocalScale({1, 1, 3});
    escapeCamera->distanceOriginal = 11;
    const Bytes file = saveWithProgress();

    ASSERT_EQ(file.size(), fileSize);
    // The cart is element 1, so its record is the second; the key is element 2, which is also the
    // number found in the slot at slots + 9.
    const size_t record = records + recordSize;
    // The empty chosen is stored as 4, one past the last of the four elements.
    const std::pair<size_t, int> numbers[] = {
        {0, 4},           {4, 2},     {block, 2},        {block + 4, 4},    {quests, 1},       {elementCountAt, 4},
        {record + 64, 9}, {stack, 1}, {current + 41, 0}, {current + 45, 1}, {current + 53, 1}, {slots + 9, 2}};
    for (const auto& [offset, value] : numbers) EXPECT_EQ(at<int32_t>(file, offset), value) << offset;
    const std::pair<size_t, float> floats[] = {{time, LevelTime::time}, {record + 4, 0.5f}, {record + 12, 0},
                                               {record + 20, 1},        {record + 28, -1},  {record + 52, 7},
                                               {record + 100, 1},       {record + 112, 3},  {current + 36, 11}};
    for (const auto& [offset, value] : floats) EXPECT_EQ(at<float>(file, offset), value) << offset;
    // The eight flags take one byte each.
    EXPECT_EQ(Bytes(&file[record + 68], &file[record + 76]), (Bytes{0, 0, 0, 1, 1, 0, 1, 0}));
    EXPECT_EQ(asText(ByteView(file).subspan(quests + 4, 5)), "\4Gate");
}

TEST_F(LevelSaveTest, PauseSavesAndTheNextStartGoesOnFromThere) {
    stage = 1;
    chosen = element("cart");
    solveQuest("Gate", {"Door"});
    takeItem(0);
    pushCamera(element("camDoor"));
    settle();
    // Without bounds the run cannot end, so the cart is sure to be still moving when the level
    // goes on.
    boundsSet(element("cart"), -infinity, infinity);
    stampNow(element("cart"), 1);
    const float savedAt = LevelTime::time;
    Runtime::pause(true);

    reload();
    step();
    EXPECT_NEAR(LevelTime::time, savedAt, 0.02f);
    // The view starts 2 units behind its place, and as camDoor looks along x with its yaw of 90,
    // that is x = 7.
    EXPECT_NEAR(mainCamera->object().position().x, 9 - 2, 0.35f) << "it glides into place";
    EXPECT_EQ(inventory[0]->gameObject->localPosition(), Vector3::zero);
    run(1.5f);
    EXPECT_EQ(stage, 1);
    EXPECT_EQ(chosen, element("cart"));
    EXPECT_EQ(openQuests, Quests{"Door"});
    // The run goes on at 1 per second from where it was saved, so 1.5 s later the value is 1.5.
    EXPECT_NEAR(element("cart")->current, 1.5f, 0.02f);
    EXPECT_FALSE(element("cart.key")->gameObject->activeSelf());
    EXPECT_THAT(mainCamera->object().position(), IsNear(Vector3{9, 0, 0}, 1e-4f));

    // Going back works only if the camera stack was restored as well as the current view.
    back();
    settle();
    EXPECT_EQ(getCurrentCamera()->name, "camMain");
}

TEST_F(LevelSaveTest, ASolvedQuestIsSavedWithWhatTheScriptDidAfterIt) {
    solveQuest("Gone");
    step();
    EXPECT_FALSE(levelSaveExists(levelId)) << "a quest that was not open changes nothing";

    solveQuest("Gate", {"Door"});
    // Set after solveQuest, and still in the save, because the quest's save is written with the
    // next frame and not within the call.
    stage = 1;
    step();
    reload();
    EXPECT_EQ(stage, 1);
    EXPECT_EQ(openQuests, Quests{"Door"});
}

TEST_F(LevelSaveTest, AQuestSolvedBeforeTheRestoreLeavesTheSaveAlone) {
    const Bytes file = saveWithProgress();
    // A copy, since script.init is about to be replaced by a function that calls the old one.
    const auto init = script.init;
    script.init = [=] {
        init();
        // This happens at the restart before the file is applied. Saving for it would overwrite
        // stage 2 with a fresh state.
        solveQuest("Gate", {"Door"});
    };
    reload();
    step();
    EXPECT_EQ(savedBytes(), file);
    EXPECT_EQ(stage, 2);
    EXPECT_EQ(openQuests, Quests{"Gate"});
}

TEST_F(LevelSaveTest, AKillWhileTheSaveIsWrittenLeavesTheOldOneOrTheNewOneWhole) {
    const Bytes old = saveWithProgress();
    stage = 1;
    // The game dies as that many bytes of a file have reached the disk.
    const auto saveAndDieAt = [](size_t bytes) {
        const rlimit tight{bytes, bytes};
        std::signal(SIGXFSZ, [](int) { std::raise(SIGKILL); });
        setrlimit(RLIMIT_FSIZE, &tight);
        saveLevel();
    };
    for (const size_t bytes : {size_t{1}, old.size() / 2, old.size() - 1}) {
        EXPECT_EXIT(saveAndDieAt(bytes), testing::KilledBySignal(SIGKILL), "");
        EXPECT_EQ(savedBytes(), old) << bytes;
    }
    // Then it dies as it writes the progress, which comes after.
    EXPECT_EXIT(saveAndDieAt(old.size()), testing::KilledBySignal(SIGKILL), "");
    // The new save is as long as the old one and just fits the limit, so it is complete and stage
    // 1 is read back.
    reload();
    EXPECT_EQ(stage, 1);
}

TEST_F(LevelSaveTest, ParentsArePosedBeforeTheirChildren) {
    // Puts the key before its cart in the list. Posing them in that order would set the child
    // first and then carry it off with its parent. Rolled by 90 degrees, the key's {0, 2, 0}
    // becomes {-2, 0, 0}, which from x = 5 gives 3.
    script.init = [] { std::swap(elements[1], elements[2]); };
    reload();
    element("cart")->gameObject->setPosition({5, 0, 0});
    element("cart")->gameObject->setEulerAngles({0, 0, 90});
    saveAndRestore();
    EXPECT_THAT(element("cart.key")->gameObject->position(), IsNear(Vector3{3, 0, 0}, 1e-4f));
}

TEST_F(LevelSaveTest, SaveBetweenAReplacementAndItsFlightKeepsAViewpoint) {
    replaceCamera(element("camDoor"));
    // No frame runs in between, so the flight has not begun, and the file must name the new view
    // all the same.
    saveAndRestore();
    EXPECT_EQ(getCurrentCamera()->name, "camDoor");
}

TEST_F(LevelSaveTest, AViewTurnedAfterARestoreIsStillTurnedOnTheWayBack) {
    element("camMain")->cameraType = CameraType::LookX360;
    saveAndRestore();
    // Both values are set, as after a finished drag; the way to camDoor and back must bring the 90
    // degrees again.
    escapeCamera->axisX = escapeCamera->commitedAxisX = 90;
    pushCamera(element("camDoor"));
    settle();
    back();
    settle();
    EXPECT_EQ(getCurrentCamera()->name, "camMain");
    EXPECT_EQ(escapeCamera->axisX, 90);
}

TEST_F(LevelSaveTest, OtherVersionsAreRefused) {
    Bytes file = saveWithProgress();
    // The level's own version is at byte 4 and the engine's at byte 0. The checksum is not
    // refreshed, and still the version is what gets reported.
    file[4] = 1;
    replaceSave(file);
    reload();
    EXPECT_EQ(logged("Save level file version mismatch disk: v1 engine v2"), 1);
    file[0] = 9;
    replaceSave(file);
    reload();
    EXPECT_EQ(logged("Save level file version mismatch disk: v9 engine v4"), 1);
    EXPECT_EQ(stage, 0);
}

TEST_F(LevelSaveTest, DamagedFileStartsTheLevelAfresh) {
    const Bytes file = saveWithProgress();
    // Each entry overwrites four bytes of a good file. With all bits set the time is no number, 5
    // elements contradict the level's 4, and the viewpoint 4 is one past the last index. The huge
    // counts must be refused without making room for them.
    const struct {
        const char* what;
        size_t offset;
        int32_t value;
    } damages[] = {
        {"reference beyond the registry", block + 4, 1024},
        {"time that is no number", time, -1},
        {"quest count", quests, 1 << 30},
        {"string length", quests + 4, -1},
        {"element count", elementCountAt, 5},
        {"repeat mode", records + 24, 2},
        {"empty stack", stack, 0},
        {"huge stack", stack, 1 << 30},
        {"absent viewpoint", current + 41, 4},
        {"empty path", current + 45, 0},
        {"long path", current + 45, 101},
        {"hole in a path", current + 57, -1},
        {"item id", slots + 1, 1},
        {"absent item", slots + 9, -1},
    };
    for (const auto& [what, offset, value] : damages) {
        SCOPED_TRACE(what);
        Bytes damaged = file;
        std::memcpy(&damaged[offset], &value, sizeof value);
        // Without a fitting checksum the file would be refused before the damaged field is looked
        // at.
        Checksum::refresh(damaged);
        expectFreshStartFrom(damaged);
    }
    EXPECT_EQ(logged("Save has the wrong number of elements"), 1);
    EXPECT_EQ(logged("its checksum does not fit"), 0);
    EXPECT_EQ(Analytics::events().size(), 1 + std::size(damages)) << "a fresh start is no second start";

    // Any change at all, even one that makes another state, and a cut.
    for (const size_t offset : {block + 0, time + 1, records + 5, fileSize - 1}) {
        Bytes changed = file;
        // One flipped bit, with the checksum left as it is. These four and the cut file make the
        // five complaints counted below.
        changed[offset] ^= 1;
        expectFreshStartFrom(changed);
    }
    expectFreshStartFrom({file.begin(), file.end() - 1});
    EXPECT_EQ(logged("its checksum does not fit"), 5);
    // The good file still restores after all the refusals, so none of them leaves anything behind
    // that blocks it.
    replaceSave(file);
    reload();
    EXPECT_EQ(stage, 2);
}

// The level would never close such a quest, and the one whose name it took would be lost.
TEST_F(LevelSaveTest, AnOpenQuestMustBeOneOfTheLevelsOnce) {
    openQuests = {"Gate", "Door"};
    const Bytes file = saveWithProgress();
    for (const char* name : {"Xate", "Door"}) {
        SCOPED_TRACE(name);
        Bytes damaged = file;
        // Writes over the first name, behind the count and its length byte. Both names have four
        // letters like "Gate", so the length still fits, and "Door" now stands there twice.
        std::memcpy(&damaged[quests + 5], name, 4);
        Checksum::refresh(damaged);
        expectFreshStartFrom(damaged);
    }
    EXPECT_EQ(logged("an open quest is not one of the level's, or is there twice"), 2);
}

TEST_F(LevelSaveTest, MinusOneReadsAsNoElement) {
    const Bytes minusOne(4, 0xFF);
    BinaryReader reader(minusOne);
    EXPECT_FALSE(readElement(reader));
}

TEST_F(LevelSaveTest, FailedSaveSaysSoAndKeepsTheOldFile) {
    const Bytes file = saveWithProgress();
    // Fails in the middle of a save. The pause must get over that, report one error and leave the
    // file as it was.
    script.block = [](Archive&) { raiseAbsent(); };
    Runtime::pause(true);
    expectedErrors = 1;
    EXPECT_EQ(savedBytes(), file);

    script.block = {};
    eraseLevelSave(levelId);
    // A folder with something in it now stands at the save's own path, so no file can take its
    // place.
    Files::makeFolder(Files::join(levelSavePath(levelId), "in the way"));
    EXPECT_FALSE(saveLevel());
}

// As a limit on the size of files makes it, the disk fills up half-way through the write.
TEST_F(LevelSaveTest, AFullDiskIsReportedAndKeepsTheOldFile) {
    const Bytes file = saveWithProgress();
    stage = 1;
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Only the soft limit is lowered. An ordinary process could not raise the hard one again, and
    // later tests would keep it.
    const rlimit tight{file.size() / 2, usual.rlim_max};
    // Ignoring the signal makes the write return an error, where by default it would end the
    // process.
    const auto usualHandler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    EXPECT_FALSE(saveLevel());
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, usualHandler);
    EXPECT_EQ(logged("File write failed: " + levelSavePath(levelId)), 1);
    EXPECT_EQ(savedBytes(), file);
    // The half-written file must not be left lying about.
    EXPECT_FALSE(Files::exists(levelSavePath(levelId) + ".tmp"));
    reload();
    EXPECT_EQ(stage, 2);
}

TEST_F(LevelSaveTest, LevelWithoutARowCannotBeSaved) {
    levelId = 200;
    enterLevel("");
    EXPECT_FALSE(saveLevel());
    EXPECT_EQ(logged("This level can't be saved! 200"), 1);
    // Starting and running such a level must still work, though it has no save to restore.
    reload();
    step(3);
}

}  // namespace
}  // namespace vellaro
