// Linked into every test program of the sanitizer build, so that a test run by hand or
// by CTest's discovery behaves as under ./test.sh. Options in the environment win.
#ifndef VORBANE_LSAN_SUPPRESSIONS
#error "VORBANE_LSAN_SUPPRESSIONS must name the suppression file"
#endif

extern "C" {

const char* __asan_default_options() { return "detect_leaks=1"; }

const char* __lsan_default_options() {
    return "suppressions=" VORBANE_LSAN_SUPPRESSIONS ":print_suppressions=0";
}

const char* __ubsan_default_options() { return "print_stacktrace=1:halt_on_error=1"; }

} // extern "C"
