// A library that a test opens while it runs, as the graphics driver opens its compiler. Each thread
// gets its copy of a library's thread-local variables only then, in a block of its own on the heap.
#include <cstdlib>

namespace {

thread_local void* held;

}  // namespace

/// Allocates a block that nothing but this thread's copy of a variable points at, and answers
/// where that copy lies.
extern "C" void* hold_block() {
  held = std::malloc(64);
  return &held;
}
