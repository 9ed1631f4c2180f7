#include "platform/scene/lua_catalog.h"

#include <fmt/core.h>
#include <signal.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <future>
#include <lua.hpp>
#include <map>
#include <memory_resource>
#include <span>
#include <unordered_map>

#include "platform/core/arena.h"
#include "platform/core/content.h"
#include "platform/scene/lua_frames.h"
#include "platform/scene/lua_reader.h"
#include "platform/scene/shapes.h"

// Lua raises its errors with longjmp, which runs no destructors. So the functions that scripts call do their C++ work
// in helpers that have returned before anything is raised.

namespace vellaro::LuaCatalog {
namespace {

constexpr const char* importsKey = "imports";

// What one question has spent. The scripts are text that players edit: one that never ends, or that fills the memory,
// must fail as a misspelt one does, naming the place.
struct Budget {
    lua_State* lua = nullptr;
    Arena memory;
    size_t bytesHeld = 0;
    // Once the budget is spent, what to say. From then on every instruction raises it, so a script's own pcall cannot
    // carry on.
    std::string overrun;
};

Limits currentLimits;

// The interpreter that is answering a question, for the timer's signal. Scenes are read on the main thread only.
std::atomic<lua_State*> running = nullptr;

// "file:line" of the innermost script that is running, where there is one.
std::string placeOf(lua_State* lua) {
    lua_Debug frame;
    for (int level = 0; lua_getstack(lua, level, &frame); ++level) {
        lua_getinfo(lua, "Sl", &frame);
        if (frame.currentline >= 0) return fmt::format("{}:{}: ", frame.short_src, frame.currentline);
    }
    return "";
}

Budget& budgetOf(lua_State* lua) {
    void* owner = nullptr;
    lua_getallocf(lua, &owner);
    return *static_cast<Budget*>(owner);
}

void raiseOverrun(lua_State* lua, lua_Debug*) {
    Budget& budget = budgetOf(lua);
    if (budget.overrun.empty()) {
        budget.overrun =
            fmt::format("{}the script has run for more than {} s", placeOf(lua), currentLimits.processorSeconds);
    }
    luaL_error(lua, "%s", budget.overrun.c_str());
}

// Lua's own way to stop a script from outside, which may be called at any moment, a signal handler included.
void stop(lua_State* lua) { lua_sethook(lua, raiseOverrun, LUA_MASKCALL | LUA_MASKRET | LUA_MASKCOUNT, 1); }

void onTimeSpent(int) {
    if (lua_State* lua = running.load()) stop(lua);
}

// Lua's allocator. A size of 0 frees.
void* resizeInArena(void* owner, void* old, size_t oldSize, size_t size) {
    Budget& budget = *static_cast<Budget*>(owner);
    if (!old) oldSize = 0;  // then it tells the kind of object
    if (size > oldSize && budget.bytesHeld + (size - oldSize) > currentLimits.megabytes << 20) {
        if (budget.overrun.empty()) {
            budget.overrun =
                fmt::format("{}the script needs more than {} MiB", placeOf(budget.lua), currentLimits.megabytes);
        }
        if (budget.lua) stop(budget.lua);
        return nullptr;
    }
    void* piece = size > 0 ? budget.memory.take(size) : nullptr;
    if (size > 0 && !piece) return nullptr;
    if (old && piece) std::memcpy(piece, old, std::min(oldSize, size));
    if (old) budget.memory.giveBack(old, oldSize);
    budget.bytesHeld = budget.bytesHeld + size - oldSize;
    return piece;
}

// Signals this thread once it has computed for the given time. Threads that wait or sleep do not use it up.
class ProcessorTimer {
public:
    explicit ProcessorTimer(double seconds) {
        static const bool handled = [] {
            struct sigaction action {};
            action.sa_handler = onTimeSpent;
            action.sa_flags = SA_RESTART;
            sigemptyset(&action.sa_mask);
            return sigaction(signalNumber, &action, nullptr) == 0;
        }();
        sigevent event{};
        event.sigev_notify = SIGEV_THREAD_ID;
        event.sigev_signo = signalNumber;
        event._sigev_un._tid = gettid();
        armed_ = handled && timer_create(CLOCK_THREAD_CPUTIME_ID, &event, &timer_) == 0;
        const auto nanoseconds = static_cast<long long>(seconds * 1e9);
        const itimerspec when{.it_interval = {},
                              .it_value = {nanoseconds / 1'000'000'000, nanoseconds % 1'000'000'000}};
        if (armed_) timer_settime(timer_, 0, &when, nullptr);
    }
    ProcessorTimer(const ProcessorTimer&) = delete;
    ~ProcessorTimer() {
        if (armed_) timer_delete(timer_);
    }

private:
    static inline const int signalNumber = SIGRTMIN + 1;
    timer_t timer_{};
    bool armed_ = false;
};

// Each question has an interpreter of its own, which would compile the whole kit again: a tenth of a level's load.
// So a file is compiled once for as long as its text stays the same, and the compiled form is loaded after that. Only
// this form, made here, is ever loaded as compiled code.
struct Compiled {
    std::string text, code;
};
std::unordered_map<std::string, Compiled> compiledFiles;

int appendCode(lua_State*, const void* bytes, size_t size, void* code) {
    static_cast<std::string*>(code)->append(static_cast<const char*>(bytes), size);
    return 0;
}

// Pushes the compiled file, or a message.
bool pushChunk(lua_State* lua, const char* path) {
    const std::string file = std::string(path) + ".lua";
    auto text = Content::readText(file);
    if (!text) {
        lua_pushfstring(lua, "there is no file %s in %s", file.c_str(), Content::folder().c_str());
        return false;
    }
    const std::string source = "@" + file;
    Compiled& compiled = compiledFiles[file];
    if (!compiled.code.empty() && compiled.text == *text)
        return luaL_loadbufferx(lua, compiled.code.data(), compiled.code.size(), source.c_str(), "b") == LUA_OK;
    if (luaL_loadbufferx(lua, text->data(), text->size(), source.c_str(), "t") != LUA_OK) return false;
    compiled.code.clear();
    if (lua_dump(lua, appendCode, &compiled.code, false) != 0) compiled.code.clear();
    compiled.text = std::move(*text);
    return true;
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

// The places of the scripts that are running, innermost first, as "file:line". Given the start of a path, only the
// innermost place in a file whose path starts otherwise: every named thing asks for its line, from deep in the kit.
int where(lua_State* lua) {
    const char* skipped = luaL_optstring(lua, 1, nullptr);
    const size_t skippedLength = skipped ? std::strlen(skipped) : 0;
    int count = 0;
    lua_Debug frame;
    for (int level = 1; lua_getstack(lua, level, &frame) && lua_checkstack(lua, 1); ++level) {
        lua_getinfo(lua, "Sl", &frame);
        if (frame.currentline < 0 || (skipped && std::strncmp(frame.short_src, skipped, skippedLength) == 0)) continue;
        lua_pushfstring(lua, "%s:%d", frame.short_src, frame.currentline);
        if (++count == 1 && skipped) break;
    }
    return count;
}

// Measures the shapes at 1, or with a list of turns at 2, the shapes turned by each. Pushes a message if it fails.
bool measureInto(lua_State* lua, std::span<Bounds> measured, bool turned) {
    try {
        // Mostly a thing's few shapes, asked for hundreds of times a load: an arena's first block would cost more.
        const auto memory = std::make_shared<std::pmr::monotonic_buffer_resource>();
        lua_pushvalue(lua, 1);
        const SharedValue shapes = readLuaValue(lua, memory);
        lua_pop(lua, 1);
        if (!turned) {
            measured[0] = measureShapes(*shapes);
            return true;
        }
        lua_pushvalue(lua, 2);
        const SharedValue turnList = readLuaValue(lua, memory);
        lua_pop(lua, 1);
        std::vector<Quaternion> turns;
        for (const Value& turn : turnList->items()) turns.push_back(turn.rotation());
        std::ranges::copy(measureShapes(*shapes, turns), measured.begin());
        return true;
    } catch (const GameError& error) {
        lua_pushstring(lua, error.what());
        return false;
    }
}

void pushCorner(lua_State* lua, Vector3 corner) {
    lua_createtable(lua, 3, 0);
    for (int axis = 0; axis < 3; ++axis) {
        lua_pushnumber(lua, corner[axis]);
        lua_rawseti(lua, -2, axis + 1);
    }
}

// The lowest and highest corner; or with turns, the list of the lowest and the list of the highest. An item is
// measured from a few dozen directions, and reading its shapes once for all of them is most of the saving.
int measure(lua_State* lua) {
    lua_settop(lua, 2);
    const bool turned = !lua_isnil(lua, 2);
    if (turned) luaL_checktype(lua, 2, LUA_TTABLE);
    const size_t count = turned ? lua_rawlen(lua, 2) : 1;
    // Lua's memory, so that nothing of C++ is left to clean up when a push raises.
    const std::span measured(static_cast<Bounds*>(lua_newuserdatauv(lua, count * sizeof(Bounds), 0)), count);
    std::uninitialized_default_construct(measured.begin(), measured.end());
    if (!measureInto(lua, measured, turned)) return lua_error(lua);
    if (!turned) {
        for (const Vector3 corner :
             {measured[0].center() - measured[0].extents(), measured[0].center() + measured[0].extents()})
            pushCorner(lua, corner);
        return 2;
    }
    for (const bool high : {false, true}) {
        lua_createtable(lua, static_cast<int>(count), 0);
        for (size_t i = 0; i < count; ++i) {
            const Bounds& bounds = measured[i];
            pushCorner(lua, high ? bounds.center() + bounds.extents() : bounds.center() - bounds.extents());
            lua_rawseti(lua, -2, static_cast<lua_Integer>(i + 1));
        }
    }
    return 2;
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
    LuaFrames::open(lua);
}

SharedValue askInterpreter(const char* function, std::string_view name) {
    // The interpreter lives for one question and holds nothing but memory. So it collects no garbage and is never
    // closed: it ends with its arena.
    Budget budget;
    lua_State* lua = budget.lua = lua_newstate(resizeInArena, &budget);
    if (!lua) throw std::bad_alloc();
    lua_gc(lua, LUA_GCSTOP);
    openLibraries(lua);

    // The fixed seed makes a scene the same at every load.
    luaL_loadstring(lua, "local question, name = ...; math.randomseed(1); return import('catalog')[question](name)");
    lua_pushstring(lua, function);
    lua_pushlstring(lua, name.data(), name.size());
    // An error becomes text while it is still caught: a table's __tostring may run for ever too.
    lua_pushcfunction(lua, [](lua_State* state) {
        luaL_tolstring(state, 1, nullptr);
        return 1;
    });
    lua_insert(lua, 1);
    lua_State* const outer = running.exchange(lua);
    int status = LUA_OK;
    {
        const ProcessorTimer timer(currentLimits.processorSeconds);
        status = lua_pcall(lua, 2, 1, 1);
    }
    running = outer;
    lua_sethook(lua, nullptr, 0, 0);
    if (!budget.overrun.empty()) throw FormatError(budget.overrun);
    if (status != LUA_OK) throw FormatError(lua_tostring(lua, -1));
    // A small answer may be kept for long, and an arena's first block would be wasted on it.
    constexpr int mostKilobytesOfSmall = 1024;
    if (lua_gc(lua, LUA_GCCOUNT) > mostKilobytesOfSmall) return readLuaValue(lua, std::make_shared<Arena>());
    return readLuaValue(lua, std::make_shared<std::pmr::monotonic_buffer_resource>());
}

using Question = std::pair<std::string, std::string>;

std::optional<std::map<Question, SharedValue>> answers;

// Declared after what the interpreter uses, so that at exit it is waited for before that goes.
struct Ahead {
    Question question;
    std::future<SharedValue> answer;
};
std::optional<Ahead> ahead;

// The answer worked out ahead when it is this question's. Another question's is waited for and dropped.
std::optional<SharedValue> takeAhead(const Question& question) {
    if (!ahead) return {};
    Ahead taken = std::move(*std::exchange(ahead, std::nullopt));
    if (taken.question != question) {
        taken.answer.wait();
        return {};
    }
    return taken.answer.get();
}

SharedValue answer(const Question& question) {
    if (auto early = takeAhead(question)) return *std::move(early);
    return askInterpreter(question.first.c_str(), question.second);
}

}  // namespace

SharedValue ask(const char* function, std::string_view name) {
    const Question question(function, name);
    if (!answers) return answer(question);
    const auto known = answers->find(question);
    return known != answers->end() ? known->second : (*answers)[question] = answer(question);
}

void askAhead(const char* function, std::string name) {
    if (ahead) ahead->answer.wait();
    Question question(function, std::move(name));
    std::future<SharedValue> answer =
        std::async(std::launch::async, [question] { return askInterpreter(question.first.c_str(), question.second); });
    ahead = Ahead{std::move(question), std::move(answer)};
}

Limits& limits() { return currentLimits; }

void forgetCompiled(std::string_view folder) {
    std::erase_if(compiledFiles, [&](const auto& entry) { return entry.first.starts_with(folder); });
}

void rememberAnswers() {
    if (!answers) answers.emplace();
}

}  // namespace vellaro::LuaCatalog
