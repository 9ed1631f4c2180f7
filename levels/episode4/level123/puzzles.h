// The three kinds of panel in the acropolis. Each file keeps its own tables and state, and has the same entry points.
#pragma once

#include "engine/archive.h"

namespace vellaro::Level123 {

// The left room: plates with numbers change places until the marked rows and columns add up.
namespace SumPlates {
void init();
void tap();
void update();
void block(Archive& archive);
}  // namespace SumPlates

// The right room: buttons turn whole rows and columns of three-sided prisms.
namespace Prisms {
void init();
void tap();
void update();
void block(Archive& archive);
}  // namespace Prisms

// The basement: buttons that must be pressed in order.
namespace Sequences {
void init();
void tap();
void update();
void block(Archive& archive);
}  // namespace Sequences

}  // namespace vellaro::Level123
