-- The plain scene of the leftover levels: a paved yard with a crate for each of their objects.

local columns, step = 10, 5

local function stack(entry, at)
  return crate(entry.name) { at = at, each(entry, function(child, i) return stack(child, {0, 3 * i, 0}) end) }
end

-- Takes dotted paths. Children are stacked on their parent.
function storeYard(paths)
  local root = { named = {} }
  for _, path in ipairs(paths) do
    local parent = root
    for name in path:gmatch "[^.]+" do
      if not parent.named[name] then
        parent.named[name] = { name = name, named = {} }
        table.insert(parent, parent.named[name])
      end
      parent = parent.named[name]
    end
  end
  horizon { at = {0, -0.1, 0}, floor = "ground" }
  paving { at = {0, 0, 28}, size = {56, 66} }
  each(root, function(entry, i) return stack(entry, {((i - 1) % columns - (columns - 1) / 2) * step, 0, (i - 1) // columns * step}) end)
end
