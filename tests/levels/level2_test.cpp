#include <algorithm>
#include <bit>

#include "engine/camera_stack.h"
#include "engine/level_base.h"
#include "lab/eyes.h"
#include "lab/finger.h"
#include "levels/episode1/level2/objects.h"
#include "platform/core/log.h"
#include "tests/support/played_level.h"

namespace vellaro {
namespace {

using LevelBase::isQuestOpen, LevelBase::wasStamped;

// The items as the level numbers them.
enum Items { Key, Weight1, Weight2, Weight3, Weight4, Weight5, Weight6 };

int copiesHeld(int item) {
    return static_cast<int>(std::ranges::count_if(CameraControls::inventory,
                                                  [&](const auto& slot) { return slot && slot->itemId == item; }));
}

// The cut-away about to be shown or showing, if any.
ElementRef actionShown() {
    for (const auto& camera : {CameraControls::actionCameraSignal, CameraControls::actionCamera}) {
        if (camera) return camera->reference;
    }
    return {};
}

// A press where the thing is seen, whatever lies in front of it.
void pressWhereItShows(PlayedLevel& level, ElementRef element) {
    const auto pixel = Lab::screenPointOf(element);
    ASSERT_TRUE(pixel && Lab::onScreen(*pixel));
    Lab::Finger(level.stage).tap(*pixel);
    level.stage.settle();
}

// At the map table with its lid pushed off, the first weight lying in the socket of the bridge to the dais.
void openTheTable(PlayedLevel& level) {
    level.playUntil("CrossToTheLeft");
    level.play("tap tableZoom\n drag latch 0 3");
    ASSERT_TRUE(level["item_bp1"]->usable);
}

TEST(Level2, ElementsKeepTheirPlacesInTheRegistryAndTheListsTakeTheNumberedNames) {
    PlayedLevel level(2);
    PlayedLevel::expectRegistry(116, {{0, "camLeftPanelVia"},
                                      {3, "secretBridge.note3"},
                                      {25, "cb16"},
                                      {34, "item_bp6"},
                                      {90, "keyContainer.keyDoor.itemKey"},
                                      {97, "portalGate.portalEnergy"},
                                      {115, "pot8.pot8_3"}});
    using namespace LevelBase2;
    ASSERT_EQ(cbList.size(), 19);
    EXPECT_EQ(cbList[0]->name, "cb1");
    EXPECT_EQ(cbList[18]->name, "cb19");
    EXPECT_EQ(item_bpList[5]->name, "item_bp6") << "by its number, not its place";
    ASSERT_EQ(noteList.size(), 3);
    EXPECT_EQ(noteList[1]->name, "note2");
    EXPECT_EQ(aList[8]->name, "a9");
    EXPECT_EQ(potList[0]->name, "pot7");
}

// Weight 2 starts in the key's case and weight 1 under the table's lid, so the case is on its first step and the way
// to the dais is up; both came so without a cut-away.
TEST(Level2, AtTheStartTheCaseIsOnItsFirstStepAndTheBridgeToTheDaisStands) {
    PlayedLevel level(2);
    level.stage.settle();
    EXPECT_NEAR(level["keyDoor"]->current, 0.08f, 0.001f);
    EXPECT_EQ(level["a8"]->current, 1);
    for (const char* down : {"a1", "a2", "a4", "a9"}) EXPECT_EQ(level[down]->current, 0) << down;
    EXPECT_FALSE(actionShown());
}

// The pillar follows the number of weights on the bench; only six free the key, and one taken off binds it again.
TEST(Level2, TheKeyIsFreeOnlyWhileAllSixSocketsOfItsCaseAreFilled) {
    PlayedLevel level(2);
    level.playUntil("OpenBox");
    level.play("back to camInside\n tap tableZoom\n tap cb14 cb13\n back\n back\n tap cb8 cb9\n back\n tap rightPanel");
    level.play("use Weight1 cb1\n use Weight2 cb2\n use Weight3 cb3");
    EXPECT_NEAR(level["keyDoor"]->current, 0.2f * 0.8f, 0.001f);
    level.play("use Weight4 cb4\n use Weight5 cb5");
    EXPECT_FALSE(level["itemKey"]->usable);
    level.play("use Weight6 cb10");
    EXPECT_EQ(level["keyDoor"]->current, 1);
    EXPECT_TRUE(level["itemKey"]->usable);

    level.play("tap cb10");
    EXPECT_TRUE(PlayedLevel::holds(Weight6));
    EXPECT_FALSE(level["itemKey"]->usable);
    EXPECT_NEAR(level["keyDoor"]->current, 0.2f, 0.001f);
}

// Three bridges rise out of sight of the table: half a second after their weight goes in, with a cut-away that shows
// them. A bridge sinks when its weight is taken, without one, and shows again when it is put back.
TEST(Level2, AHiddenBridgeRisesLateWithACutAwayEachTimeAndSinksWithout) {
    PlayedLevel level(2);
    openTheTable(level);
    level.play("use Weight5 cb11 now");
    EXPECT_EQ(actionShown(), level["camOverview1"]);
    level.stage.run(0.4f);
    EXPECT_EQ(level["a1"]->current, 0);
    level.stage.settle();
    EXPECT_EQ(level["a1"]->current, 1);

    level.play("tap cb11 now");
    EXPECT_FALSE(actionShown());
    level.stage.settle();
    EXPECT_EQ(level["a1"]->current, 0);

    level.play("use Weight5 cb11 now");
    EXPECT_EQ(actionShown(), level["camOverview1"]);
    level.stage.settle();
    level.play("tap cb18\n use Weight1 cb12 now");
    EXPECT_EQ(actionShown(), level["camOverview2"]);
}

// A tap on a weight that lies in a socket reaches the socket, which gives the weight back: so it is a weight taken back
// from a socket, which the first quest asks for, and not one picked up from where it lay.
TEST(Level2, AWeightTappedWhereItLiesInASocketIsTakenBackByTheSocket) {
    PlayedLevel level(2);
    level.play("tap rightPanel");
    pressWhereItShows(level, level["item_bp2"]);
    EXPECT_TRUE(PlayedLevel::holds(Weight2));
    EXPECT_FALSE(isQuestOpen("CollectZeroBlock"));
    EXPECT_NEAR(level["keyDoor"]->current, 0, 0.001f) << "its socket is empty";
}

// The case's weight closes the first quest when it is first taken back, and no later taking back closes it again.
TEST(Level2, TheFirstQuestClosesOnceHoweverOftenTheCasesWeightIsTakenBack) {
    PlayedLevel level(2);
    int closings = 0;
    Log::Listener usual;
    usual = Log::setListener([&](Log::Level severity, std::string_view line) {
        closings += line == "CLOSED: CollectZeroBlock";
        if (usual) usual(severity, line);
    });
    level.play("tap rightPanel\n tap cb1\n use Weight2 cb2\n tap cb2\n use Weight2 cb1\n tap cb1");
    Log::setListener(usual);
    EXPECT_TRUE(PlayedLevel::holds(Weight2));
    EXPECT_EQ(closings, 1);
}

// A weight taken by a tap of its own from where it lies in a socket leaves that socket empty, so that the socket has
// nothing more to give and the weight is never held twice.
TEST(Level2, AWeightTakenByItsOwnTapFromASocketLeavesTheSocketEmpty) {
    PlayedLevel level(2);
    openTheTable(level);
    level.tapDirectly("item_bp1");
    level.stage.settle();
    EXPECT_EQ(copiesHeld(Weight1), 1);
    EXPECT_EQ(level["a8"]->current, 0);
    level.play("tap cb18");
    EXPECT_EQ(copiesHeld(Weight1), 1);
    EXPECT_FALSE(level["item_bp1"]->visible);
}

// The lid answers a push wherever it is taken hold of, not only at its knob: pushed away over the table from its far
// end, it slides off and frees the weight beneath.
TEST(Level2, TheTablesLidSlidesOffWhereverItIsPushed) {
    PlayedLevel level(2);
    level.playUntil("CrossToTheLeft");
    level.play("tap tableZoom");
    const auto farEnd = Lab::pixelOf(level["tableCover"]->gameObject->position() + Vector3{0, 1.5f, 0.9f});
    ASSERT_TRUE(farEnd && Lab::onScreen(*farEnd));
    Lab::Finger finger(level.stage);
    finger.press(*farEnd);
    finger.slide({*farEnd + Vector2{0, 380}});
    finger.release();
    level.stage.settle();
    EXPECT_TRUE(level["item_bp1"]->usable);
    EXPECT_EQ(level["tableCover"]->current, 1);
}

TEST(Level2, AFilledSocketRefusesTheWeightInHandAndKeepsItsOwn) {
    PlayedLevel level(2);
    openTheTable(level);
    level.play("use Weight5 cb18");
    EXPECT_TRUE(PlayedLevel::holds(Weight5));
    EXPECT_FALSE(PlayedLevel::holds(Weight1));
    EXPECT_EQ(level["a8"]->current, 1);
}

// Four weights round the page start a second's wait; saved and restored meanwhile, the wait goes on from where it
// was and runs out although the weights are taken off again.
TEST(Level2, TheSecretsWaitOutlastsARestoreAndTheWeightsLeaving) {
    PlayedLevel level(2);
    level.playThrough("CrossToTheRight");
    level.play("back to camInside\n tap tableZoom\n tap cb14 cb15 cb16");
    level.play("use Weight1 cb11\n use Weight4 cb12\n use Weight5 cb17\n use Weight6 cb19 now");
    level.stage.run(0.3f);
    level.stage.reopen();
    level.stage.run(0.1f);
    EXPECT_FALSE(wasStamped(level["secretBridge"]));
    level.play("tap cb11 now\n tap cb12 now\n tap cb17 now\n tap cb19 now");
    EXPECT_TRUE(PlayedLevel::holds(Weight6)) << "the sockets kept their weights through the restore";
    level.stage.run(1);
    EXPECT_TRUE(wasStamped(level["secretBridge"]));
    EXPECT_TRUE(level["note3"]->usable);
}

TEST(Level2, ARestoredOpenPortalHasItsParticles) {
    PlayedLevel level(2);
    EXPECT_FALSE(LevelBase::portalParticles->activeInHierarchy());
    level.playThrough("CrossToTheGate");
    EXPECT_TRUE(LevelBase::portalParticles->activeInHierarchy());
    level.resume();
    EXPECT_TRUE(LevelBase::portalParticles->activeInHierarchy());
    EXPECT_TRUE(level["portal"]->usable);
}

// The block: whether the player has been in (one byte), the weight in each of the 19 sockets, and the secret's timer.
TEST(Level2, ADamagedBlockStartsTheLevelAfresh) {
    PlayedLevel level(2);
    level.stage.run(1);
    constexpr int count = 1, firstSlot = 5, timer = 5 + 19 * 4;
    const auto slot = [](int j) { return firstSlot + 4 * j; };
    EXPECT_FALSE(level.refusesSaveWith(slot(3), 4));
    EXPECT_FALSE(level.refusesSaveWith(timer, std::bit_cast<int>(-2.0f)));
    // One socket fewer, with what would then be read as the timer a time that could stand.
    EXPECT_TRUE(level.refusesSaveWith({{count, 18}, {slot(18), std::bit_cast<int>(0.0f)}}));
    EXPECT_TRUE(level.refusesSaveWith(slot(3), 6)) << "there are six weights";
    EXPECT_TRUE(level.refusesSaveWith(slot(3), -2));
    EXPECT_TRUE(level.refusesSaveWith(slot(3), 1)) << "weight 1 lies in the case already";
    EXPECT_TRUE(level.refusesSaveWith(timer, std::bit_cast<int>(-0.5f)));
    EXPECT_TRUE(level.refusesSaveWith(timer, 0x7FC00000)) << "no number";
}

}  // namespace
}  // namespace vellaro
