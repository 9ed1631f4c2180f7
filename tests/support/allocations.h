// Counts what the test program takes from the heap.
#pragma once

#include <cstddef>

namespace vellaro {

// By this thread, since it began.
size_t allocationCount();

template <class Work>
size_t allocationsDuring(Work work) {
    const size_t before = allocationCount();
    work();
    return allocationCount() - before;
}

}  // namespace vellaro
