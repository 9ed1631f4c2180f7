/*
 * Checks two ways that stay shut until the same door moves, one opening at once and the other only
 * when the door has stopped. The fixture starts the level in its constructor and passes each Up
 * event to followZooms. The test then sets the door going and tells from the current camera which
 * way let the tap through.
 */
#include "levels/common/navigation.h"

#include "engine/level_base.h"
#include "tests/support/level_test.h"

namespace vellaro {
namespace {

using namespace LevelBase;
using enum InteractionEventType;

struct GatedZoomTest : LevelTest {
    ObjectTable objects;
    const SceneElement camMain{objects, "camMain"}, door{objects, "door"}, hall{objects, "hall"};
    const SceneElement tower{objects, "tower"}, camHall{objects, "camHall"}, camTower{objects, "camTower"};
    // The hall opens as soon as the door is set going, the tower only once the door stands open.
    const GatedZoom zooms[2] = {{{hall, camHall}, door}, {{tower, camTower}, door, true}};

    GatedZoomTest() {
        script.objects = &objects;
        script.processEvent = [this](InteractionEventType type) {
            if (type == Up) followZooms(zooms);
        };
        startLevel(R"(
            thing "door" { at = {0, -6, 0}, frames = { {0, -6, 0}, {0, -8, 0} } },
            thing "hall" { at = {-5, 0, 0} }, thing "tower" { at = {5, 0, 0} },
            view "camHall" { at = {-5, 0, -10} }, view "camTower" { at = {5, 0, -10} })");
    }

    void tapAndSettle(ElementRef target) {
        tap(target);
        settle();
    }
};

TEST_F(GatedZoomTest, AWayLeadsOnOnceItsOpenerIsSetGoingOrWithWhenStillOnceItHasStopped) {
    for (const ElementRef target : {hall.get(), tower.get()}) {
        tapAndSettle(target);
        EXPECT_TRUE(isAt(camMain)) << "nothing opens either way before the door moves";
    }
    // The tower is tapped first, while the door is still moving; after the settling that follows,
    // the door might already have stopped.
    stampNow(door, 1, 0.5f);
    tapAndSettle(tower);
    EXPECT_TRUE(isAt(camMain)) << "the tower waits for the door to stop";
    tapAndSettle(hall);
    EXPECT_TRUE(isAt(camHall));

    // Goes back to the main view, from which the tower is tapped, and then runs long enough to
    // outlast the door's move.
    CameraControls::popCamera();
    settle();
    run(2);
    tapAndSettle(tower);
    EXPECT_TRUE(isAt(camTower));
}

}  // namespace
}  // namespace vellaro
