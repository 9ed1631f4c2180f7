// Tells when a level has come to rest, as a player would judge it: what moves for ever is soon no longer waited for.
#pragma once

#include <string_view>

#include "engine/element.h"

namespace vellaro::Lab {

class Stillness {
public:
    // After every step.
    void observe();

    // The finger has done something, and the wait for its effects begins.
    void beginWait();
    bool reached() const;
    void endWait();

    // What keeps the player from acting at all; "" when nothing does.
    static std::string_view obstacle();

private:
    struct Look {
        float value = 0;
        Vector3 position, scale;
        Quaternion rotation;
        bool visible = false, usable = false;

        bool differsFrom(const Look& other) const;
    };

    // Engine times.
    struct Motion {
        double began = -infinity, last = -infinity;
        // It kept a whole wait from ending.
        bool restless = false;

        void note();
        bool recent() const;
        bool endless() const;
    };

    struct Watched {
        Look look;
        Motion motion;
    };

    void observeCamera();
    void observeInterface();
    bool holdsUp(const Element& element, const Motion& motion) const;
    bool overdue() const;
    template <class Visit>
    void forEachMotion(Visit visit);

    // By index in the registry.
    List<Watched> elements_;
    Vector3 cameraPosition_, cameraDirection_;
    float interfaceAlpha_ = 0;
    Motion camera_, interface_;
    double waitBegan_ = 0, waitEnded_ = 0, lastObstacle_ = 0;
};

}  // namespace vellaro::Lab
