// What the process knows of its own threads, for ending it only once the threads that it started are gone.
#pragma once

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

namespace desktop {

// The names of the process's other threads, as the system knows them.
std::vector<std::string> otherThreads();

// Waits until no other thread is named `name`; false if one is still there after `patience`.
bool awaitEndOfThreads(std::string_view name, std::chrono::milliseconds patience);

// Waits until the caller is the process's only thread; false if another is still there after `patience`.
bool awaitOnlyThread(std::chrono::milliseconds patience);

}  // namespace desktop
