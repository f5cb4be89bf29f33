// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of Save Game and Open Game, with the file dialogs bypassed: the game's record, files.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <random>

#include "WindowTestSupport.h"
#include "match/record/Replay.h"
#include "match/record/SavedGameFormat.h"
#include "ui/SavedGames.h"

namespace {

using window_tests::ModalCloser;
using window_tests::WindowHarness;

// The disc's colour is dropped, since a record's move holds just a square or a pass; this makes
// the window's turns comparable with those of PlayByClicks.
std::vector<record::Move> AsMoves(const std::vector<engine::TurnMade>& turns) {
  std::vector<record::Move> moves;
  for (const engine::TurnMade& t : turns) {
    moves.push_back(t.pass ? record::Move::Pass() : record::Move::At(t.row, t.col));
  }
  return moves;
}

// Plays up to `turns` turns of a two-person game by clicks, each a random legal square
// (or a pass by any click), judged by the record's own rules; returns the turns made.
std::vector<record::Move> PlayByClicks(WindowHarness& h, const record::GameSettings& settings,
                                       int turns, uint32_t seed) {
  // A fixed seed gives the same sequence of numbers in each run, so a failing game can be played
  // again.
  std::mt19937 random(seed);
  // The record's rules run beside the window and choose the moves. The window's own list of turns
  // is not used for that, so the caller can compare the two.
  record::Replayer rules(settings);
  std::vector<record::Move> made;
  // A limit of 1000 stands for "to the end": an 8x8 game has 60 squares to fill and a 10x10 game
  // 96, and passes can't bring either near it.
  while (!rules.Over() && static_cast<int>(made.size()) < turns) {
    std::vector<record::SquareAt> legal;
    const int size = settings.boardSize;
    for (int r = 1; r <= size; ++r) {
      for (int c = 1; c <= size; ++c) {
        if (rules.Board().IsLegal(r, c, rules.ColourToMove())) legal.push_back({r, c});
      }
    }
    // The move stays a pass unless a legal square is found.
    record::Move move = record::Move::Pass();
    if (!legal.empty()) {
      const record::SquareAt at = legal[random() % legal.size()];
      move = record::Move::At(at.row, at.col);
    }
    EXPECT_EQ(rules.Apply(move), std::nullopt);
    // The game passes for a side left without a square as the other moves.
    if (!move.pass || h.Window().match().TurnsMade().size() == made.size()) {
      h.ClickSquare(move.pass ? 1 : move.row, move.pass ? 1 : move.col);
    }
    made.push_back(move);
  }
  return made;
}

// The folder is new for each test and goes with the fixture, so nothing is left from one test's
// files to the next.
class SavedGames : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
  QString Path(const char* name) const { return dir_.filePath(QString::fromLatin1(name)); }

  // Writes `bytes` to a file, opens it over a 10x10 game under way and expects it refused:
  // one message box holding every one of `said`, and the game exactly as it was.
  void ExpectRefusedAndGameKept(const QByteArray& bytes, const std::vector<QString>& said) {
    {
      // The inner block closes the file, and so flushes it, before the window opens it by name.
      QFile file(Path("bad.txt"));
      ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
      file.write(bytes);
    }
    WindowHarness h;
    h.Show();
    // The game under way is of another size than the 8x8 of the files tried here, so even a partly
    // loaded file would change what is observed.
    h.Trigger("menuBoard10x10");
    h.ClickSquare(4, 5);
    const window_tests::ObservedMatch before = window_tests::Observe(h);
    const std::vector<engine::TurnMade> turns = h.Window().match().TurnsMade();
    // The closer has to exist before the file is opened, because the message box is modal and
    // would otherwise wait for a person.
    ModalCloser closer;
    EXPECT_FALSE(h.Window().SavedGames().OpenGameFrom(Path("bad.txt")));
    // Exactly one box is asserted before it is indexed: none would mean a silent refusal, two a
    // refusal reported twice.
    ASSERT_EQ(closer.Boxes().size(), 1U);
    for (const QString& part : said) {
      EXPECT_TRUE(closer.Boxes()[0].text.contains(part)) << closer.Boxes()[0].text.toStdString();
    }
    EXPECT_EQ(window_tests::Observe(h), before);
    // The turns are compared on their own as well as through the observed match, since the record
    // is what a later save writes.
    EXPECT_EQ(h.Window().match().TurnsMade(), turns);
  }

  QTemporaryDir dir_;
};

