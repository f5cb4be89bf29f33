// SPDX-License-Identifier: GPL-3.0-or-later
// The fuzzers' checks themselves: each one passes a real game and catches a state broken on
// purpose.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "GameChecker.h"
#include "GameSeen.h"
#include "MenuModel.h"
#include "ReferenceRules.h"
#include "match/ClockRandom.h"
#include "match/Match.h"
#include "presenter/GameView.h"
#include "presenter/Presenter.h"

namespace {

using invariants::EventReport;
using invariants::GameSeen;

// A view that keeps what a window would show of the checks' concern: the score captions,
// the timer and the result boxes.
class ShownView final : public engine::GameView {
 public:
  void ShowFeedback(const std::string& /*text*/) override {}
  void Beep() override {}
  void DrawDisc(char /*colour*/, int16_t /*row*/, int16_t /*col*/) override {}
  void RepaintBoard() override {}
  void RepaintStatus() override {}
  // The latest caption for each player is kept, since Seen() hands these to See as the score
  // labels' text; a player never given one keeps an empty caption.
  void ShowScore(engine::Player p, const std::string& caption) override { captions[p] = caption; }
  void RefreshMenus() override {}
  void SetTimerEnabled(bool enabled) override { timerEnabled = enabled; }
  void PlayCue(const std::string& /*name*/) override {}
  // The boxes are counted and not just flagged, so a test can tell one box from two, and
  // subtracting an earlier count gives the boxes of a single event.
  void ShowResult(const std::string& text, const std::string& title) override {
    ++resultBoxes;
    resultText = text;
    resultTitle = title;
  }

  engine::PerPlayer<std::string> captions;
  bool timerEnabled = false;
  int resultBoxes = 0;
  std::string resultText;
  std::string resultTitle;
};

// A match wired to a presenter and a recording view, already started. Tests act on the match
// through Click and its commands, then take the outcome as a value with Seen().
class StartedGame : public ::testing::Test {
 protected:
  // The presenter is attached in the initializer list, before StartUp runs, so the view is in
  // place for what start-up reports. The fixed seed makes later random draws repeatable from run
  // to run.
  StartedGame() : match(random), presenter(match, view) {
    match.StartUp();
    random.Seed(7);
  }

  // A person's click on (row, col) of the current board.
  void Click(int row, int col) {
    match.PlaySquare(static_cast<int16_t>(row), static_cast<int16_t>(col));
  }

  // The result is a value, so a test can keep it while the match plays on, or alter it without
  // touching the match.
  GameSeen Seen() const { return invariants::See(match, presenter, view.captions); }

  // Whether `text` is part of one of `failures`.
  static bool Mentions(const std::vector<std::string>& failures, const std::string& text) {
    // A substring is enough, so a case can quote just the telling part of a longer line. An empty
    // list gives false, which makes an expected failure that never came fail the test.
    for (const std::string& failure : failures) {
      if (failure.find(text) != std::string::npos) return true;
    }
    return false;
  }

