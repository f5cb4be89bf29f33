// SPDX-License-Identifier: GPL-3.0-or-later
// Runs a program with given arguments and standard input, and collects what it printed.
#pragma once

#include <string>
#include <vector>

namespace searchtest {

struct ProgramOutput {
  int exitCode = -1;  // -1 when the program did not exit normally
  std::string out;
  std::string err;
};

// Starts `program` directly (no shell sees the arguments), feeds it `input` and waits.
ProgramOutput RunProgram(const std::string& program, const std::vector<std::string>& args,
                         const std::string& input);

// `text` cut at each '\n'; a last line without one counts too.
std::vector<std::string> SplitLines(const std::string& text);

}  // namespace searchtest
