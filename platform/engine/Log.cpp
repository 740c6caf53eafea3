#include "platform/engine/Log.h"

#include <cstdlib>
#include <iostream>

namespace engine {

void logDebug(std::string_view tag, std::string_view text) {
  if (std::getenv("PELMORA_DEBUG")) std::clog << tag << ": " << text << '\n';
}

}  // namespace engine
