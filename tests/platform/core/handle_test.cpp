/*
 * Checks that a handle follows one particular object, not its address or its copies, and that the
 * checked containers raise GameError instead of reading outside.
 */
#include "platform/core/handle.h"

#include <gtest/gtest.h>

#include <deque>
#include <optional>

#include "platform/core/array.h"

namespace vellaro {
namespace {

struct Thing : Tracked {
    int number = 0;
};

TEST(HandleTest, StaysAbsentWhenItsSlotAndAddressAreUsedAgain) {
    std::optional<Thing> thing(std::in_place);
    const Handle<Thing> old = *thing;
    // The optional builds the new Thing in the same storage, so the address alone cannot tell the
    // two apart. The old handle must then equal an empty one.
    thing.emplace();
    EXPECT_FALSE(old);
    EXPECT_THROW(old->number = 1, GameError);
    EXPECT_TRUE(old == Handle<Thing>{});
    EXPECT_FALSE(old == Handle<Thing>(*thing));
}

TEST(HandleTest, FollowsTheOriginalThroughCopiesAndAGrowingTable) {
    Thing original;
    const Handle<Thing> handle = original;
    {
        const std::deque<Thing> copies(20000, original);
        // A copy has an identity of its own: its handle leads to the copy, not to the original.
        EXPECT_EQ(Handle<const Thing>(copies.back()).get(), &copies.back());
    }
    EXPECT_EQ(handle.get(), &original);
}

TEST(ArrayTest, AnIndexOutsideRaises) {
    Array<int, 2> pair;
    List<int> empty;
    EXPECT_THROW(pair[2], GameError);
    EXPECT_THROW(pair[-1], GameError);
    EXPECT_THROW(empty.back(), GameError);
    EXPECT_THROW(empty.pop_back(), GameError);
}

}  // namespace
}  // namespace vellaro
