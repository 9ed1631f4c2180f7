// In a file of its own, because the X headers' macros collide with GoogleTest's names.
#pragma once

namespace vellaro {

// What a window manager sends when the close button is clicked. A virtual display has no manager.
bool askWindowToClose(unsigned long window);

}  // namespace vellaro
