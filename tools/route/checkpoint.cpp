/*
 * Replaces the global new and delete with a heap that lives in one static object, so that copying
 * its used part saves every block in it and copying it back restores them at the same addresses.
 * Until finish_loading is called, blocks of 32 KiB or more come from malloc instead; they are
 * neither saved nor rewound.
 */
#include "route/checkpoint.h"

#include <bit>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <new>

namespace {

constexpr std::size_t smallest_asset = 32 << 10;
constexpr int size_classes = 40;

/// Stands before every block. A block's size, with this, is a power of two.
struct alignas(std::max_align_t) Header {
  int size_class;
  Header* next_free;
};

struct Heap {
  // The bookkeeping must stand before the bytes, because a checkpoint copies one stretch from the
  // start of the heap to the end of its used part.
  std::size_t used;
  Header* free_blocks[size_classes];
  alignas(Header) std::byte bytes[256 << 20];

  Header* take(int size_class) {
    if (Header* block = free_blocks[size_class]) {
      free_blocks[size_class] = block->next_free;
      return block;
    }
    const std::size_t size = std::size_t{1} << size_class;
    if (size > sizeof bytes - used) throw std::bad_alloc();
    used += size;
    return new (bytes + used - size) Header{size_class, nullptr};
  }

  void give_back(Header* block) {
    block->next_free = free_blocks[block->size_class];
    free_blocks[block->size_class] = block;
  }

  bool holds(const void* memory) const {
    return std::less<const void*>()(bytes, memory) &&
           std::less<const void*>()(memory, bytes + used);
  }
};

Heap heap;
bool is_loading = true;

}  // namespace

void* operator new(std::size_t size) {
  // With a 16-byte header, 100 bytes need 116, whose bit width of 7 picks a block of 128.
  if (!is_loading || size < smallest_asset)
    return heap.take(std::bit_width(size + sizeof(Header))) + 1;
  void* const asset = std::malloc(size);
  if (!asset) throw std::bad_alloc();
  return asset;
}

void operator delete(void* memory) noexcept {
  // The address tells where a block came from, even after loading has ended.
  heap.holds(memory) ? heap.give_back(static_cast<Header*>(memory) - 1) : std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept { operator delete(memory); }

void finish_loading() { is_loading = false; }

// The copy comes from malloc, outside the heap, so a rewind cannot overwrite it.
Checkpoint::Checkpoint() : size_(offsetof(Heap, bytes) + heap.used), copy_(std::malloc(size_)) {
  if (!copy_) throw std::bad_alloc();
  std::memcpy(copy_, &heap, size_);
}

Checkpoint::~Checkpoint() { std::free(copy_); }

// Blocks first carved out after the checkpoint lie beyond the restored `used`, so pointers to them
// must not outlive the rewind.
void Checkpoint::rewind() const { std::memcpy(&heap, copy_, size_); }
