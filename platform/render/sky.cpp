#include "platform/render/sky.h"

#include <array>

#include "platform/core/clock.h"
#include "platform/render/painted_textures.h"
#include "platform/scene/environment.h"

namespace vellaro {
namespace {

constexpr uint32_t domeColumns = 48, domeRows = 18;
// The dome is sent in patches, a column of a band of rows each: the band at the horizon, the one above it, the top.
constexpr uint32_t rowsPerBand = 6, bands = domeRows / rowsPerBand;
constexpr uint32_t indicesPerPatch = rowsPerBand * 6;
static_assert(domeRows % rowsPerBand == 0);
constexpr double secondsPerTurn = 3000;

constexpr uint32_t cornerAt(uint32_t row, uint32_t column) { return row * (domeColumns + 1) + column; }

// Band after band from the horizon up, and column after column in each, so that what a view sees of a band is one run
// of indices, or two where it spans the seam. The mesh puts them in an order of its own, so the device has them apart.
std::vector<uint32_t> patchesInTurn() {
    std::vector<uint32_t> indices;
    for (uint32_t band = 0; band < bands; ++band) {
        for (uint32_t column = 0; column < domeColumns; ++column) {
            for (uint32_t row = band * rowsPerBand; row < (band + 1) * rowsPerBand; ++row) {
                const uint32_t here = cornerAt(row, column), above = cornerAt(row + 1, column);
                indices.insert(indices.end(), {here, above, above + 1, here, above + 1, here + 1});
            }
        }
    }
    return indices;
}

Mesh makeDome() {
    std::vector<Vertex> vertices;
    for (uint32_t row = 0; row <= domeRows; ++row) {
        for (uint32_t column = 0; column <= domeColumns; ++column) {
            // Rows crowd towards the horizon, where the colours change fastest.
            const Vector2 uv{static_cast<float>(column) / domeColumns,
                             std::pow(static_cast<float>(row) / domeRows, 1.7f)};
            vertices.push_back({Quaternion::euler(-90 * uv.y, 360 * uv.x, 0) * Vector3::forward, {}, uv, {}});
        }
    }
    return {std::move(vertices), patchesInTurn()};
}

// The sides of the view that a direction lies beyond, one bit each, with a margin. The dome lies on the far plane,
// where a direction shows only ahead of the eye: behind it is the fifth side.
uint8_t beyondSides(const std::array<Gl::Vector4, 4>& toClip, Vector3 direction) {
    const auto along = [&](int axis) {
        return dot(Vector3{toClip[axis].x, toClip[axis].y, toClip[axis].z}, direction);
    };
    constexpr float margin = 1e-3f;
    const float x = along(0), y = along(1), w = along(3);
    return static_cast<uint8_t>((x > w + margin) | (x < -w - margin) << 1 | (y > w + margin) << 2 |
                                (y < -w - margin) << 3 | (w < -margin) << 4);
}

}  // namespace

Sky::Sky() : dome_(makeDome()) {
    for (const Vector3 direction : dome_.positions()) lowest_ = std::min(lowest_, direction.normalized().y);
    const std::vector<uint32_t> indices = patchesInTurn();
    // Not through the binding for indices, which belongs to whichever layout is bound.
    glBindBuffer(GL_COPY_WRITE_BUFFER, patches_);
    glBufferData(GL_COPY_WRITE_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)), indices.data(),
                 GL_STATIC_DRAW);
}

int Sky::draw(const View& view, GpuCopies& copies, const Shaders& shaders, bool leaveOutUnseen) {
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
    copies.bind(dome_, patches_);
    const auto indexCount = static_cast<uint32_t>(dome_.indices().size());
    if (!leaveOutUnseen) {
        Gl::drawIndexed(0, indexCount);
        return static_cast<int>(indexCount / 3);
    }

    // A patch lies wholly beyond a side of the view when all its corners do, since its triangles lie between them.
    const std::vector<Vector3>& corners = dome_.positions();
    std::array<uint8_t, (domeRows + 1) * (domeColumns + 1)> sides;
    for (size_t i = 0; i < corners.size(); ++i) sides.at(i) = beyondSides(view.toClip, corners[i]);
    uint32_t first = 0, count = 0;
    int sent = 0;
    const auto drawWaiting = [&] {
        if (count > 0) Gl::drawIndexed(first, count);
        sent += static_cast<int>(count / 3);
        count = 0;
    };
    for (uint32_t band = 0; band < bands; ++band) {
        for (uint32_t column = 0; column < domeColumns; ++column) {
            uint8_t beyond = 0xFF;
            for (uint32_t row = band * rowsPerBand; row <= (band + 1) * rowsPerBand; ++row)
                beyond &= sides[cornerAt(row, column)] & sides[cornerAt(row, column + 1)];
            const uint32_t at = (band * domeColumns + column) * indicesPerPatch;
            if (beyond != 0) continue;
            if (count > 0 && first + count != at) drawWaiting();
            if (count == 0) first = at;
            count += indicesPerPatch;
        }
    }
    drawWaiting();
    return sent;
}

}  // namespace vellaro
