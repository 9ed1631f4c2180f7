// The board of ten key slots. All keys are alike: a slot holds one or not, and each frame the board's keys are compared
// with five patterns, which open the three temple doors, the door of the gate key's room and the cover of the third
// note. A door once open stays open, and the board stays live, so the same keys serve every pattern in turn.
#include "levels/episode2/level34/script.h"

namespace vellaro::Level34 {
namespace {

// Slots 1 to 10, from the left.
constexpr Slots leftDoorCorrect{0, 0, 0, 1, 0, 0, 1, 1, 0, 0};
constexpr Slots rightDoorCorrect{0, 0, 1, 0, 0, 1, 0, 0, 1, 1};
constexpr Slots middleDoorCorrect{1, 1, 1, 1, 1, 0, 0, 0, 0, 0};
constexpr Slots portalKeyDoorCorrect{0, 0, 1, 1, 1, 0, 1, 1, 0, 1};
constexpr Slots secretCorrect{1, 1, 1, 0, 1, 1, 0, 0, 1, 1};

// A door that a pattern opens: the view of it opening, its sand, and what it opens the way to.
struct PatternDoor {
    const Slots& pattern;
    SceneElement camera, door;
    Handle<ParticleSystem> Effects::*sand;
    const char* quest;
    SceneElement way;
};
const PatternDoor patternDoors[] = {
    {leftDoorCorrect, camLeftTempleFrontAction, doorLeftTemple, &Effects::pParticlesSand2, nullptr,
     leftTempleZoomInside},
    {rightDoorCorrect, camRightTempleFrontAction, doorRightTemple, &Effects::pParticlesSand3, nullptr,
     rightTempleZoomInside},
    {middleDoorCorrect, camCenterTempleFrontAction, doorMiddleTemple, &Effects::pParticlesSand1, "OpenMiddleGate",
     centerTempleZoomGoInside},
    {portalKeyDoorCorrect,
     camGoingUpstairsLeftTempleFourAction,
     doorLeftTempleUpstairs,
     nullptr,
     "OpenPortalKeyDoor",
     {}},
};

void openDoor(const PatternDoor& door) {
    if (wasStamped(door.door) || !CheckKeys(state.blockSlots, door.pattern)) return;
    showActionCamera(door.camera, 2, 0, 0.5f);
    stampNow(door.door, 0.5f, 0.5f);
    if (door.sand) (effects.*door.sand)->play();
    if (door.quest) solveQuest(door.quest);
    if (door.way) door.way->usable = true;
}

void openNoteLid() {
    if (wasStamped(note3Lid) || !CheckKeys(state.blockSlots, secretCorrect)) return;
    stampNow(note3Lid);
    showActionCamera(camCenterTempleInsideHint, 2, 0, 0.5f);
    note3->usable = true;
}

// A key tapped from a slot comes back, when there is room for it; a key let go over an empty slot goes in.
void tapSlot(int n) {
    const ElementRef clicker = segmentClickerList[n], placed = item_placedKeyList[n];
    if (clicker->focused && !usingItem(Item_Key) && state.blockSlots[n]) {
        if (takeItem(placed, Item_Key, true, true)) state.blockSlots[n] = false;
    } else if (clicker->hit && usingItem(Item_Key) && !state.blockSlots[n]) {
        state.blockSlots[n] = true;
        placed->visible = true;
        removeUsedItem();
    }
}

}  // namespace

bool CheckKeys(const Slots& keyCurrent, const Slots& keyCorrect) {
    for (int i = 0; i < keyCurrent.size(); ++i) {
        if (keyCurrent[i] != keyCorrect[i]) return false;
    }
    return true;
}

void tapKeys() {
    if (key2Pickup->focused) {
        key2Pickup->visible = false;
        takeItem(item_Key2, Item_Key, true, true);
        solveQuest("GetKey2");
    }
    for (int n = 1; n <= 5; ++n) {
        if (item_KeyList[n - 1]->focused && takeItem(item_KeyList[n - 1], Item_Key, true, true))
            solveQuest("GetKey" + std::to_string(n));
    }
    for (int n = 0; n < 10; ++n) tapSlot(n);
}

void updateKeyBoard() {
    for (int n = 0; n < 10; ++n) stateOffset(segmentList[n], state.blockSlots[n] ? 1 : 0, false);
    for (const PatternDoor& door : patternDoors) openDoor(door);
    openNoteLid();
    if (wasStamped(doorLeftTempleUpstairs)) templeTopLeftInsideZoom->usable = true;
}

}  // namespace vellaro::Level34
