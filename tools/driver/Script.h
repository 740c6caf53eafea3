// The driver's script language: one command a line, # comments, and double quotes around an argument
// with spaces. Inside the quotes, \" and \\ stand for themselves and \n for a line break.
#pragma once

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace driver {

class Driver;

// A line's command and arguments; none for an empty line or a comment.
std::vector<std::string> splitWords(std::string_view line);

// Runs each line as it is read. The first that fails throws a Failure that names its number.
void runScript(std::istream& script, Driver& driver, std::ostream& output);

// One line for each command, with its arguments.
std::string commandSummary();

}  // namespace driver
