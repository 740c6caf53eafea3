// The debug log: lines on the standard error stream, written only when PELMORA_DEBUG is set.
#pragma once

#include <string_view>

namespace engine {

void logDebug(std::string_view tag, std::string_view text);

}  // namespace engine
