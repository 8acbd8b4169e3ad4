// A browser's library of another build: the program's entry points, which must never be called.
#include <cstdlib>

extern "C" __attribute__((visibility("default"))) void dravik_browser_set_up(const void*) { std::abort(); }
extern "C" __attribute__((visibility("default"))) void* dravik_make_browser(void*) { std::abort(); }
