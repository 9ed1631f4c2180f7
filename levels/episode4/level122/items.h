// What can be carried in the gardens.
#pragma once

namespace vellaro::Level122 {

enum Items {
    Handle,
    Key1,
    Key2,
    Key3,
    Leaf1,
    Leaf2,
    BucketFull,
    BucketEmpty,
    LeafSeed,
    Sword,
    PortalKey,
    Shovel,
    LeafSymbol,
};

}  // namespace vellaro::Level122
