#include "platform/scene/lua_frames.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <lua.hpp>

// Lua raises its errors with longjmp, which runs no destructors: nothing here has one.

namespace vellaro::LuaFrames {
namespace {

constexpr const char* framesType = "frames";

// A number as Lua keeps it. Whole numbers stay whole through +, - and *, and turn into floats as soon as a float joins
// them or they are divided. A whole 0 has no sign, where a float's may come out -0.
struct Number {
    bool whole = true;
    lua_Integer integer = 0;
    double real = 0;

    double value() const { return whole ? static_cast<double>(integer) : real; }
};

Number whole(lua_Integer integer) { return {true, integer, 0}; }
Number real(double value) { return {false, 0, value}; }

// Lua's whole numbers wrap around.
lua_Integer wrapped(lua_Unsigned value) { return static_cast<lua_Integer>(value); }

Number operator+(Number a, Number b) {
    if (a.whole && b.whole)
        return whole(wrapped(static_cast<lua_Unsigned>(a.integer) + static_cast<lua_Unsigned>(b.integer)));
    return real(a.value() + b.value());
}
Number operator-(Number a, Number b) {
    if (a.whole && b.whole)
        return whole(wrapped(static_cast<lua_Unsigned>(a.integer) - static_cast<lua_Unsigned>(b.integer)));
    return real(a.value() - b.value());
}
Number operator*(Number a, Number b) {
    if (a.whole && b.whole)
        return whole(wrapped(static_cast<lua_Unsigned>(a.integer) * static_cast<lua_Unsigned>(b.integer)));
    return real(a.value() * b.value());
}
Number operator/(Number a, Number b) { return real(a.value() / b.value()); }
Number operator-(Number a) {
    return a.whole ? whole(wrapped(0u - static_cast<lua_Unsigned>(a.integer))) : real(-a.real);
}

// Apart, so that the compiler cannot make one call of the two: Lua's math.sin and math.cos are two.
[[gnu::noinline]] Number sine(Number x) { return real(std::sin(x.value())); }
[[gnu::noinline]] Number cosine(Number x) { return real(std::cos(x.value())); }
// As Lua's math.rad.
Number radians(Number degrees) { return real(degrees.value() * (3.141592653589793238462643383279502884 / 180.0)); }

using Vector = std::array<Number, 3>;
using Rotation = std::array<Number, 4>;

const Number two = whole(2);

// Each sum in the order that the scripts' own rotate and compose have, and the rotation of Euler angles (z, then x,
// then y) written out without its terms that are 0.
Vector rotate(const Rotation& q, const Vector& v) {
    const auto& [x, y, z, w] = q;
    const Number tx = two * (y * v[2] - z * v[1]), ty = two * (z * v[0] - x * v[2]), tz = two * (x * v[1] - y * v[0]);
    return {v[0] + w * tx + y * tz - z * ty, v[1] + w * ty + z * tx - x * tz, v[2] + w * tz + x * ty - y * tx};
}

// b first, then a.
Rotation compose(const Rotation& a, const Rotation& b) {
    const auto& [ax, ay, az, aw] = a;
    const auto& [bx, by, bz, bw] = b;
    return {aw * bx + ax * bw + ay * bz - az * by, aw * by + ay * bw + az * bx - ax * bz,
            aw * bz + az * bw + ax * by - ay * bx, aw * bw - ax * bx - ay * by - az * bz};
}

Rotation rotationOf(const Vector& angles) {
    const Number x = radians(angles[0]) / two, y = radians(angles[1]) / two, z = radians(angles[2]) / two;
    const Number sx = sine(x), cx = cosine(x), sy = sine(y), cy = cosine(y), sz = sine(z), cz = cosine(z);
    const Number px = cy * sx, py = sy * cx, pz = -(sy * sx), pw = cy * cx;
    return {px * cz + py * sz, py * cz - px * sz, pw * sz + pz * cz, pw * cz - pz * sz};
}

Number numberAt(lua_State* lua, int index, const char* what) {
    if (lua_isinteger(lua, index)) return whole(lua_tointeger(lua, index));
    if (lua_type(lua, index) != LUA_TNUMBER) luaL_error(lua, "the frames' %s must be numbers", what);
    return real(lua_tonumber(lua, index));
}

// The first `count` numbers of the list at the top of the stack, which is popped.
template <size_t count>
std::array<Number, count> popNumbers(lua_State* lua, const char* what) {
    if (!lua_istable(lua, -1)) luaL_error(lua, "the frames' %s must be a list of numbers", what);
    std::array<Number, count> numbers;
    for (size_t i = 0; i < count; ++i) {
        lua_rawgeti(lua, -1, static_cast<lua_Integer>(i + 1));
        numbers[i] = numberAt(lua, -1, what);
        lua_pop(lua, 1);
    }
    lua_pop(lua, 1);
    return numbers;
}

template <size_t count>
std::array<Number, count> field(lua_State* lua, const char* name) {
    lua_getfield(lua, 1, name);
    return popNumbers<count>(lua, name);
}

// A turn: nothing, one number about y, or Euler angles; or else a rotation, where it is not grown by a time. Pops it;
// false for nothing.
bool popTurn(lua_State* lua, Rotation& rotation, std::optional<Number> by = {}) {
    const int kind = lua_type(lua, -1);
    if (kind == LUA_TNIL || (kind == LUA_TBOOLEAN && !lua_toboolean(lua, -1))) {
        lua_pop(lua, 1);
        return false;
    }
    Vector angles;
    if (kind == LUA_TNUMBER) {
        angles = {whole(0), numberAt(lua, -1, "turns"), whole(0)};
        lua_pop(lua, 1);
    } else {
        lua_rawgeti(lua, -1, 4);
        const bool isRotation = !by && !lua_isnil(lua, -1);
        lua_pop(lua, 1);
        if (isRotation) {
            rotation = popNumbers<4>(lua, "turns");
            return true;
        }
        angles = popNumbers<3>(lua, "turns");
    }
    if (by) angles = {angles[0] * *by, angles[1] * *by, angles[2] * *by};
    rotation = rotationOf(angles);
    return true;
}

// An offset: nothing, or {x, y, z}, grown by a time if one is given. Pops it; false for nothing.
bool popOffset(lua_State* lua, Vector& offset, std::optional<Number> by = {}) {
    if (!lua_toboolean(lua, -1)) {
        lua_pop(lua, 1);
        return false;
    }
    offset = popNumbers<3>(lua, "slides");
    if (by) offset = {offset[0] * *by, offset[1] * *by, offset[2] * *by};
    return true;
}

int bakeFrames(lua_State* lua) {
    luaL_checktype(lua, 1, LUA_TTABLE);
    lua_settop(lua, 1);
    lua_getfield(lua, 1, "count");
    const lua_Integer count = luaL_checkinteger(lua, -1);
    lua_pop(lua, 1);
    lua_getfield(lua, 1, "eased");
    const bool eased = lua_toboolean(lua, -1);
    lua_pop(lua, 1);
    lua_getfield(lua, 1, "scale");
    const Number scale = numberAt(lua, -1, "scale");
    lua_pop(lua, 1);
    const Vector at = field<3>(lua, "at"), outerAt = field<3>(lua, "outerAt"), outerScale = field<3>(lua, "outerScale");
    const Rotation seen = field<4>(lua, "rotation"), basis = field<4>(lua, "basis"), resting = field<4>(lua, "resting"),
                   outer = field<4>(lua, "outerRotation");
    lua_getfield(lua, 1, "about");
    Vector about;
    const bool turnsAbout = popOffset(lua, about);
    // Given by the scene's own motion, frame by frame, or else by a slide and a turn that grow with the time.
    lua_getfield(lua, 1, "offsets");
    const bool given = !lua_isnil(lua, -1);
    lua_pop(lua, 1);

    const lua_Integer frames = std::max<lua_Integer>(count, 0);
    auto* numbers =
        static_cast<double*>(lua_newuserdatauv(lua, static_cast<size_t>(frames) * numbersInFrame * sizeof(double), 0));
    luaL_setmetatable(lua, framesType);
    const int list = lua_gettop(lua);
    for (lua_Integer k = 0; k < frames; ++k) {
        // Frame k is reached at k / count, and the last one holds until 1: so that one is the motion's end.
        Number t = k == count - 1 ? whole(1) : real(static_cast<double>(k) / static_cast<double>(count));
        if (eased) t = t * t * (whole(3) - two * t);

        Vector offset{};
        Rotation turn{whole(0), whole(0), whole(0), whole(1)};
        bool turns = false;
        if (given) {
            lua_getfield(lua, 1, "offsets");
            lua_rawgeti(lua, -1, k + 1);
            popOffset(lua, offset);
            lua_pop(lua, 1);
            lua_getfield(lua, 1, "angles");
            lua_rawgeti(lua, -1, k + 1);
            turns = popTurn(lua, turn);
            lua_pop(lua, 1);
        } else {
            lua_getfield(lua, 1, "slides");
            popOffset(lua, offset, t);
            lua_getfield(lua, 1, "turns");
            turns = popTurn(lua, turn, t);
        }
        lua_settop(lua, list);

        if (turnsAbout) {
            const Vector r = rotate(turn, about);
            offset = {offset[0] + (about[0] - r[0]), offset[1] + (about[1] - r[1]), offset[2] + (about[2] - r[2])};
        }
        const Vector w = rotate(seen, {offset[0] * scale, offset[1] * scale, offset[2] * scale});
        const Vector l =
            rotate(outer, {at[0] + w[0] - outerAt[0], at[1] + w[1] - outerAt[1], at[2] + w[2] - outerAt[2]});
        const Rotation held = turns ? compose(outer, compose(compose(seen, turn), basis)) : resting;
        double* frame = numbers + k * numbersInFrame;
        for (int axis = 0; axis < 3; ++axis) frame[axis] = (l[axis] / outerScale[axis]).value();
        for (int part = 0; part < 4; ++part) frame[3 + part] = held[part].value();
    }
    return 1;
}

}  // namespace

void open(lua_State* lua) {
    luaL_newmetatable(lua, framesType);
    lua_pop(lua, 1);
    lua_register(lua, "bakeFrames", bakeFrames);
}

std::optional<std::span<const double>> at(lua_State* lua, int index) {
    const auto* numbers = static_cast<const double*>(luaL_testudata(lua, index, framesType));
    if (!numbers) return {};
    return std::span(numbers, lua_rawlen(lua, index) / sizeof(double));
}

}  // namespace vellaro::LuaFrames
