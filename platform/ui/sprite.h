// A picture for the interface: a drawing among the resources (see drawing.h), or a finished texture.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/math.h"

namespace vellaro {

struct Texture;
class Sprite;
class Value;
using SpriteRef = std::shared_ptr<const Sprite>;

class Sprite {
public:
    // The same sprite for the same name, and null for "". Nothing is read until it is measured or drawn; a name that
    // is no picture then gets a warning and draws nothing.
    static SpriteRef named(std::string_view name);
    // A unit for each pixel. Null for no texture.
    static SpriteRef of(std::shared_ptr<const Texture> texture);

    // "" for one made of a texture.
    const std::string& name() const { return name_; }
    Vector2 size() const;
    // The width of the edge that keeps its size when the sprite is stretched; 0 when all of it stretches.
    float border() const;
    // With at least that many pixels to the unit, if it is a drawing. Null when there is no such picture.
    const Texture* texture(float density = 1) const;

private:
    const Value& drawing() const;

    std::string name_;
    std::shared_ptr<const Texture> finished_;
    mutable std::shared_ptr<const Value> drawing_;
    mutable std::map<int, std::shared_ptr<const Texture>> byDensity_;
};

}  // namespace vellaro
