/*
 * Records the callbacks of Witness components in one shared diary and compares the text with the
 * order expected. note() writes an entry and then lets interfere act, so a test can load, destroy
 * or fail in the middle of a callback. step() moves the frames on, and read() hands over the
 * entries since the last read. The two tests at the end watch routines instead, by frame numbers
 * and by errors.
 */
#include <functional>

#include "platform/core/content.h"
#include "platform/scene/description.h"
#include "platform/scene/routine.h"
#include "platform/scene/runtime.h"
#include "platform/scene/scenes.h"
#include "tests/support/runtime_test.h"

namespace vellaro {
namespace {

std::string diary;
// Called with each entry, to make something happen at that very moment.
std::function<void(const std::string&)> interfere;

// Writes "name.callback" into the diary.
struct Witness : Copied<Witness, Behaviour> {
    void note(const char* callback) {
        const std::string entry = object().name + '.' + callback;
        diary += (diary.empty() ? "" : " ") + entry;
        // Comes last, so that callbacks set off by the action are written after this entry.
        if (interfere) interfere(entry);
    }
    void onCreate() override { note("create"); }
    void onEnable() override { note("enable"); }
    void onStart() override { note("start"); }
    void onUpdate() override { note("update"); }
    void onLateUpdate() override { note("late"); }
    void onPause(bool) override { note("pause"); }
    void onQuit() override { note("quit"); }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }
};

const ComponentType witnessType{"Witness", addPlain<Witness>};

struct LifeCycleTest : RuntimeTest {
    LifeCycleTest() { diary.clear(); }
    // Runs before the base is torn down, so no leftover action answers callbacks from then on.
    ~LifeCycleTest() override { interfere = nullptr; }

    static std::string read() { return std::exchange(diary, {}); }
    static Witness& witness(const char* name, ObjectRef parent = {}) {
        return GameObject::create(name, parent).add<Witness>();
    }
    // A scene of one witness, which has the scene's name.
    static void provideScene(const std::string& name) {
        Content::provide("screens/" + name + ".lua",
                         "return {{name = '" + name + "', components = {{type = 'Witness'}}}}");
    }
    // Holds one action at a time: a new call replaces the last. The action fires whenever the
    // moment recurs.
    static void at(std::string moment, std::function<void()> action) {
        interfere = [=](const std::string& entry) {
            if (entry == moment) action();
        };
    }
};

TEST_F(LifeCycleTest, AllCreationsOfALoadPrecedeAnyStartAndQuittingPausesFirst) {
    provideScene("a");
    provideScene("b");
    // b is asked for while a is being created and still joins the same load: b.enable comes before
    // a.start.
    at("a.create", [] { Scenes::loadAdditive("b"); });
    Scenes::load("a");
    step();
    EXPECT_EQ(read(), "a.create a.enable b.create b.enable a.start b.start a.update b.update a.late b.late");
    Runtime::shutDown();
    EXPECT_EQ(read(), "a.pause b.pause a.quit b.quit a.disable a.destroy b.disable b.destroy");
}

TEST_F(LifeCycleTest, CreationWaitsForActivityAndHappensOnce) {
    GameObject& parent = GameObject::create("parent");
    parent.setActive(false);
    witness("a", parent);
    // Destroyed before it was ever active, so it writes nothing, not even destroy.
    witness("never", parent).object().destroy();
    step();
    EXPECT_EQ(read(), "");
    parent.setActive(true);
    // No a.pause is expected here, where the witness is enabled but not yet started, and the next
    // step still starts and updates it.
    Runtime::pause(true);
    step();
    parent.setActive(false);
    step();
    parent.setActive(true);
    step();
    EXPECT_EQ(read(), "a.create a.enable a.start a.update a.late a.disable a.enable a.update a.late");
}

TEST_F(LifeCycleTest, ACloneLivesALifeOfItsOwn) {
    GameObject& original = witness("a").object();
    step();
    read();
    // The copy is created and enabled inside clone(), still under the name a; the new name shows
    // from b.start on.
    original.clone().name = "b";
    step();
    EXPECT_EQ(read(), "a.create a.enable b.start a.update b.update a.late b.late");
}

TEST_F(LifeCycleTest, AnErrorEndsOnlyItsOwnCallback) {
    witness("a");
    witness("b");
    at("a.update", [] { GameObject::find("nobody")->destroy(); });
    step();
    EXPECT_THAT(read(), testing::EndsWith("a.update b.update a.late b.late"));
    expectedErrors = 1;
}

TEST_F(LifeCycleTest, AChildMayDestroyItsParentWhileItIsDestroyed) {
    const ObjectRef parent = witness("parent").object(), child = witness("child", parent).object();
    read();
    // The parent's destruction meets a child already on its way out, which gets no second disable;
    // its destroy comes last.
    at("child.disable", [=] { parent->destroy(); });
    child->destroy();
    step();
    EXPECT_EQ(read(), "child.disable parent.disable parent.destroy child.destroy");
    EXPECT_FALSE(parent || child);
}

TEST_F(LifeCycleTest, ASingleLoadWaitsForTheFrameToEndAndSparesSurvivors) {
    provideScene("skipped");
    provideScene("next");
    witness("old");
    const ObjectRef survivor = GameObject::create("survivor");
    survivor->survivesLoads = true;
    // Both loads wait for the frame's end, and the later replaces the earlier: skipped leaves no
    // entry.
    at("old.update", [] { Scenes::load("skipped"), Scenes::load("next"); });
    step(2);
    EXPECT_THAT(read(), testing::HasSubstr("old.update old.late old.disable old.destroy next.create"));
    EXPECT_TRUE(survivor);
    EXPECT_EQ(Scenes::active(), "next");
}

// The loop has no end of its own, so the routine lasts until its owner goes, and frames must live
// that long.
Routine recordFrames(std::vector<int64_t>* frames) {
    frames->push_back(Time::frameCount);
    co_await nextFrame();
    for (;;) {
        frames->push_back(Time::frameCount);
        co_await waitSeconds(0.5f);
    }
}

TEST_F(LifeCycleTest, ARoutineRunsAtOnceThenWaitsAndEndsWithItsOwner) {
    std::vector<int64_t> frames;
    Witness& owner = witness("a");
    owner.startRoutine(recordFrames(&frames));
    step(40);
    owner.object().destroy();
    step(40);
    // Half a second is 30 frames: 1 + 30 = 31. The next entry would be 61, but the owner is gone
    // after 40 steps.
    EXPECT_THAT(frames, testing::ElementsAre(0, 1, 31));
}

TEST_F(LifeCycleTest, ARoutineThatRaisesIsOver) {
    // The lambda itself is gone after this statement while its routine runs on, so it must not
    // capture anything.
    witness("a").startRoutine([]() -> Routine {
        co_await nextFrame();
        raiseAbsent();
    }());
    step(5);
    expectedErrors = 1;
}

}  // namespace
}  // namespace vellaro