TEST_F(SavedGames, TheGamesRecordFollowsTheComputerUndoAndRedo) {
  WindowHarness h;
  h.Show();
  // The reply takes several timeouts of this timer, so an interval of 1 ms keeps the wait short.
  h.ComputerReplyTimer()->setInterval(1);
  const engine::Match& game = h.Window().match();
  EXPECT_TRUE(game.TurnsMade().empty());
  h.ClickSquare(3, 4);
  // qWaitFor runs the event loop, without which the timer would not fire; it returns as soon as
  // the move is back with Player 1, and 20 seconds is just the limit.
  ASSERT_TRUE(QTest::qWaitFor([&] { return h.Match().ToMove() == engine::Player1; }, 20000));
  const std::vector<engine::TurnMade> two = game.TurnsMade();
  ASSERT_EQ(two.size(), 2U);
  EXPECT_EQ(two[0], (engine::TurnMade{false, 3, 4, engine::WhiteMark}));
  EXPECT_EQ(two[1].disc, engine::BlackMark);  // the computer's
  h.Trigger("menuUndoMove");
  // One undo takes back the computer's answer together with the person's move, two turns in all,
  // and one redo restores both.
  EXPECT_TRUE(game.TurnsMade().empty());
  h.Trigger("menuRedoMove");
  EXPECT_EQ(game.TurnsMade(), two);
  h.Trigger("menuUndoMove");
  h.ClickSquare(4, 3);  // another first move: the undone ones are gone
  // The computer may or may not have answered yet, so only the first turn is pinned down.
  ASSERT_GE(game.TurnsMade().size(), 1U);
  EXPECT_EQ(game.TurnsMade()[0], (engine::TurnMade{false, 4, 3, engine::WhiteMark}));
  h.Trigger("menuNewGame");
  EXPECT_TRUE(game.TurnsMade().empty());
}

TEST_F(SavedGames, AGameOfEverySizeComesBackTurnByTurn) {
  struct Case {
    const char* name;
    std::vector<const char*> setup;  // chosen before the first move
    int size;
    int turns;
  };
  const std::vector<Case> cases{
      {"8 x 8 to the end", {}, 8, 1000},
      {"8 x 8, Black for Player 1, Player 2 first",
       {"menuBlackForPlayer1", "menuPlayer2First"},
       8,
       1000},
      {"10 x 10, random opening", {"menuBoard10x10", "menuRandomOpening"}, 10, 1000},
      {"16 x 16, unfinished", {"menuBoard16x16"}, 16, 80},
      {"20 x 20, random opening, unfinished", {"menuBoard20x20", "menuRandomOpening"}, 20, 60},
  };
  // Each case takes the next seed, so the cases play different games that are still the same in
  // each run.
  uint32_t seed = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ModalCloser closer;  // the result box of a finished game
    WindowHarness h;
    h.Show();
    for (const char* item : c.setup) h.Trigger(item);
    h.Trigger("menuTwoPerson");
    // The record is taken before the first move, when its settings already describe the start, a
    // random opening included. Its moves are then filled from the clicks and not from the window.
    record::GameRecord expected = ui::RecordOf(h.Window().match());
    ASSERT_EQ(expected.settings.boardSize, c.size);
    ASSERT_EQ(expected.settings.player2, record::Person);
    expected.moves = PlayByClicks(h, expected.settings, c.turns, seed++);
    // This settles that the window and the record's rules agree on the game, so a difference
    // further down comes from saving or opening.
    ASSERT_EQ(AsMoves(h.Window().match().TurnsMade()), expected.moves);

    QString problem;
    ASSERT_TRUE(h.Window().SavedGames().SaveGameTo(Path("game.txt"), problem))
        << problem.toStdString();
    // The file is first read without a window, which tells a fault in writing from one in opening.
    const record::Checked<record::GameRecord> read =
        record::ReadGameFile(Path("game.txt").toStdString());
    ASSERT_TRUE(read.Ok()) << read.Error().Text();
    EXPECT_EQ(read.Value(), expected);

    // The second window gets none of the menu choices, so size, discs, first player and opening
    // must all come from the file.
    WindowHarness opened;
    opened.Show();
    ASSERT_TRUE(opened.Window().SavedGames().OpenGameFrom(Path("game.txt")));
    const engine::Match& a = h.Match();
    const engine::Match& b = opened.Match();
    EXPECT_EQ(opened.Window().match().TurnsMade(), h.Window().match().TurnsMade());
    EXPECT_EQ(b.Cells().Rows(), a.Cells().Rows());
    EXPECT_EQ(b.ToMove(), a.ToMove());
    EXPECT_EQ(b.Score(engine::Player1), a.Score(engine::Player1));
    EXPECT_EQ(b.Score(engine::Player2), a.Score(engine::Player2));
    EXPECT_EQ(b.Over(), a.Over());
    EXPECT_EQ(b.Disc(engine::Player1), a.Disc(engine::Player1));
    EXPECT_EQ(b.Disc(engine::Player2), a.Disc(engine::Player2));
    EXPECT_TRUE(b.Settings().twoPerson);
    // Taking the record again from the opened game closes the circle: saving it once more would
    // start from the same data.
    EXPECT_EQ(ui::RecordOf(opened.Window().match()), expected);
  }
}

