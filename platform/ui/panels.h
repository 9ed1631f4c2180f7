// Immediate-mode panels for developers. Call these from Behaviour::onGui; anywhere else they draw nothing.
// Unlike everywhere else, positions here are pixels from the TOP left, and a rectangle's (x, y) is its top left corner.
#pragma once

#include <string_view>

#include "platform/core/geometry.h"

namespace vellaro::Panels {

enum class Alignment { TopLeft, Center };

struct TextStyle {
    float size = 14;
    Alignment alignment = Alignment::Center;
    Color color = Color::white;
    Color outline = Color::clear;
    bool bold = false;
};

void label(Rect rect, std::string_view text, const TextStyle& style = {});
// True once for each click.
bool button(Rect rect, std::string_view text);
// Returns the value, turned over by a click.
bool toggle(Rect rect, bool value, std::string_view text);

bool hovered(Rect rect);
// True when the primary button was released inside. That uses the release up.
bool tapped(Rect rect);

// For the owner of the loop, after each step: runs every onGui with that step's input. It needs no graphics context, so
// a test can press a panel's button with Input and this.
void run();

}  // namespace vellaro::Panels

namespace vellaro {
struct OverlayList;

// For the renderer: appends what the last run drew.
void paintPanels(OverlayList& list);
}  // namespace vellaro
