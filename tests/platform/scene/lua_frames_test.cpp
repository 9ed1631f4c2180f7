/*
 * Checks bakeFrames against the same sums written in Lua. Each script defines framesInLua, gives
 * one motion to both and returns the two lists, which expectAsInLua compares number by number. A
 * motion has either slides and turns, spread over its frames by time, or offsets and angles listed
 * frame by frame. standing and placed supply the rest of its table.
 */
#include <cmath>

#include "platform/core/content.h"
#include "platform/scene/lua_catalog.h"
#include "tests/support/runtime_test.h"

namespace vellaro {
namespace {

// The frames worked out in Lua, one table at a time, as a scene once did it for itself.
constexpr const char* inLua = R"(
  local function compose(a, b)
    local ax, ay, az, aw, bx, by, bz, bw = a[1], a[2], a[3], a[4], b[1], b[2], b[3], b[4]
    return {aw * bx + ax * bw + ay * bz - az * by, aw * by + ay * bw + az * bx - ax * bz,
            aw * bz + az * bw + ax * by - ay * bx, aw * bw - ax * bx - ay * by - az * bz}
  end
  local function rotate(q, v)
    local x, y, z, w = q[1], q[2], q[3], q[4]
    local tx, ty, tz = 2 * (y * v[3] - z * v[2]), 2 * (z * v[1] - x * v[3]), 2 * (x * v[2] - y * v[1])
    return {v[1] + w * tx + y * tz - z * ty, v[2] + w * ty + z * tx - x * tz, v[3] + w * tz + x * ty - y * tx}
  end
  local function rotation(turn)
    if not turn then return {0, 0, 0, 1} end
    if type(turn) == "number" then turn = {0, turn, 0} end
    if turn[4] then return turn end
    local x, y, z = math.rad(turn[1]) / 2, math.rad(turn[2]) / 2, math.rad(turn[3]) / 2
    local sx, cx, sy, cy, sz, cz = math.sin(x), math.cos(x), math.sin(y), math.cos(y), math.sin(z), math.cos(z)
    local px, py, pz, pw = cy * sx, sy * cx, -(sy * sx), cy * cx
    return {px * cz + py * sz, py * cz - px * sz, pw * sz + pz * cz, pw * cz - pz * sz}
  end
  local function times(v, s) return {v[1] * s, v[2] * s, v[3] * s} end

