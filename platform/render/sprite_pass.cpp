/*
 * Each draw rebuilds one list of triangles from the sun, lines, particles and lamps, in that
 * order, then uploads it and sends it in a single call. Every source ends as quads in `corners_`:
 * round things go through addDisc, lines go straight to addQuad. Nothing is sorted by depth, so
 * the order of the adding is the order of the drawing.
 */
#include "platform/render/sprite_pass.h"

#include "platform/scene/environment.h"
#include "platform/scene/game_object.h"
#include "platform/scene/light.h"
#include "platform/scene/line_renderer.h"

namespace vellaro {
namespace {

// A share of the distance, so the sun looks equally large whatever the far plane: at 1000, it lies
// 900 away with a radius of 99.
constexpr float sunRadiusPerDistance = 0.11f;
// Sprites fade towards their edge, so they are drawn this much larger than they are meant to look.
constexpr float softEdge = 1.5f;
// Light covers a little too: merely added, it would lose its colour against a sunlit wall.
constexpr float glowCover = 0.4f;
constexpr float beamCover = 0.75f;

}  // namespace

SpritePass::SpritePass() {
    glBindVertexArray(layout_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    Gl::describe(Gl::Attribute::Position, 3, sizeof(Corner), offsetof(Corner, position));
    // The normal's slot carries `core` and `fogged` as one pair, so the two must stay next to each
    // other in Ink.
    Gl::describe(Gl::Attribute::Normal, 2, sizeof(Corner), offsetof(Corner, ink.core));
    Gl::describe(Gl::Attribute::Uv, 2, sizeof(Corner), offsetof(Corner, uv));
    Gl::describe(Gl::Attribute::Color, 4, sizeof(Corner), offsetof(Corner, ink.color));
}

// A glow's alpha is cut after its colour is multiplied, so it adds more than it covers: white at
// alpha 0.5 gives colour 0.5 but alpha 0.2.
SpritePass::Ink SpritePass::ink(Color color, bool glows, float core) {
    const float alpha = clamp01(color.a);
    return {Color32::from({color.r * alpha, color.g * alpha, color.b * alpha, alpha * (glows ? glowCover : 1)}),
            core * alpha, 1};
}

void SpritePass::draw(const View& view, const Shaders& shaders) {
    corners_.clear();
    if (view.camera.clears) addSun(view);
    for (const LineRenderer* line : LineRenderer::all()) {
        if (view.shows(*line)) addLine(view, *line);
    }
    for (const ParticleSystem* system : ParticleSystem::all()) {
        if (view.shows(*system)) addParticles(view, *system);
    }
    for (const Light* lamp : Light::all()) {
        if (!view.shows(*lamp)) continue;
        // Brought forward, so that the wall it hangs on does not cut it in half.
        const Vector3 at = moveTowards(lamp->object().position(), view.pose.origin, lamp->range / 2);
        // ink clamps alpha to 1, so an intensity above 2.5 makes the disc no stronger.
        addDisc(view, at, lamp->range, ink(lamp->color.withAlpha(lamp->intensity * 0.4f), true, 0.2f));
    }
    if (corners_.empty()) return;

    shaders.sprite.use();
    glBindVertexArray(layout_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    glBufferData(GL_ARRAY_BUFFER, std::ssize(corners_) * sizeof(Corner), corners_.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(corners_.size()));
}

void SpritePass::addSun(const View& view) {
    const Environment& environment = Environment::current;
    const float away = view.camera.farPlane * 0.9f;
    Ink sun = ink(environment.sunColor.withAlpha(0.7f), true, 1.6f);
    sun.fogged = 0;
    addDisc(view, view.pose.origin - environment.sunDirection * away, away * sunRadiusPerDistance, sun);
}

void SpritePass::addParticles(const View& view, const ParticleSystem& system) {
    const Color sky = Environment::current.skyLight, sun = Environment::current.sunColor;
    const Color light = system.settings.lit
                            ? Color{clamp01(sky.r + sun.r), clamp01(sky.g + sun.g), clamp01(sky.b + sun.b)}
                            : Color::white;
    const bool glows = system.settings.glows;
    particles_.clear();
    system.collect(particles_);
    for (const auto& [position, size, color] : particles_) {
        // `size` is a full width: 2 gives a radius of 1.5 with the soft edge.
        addDisc(view, position, size / 2 * softEdge, ink(color * light, glows, glows ? 0.45f : 0));
    }
}

void SpritePass::addDisc(const View& view, Vector3 middle, float radius, Ink ink) {
    if (!view.sees(Bounds::around(middle, Vector3::all(2 * radius)))) return;
    const auto corner = [&](float x, float y) {
        // uv is 0 in the middle and runs from -1 to 1.
        return Corner{middle + view.pose.vector({x, y, 0}) * radius, {x, y}, ink};
    };
    addQuad({corner(-1, -1), corner(-1, 1), corner(1, 1), corner(1, -1)});
}

void SpritePass::addLine(const View& view, const LineRenderer& line) {
    const Vector3 from = line.positions[0], to = line.positions[1];
    // Square to both the line and the eye's direction, so the strip turns its flat side to the
    // eye.
    const Vector3 side = cross(to - from, view.pose.origin - from).normalized() * (softEdge / 2);
    const bool glows = line.material.shader == Shader::Glow;
    // Passed as not glowing, so that beamCover sets a beam's alpha in place of glowCover.
    Ink stroke = ink(line.material.getColor("_Color"), false, glows ? 0.8f : 0);
    if (glows) stroke.color.a = static_cast<uint8_t>(stroke.color.a * beamCover);
    // uv.x stays 0, so only the distance across the line varies, not that along it.
    addQuad({{{from - side * line.startWidth, {0, -1}, stroke},
              {from + side * line.startWidth, {0, 1}, stroke},
              {to + side * line.endWidth, {0, 1}, stroke},
              {to - side * line.endWidth, {0, -1}, stroke}}});
}

// The corners must go round the quad in order, since it is split along the diagonal from 0 to 2.
void SpritePass::addQuad(const std::array<Corner, 4>& around) {
    for (const int index : {0, 1, 2, 0, 2, 3}) corners_.push_back(around[index]);
}

}  // namespace vellaro
