// SPDX-License-Identifier: GPL-3.0-or-later
// The move-list form of 8x8 games: written, read back, and refused where it cannot hold a game.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "RandomGames.h"
#include "match/record/MoveList.h"
#include "match/record/Replay.h"

namespace {

using namespace record;
using record_test::PlayedGame;
using record_test::PlayRandomGame;

// The modern opening with Black to open: its opener holds the falling diagonal.
GameSettings BlackOpensModern() {
  GameSettings s;
  s.firstPlayer = Player::Player2;  // Player 2 plays Black, Player 1 keeping White
  return s;
}

// The position another program shows for `rows`: mirrored left to right when the game was
// written mirrored, and the colours named after the openers (ours opened with `opener`, the
// other program's with White under our defaults).
std::vector<std::string> AsReadUnderDefaults(std::vector<std::string> rows, bool mirrored,
                                             Colour opener) {
  for (std::string& row : rows) {
    if (mirrored) std::reverse(row.begin(), row.end());
    if (opener == Colour::Black) {
      for (char& c : row) c = c == 'B' ? 'W' : c == 'W' ? 'B' : c;
    }
  }
  return rows;
}

TEST(MoveList, AKnownOpeningBothWays) {
  // The game's defaults: White opens from White on E4 and D5, the form's own start.
  const Checked<GameRecord> read = ReadMoveList("f5d6c3d3c4");
  ASSERT_TRUE(read.Ok()) << read.Error().Text();
  EXPECT_EQ(read.Value().settings, GameSettings{});
  EXPECT_EQ(read.Value().moves, (std::vector<Move>{Move::At(5, 6), Move::At(6, 4), Move::At(3, 3),
                                                   Move::At(3, 4), Move::At(4, 3)}));
  const Checked<std::vector<Snapshot>> positions = ReplayPositions(read.Value());
  ASSERT_TRUE(positions.Ok());
  EXPECT_EQ(positions.Value().back().rows, (std::vector<std::string>{
                                               "........",
                                               "........",
                                               "..WB....",
                                               "..WWW...",
                                               "...BWW..",
                                               "...B....",
                                               "........",
                                               "........",
                                           }));
  EXPECT_EQ(WriteMoveList(read.Value()).Value(), "f5d6c3d3c4");
  // Capitals and blanks between the squares read the same.
  EXPECT_EQ(ReadMoveList("F5 D6\nc3 D3 c4\n").Value(), read.Value());
  // A byte-order mark at the start, as some editors write one, is skipped.
  EXPECT_EQ(ReadMoveList("\xEF\xBB\xBF"
                         "f5d6c3d3c4\n")
                .Value(),
            read.Value());
}

TEST(MoveList, WholeGamesComeBackTheSame) {
  std::mt19937 random(11);
  int withPasses = 0;
  for (int i = 0; i < 40; ++i) {
    const GameSettings settings = i % 2 == 0 ? GameSettings{} : BlackOpensModern();
    const PlayedGame played = PlayRandomGame(settings, random);
    SCOPED_TRACE("game " + std::to_string(i));
    withPasses += std::any_of(played.game.moves.begin(), played.game.moves.end(),
                              [](const Move& m) { return m.pass; });
    const Checked<std::string> text = WriteMoveList(played.game);
    ASSERT_TRUE(text.Ok()) << text.Error().Text();
    EXPECT_EQ(text.Value().find_first_not_of("abcdefgh12345678"), std::string::npos);

    // Read back under its own settings: the same game, passes and all.
    const Checked<GameRecord> same = ReadMoveList(text.Value(), settings);
    ASSERT_TRUE(same.Ok()) << same.Error().Text();
    EXPECT_EQ(same.Value(), played.game);

    // Read back as another program would, from the form's one start: the same game on
    // the board, mirrored when ours opened on the other diagonal.
    const Checked<GameRecord> other = ReadMoveList(text.Value());
    ASSERT_TRUE(other.Ok()) << other.Error().Text();
    const Checked<std::vector<Snapshot>> theirs = ReplayPositions(other.Value());
    ASSERT_TRUE(theirs.Ok());
    ASSERT_EQ(theirs.Value().size(), played.positions.size());
    const bool mirrored = i % 2 == 1;
    for (size_t turn = 0; turn < played.positions.size(); ++turn) {
      ASSERT_EQ(theirs.Value()[turn].rows,
                AsReadUnderDefaults(played.positions[turn].rows, mirrored,
                                    settings.ColourOf(settings.firstPlayer)))
          << "after turn " << turn;
    }
  }
  EXPECT_GT(withPasses, 0);
}

TEST(MoveList, WhatTheFormCannotHold) {
  GameRecord tenByTen;
  tenByTen.settings.boardSize = 10;
  EXPECT_EQ(WriteMoveList(tenByTen).Error().Text(), "the move-list form is for 8x8 games only");
  GameRecord pairedRows;
  pairedRows.settings.opening = Opening::Random;
  pairedRows.settings.centre = {Colour::Black, Colour::Black, Colour::White, Colour::White};
  const std::string otherStart =
      "the move-list form starts with the side that opens on E4 and D5 and the other on D4 and "
      "E5 (or the mirror image); this game starts otherwise";
  EXPECT_EQ(WriteMoveList(pairedRows).Error().Text(), otherStart);
  EXPECT_EQ(ReadMoveList("f5", pairedRows.settings).Error().Text(), otherStart);
  GameRecord illegal;
  illegal.moves = {Move::At(1, 1)};
  EXPECT_EQ(WriteMoveList(illegal).Error().Text(), "move 1: A1 is not a legal move for White");
}

TEST(MoveList, BadListsNameTheMove) {
  std::mt19937 random(5);
  // A finished game that ends before the board is full, to play on after its end.
  const auto full = [](const PlayedGame& game) {
    for (const auto& row : game.positions.back().rows) {
      if (row.find('.') != std::string::npos) return false;
    }
    return true;
  };
  PlayedGame ended = PlayRandomGame(GameSettings{}, random);
  while (full(ended)) ended = PlayRandomGame(GameSettings{}, random);
  const std::string endedList = WriteMoveList(ended.game).Value();
  const std::string afterEnd = std::to_string(endedList.size() / 2 + 1);
  // The first empty square of the ended game, which must be refused as after the end.
  std::string emptySquare;
  const auto& rows = ended.positions.back().rows;
  for (size_t r = 0; r < rows.size() && emptySquare.empty(); ++r) {
    const size_t c = rows[r].find('.');
    if (c != std::string::npos) {
      emptySquare = std::string(1, static_cast<char>('a' + c)) + std::to_string(r + 1);
    }
  }

  struct BadList {
    std::string text;
    std::string message;
  };
  const std::vector<BadList> lists{
      {"e3", "move 1: e3 is not a legal move for White"},
      {"f5F5", "move 2: f5 is not a legal move for Black"},
      {"f5d6z9", "move 3: \"z9\" is not a square of the 8x8 board"},
      {"f5d6c", "move 3: \"c\" is not a square of the 8x8 board"},
      {"f5-d6", "move 2: \"-d\" is not a square of the 8x8 board"},
      {endedList + emptySquare, "move " + afterEnd + ": the game is already over"},
      {std::string(MaxMoveListBytes + 1, ' '),
       "the move list is longer than 4096 characters, far longer than any game"},
  };
  for (const BadList& list : lists) {
    const Checked<GameRecord> read = ReadMoveList(list.text);
    ASSERT_FALSE(read.Ok()) << list.text;
    EXPECT_EQ(read.Error().Text(), list.message) << list.text;
  }
}

}  // namespace
