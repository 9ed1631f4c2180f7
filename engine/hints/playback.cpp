/*
 * Turns a recording's keyframe tracks into a pose, an item list or a finger position for one
 * moment. Positions and rotations are blended between the two keys around that time, scale and
 * meta hold the last key that has come, and the inventory and finger lookups hand back a pointer
 * into the caller's track. Nothing is remembered between calls, so the time may jump back when a
 * replay loops. The tracks must be in order of time.
 */
#include "engine/hints/playback.h"

#include <algorithm>

#include "platform/scene/mesh.h"

namespace vellaro::Playback {
namespace {

template <class Key>
float secondsOf(const Key& key) {
    return key.timestamp / ticksPerSecond;
}

template <class Key>
struct Between {
    const Key &from, &to;
    float fraction;
};

// The track must not be empty. With keys at ticks 0, 256 and 512, which are 0, 1 and 2 seconds, a
// time of 1.5 gives the keys at 1 and 2 and a fraction of 0.5. At or before the first key, from
// and to are the same key.
template <class Key>
Between<Key> keysAround(const List<Key>& track, float time) {
    int next = 0;
    while (next + 1 < track.size() && secondsOf(track[next]) < time) ++next;
    const Key &from = track[std::max(0, next - 1)], &to = track[next];
    return {from, to, inverseLerp(secondsOf(from), secondsOf(to), time)};
}

// The first key also stands for the time before it.
template <class Key>
const Key& keyHeldAt(const List<Key>& track, float time) {
    int last = track.size() - 1;
    while (last > 0 && secondsOf(track[last]) > time) --last;
    return track[last];
}

template <class Entry, class HasCome>
const Entry* lastLeading(const List<Entry>& track, HasCome hasCome) {
    const auto next = std::ranges::find_if_not(track, hasCome);
    return next == track.begin() ? nullptr : &*(next - 1);
}

void showMeta(const MetaCompressed& meta, GameObject& object) {
    object.setActive(meta.visible);
    if (meta.animateMaterialTo == 0) return;
    if (const Handle<MeshRenderer> renderer = object.get<MeshRenderer>()) {
        renderer->material().setFloat("_Highlight", meta.highlight());
    }
}

}  // namespace

void showObject(const ObjectDataCompressed& tracks, float time, GameObject& object) {
    if (!tracks.position.empty()) {
        const auto [from, to, fraction] = keysAround(tracks.position, time);
        object.setPosition(lerp(from.data, to.data, fraction));
    }
    if (!tracks.rotation.empty()) {
        const auto [from, to, fraction] = keysAround(tracks.rotation, time);
        object.setRotation(slerp(from.data, to.data, fraction));
    }
    if (!tracks.scale.empty()) object.setLocalScale(keyHeldAt(tracks.scale, time).data);
    if (!tracks.meta.empty()) showMeta(keyHeldAt(tracks.meta, time), object);
}

void showCamera(const List<CameraDataCompressed>& track, float time, GameObject& camera) {
    if (track.empty()) return;
    const auto [from, to, fraction] = keysAround(track, time);
    // A cut happens when the second keyframe's time has come.
    const bool cuts = distance(from.position, to.position) > CameraDataCompressed::cutDistance;
    // floor turns a fraction from 0 up to 1 into 0, so the camera holds the first pose until the
    // second is due.
    const float blend = cuts ? std::floor(fraction) : fraction;
    camera.setPosition(lerp(from.position, to.position, blend));
    camera.setRotation(slerp(from.rotation, to.rotation, blend));
}

const ItemData* inventoryAt(const List<ItemData>& track, float time) {
    return lastLeading(track, [=](const ItemData& entry) { return entry.timestamp <= time; });
}

// Strictly before, unlike inventoryAt: at time 0 an entry stamped 0 does not count yet.
const FingerData* fingerAt(const List<FingerData>& track, float time) {
    return lastLeading(track, [=](const FingerData& entry) { return entry.timestamp < time; });
}

}  // namespace vellaro::Playback
