// Rewinding the game. A run keeps all of its state on the heap, so this program replaces `new` with
// a heap in one piece, which can be copied and put back. That is many times cheaper than a fork.
#pragma once

#include <cstddef>

/// Until this is called, large blocks are taken to be assets that never change, and are left out.
void finish_loading();

/// Everything that `new` has handed out, as it is now. Whatever must outlast a `rewind` has to live
/// elsewhere: on the stack, or in shared memory.
class Checkpoint {
 public:
  Checkpoint();
  Checkpoint(const Checkpoint&) = delete;
  ~Checkpoint();

  void rewind() const;

 private:
  std::size_t size_;
  void* copy_;
};
