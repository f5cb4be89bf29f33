// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up, new games, openings, scores, settings, the menus' state and the status text.
#include <gtest/gtest.h>

#include "GameFixture.h"

namespace enginetest {
namespace {

using engine::MenuId;
using engine::Player1;
using engine::Player2;
using Rows = std::vector<std::string>;

// The fixture has already run StartUp, so the body only reads what start-up left behind.
TEST_F(GameFixture, StartUpSetsTheDefaultGame) {
  EXPECT_EQ(Board(), (Rows{"........", "........", "........", "...BW...", "...WB...", "........",
                           "........", "........"}));
  EXPECT_EQ(S().BoardSize(), 8);
  // Playing squares are numbered 1 to 8 with a frame at 0 and 9. The middle, 4, is the upper-left
  // square of the centre block.
  EXPECT_EQ(S().BoardEdge(), 9);
  EXPECT_EQ(S().BoardMid(), 4);
  EXPECT_EQ(S().BoardSquares(), 64);
  EXPECT_EQ(S().Score[Player1], 2);
  EXPECT_EQ(S().Score[Player2], 2);
  EXPECT_EQ(S().DiscsOnBoard, 4);
  EXPECT_EQ(S().TurnNo, 1);
  EXPECT_EQ(S().PassCount, 0);
  EXPECT_FALSE(S().GameOver);
  EXPECT_EQ(S().WhoseMove, Player1);
  EXPECT_EQ(S().PlayerDisc[Player1], 'W');
  EXPECT_EQ(S().PlayerDisc[Player2], 'B');
  EXPECT_EQ(S().PlayerColor[Player1], "White");
  EXPECT_EQ(S().PlayerColor[Player2], "Black");
  EXPECT_TRUE(S().UseModern);
  // This is the spread of skill 3, whose menu item is the one ticked below; skill 1 has 100.
  EXPECT_EQ(S().SkillSpread(), 300);
  EXPECT_FALSE(S().TimerEnabled);
  EXPECT_EQ(random.seedCalls, 1);

  const engine::MenuState& m = S().Menus;
  EXPECT_TRUE(m[MenuId::ModernOpening].Checked);
  EXPECT_FALSE(m[MenuId::RandomOpening].Checked);
  EXPECT_TRUE(m[MenuId::Board8x8].Checked);
  // A single tick among the three makes the whole expression true and fails the test, so 8 x 8
  // must be the one size chosen.
  EXPECT_FALSE(m[MenuId::Board10x10].Checked || m[MenuId::Board16x16].Checked ||
               m[MenuId::Board20x20].Checked);
  EXPECT_TRUE(m[MenuId::Player1First].Checked);
  EXPECT_FALSE(m[MenuId::Player2First].Checked);
  EXPECT_FALSE(m[MenuId::TwoPerson].Checked);
  EXPECT_FALSE(m[MenuId::BlackForPlayer1].Checked);
  EXPECT_TRUE(m[MenuId::BlackForPlayer1].Enabled);
  EXPECT_TRUE(m[MenuId::SkillMenu].Enabled);
  for (int16_t i = 0; i < engine::SkillCount; ++i)
    EXPECT_EQ(m[engine::SkillItem(i)].Checked, i == 3);
  EXPECT_EQ(m.Player2Label, "(Computer)");

  // The frame is intact all round.
  for (int i = 0; i <= 9; ++i) {
    // For each i the four pairs lie on the top, bottom, left and right edges; the corners are
    // visited twice. The cells are read directly because Board() returns the playing squares
    // without their frame.
    for (auto [r, c] : {std::pair{0, i}, {9, i}, {i, 0}, {i, 9}}) EXPECT_EQ(S().Cells(r, c), 'x');
  }
}

// The fixture clears the view's record after StartUp, so this test builds its own game to see
// those first calls.
TEST(StartUp, ReportsToTheViewInOrder) {
  RecordingView view;
  ScriptedRandom random;
  engine::Game game(view, random);
  // The game needs the view to be constructed, so the view learns of the game afterwards, but
  // before StartUp makes its first reports.
  view.Attach(&game);
  game.StartUp();
  // Keeping just these four kinds lets the checks below go by index without timer or other calls
  // in between.
  const auto calls = view.Calls({"feedback", "score", "status", "board"});
  // The strip is hidden first; the colour swap shows the zero scores; the throw-away game
  // on the one-square board and the first real game each show scores, status and board.
  ASSERT_GE(calls.size(), 4u);
  EXPECT_EQ(calls[0], "feedback:");
  EXPECT_EQ(calls[1], "score:Player 1=0");
  EXPECT_EQ(calls[2], "score:Player 2=0");
  EXPECT_EQ(calls.back(), "board");
  // The last status shown is the real 8 x 8 game.
  std::string lastStatus;
  for (const auto& call : calls) {
    // Searching backwards from position 0 can match nowhere but at the start, so this is a prefix
    // test. Each match replaces the one before, which leaves the last status.
    if (call.rfind("status:", 0) == 0) lastStatus = call;
  }
  EXPECT_EQ(lastStatus,
            "status:Turn #  1 || Your move for White| (point and click on desired square)");
}

TEST(BoardSizes, CentreBlockStartsAtTheMiddle) {
  struct Case {
    int16_t size;
    int mid;
    float cell;
  };
  // The middle is half the size, and the cell is 3600 / size, so the board keeps its width: 8 *
  // 450 = 20 * 180 = 3600.
  for (const Case& tc : {Case{8, 4, 450}, Case{10, 5, 360}, Case{16, 8, 225}, Case{20, 10, 180}}) {
    SCOPED_TRACE(tc.size);
    RecordingView view;
    ScriptedRandom random;
    engine::Game game(view, random);
    view.Attach(&game);
    game.StartUp();
    // For 8 this is the size already in play, which keeps the game, so that case checks the board
    // made at start-up.
    game.SetBoardSize(tc.size);
    const auto& s = game.State();
    EXPECT_EQ(s.BoardMid(), tc.mid);
    EXPECT_EQ(s.BoardEdge(), tc.size + 1);
    EXPECT_EQ(s.BoardSquares(), tc.size * tc.size);
    EXPECT_FLOAT_EQ(game.CellSize(), tc.cell);
    int discs = 0;
    for (int r = 0; r <= s.BoardEdge(); ++r) {
      for (int c = 0; c <= s.BoardEdge(); ++c) {
        const bool frame = r == 0 || c == 0 || r == s.BoardEdge() || c == s.BoardEdge();
        const char mark = s.Cells(r, c);
        if (frame) {
          EXPECT_EQ(mark, 'x');
        } else if (mark != '.') {
          ++discs;
        }
      }
    }
    // With exactly four discs counted, the four squares checked next account for all of them, and
    // the rest of the board must be empty.
    EXPECT_EQ(discs, 4);
    const int m = tc.mid;
    EXPECT_EQ(s.Cells(m, m), 'B');
    EXPECT_EQ(s.Cells(m + 1, m + 1), 'B');
    EXPECT_EQ(s.Cells(m, m + 1), 'W');
    EXPECT_EQ(s.Cells(m + 1, m), 'W');
    // Comparing the tick with the condition checks both ways: ticked for its own size and unticked
    // for the others.
    EXPECT_TRUE(s.Menus[MenuId::Board8x8].Checked == (tc.size == 8));
    EXPECT_TRUE(s.Menus[MenuId::Board20x20].Checked == (tc.size == 20));
  }
}

// A draw above one half makes the upper-left disc White, otherwise Black. A second one above one
// half picks rows; if it is not, a third decides between columns (above) and diagonals.
TEST_F(GameFixture, RandomOpeningLayoutsComeFromTheDraws) {
  struct Case {
    std::deque<float> draws;
    Rows centre;  // rows 4 and 5, columns 4 and 5
  };
  const std::vector<Case> cases{
      {{0.9f, 0.9f}, {"WW", "BB"}},        // rows, White upper-left
      {{0.1f, 0.9f}, {"BB", "WW"}},        // rows, Black upper-left
      {{0.9f, 0.2f, 0.7f}, {"WB", "WB"}},  // columns
      {{0.5f, 0.5f, 0.6f}, {"BW", "BW"}},  // columns; 0.5 is not above one half
      {{0.9f, 0.3f, 0.3f}, {"WB", "BW"}},  // diagonals
      {{0.0f, 0.0f, 0.0f}, {"BW", "WB"}},  // diagonals, the fixed opening's layout
  };
  for (const Case& tc : cases) {
    random.script = tc.draws;
    // The random opening is already chosen from the second case on, and choosing it again still
    // lays out a new game.
    game.SetModernOpening(false);
    // An empty script shows that every draw was used: two for rows, three for columns or
    // diagonals.
    EXPECT_TRUE(random.script.empty());
    const auto rows = Board();
    // Text rows and columns count from 0, so row 4 is rows[3] and columns 4 and 5 start at offset
    // 3.
    EXPECT_EQ(rows[3].substr(3, 2), tc.centre[0]);
    EXPECT_EQ(rows[4].substr(3, 2), tc.centre[1]);
    EXPECT_EQ(S().Score[Player1], 2);
    EXPECT_EQ(S().Score[Player2], 2);
  }
  EXPECT_TRUE(S().Menus[MenuId::RandomOpening].Checked);
  EXPECT_FALSE(S().Menus[MenuId::ModernOpening].Checked);
}

TEST_F(GameFixture, ScoreLabelsFollowEveryBookingOfBothPlayers) {
  // The last caption each label was given must be that player's score after a move, a
  // colour swap and a new position.
  const auto lastCaptions = [&] {
    engine::PerPlayer<std::string> last;
    // A call reads like "score:Player 1=4": the part before the equals sign picks the player, the
    // rest is the caption. Later calls overwrite earlier ones, leaving what the labels show now.
    for (const std::string& call : view.Calls({"score"})) {
      const size_t equals = call.find('=');
      const bool one = call.compare(0, equals, "score:Player 1") == 0;
      last[one ? Player1 : Player2] = call.substr(equals + 1);
    }
    return std::make_pair(last[Player1], last[Player2]);
  };
  const auto scores = [&] {
    return std::make_pair(std::to_string(S().Score[Player1]), std::to_string(S().Score[Player2]));
  };
  // The black disc at (4,4) lies between (3,4) and White's disc at (5,4), so it turns: White has 2
  // + 1 placed + 1 turned, Black 2 - 1.
  game.MoveForHuman(3, 4);  // White turns one disc: 4 to 1
  EXPECT_EQ(lastCaptions(), std::make_pair(std::string("4"), std::string("1")));
  EXPECT_EQ(lastCaptions(), scores());
  // Without this the captions of the first move could stand in for ones that were never sent
  // again.
  view.Clear();
  game.NewGame();
  game.SetPlayer1Colour(
      engine::BlackMark);  // before the first move the colours and their scores swap
  game.LoadPosition({"........", "........", "........", "...BWW..", "...WB...", "........",
                     "........", "........"});
  // Player 1 now has Black, with two discs in this position against White's three.
  EXPECT_EQ(lastCaptions(), std::make_pair(std::string("2"), std::string("3")));
  EXPECT_EQ(lastCaptions(), scores());
}

TEST_F(GameFixture, AdjustScoresBooksTheTurnedDiscsAndThePlacedOne) {
  // The booking is arithmetic alone, with no look at the board and no floor at zero: 2 + 3 + 1 = 6
  // for the mover, 2 - 3 = -1 for the other side, and one more disc on the board.
  game.AdjustScores(Player1, 3);
  EXPECT_EQ(S().Score[Player1], 6);
  EXPECT_EQ(S().Score[Player2], -1);
  EXPECT_EQ(S().DiscsOnBoard, 5);
}

TEST_F(GameFixture, BlackForPlayer1BeforeTheFirstMoveHandsWhitesMoveToTheComputer) {
  game.TogglePlayer1Colour();
  EXPECT_TRUE(S().Menus[MenuId::BlackForPlayer1].Checked);
  EXPECT_EQ(S().PlayerDisc[Player1], 'B');
  EXPECT_EQ(S().PlayerColor[Player2], "White");
  EXPECT_EQ(S().WhoseMove, Player2);  // White keeps the move
  EXPECT_TRUE(S().Menus[MenuId::Player2First].Checked);
  EXPECT_FALSE(S().Menus[MenuId::Player1First].Checked);
  EXPECT_TRUE(S().TimerEnabled);      // the computer moves 1.5 s later
  EXPECT_EQ(Board()[3], "...BW...");  // the discs stay where they are
  // The line about pointing and clicking is left out when Player 2 is to move, hence three lines
  // instead of four.
  EXPECT_EQ(game.StatusLines(), (Rows{"Turn #  1 ", "", " Computer's move for White"}));

  game.TogglePlayer1Colour();  // and back
  EXPECT_FALSE(S().Menus[MenuId::BlackForPlayer1].Checked);
  EXPECT_EQ(S().PlayerDisc[Player1], 'W');
  EXPECT_EQ(S().WhoseMove, Player1);
  EXPECT_TRUE(S().Menus[MenuId::Player1First].Checked);
}

TEST_F(GameFixture, ColourSwapSwapsTheScores) {
  game.LoadPosition({"........", "........", "........", "...BWW..", "...WB...", "........",
                     "........", "........"});
  EXPECT_EQ(S().Score[Player1], 3);  // White
  game.SetPlayer1Colour('B');
  EXPECT_EQ(S().Score[Player1], 2);
  EXPECT_EQ(S().Score[Player2], 3);
  game.SetPlayer1Colour('B');  // the colour it has already: nothing changes
  // A second swap would have brought the 3 back to Player 1.
  EXPECT_EQ(S().Score[Player1], 2);
  EXPECT_EQ(S().WhoseMove, Player2);
}

TEST_F(GameFixture, ChoosingTheCurrentSizeKeepsTheGame) {
  game.SetFirstPlayer(Player2);
  // Player 1 must be back on the move here, since the next call plays White's disc for that
  // player.
  game.SetFirstPlayer(Player1);
  game.MoveForHuman(3, 4);
  ASSERT_EQ(S().TurnNo, 2);
  view.Clear();
  game.SetBoardSize(8);
  EXPECT_EQ(S().TurnNo, 2);
  // The empty list shows that the board, the score labels and the strip were not even redrawn.
  EXPECT_EQ(view.Calls({"board", "score", "feedback"}), std::vector<std::string>{});
  game.SetBoardSize(10);
  EXPECT_EQ(S().TurnNo, 1);
  EXPECT_EQ(S().BoardSize(), 10);
}

TEST_F(GameFixture, EitherOpeningCommandRestarts) {
  game.MoveForHuman(3, 4);
  ASSERT_EQ(S().TurnNo, 2);
  // The modern opening is already the current one, yet choosing it restarts the game, unlike
  // choosing the current board size.
  game.SetModernOpening(true);
  EXPECT_EQ(S().TurnNo, 1);
  // Row 3 held the disc just played at (3,4).
  EXPECT_EQ(Board()[2], "........");
}

TEST_F(GameFixture, NewGameKeepsWhoseMoveAndSettings) {
  game.SetSkill(1);
  game.SetFirstPlayer(Player2);
  game.NewGame();
  // A new game does not hand the move back to Player 1.
  EXPECT_EQ(S().WhoseMove, Player2);
  EXPECT_EQ(S().SkillSpread(), 100);
  EXPECT_TRUE(S().Menus[engine::SkillItem(1)].Checked);
  EXPECT_FALSE(S().Menus[engine::SkillItem(3)].Checked);
  EXPECT_TRUE(S().Menus[MenuId::BlackForPlayer1].Enabled);
}

TEST_F(GameFixture, SettingsLockFollowsTheFirstMoveAndTheEnd) {
  auto lockState = [&] {
    // Both lock methods run before the flags are read, so each call reports the state that fits
    // the game at that moment.
    game.LockGameMenuSettings();
    game.LockOptionsMenuSettings();
    const engine::MenuState& m = S().Menus;
    const bool all = m[MenuId::ModernOpening].Enabled && m[MenuId::RandomOpening].Enabled &&
                     m[MenuId::Board8x8].Enabled && m[MenuId::Board10x10].Enabled &&
                     m[MenuId::Board16x16].Enabled && m[MenuId::Board20x20].Enabled &&
                     m[MenuId::Player1First].Enabled && m[MenuId::Player2First].Enabled;
    const bool none = !m[MenuId::ModernOpening].Enabled && !m[MenuId::RandomOpening].Enabled &&
                      !m[MenuId::Board8x8].Enabled && !m[MenuId::Board10x10].Enabled &&
                      !m[MenuId::Board16x16].Enabled && !m[MenuId::Board20x20].Enabled &&
                      !m[MenuId::Player1First].Enabled && !m[MenuId::Player2First].Enabled;
    // Items that disagree give "mixed", which matches neither expectation, so one forgotten item
    // fails the test and the message shows why.
    return all ? "open" : none ? "locked" : "mixed";
  };
  EXPECT_STREQ(lockState(), "open");
  game.MoveForHuman(3, 4);
  EXPECT_STREQ(lockState(), "locked");
  game.Pass();  // Player 2 to move: no pass; the game goes on
  // End the game: both sides pass on a blocked board.
  game.LoadPosition({"WWWWWWWW", "WWWWWWWW", "WWWWWWWW", "WWWWWWWW", "WWWWWWWW", "WWWWWWWW",
                     "WWWWWWWW", "WWWWWWW."});
  random.script = {0.0f};  // the victory clip's draw
  // Fifteen ticks of 100 ms make up the computer's wait of 1.5 s. With no black disc on the board,
  // neither side has anything to turn at the one empty square.
  Tick(15);                // the computer has no square and passes
  EXPECT_EQ(S().WhoseMove, Player1);
  game.Pass();  // Player 1 has none either: the second pass ends the game
  ASSERT_TRUE(S().GameOver);
  // The settings are open before the first move and again once the game is over; they are locked
  // only in between.
  EXPECT_STREQ(lockState(), "open");
}

TEST_F(GameFixture, TwoPersonModeRelabelsPlayer2AndGreysTheSkills) {
  game.ToggleTwoPersonMode();
  EXPECT_TRUE(S().Menus[MenuId::TwoPerson].Checked);
  // The check is on the entry for the whole skill menu, not on the single skills in it.
  EXPECT_FALSE(S().Menus[MenuId::SkillMenu].Enabled);
  EXPECT_EQ(S().Menus.Player2Label, "(Human)");
  game.ToggleTwoPersonMode();
  EXPECT_FALSE(S().Menus[MenuId::TwoPerson].Checked);
  EXPECT_TRUE(S().Menus[MenuId::SkillMenu].Enabled);
  EXPECT_EQ(S().Menus.Player2Label, "(Computer)");
}

TEST_F(GameFixture, StatusTextNamesTheTurnAndTheSide) {
  EXPECT_EQ(game.StatusLines(), (Rows{"Turn #  1 ", "", " Your move for White",
                                      " (point and click on desired square)"}));
  // Asking for the text does not start the computer's timer while Player 1 is to move.
  EXPECT_FALSE(S().TimerEnabled);
  game.MoveForHuman(3, 4);
  EXPECT_EQ(game.StatusLines(), (Rows{"Turn #  2 ", "", " Computer's move for Black"}));
  game.ToggleTwoPersonMode();  // the same words for a second person
  EXPECT_EQ(game.StatusLines(), (Rows{"Turn #  2 ", "", " Computer's move for Black"}));
}

TEST_F(GameFixture, AStatusRepaintArmsTheTimerOnlyWhenPlayer2IsToMove) {
  game.StatusPanelRepainted();
  EXPECT_FALSE(S().TimerEnabled);
  game.SetFirstPlayer(Player2);
  EXPECT_TRUE(S().TimerEnabled);
  // One entry in the whole record means that the first repaint, with Player 1 to move, sent no
  // timer call at all.
  EXPECT_EQ(view.Calls({"timer"}), std::vector<std::string>{"timer:on"});
}

TEST_F(GameFixture, FeedbackBeepsForEveryNonEmptyText) {
  game.Feedback("Hello");
  // Repeating the same text is deliberate: it must be shown and beeped again, not dropped as
  // unchanged.
  game.Feedback("Hello");
  game.Feedback("");
  // Calls without a filter returns every kind, so this also shows that the empty text brings no
  // beep.
  EXPECT_EQ(view.Calls(), (Rows{"feedback:Hello", "beep", "feedback:Hello", "beep", "feedback:"}));
}

TEST_F(GameFixture, FormClickRedrawsBoardAndStatus) {
  game.RedrawAll();
  // The board comes before the status, and the status lines are joined by bars, so the empty
  // second line shows as two in a row.
  EXPECT_EQ(view.Calls({"board", "status"}),
            (Rows{"board",
                  "status:Turn #  1 ||"
                  " Your move for White| (point and click on desired square)"}));
}

TEST(LoadPosition, RefusesMalformedRows) {
  RecordingView view;
  ScriptedRandom random;
  engine::Game game(view, random);
  view.Attach(&game);
  game.StartUp();
  // The second row is shorter than the first, so the rows do not form a square.
  EXPECT_THROW(game.LoadPosition({"..", "."}), std::invalid_argument);
  // Here the shape is right and the mark is at fault: x belongs to the frame and may not stand on
  // a playing square.
  EXPECT_THROW(game.LoadPosition({"..", ".x"}), std::invalid_argument);
}

}  // namespace
}  // namespace enginetest
