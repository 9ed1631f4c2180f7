#include "platform/services/service_screen.h"

#include "platform/core/device.h"
#include "platform/core/input.h"
#include "platform/scene/runtime.h"
#include "platform/scene/scenes.h"
#include "platform/ui/canvas.h"
#include "platform/ui/handler.h"

namespace vellaro::ServiceScreen {
namespace {

ObjectRef shown;

// All of the screen stays in view, whatever the window's shape.
void fitWindow() {
    Canvas& canvas = *shown->get<Canvas>();
    canvas.matchWidthOrHeight = Screen::aspect() < canvas.referenceSize.x / canvas.referenceSize.y ? 0.0f : 1.0f;
}

// Before the game's own updates, which would take the back key for a step back of their own.
const Runtime::Hook stepHook = Runtime::everyStep(Runtime::Phase::BeforeUpdate, [] {
    if (!shown) return;
    fitWindow();
    if (Input::takeKeyPress(Input::Key::Escape)) close();
});

const Handler closeHandler{"ServiceScreen.close", close};

}  // namespace

ObjectRef open(std::string_view resource) {
    if (shown) return {};
    shown = Resources::instantiate(resource);
    if (!shown) return {};
    fitWindow();
    localize(*shown);
    return shown;
}

bool isOpen() { return static_cast<bool>(shown); }

void close() {
    if (shown) shown->destroy();
}

}  // namespace vellaro::ServiceScreen
