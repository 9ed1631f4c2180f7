/*
 * Runs the pool's lever, the winches of two wells, and the bucket that is filled there and emptied
 * over two beds. Dragging a grip turns the axle, whose value is copied to rope and bucket and
 * decides whether the bucket is down to fill or up to be taken. Whether a bucket hangs on a hook,
 * and whether it is full, is kept in the visibility of the scene elements alone. update() derives
 * the rope's length and the pool's state from those values.
 */
#include "levels/episode4/level122/waterworks.h"

#include "levels/episode4/level122/items.h"
#include "levels/episode4/level122/objects.h"

namespace vellaro::Level122::Waterworks {
namespace {

using namespace LevelBase122;

constexpr float poolSpeed = 0.2f;
constexpr float ropeGirth = 100;

struct Well {
    SceneElement grip, axle, rope, hook, bucket, water;
    // The winch's value with the bucket down in the water: 0 or 1. At the other end it is up.
    float bottom;
    float ropeAt0, ropeAt1;
    // Solved by taking the full bucket.
    const char* quest = nullptr;

    // A quarter of the way at either end counts: with bottom 0, the bucket is down up to about
    // 0.25 and up from about 0.75. In between it is neither.
    bool isDown() const { return closeEnough(axle->current, bottom, 0.25f); }
    bool isUp() const { return closeEnough(axle->current, 1 - bottom, 0.25f); }
};

const Well wells[] = {
    {wellHandlePlaced, wellPoolAxle, wellPoolRope, bucket1Target, bucket1Placed, bucket1PlacedWater, 0, 233.45f, 70,
     "GetHandle-PlaceHandle-GetBucket"},
    {wellGardenHandle, wellGardenAxle, wellGardenRope, bucket2Target, bucket2Placed, bucket2PlacedWater, 1, 100, 300},
};

void wind(const Well& well, InteractionEventType type) {
    dragRotate(type, well.axle);
    well.rope->current = well.bucket->current = well.axle->current;
    // A full bucket stays full on its way up, and the quest is solved just as the water appears.
    if (!well.isDown() || well.water->visible) return;
    well.water->visible = true;
    solveQuest("FillBucket");
}

// With full hands it stays on its hook, or it would be lost.
void takeBucket(const Well& well) {
    const bool full = well.water->visible;
    const ObjectRef pickup = (full ? bucketFullPickup : bucketEmptyPickup)->gameObject;
    // The pickup is moved to the hook first, so that the item is taken from where the bucket
    // hangs.
    pickup->setPosition(well.bucket->gameObject->position());
    pickup->setRotation(well.bucket->gameObject->rotation());
    if (!takeItem(full ? BucketFull : BucketEmpty)) return;
    well.bucket->visible = false;
    if (full && well.quest) solveQuest(well.quest);
}

void tapHook(const Well& well) {
    if (well.bucket->visible) {
        if (well.isUp()) takeBucket(well);
    } else if (usingItem(BucketFull) || usingItem(BucketEmpty)) {
        well.bucket->visible = true;
        // Must be set either way, as takeBucket() leaves the flag as it was.
        well.water->visible = usingItem(BucketFull);
        removeUsedItem();
    }
}

// The bucket comes back empty from where it was poured.
void pour(const char* quest, ElementRef where, Sound& splash) {
    // The full bucket has to go first, to leave room for the empty one that takeItem() hands over
    // below.
    removeUsedItem();
    solveQuest(quest);
    AudioPlayer::play(splash);
    bucketEmptyPickup->gameObject->setPosition(where->gameObject->position());
    takeItem(BucketEmpty);
}

}  // namespace

void init() {
    setVisible({bucket2Placed, wellHandlePlaced}, false);
    setUsable({bucket1Placed, bucket2Placed, zoomPool, zoomA3}, false);
    handle->soundSlide = looping(AudioLib::lever, 0.3f);
    poolWater->soundActivate = once(AudioLib::waterFill, 1, {50, 300});
    wellHandlePlaced->soundActivate = once(AudioLib::stoneClickShort);
    for (const Well& well : wells) well.axle->soundSlide = looping(AudioLib::rockSlide_04_V3);
    vinesWall->soundActivate = once(AudioLib::branchesGrow);
    for (const auto& bed : {garden2, vines}) bed->soundCustom = once(AudioLib::watering, 1, {900, 1000});
}

void drag(InteractionEventType type) {
    if (handle->focused) dragBy(type, handle, difference.x * -1.4f);
    for (const Well& well : wells) {
        if (well.grip->focused) wind(well, type);
    }
}

void tap() {
    if (ItemPlace{wellHandleTarget, wellHandlePlaced, Handle}.put()) wellHandleTarget->usable = false;
    // The stamp comes last in the test, so a bucket used elsewhere does not water the bed. If the
    // stamp is refused, the bucket stays full.
    if (usedOn(BucketFull, garden1seedsWater) && stampNow(garden1water))
        pour("UseBucketB", garden1water, garden2->soundCustom);
    if (usedOn(BucketFull, S1gardenCol) && stampNow(vinesWall, 0.2f, 1)) {
        pour("UseBucketA", S1gardenCol, vines->soundCustom);
        zoomA3->usable = true;
    }
    for (const Well& well : wells) {
        if (well.hook->focused) tapHook(well);
    }
}

void update() {
    for (const Well& well : wells)
        well.rope->gameObject->setLocalScale(
            {ropeGirth, ropeGirth, lerp(well.ropeAt0, well.ropeAt1, well.rope->current)});

    snapWhenReleased(handle, hotspots1, 0.5f);
    stampNow(poolWater, handle->current < 0.5f ? -poolSpeed : poolSpeed);
    // Set anew each frame, so moving the lever back shuts the pool again.
    zoomPool->usable = atEnd(poolWater);
    if (zoomPool->usable && isQuestOpen("DrainPool")) solveQuest("DrainPool");
}

}  // namespace vellaro::Level122::Waterworks
