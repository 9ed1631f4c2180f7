// Calls the behaviours. Private to platform/scene: everybody else goes through Runtime.
#pragma once

#include "platform/scene/component.h"

namespace vellaro {

struct LifeCycle {
    // While one of these exists no behaviour is created, so that each finds a whole tree when it is.
    class Construction {
    public:
        Construction();
        Construction(const Construction&) = delete;
        ~Construction();
    };

    static void refresh(Behaviour& behaviour);
    static void retire(Behaviour& behaviour);

    // Each of these calls the running behaviours in the order of their creation.
    static void start();
    static void update();
    static void lateUpdate();
    static void gui();
    static void pause(bool paused);
    static void quit();

    static void resumeRoutines();
    static void forgetDestroyed();

private:
    template <class Call>
    static void forEachStarted(Call call);
};

}  // namespace vellaro
