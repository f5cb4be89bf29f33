// Start-up, new games, openings, scores, settings, the menus' state and the status text.
#include <gtest/gtest.h>

#include "GameFixture.h"

namespace enginetest {
namespace {

using engine::Player1;
using engine::Player2;
using Rows = std::vector<std::string>;

TEST_F(GameFixture, StartUpSetsTheDefaultGame) {
  EXPECT_EQ(Board(), (Rows{"........", "........", "........", "...BW...", "...WB...", "........",
                           "........", "........"}));
  EXPECT_EQ(S().BoardSize, 8);
  EXPECT_EQ(S().BoardEdge, 9);
  EXPECT_EQ(S().BoardMid, 4);
  EXPECT_EQ(S().BoardSquares, 64);
  EXPECT_EQ(S().Score[Player1], 2);
  EXPECT_EQ(S().Score[Player2], 2);
  EXPECT_EQ(S().PcsOnBoard, 4);
  EXPECT_EQ(S().TurnNo, 1);
  EXPECT_EQ(S().PassCount, 0);
  EXPECT_FALSE(S().GameOver);
  EXPECT_EQ(S().WhoseMove, Player1);
  EXPECT_EQ(S().PlayerPc[Player1], 'W');
  EXPECT_EQ(S().PlayerPc[Player2], 'B');
  EXPECT_EQ(S().PlayerColor[Player1], "White");
  EXPECT_EQ(S().PlayerColor[Player2], "Black");
  EXPECT_TRUE(S().UseModern);
  EXPECT_EQ(S().SkillSpread, 300);
  EXPECT_FALSE(S().Timer1Enabled);
  EXPECT_EQ(random.seedCalls, 1);

  const engine::MenuState& m = S().Menus;
  EXPECT_TRUE(m.menubarModern.Checked);
  EXPECT_FALSE(m.menubarRandom.Checked);
  EXPECT_TRUE(m.menubar8x8.Checked);
  EXPECT_FALSE(m.menubar10x10.Checked || m.menubar16x16.Checked || m.menubar20x20.Checked);
  EXPECT_TRUE(m.menubarHuman.Checked);
  EXPECT_FALSE(m.menubarComputer.Checked);
  EXPECT_FALSE(m.mnuPlayerHuman.Checked);
  EXPECT_FALSE(m.mnuCor.Checked);
  EXPECT_TRUE(m.mnuCor.Enabled);
  EXPECT_TRUE(m.menuSkill.Enabled);
  for (size_t i = 0; i < m.menubarSkill.size(); ++i) EXPECT_EQ(m.menubarSkill[i].Checked, i == 3);
  EXPECT_EQ(m.Label4_1, "(Computer)");

  // The frame is intact all round.
  for (int i = 0; i <= 9; ++i) {
    for (auto [r, c] : {std::pair{0, i}, {9, i}, {i, 0}, {i, 9}}) EXPECT_EQ(S().Cells(r, c), 'x');
  }
}

TEST(StartUp, ReportsToTheViewInOrder) {
  RecordingView view;
  ScriptedRandom random;
  engine::Game game(view, random);
  view.Attach(&game);
  game.Form_Load();
  const auto calls = view.Calls({"feedback", "score", "status", "board"});
  // The strip is hidden first; the colour swap shows the zero scores; the throw-away game
  // on the one-square board and the first real game each show scores, status and board.
  ASSERT_GE(calls.size(), 4u);
  EXPECT_EQ(calls[0], "feedback:");
  EXPECT_EQ(calls[1], "score:-1=0");
  EXPECT_EQ(calls[2], "score:0=0");
  EXPECT_EQ(calls.back(), "board");
  // The last status shown is the real 8 x 8 game.
  std::string lastStatus;
  for (const auto& call : calls) {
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
  for (const Case& tc : {Case{8, 4, 450}, Case{10, 5, 360}, Case{16, 8, 225}, Case{20, 10, 180}}) {
    SCOPED_TRACE(tc.size);
    RecordingView view;
    ScriptedRandom random;
    engine::Game game(view, random);
    view.Attach(&game);
    game.Form_Load();
    game.SetBoardSize(tc.size);
    const auto& s = game.State();
    EXPECT_EQ(s.BoardMid, tc.mid);
    EXPECT_EQ(s.BoardEdge, tc.size + 1);
    EXPECT_EQ(s.BoardSquares, tc.size * tc.size);
    EXPECT_FLOAT_EQ(game.CellSize(), tc.cell);
    int discs = 0;
    for (int r = 0; r <= s.BoardEdge; ++r) {
      for (int c = 0; c <= s.BoardEdge; ++c) {
        const bool frame = r == 0 || c == 0 || r == s.BoardEdge || c == s.BoardEdge;
        const char mark = s.Cells(r, c);
        if (frame) {
          EXPECT_EQ(mark, 'x');
        } else if (mark != '.') {
          ++discs;
        }
      }
    }
    EXPECT_EQ(discs, 4);
    const int m = tc.mid;
    EXPECT_EQ(s.Cells(m, m), 'B');
    EXPECT_EQ(s.Cells(m + 1, m + 1), 'B');
    EXPECT_EQ(s.Cells(m, m + 1), 'W');
    EXPECT_EQ(s.Cells(m + 1, m), 'W');
    EXPECT_TRUE(s.Menus.menubar8x8.Checked == (tc.size == 8));
    EXPECT_TRUE(s.Menus.menubar20x20.Checked == (tc.size == 20));
  }
}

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
    game.SetModernOpening(false);
    EXPECT_TRUE(random.script.empty());
    const auto rows = Board();
    EXPECT_EQ(rows[3].substr(3, 2), tc.centre[0]);
    EXPECT_EQ(rows[4].substr(3, 2), tc.centre[1]);
    EXPECT_EQ(S().Score[Player1], 2);
    EXPECT_EQ(S().Score[Player2], 2);
  }
  EXPECT_TRUE(S().Menus.menubarRandom.Checked);
  EXPECT_FALSE(S().Menus.menubarModern.Checked);
}

TEST_F(GameFixture, ScoreCaptionsArePlainDecimals) {
  for (auto [score, caption] :
       {std::pair<int16_t, const char*>{0, "0"}, {7, "7"}, {64, "64"}, {400, "400"}}) {
    view.Clear();
    game.SetScore(Player2, score);
    EXPECT_EQ(view.Calls({"score"}), std::vector<std::string>{std::string("score:0=") + caption});
  }
}

TEST_F(GameFixture, AdjustScoresBooksTheTurnedDiscsAndThePlacedOne) {
  game.AdjustScores(Player1, 3);
  EXPECT_EQ(S().Score[Player1], 6);
  EXPECT_EQ(S().Score[Player2], -1);
  EXPECT_EQ(S().PcsOnBoard, 5);
}

TEST_F(GameFixture, BlackForPlayer1BeforeTheFirstMoveHandsWhitesMoveToTheComputer) {
  game.mnuCor_Click();
  EXPECT_TRUE(S().Menus.mnuCor.Checked);
  EXPECT_EQ(S().PlayerPc[Player1], 'B');
  EXPECT_EQ(S().PlayerColor[Player2], "White");
  EXPECT_EQ(S().WhoseMove, Player2);  // White keeps the move
  EXPECT_TRUE(S().Menus.menubarComputer.Checked);
  EXPECT_FALSE(S().Menus.menubarHuman.Checked);
  EXPECT_TRUE(S().Timer1Enabled);     // the computer moves 1.5 s later
  EXPECT_EQ(Board()[3], "...BW...");  // the discs stay where they are
  EXPECT_EQ(game.StatusLines(), (Rows{"Turn #  1 ", "", " Computer's move for White"}));

  game.mnuCor_Click();  // and back
  EXPECT_FALSE(S().Menus.mnuCor.Checked);
  EXPECT_EQ(S().PlayerPc[Player1], 'W');
  EXPECT_EQ(S().WhoseMove, Player1);
  EXPECT_TRUE(S().Menus.menubarHuman.Checked);
}

TEST_F(GameFixture, ColourSwapSwapsTheScores) {
  game.LoadPosition({"........", "........", "........", "...BWW..", "...WB...", "........",
                     "........", "........"});
  EXPECT_EQ(S().Score[Player1], 3);  // White
  game.SetHumanPc('B');
  EXPECT_EQ(S().Score[Player1], 2);
  EXPECT_EQ(S().Score[Player2], 3);
  game.SetHumanPc('B');  // the colour it has already: nothing changes
  EXPECT_EQ(S().Score[Player1], 2);
  EXPECT_EQ(S().WhoseMove, Player2);
}

TEST_F(GameFixture, ChoosingTheCurrentSizeKeepsTheGame) {
  game.SetFirstPlayer(Player2);
  game.SetFirstPlayer(Player1);
  game.MoveForHuman(3, 4);
  ASSERT_EQ(S().TurnNo, 2);
  view.Clear();
  game.SetBoardSize(8);
  EXPECT_EQ(S().TurnNo, 2);
  EXPECT_EQ(view.Calls({"board", "score", "feedback"}), std::vector<std::string>{});
  game.SetBoardSize(10);
  EXPECT_EQ(S().TurnNo, 1);
  EXPECT_EQ(S().BoardSize, 10);
}

TEST_F(GameFixture, EitherOpeningCommandRestarts) {
  game.MoveForHuman(3, 4);
  ASSERT_EQ(S().TurnNo, 2);
  game.SetModernOpening(true);
  EXPECT_EQ(S().TurnNo, 1);
  EXPECT_EQ(Board()[2], "........");
}

TEST_F(GameFixture, NewGameKeepsWhoseMoveAndSettings) {
  game.SetSkill(1);
  game.SetFirstPlayer(Player2);
  game.menubarNewGame_Click();
  EXPECT_EQ(S().WhoseMove, Player2);
  EXPECT_EQ(S().SkillSpread, 100);
  EXPECT_TRUE(S().Menus.menubarSkill[1].Checked);
  EXPECT_FALSE(S().Menus.menubarSkill[3].Checked);
  EXPECT_TRUE(S().Menus.mnuCor.Enabled);
}

TEST_F(GameFixture, SettingsLockFollowsTheFirstMoveAndTheEnd) {
  auto lockState = [&] {
    game.menuGame_Click();
    game.menuOptions_Click();
    const engine::MenuState& m = S().Menus;
    const bool all = m.menubarModern.Enabled && m.menubarRandom.Enabled && m.menubar8x8.Enabled &&
                     m.menubar10x10.Enabled && m.menubar16x16.Enabled && m.menubar20x20.Enabled &&
                     m.menubarHuman.Enabled && m.menubarComputer.Enabled;
    const bool none = !m.menubarModern.Enabled && !m.menubarRandom.Enabled &&
                      !m.menubar8x8.Enabled && !m.menubar10x10.Enabled && !m.menubar16x16.Enabled &&
                      !m.menubar20x20.Enabled && !m.menubarHuman.Enabled &&
                      !m.menubarComputer.Enabled;
    return all ? "open" : none ? "locked" : "mixed";
  };
  EXPECT_STREQ(lockState(), "open");
  game.MoveForHuman(3, 4);
  EXPECT_STREQ(lockState(), "locked");
  game.mnuPass_Click();  // Player 2 to move: no pass; the game goes on
  // End the game: both sides pass on a blocked board.
  game.LoadPosition({"WWWWWWWW", "WWWWWWWW", "WWWWWWWW", "WWWWWWWW", "WWWWWWWW", "WWWWWWWW",
                     "WWWWWWWW", "WWWWWWW."});
  random.script = {0.0f};  // the victory clip's draw
  Tick(15);                // the computer has no square and passes
  EXPECT_EQ(S().WhoseMove, Player1);
  game.mnuPass_Click();  // Player 1 has none either: the second pass ends the game
  ASSERT_TRUE(S().GameOver);
  EXPECT_STREQ(lockState(), "open");
}

TEST_F(GameFixture, TwoPersonModeRelabelsPlayer2AndGreysTheSkills) {
  game.mnuPlayerHuman_Click();
  EXPECT_TRUE(S().Menus.mnuPlayerHuman.Checked);
  EXPECT_FALSE(S().Menus.menuSkill.Enabled);
  EXPECT_EQ(S().Menus.Label4_1, "(Human)");
  game.mnuPlayerHuman_Click();
  EXPECT_FALSE(S().Menus.mnuPlayerHuman.Checked);
  EXPECT_TRUE(S().Menus.menuSkill.Enabled);
  EXPECT_EQ(S().Menus.Label4_1, "(Computer)");
}

TEST_F(GameFixture, StatusTextNamesTheTurnAndTheSide) {
  EXPECT_EQ(game.StatusLines(), (Rows{"Turn #  1 ", "", " Your move for White",
                                      " (point and click on desired square)"}));
  EXPECT_FALSE(S().Timer1Enabled);
  game.MoveForHuman(3, 4);
  EXPECT_EQ(game.StatusLines(), (Rows{"Turn #  2 ", "", " Computer's move for Black"}));
  game.mnuPlayerHuman_Click();  // the same words for a second person
  EXPECT_EQ(game.StatusLines(), (Rows{"Turn #  2 ", "", " Computer's move for Black"}));
}

TEST_F(GameFixture, StatusPaintArmsTheTimerOnlyWhenPlayer2IsToMove) {
  game.MoveMsg_Paint();
  EXPECT_FALSE(S().Timer1Enabled);
  game.SetFirstPlayer(Player2);
  EXPECT_TRUE(S().Timer1Enabled);
  EXPECT_EQ(view.Calls({"timer"}), std::vector<std::string>{"timer:on"});
}

TEST_F(GameFixture, FeedbackBeepsForEveryNonEmptyText) {
  game.Feedback("Hello");
  game.Feedback("Hello");
  game.Feedback("");
  EXPECT_EQ(view.Calls(), (Rows{"feedback:Hello", "beep", "feedback:Hello", "beep", "feedback:"}));
}

TEST_F(GameFixture, FormClickRedrawsBoardAndStatus) {
  game.Form_Click();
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
  game.Form_Load();
  EXPECT_THROW(game.LoadPosition({"..", "."}), std::invalid_argument);
  EXPECT_THROW(game.LoadPosition({"..", ".x"}), std::invalid_argument);
}

}  // namespace
}  // namespace enginetest
