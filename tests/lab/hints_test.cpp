/*
 * Bakes hints from the vault's solution, ships them as content and watches them play. The walk is
 * recorded on one stage and the level is then opened afresh, so the hints play in a level where
 * nothing has been solved. A hint moves a hidden copy while the real level is switched off, so the
 * tests read the copy during a hint and the real elements after it.
 */
#include "lab/hints.h"

#include "engine/hints/walkthrough_system.h"
#include "frontend/in_game_widgets.h"
#include "lab/recording_writer.h"
#include "platform/core/content.h"
#include "platform/scene/mesh.h"
#include "tests/lab/vault_test.h"

namespace vellaro::Lab {
namespace {

using namespace ::testing;
using namespace CameraControls;

class HintsTest : public VaultTest {
protected:
    void bake(const std::string& text = solution) {
        bundle = recordHints(open(), Walkthrough::parse(text, "vault"));
        ship();
    }

    // What is provided is a copy of the bundle's bytes, so a test that changes an asset has to
    // ship again. Opening comes second, so that the level is entered with the new content.
    void ship() {
        Content::provide(HintBundle::pathOf(levelId), std::string(asText(bundle.bytes())));
        open().settle();
    }

    Bytes& asset(const char* quest) { return bundle.assets.at(HintBundle::assetName(levelId, quest)); }
    static GameObject& standIn(const char* name) { return *hiddenClone->child(name); }
    static float highlightOf(const char* name) {
        return standIn(name).get<MeshRenderer>()->currentMaterial().getFloat("_Highlight");
    }

    HintBundle bundle;
};

TEST_F(HintsTest, AHintShowsTheSolutionOnTheCopyAndLeavesTheGameAlone) {
    bake();
    float highestLever = 0, farthestFromLever = 0;
    watchHint(*stage, "Lever", [&] {
        EXPECT_FALSE(levelContainer->object().activeSelf());
        const float height = standIn("lever").position().y;
        // The finger is compared with the lever only while it is drawn, the lever is still at its
        // foot and the camera, coming from x = 0, has nearly reached camVault at x = 50. Later the
        // lever moves under the finger.
        if (height == 0 && InGameUI::pointer->color.a > 0 && mainCamera->object().position().x > 49) {
            const Vector2 finger = InGameUI::pointer->rect().screenPosition();
            farthestFromLever = std::max(farthestFromLever, distance(finger, pixelOf(standIn("lever").position())));
        }
        highestLever = std::max(highestLever, height);
    });
    EXPECT_FLOAT_EQ(highestLever, 3);
    // Above 0 proves that the comparison was made at least once, since the distance starts at 0.
    EXPECT_THAT(farthestFromLever, AllOf(Gt(0), Lt(30)));
    // The Code quest comes before Lever, so the copy already shows left as lit, at the 2 that init
    // asks for.
    EXPECT_FLOAT_EQ(highlightOf("left"), 2);

    int framesWithKeySelected = 0;
    watchHint(*stage, "Key", [&] {
        framesWithKeySelected +=
            walkthroughSelectedItem == 0 && inventorySlotPositionsWalkthrough[0]->children().size() == 1;
    });
    EXPECT_GT(framesWithKeySelected, 30);

    // An earlier quest's hint undoes what the later ones did to the copy.
    std::optional<float> firstHighlight;
    // value_or keeps the value of the first frame, before this hint's own tap on left can light it
    // again.
    watchHint(*stage, "Code", [&] { firstHighlight = firstHighlight.value_or(highlightOf("left")); });
    EXPECT_EQ(firstHighlight, 0);
    EXPECT_EQ(standIn("lever").position().y, 0);

    stage->settle();
    EXPECT_EQ(element("lever")->current, 0);
    EXPECT_FALSE(inventory[0]);
    EXPECT_TRUE(levelContainer->object().activeSelf());
    EXPECT_THAT(mainCamera->object().position(), IsNear(Vector3{0, 0, -20}, 0.1f));
}

TEST_F(HintsTest, WhatStandsStillHasNoKeysAndALongHintIsFittedIntoTheFormat) {
    std::string text = solution;
    // The added wait of 300 is by itself longer than the 256 that the recording has to stay below.
    bake(text.insert(text.find("tap zoom"), "wait 300\n"));

    const RecordingCompressed recording = RecordingCompressed::read(asset("Lever"));
    EXPECT_LT(recording.duration, 256);
    EXPECT_TRUE(std::ranges::is_sorted(recording.camera, {}, &CameraDataCompressed::timestamp));
    int keys = 0;
    for (const ObjectDataCompressed& tracks : recording.data) keys += tracks.position.size() + tracks.meta.size();
    EXPECT_THAT(keys, AllOf(Gt(3), Lt(30)));
}

TEST_F(HintsTest, ARecordingLoopsAndWhatItLacksIsSkipped) {
    bake();
    constexpr int unknownItem = 40;
    // The track runs from 0 to 10 in 2560 time units, 256 to the second. The first slot holds an
    // item that the level does not have, the second holds the key, and -1 leaves a slot empty.
    asset("Code") = writeRecording({.data = {{.position = {{{0, 0, 0}, 0}, {{10, 0, 0}, 2560}}}},
                                    .inventory = {ItemData::pack({unknownItem, 0, -1, -1, -1, -1}, -1, 0)},
                                    .duration = 10});
    ship();
    WalkthroughSystem::init(levelContainer, hiddenClone);
    EXPECT_EQ(playWalkthrough(), "Code");
    stage->run(13.5f);

    // After 13.5 s of a recording of 10 s the second round is 3.5 s old, and the track moves one
    // unit a second.
    EXPECT_NEAR(standIn("camMain").position().x, 3.5f, 1e-3f);
    EXPECT_THAT(inventorySlotPositionsWalkthrough[0]->children(), IsEmpty());
    EXPECT_THAT(inventorySlotPositionsWalkthrough[1]->children(), SizeIs(1));

    reload();
    EXPECT_FALSE(WalkthroughSystem::isPlaying());
}

TEST_F(HintsTest, AnUnreadableOrMissingRecordingPlaysNothingAndNotTheOneBefore) {
    bake();
    asset("Lever").resize(100);
    ship();
    WalkthroughSystem::init(levelContainer, hiddenClone);
    // A readable hint comes before each of the two bad ones, so a recording left over from it
    // would be noticed.
    for (const char* quest : {"Code", "Lever", "Code", "Unheard"}) {
        LevelBase::openQuests = {quest};
        EXPECT_EQ(playWalkthrough(), quest);
        EXPECT_EQ(WalkthroughSystem::isPlaying(), quest == std::string("Code")) << quest;
        EXPECT_NE(levelContainer->object().activeSelf(), WalkthroughSystem::isPlaying());
        closeWalkthrough();
    }
    EXPECT_THAT([&] { watchHint(*stage, "Unheard"); }, ThrowsMessage<Failure>(HasSubstr("has no hint")));
}

}  // namespace
}  // namespace vellaro::Lab
