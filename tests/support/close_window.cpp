/*
 * Sends a window the request to close, over an X connection that lives only as long as the call.
 */
#include "tests/support/close_window.h"

#include <X11/Xlib.h>

namespace vellaro {

bool askWindowToClose(unsigned long window) {
    Display* display = XOpenDisplay(nullptr);
    if (!display) return false;
    XEvent request{};
    request.xclient.type = ClientMessage;
    request.xclient.window = window;
    request.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    request.xclient.format = 32;
    request.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    const bool sent = XSendEvent(display, window, False, NoEventMask, &request) != 0;
    // This also flushes the queued request, which might otherwise never leave the process.
    XCloseDisplay(display);
    return sent;
}

}  // namespace vellaro
