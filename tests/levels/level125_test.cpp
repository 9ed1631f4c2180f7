/*
 * Plays level 125 and checks its state, its saves and its rendered pictures. The cube tests read
 * marks from the inventory before and after a restore, while the picture tests capture the screen
 * offscreen and compare pixels at or around the place where the viewer's lens is projected.
 * Captures depend on where the main camera stands at that moment, so each one has to be taken
 * before the next step moves it. The lab's tools drive and measure the drag of the telescope's
 * ball.
 */
#include "engine/level_base.h"
#include "engine/level_flow.h"
#include "lab/feel.h"
#include "lab/player.h"
#include "lab/viewpoints.h"
#include "platform/core/stream.h"
#include "platform/render/offscreen.h"
#include "platform/scene/mesh.h"
#include "tests/support/played_level.h"
#include "tests/support/runtime_test.h"

namespace vellaro {
namespace {

const auto& script() { return CameraControls::levelDelegates[125 - 1]; }

// The marks on the only cube in the inventory.
std::string heldMarks() {
    // Marks are appended for each matching cube, nine characters apiece. An empty result means
    // that no cube is held, and two held cubes would give eighteen characters, so a comparison
    // with nine also checks that there is exactly one.
    std::string marks;
    for (const auto& item : CameraControls::inventory) {
        if (!item || item->sceneItem->shortName() != "CubeKeyPlaced") continue;
        for (int k = 0; k < 9; ++k)
            marks += item->gameObject->child("CubeCode_" + std::to_string(k))->activeSelf() ? '#' : '.';
    }
    return marks;
}

TEST(Level125, AHeldCubeKeepsItsMarksThroughARestoreAndAWrongSlot) {
    PlayedLevel level(125);
    level.playThrough("MakeCube2-PlaceCube2");
    level.play(
        "back\n tap Temple1PrinterZoom\n use Cube3 PrinterCubeBase\n tap PrinterButton_0 PrinterButtonPrint "
        "CubeKeyPlaced");
    // Marks 1, 3, 5, 7 and 8 are on, counted from 0.
    ASSERT_EQ(heldMarks(), ".#.#.#.##");
    // A print without a cube changes the marks of the one that held cubes are copied from.
    level.play("tap PrinterButton_1 PrinterButtonPrint");
    level.resume();
    level.play("wait 1");
    EXPECT_EQ(heldMarks(), ".#.#.#.##");

    level.play("back\n tap Temple1TeleCtrlZoom\n use Cube3 TeleCtrl4Target");
    EXPECT_FALSE(level["Platoe4Zoom"]->usable);
    // Taking the cube back out of the wrong slot must return the same marks, not those of the cube
    // it was copied from.
    level.play("tap Teleport4KeyPlaced");
    EXPECT_EQ(heldMarks(), ".#.#.#.##");
}

TEST(Level125, APartnerOnAnotherPanelIsIgnored) {
    PlayedLevel level(125);
    level.playThrough("SolveTemple3Puzzle1");
    level.play("tap T3P1Tile_4");
    const Vector3 place = level["T3P2Tile_3"]->gameObject->position();
    // Marks the other panel's tile as focused by hand and passes the release straight to the
    // level's script, so the script itself has to tell the panels apart. The tile picked before
    // must stay picked, with its current at 1.
    level["T3P2Tile_3"]->focused = true;
    script().processEvent(InteractionEventType::Up);
    level.play("wait 1");
    EXPECT_EQ(level["T3P2Tile_3"]->gameObject->position(), place);
    EXPECT_EQ(level["T3P1Tile_4"]->current, 1);
}

TEST(Level125, TheViewerShowsWhatTheTelescopeSeesInTheLevelAndInItsHints) {
    PlayedLevel level(125);
    for (const GameObject* root : {&CameraControls::levelContainer->object(), CameraControls::hiddenClone.get()}) {
        const auto target = root->child("camTelescope")->get<Camera>()->target;
        // Without a target, two empty textures would compare equal below and the test would pass
        // for nothing.
        ASSERT_TRUE(target);
        EXPECT_EQ(root->descendant("TelescopeViewer")->get<MeshRenderer>()->currentMaterial().texture, target);
    }
}

// The colour in the middle of the viewer's lens, as the screen shows it now.
Vector3 lensMiddle() {
    const Vector3 lens = CameraControls::levelContainer->object().descendant("TelescopeViewer")->position();
    const auto picture = Offscreen::captureScreen();
    const Vector2 pixel = Camera::main()->worldToScreen(lens).xy();
    // Pixels lie row by row, so the index is the row times the width plus the column. In a picture
    // 1280 wide, the point (100.7, 50.2) is cut to column 100 and row 50, which gives 64100.
    const Color color = picture->pixels.at(static_cast<int>(pixel.y) * picture->width + static_cast<int>(pixel.x));
    return {color.r, color.g, color.b};
}

TEST(Level125, TheLabsPictureOfTheViewerShowsWhatAPlayerThereSees) {
    PlayedLevel level(125);
    const auto views = Lab::viewpoints();
    const auto viewer = std::ranges::find(views, "camTelescopeViewer", &Lab::View::name);
    // The iterator is dereferenced below, so a missing viewpoint has to stop the test here.
    ASSERT_NE(viewer, views.end());
    // As the lab draws a viewpoint: the camera goes there, and the player stays at the start.
    CameraControls::mainCamera->object().setPosition(viewer->pose.position);
    CameraControls::mainCamera->object().setRotation(viewer->pose.rotation);
    // Has to be captured before the play below moves the camera. The second call projects the lens
    // anew from the player's own view.
    const Vector3 drawn = lensMiddle();

    level.playUntil("MountainScan-MakeCube1-PlaceCube1");
    level.play("tap TelescopeViewerZoom");
    EXPECT_THAT(lensMiddle(), IsNear(drawn, 0.02f));
}

// How far the picture around that pixel moved from one capture to the next: right and up positive, in pixels.
Vector2 shiftAround(const Texture& before, const Texture& after, Vector2 middle) {
    // Tries each displacement up to 60 pixels either way, in steps of 2, on a square that reaches
    // 90 pixels from the middle and is sampled at every third pixel. The middle therefore has to
    // lie at least 150 pixels from each edge, and the result is exact only to the step.
    constexpr int half = 90, reach = 60, stride = 3;
    const auto at = [](const Texture& picture, int x, int y) { return picture.pixels.at(y * picture.width + x); };
    const int x0 = static_cast<int>(middle.x), y0 = static_cast<int>(middle.y);
    Vector2 best;
    long leastDifference = std::numeric_limits<long>::max();
    for (int dy = -reach; dy <= reach; dy += 2) {
        for (int dx = -reach; dx <= reach; dx += 2) {
            long difference = 0;
            for (int y = y0 - half; y <= y0 + half; y += stride) {
                for (int x = x0 - half; x <= x0 + half; x += stride) {
                    // The later picture is read at the displaced point, so the best match says
                    // where the detail went: a spot that moved from x = 400 to 376 matches at dx =
                    // -24.
                    const Color32 a = at(before, x, y), b = at(after, x + dx, y + dy);
                    difference += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
                }
            }
            // Only a smaller difference replaces the best one, so the first of equal matches
            // stays. Two pictures of one flat colour would give (-60, -60), where the search
            // begins.
            if (difference < leastDifference) leastDifference = difference, best = {float(dx), float(dy)};
        }
    }
    return best;
}

TEST(Level125, TheBallRollsWithTheFingerAndTheTelescopeTurnsTheWayItRolls) {
    PlayedLevel level(125);
    level.playUntil("MountainScan-MakeCube1-PlaceCube1");
    level.play("tap TelescopeViewerZoom");
    const Vector3 lens = CameraControls::levelContainer->object().descendant("TelescopeViewer")->position();
    const Vector2 middle = Camera::main()->worldToScreen(lens).xy();
    const auto before = Offscreen::captureScreen();

    const Lab::Step drag = Lab::Walkthrough::parse("aside\n drag TelescopeSphere 0.5 0.3", "test").blocks[0].steps[0];
    Lab::Feel feel(level.stage);
    // Measuring starts before the drag and ends only after the stage has settled, so the roll that
    // follows the release belongs to the gesture too.
    feel.begin(drag);
    Lab::Player(level.stage).perform(drag);
    level.stage.settle();
    feel.end();
    ASSERT_EQ(feel.gestures().size(), 1u);
    EXPECT_GT(feel.gestures()[0].gain, 0.15f);
    EXPECT_LT(std::abs(feel.gestures()[0].aside), 0.15f);

    // The telescope turns right and up, so that the mountain moves left and down in its picture.
    const Vector2 shift = shiftAround(*before, *Offscreen::captureScreen(), middle);
    EXPECT_LT(shift.x, -20);
    EXPECT_LT(shift.y, -10);
}

TEST(Level125, TheFadeOfAJumpCoversTheItemsToo) {
    PlayedLevel level(125);
    level.playThrough("GetCubes");
    // From the first platform to the landing.
    level.play("back\n back now\n wait 0.5 now");
    // With an empty inventory there would be no item for the fade to cover.
    ASSERT_TRUE(std::ranges::any_of(CameraControls::inventory, [](const auto& item) { return item.has_value(); }));
    const auto picture = Offscreen::captureScreen();
    // The picture is covered when each pixel equals the first one, whatever colour that is. The
    // signed size matches the signed result of count.
    EXPECT_EQ(std::ranges::count(picture->pixels, picture->pixels.front()), std::ssize(picture->pixels));
}

TEST(Level125, ValuesOutOfRangeMakeTheSaveUnreadable) {
    const struct {
        const char* what;
        int offset, value;
    } faults[] = {
        {"a cube's mark", 11, 2},
        {"the cube on the printer", 127, 4},
        {"the cube in a slot", 135, 3},
        {"a prism's level", 171, 4},
        {"a selection that is no tile", 287, 0},
        {"two tiles on a place", 331, 1},
        {"a pad that leads to no platform", 461, 0},
    };
    PlayedLevel level(125);
    BinaryWriter writer;
    script().save(writer);
    EXPECT_EQ(writer.bytes().size(), 473u);
    // The highest level that a prism accepts here, one below the refused 4 in the table.
    EXPECT_FALSE(level.refusesSaveWith(171, 3));
    for (const auto& fault : faults) EXPECT_TRUE(level.refusesSaveWith(fault.offset, fault.value)) << fault.what;
}

}  // namespace
}  // namespace vellaro
