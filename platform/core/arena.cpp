#include "platform/core/arena.h"

#include <sys/mman.h>

#include <algorithm>
#include <utility>

namespace vellaro {
namespace {

// Most arenas never outgrow their first block. For the others, touching fresh memory is the larger part of the work,
// and the system does that much faster in huge pages.
constexpr size_t firstBlockSize = 512 << 10;
constexpr size_t laterBlockSize = 32 << 20;

}  // namespace

Arena::Arena()
    : firstBlock_(std::make_unique_for_overwrite<std::byte[]>(firstBlockSize)),
      untouched_(firstBlock_.get(), firstBlockSize) {}

Arena::~Arena() {
    for (const std::span<std::byte> block : laterBlocks_) munmap(block.data(), block.size());
}

void* Arena::take(size_t size) noexcept {
    const size_t grains = grainsIn(size), rounded = grains * grain;
    if (grains < spares_.size() && spares_[grains]) return std::exchange(spares_[grains], spares_[grains]->next);
    if (rounded > untouched_.size() && !addBlock(rounded)) return nullptr;
    return std::exchange(untouched_, untouched_.subspan(rounded)).data();
}

void Arena::giveBack(void* piece, size_t size) noexcept {
    const size_t grains = grainsIn(size);
    if (grains < spares_.size()) spares_[grains] = new (piece) Spare{spares_[grains]};
}

bool Arena::addBlock(size_t least) {
    const size_t size = std::max(least, laterBlockSize);
    void* block = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (block == MAP_FAILED) return false;
    madvise(block, size, MADV_HUGEPAGE);
    untouched_ = laterBlocks_.emplace_back(static_cast<std::byte*>(block), size);
    return true;
}

void* Arena::do_allocate(size_t size, size_t alignment) {
    void* piece = alignment <= grain ? take(size) : nullptr;
    if (!piece) throw std::bad_alloc();
    return piece;
}

}  // namespace vellaro
