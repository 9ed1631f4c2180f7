// How a surface is drawn: a shader, and its values by name.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/geometry.h"

namespace vellaro {

class Value;
struct Texture;

enum class Shader {
    // Opaque; lit, shadowed and fogged. "_Color" tints it, and "_Highlight" from -2 to 4 marks it, in either direction.
    Lit,
    // Lit, and blended by the alpha of "_Color".
    Glass,
    // Its own colours and picture at full brightness, blended by the alpha of "_Color".
    Unlit,
    // Added to what lies behind it, times "_Color": beams and auras.
    Glow,
    // Rippling and see-through, in "_TintColor". "_Flow" runs the ripples downhill, for falls.
    Water,
    // A swirl of light in "_Color" about the middle of the mesh, in its x-y plane.
    Vortex,
};

// With any shader, "_Lift" draws the mesh that many world units further along its y axis.
class Material {
public:
    // { name = "Beam", shader = "Glow", _Color = {0xFF3020, 0.8}, floats = { _Highlight = 1 } }
    static Material from(const Value& description);

    std::string name;
    Shader shader = Shader::Lit;
    std::shared_ptr<Texture> texture;
    // Added to the picture coordinates. It also shifts the ripples of water.
    Vector2 textureOffset;

    float getFloat(std::string_view property, float fallback = 0) const;
    Color getColor(std::string_view property, Color fallback = Color::white) const;
    void setFloat(std::string_view property, float value);
    void setColor(std::string_view property, Color value);

    bool opaque() const { return shader == Shader::Lit; }

private:
    // A handful at most: a search beats a map.
    std::vector<std::pair<std::string, float>> floats_;
    std::vector<std::pair<std::string, Color>> colors_;
};

}  // namespace vellaro
