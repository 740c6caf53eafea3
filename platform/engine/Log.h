// Lines on the standard error stream: the debug log, written only when PELMORA_DEBUG is set, and the
// problems that whoever started the program should hear of.
#pragma once

#include <string_view>

namespace engine {

void logDebug(std::string_view tag, std::string_view text);
// One line, after the program's name, as the program's own complaints are written.
void logProblem(std::string_view text);

}  // namespace engine
