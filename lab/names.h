// Between the words of a walkthrough or a message and the things of the scene.
#pragma once

#include <string>
#include <string_view>

#include "engine/element.h"

namespace vellaro::Lab {

// By its whole path, or by an ending of it that no other has. Fails with the names that may have been meant.
ElementRef elementNamed(std::string_view name);
// The number of one of the level's items. Fails with the names that there are.
int itemNamed(std::string_view name);

// The dotted path, below the level's root for what lies there.
std::string pathOf(const GameObject& object);
std::string describe(Vector3 point);
// As a point of the viewport, which is the same at any size.
std::string describePixel(Vector2 pixel);
std::string joined(const List<std::string>& words, std::string_view separator = ", ");
List<std::string> split(std::string_view text, std::string_view separators);

}  // namespace vellaro::Lab
