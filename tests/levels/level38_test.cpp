#include "levels/episode2/level38/script.h"
#include "tests/support/played_level.h"

namespace vellaro {
namespace {

void show(int c) {
    std::string s;
    for (auto e : Level38::state.contexts[c].rotationElements) s += e->name.substr(e->name.size() - 1) + " ";
    printf("t=%.2f ts=%.2f ctx=%d fin=%d %s\n", LevelTime::time, Level38::state.rotationTimestamp,
           Level38::state.currentContext, Level38::state.contexts[c].isFinished, s.c_str());
}

TEST(Level38Scratch, Ring) {
    PlayedLevel level(38);
    level.playThrough("GetKey2");
    level.play("back to camTopMiddle\n look 2.2 0\n tap topLeftZoom\n look -1 0\n tap leftInsideRightZoom now");
    for (int i = 0; i < 12; ++i) {
        show(3);
        show(4);
        level.stage.run(0.25f);
    }
}

}  // namespace
}  // namespace vellaro
