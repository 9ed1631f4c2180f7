// Layers sort objects for cameras and queries. A layer is made by naming it.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace vellaro {

struct Layer {
    // 0 is "Default".
    int index = 0;

    // There is room for 32 names. Keep the result: this searches.
    static Layer named(std::string_view name);
    bool operator==(const Layer&) const = default;
};

struct LayerMask {
    uint32_t bits = ~0u;

    static LayerMask only(std::initializer_list<std::string_view> names);
    static LayerMask allBut(std::initializer_list<std::string_view> names) { return {~only(names).bits}; }
    bool contains(Layer layer) const { return bits >> layer.index & 1; }
};

}  // namespace vellaro
