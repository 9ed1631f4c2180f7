/*
 * Raises and sinks two pairs of houses by one lever, and opens the ways that fit their heights.
 * update() compares the lever's settled state with where the blocks stand, and calls send() when
 * they disagree; send() moves the blocks and covers and switches the street entrances together.
 * The roofs are handled apart, in updateRoofAccess(), because they depend on blocks that have
 * arrived and on the bridges.
 */
#include "levels/episode4/level127/building_blocks.h"

#include "levels/episode4/level127/objects.h"

namespace vellaro::Level127::BuildingBlocks {
namespace {

using namespace LevelBase127;

constexpr float blockSpeed = 0.3f;

// Where each block is sent: true is up.
struct Heights {
    bool houses1And4, houses2And3;
};

bool isUp(ElementRef element) { return atEnd(element); }
bool isDown(ElementRef element) { return atStart(element); }

// From the street, a house that is up is entered by its door, and one that is down by its roof.
void openStreetWays(Heights up) {
    zoomH1Door->usable = zoomH4Door->usable = up.houses1And4;
    zoomH2Door->usable = zoomH3Door->usable = up.houses2And3;
    zoomH1LeverAlt->usable = zoomH4X2Alt->usable = !up.houses1And4;
    zoomH3B1Alt->usable = !up.houses2And3;
}

// Sets the entrances as the blocks start to move, not when they arrive. The trapdoor and the
// lever's cover go with houses 1 and 4.
void send(Heights up) {
    const auto speed = [](bool rising) { return rising ? blockSpeed : -blockSpeed; };
    stampNow(buildings1_4Zcontrol, speed(up.houses1And4));
    stampNow(buildings2_3Zcontrol, speed(up.houses2And3));
    for (const auto& cover : {house1Trapdoor, lever1hide}) stampNow(cover, speed(up.houses1And4));
    openStreetWays(up);
    showActionCamera(getCurrentCamera(), 2, 0, 0.5f);
}

}  // namespace

void init() {
    // This is the state that update() wants with the lever off and no gear, so nothing moves until
    // the lever is thrown.
    for (const auto& raised : {buildings1_4Zcontrol, house1Trapdoor, lever1hide}) stateSet(raised, 1, true);
    openStreetWays({true, false});
    for (const auto& block : {buildings1_4Zcontrol, buildings2_3Zcontrol})
        block->soundSlide = looping(AudioLib::hugeStoneSlide, 1, {10000, 10000});
    leverMasterHandle->soundSlide = looping(AudioLib::rockSlide_04_V3);
}

void drag(InteractionEventType type) {
    if (leverMasterHandle->focused) dragBy(type, leverMasterHandle, difference.x * -1.4f);
}

void updateRoofAccess() {
    // A block on its way is neither up nor down, so the roofs are closed while either one moves.
    const bool roofsLevel = isUp(buildings1_4Zcontrol) && isUp(buildings2_3Zcontrol);
    zoomH2Roof->usable = roofsLevel && isUp(bridge1);
    zoomH4Roof->usable = roofsLevel && isUp(bridge2);
    zoomH3Roof->usable = roofsLevel && isUp(bridge3);
    zoomPortal->usable = isUp(buildings2_3Zcontrol);
    zoomH2RoofAlt->usable = isDown(buildings2_3Zcontrol);
}

// Without the gear one block rises as the other sinks. With it they go together.
void update() {
    snapWhenReleased(leverMasterHandle, hotspots1, 0.5f);
    const bool thrown = !leverMasterHandle->focused && leverMasterHandle->current > 0.5f;
    if (thrown && isQuestOpen("MainSwitch")) solveQuest("MainSwitch");

    // Between 0.1 and 0.9 the lever is neither off nor on, and no block is sent.
    const bool off = leverMasterHandle->commited < 0.1f;
    const bool on = leverMasterHandle->commited > 0.9f;
    if (gearPlaced->visible) {
        // One block out of place is enough. If the gear goes in with the lever off, houses 1 and 4
        // are up and the others down, and both are sent down.
        if (off && (isUp(buildings1_4Zcontrol) || isUp(buildings2_3Zcontrol))) send({false, false});
        if (on && (isDown(buildings1_4Zcontrol) || isDown(buildings2_3Zcontrol))) send({true, true});
    } else {
        // Without the gear the blocks are opposites, so testing one of them is enough.
        if (off && isDown(buildings1_4Zcontrol)) send({true, false});
        if (on && isUp(buildings1_4Zcontrol)) send({false, true});
    }
}

void showGears() {
    // With one block up and the other down the mean is 0.5. Without the gear, gear0 follows houses
    // 2 and 3 alone and gear1 stays at 0.
    const float mean = (buildings2_3Zcontrol->current + buildings1_4Zcontrol->current) * 0.5f;
    gear0->current = gearPlaced->visible ? mean : buildings2_3Zcontrol->current;
    gear1->current = gearPlaced->visible ? mean : 0;
    gearPlaced->current = mean;
}

}  // namespace vellaro::Level127::BuildingBlocks
