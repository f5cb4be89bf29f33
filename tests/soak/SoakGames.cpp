// SPDX-License-Identifier: GPL-3.0-or-later
// The soak: one window plays a thousand whole games back to back; its memory must not grow.
//
//   tavolen_soak [--games N] [--seed N] [--margin-kib N|none]
//
// A scripted person plays the computer through the real GameWindow on the offscreen
// platform, on every board size in turn, with both openings and every skill, each game
// started from the menus and its result box closed as a person would. Every move and turn is
// checked. Resident memory after the last game must stay within --margin-kib of what it was
// after the first, and within a quarter of that of what it was halfway, so that a slow leak
// cannot hide behind the caches filled early on; "none" plays and checks the games without
// judging memory. In the sanitizer build LeakSanitizer checks at exit, failing the run on
// any leak.
#include <QApplication>
#include <QStandardPaths>
#include <QTest>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "CountingCuePlayer.h"
#include "ModalAnswerer.h"
#include "OffscreenNoise.h"
#include "ResidentMemory.h"
#include "SoakPlayer.h"
#include "WindowDriver.h"

namespace {

using engine::MenuId;

struct Options {
  long games = 1000;
  uint32_t seed = 1;
  long marginKiB = 2048;  // NoMargin: memory is read and printed but not judged
};

constexpr long NoMargin = -1;

Options Parse(int argc, char** argv) {
  Options options;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string name = argv[i];
    const long value = std::strtol(argv[i + 1], nullptr, 10);
    if (name == "--games") {
      options.games = value;
    } else if (name == "--seed") {
      options.seed = static_cast<uint32_t>(value);
    } else if (name == "--margin-kib") {
      options.marginKiB = std::string(argv[i + 1]) == "none" ? NoMargin : value;
    } else {
      std::fprintf(stderr, "usage: tavolen_soak [--games N] [--seed N] [--margin-kib N|none]\n");
      std::exit(2);
    }
  }
  return options;
}

soak::GameSetup SetupOf(long game) {
  static constexpr std::array<MenuId, 4> Sizes{MenuId::Board8x8, MenuId::Board10x10,
                                               MenuId::Board16x16, MenuId::Board20x20};
  static constexpr std::array<MenuId, 5> Skills{MenuId::SkillExpert, MenuId::SkillGood,
                                                MenuId::SkillFair, MenuId::SkillPoor,
                                                MenuId::SkillIdiot};
  // Sizes change every game, openings every four, skills every game on a cycle of five.
  return {Sizes[static_cast<size_t>(game % 4)],
          (game / 4) % 2 == 0 ? MenuId::ModernOpening : MenuId::RandomOpening,
          Skills[static_cast<size_t>(game % 5)]};
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  const Options options = Parse(argc, argv);
  QApplication application(argc, argv);
  // The windows made here keep no settings; the standard places are a test's own anyway.
  QStandardPaths::setTestModeEnabled(true);
  window_driving::HideOffscreenNoise();
  const auto start = std::chrono::steady_clock::now();

  auto cues = std::make_shared<long>(0);
  ui::GameWindow window(std::make_unique<window_driving::CountingCuePlayer>(cues), [] {});
  window.SeedRandom(options.seed);
  window.show();
  if (!QTest::qWaitForWindowExposed(&window)) {
    std::printf("FAILED: the window was never exposed\n");
    return 1;
  }
  window_driving::WindowDriver driver(window);
  window_driving::ModalAnswerer answerer;
  soak::SoakPlayer player(driver, answerer, options.seed);
  std::printf("tavolen_soak: %ld games, seed %u%s\n", options.games, options.seed,
              soak::UnderAddressSanitizer() ? ", under AddressSanitizer" : "");

  long firstKiB = -1;
  long halfwayKiB = -1;
  for (long game = 0; game < options.games; ++game) {
    const std::vector<std::string> failures = player.PlayGame(SetupOf(game));
    if (!failures.empty()) {
      std::printf("FAILED in game %ld (seed %u):\n", game + 1, options.seed);
      for (const std::string& failure : failures) std::printf("  %s\n", failure.c_str());
      return 1;
    }
    if (game == 0) firstKiB = soak::ResidentKiB();
    if (game + 1 == (options.games + 1) / 2) halfwayKiB = soak::ResidentKiB();
    if ((game + 1) % 100 == 0) {
      std::printf("after game %ld: VmRSS %ld KiB\n", game + 1, soak::ResidentKiB());
      std::fflush(stdout);
    }
  }
  const long lastKiB = soak::ResidentKiB();
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

  const invariants::GameChecker& checker = player.Checker();
  std::printf(
      "%ld games finished (%ld started), %ld result boxes, %ld clicks, %ld ticks, %ld moves and "
      "%ld passes checked, %ld cues, %.1f s\n",
      checker.GamesFinished(), checker.GamesStarted(), answerer.MessageBoxes(), player.Clicks(),
      player.Ticks(), checker.MovesChecked(), checker.PassesChecked(), *cues, seconds);
  std::printf(
      "VmRSS after game 1: %ld KiB, after game %ld: %ld KiB, after game %ld: %ld KiB; growth %ld "
      "KiB (margin %ld), over the second half %ld KiB (margin %ld)\n",
      firstKiB, (options.games + 1) / 2, halfwayKiB, options.games, lastKiB, lastKiB - firstKiB,
      options.marginKiB, lastKiB - halfwayKiB, options.marginKiB / 4);

  bool passed = true;
  if (checker.GamesFinished() != options.games || answerer.MessageBoxes() != options.games) {
    std::printf("FAILED: %ld games were to be played to their result box\n", options.games);
    passed = false;
  }
  if (firstKiB < 0 || halfwayKiB < 0 || lastKiB < 0) {
    std::printf("FAILED: VmRSS could not be read from /proc/self/status\n");
    passed = false;
  } else if (options.marginKiB != NoMargin && (lastKiB - firstKiB > options.marginKiB ||
                                               lastKiB - halfwayKiB > options.marginKiB / 4)) {
    std::printf("FAILED: resident memory grew by more than the margin\n");
    passed = false;
  }
  std::printf(passed ? "soak passed\n" : "soak failed\n");
  return passed ? 0 : 1;
}
