/*
 * Copies the Lua value on top of the stack, with all that it reaches, into a tree that no longer
 * needs the interpreter. A short-lived Reader walks the tables depth first, placing them in the
 * given memory and their texts in the Document's map. Each read leaves its value on the stack for
 * the caller to pop. The result points at the root but keeps the whole Document alive.
 */
#include "platform/scene/lua_reader.h"

#include <algorithm>
#include <lua.hpp>
#include <unordered_map>

#include "platform/core/error.h"
#include "platform/scene/lua_frames.h"

namespace vellaro {
namespace {

constexpr int deepestTable = 200;

// A value with all that it points to.
struct Document {
    std::shared_ptr<std::pmr::memory_resource> memory;
    // By their address in Lua, which keeps equal short texts once.
    std::unordered_map<const char*, std::string> texts;
    Value root;
};

class Reader {
public:
    Reader(lua_State* lua, Document& document) : lua_(lua), texts_(document.texts), memory_(document.memory.get()) {}

    // The value on top of the stack.
    Value read(int depth = 0) {
        // Whole numbers become doubles too, exact up to 2^53. Functions and other kinds give a
        // default Value, as nil does.
        switch (lua_type(lua_, -1)) {
            case LUA_TBOOLEAN: return Value(lua_toboolean(lua_, -1) != 0);
            case LUA_TNUMBER: return Value(static_cast<double>(lua_tonumber(lua_, -1)));
            case LUA_TSTRING: return Value(&textAt(-1));
            case LUA_TTABLE: return Value(readTable(depth));
            case LUA_TUSERDATA: return readFrames();
            default: return {};
        }
    }

private:
    // Growing the map moves no text, so values may point at them. Call it only on strings:
    // lua_tostring would change a number key in place and confuse lua_next.
    const std::string& textAt(int index) {
        const char* text = lua_tostring(lua_, index);
        return texts_.try_emplace(text, text).first->second;
    }

    // A table that is mentioned twice is read once, so that links can tell it by its address. Most tables are points,
    // to which nothing links.
    const Value::Table* readTable(int depth) {
        if (depth > deepestTable || !lua_checkstack(lua_, 4)) throw FormatError("a table contains itself");
        const size_t length = lua_rawlen(lua_, -1);
        const bool isPoint = length > 0 && lua_rawgeti(lua_, -1, 1) == LUA_TNUMBER;
        if (length > 0) lua_pop(lua_, 1);
        if (isPoint) return readContents(length, depth);
        // The entry stays null until its table is read, so a table inside itself is entered again
        // until the depth passes 200 and raises the error. The reference outlasts the nested
        // reads, as a rehash moves no elements.
        const Value::Table*& known = tables_[lua_topointer(lua_, -1)];
        if (!known) known = readContents(length, depth);
        return known;
    }

    const Value::Table* readContents(size_t length, int depth) {
        const std::span<Value> items = make<Value>(length);
        const size_t outerFields = unfinished_.size();
        for (lua_pushnil(lua_); lua_next(lua_, -2); lua_pop(lua_, 1)) {
            if (lua_type(lua_, -2) == LUA_TSTRING) {
                // The nested read runs before the append and has cut unfinished_ back by then, so
                // this table's fields lie together from outerFields on.
                unfinished_.emplace_back(textAt(-2), read(depth + 1));
            } else if (const auto index = static_cast<size_t>(lua_tointeger(lua_, -2)) - 1; index < items.size()) {
                items[index] = read(depth + 1);
            }
        }
        const std::span<Value::Field> fields = make<Value::Field>(unfinished_.size() - outerFields);
        std::ranges::move(std::span(unfinished_).subspan(outerFields), fields.begin());
        unfinished_.resize(outerFields);
        std::ranges::sort(fields, {}, &Value::Field::first);
        return memory_.new_object<Value::Table>(Value::Table{items, fields});
    }

    // Frames that a script had baked, as the list { { position = {x, y, z}, rotation = {x, y, z, w} }, ... }.
    Value readFrames() {
        const auto numbers = LuaFrames::at(lua_, -1);
        if (!numbers) return {};
        const auto point = [&](std::span<const double> parts) {
            const std::span<Value> items = make<Value>(parts.size());
            for (size_t i = 0; i < parts.size(); ++i) items[i] = Value(parts[i]);
            return memory_.new_object<Value::Table>(Value::Table{items, {}});
        };
        const std::span<Value> frames = make<Value>(numbers->size() / LuaFrames::numbersInFrame);
        for (size_t i = 0; i < frames.size(); ++i) {
            const std::span<const double> frame =
                numbers->subspan(i * LuaFrames::numbersInFrame, LuaFrames::numbersInFrame);
            // Written in order of name, as readContents sorts its fields. Of 14 numbers, frame 1
            // takes 7 to 13: position 7 to 9, rotation 10 to 13.
            const std::span<Value::Field> fields = make<Value::Field>(2);
            fields[0] = {"position", Value(point(frame.first(3)))};
            fields[1] = {"rotation", Value(point(frame.last(4)))};
            frames[i] = Value(memory_.new_object<Value::Table>(Value::Table{{}, fields}));
        }
        return Value(memory_.new_object<Value::Table>(Value::Table{frames, {}}));
    }

    template <class T>
    std::span<T> make(size_t count) {
        // Nothing here is destroyed one by one, so a type that owned something would leak it.
        static_assert(std::is_trivially_destructible_v<T>);
        if (count == 0) return {};
        T* first = memory_.allocate_object<T>(count);
        std::uninitialized_default_construct_n(first, count);
        return {first, count};
    }

    lua_State* lua_;
    std::unordered_map<const char*, std::string>& texts_;
    std::pmr::polymorphic_allocator<> memory_;
    // Must be declared after memory_, which its initializer uses.
    std::pmr::unordered_map<const void*, const Value::Table*> tables_{memory_};
    // The fields of the tables that are being read, outermost first.
    std::vector<Value::Field> unfinished_;
};

}  // namespace

SharedValue readLuaValue(lua_State* lua, std::shared_ptr<std::pmr::memory_resource> memory) {
    const auto document = std::make_shared<Document>(Document{std::move(memory)});
    document->root = Reader(lua, *document).read();
    return {document, &document->root};
}

}  // namespace vellaro
