/*
 * Reads the kinds of a Value and converts them to the types that shapes and scenes need. The plain
 * readers check the kind and end in refuse(), which throws; those with a fallback return it for
 * nothing. Lookups go through tableOrEmpty(), so a missing field can be asked for its own fields
 * without a check.
 */
#include "platform/scene/value.h"

#include <fmt/core.h>

#include "platform/core/error.h"

namespace vellaro {

void Value::refuse(const char* wanted) const {
    // In the order of the variant's alternatives, since index() picks the word.
    constexpr const char* kinds[] = {"nothing", "a flag", "a number", "a text", "a table"};
    const std::string found = isText() ? fmt::format("\"{}\"", text()) : kinds[data_.index()];
    throw FormatError(fmt::format("expected {}, found {}", wanted, found));
}

const Value::Table* Value::table() const {
    const auto* held = std::get_if<const Table*>(&data_);
    return held ? *held : nullptr;
}

// Nothing counts as an empty table, but a flag, a number or a text is refused.
const Value::Table& Value::tableOrEmpty() const {
    static const Table empty;
    if (!*this) return empty;
    if (!isTable()) refuse("a table");
    return *table();
}

bool Value::flag(bool fallback) const {
    if (!*this) return fallback;
    if (!std::holds_alternative<bool>(data_)) refuse("true or false");
    return std::get<bool>(data_);
}

float Value::number() const {
    if (!isNumber()) refuse("a number");
    return static_cast<float>(std::get<double>(data_));
}

double Value::exactNumber() const {
    if (!isNumber()) refuse("a number");
    return std::get<double>(data_);
}

int Value::integer() const {
    // Written as a negated comparison so that NaN is refused too. Fractions are not refused but
    // rounded: 2.6 gives 3.
    if (!isNumber() || !(std::abs(std::get<double>(data_)) <= std::numeric_limits<int>::max()))
        refuse("a whole number");
    return static_cast<int>(std::lrint(std::get<double>(data_)));
}

const std::string& Value::text() const {
    if (!isText()) refuse("a text");
    return *std::get<const std::string*>(data_);
}

Vector2 Value::vector2(Vector2 fallback) const {
    if (!*this) return fallback;
    if (isNumber()) return {number(), number()};
    const auto v = items();
    if (v.size() != 2) refuse("{x, y}");
    return {v[0].number(), v[1].number()};
}

Vector3 Value::vector3(Vector3 fallback) const {
    if (!*this) return fallback;
    if (isNumber()) return Vector3::all(number());
    const auto v = items();
    if (v.size() != 3) refuse("{x, y, z}");
    return {v[0].number(), v[1].number(), v[2].number()};
}

Quaternion Value::rotation() const {
    if (!*this) return {};
    const auto v = items();
    // Any count but four goes to vector3(), which refuses all but three.
    if (v.size() != 4) return Quaternion::euler(vector3());
    return {v[0].number(), v[1].number(), v[2].number(), v[3].number()};
}

Color Value::color(Color fallback) const {
    if (!*this) return fallback;
    if (isNumber()) return Color::rgb(static_cast<uint32_t>(integer()));
    const auto v = items();
    // The first item is read as a colour in its own right: {0xFF0000, 0.5} is red at half alpha.
    if (v.size() == 2) return v[0].color().withAlpha(v[1].number());
    if (v.size() != 3 && v.size() != 4) refuse("a colour");
    return {v[0].number(), v[1].number(), v[2].number(), v.size() == 4 ? v[3].number() : 1};
}

const Value& Value::operator[](std::string_view key) const {
    // Static, so that the reference returned for a missing field stays valid.
    static const Value nothing;
    for (const auto& [name, value] : fields()) {
        if (name == key) return value;
    }
    return nothing;
}

std::span<const Value> Value::items() const { return tableOrEmpty().items; }

std::span<const Value::Field> Value::fields() const { return tableOrEmpty().fields; }

}  // namespace vellaro
