// SPDX-License-Identifier: GPL-3.0-or-later
// The hint, the legal-move and last-move marks, the note for a person who must pass, sound.
#include <gtest/gtest.h>

#include "GameFixture.h"
#include "match/ComputerPlayer.h"

namespace enginetest {
namespace {

using engine::MenuId;
using engine::Player1;
using engine::Player2;
using engine::Square;
using Rows = std::vector<std::string>;

// The Expert computer's choice for `mover`, its noise drawn from a stream of its own.
engine::ComputerChoice ExpertChoice(const engine::Board& board, char mover) {
  // A separate source keeps these draws out of the fixture's random.draws, which the hint test
  // compares before and after. Its seed differs from the fixture's, so the comparison with the
  // hint holds only if a spread of 0 gives the same choice whatever is drawn.
  ScriptedRandom noise;
  noise.ContinueWithSeed(99);
  return engine::ChooseComputerMove(board, mover, 0, noise);
}

class PlayAidsTest : public GameFixture {
 protected:
  // A fixed seed makes the computer's replies, and so the games played here, the same on every
  // run.
  PlayAidsTest() { random.ContinueWithSeed(3); }

  bool HintEnabled() const { return Menus()[MenuId::Hint].Enabled; }
};

TEST_F(PlayAidsTest, TheHintIsTheExpertsChoiceForThePersonToMove) {
  for (const int16_t size : engine::SupportedSizes) {
    SCOPED_TRACE(size);
    match.SetBoardSize(size);
    match.SetSkill(engine::Skill::Idiot);
    // Counts the rounds that really compared a square, since the loop below may break on its first
    // round without comparing one.
    int hints = 0;
    while (!match.Over() && match.TurnNumber() < 40) {
      ASSERT_EQ(match.ToMove(), Player1);
      const engine::ComputerChoice expected = ExpertChoice(match.Cells(), match.Disc(Player1));
      const int drawsBefore = random.draws;
      const engine::ComputerChoice hint = match.Hint();
      EXPECT_EQ(random.draws, drawsBefore);  // the computer's later noise stays the same
      EXPECT_EQ(hint.found, expected.found);
      EXPECT_EQ(HintEnabled(), expected.found);
      // Both sides agreed just above that there is no square to offer, so this size ends here
      // instead of clicking to pass.
      if (!hint.found) break;
      EXPECT_EQ((Square{hint.row, hint.col}), (Square{expected.row, expected.col}));
      ++hints;
      ClickSquare(hint.row, hint.col);
      EXPECT_FALSE(HintEnabled());  // the computer's turn
      EXPECT_FALSE(match.Hint().found);
      // The reply comes on the fifteenth tick, which brings the turn back to Player 1 as the
      // loop's first assertion demands.
      Tick(15);
    }
    // Fails if the game ended or ran out of squares so early that hardly any hint was checked.
    EXPECT_GT(hints, 5);
    match.NewGame();
  }
}

TEST_F(PlayAidsTest, TheSecondPersonsHintIsWhatTheExpertComputerWouldPlay) {
  match.ToggleTwoPersonMode();
  ClickSquare(3, 4);
  ClickSquare(3, 3);
  ClickSquare(3, 2);
  ASSERT_EQ(match.ToMove(), Player2);
  // Taken while two-person mode is still on, because a hint is given only when a person is to
  // move.
  const engine::ComputerChoice hint = match.Hint();
  ASSERT_TRUE(hint.found);
  EXPECT_TRUE(HintEnabled());
  // The same position handed to the Expert computer.
  match.ToggleTwoPersonMode();
  // Leaving two-person mode makes the same turn the computer's, so the hint goes away although the
  // board has not changed.
  EXPECT_FALSE(HintEnabled());
  match.SetSkill(engine::Skill::Expert);
  Tick(15);
  EXPECT_EQ(match.LastMove(), (Square{hint.row, hint.col}));
}

TEST_F(PlayAidsTest, NoHintWithoutALegalSquareOrAfterTheEnd) {
  // There is no black disc to turn and no black disc to close a line with, so neither colour can
  // play. The click therefore passes for White, the computer passes after fifteen ticks, and two
  // passes in a row end the game.
  match.LoadPosition(Rows(8, "WWWWWWW."));
  EXPECT_FALSE(match.Hint().found);
  EXPECT_FALSE(HintEnabled());
  random.script = {0.0f, 0.0f};
  ClickSquare(1, 1);
  Tick(15);
  ASSERT_TRUE(match.Over());
  EXPECT_FALSE(match.Hint().found);
  EXPECT_FALSE(HintEnabled());
  match.NewGame();  // opened by the computer, who lost
  EXPECT_FALSE(HintEnabled());
  Tick(15);
  EXPECT_TRUE(HintEnabled());
}

TEST_F(PlayAidsTest, LegalMoveMarksAreThePersonsSquaresWhileTheAidIsOn) {
  EXPECT_EQ(presenter.LegalMoveMarks(), std::vector<Square>{});
  match.ToggleShowLegalMoves();
  EXPECT_TRUE(Menus()[MenuId::ShowLegalMoves].Checked);
  // The vectors are compared in order, so the marks must come row by row and, within a row, by
  // column.
  EXPECT_EQ(presenter.LegalMoveMarks(), (std::vector<Square>{{3, 4}, {4, 3}, {5, 6}, {6, 5}}));
  ClickSquare(3, 4);
  EXPECT_EQ(presenter.LegalMoveMarks(), std::vector<Square>{});  // the computer's turn
  // The turn passes from the computer to a second person, so Black's squares are marked now. With
  // White on (3,4) and (4,4) turned, Black's one disc at (5,5) can close lines from (3,3), (3,5)
  // and (5,3).
  match.ToggleTwoPersonMode();
  EXPECT_EQ(presenter.LegalMoveMarks(), (std::vector<Square>{{3, 3}, {3, 5}, {5, 3}}));
  match.ToggleShowLegalMoves();
  EXPECT_EQ(presenter.LegalMoveMarks(), std::vector<Square>{});
}

TEST_F(PlayAidsTest, APersonWithoutALegalSquareIsToldHowToPassWithoutABeep) {
  // White (Player 1) has nothing to play.
  match.LoadPosition({"BBBBBBBB", "BBBBBBBB", "BBBBBBBB", "BBBBBBBB", "BBBBBBBB", "BBBBBBBB",
                      "BBBBBBBB", "BBBBBW.."});
  view.Clear();
  match.ToggleShowLegalMoves();
  // Beep and cue are in the filter so that a match on this single entry also proves neither of
  // them came.
  EXPECT_EQ(view.Calls({"feedback", "beep", "cue"}),
            Rows{"feedback:No legal move|Click the board to pass"});
  view.Clear();
  match.ToggleShowLegalMoves();
  EXPECT_EQ(view.Calls({"feedback", "beep"}), Rows{"feedback:"});

  // After the computer's move, too; the click then passes as ever.
  match.LoadPosition({"BBBBBBBB", "BBBBBBBB", "BBBBBBBB", "BBBBBBBB", "BBBBBBBB", "BBBBBBBB",
                      "BBBBBBBB", "BBBBWW.."});
  // The aid was switched off a few lines up and must be on again for the note to appear.
  match.ToggleShowLegalMoves();
  // Black's one square is (8,7), which turns (8,6) and (8,5). That takes White's last discs, so
  // the person is left with nothing to play.
  match.SetFirstPlayer(Player2);
  view.Clear();
  Tick(15);
  ASSERT_EQ(match.ToMove(), Player1);
  EXPECT_EQ(view.Calls({"feedback", "beep", "cue"}),
            (Rows{"feedback:", "cue:move", "feedback:No legal move|Click the board to pass"}));
  view.Clear();
  // An occupied square will do: when the person must pass, the click counts as the pass wherever
  // it lands.
  ClickSquare(4, 4);
  EXPECT_EQ(view.Calls({"feedback", "cue"}),
            (Rows{"feedback:Pass !|You have no legal move", "cue:pass"}));
}

TEST_F(PlayAidsTest, WithTheAidOffTheStripSaysNothingOfIt) {
  match.LoadPosition({"BBBBBBBB", "BBBBBBBB", "BBBBBBBB", "BBBBBBBB", "BBBBBBBB", "BBBBBBBB",
                      "BBBBBBBB", "BBBBWW.."});
  match.SetFirstPlayer(Player2);
  view.Clear();
  Tick(15);
  // The same position and reply as in the test above, but the list ends after the move's cue, with
  // no third entry.
  EXPECT_EQ(view.Calls({"feedback", "beep", "cue"}), (Rows{"feedback:", "cue:move"}));
}

TEST_F(PlayAidsTest, TheLastMoveMarkFollowsMovesUndoAndNewGames) {
  // A default Square stands for no mark.
  EXPECT_EQ(presenter.LastMoveMark(), Square{});
  ClickSquare(3, 4);
  EXPECT_EQ(match.LastMove(), (Square{3, 4}));
  EXPECT_EQ(presenter.LastMoveMark(), Square{});  // recorded, but not shown while the aid is off
  match.ToggleMarkLastMove();
  EXPECT_EQ(presenter.LastMoveMark(), (Square{3, 4}));
  Tick(15);
  const Square reply = presenter.LastMoveMark();
  EXPECT_NE(reply, (Square{3, 4}));
  EXPECT_EQ(match.Cells()(reply.row, reply.col), match.Disc(Player2));
  const Square before = presenter.LastMoveMark();
  // Two separate hints supply the row and the column, which makes one legal square only because an
  // unchanged position gives the same hint each time.
  ClickSquare(match.Hint().row, match.Hint().col);
  Tick(15);
  // One undo takes back the person's move together with the computer's reply, so the mark returns
  // to the computer's earlier reply.
  match.UndoMove();
  EXPECT_EQ(presenter.LastMoveMark(), before);
  match.NewGame();
  EXPECT_EQ(presenter.LastMoveMark(), Square{});
}

TEST_F(PlayAidsTest, WithoutSoundNoCuePlaysButTheStripStillBeeps) {
  EXPECT_TRUE(Menus()[MenuId::Sound].Checked);
  match.ToggleSound();
  EXPECT_FALSE(Menus()[MenuId::Sound].Checked);
  // A corner turns nothing at the start, so this click is refused. It gives the one beep expected
  // below, while the legal move and the reply after it give none.
  ClickSquare(1, 1);
  ClickSquare(3, 4);
  Tick(15);
  EXPECT_EQ(view.Calls({"cue"}), Rows{});
  EXPECT_EQ(view.Calls({"beep"}), Rows{"beep"});  // "Invalid move!"
  match.ToggleSound();
  view.Clear();
  ClickSquare(1, 1);
  EXPECT_EQ(view.Calls({"cue"}), Rows{"cue:nomove"});
}

TEST_F(PlayAidsTest, TheHintCanBePointedAtAnotherChooser) {
  // The chooser's answer comes back as the hint in place of the Expert's choice.
  match.SetHintChooser([](const engine::Position&) { return engine::ComputerChoice{true, 6, 5}; });
  EXPECT_EQ((Square{match.Hint().row, match.Hint().col}), (Square{6, 5}));
}

}  // namespace
}  // namespace enginetest
