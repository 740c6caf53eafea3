// The sanitizers ask these functions for their settings, so a program behaves alike however it is started.
#ifdef __SANITIZE_ADDRESS__

// Chromium deletes some objects through the wrong type, and that check cannot be lifted for one library.
extern "C" const char* __asan_default_options() { return "handle_abort=1:new_delete_type_mismatch=0"; }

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
