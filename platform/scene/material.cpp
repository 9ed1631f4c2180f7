/*
 * Builds a Material from a scene description and keeps its shader values in two lists of name and
 * value, one of floats and one of colours. The getters and setters share one pair of templates
 * that search a list from the front.
 */
#include "platform/scene/material.h"

#include "platform/core/array.h"
#include "platform/scene/value.h"

namespace vellaro {
namespace {

template <class T>
T get(const std::vector<std::pair<std::string, T>>& properties, std::string_view name, T fallback) {
    for (const auto& [key, value] : properties) {
        if (key == name) return value;
    }
    return fallback;
}

// Overwrites a name that is there already, so each occurs once and get, which stops at the first
// match, finds the latest value.
template <class T>
void set(std::vector<std::pair<std::string, T>>& properties, std::string_view name, T newValue) {
    for (auto& [key, value] : properties) {
        if (key != name) continue;
        value = newValue;
        return;
    }
    properties.emplace_back(name, newValue);
}

Shader shaderNamed(const std::string& name) {
    // Must keep the order of the enum, since the position becomes the shader: "Glow" is at 3,
    // which is Shader::Glow.
    constexpr std::string_view names[] = {"Lit", "Glass", "Unlit", "Glow", "Water", "Vortex"};
    const int index = indexOf(names, name);
    if (index < 0) throw FormatError("there is no shader \"" + name + "\"");
    return static_cast<Shader>(index);
}

}  // namespace

Material Material::from(const Value& description) {
    Material material;
    material.name = description["name"].text("");
    material.shader = shaderNamed(description["shader"].text("Lit"));
    for (const auto& [key, value] : description.fields()) {
        // The underscore tells colours from name, shader and floats, which lie in the same table.
        if (key.starts_with('_')) material.setColor(key, value.color());
    }
    for (const auto& [key, value] : description["floats"].fields()) material.setFloat(key, value.number());
    return material;
}

float Material::getFloat(std::string_view property, float fallback) const { return get(floats_, property, fallback); }

Color Material::getColor(std::string_view property, Color fallback) const { return get(colors_, property, fallback); }

void Material::setFloat(std::string_view property, float value) { set(floats_, property, value); }

void Material::setColor(std::string_view property, Color value) { set(colors_, property, value); }

}  // namespace vellaro
