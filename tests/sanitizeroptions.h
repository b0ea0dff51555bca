#pragma once
// The sanitizers' options, built into each test entry point: ctest cannot
// hand a test more than one environment variable through the discovered
// tests' properties, and a test run by hand gets the same. Variables in the
// environment still win.
// intercept_tls_get_addr=0: this toolchain's leak checker can record a bogus
// range for the dynamic TLS of a loaded plugin and crash scanning it at exit
// ("Tracer caught signal 11"), depending on the memory layout; not tracking
// dynamic TLS can only add leak reports, never hide one.
extern "C" const char* __asan_default_options()
{
    return "detect_leaks=1:abort_on_error=0:strict_string_checks=1:intercept_tls_get_addr=0";
}
extern "C" const char* __lsan_default_options()
{
    return "suppressions=" TORNWICK_TESTS_DIR "/lsan.supp:print_suppressions=0";
}
extern "C" const char* __ubsan_default_options()
{
    return "print_stacktrace=1:halt_on_error=1";
}
