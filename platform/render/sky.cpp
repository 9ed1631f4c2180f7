#include "platform/render/sky.h"

#include <array>

#include "platform/core/clock.h"
#include "platform/render/painted_textures.h"
#include "platform/scene/environment.h"

namespace vellaro {
namespace {

constexpr uint32_t domeColumns = 48, domeRows = 18;
constexpr double secondsPerTurn = 3000;

Mesh makeDome() {
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    for (uint32_t row = 0; row <= domeRows; ++row) {
        for (uint32_t column = 0; column <= domeColumns; ++column) {
            // Rows crowd towards the horizon, where the colours change fastest.
            const Vector2 uv{static_cast<float>(column) / domeColumns,
                             std::pow(static_cast<float>(row) / domeRows, 1.7f)};
            vertices.push_back({Quaternion::euler(-90 * uv.y, 360 * uv.x, 0) * Vector3::forward, {}, uv, {}});
            if (row == domeRows || column == domeColumns) continue;
            const uint32_t here = row * (domeColumns + 1) + column, above = here + domeColumns + 1;
            indices.insert(indices.end(), {here, above, above + 1, here, above + 1, here + 1});
        }
    }
    return {std::move(vertices), std::move(indices)};
}

}  // namespace

Sky::Sky() : dome_(makeDome()) {
    for (const Vector3 direction : dome_.positions()) lowest_ = std::min(lowest_, direction.normalized().y);
}

void Sky::draw(GpuCopies& copies, const Shaders& shaders) {
    const Material& look = Environment::current.skybox;
    Gl::bind(Gl::Unit::Picture, painting_);
    if (const float cover = look.getFloat("_Cover", 0.45f); cover != paintedCover_) {
        const Texture painting = paintSky(paintedCover_ = cover);
        Gl::upload(painting.width, painting.height, painting.pixels.data());
        Gl::setSampling(GL_LINEAR, GL_REPEAT, GL_CLAMP_TO_EDGE);
    }
    const Color tint = look.getColor("_Tint", {0.5f, 0.5f, 0.5f});
    const auto turn = static_cast<float>(std::fmod(look.getFloat("_Rotation") / 360 + Time::now() / secondsPerTurn, 1));
    shaders.sky.use();
    shaders.sky.setItem(std::array<Gl::Vector4, 2>{
        look.getColor("_Cloud", Color::rgb(0xFFFAF0)).withAlpha(look.getFloat("_Stars")),
        Gl::Vector4{Vector3{tint.r, tint.g, tint.b} * 2, turn},
    });
    copies.bind(dome_);
    Gl::drawIndexed(0, static_cast<uint32_t>(dome_.indices().size()));
}

}  // namespace vellaro
