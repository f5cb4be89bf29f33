// SPDX-License-Identifier: GPL-3.0-or-later
// The noise skills as player objects: ready at once, the one-move choice, draws only when taken.
#include <gtest/gtest.h>

#include "ScriptedRandom.h"
#include "match/NoiseSkillPlayer.h"

namespace enginetest {
namespace {

// Black to move with three legal squares, two of them beside a corner.
const std::vector<std::string> Middle{"........", "........", "..W.....", "...B....",
                                      "....BW..", ".....W..", "........", "........"};

TEST(NoiseSkillPlayer, AnswersAtOnceWhatTheChoiceWithTheSameDrawsWouldPlay) {
  const engine::Position position = engine::Position::FromRows(Middle, engine::BlackMark);
  const size_t legal = position.LegalSquares().size();
  ASSERT_GE(legal, 2u);
  for (const int16_t spread : std::initializer_list<int16_t>{0, 100, 200, 300, 400}) {
    for (const float draw : {0.0f, 0.3f, 0.99f}) {
      SCOPED_TRACE(testing::Message() << "spread " << spread << ", draws " << draw);
      ScriptedRandom random;
      engine::NoiseSkillPlayer player(random);
      player.SetSpread(spread);
      player.Start(position);
      EXPECT_TRUE(player.Ready());
      EXPECT_EQ(random.draws, 0);  // nothing is drawn before the answer is taken
      random.script.assign(legal, draw);
      const engine::ComputerChoice answer = player.Take();
      EXPECT_EQ(random.draws, static_cast<int>(legal));

      ScriptedRandom same;
      same.script.assign(legal, draw);
      const engine::ComputerChoice choice =
          engine::ChooseComputerMove(position.Cells(), engine::BlackMark, spread, same);
      ASSERT_TRUE(answer.found);
      EXPECT_EQ(answer.row, choice.row);
      EXPECT_EQ(answer.col, choice.col);
      EXPECT_TRUE(position.IsLegal({answer.row, answer.col}));
    }
  }
}

TEST(NoiseSkillPlayer, AnswersEachStartOnceAndNothingAfterACancel) {
  ScriptedRandom random;
  random.ContinueWithSeed(3);
  engine::NoiseSkillPlayer player(random);
  EXPECT_THROW(player.Take(), std::logic_error);
  player.Start(engine::Position::FromRows(Middle, engine::BlackMark));
  (void)player.Take();
  EXPECT_THROW(player.Take(), std::logic_error);
  player.Start(engine::Position::FromRows(Middle, engine::BlackMark));
  player.Cancel();
  EXPECT_THROW(player.Take(), std::logic_error);
  // A colour with no square passes: nothing found, nothing drawn.
  const int drawn = random.draws;
  player.Start(engine::Position::FromRows({"BB..", "....", "....", "...."}, engine::WhiteMark));
  EXPECT_FALSE(player.Take().found);
  EXPECT_EQ(random.draws, drawn);
}

}  // namespace
}  // namespace enginetest
