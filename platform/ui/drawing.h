// Pictures described as shapes, so that they are sharp on any screen. Lengths count from the picture's centre, y up.
//
//     { size = {96, 96}, border = 0, density = nil,
//       { shape = "box", at = {0, 0}, size = {80, 60}, radius = 12, outline = 0, blur = 0 },
//       { shape = "disc", at = {0, 0}, radius = 40, outline = 0, blur = 0 },
//       { shape = "line", points = {x, y, x, y ...}, width = 4 },
//       { shape = "polygon", points = {x, y, x, y ...} },
//       { shape = "glyph", at = {0, 0}, text = "\u{f007}", size = 40 } }
//
// Shapes are painted in order. Each has a `color`, which may run to a `bottom` colour, or else `erases = true`. An
// outline lies inside the shape. `border` is Sprite's; `density` limits the pixels per unit of a picture that is soft.
#pragma once

#include <memory>

#include "platform/scene/texture.h"
#include "platform/scene/value.h"

namespace vellaro {

// Both raise FormatError for a faulty description.
std::shared_ptr<Texture> rasterise(const Value& drawing, float pixelsPerUnit);
void checkDrawing(const Value& drawing);

}  // namespace vellaro