  function framesInLua(m)
    local frames = {}
    for k = 0, m.count - 1 do
      local t = k == m.count - 1 and 1 or k / m.count
      if m.eased then t = t * t * (3 - 2 * t) end
      local offset, turn
      if m.offsets then
        offset, turn = m.offsets[k + 1], m.angles[k + 1]
      else
        local turns = type(m.turns) == "number" and {0, m.turns, 0} or m.turns
        offset, turn = m.slides and times(m.slides, t), turns and times(turns, t)
      end
      local q = rotation(turn)
      local o = offset or {0, 0, 0}
      if m.about then
        local r = rotate(q, m.about)
        o = {o[1] + (m.about[1] - r[1]), o[2] + (m.about[2] - r[2]), o[3] + (m.about[3] - r[3])}
      end
      local w = rotate(m.rotation, {o[1] * m.scale, o[2] * m.scale, o[3] * m.scale})
      local l = rotate(m.outerRotation, {m.at[1] + w[1] - m.outerAt[1], m.at[2] + w[2] - m.outerAt[2],
                                         m.at[3] + w[3] - m.outerAt[3]})
      frames[k + 1] = {
        position = {l[1] / m.outerScale[1], l[2] / m.outerScale[2], l[3] / m.outerScale[3]},
        rotation = turn and compose(m.outerRotation, compose(compose(m.rotation, q), m.basis)) or m.resting,
      }
    end
    return frames
  end
)";

// framesInLua scales a frame's offset, turns it by rotation and adds at; then it takes outerAt
// away, turns by outerRotation and divides by outerScale. With about set, the offset gains about
// minus the turned about, so that point stays where it is. Float sums depend on their order, so a
// new order on one side alone can fail the test.
struct LuaFramesTest : RuntimeTest {
    // Bit for bit, and with the sign of every 0: whole numbers in Lua have none, and floats may come out -0.
    static void expectAsInLua(const std::string& motion) {
        Content::provide("screens/Fixture.lua",
                         std::string(inLua) + "local motion = " + motion +
                             " return { baked = bakeFrames(motion), inLua = framesInLua(motion) }");
        const SharedValue answer = LuaCatalog::ask("scene", "Fixture");
        const auto baked = (*answer)["baked"].items(), expected = (*answer)["inLua"].items();
        ASSERT_EQ(baked.size(), expected.size()) << motion;
        // Two empty lists would agree without one number being compared.
        ASSERT_FALSE(baked.empty());
        for (size_t k = 0; k < baked.size(); ++k) {
            for (const char* part : {"position", "rotation"}) {
                const auto got = baked[k][part].items(), wanted = expected[k][part].items();
                ASSERT_EQ(got.size(), wanted.size()) << motion << ", frame " << k << ", " << part;
                for (size_t i = 0; i < got.size(); ++i) {
                    const float a = got[i].number(), b = wanted[i].number();
                    // 0 and -0 compare equal, so the sign is checked apart; a NaN fails, as it
                    // equals nothing.
                    EXPECT_TRUE(a == b && std::signbit(a) == std::signbit(b))
                        << motion << ", frame " << k << ", " << part << " " << i << ": " << a << " and " << b;
                }
            }
        }
    }
};

// Neutral values in whole numbers, so the frames show the motion alone. Like placed, this is a run
// of fields without braces, to be spliced into a motion's table.
const char* const standing =
    "at = {0, 0, 0}, rotation = {0, 0, 0, 1}, scale = 1, basis = {0, 0, 0, 1}, "
    "resting = {0, 0, 0, 1}, outerRotation = {0, 0, 0, 1}, outerAt = {0, 0, 0}, "
    "outerScale = {1, 1, 1}";
// Turns, scales and shifts at once, so that a step left out or out of order shows in the result.
const char* const placed =
    "at = {3.5, 1, -2}, rotation = {0.1, 0.7, -0.1, 0.7}, scale = 2.5, "
    "basis = {0, 0.70710678, 0, 0.70710678}, resting = {0.2, 0.1, 0, 0.97}, "
    "outerRotation = {0, -0.38268343, 0, 0.92387953}, outerAt = {1, -4, 0.25}, "
    "outerScale = {2, 2, 0.5}";

// With count 12 and eased, frame 3, counted from 0, has t = 0.25, which becomes 0.0625 * 2.5 =
// 0.15625, so the turn of 90 has reached 14.0625 degrees about y. A motion without turns takes the
// resting rotation.
TEST_F(LuaFramesTest, SlidesAndTurnsComeOutAsLuaWorksThemOut) {
    // 9007199254740993 is 2^53 + 1, which a double cannot hold. In the last frame t is the whole
    // number 1, so at + 1 - outerAt is 2; worked in floats it would be 0.
    for (const std::string& motion : {
             // All in whole numbers, down to the last frame's time of 1.
             std::string("{ count = 48, slides = {0, -12, 0}, ") + standing + " }",
             std::string("{ count = 12, turns = 90, about = {1, 0, 0.5}, eased = true, ") + placed + " }",
             std::string("{ count = 16, slides = {-2, 0, 3}, turns = {0, 0, -90}, ") + placed + " }",
             std::string("{ count = 3, turns = {30, 0, 0}, about = {0, -1, 0}, ") + standing + " }",
             // Whole numbers stay whole, and a float would lose the difference.
             std::string(
                 "{ count = 2, slides = {1, 0, 0}, at = {9007199254740993, 0, 0}, rotation = {0, 0, 0, 1}, scale = 1, "
                 "basis = {0, 0, 0, 1}, resting = {0, 0, 0, 1}, outerRotation = {0, 0, 0, 1}, "
                 "outerAt = {9007199254740992, 0, 0}, outerScale = {1, 1, 1} }"),
         }) {
        expectAsInLua(motion);
    }
}

// The count must be given, as a Lua table with nil in it has no dependable length. nil and false
// both mean no offset. An entry of angles is three angles, a rotation of four numbers, or one
// number for a turn about y; the fourth frame has none and takes resting.
TEST_F(LuaFramesTest, AMotionOfTheScenesOwnComesOutAsLuaWorksItOut) {
    expectAsInLua(std::string("{ count = 4, offsets = { {0, 1, 0}, nil, {1, 2, 3}, false }, "
                              "angles = { {10, 20, 30}, {0, 0, 0.70710678, 0.70710678}, 45 }, about = {0, 2, 0}, ") +
                  placed + " }");
}

}  // namespace
}  // namespace vellaro
