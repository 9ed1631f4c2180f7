#include "platform/render/renderer.h"

#include <malloc.h>

#include <algorithm>

#include "platform/core/device.h"
#include "platform/render/camera_pass.h"
#include "platform/render/compiler_pages.h"
#include "platform/render/overlay_pass.h"
#include "platform/render/pictures.h"
#include "platform/render/view.h"
#include "platform/scene/game_object.h"
#include "platform/scene/mesh.h"
#include "platform/ui/panels.h"

namespace vellaro::Renderer {
namespace {

constexpr GLuint windowFramebuffer = 0;

// A camera or an overlay.
struct Stage {
    float depth;
    const Camera* camera;
    const Overlay* overlay;
};

// All that lives as long as the context.
struct Drawing {
    Shaders shaders;
    GpuCopies copies;
    CameraPass cameraPass{copies, shaders};
    OverlayPass overlayPass;
    std::vector<Stage> stages;
    OverlayList overlayList;
    Statistics statistics;
    int meshesBefore = 0;
};

// Not freed at exit, when the driver may be gone already.
Drawing* drawing = nullptr;

// The driver's threads and the helpers of culling would each have a heap of their own, with the holes that they leave
// in it, which no one gives back: a campaign gathered eight megabytes so. They share the one heap instead, which is
// trimmed (see end()). Set before anything starts a thread.
[[maybe_unused]] const int oneHeap = mallopt(M_ARENA_MAX, 1);

void begin() {
    drawing->statistics = {};
    drawing->copies.freeOrphans();
    drawing->meshesBefore = drawing->copies.meshCount();
}

// A frame that hands meshes to the device, as the first of a scene does, also has the driver compile for them: what
// that frees is given back to the system, or it would stay with the process in holes.
void end() {
    drawing->shaders.releaseCompiler();
    if (drawing->copies.meshCount() > drawing->meshesBefore) malloc_trim(0);
    CompilerPages::releaseAfterCompiling();
}

void clear(GLuint framebuffer, Vector2 size) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    Gl::setScissor({0, 0, size.x, size.y});
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

void drawCamera(const Camera& camera, GLuint framebuffer, Rect pixels) {
    if (pixels.width < 1 || pixels.height < 1) return;
    drawing->cameraPass.draw(View(camera, pixels), framebuffer, drawing->statistics);
}

template <class Paint>
void drawFlat(GLuint framebuffer, float magnification, Paint paint) {
    OverlayList& list = drawing->overlayList;
    list.vertices.clear();
    list.batches.clear();
    paint(list);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    drawing->overlayPass.draw(list, magnification, drawing->copies, drawing->shaders);
}

// Sorted as they come, so that equal depths keep their order: cameras first.
void addStage(Stage stage) {
    drawing->stages.insert(std::ranges::upper_bound(drawing->stages, stage.depth, {}, &Stage::depth), stage);
}

// Below this share of the screen's height a lens is too small for its picture to be made out.
constexpr float smallestLensShare = 0.06f;

// Roughly, how much of the view's height the box takes up.
float shareOfHeight(const View& view, const Bounds& bounds) {
    const Vector3 extents = bounds.extents();
    const float across = 2 * std::max({extents.x, extents.y, extents.z});
    const float away = distance(view.camera.object().position(), bounds.center());
    const float height = 2 * away * std::tan(view.camera.fieldOfView * degreesToRadians / 2);
    return height > 0 ? across / height : 1;
}

// A lens is a mesh that shows what a camera draws into its target. Such a camera is left out of a frame in which no
// camera that draws on the screen has one of its lenses in view, large enough to show its picture: a lens seen from
// afar keeps the picture that it had. A picture that no mesh shows, which an overlay may paint, is always drawn.
bool isOutOfSight(const Camera& camera, const std::vector<View>& screenViews) {
    bool hasLens = false;
    for (const MeshRenderer* renderer : MeshRenderer::all()) {
        if (!renderer->mesh || renderer->currentMaterial().texture != camera.target) continue;
        hasLens = true;
        const Bounds bounds = renderer->worldBounds();
        for (const View& view : screenViews) {
            if (view.shows(*renderer) && view.sees(bounds) && shareOfHeight(view, bounds) >= smallestLensShare)
                return false;
        }
    }
    return hasLens;
}

void drawScreen(GLuint framebuffer, float magnification) {
    begin();
    drawing->stages.clear();
    std::vector<View> screenViews;
    for (const Camera* camera : Camera::all()) {
        if (camera->running() && !camera->target) screenViews.emplace_back(*camera, camera->pixelRect());
    }
    for (const Camera* camera : Camera::all()) {
        if (!camera->running() || (camera->target && isOutOfSight(*camera, screenViews))) continue;
        addStage({camera->depth, camera, nullptr});
    }
    for (const Overlay* overlay : Overlay::all()) {
        if (overlay->running()) addStage({overlay->depth, nullptr, overlay});
    }

    clear(framebuffer, Screen::size() * magnification);
    for (const auto& [depth, camera, overlay] : drawing->stages) {
        if (!camera) {
            drawFlat(framebuffer, magnification, [painter = overlay](OverlayList& list) { painter->paint(list); });
        } else if (camera->target) {
            drawCamera(*camera, drawing->copies.framebufferOf(*camera->target), camera->pixelRect());
        } else {
            drawCamera(*camera, framebuffer, Gl::magnified(camera->pixelRect(), magnification));
        }
    }
    drawFlat(framebuffer, magnification, paintPanels);
    end();
}

// Gives `draw` a framebuffer of that size, and reads back what it drew.
template <class Draw>
std::shared_ptr<Texture> capture(int width, int height, Draw draw) {
    if (!available() || width < 1 || height < 1) return nullptr;
    const Gl::Image image;
    Gl::bind(Gl::Unit::Picture, image);
    Gl::upload(width, height, nullptr);
    const Gl::Target target(image, width, height);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) return nullptr;
    draw(target.framebuffer);

