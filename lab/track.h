// The samples of one property over time, and the few of them that a replay needs.
#pragma once

#include "platform/core/array.h"
#include "platform/core/math.h"

namespace vellaro::Lab {

template <class Value>
class Track {
public:
    struct Key {
        float time;
        Value value;
    };

    // Of a stretch in which nothing changes only the two ends are kept.
    template <class Same>
    void add(float time, const Value& value, Same same) {
        const int count = keys_.size();
        if (count >= 2 && same(keys_[count - 2].value, value) && same(keys_.back().value, value)) {
            keys_.back().time = time;
        } else {
            keys_.push_back({time, value});
        }
    }

    // For a property that is held from one key to the next.
    template <class Same>
    List<Key> changes(Same same) const {
        List<Key> kept;
        for (const Key& key : keys_) {
            if (kept.empty() || !same(kept.back().value, key.value)) kept.push_back(key);
        }
        return kept;
    }

    // For one that is blended. `gives(from, to, fraction, value)` says whether that blend can stand for the value.
    template <class Gives>
    List<Key> corners(Gives gives) const {
        List<Key> kept;
        for (int from = 0; from < keys_.size();) {
            kept.push_back(keys_[from]);
            int to = from + 1;
            while (to + 1 < keys_.size() && spans(from, to + 1, gives)) ++to;
            from = to;
        }
        return kept;
    }

private:
    template <class Gives>
    bool spans(int from, int to, Gives gives) const {
        for (int i = from + 1; i < to; ++i) {
            const float fraction = inverseLerp(keys_[from].time, keys_[to].time, keys_[i].time);
            if (!gives(keys_[from].value, keys_[to].value, fraction, keys_[i].value)) return false;
        }
        return true;
    }

    List<Key> keys_;
};

}  // namespace vellaro::Lab