  // The order of declaration matters: members are constructed from top to bottom, match takes
  // random, and presenter takes match and view, so each must follow what it refers to. Destruction
  // runs the other way, presenter first.
  engine::ClockRandom random;
  ShownView view;
  engine::Match match;
  engine::Presenter presenter;
};

TEST_F(StartedGame, ARealGamePassesEveryCheck) {
  invariants::GameChecker checker;
  // The checker needs the opening state before any AfterEvent, because each event is judged
  // against what came before it.
  ASSERT_EQ(checker.StartUp(Seen()), std::vector<std::string>{});
  // With both aids on, the marks are checked on every turn too.
  match.ToggleShowLegalMoves();
  match.ToggleMarkLastMove();
  // White plays the first legal square each turn; the computer answers on its ticks.
  for (int turn = 0; turn < 5000 && !match.Over(); ++turn) {
    // A fresh report each turn keeps one event's click or tick from being claimed again by the
    // next.
    EventReport report;
    const int boxes = view.resultBoxes;
    if (match.ToMove() == engine::Player1) {
      // The legal squares come from the reference rules and not from the match, so the game is
      // driven by an independent reading of the board.
      const auto legal = reference::LegalSquares(reference::Position::Of(match.Now()),
                                                 match.Disc(engine::Player1));
      // With no legal square the click still goes out, on (1, 1), so that the game can go on, but
      // legalClick stays empty and the checker is not told to expect a disc there.
      const reference::Square square = legal.empty() ? reference::Square{1, 1} : legal.front();
      if (!legal.empty()) report.legalClick = square;
      Click(square.first, square.second);
    } else if (view.timerEnabled) {
      match.ComputerReplyTick();
      report.ticksDelivered = 1;
    }
    // Read after the click or tick, so it is the timer's state as the event left it.
    report.timerActive = view.timerEnabled;
    // Only the boxes shown during this event count. The title and text below are those of the
    // latest box, so they say something new only when this difference is above 0.
    report.resultBoxes = view.resultBoxes - boxes;
    report.resultTitle = view.resultTitle;
    report.resultText = view.resultText;
    ASSERT_EQ(checker.AfterEvent(Seen(), report), std::vector<std::string>{}) << "turn " << turn;
  }
  // The loop also ends at its limit of 5000 turns, so a game that got stuck is caught here.
  EXPECT_TRUE(match.Over());
  EXPECT_EQ(view.resultBoxes, 1);
  EXPECT_EQ(checker.GamesFinished(), 1);
  // An 8x8 board has 60 squares left after the four opening discs, so a full game comes well above
  // 40; a checker that silently skipped moves would fall short.
  EXPECT_GT(checker.MovesChecked(), 40);
}

// Puts `mark` on (row, col) of the board seen, the frame included.
void Put(GameSeen& s, int row, int col, char mark) {
  // The board is copied, changed and built into a new Position with the same mover and pass count.
  // Scores, captions and disc count are left alone, so the caller must adjust them if they are to
  // agree.
  engine::Board cells = s.position.Cells();
  cells(row, col) = mark;
  s.position = engine::Position(cells, s.position.Mover(), s.position.Passes());
}

// A disc of `p`'s placed on (row, col) as a move would, with the books to match, so that only
// the rules of the move itself are broken.
void PlaceFor(GameSeen& s, engine::Player p, int row, int col) {
  // No discs are turned and the side to move stays as it was.
  Put(s, row, col, s.disc[p]);
  ++s.score[p];
  s.scoreCaptions[p] = std::to_string(s.score[p]);
  ++s.discsOnBoard;
  ++s.turnNo;
  s.lastMove = {static_cast<int16_t>(row), static_cast<int16_t>(col)};
  // This comes last because the lines are worked out from the state as changed above, the new turn
  // number included.
  s.statusLines = invariants::ExpectedStatusLines(s);
}

// Each case breaks a copy of one good state and names part of the failure line that must result.
// Other failures may come with it, since one fault can upset several checks.
TEST_F(StartedGame, EachBrokenStateIsCaught) {
  using engine::Player1;
  using engine::Player2;
  struct Case {
    const char* what;
    std::function<void(GameSeen&, EventReport&)> breakIt;
    const char* caught;  // part of the failure line
  };
  // The numbers below follow from White's first move at (3, 4). Each side starts with 2 discs; the
  // move adds one and turns one, so White has 4, Black 1 and the board 5. The turn number has gone
  // from 1 to 2 and Player 2 is to move. Adding one to the disc count therefore reads 6.
  const std::vector<Case> cases{
      {"a score label not given the new score",
       [](GameSeen& s, EventReport&) { s.scoreCaptions[Player1] = "3"; },
       "Player 1 (White)'s score label reads \"3\" but Player 1 has 4 discs"},
      {"a score label never given one",
       [](GameSeen& s, EventReport&) { s.scoreCaptions[Player2] = ""; },
       "Player 2 (Black)'s score label reads \"\""},
      {"a score counted for the wrong colour",
       [](GameSeen& s, EventReport&) { s.score[Player1] = s.score[Player2]; },
       "scores 1 but has 4 discs"},
      {"a frame square overwritten", [](GameSeen& s, EventReport&) { Put(s, 0, 3, '.'); },
       "frame square (0, 3)"},
      {"the discs on the board miscounted", [](GameSeen& s, EventReport&) { ++s.discsOnBoard; },
       "the discs on the board are counted as 6"},
      {"the colour to move not the side to move",
       [](GameSeen& s, EventReport&) { s.toMove = Player1; }, "the colour to move is Black"},
      {"a move that closes nothing", [](GameSeen& s, EventReport&) { PlaceFor(s, Player2, 1, 1); },
       "Black played (1, 1), which closes no line"},
      {"a move out of turn", [](GameSeen& s, EventReport&) { PlaceFor(s, Player1, 2, 4); },
       "while Black was to move"},
      {"a move not counted",
       [](GameSeen& s, EventReport&) {
         // The status lines are rebuilt to match the wrong number, so the panel agrees with it and
         // the turn count itself has to be caught.
         --s.turnNo;
         s.statusLines = invariants::ExpectedStatusLines(s);
       },
       "the turn number is 1"},
      {"the status panel a turn behind",
       [](GameSeen& s, EventReport&) { s.statusLines[0] = "Turn #  1 "; },
       "the status panel reads\n  | Turn #  1 "},
      {"the status panel on the other side",
       [](GameSeen& s, EventReport&) {
         // The side is switched just long enough to build Player 1's lines, then put back, so the
         // panel alone is wrong.
         s.toMove = Player1;
         s.statusLines = invariants::ExpectedStatusLines(s);
         s.toMove = Player2;
       },
       "Player 2 to move"},
      {"the status panel left empty", [](GameSeen& s, EventReport&) { s.statusLines.clear(); },
       "the status panel reads nothing"},
      {"the last move not the square played", [](GameSeen& s, EventReport&) { s.lastMove = {}; },
       "the last move is (0, 0) where it should be (3, 4)"},
      {"legal-move dots on the computer's turn",
       [](GameSeen& s, EventReport&) {
         s.settings.showLegalMoves = true;
         s.legalMoveMarks = {{3, 3}};
       },
       "the board marks (3, 3) as legal where 0 should be"},
      {"no dots for the second person",
       [](GameSeen& s, EventReport&) {
         // Two-person mode makes Black's turn a person's turn, so dots are due. The copy was taken
         // with the aid off and holds none, against Black's 3 legal squares.
         s.settings.showLegalMoves = true;
         s.settings.twoPerson = true;
       },
       "the board marks no square as legal where 3 should be"},
      {"the last move not marked",
       [](GameSeen& s, EventReport&) { s.settings.markLastMove = true; },
       "the last-move marker is on (0, 0) instead of (3, 4)"},
      {"the last move marked with the aid off",
       [](GameSeen& s, EventReport&) {
         s.lastMoveMark = {3, 4};
       },
       "the last-move marker is on (3, 4) instead of (0, 0)"},
      {"an end with moves left",
       [](GameSeen& s, EventReport& e) {
         // The panel and the result box are made to fit an ended game, leaving the board and the
         // pass count to contradict it.
         s.over = true;
         s.statusLines = invariants::ExpectedStatusLines(s);
         e.resultBoxes = 1;
       },
       "neither a full board nor two passes"},
      {"a pass counted that was not made",
       [](GameSeen& s, EventReport&) {
         s.position = engine::Position(s.position.Cells(), s.position.Mover(), 1);
       },
       "the pass count is 1"},
      {"a reply timer past its count", [](GameSeen& s, EventReport&) { s.replyTicks = 15; },
       "the reply timer has counted 15 ticks"},
      {"a stopped timer on the computer's turn",
       [](GameSeen&, EventReport& e) { e.timerActive = false; }, "would stall"},
      {"a result box without an end", [](GameSeen&, EventReport& e) { e.resultBoxes = 1; },
       "no game ended"},
      {"a legal click not taken",
       [](GameSeen&, EventReport& e) {
         // The state is the same as after the previous event, so a click reported as legal has
         // visibly placed nothing.
         e.legalClick = reference::Square{3, 3};
       },
       "the legal square (3, 3) was not taken"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    invariants::GameChecker checker;
    // A new checker for each case keeps one case's broken state out of the next one's history.
    ASSERT_EQ(checker.StartUp(Seen()), std::vector<std::string>{});
    // White's legal first move, checked; the computer is to move now.
    Click(3, 4);
    EventReport report;
    report.timerActive = true;
    report.legalClick = reference::Square{3, 4};
    // The unbroken event must pass first; otherwise a failure below could not be put down to the
    // break.
    ASSERT_EQ(checker.AfterEvent(Seen(), report), std::vector<std::string>{});
    // The next event hands over a broken state.
    GameSeen broken = Seen();
    // The report is used again for an event without a click, so the earlier one must be removed.
    // Its timerActive stays true, as the computer's turn needs.
    report.legalClick.reset();
    c.breakIt(broken, report);
    const std::vector<std::string> failures = checker.AfterEvent(broken, report);
    EXPECT_TRUE(Mentions(failures, c.caught)) << (failures.empty() ? "" : failures.front());
    // The match is shared by the cases. White is made first before the new game starts, so that
    // the next case can open with White's click on (3, 4) again.
    match.SetFirstPlayer(engine::Player1);
    match.NewGame();
  }
}

TEST_F(StartedGame, TheComputerMayNotWaitFifteenTicks) {
  invariants::GameChecker checker;
  ASSERT_EQ(checker.StartUp(Seen()), std::vector<std::string>{});
  Click(3, 4);
  EventReport moved;
  moved.timerActive = true;
  moved.legalClick = reference::Square{3, 4};
  ASSERT_EQ(checker.AfterEvent(Seen(), moved), std::vector<std::string>{});
  // The same position handed over again and again, as if the ticks did nothing.
  EventReport tick;
  tick.timerActive = true;
  tick.ticksDelivered = 1;
  // This hands over ticks 1 to 14, which must all pass; the call after the loop is the 15th and
  // must fail. The match itself is never ticked, so its state stays the same.
  for (int i = 1; i < 15; ++i) ASSERT_EQ(checker.AfterEvent(Seen(), tick).size(), 0u);
  EXPECT_TRUE(Mentions(checker.AfterEvent(Seen(), tick), "15 ticks pass"));
}

// What a window at its normal size shows: the presenter's menus, and the window's own size
// and look marks, which the presenter does not keep.
engine::MenuState ShownAtNormalSize(const GameSeen& seen) {
  engine::MenuState shown = seen.menus;
  // These two marks equal the model's starting values, Normal size and Stone look. Without them
  // Compare would report both items as unchecked.
  shown[engine::MenuId::WindowNormal].Checked = true;
  shown[engine::MenuId::LookStone].Checked = true;
  return shown;
}

TEST_F(StartedGame, TheMenuModelCatchesMarksAndLocks) {
  invariants::MenuModel model;
  EXPECT_EQ(model.Compare(ShownAtNormalSize(Seen()), Seen()), std::vector<std::string>{});
  // Taken before the click, because PersonMoved records the state that Undo Move has to bring
  // back.
  const GameSeen start = Seen();
  Click(3, 4);
  // The model is told what the window would go through: the release fixes the colour, and the
  // recorded move enables Undo Move. The lock is then applied on both sides, in the presenter and
  // in the model. At turn 2 of an unfinished game it greys the opening and board size items.
  model.BoardReleased();
  model.PersonMoved(start);
  presenter.LockGameMenuSettings();
  model.GameMenuOpened(Seen());
  EXPECT_EQ(model.Compare(ShownAtNormalSize(Seen()), Seen()), std::vector<std::string>{});

  // This starts from a state just shown to match, so the differences found below come from these
  // edits.
  engine::MenuState shown = ShownAtNormalSize(Seen());
  shown[engine::MenuId::Board16x16].Enabled = true;       // the lock not applied
  shown[engine::MenuId::BlackForPlayer1].Enabled = true;  // the colour not fixed by the click
  shown[engine::SkillItem(engine::Skill::Poor)].Checked = false;
  shown[engine::MenuId::WindowLarge].Checked = true;  // a second size marked
  shown[engine::MenuId::WindowSizeMenu].Enabled = false;
  shown[engine::MenuId::LookHighContrast].Checked = true;  // a second look marked
  shown[engine::MenuId::UndoMove].Enabled = false;         // the person's move not undoable
  shown.Player2Label = "(Human)";
  const std::vector<std::string> differences = model.Compare(shown, Seen());
  EXPECT_TRUE(Mentions(differences, "Board16x16 is enabled"));
  EXPECT_TRUE(Mentions(differences, "BlackForPlayer1 is enabled"));
  EXPECT_TRUE(Mentions(differences, "SkillPoor is unchecked"));
  EXPECT_TRUE(Mentions(differences, "WindowLarge is checked"));
  EXPECT_TRUE(Mentions(differences, "WindowSizeMenu is greyed"));
  EXPECT_TRUE(Mentions(differences, "LookHighContrast is checked"));
  EXPECT_TRUE(Mentions(differences, "UndoMove is greyed"));
  EXPECT_TRUE(Mentions(differences, "the Player 2 label reads (Human)"));

  // Once Largest is chosen, its mark alone is right.
  model.CommandGiven(engine::MenuId::WindowLargest, false, Seen());
  EXPECT_TRUE(
      Mentions(model.Compare(ShownAtNormalSize(Seen()), Seen()), "WindowLargest is unchecked"));
}

TEST_F(StartedGame, TheMenuModelCatchesSettingsTheMatchDoesNotHold) {
  struct Case {
    const char* what;
    std::function<void(GameSeen&)> breakIt;
    const char* caught;
  };
  // Some cases break one half of a pair. The size case changes the setting to 10 while the board
  // stays at 8, and the colour case changes the setting while Player 1's discs stay White; Compare
  // wants both halves to agree with the model.
  const std::vector<Case> cases{
      {"another opening", [](GameSeen& s) { s.settings.modernOpening = false; },
       "the game's opening is not the one chosen"},
      {"another size for new games", [](GameSeen& s) { s.settings.boardSize = 10; },
       "the board is not the size chosen"},
      {"another first player", [](GameSeen& s) { s.settings.firstPlayer = engine::Player2; },
       "the first player is not the one chosen"},
      {"another skill", [](GameSeen& s) { s.settings.skill = engine::Skill::Master; },
       "the skill is not the one chosen"},
      {"two-person mode unasked", [](GameSeen& s) { s.settings.twoPerson = true; },
       "two-person mode is not as chosen"},
      {"the sound off unasked", [](GameSeen& s) { s.settings.sound = false; },
       "the aids are not as chosen"},
      {"a colour setting the players do not have",
       [](GameSeen& s) { s.settings.player1Colour = engine::Colour::Black; },
       "Player 1's colour is not the one chosen"},
  };
  // A model given no commands stands for the start-up choices, which the started game holds too.
  // It is const and can serve all the cases, since Compare changes nothing in it.
  const invariants::MenuModel model;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameSeen broken = Seen();
    c.breakIt(broken);
    // The menus come from the unbroken state and only the second argument is broken, so the
    // settings held by the match are what must be caught, not a menu mark.
    EXPECT_TRUE(Mentions(model.Compare(ShownAtNormalSize(Seen()), broken), c.caught));
  }
}

}  // namespace
