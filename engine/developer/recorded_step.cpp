/*
 * Turns a recorded step into one line of text and back. parseStep accepts what formatStep writes
 * and refuses a line as a whole if any field is wrong.
 */
#include "engine/developer/recorded_step.h"

#include <fmt/core.h>

#include <charconv>

namespace vellaro {
namespace {

// In the order of UiElements, since both directions cast between the index and the enum.
constexpr Array<std::string_view, 3> targetNames{"None", "Back", "Note"};

std::optional<float> parseNumber(std::string_view text) {
    float number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // from_chars stops at the first character it can't use, so the end is compared too; it also
    // reads "inf" and "nan", which are refused here.
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(number)) return std::nullopt;
    return number;
}

}  // namespace

std::string formatStep(const RecordedStep& step) {
    std::string line;
    for (const Vector2 point : step.stepClickLocations) line += fmt::format("{},{},", point.x, point.y);
    return line + fmt::format("{},{}", step.delay, targetNames[static_cast<int>(step.uiElement)]);
}

std::optional<RecordedStep> parseStep(std::string_view line) {
    List<float> numbers;
    for (size_t comma; (comma = line.find(',')) != line.npos; line.remove_prefix(comma + 1)) {
        const auto number = parseNumber(line.substr(0, comma));
        if (!number) return std::nullopt;
        numbers.push_back(*number);
    }
    const int target = indexOf(targetNames, line);
    const int points = numbers.size() / 2;
    // Pairs of coordinates plus one delay make an odd count: "0.5,0.25,2,None" gives three
    // numbers, so one point and a delay of 2.
    if (target < 0 || points == 0 || numbers.size() % 2 == 0) return std::nullopt;

    RecordedStep step{{}, numbers.back(), points > 1, static_cast<UiElements>(target)};
    for (int i = 0; i < points; ++i) step.stepClickLocations.push_back({numbers[2 * i], numbers[2 * i + 1]});
    return step;
}

}  // namespace vellaro
