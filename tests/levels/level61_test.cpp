#include <bit>

#include "engine/camera_stack.h"
#include "engine/inventory.h"
#include "engine/level_base.h"
#include "engine/level_flow.h"
#include "lab/finger.h"
#include "levels/common/refusal.h"
#include "platform/scene/camera.h"
#include "platform/scene/mesh.h"
#include "tests/support/played_level.h"

namespace vellaro {
namespace {

using LevelBase::isQuestOpen;
using LevelBase::wasStamped;

Vector2 pixelOf(ElementRef element) { return Camera::main()->worldToScreen(element->gameObject->position()).xy(); }

float boardDistance(ElementRef a, ElementRef b) {
    return distance(a->gameObject->localPosition(), b->gameObject->localPosition());
}

bool shows(ElementRef piece) { return piece->gameObject->get<MeshRenderer>()->enabled(); }

// Which of a dial's seven pieces show, from the first.
std::string piecesOf(const PlayedLevel& level, char dial) {
    std::string pieces;
    for (int k = 1; k <= 7; ++k) pieces += shows(level[std::string(1, dial) + std::to_string(k)]) ? '#' : '.';
    return pieces;
}

bool portalEffectShows() {
    return CameraControls::levelContainer->object().descendant("portalV3Effect")->activeInHierarchy();
}

TEST(Level61, EitherKeyFitsEitherPlaceAndTheDoorOpensOnceBothHaveTurned) {
    PlayedLevel level(61);
    level.playThrough("GetKeyRight");
    level.play("back to camMain\n tap middleStartZoom\n use KeyRight leftPlacement");
    EXPECT_TRUE(level["leftTopPlaced"]->visible);
    EXPECT_FALSE(wasStamped(level["leftTopPlaced"])) << "one key alone does not turn";

    level.play("use KeyLeft rightPlacement");
    EXPECT_TRUE(wasStamped(level["leftTopPlaced"]) && wasStamped(level["rightTopPlaced"]));
    EXPECT_TRUE(wasStamped(level["doorMainPart1"]));
    EXPECT_FALSE(level["leftPlacement"]->usable || level["rightPlacement"]->usable);
}

TEST(Level61, ALeftBarMovesOnlyOnceTheBarBeforeItIsOutAndGoesOnFromAFifthOfItsWay) {
    PlayedLevel level(61);
    level.play("look 1 0\n tap leftStartZoom\n drag leftPuzzleMover2 0 1.5");
    EXPECT_EQ(level["leftPuzzleMover2"]->current, 0) << "the top bar holds it";

    level.play("drag leftPuzzleMover1 -0.3 0");
    EXPECT_NEAR(level["leftPuzzleMover1"]->current, 0.15f, 0.01f);
    EXPECT_FALSE(wasStamped(level["leftPuzzleMover1"]));
    level.play("drag leftPuzzleMover1 -0.2 0");
    EXPECT_EQ(level["leftPuzzleMover1"]->current, 1);
    EXPECT_FALSE(level["leftPuzzleMover1"]->usable);

    level.play("drag leftPuzzleMover2 0 1.5\n drag leftPuzzleMover3 1.5 0");
    EXPECT_FALSE(level["item_keyLeft"]->usable);
    level.play("drag leftPuzzleMover4 0 -1.5");
    EXPECT_TRUE(level["item_keyLeft"]->usable);
}

TEST(Level61, TheRightKeyIsTakenOnlyAtTheEndOfItsGrooveAndThenTheBoardLetsGo) {
    PlayedLevel level(61);
    // Both sliders start on their first nodes.
    EXPECT_LT(boardDistance(level["item_keyRight"], level["empRight1"]), 1e-4f);
    EXPECT_LT(boardDistance(level["triangle"], level["empSoj1"]), 1e-4f);
    level.play("look -1 0\n tap rightStartZoom\n tap item_keyRight");
    EXPECT_FALSE(CameraControls::inventory[0]);

    // A handle sinks in while it is held, and comes back out when it is let go.
    level.play("hold rightNagni2 1 now");
    EXPECT_GT(level["rightNagni2"]->current, 0.8f);
    level.play("wait 1");
    EXPECT_FLOAT_EQ(level["rightNagni2"]->current, 0);

    level.play("hold rightNagni2 4\n tap item_keyRight");
    EXPECT_TRUE(CameraControls::inventory[0]);
    EXPECT_FALSE(isQuestOpen("GetKeyRight"));
    for (const char* handle : {"rightNagni1", "rightNagni2", "rightNagni3", "rightNagni4"})
        EXPECT_FALSE(level[handle]->usable) << handle;
}

// A dial let go of before 0.6 stays where it was; its pieces go as it passes each seventh of its turn.
TEST(Level61, ADialsPiecesGoAsItTurnsAndStayGoneAfterARestore) {
    PlayedLevel level(61);
    level.playUntil("OpenDoor");
    level.play("back to camMain\n tap middleStartZoom\n use KeyLeft leftPlacement\n use KeyRight rightPlacement");
    level.play("turn m7Zoom -0.4 about m1");
    EXPECT_NEAR(level["m1"]->current, 0.4f, 0.01f);
    EXPECT_FALSE(wasStamped(level["m1"]));
    EXPECT_EQ(piecesOf(level, 'm'), "..#####");

    level.resume();
    EXPECT_EQ(piecesOf(level, 'm'), "..#####");
    EXPECT_EQ(piecesOf(level, 's'), "#######");

    level.play("turn m7Zoom -0.3 about m1\n turn s7 -0.7 about s1\n turn t7 -0.7 about t1");
    EXPECT_TRUE(wasStamped(level["triangleDoor"]));
    EXPECT_FALSE(isQuestOpen("OpenDoor"));
    level.resume();
    for (const char dial : {'m', 's', 't'}) EXPECT_EQ(piecesOf(level, dial), "......#") << dial;
}

// A board that still held the triangle at the end of its groove would roll it back under a handle that was pressed
// before it arrived, and that handle and the others no longer work by then.
TEST(Level61, TheTriangleStaysAtTheEndOfItsGrooveWhenItArrivesUnderAHeldHandle) {
    PlayedLevel level(61);
    level.playUntil("GetTriangle");
    level.play("tap middleGoZoom\n tap goSojenicaZoom");
    for (const char* handle : {"1 3", "2 4", "3 3", "4 3", "3 3", "2 3", "3 3", "4 4"})
        level.play(std::string("hold sojenicaHandle") + handle);
    const ElementRef triangle = level["triangle"], end = level["empSoj10"];

    // Let go of the upward handle just short of the end, and at once hold the downward one, which sends the triangle
    // back once the board has swung over.
    Lab::Finger finger(level.stage);
    finger.press(pixelOf(level["sojenicaHandle1"]));
    ASSERT_TRUE(level.stage.runUntil([&] { return boardDistance(triangle, end) < 0.02f; }, 4));
    finger.release();
    finger.press(pixelOf(level["sojenicaHandle3"]));
    level.stage.run(1.5f);
    finger.release();
    level.stage.settle();

    EXPECT_LT(boardDistance(triangle, end), 0.01f);
    EXPECT_TRUE(level["item_triAnimated"]->visible);
    level.play("tap item_triAnimated");
    EXPECT_FALSE(isQuestOpen("GetTriangle"));
}

TEST(Level61, ADominoIsNotRaisedAgainstOneThatLiesOnItAndTheLastRisesFirst) {
    PlayedLevel level(61);
    level.playUntil("SetDominos");
    level.play("back to camMiddleChoose\n look 2.2 0\n tap goLeftZoom\n look 1.2 0\n tap gravPuzzleZoom");
    EXPECT_EQ(level["gravPuz1"]->current, 0);
    EXPECT_EQ(level["gravPuz2"]->current, 0.13f);

    refusedAt = -1;
    level.play("drag gravPuz1 5/3 0\n drag gravPuz3 1.25 0");
    EXPECT_EQ(level["gravPuz1"]->current, 0);
    EXPECT_EQ(level["gravPuz3"]->current, 0.13f);
    EXPECT_GE(refusedAt, 0) << "a domino held down by another knocks against it";
    refusedAt = -1;
    level.play("drag gravPuz4 1.25 0");
    EXPECT_LT(refusedAt, 0);
    EXPECT_EQ(level["gravPuz4"]->current, 0.5f);
    EXPECT_GT(level["gravPuz4"]->gameObject->up().y, 0.9999f) << "it stands upright";
}

// From the start, where they all lie to the left: the pattern first, and the bridge after.
TEST(Level61, TheSecretPatternWorksBeforeTheDominoesAreSolvedAndDoesNotSolveThem) {
    PlayedLevel level(61);
    level.playUntil("SetDominos");
    level.play("back to camMiddleChoose\n look 2.2 0\n tap goLeftZoom\n look 1.2 0\n tap gravPuzzleZoom");
    level.play("drag gravPuz4 1.25 0\n drag gravPuz3 1.25 0\n drag gravPuz2 1.25 0\n drag gravPuz4 0.5 0");
    EXPECT_EQ(level["gravPuz4"]->current, 1);
    EXPECT_TRUE(level["note3"]->usable);
    EXPECT_FALSE(wasStamped(level["bridgeKeyPortal"]));

    level.play("drag gravPuz4 -1.67 0\n drag gravPuz1 5/3 0");
    EXPECT_TRUE(wasStamped(level["bridgeKeyPortal"]));
    EXPECT_FALSE(isQuestOpen("SetDominos"));
}

// The far sides of both chasms are seen, and may be tapped, before their bridges are there.
TEST(Level61, ATapAcrossAChasmWithNoBridgeKnocksAndGoesNowhere) {
    PlayedLevel level(61);
    level.playUntil("SetDominos");
    refusedAt = -1;
    level.play(
        "back to camMiddleChoose\n look 2.2 0\n tap goLeftZoom\n tap portalKeyPuzzleZoom\n expect view "
        "camChooseGravPuzzle");
    EXPECT_GE(refusedAt, 0) << "the portal key's island, before the dominoes stand";

    refusedAt = -1;
    level.play("back to camMiddleChoose\n look -2.2 0\n tap goRightZoom\n tap portalZoom\n expect view camRightBridge");
    EXPECT_GE(refusedAt, 0) << "the portal's island, before the triangle is in its socket";

    refusedAt = -1;
    level.play("use Triangle trianglePlace\n tap portalZoom\n expect view camPortal");
    EXPECT_LT(refusedAt, 0) << "once its bridge is up the way is open";
}

TEST(Level61, ARestoredPortalWithItsKeyInShowsItsEffect) {
    PlayedLevel level(61);
    EXPECT_FALSE(portalEffectShows());
    level.playThrough("UseTriangleAndPortalKey");
    level.resume();
    EXPECT_TRUE(portalEffectShows());
}

// The block is the portal's flag (offset 0), then the right board's record (1) and the second board's (111). In a
// record the first handle is at 8 and the slider's state at 32; the node that the slider last reached follows the two
// crossings of the right board at 80, and the nine of the second board at 220, and the tilts and the board's rest come
// after it.
TEST(Level61, ABoardStateThatPlayCannotReachMakesTheSaveUnreadable) {
    const struct {
        const char* what;
        int offset;
        int value;
    } faults[] = {
        {"a slider that is neither on a node nor between two", 1 + 32, 3},
        {"the key past the last node of its groove", 1 + 80, 2},
        {"the triangle past the last node of its groove", 111 + 220, 9},
        {"a board tilted further than it goes", 111 + 224, std::bit_cast<int>(16.0f)},
        {"a board that rests turned otherwise", 1 + 92, std::bit_cast<int>(0.6f)},
        {"a board of other handles", 1 + 8, 0},
    };
    PlayedLevel level(61);
    level.playThrough("GetKeyLeft");
    EXPECT_FALSE(level.refusesSaveWith(111 + 220, 8));
    for (const auto& fault : faults) EXPECT_TRUE(level.refusesSaveWith(fault.offset, fault.value)) << fault.what;
}

}  // namespace
}  // namespace vellaro