TEST_F(SavedGames, AComputersGameOpensWithTheComputerInItsSeat) {
  WindowHarness h;
  h.Show();
  h.Trigger("menuSkillIdiot");
  h.ComputerReplyTimer()->setInterval(1);
  h.ClickSquare(3, 4);
  ASSERT_TRUE(QTest::qWaitFor([&] { return h.Match().ToMove() == engine::Player1; }, 20000));
  QString problem;
  ASSERT_TRUE(h.Window().SavedGames().SaveGameTo(Path("computer.txt"), problem));

  WindowHarness opened;
  opened.Show();
  // Opening replays the saved moves through the match, which could sound cues or switch the sound
  // back on; the checks below rule out both.
  opened.Trigger("menuSound");  // off: the replay must leave it as it found it
  ASSERT_TRUE(opened.Window().SavedGames().OpenGameFrom(Path("computer.txt")));
  EXPECT_EQ(opened.Window().match().TurnsMade(), h.Window().match().TurnsMade());
  EXPECT_EQ(opened.Match().Cells().Rows(), h.Match().Cells().Rows());
  EXPECT_FALSE(opened.Match().Settings().twoPerson);
  // The skill travels with the game and is restored in the menu, while the sound is a setting of
  // the window and stays as it was.
  EXPECT_TRUE(opened.Action("menuSkillIdiot")->isChecked());
  EXPECT_FALSE(opened.Action("menuSound")->isChecked());
  EXPECT_TRUE(opened.Cues().empty());  // replayed silently
  EXPECT_EQ(opened.Match().ToMove(), engine::Player1);
}

