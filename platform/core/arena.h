// Memory for a great many small things that end together, such as all that is made while a scene is described.
//
// All but its first block come straight from the system and go back there whole, so a load leaves no holes in the heap.
#pragma once

#include <array>
#include <memory>
#include <memory_resource>
#include <span>
#include <vector>

namespace vellaro {

class Arena final : public std::pmr::memory_resource {
public:
    Arena();
    Arena(const Arena&) = delete;
    ~Arena() override;

    // Aligned for any type. Null when the system has no more.
    void* take(size_t size) noexcept;
    // Small pieces are handed out again; large ones wait for the arena's end.
    void giveBack(void* piece, size_t size) noexcept;

private:
    static constexpr size_t grain = alignof(std::max_align_t);
    struct Spare {
        Spare* next;
    };

    static size_t grainsIn(size_t size) { return size == 0 ? 1 : (size + grain - 1) / grain; }
    bool addBlock(size_t least);

    void* do_allocate(size_t size, size_t alignment) override;
    void do_deallocate(void* piece, size_t size, size_t) override { giveBack(piece, size); }
    bool do_is_equal(const memory_resource& other) const noexcept override { return this == &other; }

    std::unique_ptr<std::byte[]> firstBlock_;
    std::vector<std::span<std::byte>> laterBlocks_;
    std::span<std::byte> untouched_;
    // By their size in grains.
    std::array<Spare*, 64> spares_{};
};

}  // namespace vellaro
