// Linked into sanitized programs only, so that the leak checker reports our leaks and not the system's.
// NOLINTBEGIN(bugprone-reserved-identifier, readability-identifier-naming)
// The image library also loses a few bytes of its own when it refuses a broken SVG.
extern "C" {

/// Keeps the graphics driver loaded: once it is gone, all that it held looks leaked, and by nobody.
int dlclose(void*) { return 0; }

const char* __lsan_default_suppressions() {
  return "leak:Sprite::LoadFile\nleak:libdbus-1.so\nleak:libEGL\nleak:_dri.so\n";
}

/// Otherwise every log ends with a table of the suppressions used.
const char* __lsan_default_options() { return "print_suppressions=0"; }

/// The checker's guess at where a library's thread-local block lies reads the allocator's own header as
/// that range whenever the block lands 16 bytes past a page, and the scan at exit then crashes. Untracked,
/// those blocks only hold the graphics driver's state, whose leaks are not reported anyway.
const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
}
// NOLINTEND(bugprone-reserved-identifier, readability-identifier-naming)
