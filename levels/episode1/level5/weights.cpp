/*
 * Moves the five weights between the player's items and the table, and acts when they stand on the
 * right places. Taking a weight empties its entry in placed and shows the marker of its place
 * again; putting one down does the reverse. The script calls tap() before tryCombinations(), so a
 * weight just set down counts in the same event.
 */
#include "levels/episode1/level5/weights.h"

#include <algorithm>

#include "levels/episode1/level5/objects.h"

namespace vellaro::Level5 {
namespace {

using namespace LevelBase5;

// What taking each weight for the first time solves, by the weight's number.
constexpr Array<const char*, 5> takeQuests{"GetScrew5", "GetScrewDevice", "GetScrewHallway", "GetScrewWater",
                                           "GetScrewTop"};

}  // namespace

// The index k serves both as item number and as position in item_bpList, so the two orders must
// agree.
ElementRef Weights::selected() {
    for (int k = 0; k < item_bpList.size(); ++k)
        if (usingItem(k)) return item_bpList[k];
    return {};
}

bool Weights::meets(const Combination& combination) const {
    // Each place is checked both ways: with weights at 0, 3, 5, 6 and 7, the bridge combination
    // {0, 3, 5, 6, 8} fails at 7, which is filled but not listed.
    for (int i = 0; i < placed.size(); ++i)
        if (static_cast<bool>(placed[i]) != contains(combination, i)) return false;
    return true;
}

void Weights::tap() {
    for (int k = 0; k < item_bpList.size(); ++k) {
        const ElementRef weight = item_bpList[k];
        if (!weight->focused || !takeItem(k)) continue;
        solveQuest(takeQuests[k]);
        if (k == bp3) pickupNarrow->usable = false;
        // Taken back from the table, it frees its place.
        const auto on = std::ranges::find(placed, weight);
        // A weight that was not on the table has no place to free.
        if (on == placed.end()) continue;
        bpPlacementList[static_cast<int>(on - placed.begin())]->visible = true;
        *on = {};
    }

    for (int i = 0; i < bpPlacementList.size(); ++i) {
        const ElementRef weight = selected(), place = bpPlacementList[i];
        if (!weight || !place->hit) continue;
        removeUsedItem();
        weight->gameObject->setPosition(place->gameObject->position());
        weight->gameObject->setRotation(place->gameObject->rotation());
        weight->gameObject->setLocalScale(place->gameObject->localScale());
        weight->usable = true;
        weight->visible = true;
        place->visible = false;
        placed[i] = weight;
    }
}

void Weights::tryCombinations() {
    // The stamp keeps the bridge from being raised twice, and lifting the weights afterwards
    // undoes nothing.
    if (!wasStamped(upBridge) && meets(bridgeCombination)) {
        camChestZoom->usable = true;
        stampNow(upBridge, 0.5f);
        showActionCamera(camActionUpBridge, 2.5f, 0, 0.5f);
        solveQuest("ComboBridge");
    }
    if (!wasStamped(keyCoverLid) && meets(keyCombination)) {
        item_chestKeyPickup->usable = true;
        stampNow(keyCoverLid, 1, 0.75f);
        showActionCamera(camPottery, 3, 0, 0.5f);
        solveQuest("ComboKey");
    }
}

// Each entry a weight or none, and no weight on two places.
void Weights::placedRecord(Archive& archive) {
    int length = placed.size();
    archive.fixed(length);
    for (ElementRef& weight : placed) archive.optionalMember(weight, item_bpList);
    // Only real weights are counted, so several empty places pass.
    for (const ElementRef weight : item_bpList)
        archive.require(std::ranges::count(placed, weight) <= 1, "a weight stands on two places");
}

}  // namespace vellaro::Level5
