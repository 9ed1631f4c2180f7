// Everything soft that faces the camera, in one draw: the sun, lamps, beams and particles.
#pragma once

#include "platform/render/shaders.h"
#include "platform/render/view.h"
#include "platform/scene/particle_system.h"

namespace vellaro {

class LineRenderer;

class SpritePass {
public:
    SpritePass();
    void draw(const View& view, const Shaders& shaders);

private:
    struct Ink {
        // Alpha is multiplied in.
        Color32 color;
        // How white the middle burns, and how much the fog takes.
        float core, fogged;
    };
    struct Corner {
        Vector3 position;
        Vector2 uv;
        Ink ink;
    };

    static Ink ink(Color color, bool glows, float core);
    void addSun(const View& view);
    void addParticles(const View& view, const ParticleSystem& system);
    void addDisc(const View& view, Vector3 middle, float radius, Ink ink);
    void addLine(const View& view, const LineRenderer& line);
    void addQuad(const std::array<Corner, 4>& around);

    Gl::VertexArray layout_;
    Gl::Buffer buffer_;
    std::vector<Corner> corners_;
    std::vector<ParticleSystem::Sprite> particles_;
};

}  // namespace vellaro
