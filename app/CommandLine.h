// SPDX-License-Identifier: GPL-3.0-or-later
// What the program's command line asks for: to play, or only to print its help or version.
#pragma once

#include <span>
#include <string>

namespace app {

// The verdict on a command line. Only `--help` and `--version`, alone, are understood; no
// argument ever reaches the game or Qt, so nothing typed after the program's name can
// change what it reads or how it looks.
struct CommandLine {
  // True when the program goes on to open its window (no arguments at all).
  bool play = true;
  // Printed on stdout and stderr before the program ends, when it does not play.
  std::string standardOutput;
  std::string standardError;
  // The program's exit status when it does not play: 0 for --help and --version, 2 for
  // anything it does not understand.
  int exitCode = 0;
};

// The usage text, ending in a newline.
std::string UsageText();

// Reads the arguments after the program's name.
CommandLine ReadCommandLine(std::span<const char* const> arguments);

// The same for main's own argc and argv (argv[0], the program's name, is skipped).
CommandLine ReadCommandLine(int argc, const char* const argv[]);

}  // namespace app
