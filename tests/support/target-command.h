// The command line that starts a program built for the target: the program
// itself natively; in a cross build, the program behind the emulator that
// runs the tests (the kernel cannot execute the target's binaries itself).
#pragma once

#include <sstream>
#include <string>
#include <vector>

namespace qxtest {

inline std::vector<std::string> target_command(const std::vector<std::string> &argv) {
  std::vector<std::string> command;
#ifdef QXCORE_TEST_EMULATOR
  std::istringstream words(QXCORE_TEST_EMULATOR);
  for (std::string word; words >> word;) command.push_back(word);
#endif
  command.insert(command.end(), argv.begin(), argv.end());
  return command;
}

}  // namespace qxtest
