// Linked into every program of a sanitizer build, so that the leak check reports only our own
// leaks.
extern "C" {

// Mesa keeps a few blocks for good. Were its driver unloaded, nothing would point at them, and
// their allocations could no longer be traced to it. Only its code and data stay: closing the
// window still ends the driver's threads.
int dlclose(void*) noexcept { return 0; }

const char* __lsan_default_suppressions() { return "leak:_dri.so\nleak:libLLVM\nleak:libdbus\n"; }
const char* __lsan_default_options() { return "print_suppressions=0"; }
}
