// The sanitizers ask these functions for their settings, so a program behaves alike however it is started.
#ifdef __SANITIZE_ADDRESS__

// Chromium deletes some objects through the wrong type, and that check cannot be lifted for one library.
//
// The runtime also follows every thread's blocks of thread-local storage for libraries loaded later (the
// picture plugins' libjpeg has one). It guesses where such a block begins from the 16 bytes in front of it,
// in a layout that this C library no longer writes. When a block happens to start 16 bytes into a page, the
// guess is a wild range, and the leak check dies reading it ("Tracer caught signal 11"). Here those blocks
// come from malloc and hang off each thread's vector of them, so the leak check finds and reads them as it
// does any other block of the heap without following them itself.
extern "C" const char* __asan_default_options() {
  return "handle_abort=1:new_delete_type_mismatch=0:intercept_tls_get_addr=0";
}

extern "C" const char* __ubsan_default_options() { return "print_stacktrace=1"; }

extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }

// What these libraries keep for the life of the process.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libdbus-1.so\n"
         "leak:libfontconfig.so\n"
         "leak:libQt6WebEngineCore.so\n"
         "leak:libudev.so\n";
}

#endif
