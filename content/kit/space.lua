-- Vectors {x, y, z} and rotations {x, y, z, w}, in the game's conventions: x right, y up, z forward, degrees.

local space = { zero = {0, 0, 0}, one = {1, 1, 1}, unturned = {0, 0, 0, 1} }
local sin, cos, rad, deg, atan = math.sin, math.cos, math.rad, math.deg, math.atan

-- One number stands for all three.
function space.vector(v) return type(v) == "number" and {v, v, v} or v end
function space.add(a, b) return {a[1] + b[1], a[2] + b[2], a[3] + b[3]} end
function space.sub(a, b) return {a[1] - b[1], a[2] - b[2], a[3] - b[3]} end
function space.times(a, s) return {a[1] * s, a[2] * s, a[3] * s} end
function space.scaled(a, b) return {a[1] * b[1], a[2] * b[2], a[3] * b[3]} end
function space.divided(a, b) return {a[1] / b[1], a[2] / b[2], a[3] / b[3]} end
function space.length(a) return math.sqrt(a[1] ^ 2 + a[2] ^ 2 + a[3] ^ 2) end
function space.between(a, b, t) return space.add(a, space.times(space.sub(b, a), t)) end

-- b first, then a.
function space.compose(a, b)
  local ax, ay, az, aw, bx, by, bz, bw = a[1], a[2], a[3], a[4], b[1], b[2], b[3], b[4]
  return {aw * bx + ax * bw + ay * bz - az * by, aw * by + ay * bw + az * bx - ax * bz,
          aw * bz + az * bw + ax * by - ay * bx, aw * bw - ax * bx - ay * by - az * bz}
end

function space.inverse(q) return {-q[1], -q[2], -q[3], q[4]} end

function space.rotate(q, v)
  local x, y, z, w = q[1], q[2], q[3], q[4]
  local tx, ty, tz = 2 * (y * v[3] - z * v[2]), 2 * (z * v[1] - x * v[3]), 2 * (x * v[2] - y * v[1])
  return {v[1] + w * tx + y * tz - z * ty, v[2] + w * ty + z * tx - x * tz, v[3] + w * tz + x * ty - y * tx}
end

-- From Euler angles, a rotation, or one number: a turn about the vertical.
function space.rotation(turn)
  if not turn then return space.unturned end
  if type(turn) == "number" then turn = {0, turn, 0} end
  if turn[4] then return turn end
  local x, y, z = rad(turn[1]) / 2, rad(turn[2]) / 2, rad(turn[3]) / 2
  local yawAndPitch = space.compose({0, sin(y), 0, cos(y)}, {sin(x), 0, 0, cos(x)})
  return space.compose(yawAndPitch, {0, 0, sin(z), cos(z)})
end

-- The Euler angles that point z along the direction, without roll.
function space.heading(d) return {deg(atan(-d[2], math.sqrt(d[1] ^ 2 + d[3] ^ 2))), deg(atan(d[1], d[3])), 0} end

return space
