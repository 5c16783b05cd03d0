// SDL's own caches and the libraries it unloads at exit would read as leaks; our code's leaks are
// caught by the other test programs.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }
