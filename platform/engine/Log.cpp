/*
 * Writes debug lines if the environment variable exists, even empty, at the time of the call, and
 * problems unconditionally.
 */
#include "platform/engine/Log.h"

#include <cerrno>
#include <cstdlib>
#include <iostream>

namespace engine {

void logDebug(std::string_view tag, std::string_view text) {
  if (std::getenv("PELMORA_DEBUG")) std::clog << tag << ": " << text << '\n';
}

void logProblem(std::string_view text) { std::cerr << program_invocation_short_name << ": " << text << '\n'; }

}  // namespace engine
