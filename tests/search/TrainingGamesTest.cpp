// SPDX-License-Identifier: GPL-3.0-or-later
// The training's games: the noise skills' moves in them, and whole games that follow the
// rules whoever plays them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "GameRules.h"
#include "search/BitBoard.h"
#include "train/Games.h"
#include "train/Random.h"

namespace searchtest {
namespace {

using Board = search::BitBoard<8>;
using Bits = search::SquareBits<8>;

// The mover's and the opponent's words of a board drawn as rows ('.', 'B', 'W').
std::pair<uint64_t, uint64_t> Words(const std::vector<std::string>& rows, char mover) {
  uint64_t mine = 0, theirs = 0;
  for (int sq = 0; sq < 64; ++sq) {
    const char c = rows[static_cast<size_t>(sq / 8)][static_cast<size_t>(sq % 8)];
    if (c == mover) mine |= uint64_t{1} << sq;
    if (c != mover && c != '.') theirs |= uint64_t{1} << sq;
  }
  return {mine, theirs};
}

struct SkillCase {
  const char* what;
  std::vector<std::string> rows;
  char mover;
  int square;  // the one Expert, without noise, must choose: row * 8 + column from A1
};

TEST(TrainingGames, TheNoiselessExpertTakesTheOnlyCornerOnOffer) {
  // One corner on offer, for black or for white: a board read the wrong
  // way round or in the other colours puts the corner elsewhere or makes it illegal.
  const std::vector<SkillCase> cases = {
      {"black, A1",
       {".WB.....", "........", "........", "...WB...", "...BW...", "........", "........",
        "........"},
       'B',
       0},
      {"white, H8",
       {"........", "........", "........", "...WB...", "...BW...", "........", "........",
        ".....WB."},
       'W',
       63},
      {"white, A8 along the diagonal",
       {"........", "........", "........", "...WB...", "...WW...", "..B.....", ".B......",
        "........"},
       'W',
       56},
  };
  for (const SkillCase& c : cases) {
    SCOPED_TRACE(c.what);
    const auto [mine, theirs] = Words(c.rows, c.mover);
    train::Random random(1);
    EXPECT_EQ(train::NoiseSkillMove(mine, theirs, c.mover == 'B', 0, random), c.square);
  }
}

TEST(TrainingGames, EverySkillChoosesALegalSquare) {
  const std::vector<std::string> rows = {"........", "..W.....", "..BWB...", "..BWWB..",
                                         "..BBWWW.", "...B....", "........", "........"};
  for (const char mover : {'B', 'W'}) {
    const auto legal = GameRules::LegalSquares(rows, mover);
    ASSERT_GT(legal.size(), 2u);
    const auto [mine, theirs] = Words(rows, mover);
    for (int skill = 0; skill < 5; ++skill) {
      train::Random random(7, static_cast<uint64_t>(skill));
      std::vector<int> chosen;
      for (int draw = 0; draw < 50; ++draw) {
        const int sq = train::NoiseSkillMove(mine, theirs, mover == 'B', skill, random);
        const GameRules::Square square{sq / 8 + 1, sq % 8 + 1};
        EXPECT_NE(std::find(legal.begin(), legal.end(), square), legal.end())
            << mover << " skill " << skill << " chose " << sq;
        if (std::find(chosen.begin(), chosen.end(), sq) == chosen.end()) chosen.push_back(sq);
      }
      // Expert without noise always chooses alike; Idiot's noise spreads its choices.
      if (skill == 0) {
        EXPECT_EQ(chosen.size(), 1u);
      } else if (skill == 4) {
        EXPECT_GT(chosen.size(), 1u);
      }
    }
  }
}

// True when `next` follows `previous` in a game: one legal move, and a pass when the side
// that did not move has none.
bool Follows(const train::Sample& previous, const train::Sample& next) {
  const Board b(Bits::FromWord(previous.mine), Bits::FromWord(previous.theirs));
  Bits moves = b.Moves();
  while (moves.Any()) {
    const int sq = moves.PopFirst();
    const Board after = b.Play(sq, b.Flips(sq));
    const Board mover = after.Moves().Any() ? after : after.Passed();
    if (mover.Mine().Word(0) == next.mine && mover.Theirs().Word(0) == next.theirs) return true;
  }
  return false;
}

TEST(TrainingGames, GamesAgainstTheSkillsFollowTheRulesAndNeedNoParticularThreadCount) {
  train::GameOptions o;
  o.seed = 4;
  o.games = 24;
  o.searchDepth = 2;
  o.skillGamesPercent = 100;
  o.firstGame = 1000;
  o.threads = 1;
  const std::vector<train::Sample> one = train::PlayGames(o);
  o.threads = 3;
  const std::vector<train::Sample> three = train::PlayGames(o);
  ASSERT_EQ(one.size(), three.size());
  for (size_t i = 0; i < one.size(); ++i) {
    ASSERT_EQ(one[i].mine, three[i].mine) << i;
    ASSERT_EQ(one[i].theirs, three[i].theirs) << i;
  }
  int games = 1;
  for (size_t i = 1; i < one.size(); ++i) {
    if (one[i].game != one[i - 1].game) {
      EXPECT_EQ(one[i].game, one[i - 1].game + 1);
      ++games;
      continue;
    }
    EXPECT_TRUE(Follows(one[i - 1], one[i])) << "position " << i << " of game " << one[i].game;
  }
  EXPECT_EQ(one.front().game, 1000u);
  EXPECT_EQ(games, 24);
  o.skillGamesPercent = 0;
  const std::vector<train::Sample> searchedOnly = train::PlayGames(o);
  const bool same = searchedOnly.size() == one.size() &&
                    std::equal(one.begin(), one.end(), searchedOnly.begin(),
                               [](const train::Sample& a, const train::Sample& b) {
                                 return a.mine == b.mine && a.theirs == b.theirs;
                               });
  EXPECT_FALSE(same) << "the skills played no move";
}

}  // namespace
}  // namespace searchtest
