// Linked into every program of an AddressSanitizer build, so that the leak check reports our leaks and only those.

/// What a graphics driver keeps for the process's life would look leaked once the driver is unloaded.
extern "C" int dlclose(void*) { return 0; }

extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }

extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }

/// The leak check would look for the blocks of thread-local storage that libraries loaded later ask for by a guess at
/// the C library's layout that no longer holds: a block that starts 16 bytes into a page is taken for one with a
/// header before it, and the allocator's own bytes there are read as a range to scan, which crashes the check. Those
/// blocks are found without it, from each thread's table of them.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