    const auto picture = Pictures::filled(width, height, {});
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, picture->pixels.data());
    for (Color32& pixel : picture->pixels) pixel.a = 255;
    return picture;
}

}  // namespace

bool available() { return drawing != nullptr; }

void open() {
    if (drawing) return;
    drawing = new Drawing;
    glEnable(GL_SCISSOR_TEST);
    glDisable(GL_DITHER);
    glDepthFunc(GL_LEQUAL);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void close() { delete std::exchange(drawing, nullptr); }

bool canAffordMultisampling() { return !Gl::isSoftware(); }

void setCullingAhead(bool on) {
    if (available()) drawing->cameraPass.cullAhead(on);
}

void drawFrame() {
    if (available()) drawScreen(windowFramebuffer, 1);
}

std::shared_ptr<Texture> photograph(const Camera& camera, int width, int height) {
    return capture(width, height, [&](GLuint framebuffer) {
        const Vector2 size{static_cast<float>(width), static_cast<float>(height)};
        begin();
        clear(framebuffer, size);
        drawCamera(camera, framebuffer, {0, 0, size.x, size.y});
        end();
    });
}

std::shared_ptr<Texture> captureFrame(int supersampling) {
    const auto picture =
        capture(Screen::width * supersampling, Screen::height * supersampling,
                [=](GLuint framebuffer) { drawScreen(framebuffer, static_cast<float>(supersampling)); });
    return picture && supersampling > 1 ? Pictures::scaled(*picture, Screen::width, Screen::height) : picture;
}

void countByObject(bool on) {
    if (available()) drawing->cameraPass.countByObject(on);
}

Statistics statistics() {
    if (!available()) return {};
    Statistics result = drawing->statistics;
    result.meshes = drawing->copies.meshCount();
    result.textures = drawing->copies.textureCount();
    result.meshPrograms = drawing->shaders.meshProgramCount();
    return result;
}

}  // namespace vellaro::Renderer
