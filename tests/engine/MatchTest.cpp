// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up, new games, openings, scores, settings, the menus' state and the status text.
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "GameFixture.h"
#include "ScriptedRandom.h"

namespace enginetest {
namespace {

using engine::MenuId;
using engine::Player1;
using engine::Player2;
using Rows = std::vector<std::string>;

// The caption each player's score label was given last, among `calls`.
std::pair<std::string, std::string> LastCaptions(const std::vector<std::string>& calls) {
  // Both captions start out empty, so a label that no call names comes back as an empty string and
  // fails against any score. Later calls overwrite earlier ones, which is what makes the result
  // the last caption.
  engine::PerPlayer<std::string> last;
  for (const std::string& call : calls) {
    // A call reads like "score:Player 1=4": the text before the equals sign picks the player, the
    // text after it is the caption. Whatever is not Player 1's is booked as Player 2's, so callers
    // must pass score calls only.
    const size_t equals = call.find('=');
    const bool one = call.compare(0, equals, "score:Player 1") == 0;
    last[one ? Player1 : Player2] = call.substr(equals + 1);
  }
  return {last[Player1], last[Player2]};
}

TEST_F(GameFixture, StartUpSetsTheDefaultGame) {
  // The rows of text count from 0 while squares count from 1: the B in text row 3, column 3 is the
  // disc on square (4, 4).
  EXPECT_EQ(Board(), (Rows{"........", "........", "........", "...BW...", "...WB...", "........",
                           "........", "........"}));
  EXPECT_EQ(match.BoardSize(), 8);
  EXPECT_EQ(match.Settings().boardSize, 8);
  // The frame takes index 0 and index size + 1, so the far edge of an 8 x 8 board is 9.
  EXPECT_EQ(match.Cells().Edge(), 9);
  EXPECT_EQ(match.Score(Player1), 2);
  EXPECT_EQ(match.Score(Player2), 2);
  EXPECT_EQ(match.Now().DiscsOnBoard(), 4);
  EXPECT_EQ(match.TurnNumber(), 1);
  EXPECT_EQ(match.Now().Passes(), 0);
  EXPECT_FALSE(match.Over());
  EXPECT_EQ(match.ToMove(), Player1);
  EXPECT_EQ(match.Disc(Player1), 'W');
  EXPECT_EQ(match.Disc(Player2), 'B');
  EXPECT_EQ(match.ColourName(Player1), "White");
  EXPECT_EQ(match.ColourName(Player2), "Black");
  EXPECT_TRUE(match.Settings().modernOpening);
  EXPECT_EQ(match.Settings().SkillSpread(), 300);
  EXPECT_FALSE(match.ReplyTimerRunning());
  EXPECT_EQ(random.seedCalls, 1);

  const engine::MenuState m = presenter.Menus();
  EXPECT_TRUE(m[MenuId::ModernOpening].Checked);
  EXPECT_FALSE(m[MenuId::RandomOpening].Checked);
  EXPECT_TRUE(m[MenuId::Board8x8].Checked);
  EXPECT_FALSE(m[MenuId::Board10x10].Checked || m[MenuId::Board16x16].Checked ||
               m[MenuId::Board20x20].Checked);
  EXPECT_TRUE(m[MenuId::Player1First].Checked);
  EXPECT_FALSE(m[MenuId::Player2First].Checked);
  EXPECT_FALSE(m[MenuId::TwoPerson].Checked);
  EXPECT_FALSE(m[MenuId::BlackForPlayer1].Checked);
  EXPECT_TRUE(m[MenuId::BlackForPlayer1].Enabled);
  EXPECT_TRUE(m[MenuId::SkillMenu].Enabled);
  for (const engine::Skill skill : engine::NoiseSkills)
    EXPECT_EQ(m[engine::SkillItem(skill)].Checked, skill == engine::Skill::Poor);
  EXPECT_EQ(m.Player2Label, "(Computer)");

  // The frame is intact all round.
  for (int i = 0; i <= 9; ++i) {
    // For one i the four pairs are a square of the top, bottom, left and right side. The corners
    // come up twice, which does no harm.
    for (auto [r, c] : {std::pair{0, i}, {9, i}, {i, 0}, {i, 9}})
      EXPECT_EQ(match.Cells()(r, c), 'x');
  }
}

TEST(StartUp, ReportsToTheViewInOrder) {
  // The objects are built by hand because the calls of interest are made inside StartUp: the
  // presenter must be joined to both the match and the view before it runs, or the first calls
  // would not be recorded.
  RecordingView view;
  ScriptedRandom random;
  engine::Match match(random);
  engine::Presenter presenter(match, view);
  view.Attach(&presenter);
  match.StartUp();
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
  // A search from the back that may start only at position 0 is a test for a prefix. Each hit
  // replaces the one before, so the throw-away game's status does not survive the loop. The
  // recorded text joins the status lines with a bar, and the empty second line therefore shows as
  // two bars in a row.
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
  // The middle is half the size, and the cell is 3600 divided by the size, for example 3600 / 16 =
  // 225. Size 8 is already the current one after StartUp, so choosing it starts nothing and that
  // case looks at the start-up game.
  for (const Case& tc : {Case{8, 4, 450}, Case{10, 5, 360}, Case{16, 8, 225}, Case{20, 10, 180}}) {
    SCOPED_TRACE(tc.size);
    RecordingView view;
    ScriptedRandom random;
    engine::Match match(random);
    engine::Presenter presenter(match, view);
    view.Attach(&presenter);
    match.StartUp();
    match.SetBoardSize(tc.size);
    const engine::Board& cells = match.Cells();
    EXPECT_EQ(match.BoardSize(), tc.size);
    EXPECT_EQ(cells.Edge(), tc.size + 1);
    EXPECT_FLOAT_EQ(engine::CellSize(match.BoardSize()), tc.cell);
    int discs = 0;
    // The loops take in the frame, from 0 to size + 1, so a disc that landed anywhere outside the
    // centre block would raise the count or break the frame check.
    for (int r = 0; r <= cells.Edge(); ++r) {
      for (int c = 0; c <= cells.Edge(); ++c) {
        const bool frame = r == 0 || c == 0 || r == cells.Edge() || c == cells.Edge();
        const char mark = cells(r, c);
        if (frame) {
          EXPECT_EQ(mark, 'x');
        } else if (mark != '.') {
          ++discs;
        }
      }
    }
    EXPECT_EQ(discs, 4);
    EXPECT_EQ(match.Now().DiscsOnBoard(), 4);
    // Black holds the falling diagonal of the block and White the rising one. For size 10 that is
    // Black on (5, 5) and (6, 6), White on (5, 6) and (6, 5).
    const int m = tc.mid;
    EXPECT_EQ(cells(m, m), 'B');
    EXPECT_EQ(cells(m + 1, m + 1), 'B');
    EXPECT_EQ(cells(m, m + 1), 'W');
    EXPECT_EQ(cells(m + 1, m), 'W');
    const engine::MenuState menus = presenter.Menus();
    // Comparing the two truth values checks both directions: the mark must be set for its own size
    // and clear for the others.
    EXPECT_TRUE(menus[MenuId::Board8x8].Checked == (tc.size == 8));
    EXPECT_TRUE(menus[MenuId::Board20x20].Checked == (tc.size == 20));
  }
}

TEST_F(GameFixture, RandomOpeningLayoutsComeFromTheDraws) {
  struct Case {
    std::deque<float> draws;
    Rows centre;  // rows 4 and 5, columns 4 and 5
  };
  // Read together, the cases give each draw a role. The first picks the upper-left colour, White
  // above one half. The second gives rows above one half, and then no third is taken. Otherwise
  // the third decides between columns (above one half) and diagonals. So 0.9, 0.2, 0.7 is White
  // upper-left, not rows, columns: WB over WB.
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
    // From the second case on the random opening is already chosen, so the loop relies on this
    // command dealing a new game even when the setting stays the same.
    match.SetModernOpening(false);
    // An empty script shows that the opening took at least as many draws as the case lists; a
    // leftover would mean that a draw was skipped.
    EXPECT_TRUE(random.script.empty());
    const auto rows = Board();
    EXPECT_EQ(rows[3].substr(3, 2), tc.centre[0]);
    EXPECT_EQ(rows[4].substr(3, 2), tc.centre[1]);
    EXPECT_EQ(match.Score(Player1), 2);
    EXPECT_EQ(match.Score(Player2), 2);
  }
  EXPECT_TRUE(Menus()[MenuId::RandomOpening].Checked);
  EXPECT_FALSE(Menus()[MenuId::ModernOpening].Checked);
}

TEST_F(GameFixture, ScoreLabelsFollowEveryBookingOfBothPlayers) {
  // The last caption each label was given must be that player's score after a move, a
  // colour swap and a new position.
  const auto scores = [&] {
    // The scores are read when the lambda is called, so the same comparison holds before and after
    // the colours change hands.
    return std::make_pair(std::to_string(match.Score(Player1)),
                          std::to_string(match.Score(Player2)));
  };
  ClickSquare(3, 4);  // White turns one disc: 4 to 1
  EXPECT_EQ(LastCaptions(view.Calls({"score"})),
            std::make_pair(std::string("4"), std::string("1")));
  EXPECT_EQ(LastCaptions(view.Calls({"score"})), scores());
  // Without this the captions of the first move would still be among the calls, and a label that
  // was no longer updated could go unnoticed.
  view.Clear();
  match.NewGame();
  match.SetPlayer1Colour(
      engine::Colour::Black);  // before the first move the colours and their scores swap
  match.LoadPosition({"........", "........", "........", "...BWW..", "...WB...", "........",
                      "........", "........"});
  // The loaded board has three white discs and two black ones. Player 1 plays Black by now, so the
  // 2 belongs to Player 1 and the 3 to Player 2.
  EXPECT_EQ(LastCaptions(view.Calls({"score"})),
            std::make_pair(std::string("2"), std::string("3")));
  EXPECT_EQ(LastCaptions(view.Calls({"score"})), scores());
}

TEST_F(GameFixture, AMovesScoreCaptionsCountTheTurnedDiscsAndThePlacedOne) {
  // White (Player 1) at (3, 3) turns three of Black's discs in two directions.
  match.LoadPosition({"........", "........", "...BBW..", "..B.....", "..W.....", "........",
                      "........", "........"});
  ASSERT_EQ(match.Score(Player1), 2);
  ASSERT_EQ(match.Score(Player2), 3);
  // Drops the captions written by loading the position, so that only the move's own remain.
  view.Clear();
  ClickSquare(3, 3);
  EXPECT_EQ(LastCaptions(view.Calls({"score"})),
            std::make_pair(std::string("6"), std::string("0")));
  // White goes from 2 to 2 + 3 turned + 1 placed = 6 and Black from 3 to 0. The total grows by the
  // placed disc alone, from 5 to 6.
  EXPECT_EQ(match.Score(Player1), 6);
  EXPECT_EQ(match.Score(Player2), 0);
  EXPECT_EQ(match.Now().DiscsOnBoard(), 6);
}

TEST_F(GameFixture, BlackForPlayer1BeforeTheFirstMoveHandsWhitesMoveToTheComputer) {
  match.TogglePlayer1Colour();
  EXPECT_TRUE(Menus()[MenuId::BlackForPlayer1].Checked);
  EXPECT_EQ(match.Disc(Player1), 'B');
  EXPECT_EQ(match.ColourName(Player2), "White");
  EXPECT_EQ(match.ToMove(), Player2);  // White keeps the move
  // The first-player marks follow the side to move: nobody chose Player 2 here, the swap alone
  // moved the mark.
  EXPECT_TRUE(Menus()[MenuId::Player2First].Checked);
  EXPECT_FALSE(Menus()[MenuId::Player1First].Checked);
  EXPECT_TRUE(match.ReplyTimerRunning());  // the computer moves 1.5 s later
  EXPECT_EQ(Board()[3], "...BW...");       // the discs stay where they are
  // The hint about clicking a square is shown for Player 1 only, so this text has three lines
  // instead of four.
  EXPECT_EQ(presenter.StatusLines(), (Rows{"Turn #  1 ", "", " Computer's move for White"}));

  match.TogglePlayer1Colour();  // and back
  EXPECT_FALSE(Menus()[MenuId::BlackForPlayer1].Checked);
  EXPECT_EQ(match.Disc(Player1), 'W');
  EXPECT_EQ(match.ToMove(), Player1);
  EXPECT_TRUE(Menus()[MenuId::Player1First].Checked);
}

// Each player's colour, its mark on the board and its name agree, from before start-up (no
// colour yet) through start-up and both ways of the colour setting.
TEST(MatchColours, EachPlayersColourMarkAndNameAgree) {
  using engine::Colour;
  // One change to the match and what must hold after it. The colours are optional because there
  // are none before start-up, when the mark is '.' and the name is empty.
  struct Step {
    const char* when;
    std::function<void(engine::Match&)> act;
    std::optional<Colour> one, two;
    char oneMark, twoMark;
    const char *oneName, *twoName;
  };
  // The steps build on each other, since one match goes through them all, so their order matters.
  // The fourth asks for Black when Player 1 has it already and must leave things alone; a toggle
  // in its place would give White.
  const std::vector<Step> steps{
      {"before start-up", [](engine::Match&) {}, std::nullopt, std::nullopt, '.', '.', "", ""},
      {"start-up", [](engine::Match& m) { m.StartUp(); }, Colour::White, Colour::Black, 'W', 'B',
       "White", "Black"},
      {"Black for Player 1", [](engine::Match& m) { m.TogglePlayer1Colour(); }, Colour::Black,
       Colour::White, 'B', 'W', "Black", "White"},
      {"Black again, asked by colour", [](engine::Match& m) { m.SetPlayer1Colour(Colour::Black); },
       Colour::Black, Colour::White, 'B', 'W', "Black", "White"},
      {"White for Player 1", [](engine::Match& m) { m.TogglePlayer1Colour(); }, Colour::White,
       Colour::Black, 'W', 'B', "White", "Black"},
  };
  ScriptedRandom random;
  engine::Match match(random);
  for (const Step& step : steps) {
    SCOPED_TRACE(step.when);
    step.act(match);
    // The same colour is asked for by several routes, through the settings and through the match
    // by player, so a route that missed a swap shows up as a disagreement.
    EXPECT_EQ(match.Settings().player1Colour, step.one);
    EXPECT_EQ(match.Settings().Player1Mark(), step.oneMark);
    EXPECT_EQ(match.ColourOf(Player1), step.one);
    EXPECT_EQ(match.ColourOf(Player2), step.two);
    EXPECT_EQ(match.Disc(Player1), step.oneMark);
    EXPECT_EQ(match.Disc(Player2), step.twoMark);
    EXPECT_EQ(match.ColourName(Player1), step.oneName);
    EXPECT_EQ(match.ColourName(Player2), step.twoName);
  }
}

TEST_F(GameFixture, ColourSwapSwapsTheScores) {
  match.LoadPosition({"........", "........", "........", "...BWW..", "...WB...", "........",
                      "........", "........"});
  EXPECT_EQ(match.Score(Player1), 3);  // White
  // A score belongs to a player through the colour, so the swap exchanges 3 and 2 without touching
  // a disc.
  match.SetPlayer1Colour(engine::Colour::Black);
  EXPECT_EQ(match.Score(Player1), 2);
  EXPECT_EQ(match.Score(Player2), 3);
  // Were this to swap again, Player 1 would be back at 3.
  match.SetPlayer1Colour(engine::Colour::Black);  // the colour it has already: nothing changes
  EXPECT_EQ(match.Score(Player1), 2);
  EXPECT_EQ(match.ToMove(), Player2);
}

TEST_F(GameFixture, ChoosingTheCurrentSizeKeepsTheGame) {
  match.SetFirstPlayer(Player2);
  // Player 1 has to be set last, as the click that follows is meant to be White's move.
  match.SetFirstPlayer(Player1);
  ClickSquare(3, 4);
  // If the move had not been made, the turn would be 1 whether or not the game restarted, and the
  // checks below would prove nothing.
  ASSERT_EQ(match.TurnNumber(), 2);
  view.Clear();
  match.SetBoardSize(8);
  EXPECT_EQ(match.TurnNumber(), 2);
  EXPECT_EQ(view.Calls({"board", "score", "feedback"}), std::vector<std::string>{});
  // A size that differs does restart, which shows that the turn number kept above was not just
  // left over by a command that never deals a new game.
  match.SetBoardSize(10);
  EXPECT_EQ(match.TurnNumber(), 1);
  EXPECT_EQ(match.BoardSize(), 10);
}

TEST_F(GameFixture, EitherOpeningCommandRestarts) {
  ClickSquare(3, 4);
  ASSERT_EQ(match.TurnNumber(), 2);
  // The fixed opening is the current setting already, and choosing it again still starts over,
  // unlike choosing the current board size.
  match.SetModernOpening(true);
  EXPECT_EQ(match.TurnNumber(), 1);
  // Text row 2 is board row 3, where the click had placed its disc.
  EXPECT_EQ(Board()[2], "........");
}

TEST_F(GameFixture, NewGameKeepsWhoseMoveAndSettings) {
  match.SetSkill(engine::Skill::Good);
  // Neither value is the default, so a new game that fell back to the start-up settings would be
  // caught.
  match.SetFirstPlayer(Player2);
  match.NewGame();
  EXPECT_EQ(match.ToMove(), Player2);
  EXPECT_EQ(match.Settings().SkillSpread(), 100);
  EXPECT_TRUE(Menus()[engine::SkillItem(engine::Skill::Good)].Checked);
  EXPECT_FALSE(Menus()[engine::SkillItem(engine::Skill::Poor)].Checked);
  EXPECT_TRUE(Menus()[MenuId::BlackForPlayer1].Enabled);
}

TEST_F(GameFixture, SettingsLockFollowsTheFirstMoveAndTheEnd) {
  // Has the presenter refresh both groups of locks before reading the menus, then sums up the
  // eight settings in a word. "mixed" means that some are open and others not, so a lock that
  // misses a single item fails either expectation.
  auto lockState = [&] {
    presenter.LockGameMenuSettings();
    presenter.LockOptionsMenuSettings();
    const engine::MenuState m = presenter.Menus();
    const bool all = m[MenuId::ModernOpening].Enabled && m[MenuId::RandomOpening].Enabled &&
                     m[MenuId::Board8x8].Enabled && m[MenuId::Board10x10].Enabled &&
                     m[MenuId::Board16x16].Enabled && m[MenuId::Board20x20].Enabled &&
                     m[MenuId::Player1First].Enabled && m[MenuId::Player2First].Enabled;
    const bool none = !m[MenuId::ModernOpening].Enabled && !m[MenuId::RandomOpening].Enabled &&
                      !m[MenuId::Board8x8].Enabled && !m[MenuId::Board10x10].Enabled &&
                      !m[MenuId::Board16x16].Enabled && !m[MenuId::Board20x20].Enabled &&
                      !m[MenuId::Player1First].Enabled && !m[MenuId::Player2First].Enabled;
    // The result is a pointer to characters, which is why the callers compare the text with
    // EXPECT_STREQ and not the pointers.
    return all ? "open" : none ? "locked" : "mixed";
  };
  EXPECT_STREQ(lockState(), "open");
  ClickSquare(3, 4);
  EXPECT_STREQ(lockState(), "locked");
  match.Pass();  // Player 2 to move: no pass; the game goes on
  // End the game: both sides pass on a blocked board.
  match.LoadPosition({"WWWWWWWW", "WWWWWWWW", "WWWWWWWW", "WWWWWWWW", "WWWWWWWW", "WWWWWWWW",
                      "WWWWWWWW", "WWWWWWW."});
  random.script = {0.0f};  // the victory clip's draw
  // It is still Player 2's turn from the click above, as loading a position leaves the move where
  // it was. The board holds no black disc, so no white run can be turned on the one empty square.
  Tick(15);                // the computer has no square and passes
  EXPECT_EQ(match.ToMove(), Player1);
  // White has no black disc to turn either. This pass follows directly on the computer's, and two
  // in a row end the game.
  match.Pass();  // Player 1 has none either: the second pass ends the game
  ASSERT_TRUE(match.Over());
  EXPECT_STREQ(lockState(), "open");
}

TEST_F(GameFixture, TwoPersonModeRelabelsPlayer2AndGreysTheSkills) {
  match.ToggleTwoPersonMode();
  EXPECT_TRUE(Menus()[MenuId::TwoPerson].Checked);
  EXPECT_TRUE(match.Settings().twoPerson);
  EXPECT_FALSE(Menus()[MenuId::SkillMenu].Enabled);
  EXPECT_EQ(Menus().Player2Label, "(Human)");
  // A second toggle must undo the label and the greying as well as the check mark.
  match.ToggleTwoPersonMode();
  EXPECT_FALSE(Menus()[MenuId::TwoPerson].Checked);
  EXPECT_FALSE(match.Settings().twoPerson);
  EXPECT_TRUE(Menus()[MenuId::SkillMenu].Enabled);
  EXPECT_EQ(Menus().Player2Label, "(Computer)");
}

TEST_F(GameFixture, StatusTextNamesTheTurnAndTheSide) {
  EXPECT_EQ(presenter.StatusLines(), (Rows{"Turn #  1 ", "", " Your move for White",
                                           " (point and click on desired square)"}));
  EXPECT_FALSE(match.ReplyTimerRunning());
  ClickSquare(3, 4);
  EXPECT_EQ(presenter.StatusLines(), (Rows{"Turn #  2 ", "", " Computer's move for Black"}));
  match.ToggleTwoPersonMode();  // the same words for a second person
  EXPECT_EQ(presenter.StatusLines(), (Rows{"Turn #  2 ", "", " Computer's move for Black"}));
}

TEST_F(GameFixture, AStatusRepaintArmsTheTimerOnlyWhenPlayer2IsToMove) {
  presenter.StatusPanelRepainted();
  EXPECT_FALSE(match.ReplyTimerRunning());
  match.SetFirstPlayer(Player2);
  EXPECT_TRUE(match.ReplyTimerRunning());
  // The list covers the whole test, so the repaint with Player 1 to move must have sent no timer
  // call, and the change to Player 2 exactly one.
  EXPECT_EQ(view.Calls({"timer"}), std::vector<std::string>{"timer:on"});
}

TEST_F(GameFixture, TheStripBeepsForEveryNonEmptyText) {
  // The same refusal twice beeps twice; the move that clears the strip is silent.
  ClickSquare(1, 1);
  ClickSquare(1, 1);
  ClickSquare(3, 4);
  // Asking for both kinds of call in one list also fixes their order: the text is shown first and
  // the beep follows it.
  EXPECT_EQ(view.Calls({"feedback", "beep"}),
            (Rows{"feedback:Invalid move!|Try another square", "beep",
                  "feedback:Invalid move!|Try another square", "beep", "feedback:"}));
  // The presenter's own copy of the text is cleared too, not just the one on the view.
  EXPECT_EQ(presenter.FeedbackText(), "");
}

TEST_F(GameFixture, FormClickRedrawsBoardAndStatus) {
  presenter.RedrawAll();
  EXPECT_EQ(view.Calls({"board", "status"}),
            (Rows{"board",
                  "status:Turn #  1 ||"
                  " Your move for White| (point and click on desired square)"}));
}

TEST(LoadPosition, RefusesMalformedRows) {
  ScriptedRandom random;
  engine::Match match(random);
  match.StartUp();
  // A copy taken by value, so it stays as it was even if the match's position changes.
  const engine::Position before = match.Now();
  // In the first board the second row is one character short. The second board is square but holds
  // 'x', the mark of the frame. Both must be refused before the match takes over anything, or the
  // comparison below fails.
  EXPECT_THROW(match.LoadPosition({"..", "."}), std::invalid_argument);
  EXPECT_THROW(match.LoadPosition({"..", ".x"}), std::invalid_argument);
  EXPECT_EQ(match.Now(), before);  // the game on the board is kept
}

}  // namespace
}  // namespace enginetest
