// Draws the scene with OpenGL ES 3. It only reads the scene, so the game runs the same when nothing is drawn.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "platform/scene/texture.h"

namespace vellaro {
class Camera;
}

namespace vellaro::Renderer {

// Whether there is a graphics context to draw with: a window's, or an offscreen one.
bool available();

// Every running camera and overlay in order of depth, and then the panels, into the window at Screen's size.
void drawFrame();

// What the camera sees, at that size whatever its viewport and target are. Null when there is no context.
std::shared_ptr<Texture> photograph(const Camera& camera, int width, int height);

// What drawFrame() would show, drawn `supersampling` times as wide and high and scaled down. Null without a context.
std::shared_ptr<Texture> captureFrame(int supersampling = 1);

// Of the last frame or picture.
struct Statistics {
    int drawCalls = 0;
    int triangles = 0;
    int shadowTriangles = 0;
    int skyTriangles = 0;
    // Copies that the graphics device holds.
    int meshes = 0;
    int textures = 0;
    // Shader programs for the looks of meshes that the device holds.
    int meshPrograms = 0;
    // The triangles sent for each object, by its name, while countByObject is on.
    std::unordered_map<std::string, int> objectTriangles;
};
Statistics statistics();
// Whether statistics() also tells what each object sent: a question of the bench, which costs every draw a lookup.
void countByObject(bool on);

// For the owner of the context, which must be current: after making it, and before destroying it. open() raises
// GameError when the device cannot run the shaders that every frame needs; a look that only some meshes have raises it
// when they are drawn.
void open();
void close();
// Not where the processor does the drawing. This needs only a current context.
bool canAffordMultisampling();
// Whether the triangles of opaque meshes that the driver would draw nothing of (facing away, outside the view or
// between the middles of pixels), and the patches of the sky beside the view, are left out before it sees them: by
// default only where the processor draws, which pays for every triangle that it is sent. Until the context is closed;
// for comparing pictures.
void setCullingAhead(bool on);

}  // namespace vellaro::Renderer
