/*
 * Scripts the level that the lab's tests play. Opening it enters the scene and runs init; after
 * that a lifted finger goes to processTap and a pull to processDrag. Each quest gives access to
 * the next: left and then right free the zoom, the zoom leads to the lever, the lever uncovers the
 * key, and the key in the lock frees the portal. A walk needs the stage that open made.
 */
#include "tests/lab/vault_test.h"

namespace vellaro::Lab {
namespace {

using namespace CameraControls;
using namespace LevelBase;

constexpr int firstLevelOfCampaign = 111;
constexpr int keyItem = 0;

constexpr const char* vault = R"(
  thing "left" { at = {-3, 4, 0}, size = 2 }, thing "right" { at = {3, 4, 0}, size = 2 },
  thing "note1" { at = {-6, -4, 0} }, thing "lock" { at = {0, -4, 0} }, thing "portal" { at = {6, -4, 0}, size = 2 },
  thing "zoom" { at = {0, 9, 0}, size = 2 },
  view "camVault" { at = {50, 0, -10}, groups = {2} },
  thing "lever" { at = {48, 0, 0}, groups = {2}, frames = { {48, 0, 0}, {48, 3, 0} } },
  thing "key" { at = {52, 0, 0}, groups = {2} },
)";

}  // namespace

VaultTest::VaultTest() {
    levelId = firstLevelOfCampaign;
    script.init = [this] { init(); };
    script.processEvent = [this](InteractionEventType type) {
        if (type == InteractionEventType::Up) processTap();
        if (type <= InteractionEventType::DragEnd) processDrag(type == InteractionEventType::DragEnd);
        // The test's own part runs last, so it sees and can override what the vault has just set.
        if (alsoProcess) alsoProcess(type);
    };
    script.block = [this](Archive& archive) {
        // Without this the code is back at 0 after a restore, and right no longer solves anything.
        if (savesCode) archive(entered_);
    };
}

void VaultTest::init() {
    entered_ = 0;
    initQuests({"Code", "Lever", "Key"});
    initItems(List<ItemDefinition>{{"Key", element("key")}});
    element("zoom")->usable = element("portal")->usable = element("key")->visible = false;
    element("left")->animateMaterialTo = 2;
    if (alsoInit) alsoInit();
}

void VaultTest::processTap() {
    if (element("left")->focused) {
        entered_ = 1;
        stampNow(element("left"), 4);
    }
    // Pressed before left, right finds 0 here and does nothing.
    if (element("right")->focused && entered_ == 1) {
        element("zoom")->usable = true;
        solveQuest("Code");
    }
    if (element("zoom")->focused) pushCamera(element("camVault"));
    if (element("key")->focused) takeItem(keyItem);
    if (element("lock")->hit && usingItem(keyItem)) {
        removeUsedItem();
        element("portal")->usable = true;
        solveQuest("Key");
    }
    if (element("portal")->focused) finishLevel({});
}

void VaultTest::processDrag(bool commit) {
    if (!element("lever")->focused) return;
    stateOffset(element("lever"), -difference.y, commit);
    // Reads the committed value, so a pull that is let go at 0.4 leaves the key hidden.
    if (element("lever")->commited < 1) return;
    element("key")->visible = true;
    solveQuest("Lever");
}

Stage& VaultTest::open(const std::string& moreObjects) {
    // The old stage has to go before the next scene is entered; emplace alone would keep it alive
    // until after enterLevel.
    stage.reset();
    // The vault's list ends in a comma, so more objects can simply be appended.
    enterLevel(vault + moreObjects);
    stage.emplace(StageOptions{}).open("Fixture");
    return *stage;
}

std::string VaultTest::walk(const std::string& text, bool resumes) {
    try {
        const Walkthrough walkthrough = Walkthrough::parse(text, "vault");
        Walk walk(*stage, walkthrough);
        walk.resumes = resumes;
        return walk.play().summary();
    } catch (const Failure& failure) {
        // A fault found while parsing ends up here too; exceptions of other types pass through to
        // the test.
        return failure.what();
    }
}

}  // namespace vellaro::Lab
