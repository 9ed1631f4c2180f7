/*
 * Gathers a hint moment by moment and at the end thins it out into the compact form that a replay
 * reads. sample() stores the cast, camera, inventory and finger under time_ and then moves time_
 * on, so a key bears the start of its moment. finish() drops the keys that a blend of their
 * neighbours can stand for and squeezes the times if the whole is too long. Actors and tracks are
 * matched by index, so the cast must keep its size and order between calls.
 */
#include "lab/take.h"

#include <functional>
#include <utility>

#include "engine/driver/rig.h"
#include "engine/inventory.h"
#include "engine/level_flow.h"
#include "platform/core/input.h"

namespace vellaro::Lab {
namespace {

// In seconds. The finger shows a little before it presses, so that the eye can find it.
constexpr float fingerLead = 0.35f;
constexpr float longestRecording = 255;

// How far a replay may stray from what was played: in world units, and for a rotation in about half radians.
constexpr float positionTolerance = 0.005f;
constexpr float rotationTolerance = 0.0005f;

// Finer than the equality of rotations, which would lose a slow turn.
float separation(Quaternion a, Quaternion b) {
    // A quaternion and its negative are the same rotation, so b is first brought to the side of a.
    // For a small turn the gap is about half its angle: 0.001 radians give 0.0005, just the
    // tolerance.
    const float side = sign(dot(a, b));
    const Quaternion gap{a.x - side * b.x, a.y - side * b.y, a.z - side * b.z, a.w - side * b.w};
    return std::sqrt(dot(gap, gap));
}

bool sameRotation(Quaternion a, Quaternion b) { return separation(a, b) < rotationTolerance / 100; }
bool samePose(const Pose& a, const Pose& b) { return a.position == b.position && sameRotation(a.rotation, b.rotation); }

bool givesPosition(Vector3 from, Vector3 to, float fraction, Vector3 position) {
    // On a move from 0 to 1, a middle sample of 0.504 is 0.004 off the blend and needs no key;
    // 0.51 would.
    return distance(lerp(from, to, fraction), position) <= positionTolerance;
}

bool givesRotation(Quaternion from, Quaternion to, float fraction, Quaternion rotation) {
    return separation(slerp(from, to, fraction), rotation) <= rotationTolerance;
}

// Keys that lie too far apart would be played as a cut.
bool givesView(const Pose& from, const Pose& to, float fraction, const Pose& view) {
    return distance(from.position, to.position) < CameraDataCompressed::cutDistance &&
           givesPosition(from.position, to.position, fraction, view.position) &&
           givesRotation(from.rotation, to.rotation, fraction, view.rotation);
}

// The replay shows the product of two numbers, and takes a first one of 0 as "leave it alone".
MetaCompressed metaOf(Appearance appearance, bool glows) {
    MetaCompressed meta{.visible = appearance.visible};
    if (!glows) return meta;
    const auto full =
        static_cast<int16_t>(clamp(appearance.highlight * MetaCompressed::highlightUnit, INT16_MIN, INT16_MAX));
    // A highlight that scales to 0, or to a fraction that the cast cuts off, becomes the unit
    // times 0. The product is still 0, but the replay does apply it.
    meta.animateMaterialTo = full != 0 ? full : static_cast<int16_t>(MetaCompressed::highlightUnit);
    meta.current = full != 0 ? UINT8_MAX : 0;
    return meta;
}

}  // namespace

void Take::sample(const List<Actor>& cast, float seconds) {
    objects_.resize(cast.size());
    for (int i = 0; i < cast.size(); ++i) {
        objects_[i].position.add(time_, cast[i].pose.position, std::equal_to{});
        objects_[i].rotation.add(time_, cast[i].pose.rotation, sameRotation);
        objects_[i].scale.add(time_, cast[i].scale, std::equal_to{});
        objects_[i].appearance.add(time_, cast[i].appearance, std::equal_to{});
    }
    const GameObject& camera = CameraControls::mainCamera->object();
    camera_.add(time_, {camera.position(), camera.rotation()}, samePose);
    sampleInventory();
    sampleFinger();
    time_ += seconds;
}

void Take::sampleInventory() {
    ItemIds ids;
    for (int slot = 0; slot < ids.size(); ++slot) {
        ids[slot] = CameraControls::inventory[slot] ? CameraControls::inventory[slot]->itemId : -1;
    }
    const ItemData now = ItemData::pack(ids, CameraControls::selectedItemIndex, time_);
    // The timestamp is not compared, as it moves on with the samples and would make an entry of
    // each.
    if (inventory_.empty() || inventory_.back().items != now.items || inventory_.back().selected != now.selected) {
        inventory_.push_back(now);
    }
}

void Take::sampleFinger() {
    const Vector3 point = CameraControls::pointOnScreenQuad(Input::pointerPosition()).value_or(Vector3::zero);
    const bool wasDown = std::exchange(fingerDown_, Input::held());
    if (fingerDown_ && !wasDown) {
        // Dated back by the lead, but not past the entry before it, which keeps the list in order.
        // A press at 2.0 shows the finger from 1.65, or from 1.9 if the last entry is that late.
        finger_.push_back({point, FingerState::Up, std::max(finger_.back().timestamp, time_ - fingerLead)});
        finger_.push_back({point, FingerState::Down, time_});
    } else if (fingerDown_ && point != finger_.back().position) {
        finger_.push_back({point, FingerState::Moving, time_});
    } else if (!fingerDown_ && finger_.back().state != FingerState::None) {
        finger_.push_back({point, wasDown ? FingerState::Up : FingerState::None, time_});
    }
}

// A take of 510 seconds is halved, so a key at 100 lands on 50. The factor rests on the final
// time_, so this has to wait until sampling is over.
float Take::fitted(float time) const { return time * std::min(1.0f, longestRecording / time_); }

uint16_t Take::ticks(float time) const { return static_cast<uint16_t>(fitted(time) * ticksPerSecond); }

ObjectDataCompressed Take::compress(const ObjectTracks& tracks, const Actor& actor) const {
    ObjectDataCompressed data;
    // Tracks are filled for the whole cast; the actor's flags, as finish() is given them, decide
    // which are written.
    if (actor.moves) {
        for (const auto& key : tracks.position.corners(givesPosition))
            data.position.push_back({key.value, ticks(key.time)});
        for (const auto& key : tracks.rotation.corners(givesRotation))
            data.rotation.push_back({key.value, ticks(key.time)});
    }
    if (actor.grows) {
        for (const auto& key : tracks.scale.changes(std::equal_to{}))
            data.scale.push_back({key.value, ticks(key.time)});
    }
    if (actor.blinks || actor.glows) {
        for (const auto& key : tracks.appearance.changes(std::equal_to{})) {
            data.meta.emplace_back(metaOf(key.value, actor.glows)).timestamp = ticks(key.time);
        }
    }
    return data;
}

RecordingCompressed Take::finish(const List<Actor>& cast) const {
    RecordingCompressed recording{.inventory = inventory_, .finger = finger_, .duration = fitted(time_)};
    for (int i = 0; i < cast.size(); ++i) recording.data.push_back(compress(objects_[i], cast[i]));
    for (const auto& [time, view] : camera_.corners(givesView)) {
        recording.camera.push_back({view.position, view.rotation, ticks(time)});
    }
    // These copies still carry unscaled times, while the keys above went through ticks().
    for (ItemData& entry : recording.inventory) entry.timestamp = fitted(entry.timestamp);
    for (FingerData& entry : recording.finger) entry.timestamp = fitted(entry.timestamp);
    return recording;
}

}  // namespace vellaro::Lab
