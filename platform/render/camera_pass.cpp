#include "platform/render/camera_pass.h"

#include <algorithm>
#include <cstring>
#include <tuple>

#include "platform/core/clock.h"
#include "platform/render/painted_textures.h"
#include "platform/scene/environment.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scenes.h"
#include "platform/scene/shader_keywords.h"

namespace vellaro {
namespace {

// Shaders count time in floats, which grow too coarse for smooth ripples after some hours.
constexpr double shaderClockPeriod = 3000;
// A sea's middle says nothing of what floats on it, so water goes before all else that is see-through.
constexpr float waterHeadStart = 1e4f;
constexpr Color defaultWater = Color::rgb(0x2E9BB0).withAlpha(0.8f);
constexpr Color defaultVortex = Color::rgb(0x40C8FF);

// A colour is multiplied by one and then has the other added.
struct Highlight {
    Vector3 factor, addition;
};

// Both signs shift the hue as well as the brightness, so they show on any colour, in sun or shade.
Highlight highlightOf(float amount) {
    constexpr Highlight golden{{0.6f, 0.42f, 0.2f}, {0.72f, 0.5f, 0.1f}};
    constexpr Highlight blue{{0.12f, 0.32f, 0.45f}, {0.02f, 0.16f, 0.6f}};
    const Highlight& full = amount > 0 ? golden : blue;
    const float strength = 1 - std::exp(-1.7f * std::abs(amount));
    const float blaze = std::max(amount - 1, 0.0f) * 0.06f;
    return {lerp(Vector3::one, full.factor, strength), full.addition * strength + Vector3::all(blaze)};
}

// As it is drawn: a material may lift it along its own up.
Matrix poseOf(const MeshRenderer& renderer) {
    Matrix pose = renderer.object().localToWorld();
    pose.origin += pose.y.normalized() * renderer.currentMaterial().getFloat("_Lift");
    return pose;
}

// A camera that draws over another shows things held before the eye, which the world does not shade. One that draws
// into a texture looks elsewhere, and would have the whole shadow map redrawn twice a frame.
bool hasShadows(const Camera& camera) { return camera.clears && !camera.target; }

Color colorOf(const Material& material) {
    if (material.shader == Shader::Water) return material.getColor("_TintColor", defaultWater);
    return material.getColor("_Color", material.shader == Shader::Vortex ? defaultVortex : Color::white);
}

// What hides all that lies behind it is drawn with the opaque, so that nothing behind it is shaded in vain: a swirl at
// its full strength, which a portal seen close up spreads over half the screen, covers as stone does.
bool hidesWhatIsBehind(const Material& material) {
    return material.opaque() || (material.shader == Shader::Vortex && colorOf(material).a >= 1);
}

// The time as shaders see it.
float shaderTime() { return static_cast<float>(std::fmod(Time::now(), shaderClockPeriod)); }

Gl::Vector4 extraOf(const Material& material, const Mesh& mesh) {
    if (material.shader != Shader::Vortex) {
        return {material.textureOffset.x, material.textureOffset.y, material.getFloat("_Flow"), 0};
    }
    const Vector3 middle = mesh.bounds().center(), extents = mesh.bounds().extents();
    const float pulse = 1 + 0.12f * std::sin(shaderTime() * 2.2f);
    return {middle.x, middle.y, 1 / std::max(extents.x, extents.y), pulse};
}

}  // namespace

CameraPass::CameraPass(GpuCopies& copies, const Shaders& shaders)
    : copies_(copies), shaders_(shaders), shadows_(copies, shaders, batches_) {
    Texture ripples = paintRipples();
    Gl::bind(Gl::Unit::Picture, ripples_);
    Gl::uploadMipmapped(ripples.width, ripples.height, ripples.pixels);
    Gl::setSampling(Gl::isSoftware() ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR, GL_REPEAT, GL_REPEAT);
    for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
        glSamplerParameteri(wholeRipples_, filter, GL_LINEAR);
    for (const GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glSamplerParameteri(wholeRipples_, wrap, GL_REPEAT);
    // Even the shadow program, which runs before any view is described, declares the block.
    glBindBufferBase(GL_UNIFORM_BUFFER, Gl::viewBlockBinding, viewBlock_);
    glBufferData(GL_UNIFORM_BUFFER, sizeof(ViewBlock), nullptr, GL_STREAM_DRAW);
}

void CameraPass::draw(const View& view, GLuint framebuffer, Renderer::Statistics& statistics) {
    makePrograms();
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    const bool showsWorld = view.camera.clears;
    if (hasShadows(view.camera)) statistics.shadowTriangles += shadows_.renew(view);

    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    Gl::setViewport(view.pixels);
    Gl::setScissor(view.pixels);
    describeView(view);
    gatherPieces(view);
    if (cullsAhead_) collectShownTriangles(view);
    softShores_ = wantsSoftShores(view.camera);
    if (softShores_) {
        depths_.beginDrawing(view.pixels);
        drawPieces(opaque_, true, statistics);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    }
    const Color fog = Environment::current.fogColor;
    glClearColor(fog.r, fog.g, fog.b, 1);
    glClear(GL_DEPTH_BUFFER_BIT | (showsWorld ? GL_COLOR_BUFFER_BIT : 0));
    drawPieces(opaque_, true, statistics);

    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    // The sky lies at the far plane, behind all that is drawn: where the opaque cover every pixel it could show in, it
    // shows nowhere.
    if (showsWorld && !(cullsAhead_ && culling_.coversViewAbove(sky_.lowest())))
        statistics.skyTriangles += sky_.draw(view, copies_, shaders_, cullsAhead_);
    glEnable(GL_BLEND);
    drawPieces(seeThrough_, false, statistics);
    glDisable(GL_CULL_FACE);
    sprites_.draw(view, shaders_);
    glDepthMask(GL_TRUE);
}

// Once after each load, for all that it holds. A mesh that takes another material later has its program made when it is
// first drawn so.
void CameraPass::makePrograms() {
    if (std::exchange(scenePrepared_, Scenes::loadCount()) == Scenes::loadCount()) return;
    std::vector<const Material*> materials;
    for (const MeshRenderer* renderer : MeshRenderer::all()) materials.push_back(&renderer->currentMaterial());
    shaders_.keepOnly(materials, ShaderKeywords::isOn(ShaderKeywords::waterEdgeBlend));
}

void CameraPass::describeView(const View& view) {
    const Environment& air = Environment::current;
    const float fogRate = 1 / std::max(air.fogEnd - air.fogStart, 0.01f);
    ViewBlock block{
        .eye = {view.pose.origin, shaderTime()},
        .toSun = {-air.sunDirection, hasShadows(view.camera) ? 1.0f : 0.0f},
        .sunColor = air.sunColor,
        .skyLight = air.skyLight,
        .groundLight = air.groundLight,
        .fogColor = air.fogColor,
        .fogRamp = {fogRate, -air.fogStart * fogRate, 1 / view.camera.nearPlane,
                    1 / view.camera.farPlane - 1 / view.camera.nearPlane},
        .zenith = air.skybox.getColor("_Zenith", Color::rgb(0x3F86D8)),
        .horizon = air.skybox.getColor("_Horizon", Color::rgb(0xCFE6F0)),
    };
    std::ranges::copy(view.toClip, block.toClip);
    shadows_.bind(block);
    glBufferData(GL_UNIFORM_BUFFER, sizeof block, &block, GL_STREAM_DRAW);
}

void CameraPass::gatherPieces(const View& view) {
    opaque_.clear();
    seeThrough_.clear();
    for (const MeshRenderer* renderer : MeshRenderer::all()) {
        if (!renderer->mesh || !view.shows(*renderer) || !view.sees(renderer->worldBounds())) continue;
        const Material& material = renderer->currentMaterial();
        const bool hides = hidesWhatIsBehind(material);
        if (!hides && colorOf(material).a <= 0) continue;
        for (const Mesh::Chunk& chunk : renderer->mesh->chunks()) {
            const Bounds bounds = chunk.bounds.transformed(renderer->object().localToWorld());
            const float away = distance(bounds.center(), view.pose.origin);
            if (!view.sees(bounds) || !std::isfinite(away)) continue;
            if (hides) {
                // By its far side: what is large, like the ground, mostly lies behind what is small.
                opaque_.push_back({away + bounds.extents().length(), renderer, &chunk});
            } else {
                seeThrough_.push_back(
                    {-away - (material.shader == Shader::Water ? waterHeadStart : 0), renderer, &chunk});
            }
        }
    }
    std::ranges::sort(opaque_, {}, &Piece::order);
    std::ranges::sort(seeThrough_, {}, &Piece::order);
}

bool CameraPass::wantsSoftShores(const Camera& camera) const {
    const auto isWater = [](const Piece& piece) { return piece.renderer->currentMaterial().shader == Shader::Water; };
    return camera.makesDepthTexture && ShaderKeywords::isOn(ShaderKeywords::waterEdgeBlend) &&
           std::ranges::any_of(seeThrough_, isWater);
}

void CameraPass::collectShownTriangles(const View& view) {
    culling_.freeOrphans();
    culling_.beginView(view.toClip, view.pose.origin, view.pixels);
    cullingParts_.clear();
    placements_.clear();
    const MeshRenderer* posed = nullptr;
    for (const Piece& piece : opaque_) {
        if (piece.renderer != posed) {
            placements_.push_back(culling_.place(poseOf(*(posed = piece.renderer))));
            // A swirl is drawn from either side: it has no back to leave out.
            placements_.back().flat |= posed->currentMaterial().shader == Shader::Vortex;
        }
        cullingParts_.push_back({posed->mesh.get(), piece.chunk, placements_.size() - 1});
    }
    culling_.begin(cullingParts_, placements_);
    shown_.clear();
    shownOffsets_.assign(1, 0);
    // Not through the binding for indices, which belongs to whichever layout is bound. Blocks are written into parts
    // of it that no draw has read yet, so the driver need not wait for any.
    glBindBuffer(GL_COPY_WRITE_BUFFER, shownBuffer_);
    glBufferData(GL_COPY_WRITE_BUFFER, static_cast<GLsizeiptr>(culling_.mostIndices() * sizeof(uint32_t)), nullptr,
                 GL_STREAM_DRAW);
}

const TriangleCulling::Shown& CameraPass::shownBlock(size_t block) {
    while (shown_.size() <= block) {
        const TriangleCulling::Shown& next = shown_.emplace_back(culling_.shown(shown_.size()));
        const uint32_t at = shownOffsets_.back();
        shownOffsets_.push_back(at + static_cast<uint32_t>(next.indices.size()));
        if (next.indices.empty()) continue;
        const auto bytes = static_cast<GLsizeiptr>(next.indices.size() * sizeof(uint32_t));
        glBindBuffer(GL_COPY_WRITE_BUFFER, shownBuffer_);
        void* place = glMapBufferRange(GL_COPY_WRITE_BUFFER, at * sizeof(uint32_t), bytes,
                                       GL_MAP_WRITE_BIT | GL_MAP_INVALIDATE_RANGE_BIT | GL_MAP_UNSYNCHRONIZED_BIT);
        if (place) std::memcpy(place, next.indices.data(), bytes);
        glUnmapBuffer(GL_COPY_WRITE_BUFFER);
    }
    return shown_[block];
}

void CameraPass::drawPieces(const std::vector<Piece>& pieces, bool opaque, Renderer::Statistics& statistics) {
    // Shapes are described from the ground up. Drawn last first, details spare the pixels of what they lie on, and
    // still win where both are equally near.
    glDepthFunc(opaque ? GL_LESS : GL_LEQUAL);
    const bool culled = opaque && cullsAhead_;
    const MeshRenderer* prepared = nullptr;
    size_t block = 0;
    // A piece of the same mesh whose triangles follow on from the last piece's joins its call: the driver that draws on
    // the processor spends as much on a call as on dozens of triangles.
    uint32_t waitingFirst = 0, waitingCount = 0;
    const auto drawWaiting = [&] {
        if (waitingCount == 0) return;
        batches_.draw(waitingFirst, waitingCount);
        ++statistics.drawCalls;
        waitingCount = 0;
    };
    for (size_t i = 0; i < pieces.size(); ++i) {
        const Piece& piece = pieces[i];
        const Mesh::Chunk& chunk = *piece.chunk;
        uint32_t first = 0, count = 0;
        if (culled) {
            while (shownBlock(block).end <= i) ++block;
            std::tie(first, count) = shownBlock(block).firstAndCount(i);
            first += shownOffsets_[block];
        } else {
            first = opaque ? GpuCopies::firstIndexLastFirst(*piece.renderer->mesh, chunk) : chunk.firstIndex;
            count = chunk.indexCount;
        }
        if (count == 0) continue;
        if (piece.renderer != prepared) {
            drawWaiting();
            prepared = piece.renderer;
            prepare(*prepared, culled ? shownBuffer_ : opaque ? copies_.lastFirst(*prepared->mesh) : 0);
        } else if (first != waitingFirst + waitingCount) {
            drawWaiting();
        }
        if (waitingCount == 0) waitingFirst = first;
        waitingCount += count;
        statistics.triangles += static_cast<int>(count / 3);
        if (countsByObject_) statistics.objectTriangles[piece.renderer->object().name] += static_cast<int>(count / 3);
    }
    drawWaiting();
    // Every block is asked for, so that no helper is still at work when the next view begins.
    if (culled) shownBlock(culling_.blockCount() - 1);
    readWholeRipples(false);
    glDepthFunc(GL_LEQUAL);
}

void CameraPass::prepare(const MeshRenderer& renderer, GLuint indices) {
    const Material& material = renderer.currentMaterial();
    const Matrix pose = poseOf(renderer);
    const bool rippled = material.shader == Shader::Water || material.shader == Shader::Vortex;
    if (rippled) {
        Gl::bind(Gl::Unit::Picture, ripples_);
    } else if (material.texture) {
        copies_.bind(*material.texture, material.textureOffset != Vector2{});
    }
    readWholeRipples(material.shader == Shader::Vortex);
    (material.shader == Shader::Vortex ? glDisable : glEnable)(GL_CULL_FACE);
    glFrontFace(pose.determinant() < 0 ? GL_CCW : GL_CW);

    const Highlight highlight = highlightOf(material.getFloat("_Highlight"));
    const Gl::Program& program = shaders_.forMaterial(material, softShores_);
    program.use();
    program.setItem(std::array<Gl::Vector4, 7>{Gl::row(pose, 0), Gl::row(pose, 1), Gl::row(pose, 2), colorOf(material),
                                               highlight.factor, highlight.addition,
                                               extraOf(material, *renderer.mesh)});
    copies_.bind(*renderer.mesh, indices);
}

// A swirl reads its ripples only at their own size. Through the image's smaller versions, a software driver takes a
// longer way there, which cost a tenth of a frame that a portal fills.
void CameraPass::readWholeRipples(bool on) {
    if (std::exchange(readsWholeRipples_, on) == on) return;
    glBindSampler(static_cast<GLuint>(Gl::Unit::Picture), on ? static_cast<GLuint>(wholeRipples_) : 0);
}

}  // namespace vellaro
