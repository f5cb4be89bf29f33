// SPDX-License-Identifier: GPL-3.0-or-later
// `tavolen-train book`: builds Master's opening book and writes it with the command that made
// it in its header.
//
// Usage: tavolen-train book --out FILE [--positions N] [--nodes M] [--depth D]
//                           [--ply-cost C] [--threads T]
#include "BookCommand.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>

#include "BookBuilder.h"
#include "Elapsed.h"

namespace train {

namespace {

[[noreturn]] void BookUsage(const std::string& problem) {
  std::fprintf(stderr,
               "tavolen-train book: %s\n"
               "usage: tavolen-train book --out FILE [--positions N] [--nodes M] [--depth D]\n"
               "         [--ply-cost C] [--threads T]\n",
               problem.c_str());
  std::exit(2);
}

long long BookNumber(const char* text, long long low, long long high) {
  char* end = nullptr;
  const long long v = std::strtoll(text, &end, 10);
  if (!*text || *end || v < low || v > high) BookUsage("a number is out of range");
  return v;
}

}  // namespace

int BookCommand(int argc, const char* const* argv) {
  BookOptions options;
  std::string out;
  for (int i = 0; i < argc; ++i) {
    const std::string a = argv[i];
    if (i + 1 >= argc) BookUsage("no value after " + a);
    const char* v = argv[++i];
    if (a == "--out")
      out = v;
    else if (a == "--positions")
      options.positions = static_cast<int>(BookNumber(v, 1, 1'000'000));
    else if (a == "--nodes")
      options.nodes = static_cast<uint64_t>(BookNumber(v, 1, 1'000'000'000'000));
    else if (a == "--depth")
      options.depth = static_cast<int>(BookNumber(v, 1, 60));
    else if (a == "--ply-cost")
      options.plyCost = static_cast<int>(BookNumber(v, 0, 100'000));
    else if (a == "--threads")
      options.threads = static_cast<int>(BookNumber(v, 1, 256));
    else
      BookUsage("unknown option " + a);
  }
  if (out.empty()) BookUsage("give --out FILE");

  const auto start = Clock::now();
  const search::OpeningBook book = BuildBook(options, std::cerr);
  const std::string header =
      "Tavolen's opening book for 8 x 8: positions from the game's starts, each move valued by\n"
      "Master's own searches. Generated; do not edit. Made by (any --threads gives the same "
      "bytes):\n"
      "  tavolen-train book --positions " +
      std::to_string(options.positions) + " --nodes " + std::to_string(options.nodes) +
      " --depth " + std::to_string(options.depth) + " --ply-cost " +
      std::to_string(options.plyCost) + " --out FILE";
  const std::string bytes = book.Serialise(header);
  std::ofstream file(out, std::ios::binary);
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  file.close();
  if (!file) {
    std::fprintf(stderr, "tavolen-train: cannot write %s\n", out.c_str());
    return 1;
  }
  std::fprintf(stderr, "%zu positions, %zu bytes written to %s in %.1f s\n", book.Entries().size(),
               bytes.size(), out.c_str(), Since(start));
  return 0;
}

}  // namespace train
