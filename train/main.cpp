// SPDX-License-Identifier: GPL-3.0-or-later
// tavolen-train: makes the learned 8 x 8 evaluation's weights file from games it plays itself.
//
// Usage: tavolen-train --out FILE [--seed S] [--threads T] [--games G] [--rounds R]
//                      [--skill-games P] [--exact-empties E] [--label-depth D] [--epochs N]
//                      [--probcut-positions P] [--probcut-depth D]
//        tavolen-train --size 10|16|20 --out FILE [--seed S] [--threads T] [--games G]
//                      [--play-depth D] [--sample-every K] [--exact-empties E]
//                      [--label-depth D] [--epochs N] [--centre]
//        tavolen-train --known-answers FILE [--size N] [--count N] [--empties E] [--seed S]
//                      [--threads T] [--play-depth D]
//        tavolen-train book --out FILE [--positions N] [--nodes M] [--depth D] [--ply-cost C]
//                           [--threads T]
//
// The weights (train/PatternTraining.h): plays G games (random openings, then a 3-ply
// search with a few random moves; in P per cent of them one side is a noise skill), then
// fits the stages from the end of the game backwards. Positions with at most E empties are
// scored exactly by the solver; earlier ones by a D-ply search with the weights fitted so
// far (the stage being fitted starts from the one after it). Each of the R rounds plays G
// games more, its search over the weights the round before fitted, and fits all the
// rounds' positions again. Last, the ProbCut fits. The same options and seed give the same file bit
// for bit, whatever the number of threads. Progress goes to standard error.
//
// --size: the same for a larger board, without ProbCut: the games are played by a D-ply
// hand-weighted search, and one position in K of each game is labelled and fitted (see
// train/LargeBoardTraining.h for the defaults); --centre moves each stage's table means
// into its constants after the fit.
//
// --known-answers: N positions with E empties from games of seed S, each with its exact
// score, one a line: the board row by row from A1 (X black, O white, - empty), the side to
// move, and the final disc difference for it with best play. With --size, from that
// board's training games (a D-ply hand-weighted search after a random opening).
//
// book: Master's opening book (train/BookBuilder.h).
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "BookCommand.h"
#include "Elapsed.h"
#include "Games.h"
#include "Labels.h"
#include "LargeBoardTraining.h"
#include "Parallel.h"
#include "PatternTraining.h"

namespace {

struct Options {
  std::string out;
  std::string knownAnswers;
  uint64_t seed = 1;
  int threads = 1;
  // The 8 x 8 weights' options; the larger boards take their epochs from here, and their
  // games, exact empties and label depth when given. Seed and threads are the ones above.
  train::PatternTrainingOptions pattern;
  int count = 200;
  int empties = 20;
  int size = 8;
  // Given on the command line, for the larger boards, whose defaults differ.
  train::LargeTrainingOptions large;
  bool gamesGiven = false, exactGiven = false, labelGiven = false;
};

[[noreturn]] void Usage(const char* problem) {
  std::fprintf(stderr,
               "tavolen-train: %s\n"
               "usage: tavolen-train --out FILE [--seed S] [--threads T] [--games G]\n"
               "         [--rounds R] [--skill-games P] [--exact-empties E] [--label-depth D]\n"
               "         [--epochs N] [--probcut-positions P] [--probcut-depth D]\n"
               "       tavolen-train --size 10|16|20 --out FILE [--seed S] [--threads T]\n"
               "         [--games G] [--play-depth D] [--sample-every K] [--exact-empties E]\n"
               "         [--label-depth D] [--epochs N] [--centre]\n"
               "       tavolen-train --known-answers FILE [--size N] [--count N] [--empties E]\n"
               "         [--seed S] [--threads T] [--play-depth D]\n"
               "       tavolen-train book --out FILE [--positions N] [--nodes M] [--depth D]\n"
               "         [--ply-cost C] [--threads T]\n",
               problem);
  std::exit(2);
}

int Number(const char* text, int low, int high) {
  char* end = nullptr;
  const long v = std::strtol(text, &end, 10);
  if (!*text || *end || v < low || v > high) Usage("a number is out of range");
  return static_cast<int>(v);
}

Options Parse(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--centre") {
      o.large.centre = true;
      continue;
    }
    if (i + 1 >= argc) Usage(("no value after " + a).c_str());
    const char* v = argv[++i];
    if (a == "--out")
      o.out = v;
    else if (a == "--known-answers")
      o.knownAnswers = v;
    else if (a == "--seed")
      o.seed = static_cast<uint64_t>(Number(v, 0, 1 << 30));
    else if (a == "--threads")
      o.threads = Number(v, 1, 256);
    else if (a == "--games") {
      o.pattern.games = Number(v, 1, 10'000'000);
      o.gamesGiven = true;
    } else if (a == "--exact-empties") {
      o.pattern.exactEmpties = Number(v, 0, 24);
      o.exactGiven = true;
    } else if (a == "--label-depth") {
      o.pattern.labelDepth = Number(v, 1, 12);
      o.labelGiven = true;
    } else if (a == "--size")
      o.size = Number(v, 8, 20);
    else if (a == "--play-depth")
      o.large.playDepth = Number(v, 1, 6);
    else if (a == "--sample-every")
      o.large.sampleEvery = Number(v, 1, 1000);
    else if (a == "--epochs")
      o.pattern.epochs = Number(v, 1, 1000);
    else if (a == "--probcut-positions")
      o.pattern.probCutPositions = Number(v, 0, 1'000'000);
    else if (a == "--rounds")
      o.pattern.rounds = Number(v, 1, 10);
    else if (a == "--skill-games")
      o.pattern.skillGamesPercent = Number(v, 0, 100);
    else if (a == "--probcut-depth")
      o.pattern.probCutDepth = Number(v, 3, 14);
    else if (a == "--count")
      o.count = Number(v, 1, 1'000'000);
    else if (a == "--empties")
      o.empties = Number(v, 1, 59);
    else
      Usage(("unknown option " + a).c_str());
  }
  if (o.out.empty() == o.knownAnswers.empty()) Usage("give either --out or --known-answers");
  if (o.size != 8 && o.size != 10 && o.size != 16 && o.size != 20)
    Usage("the board is 8, 10, 16 or 20 squares a side");
  if (o.size == 8 && o.large.centre) Usage("--centre is for the larger boards");
  if (o.size != 8 && (o.pattern.rounds != 1 || o.pattern.skillGamesPercent != 0))
    Usage("--rounds and --skill-games are for 8 x 8");
  return o;
}

