// Linked into every program of a sanitizer build, so that the leak check reports only our own
// leaks.
extern "C" {

// Mesa keeps a few blocks for good. Were its driver unloaded, nothing would point at them, and
// their allocations could no longer be traced to it. Only its code and data stay: closing the
// window still ends the driver's threads.
int dlclose(void*) noexcept { return 0; }

// A library opened late, such as the driver's shader compiler, keeps each thread's copy of its
// thread-local variables in a block on the heap. The check scans those blocks among what the
// dynamic linker allocated, which is all it needs. Its own record of them, kept by watching each
// lookup, guesses a block's bounds from the 16 bytes before it wherever it lies 16 bytes into a
// page (so does Debian 12's compiler). Those bytes are the allocator's own header, and the scan of
// the range they make up crashes the check after the program has ended well.
const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }

const char* __lsan_default_suppressions() { return "leak:_dri.so\nleak:libLLVM\nleak:libdbus\n"; }
const char* __lsan_default_options() { return "print_suppressions=0"; }
}
