// The shader programs. Colours leave all of them with alpha multiplied in, so one blend function serves both what
// covers and, with an alpha of 0, what adds light.
#pragma once

#include <memory>
#include <vector>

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

class Shaders {
public:
    Shaders();

    // Item: three rows of the pose, colour, the highlight's factor and addition, and (texture offset, flow) or, for
    // a vortex, (middle, 1 / radius).
    const Gl::Program& forMesh(Shader shader, bool textured) const;
    // Item: as for a mesh.
    Gl::Program softEdgedWater, fallingWater;
    // Item: three rows from the mesh into the map.
    Gl::Program shadow;
    // Item: cloud colour with the stars' brightness, tint with the turn of the sky.
    Gl::Program sky;
    Gl::Program sprite;
    // Item: 2 / the screen's size.
    Gl::Program plainOverlay, texturedOverlay;

private:
    std::vector<std::unique_ptr<Gl::Program>> meshPrograms_;
};

}  // namespace vellaro
