// Meshes from descriptions. A shape is a table with a `kind`; a table without one is a group of the shapes in it.
//
// Any shape or group may have:
//     at, turn, scale   its pose in its group
//     color             0xRRGGBB, inherited from the group when missing; so are the next three
//     tone              a factor on the colour (these multiply)
//     glow              0 to 1: how far it shines by itself; for a see-through material, how far it fades
//     mottle            how much the tone varies from face to face
//     shade             0 to 1: how much darker it is at its foot than at its top
//     top               the colour of its faces that look up: grass on a rock, snow on a roof
//
// Kinds, all centred on their origin unless their points say otherwise:
//     box        size, bevel
//     prism      points = {{x, y}, ...} of any simple outline, depth along z, bevel; back = "flat", "bevel" or "open"
//     lathe      profile = {{radius, y}, ...} from the bottom up and outside first, turned about y; sides; smooth;
//                arc = {from, to} in degrees from +z towards +x
//     rock       size, seed, rough, detail (0 to 2): a lumpy ball
//     tube       path = {{x, y, z}, ...}, radius (or radii, one per point), sides
//     polygon    points = {{x, y}, ...}: one flat face that looks along -z, with picture coordinates across its bounds
//     faces      faces = {{point, point, point ..., color =}, ...}: convex, clockwise from the front; twoSided
//     stroke     points = {{x, y}, ...}, width, closed: a line through the points with rounded ends, at z, facing -z
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "platform/scene/mesh.h"
#include "platform/scene/value.h"

namespace vellaro {

// All raise FormatError.
std::shared_ptr<const Mesh> buildMesh(const Value& shapes);
Bounds measureShapes(const Value& shapes);
// The bounds of the shapes in a group turned by each rotation in turn: `{turn = turns[i], shapes}`, to the last bit.
std::vector<Bounds> measureShapes(const Value& shapes, std::span<const Quaternion> turns);

}  // namespace vellaro