std::string BoardText(const train::Sample& s) {
  const uint64_t black = s.blackToMove ? s.mine : s.theirs;
  const uint64_t white = s.blackToMove ? s.theirs : s.mine;
  std::string text;
  for (int sq = 0; sq < 64; ++sq) text += (black >> sq) & 1u ? 'X' : (white >> sq) & 1u ? 'O' : '-';
  return text + (s.blackToMove ? " X" : " O");
}

int WriteKnownAnswers(const Options& o) {
  train::GameOptions g;
  g.seed = o.seed;
  g.threads = o.threads;
  g.games = o.count + o.count / 4 + 8;
  const std::vector<train::Sample> all = train::PlayGames(g);
  std::vector<train::Sample> chosen;
  uint32_t lastGame = ~0u;
  for (const train::Sample& s : all) {
    if (s.Empties() != o.empties || s.game == lastGame) continue;
    chosen.push_back(s);
    lastGame = s.game;
    if (chosen.size() == static_cast<size_t>(o.count)) break;
  }
  std::vector<int> scores(chosen.size());
  std::vector<search::TranspositionTable> tables;
  for (int t = 0; t < o.threads; ++t) tables.emplace_back(64);
  train::ParallelFor(chosen.size(), o.threads, [&](int thread, size_t i) {
    scores[i] =
        train::ExactScore(chosen[i].mine, chosen[i].theirs, tables[static_cast<size_t>(thread)]);
  });
  std::ofstream out(o.knownAnswers, std::ios::binary);
  for (size_t i = 0; i < chosen.size(); ++i) {
    out << BoardText(chosen[i]) << ' ' << (scores[i] > 0 ? "+" : "") << scores[i] << '\n';
  }
  if (!out) {
    std::fprintf(stderr, "tavolen-train: cannot write %s\n", o.knownAnswers.c_str());
    return 1;
  }
  std::fprintf(stderr, "%zu positions written\n", chosen.size());
  return 0;
}

// Writes the weights file; the exit status, with a message either way.
int WriteWeights(const std::string& path, const std::string& bytes,
                 train::Clock::time_point start) {
  std::ofstream file(path, std::ios::binary);
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  file.close();
  if (!file) {
    std::fprintf(stderr, "tavolen-train: cannot write %s\n", path.c_str());
    return 1;
  }
  std::fprintf(stderr, "%zu bytes written to %s in %.1f s\n", bytes.size(), path.c_str(),
               train::Since(start));
  return 0;
}

int TrainPatterns(const Options& o) {
  const auto start = train::Clock::now();
  train::PatternTrainingOptions p = o.pattern;
  p.seed = o.seed;
  p.threads = o.threads;
  return WriteWeights(o.out, train::TrainPatterns(p), start);
}

int TrainLarge(const Options& o) {
  const auto start = train::Clock::now();
  train::LargeTrainingOptions l = o.large;
  l.size = o.size;
  l.seed = o.seed;
  l.threads = o.threads;
  l.epochs = o.pattern.epochs;
  if (o.gamesGiven) l.games = o.pattern.games;
  if (o.exactGiven) l.exactEmpties = o.pattern.exactEmpties;
  if (o.labelGiven) l.labelDepth = o.pattern.labelDepth;
  return WriteWeights(o.out, train::TrainLargeBoard(l), start);
}

int WriteLargeKnownAnswers(const Options& o) {
  train::LargeTrainingOptions l = o.large;
  l.size = o.size;
  l.seed = o.seed;
  l.threads = o.threads;
  const std::string text = train::LargeKnownAnswers(l, o.count, o.empties);
  std::ofstream out(o.knownAnswers, std::ios::binary);
  out << text;
  if (!out) {
    std::fprintf(stderr, "tavolen-train: cannot write %s\n", o.knownAnswers.c_str());
    return 1;
  }
  std::fprintf(stderr, "%zu positions written\n",
               static_cast<size_t>(std::count(text.begin(), text.end(), '\n')));
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::string(argv[1]) == "book") return train::BookCommand(argc - 2, argv + 2);
  const Options o = Parse(argc, argv);
  if (o.size != 8) return o.knownAnswers.empty() ? TrainLarge(o) : WriteLargeKnownAnswers(o);
  return o.knownAnswers.empty() ? TrainPatterns(o) : WriteKnownAnswers(o);
}
