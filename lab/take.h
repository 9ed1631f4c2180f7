// One quest's hint while it is being recorded.
#pragma once

#include "engine/hints/recording.h"
#include "lab/cast.h"
#include "lab/track.h"

namespace vellaro::Lab {

class Take {
public:
    // Adds the present moment, which lasts that many seconds. The cast has been observed.
    void sample(const List<Actor>& cast, float seconds);
    // One that is too long for the format is played faster.
    RecordingCompressed finish(const List<Actor>& cast) const;

private:
    struct ObjectTracks {
        Track<Vector3> position, scale;
        Track<Quaternion> rotation;
        Track<Appearance> appearance;
    };

    void sampleInventory();
    void sampleFinger();
    ObjectDataCompressed compress(const ObjectTracks& tracks, const Actor& actor) const;
    float fitted(float time) const;
    uint16_t ticks(float time) const;

    float time_ = 0;
    List<ObjectTracks> objects_;
    Track<Pose> camera_;
    List<ItemData> inventory_;
    List<FingerData> finger_{{}};
    bool fingerDown_ = false;
};

}  // namespace vellaro::Lab
