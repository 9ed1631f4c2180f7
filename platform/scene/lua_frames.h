// The frames of a motion, worked out for the scripts: a scene may have a few thousand, each a place and a rotation.
//
// Scripts call
//     bakeFrames { count =, eased =, slides =, turns =, offsets =, angles =, about =, at =, rotation =, scale =,
//                  basis =, resting =, outerRotation =, outerAt =, outerScale = }
// and get a value that the reader turns into the list { { position = {x, y, z}, rotation = {x, y, z, w} }, ... }.
// Frame k of `count` is at time k / count, and the last one at 1; `eased` smooths the time. The motion there is
// `slides` and `turns` (Euler angles, or one number about y) times the time, or the k-th of `offsets` and `angles`. The
// moved thing is `at`, turned by `rotation` and of `scale`, turning `about` a point of its own; `basis` turns its axes
// into those it is held by, and `resting` is its held rotation when nothing turns it. Each frame is given in the space
// of the thing around it: `outerRotation` (already inverted), `outerAt` and `outerScale`.
//
// The sums are those that a script would do, term for term and in Lua's kinds of number, so that the frames come out
// the same to the last bit as they did when scripts worked them out.
#pragma once

#include <optional>
#include <span>

struct lua_State;

namespace vellaro::LuaFrames {

// Seven numbers a frame: the place, then the rotation.
constexpr int numbersInFrame = 7;

// Makes `bakeFrames` known to the interpreter.
void open(lua_State* lua);

// The numbers of the frames at that place on the stack, if it holds frames.
std::optional<std::span<const double>> at(lua_State* lua, int index);

}  // namespace vellaro::LuaFrames
