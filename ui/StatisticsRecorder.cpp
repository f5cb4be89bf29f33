// SPDX-License-Identifier: GPL-3.0-or-later
// The player's statistics for the window: counted as games end, kept while settings are.
#include "ui/StatisticsRecorder.h"

#include <cstdio>

#include "match/Match.h"

namespace ui {

namespace {

// Keeps the tally in step with the match and saves it on changes. Each game is known by its serial
// in game_; when that differs, the counter is told of the replacement before anything else. KeyOf
// files a result under board size and skill, leaving the skill unset for two people.
engine::TallyKey KeyOf(const engine::Match& match) {
  const engine::MatchSettings& settings = match.Settings();
  engine::TallyKey key;
  key.boardSize = match.BoardSize();
  if (!settings.twoPerson) key.computer = settings.skill;
  return key;
}

}  // namespace

QString StatisticsRecorder::UseFile(std::unique_ptr<settings::StatisticsFile> file) {
  QString problem;
  tally_ = file->Read(problem);
  file_ = std::move(file);
  return problem;
}

void StatisticsRecorder::GameEnded(const engine::Match& match) {
  if (game_ != match.GameSerial()) counter_.GameReplaced();
  game_ = match.GameSerial();
  // The margin is Player 1's score less Player 2's: 40 to 24 gives 16, and 24 to 40 gives -16.
  counter_.GameEnded(KeyOf(match), match.Score(engine::Player1) - match.Score(engine::Player2));
  Save();
}

void StatisticsRecorder::MomentShown(const engine::Match& match) {
  if (game_ != match.GameSerial()) {
    counter_.GameReplaced();
    game_ = match.GameSerial();
  }
  if (counter_.MomentShown(match.Over())) Save();
}

void StatisticsRecorder::Reset() {
  tally_.Clear();
  counter_.GameReplaced();
  Save();
}

void StatisticsRecorder::Save() {
  // With keeping off or no file, changes stay in memory only.
  if (!keep_ || file_ == nullptr) return;
  QString problem;
  if (!file_->Write(tally_, problem))
    std::fprintf(stderr, "tavolen: the statistics were not kept: %s\n",
                 problem.toLocal8Bit().constData());
}

}  // namespace ui
