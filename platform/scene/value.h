// What a description in the content is made of, read out of Lua: nothing, a flag, a number, a text or a table.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "platform/core/math.h"

namespace vellaro {

// A scene has several hundred thousand, so a value owns nothing: it is a part of the answer that it was read from and
// cannot be copied out of it. Asking for the wrong kind raises FormatError; the forms with a fallback accept nothing as
// well.
class Value {
public:
    struct Table;
    using Field = std::pair<std::string_view, Value>;

    Value() = default;
    explicit Value(bool flag) : data_(flag) {}
    explicit Value(double number) : data_(number) {}
    explicit Value(const std::string* text) : data_(text) {}
    explicit Value(const Table* table) : data_(table) {}
    Value(Value&&) = default;
    Value& operator=(Value&&) = default;

    // Whether there is anything here. `false` is something: ask flag() for its truth.
    explicit operator bool() const { return data_.index() != 0; }
    bool isNumber() const { return std::holds_alternative<double>(data_); }
    bool isText() const { return std::holds_alternative<const std::string*>(data_); }
    bool isTable() const { return table() != nullptr; }
    // The same address for every mention of one Lua table; null for other kinds.
    const Table* table() const;

    bool flag(bool fallback = false) const;
    float number() const;
    float number(float fallback) const { return *this ? number() : fallback; }
    // The number as the script had it, before it is made a float: for sums that must come out as the script's would.
    double exactNumber() const;
    int integer() const;
    int integer(int fallback) const { return *this ? integer() : fallback; }
    const std::string& text() const;
    std::string text(std::string_view fallback) const { return *this ? text() : std::string(fallback); }
    // {x, y} or {x, y, z}; one number stands for all.
    Vector2 vector2(Vector2 fallback = {}) const;
    Vector3 vector3(Vector3 fallback = {}) const;
    // Euler angles {x, y, z} or a quaternion {x, y, z, w}.
    Quaternion rotation() const;
    // 0xRRGGBB, {0xRRGGBB, alpha} or {r, g, b[, a]} from 0 to 1.
    Color color(Color fallback = Color::white) const;

    // A table's named field; nothing when there is no such field, or when this is nothing itself.
    const Value& operator[](std::string_view key) const;
    // A table's items in order, and its named fields sorted by name; both empty for nothing.
    std::span<const Value> items() const;
    std::span<const Field> fields() const;

private:
    [[noreturn]] void refuse(const char* wanted) const;
    const Table& tableOrEmpty() const;

    std::variant<std::monostate, bool, double, const std::string*, const Table*> data_;
};

struct Value::Table {
    std::span<const Value> items;
    std::span<const Field> fields;
};

// Keeps a value alive with all that is in it.
using SharedValue = std::shared_ptr<const Value>;

}  // namespace vellaro
