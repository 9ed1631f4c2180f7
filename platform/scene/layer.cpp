/*
 * Gives out layer numbers in the order in which names are first asked for, and turns lists of
 * names into bit masks.
 */
#include "platform/scene/layer.h"

#include <string>

#include "platform/core/array.h"

namespace vellaro {

Layer Layer::named(std::string_view name) {
    static List<std::string> names{"Default"};
    if (const int index = indexOf(names, name); index >= 0) return {index};
    // Each layer needs a bit of its own in the 32 bits of LayerMask.
    if (names.size() == 32) throw GameError("No room for the layer " + std::string(name));
    names.emplace_back(name);
    return {names.size() - 1};
}

LayerMask LayerMask::only(std::initializer_list<std::string_view> names) {
    LayerMask mask{0};
    for (const std::string_view name : names) mask.bits |= 1u << Layer::named(name).index;
    return mask;
}

}  // namespace vellaro
