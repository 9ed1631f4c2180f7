// The shader programs. Colours leave all of them with alpha multiplied in, so one blend function serves both what
// covers and, with an alpha of 0, what adds light.
#pragma once

#include <array>
#include <memory>
#include <span>

#include "platform/render/gl.h"
#include "platform/scene/material.h"

namespace vellaro {

// Texels along a side of each of the two shadow maps.
inline constexpr int shadowMapSize = 1536;

// The shaders' `View` block, field for field.
struct ViewBlock {
    Gl::Vector4 toClip[4];
    // With the time in seconds as w.
    Gl::Vector4 eye;
    // With 1 as w where shadows fall, and 0 where none do.
    Gl::Vector4 toSun;
    Gl::Vector4 sunColor, skyLight, groundLight, fogColor;
    // Fog is distance times x, plus y. A depth times w, plus z, is 1 / distance.
    Gl::Vector4 fogRamp;
    Gl::Vector4 zenith, horizon;
    // Into the wide shadow map, and from there by a scale (xy) and an offset (zw) into the close one.
    Gl::Vector4 toShadow[3];
    Gl::Vector4 wideToClose;
};

// The programs that every frame uses are made with the context. Those for the looks of meshes are made when first asked
// for, because a scene calls for only a few of them and the driver keeps about a megabyte for each.
class Shaders {
public:
    Shaders();

    // For a mesh with that material; soft shores are water that fades where it meets the ground. Item: three rows of
    // the pose, colour, the highlight's factor and addition, and (texture offset, flow) or, for a vortex,
    // (middle, 1 / radius).
    const Gl::Program& forMaterial(const Material& material, bool softShores) const;
    // Makes the programs that these materials call for, with and without soft shores, and lets the others go with all
    // that the driver keeps for them.
    void keepOnly(std::span<const Material* const> materials, bool softShores) const;
    // Frees the compiler, which holds many megabytes, if a program was made since it was last freed.
    void releaseCompiler() const;
    // Of the programs for meshes, those made and not let go.
    int meshProgramCount() const;

    // Item: three rows from the mesh into the map.
    Gl::Program shadow;
    // Item: cloud colour with the stars' brightness, tint with the turn of the sky.
    Gl::Program sky;
    Gl::Program sprite;
    // Item: 2 / the screen's size.
    Gl::Program plainOverlay, texturedOverlay;

private:
    // Two for each Shader, without and with a texture, and then the two kinds of water.
    static constexpr size_t meshPrograms = 2 * 6, softEdgedWaterSlot = meshPrograms,
                            fallingWaterSlot = meshPrograms + 1;

    static size_t slotOf(const Material& material, bool softShores);
    const Gl::Program& made(size_t slot) const;

    mutable std::array<std::unique_ptr<Gl::Program>, meshPrograms + 2> programs_;
    mutable bool compiled_ = false;
};

}  // namespace vellaro
