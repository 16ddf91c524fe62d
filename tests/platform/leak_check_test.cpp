// The leak check that a sanitizer build runs as each program exits.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <future>
#include <thread>

namespace {

/// Where the check would take the 16 bytes before a block for a header of the C library's.
bool lies_after_a_header(void* block) {
  return reinterpret_cast<std::uintptr_t>(block) % 4096 == 16;
}

// The check runs at exit, after this test: a thread that still runs then, holding a block through
// a thread-local variable of a library opened late, must neither crash it nor show as a leak.
TEST(LeakCheckTest, ScansTheThreadLocalBlocksOfALibraryOpenedLate) {
#ifndef __SANITIZE_ADDRESS__
  GTEST_SKIP() << "Only a sanitizer build checks for leaks";
#endif
  void* library = dlopen(LATE_LIBRARY, RTLD_NOW);
  ASSERT_NE(library, nullptr) << dlerror();
  const auto hold_block = reinterpret_cast<void* (*)()>(dlsym(library, "hold_block"));
  ASSERT_NE(hold_block, nullptr);

  // Each thread's copy lies somewhere else on the heap. The first one 16 bytes into a page stays.
  for (int tries = 0; tries < 10000; ++tries) {
    std::promise<void*> held;
    std::future<void*> copy = held.get_future();
    std::promise<bool> stay;
    std::thread thread([hold_block, held = std::move(held), stays = stay.get_future()]() mutable {
      held.set_value(hold_block());
      if (stays.get()) {
        for (;;) pause();
      }
    });
    const bool kept = lies_after_a_header(copy.get());
    stay.set_value(kept);
    if (kept) {
      thread.detach();
      return;
    }
    thread.join();
  }
  FAIL() << "No thread's copy lay 16 bytes into a page";
}

}  // namespace
