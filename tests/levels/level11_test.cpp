#include "engine/level_base.h"
#include "levels/episode1/level11/objects.h"
#include "tests/support/played_level.h"

namespace vellaro {
namespace {

using LevelBase::isQuestOpen, LevelBase::wasStamped;

constexpr const char* drumNames[4][4] = {{"p1c1", "p1c2", "p1c4", "p1c5"},
                                         {"p2c1", "p2c2", "p2c4", "p2c5"},
                                         {"p3c1", "p3c2", "p3c4", "p3c5"},
                                         {"p4c1", "p4c2", "p4c4", "p4c5"}};

// At rest on that value, as a save would bring it back.
[[maybe_unused]] void setAtRest(ElementRef turner, float value) { turner->current = turner->target = turner->commited = value; }

TEST(Level11, StartValues) {
    PlayedLevel level(11);
    for (const auto& pillar : drumNames) {
        std::string line;
        for (const char* drum : pillar) line += std::to_string(level[drum]->current * 6) + " ";
        std::printf("%s\n", line.c_str());
    }
    for (const char* m : {"r2", "r3", "r4"}) std::printf("%s %f\n", m, level[m]->current * 4);
}

}  // namespace
}  // namespace vellaro
