// Linked into every program of an AddressSanitizer build, so that the leak check reports our leaks and only those.

/// What a graphics driver keeps for the process's life would look leaked once the driver is unloaded.
extern "C" int dlclose(void*) { return 0; }

extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }

extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
