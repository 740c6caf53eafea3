/*
 * Checks the command line in two ways: by calling the parser directly, and by running the program,
 * where each bad argument must end in a failing exit code and a single line of complaint.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "platform/desktop/Options.h"
#include "tests/support/Printers.h"
#include "tests/support/Program.h"

namespace {

using testing::HasSubstr;

TEST(CommandLine, ReadsOptionsInBothSpellings) {
  // The server's value holds a "=" of its own, so only the first one may split the option from its
  // value.
  const auto line = desktop::parseCommandLine(
      {"--server=http://shop/index.php?g=App&", "-", "--size", "540x960", "--data-dir", "here"});
  EXPECT_EQ(line.error, "");
  EXPECT_EQ(line.options.server, "http://shop/index.php?g=App&");
  EXPECT_EQ(line.options.size, (engine::Size{540, 960}));
  EXPECT_EQ(desktop::dataFolder(line.options), "here");
  EXPECT_THAT(line.operands, testing::ElementsAre("-"));
}

TEST(CommandLine, TheProgramRefusesWhatItCannotUseInOneLine) {
  // The bad sizes lack a height, have a tail, or hold a number beyond 32 bits. /dev/null is no
  // folder, so nothing can be made below it either.
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"--fast"}, "unknown option --fast"},
      {{"extra"}, "unexpected argument extra"},
      {{"--server"}, "--server needs"},
      {{"--server", "file:///etc"}, "--server needs"},
      {{"--size", "540"}, "--size needs"},
      {{"--size", "540x960x"}, "--size needs"},
      {{"--size", "99999999999x960"}, "--size needs"},
      {{"--data-dir", "/dev/null"}, "cannot use /dev/null"},
      {{"--data-dir", "/dev/null/below"}, "cannot use /dev/null/below"},
      {{"--data-dir", "/proc/sys"}, "cannot use /proc/sys"},  // Not even root may write there.
  };
  for (const auto& [arguments, complaint] : cases) {
    const ProgramRun run = runProgram("pelmora", arguments);
    EXPECT_NE(run.exitCode, 0) << run;
    EXPECT_THAT(run.errors, HasSubstr(complaint));
    EXPECT_EQ(std::ranges::count(run.errors, '\n'), 1) << run;
  }
  EXPECT_THAT(runProgram("pelmora", {"--help"}).output, HasSubstr("--data-dir DIR"));
}

}  // namespace
