// Reads a value out of a Lua interpreter.
#pragma once

#include <memory_resource>

#include "platform/scene/value.h"

struct lua_State;

namespace vellaro {

// The value on top of the stack. Its tables are never freed one by one: they end with `memory`, which the result keeps.
// Raises FormatError.
SharedValue readLuaValue(lua_State* lua, std::shared_ptr<std::pmr::memory_resource> memory);

}  // namespace vellaro
