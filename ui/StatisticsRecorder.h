// SPDX-License-Identifier: GPL-3.0-or-later
// The player's statistics for the window: counted as games end, kept while settings are.
#pragma once

#include <QString>
#include <memory>
#include <optional>

#include "match/ResultTally.h"
#include "ui/settings/StatisticsFile.h"

namespace engine {
class Match;
}

namespace ui {

// Counts each game of the window's match once (engine::ResultCounter says when) and, while
// keeping is on (Remember Settings), writes the tally to its file at every change, whole or
// not at all. Without a file, as in tests and tools that make windows of their own, the
// tally lives only as long as the window.
class StatisticsRecorder {
 public:
  StatisticsRecorder() = default;

  // Reads `file` once; its one line about a damaged file, if any, is returned (and the tally
  // starts empty). The file is written again only when a result is recorded or reset.
  QString UseFile(std::unique_ptr<settings::StatisticsFile> file);
  void SetKeeping(bool keep) { keep_ = keep; }

  // The match's game has just ended in play (its result box is about to show).
  void GameEnded(const engine::Match& match);
  // After any command, undo, redo or load: whether the shown moment still holds the game's
  // end, or another game has begun.
  void MomentShown(const engine::Match& match);
  // Forgets every result, in memory and in the file.
  void Reset();

  const engine::ResultTally& Tally() const { return tally_; }

 private:
  void Save();

  engine::ResultTally tally_;
  engine::ResultCounter counter_{tally_};
  std::optional<uint32_t> game_;  // the serial of the game the counter follows
  std::unique_ptr<settings::StatisticsFile> file_;
  bool keep_ = false;
};

}  // namespace ui
