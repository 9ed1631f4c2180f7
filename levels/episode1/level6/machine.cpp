#include "levels/episode1/level6/machine.h"

#include "engine/level_base.h"
#include "engine/pointer.h"
#include "engine/scene_utils.h"
#include "levels/common/mechanisms.h"
#include "platform/core/clock.h"

namespace vellaro::Level6 {
namespace {

using namespace LevelBase;

enum Part { Handle, Slider1, Slider2, Slider3, Weight };

// The handle's three rests and the sliders' two.
const Hotspots handleRests = regularHotspots(2);
const Hotspots sliderRests = regularHotspots(1);

bool up(ElementRef slider) { return slider->current > 0.5f; }

// The handle at 1 reads the first slider as 3, at a half the second as 2, at 0 the third as 1. A handle on its way
// reads what it passes.
int reading(const Machine& machine) {
    const float handle = machine[Handle]->current;
    int value = 0;
    if (up(machine[Slider1])) value = closeEnough(handle, 1, 0.2f) ? 3 : 0;
    if (up(machine[Slider2]) && closeEnough(handle, 0.5f, 0.2f)) value = 2;
    if (up(machine[Slider3]) && closeEnough(handle, 0, 0.2f)) value = 1;
    // A machine whose weight is hidden gives nothing.
    return machine[Weight]->visible ? value : 0;
}

}  // namespace

int runMachine(const Machine& machine, InteractionEventType type) {
    if (type == InteractionEventType::Drag || type == InteractionEventType::DragEnd) {
        const ElementRef handle = machine[Handle];
        if (handle->focused) dragBy(type, handle, -0.5f * CameraControls::difference.y);
        for (int slider = Slider1; slider <= Slider3; ++slider) {
            if (machine[slider]->focused) dragBy(type, machine[slider], 2 * CameraControls::difference.x);
        }
    }

    const int value = reading(machine);
    const ElementRef weight = machine[Weight];
    stateOffset(weight, SceneUtils::minMove(value * 0.25f - weight->commited, 0.75f * Time::deltaTime), true);

    snapWhenReleased(machine[Handle], handleRests, 0.5f);
    for (int slider = Slider1; slider <= Slider3; ++slider) snapWhenReleased(machine[slider], sliderRests, 0.5f);
    return value;
}

}  // namespace vellaro::Level6
