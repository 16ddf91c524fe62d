// Linked into every program of a sanitizer build, so that the leak check reports only our own
// leaks.
extern "C" {

// Mesa keeps a few blocks for good. Were its driver unloaded, nothing would point at them.
int dlclose(void*) noexcept { return 0; }

const char* __lsan_default_suppressions() { return "leak:_dri.so\nleak:libLLVM\nleak:libdbus\n"; }
const char* __lsan_default_options() { return "print_suppressions=0"; }
}
