/*
 * Draws without a window, in an OpenGL ES 3 context that EGL makes current on a surface of the
 * screen's size. The variables below hold that one context for the whole process. Capturing and
 * drawing both go through open(), which does nothing if a renderer is available, and after close()
 * it can start again.
 */
#include "platform/render/offscreen.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include "platform/core/device.h"
#include "platform/core/log.h"
#include "platform/render/gl.h"
#include "platform/render/renderer.h"

namespace vellaro::Offscreen {
namespace {

EGLDisplay display = EGL_NO_DISPLAY;
EGLConfig format = nullptr;
EGLContext context = EGL_NO_CONTEXT;
// Stands where a window would.
EGLSurface surface = EGL_NO_SURFACE;
Vector2 surfaceSize;

bool fitSurfaceToScreen() {
    if (surface != EGL_NO_SURFACE && surfaceSize == Screen::size()) return true;
    const EGLint size[] = {EGL_WIDTH, Screen::width, EGL_HEIGHT, Screen::height, EGL_NONE};
    const EGLSurface old = std::exchange(surface, eglCreatePbufferSurface(display, format, size));
    surfaceSize = Screen::size();
    // The old surface is destroyed only once the context has been moved to the new one.
    const bool current = eglMakeCurrent(display, surface, surface, context);
    if (old != EGL_NO_SURFACE) eglDestroySurface(display, old);
    return current;
}

bool makeContext() {
    // clang-format off
    constexpr EGLint wanted[] = {
        EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_ES3_BIT,
        EGL_RED_SIZE, 8, EGL_GREEN_SIZE, 8, EGL_BLUE_SIZE, 8, EGL_DEPTH_SIZE, 24, EGL_NONE};
    // clang-format on
    constexpr EGLint version[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    EGLint formats = 0;
    if (!eglInitialize(display, nullptr, nullptr) || !eglChooseConfig(display, wanted, &format, 1, &formats))
        return false;
    // EGL also reports success when no format matches, so the count decides.
    if (formats > 0) context = eglCreateContext(display, format, EGL_NO_CONTEXT, version);
    return context != EGL_NO_CONTEXT && fitSurfaceToScreen();
}

}  // namespace

bool open() {
    if (Renderer::available()) return true;
    try {
        if (!makeContext())
            throw GameError(fmt::format("No OpenGL ES 3 without a display (error {:#x})", eglGetError()));
        Renderer::open();
    } catch (const GameError& error) {
        Log::error("{}", error.what());
        // Takes down whatever part was made, so that the next open() starts afresh.
        close();
    }
    return Renderer::available();
}

void close() {
    if (display == EGL_NO_DISPLAY) return;
    // Comes first, while the context in which OpenGL objects can be deleted is still current.
    Renderer::close();
    eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    // Ends the context and surface along with the display, so their variables need only be reset.
    eglTerminate(std::exchange(display, EGL_NO_DISPLAY));
    context = EGL_NO_CONTEXT;
    surface = EGL_NO_SURFACE;
}

std::shared_ptr<Texture> captureScreen(int supersampling) {
    return open() ? Renderer::captureFrame(supersampling) : nullptr;
}

void drawFrame() {
    if (!open() || !fitSurfaceToScreen()) return;
    Renderer::drawFrame();
    // Waits until the frame is wholly drawn, as no swap of buffers follows.
    glFinish();
}

}  // namespace vellaro::Offscreen
