/*
 * Reads a script line by line, splits each line into words and runs the matching entry of one
 * command table. An entry's usage text serves three ends: its first word is the name that is
 * looked up, its spaces give the number of arguments, and commandSummary prints it as help. Call
 * hands the words to the driver and checks those that have to be numbers. A Failure on the way
 * ends the script, and runScript puts the line number in front of its message.
 */
#include "tools/driver/Script.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <istream>
#include <limits>
#include <ostream>

#include "tools/driver/Driver.h"
#include "tools/driver/monkey/Monkey.h"

namespace driver {
namespace {

constexpr std::string_view kSpaces = " \t\r";
constexpr int kLargestNumber = 100'000;

// Each of these removes the word from the front of `rest`.
std::string takeBareWord(std::string_view& rest) {
  // When no space follows, find_first_of gives npos and substr takes all that is left.
  const std::string word(rest.substr(0, rest.find_first_of(kSpaces)));
  rest.remove_prefix(word.size());
  return word;
}

std::string takeQuotedWord(std::string_view& rest) {
  std::string word;
  // Starts behind the opening quotation mark, which the caller has already seen.
  for (std::size_t i = 1; i < rest.size(); ++i) {
    if (rest[i] == '"') {
      rest.remove_prefix(i + 1);
      return word;
    }
    const bool escaped = rest[i] == '\\' && i + 1 < rest.size();
    if (escaped) ++i;
    // A backslash lets the next character through as it is, so \q gives q; only n is turned into a
    // line break.
    word += escaped && rest[i] == 'n' ? '\n' : rest[i];
  }
  throw Failure("a quotation mark is not closed");
}

// One line's arguments, counted from 1, and what they are applied to.
struct Call {
  Driver& driver;
  std::ostream& output;
  const std::vector<std::string>& words;

  bool has(std::size_t index) const { return index < words.size(); }
  const std::string& text() const { return words[1]; }
  engine::Vec2 point(std::size_t index) const { return {coordinate(index), coordinate(index + 1)}; }
  float coordinate(std::size_t index) const { return number<float>(index, -kLargestNumber, "a coordinate"); }
  float seconds(std::size_t index) const { return number<float>(index, 0, "a number of seconds"); }
  int count(std::size_t index, int least) const { return number<int>(index, least, "a count"); }
  int anyCount(std::size_t index) const {
    // Lifts the upper limit that the other numbers have, for the monkey's seed and steps.
    return number(index, 0, "a count", std::numeric_limits<int>::max());
  }

  template <class T>
  T number(std::size_t index, T least, const char* meaning, T most = kLargestNumber) const {
    // The index must exist: accepts has checked the number of words by now, and the commands ask
    // has before they read an optional one.
    const std::string& word = words[index];
    T value{};
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // from_chars stops at the first character that does not fit, so "12px" parses as 12 with `end`
    // short of the word's end. Such a word is refused, and so is "nan", which fails the
    // comparisons below.
    const bool whole = error == std::errc() && end == word.data() + word.size();
    if (whole && value >= least && value <= most) return value;
    throw Failure(inQuotes(word) + " is not " + meaning);
  }
};

struct Command {
  // The name, then the arguments, of which the last may be [optional].
  std::string_view usage;
  void (*run)(const Call&);

  std::string_view name() const { return usage.substr(0, usage.find(' ')); }
  bool accepts(std::ptrdiff_t arguments) const {
    // The usage of drag has five spaces, so it takes five arguments, or four because it ends in a
    // bracket. A new command therefore needs single spaces and at most one optional argument, at
    // the end.
    const auto most = std::ranges::count(usage, ' ');
    return arguments == most || (usage.ends_with(']') && arguments == most - 1);
  }
};

constexpr std::array kCommands{
    Command{"tap NAME [N]", [](const Call& c) { c.driver.tap(c.text(), c.has(2) ? c.count(2, 1) : 1); }},
    Command{"tap-at X Y", [](const Call& c) { c.driver.tapAt(c.point(1)); }},
    Command{"drag X1 Y1 X2 Y2 [SECONDS]",
            [](const Call& c) {
              c.driver.drag(c.point(1), c.point(3), c.has(5) ? c.seconds(5) : Driver::kDragSeconds);
            }},
    Command{"type TEXT", [](const Call& c) { c.driver.type(c.text()); }},
    Command{"erase N", [](const Call& c) { c.driver.erase(c.count(1, 0)); }},
    Command{"back", [](const Call& c) { c.driver.back(); }},
    Command{"wait SECONDS", [](const Call& c) { c.driver.wait(c.seconds(1)); }},
    Command{"answer TEXT", [](const Call& c) { c.driver.answer(c.text()); }},
    Command{"hold [TEXT]", [](const Call& c) { c.has(1) ? c.driver.hold(c.text()) : c.driver.hold(); }},
    Command{"release [TEXT]",
            [](const Call& c) { c.has(1) ? c.driver.release(c.text()) : c.driver.release(); }},
    Command{"expect TEXT", [](const Call& c) { c.driver.expect(c.text()); }},
    Command{"absent TEXT", [](const Call& c) { c.driver.absent(c.text()); }},
    Command{"shot FILE", [](const Call& c) { c.driver.saveShot(c.text()); }},
    Command{"dump", [](const Call& c) { c.output << c.driver.dump() << std::flush; }},
    Command{
        "monkey SEED STEPS",
        [](const Call& c) { c.output << Monkey(c.driver, c.anyCount(1)).run(c.anyCount(2)) << std::flush; }},
};

void run(const Call& call) {
  if (call.words.empty()) return;
  const auto command = std::ranges::find(kCommands, call.words.front(), &Command::name);
  if (command == kCommands.end()) throw Failure("unknown command " + inQuotes(call.words.front()));
  // The name and the number of arguments are checked before the driver is asked anything, so a
  // mistyped line is reported as just that.
  if (!command->accepts(std::ssize(call.words) - 1)) throw Failure("usage: " + std::string(command->usage));
  call.driver.requireRunning();
  command->run(call);
}

}  // namespace

std::vector<std::string> splitWords(std::string_view line) {
  std::vector<std::string> words;
  while (true) {
    // On a blank rest the search gives npos, which min turns into the length, so that the line
    // becomes empty and the loop ends.
    line.remove_prefix(std::min(line.find_first_not_of(kSpaces), line.size()));
    // A # starts a comment only where a word would begin: in "type a#b" it belongs to the
    // argument.
    if (line.empty() || line.front() == '#') return words;
    // An empty pair of quotation marks gives an empty word, which still counts as an argument.
    words.push_back(line.front() == '"' ? takeQuotedWord(line) : takeBareWord(line));
  }
}

void runScript(std::istream& script, Driver& driver, std::ostream& output) {
  std::string line;
  // Blank lines and comments are counted too, so the number is the line's place in the script.
  for (int number = 1; std::getline(script, line); ++number) {
    try {
      // Call only refers to the words. The temporary vector lives until this statement ends, which
      // is long enough for the command.
      run({driver, output, splitWords(line)});
    } catch (const Failure& failure) {
      throw Failure("line " + std::to_string(number) + ": " + failure.what());
    }
  }
}

std::string commandSummary() {
  std::string summary;
  for (const Command& command : kCommands) summary += "  " + std::string(command.usage) + "\n";
  return summary;
}

}  // namespace driver