TEST_F(SavedGames, ABadFileIsRefusedNamingItsLineAndTheGameIsKept) {
  // A good file to spoil.
  std::string good;
  {
    WindowHarness h;
    h.Trigger("menuTwoPerson");
    h.ClickSquare(3, 4);
    h.ClickSquare(3, 3);
    QString problem;
    ASSERT_TRUE(h.Window().SavedGames().SaveGameTo(Path("good.txt"), problem));
    QFile file(Path("good.txt"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    good = file.readAll().toStdString();
  }
  const auto replaced = [&](const std::string& from, const std::string& to) {
    std::string text = good;
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    // Replacing at npos would throw, so a text that isn't found is reported by the check above and
    // the good file comes back unchanged.
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
  };
  struct Case {
    const char* name;
    std::string text;
    const char* message;  // the start of the error the box shows
  };
  const std::vector<Case> cases{
      {"not a game", "hello\n", "line 1: not a Tavolen saved game"},
      {"an illegal move", replaced("2 Black C3", "2 Black A1"),
       "line 10: A1 is not a legal move for Black"},
      {"truncated", good.substr(0, good.find("2 Black")), "line 10: the file ends"},
      {"binary", std::string("Tavolen saved game, version 1\nBoard: 8x8\n\0\1\2", 44),
       "line 3: the file holds a byte that is not text"},
      {"a board the game does not offer", replaced("Board: 8x8", "Board: 13x13"),
       "line 2: the board size"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The size is passed along so that the zero byte in the binary case reaches the file instead
    // of ending the text.
    ExpectRefusedAndGameKept(QByteArray(c.text.data(), static_cast<qsizetype>(c.text.size())),
                             {QString::fromLatin1(c.message)});
  }
}

TEST_F(SavedGames, An8x8GameComesBackFromItsMoveListTurnByTurn) {
  struct Case {
    const char* name;
    std::vector<const char*> setup;  // chosen before the first move, in both windows
    int turns;
  };
  const std::vector<Case> cases{
      {"White opens, to the end", {}, 1000},
      {"Black opens: written mirrored", {"menuBlackForPlayer1"}, 1000},
      {"Player 2 first, unfinished", {"menuPlayer2First"}, 23},
  };
  uint32_t seed = 100;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ModalCloser closer;  // the result box of a finished game
    WindowHarness h;
    h.Show();
    for (const char* item : c.setup) h.Trigger(item);
    h.Trigger("menuTwoPerson");
    const record::GameRecord start = ui::RecordOf(h.Window().match());
    const std::vector<record::Move> made = PlayByClicks(h, start.settings, c.turns, seed++);
    ASSERT_FALSE(made.empty());

    QString problem;
    ASSERT_TRUE(
        h.Window().SavedGames().SaveGameTo(Path("game.txt"), problem, ui::SavedGameForm::MoveList))
        << problem.toStdString();
    QFile file(Path("game.txt"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    // The list is bare pairs of letter and digit, such as "d3c5", ended by one newline. It has no
    // place for a pass, a colour or a setting, so passes have to be worked out again on opening.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^([a-h][1-8])+\n$"))
                    .match(QString::fromLatin1(text))
                    .hasMatch())
        << text.toStdString();

    WindowHarness opened;
    opened.Show();
    // Unlike a full saved game, the move list doesn't say who opens or with which colour, so the
    // second window is given the same choices first.
    for (const char* item : c.setup) opened.Trigger(item);
    opened.Trigger("menuTwoPerson");
    ASSERT_TRUE(opened.Window().SavedGames().OpenGameFrom(Path("game.txt")));
    // The closer serves both windows, and result boxes of finished games are welcome. Only a box
    // titled "Open Game" would mean that opening had something to report.
    for (const ModalCloser::Box& box : closer.Boxes()) {
      EXPECT_NE(box.title, QStringLiteral("Open Game")) << box.text.toStdString();
    }
    // Move by move: every position of the opened game is the played one's.
    const auto played = record::ReplayPositions(ui::RecordOf(h.Window().match()));
    const auto reopened = record::ReplayPositions(ui::RecordOf(opened.Window().match()));
    ASSERT_TRUE(played.Ok() && reopened.Ok());
    EXPECT_EQ(reopened.Value(), played.Value());
    EXPECT_EQ(opened.Window().match().TurnsMade(), h.Window().match().TurnsMade());
    EXPECT_EQ(opened.Match().Cells().Rows(), h.Match().Cells().Rows());
    EXPECT_EQ(opened.Match().ToMove(), h.Match().ToMove());
    EXPECT_EQ(opened.Match().Over(), h.Match().Over());
  }
}

TEST_F(SavedGames, AGameTheMoveListCannotHoldIsRefusedAndLeavesNoFile) {
  const std::vector<std::pair<const char*, std::vector<const char*>>> cases{
      {"10 x 10", {"menuBoard10x10"}},
      {"20 x 20", {"menuBoard20x20"}},
  };
  for (const auto& [name, setup] : cases) {
    SCOPED_TRACE(name);
    WindowHarness h;
    for (const char* item : setup) h.Trigger(item);
    h.Trigger("menuTwoPerson");
    h.ClickSquare(4, 5);
    QString problem;
    EXPECT_FALSE(
        h.Window().SavedGames().SaveGameTo(Path("list.txt"), problem, ui::SavedGameForm::MoveList));
    EXPECT_TRUE(problem.contains(QStringLiteral("8x8 games only"))) << problem.toStdString();
    // A refusal must not leave an empty or half-written file behind under the name chosen.
    EXPECT_FALSE(QFileInfo::exists(Path("list.txt")));
  }
}

TEST_F(SavedGames, ABadMoveListIsRefusedNamingItsMoveAndTheGameIsKept) {
  struct Case {
    const char* name;
    const char* text;
    const char* message;
  };
  // Errors here count moves and not lines: in "f5d6a1" the third square turns no disc. "F5F5" gets
  // past its first move, which shows that capitals are read, and fails on the second because the
  // square is taken.
  const std::vector<Case> cases{
      {"an illegal move", "f5d6a1\n", "move 3: a1 is not a legal move"},
      {"a square off the board", "f5 d6 z9", "move 3: \"z9\" is not a square of the 8x8 board"},
      {"a square played twice", "F5F5", "move 2:"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Both parts must be in the same box: what the file was taken for, and the move at which
    // reading it stopped.
    ExpectRefusedAndGameKept(
        QByteArray(c.text), {QStringLiteral("is not a move list"), QString::fromLatin1(c.message)});
  }
}

TEST_F(SavedGames, AFileThatCannotBeWrittenSaysWhy) {
  WindowHarness h;
  QString problem;
  // A folder can't be opened for writing as a file, which makes the failure certain without
  // changing any permissions.
  EXPECT_FALSE(h.Window().SavedGames().SaveGameTo(dir_.path(), problem));  // a folder, not a file
  EXPECT_FALSE(problem.isEmpty());
}

}  // namespace
