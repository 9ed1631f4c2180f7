#include "platform/scene/lua_catalog.h"

#include <algorithm>
#include <cstring>
#include <lua.hpp>
#include <map>

#include "platform/core/arena.h"
#include "platform/core/content.h"
#include "platform/scene/lua_reader.h"
#include "platform/scene/shapes.h"

// Lua raises its errors with longjmp, which runs no destructors. So the functions that scripts call do their C++ work
// in helpers that have returned before anything is raised.

namespace vellaro::LuaCatalog {
namespace {

constexpr const char* importsKey = "imports";

// Lua's allocator. A size of 0 frees.
void* resizeInArena(void* owner, void* old, size_t oldSize, size_t size) {
    Arena& arena = *static_cast<Arena*>(owner);
    void* piece = size > 0 ? arena.take(size) : nullptr;
    if (!old || (size > 0 && !piece)) return piece;
    if (piece) std::memcpy(piece, old, std::min(oldSize, size));
    arena.giveBack(old, oldSize);
    return piece;
}

// Pushes the compiled file, or a message.
bool pushChunk(lua_State* lua, const char* path) {
    const std::string file = std::string(path) + ".lua";
    const auto text = Content::readText(file);
    if (!text) lua_pushfstring(lua, "there is no file %s in %s", file.c_str(), Content::folder().c_str());
    return text && luaL_loadbufferx(lua, text->data(), text->size(), ("@" + file).c_str(), "t") == LUA_OK;
}

int import(lua_State* lua) {
    const char* path = luaL_checkstring(lua, 1);
    const bool ownGlobals = lua_istable(lua, 2);
    lua_settop(lua, 2);
    luaL_getsubtable(lua, LUA_REGISTRYINDEX, importsKey);
    if (!ownGlobals && lua_getfield(lua, 3, path) != LUA_TNIL) return 1;

    if (!pushChunk(lua, path)) return lua_error(lua);
    if (ownGlobals) {
        lua_pushvalue(lua, 2);
        lua_setupvalue(lua, -2, 1);
    }
    lua_call(lua, 0, 1);
    if (!ownGlobals) {
        lua_isnil(lua, -1) ? lua_pushboolean(lua, true) : lua_pushvalue(lua, -1);
        lua_setfield(lua, 3, path);
    }
    return 1;
}

int exists(lua_State* lua) {
    const char* path = luaL_checkstring(lua, 1);
    lua_pushboolean(lua, Content::exists(std::string(path) + ".lua"));
    return 1;
}

int where(lua_State* lua) {
    int count = 0;
    lua_Debug frame;
    for (int level = 1; lua_getstack(lua, level, &frame) && lua_checkstack(lua, 1); ++level) {
        lua_getinfo(lua, "Sl", &frame);
        if (frame.currentline < 0) continue;
        lua_pushfstring(lua, "%s:%d", frame.short_src, frame.currentline);
        ++count;
    }
    return count;
}

// Pushes the two corners, or a message.
bool pushCorners(lua_State* lua) {
    try {
        const Bounds bounds = measureShapes(*readLuaValue(lua, std::make_shared<Arena>()));
        for (const Vector3 corner : {bounds.center() - bounds.extents(), bounds.center() + bounds.extents()}) {
            lua_createtable(lua, 3, 0);
            for (int axis = 0; axis < 3; ++axis) {
                lua_pushnumber(lua, corner[axis]);
                lua_rawseti(lua, -2, axis + 1);
            }
        }
        return true;
    } catch (const GameError& error) {
        lua_pushstring(lua, error.what());
        return false;
    }
}

int measure(lua_State* lua) {
    lua_settop(lua, 1);
    return pushCorners(lua) ? 2 : lua_error(lua);
}

void openLibraries(lua_State* lua) {
    const luaL_Reg libraries[] = {{LUA_GNAME, luaopen_base},
                                  {LUA_STRLIBNAME, luaopen_string},
                                  {LUA_TABLIBNAME, luaopen_table},
                                  {LUA_MATHLIBNAME, luaopen_math},
                                  {LUA_UTF8LIBNAME, luaopen_utf8}};
    for (const luaL_Reg& library : libraries) {
        luaL_requiref(lua, library.name, library.func, true);
        lua_pop(lua, 1);
    }
    for (const char* wayOut : {"dofile", "loadfile", "load"}) {
        lua_pushnil(lua);
        lua_setglobal(lua, wayOut);
    }
    lua_register(lua, "import", import);
    lua_register(lua, "exists", exists);
    lua_register(lua, "where", where);
    lua_register(lua, "measure", measure);
}

SharedValue askInterpreter(const char* function, std::string_view name) {
    // The interpreter lives for one question and holds nothing but memory. So it collects no garbage and is never
    // closed: it ends with its arena.
    Arena memory;
    lua_State* lua = lua_newstate(resizeInArena, &memory);
    if (!lua) throw std::bad_alloc();
    lua_gc(lua, LUA_GCSTOP);
    openLibraries(lua);

    // The fixed seed makes a scene the same at every load.
    luaL_loadstring(lua, "local question, name = ...; math.randomseed(1); return import('catalog')[question](name)");
    lua_pushstring(lua, function);
    lua_pushlstring(lua, name.data(), name.size());
    if (lua_pcall(lua, 2, 1, 0) != LUA_OK) throw FormatError(luaL_tolstring(lua, -1, nullptr));
    // A small answer may be kept for long, and an arena's first block would be wasted on it.
    constexpr int mostKilobytesOfSmall = 1024;
    if (lua_gc(lua, LUA_GCCOUNT) > mostKilobytesOfSmall) return readLuaValue(lua, std::make_shared<Arena>());
    return readLuaValue(lua, std::make_shared<std::pmr::monotonic_buffer_resource>());
}

std::optional<std::map<std::pair<std::string, std::string>, SharedValue>> answers;

}  // namespace

SharedValue ask(const char* function, std::string_view name) {
    if (!answers) return askInterpreter(function, name);
    const std::pair<std::string, std::string> question(function, name);
    const auto known = answers->find(question);
    return known != answers->end() ? known->second : (*answers)[question] = askInterpreter(function, name);
}

void rememberAnswers() {
    if (!answers) answers.emplace();
}

}  // namespace vellaro::LuaCatalog
