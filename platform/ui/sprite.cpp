/*
 * Supplies pictures either from a finished texture or from a drawing that is looked up by name and
 * rasterised on demand. Named sprites are shared through one map until the runtime resets. Size,
 * border and texture all go through drawing(), which does the lookup at the first need, and each
 * sprite keeps the textures it has made by density level.
 */
#include "platform/ui/sprite.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/scene/runtime.h"
#include "platform/scene/scenes.h"
#include "platform/scene/texture.h"
#include "platform/ui/drawing.h"

namespace vellaro {
namespace {

// A drawing is kept at a few densities only, so that resizing the window does not draw it anew in every frame.
constexpr float levelsPerDoubling = 2;
// The lower bound also keeps zero and negative densities away from the logarithm.
constexpr float leastDensity = 1.0f / 16;
constexpr float longestSide = 2048;

std::map<std::string, SpriteRef, std::less<>> namedSprites;

// This drops only the map's share of each sprite; one that is still referenced elsewhere lives on.
const Runtime::Hook resetHook = Runtime::onReset([] { namedSprites.clear(); });

}  // namespace

SpriteRef Sprite::named(std::string_view name) {
    if (name.empty()) return nullptr;
    if (const auto known = namedSprites.find(name); known != namedSprites.end()) return known->second;
    const auto sprite = std::make_shared<Sprite>();
    sprite->name_ = name;
    return namedSprites[sprite->name_] = sprite;
}

SpriteRef Sprite::of(std::shared_ptr<const Texture> texture) {
    if (!texture) return nullptr;
    const auto sprite = std::make_shared<Sprite>();
    sprite->finished_ = std::move(texture);
    return sprite;
}

Vector2 Sprite::size() const {
    if (finished_) return {static_cast<float>(finished_->width), static_cast<float>(finished_->height)};
    return drawing()["size"].vector2();
}

float Sprite::border() const { return finished_ ? 0 : drawing()["border"].number(0); }

const Texture* Sprite::texture(float density) const {
    // For a name without a picture finished_ is null, and so is the result.
    if (finished_ || !drawing()) return finished_.get();
    // Unless the drawing sets its own limit, its longer side decides: 512 by 256 units allow 2048
    // / 512 = 4 pixels to the unit.
    const float densest = drawing()["density"].number(longestSide / std::max(size().x, size().y));
    const float exactLevel = std::log2(clamp(density, leastDensity, densest)) * levelsPerDoubling;
    // Rounding up gives at least the density asked for: 3 lies at level 3.17, takes level 4 and is
    // drawn at 4. The 0.01 keeps a density that sits on a level from climbing to the next through
    // rounding error.
    const int level = static_cast<int>(std::ceil(exactLevel - 0.01f));
    auto& texture = byDensity_[level];
    if (!texture) texture = rasterise(drawing(), std::exp2(level / levelsPerDoubling));
    return texture.get();
}

const Value& Sprite::drawing() const {
    if (drawing_) return *drawing_;
    // An empty value is stored first. If the lookup below ends early it stays, so the lookup and
    // its warning are not repeated for this sprite.
    drawing_ = std::make_shared<Value>();
    // A sprite is first needed while the screen is drawn, where an error would have nobody to catch it.
    Runtime::guarded([&] {
        const SharedValue& described = Resources::describe(name_);
        if (!*described) return Log::warning("There is no picture named \"{}\"", name_);
        checkDrawing(*described);
        drawing_ = described;
    });
    return *drawing_;
}

}  // namespace vellaro
