#include "platform/services/service_screen.h"

#include "platform/core/input.h"
#include "platform/scene/runtime.h"
#include "platform/scene/scenes.h"
#include "platform/ui/handler.h"

namespace vellaro::ServiceScreen {
namespace {

ObjectRef shown;

// Before the game's own updates, which would take the same press for a step back of their own.
const Runtime::Hook backKeyHook = Runtime::everyStep(Runtime::Phase::BeforeUpdate, [] {
    if (shown && Input::takeKeyPress(Input::Key::Escape)) close();
});

const Handler closeHandler{"ServiceScreen.close", close};

}  // namespace

ObjectRef open(std::string_view resource) {
    if (shown) return {};
    shown = Resources::instantiate(resource);
    if (shown) localize(*shown);
    return shown;
}

bool isOpen() { return static_cast<bool>(shown); }

void close() {
    if (shown) shown->destroy();
}

}  // namespace vellaro::ServiceScreen
