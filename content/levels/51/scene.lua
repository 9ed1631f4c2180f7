-- A gorge of six waterfalls. The level begins on the near rim (-z); a chasm crosses the gorge at z = 0, spanned by a
-- bridge that two geared wheels raise. Three waterfalls pour down the left wall and three down the right: the first
-- pair beside the near rim, the second pair by the dams beyond the bridge, and the back pair behind the two houses, on
-- either side of the pool before the portal. The two lasers stand on platforms at the near rim and sweep the gorge.

theme "frost" { sun = {200, 30} }

particles = import "kit/particles"

-- Where the lasers stand, and how their aim turns them: at aim 0 a laser heads `rest` degrees from +z, and at aim 1
-- it has turned by `sweep` more, the left one towards -x and the right one towards +x.
lasers = {
  left = { at = {-16, 8, -24}, rest = 10, sweep = -100 },
  right = { at = {16, 8, -24}, rest = 9, sweep = 81 },
}
-- Where a laser at that aim points, `far` away at the laser's height.
function aimedAt(laser, aim, far)
  local heading = laser.rest + laser.sweep * aim
  return {laser.at[1] + far * sin(heading), laser.at[2], laser.at[3] + far * cos(heading)}
end

-- A keypad's pattern for a mural: rows like "#.#".
function patternMural(rows, o)
  o = o or {}
  local step = o.step or 1.1
  local width, height = #rows[1] * step + 1.2, #rows * step + 1.2
  return mural { size = {width, height}, face = "slate", border = "bronze",
    pattern { rows = rows, step = step, on = "gold", off = "slate", corners = 10 } }
end

-- A square of buttons in their sockets, row by row from the top. A button's socket is a plain bronze rim round a dark
-- hollow: a rim as thin as this shows no bevel.
local function rim(at, size)
  return group { at = at, plate { points = regular(10, size / 2 + 0.2, 18), depth = 0.12, bevel = 0, color = "bronze" },
                 patch { at = {0, 0, -0.12}, points = regular(10, size / 2, 18), color = "black" } }
end
function buttonGrid(o)
  local rows, columns, step = o.rows, o.columns, o.step
  return each(0, rows * columns - 1, function(i)
    local row, column = i // columns, i % columns
    local at = {(column - (columns - 1) / 2) * step, ((rows - 1) / 2 - row) * step, 0}
    return { rim(at, o.size * 1.02),
             button(o.names[i + 1]) { at = at, size = o.size, corners = 10, color = "pale", from = o.from, castsShadow = false } }
  end)
end

include "levels/51/world"
include "levels/51/near"
include "levels/51/lasers"
include "levels/51/far"
include "levels/51/houses"
include "levels/51/portal"
include "levels/51/props"
