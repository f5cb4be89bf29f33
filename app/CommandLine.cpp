// SPDX-License-Identifier: GPL-3.0-or-later
// What the program's command line asks for: to play, or only to print its help or version.
#include "app/CommandLine.h"

#include <string_view>

namespace app {

std::string UsageText() {
  return "Usage: tavolen [--help | --version]\n"
         "Tavolen, a Reversi game: play the computer at six skills, from Master to Idiot,\n"
         "or a second person, on boards of 8, 10, 16 or 20 squares a side.\n"
         "\n"
         "  --help     print this help and exit\n"
         "  --version  print the version and exit\n"
         "\n"
         "In the game, F1 opens How to Play: the rules, skills, aids and keys.\n"
         "Game menu: Undo Move, Redo Move, Hint, Save Game and Open Game (Tavolen's\n"
         "files, and move lists of 8x8 games). Options menu: Animate Moves,\n"
         "Show Move List, Window Size with Fit to Window, and Remember Settings.\n"
         "More in the manual: man tavolen\n";
}

CommandLine ReadCommandLine(std::span<const char* const> arguments) {
  CommandLine verdict;
  if (arguments.empty()) return verdict;
  verdict.play = false;
  const std::string_view first = arguments.front() != nullptr ? arguments.front() : "";
  if (arguments.size() == 1 && first == "--help") {
    verdict.standardOutput = UsageText();
  } else if (arguments.size() == 1 && first == "--version") {
    verdict.standardOutput = TAVOLEN_VERSION_TEXT "\n";
  } else {
    // The argument is not echoed: what a terminal would make of its bytes is not ours to
    // decide.
    verdict.standardError = "tavolen: this program takes no arguments but --help or --version\n";
    verdict.standardError += UsageText();
    verdict.exitCode = 2;
  }
  return verdict;
}

CommandLine ReadCommandLine(int argc, const char* const argv[]) {
  if (argc <= 1 || argv == nullptr) return ReadCommandLine(std::span<const char* const>());
  return ReadCommandLine(std::span<const char* const>(argv + 1, static_cast<size_t>(argc - 1)));
}

}  // namespace app
