// SPDX-License-Identifier: GPL-3.0-or-later
// An opened game in the window: undo, redo and the Move List as in the game played, files
// that cannot be read, message boxes in plain text, and the Save dialog's folder and suffix.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

#include "WindowTestSupport.h"
#include "ui/Language.h"
#include "ui/MoveListWindow.h"

namespace {

using window_tests::Observe;
using window_tests::WindowHarness;

// Answers the modal windows as they come, one handler each in turn, each called once the
// window shows; a handler returns at once and lets the window close later (queued), so
// that a box the window opens in its turn is met by the next handler. What each message box
// said, and in what format, is kept.
class ModalScript {
 public:
  using Handler = std::function<void(QWidget*)>;
  explicit ModalScript(std::vector<Handler> handlers) : handlers_(std::move(handlers)) {
    QObject::connect(&timer_, &QTimer::timeout, [this] { Look(); });
    timer_.start(10);
  }
  struct Box {
    QString text;
    Qt::TextFormat format;
  };
  const std::vector<Box>& Boxes() const { return boxes_; }
  size_t Handled() const { return next_; }

 private:
  void Look() {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || !modal->isVisible()) return;
    if (modal == last_) {
      // A window its handler should have closed: the test fails rather than waits for ever.
      if (since_.elapsed() > 5000) {
        ADD_FAILURE() << "a " << modal->metaObject()->className() << " stayed open";
        QMetaObject::invokeMethod(modal, "reject", Qt::QueuedConnection);
        since_.restart();
      }
      return;
    }
    last_ = modal;
    since_.restart();
    if (auto* box = qobject_cast<QMessageBox*>(modal))
      boxes_.push_back({box->text(), box->textFormat()});
    if (next_ < handlers_.size()) {
      handlers_[next_++](modal);
    } else {
      QMetaObject::invokeMethod(modal, "reject", Qt::QueuedConnection);
    }
  }

  std::vector<Handler> handlers_;
  size_t next_ = 0;
  QWidget* last_ = nullptr;
  QElapsedTimer since_;
  std::vector<Box> boxes_;
  QTimer timer_;
};

// Types the file name `name` into Qt's own file dialog, in `folder` if given (else where it
// stands), picks the filter `filter` as a user would (none: the one shown), and presses
// Return. A bare name: a path typed whole makes the dialog select, and Return then open, the
// folders it names as their entries load.
ModalScript::Handler TypeInFileDialog(const QString& name, const QString& filter = {},
                                      const QString& folder = {}) {
  return [name, filter, folder](QWidget* modal) {
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    ASSERT_NE(dialog, nullptr) << modal->metaObject()->className();
    if (!folder.isEmpty()) dialog->setDirectory(folder);
    if (!filter.isEmpty()) {
      auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
      ASSERT_NE(types, nullptr);
      const int index = types->findText(filter);
      ASSERT_GE(index, 0);
      // By keys, as a user would: each step down activates the type it reaches.
      while (types->currentIndex() < index) QTest::keyClick(types, Qt::Key_Down);
      ASSERT_EQ(types->currentIndex(), index);
    }
    auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(edit, nullptr);
    edit->clear();
    QTest::keyClicks(edit, name);
    QTimer::singleShot(0, edit, [edit] { QTest::keyClick(edit, Qt::Key_Return); });
  };
}

ModalScript::Handler Answer(QMessageBox::StandardButton button) {
  return [button](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    ASSERT_NE(box, nullptr) << modal->metaObject()->className();
    QTimer::singleShot(0, box, [box, button] { box->button(button)->click(); });
  };
}

ModalScript::Handler Cancel() {
  return [](QWidget* modal) { QMetaObject::invokeMethod(modal, "reject", Qt::QueuedConnection); };
}

void RunUntil(const std::function<bool()>& done) {
  ASSERT_TRUE(QTest::qWaitFor(done, 10000));
}

class OpenedGame : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
  QString Path(const QString& name) const { return dir_.filePath(name); }
  QByteArray Read(const QString& name) const {
    QFile file(Path(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  void Write(const QString& name, const QByteArray& bytes) const {
    QFile file(Path(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
  }

  // Three moves of Player 1 against Expert, each answered: six turns.
  static void PlaySixTurns(WindowHarness& h) {
    h.Trigger("menuSkillExpert");
    h.ComputerReplyTimer()->setInterval(1);
    for (int i = 0; i < 3; ++i) {
      const auto legal = h.Match().Now().LegalSquares();
      ASSERT_FALSE(legal.empty());
      h.ClickSquare(legal.front().row, legal.front().col);
      RunUntil([&] { return h.Match().ToMove() == engine::Player1; });
    }
    ASSERT_EQ(h.Match().TurnsMade().size(), 6U);
  }

  QTemporaryDir dir_;
};

TEST_F(OpenedGame, UndoAndRedoGoAsInTheGamePlayedAndTheComputerDoesNotPlayAgain) {
  WindowHarness played;
  played.Show();
  PlaySixTurns(played);
  QString problem;
  ASSERT_TRUE(played.Window().SavedGames().SaveGameTo(Path("six.txt"), problem))
      << problem.toStdString();

  WindowHarness opened;
  opened.Show();
  opened.ComputerReplyTimer()->setInterval(1);
  ASSERT_TRUE(opened.Window().SavedGames().OpenGameFrom(Path("six.txt")));
  EXPECT_EQ(Observe(opened), Observe(played));
  EXPECT_TRUE(opened.Action("menuUndoMove")->isEnabled());
  EXPECT_FALSE(opened.Action("menuRedoMove")->isEnabled());

  for (int step = 1; step <= 3; ++step) {
    SCOPED_TRACE("undo " + std::to_string(step));
    played.Trigger("menuUndoMove");
    opened.Trigger("menuUndoMove");
    // The person's move and the computer's answer to it are gone, and stay gone.
    EXPECT_EQ(opened.Match().TurnsMade().size(), static_cast<size_t>(6 - 2 * step));
    EXPECT_FALSE(opened.ComputerReplyTimer()->isActive());
    QTest::qWait(50);
    EXPECT_EQ(opened.Match().TurnsMade().size(), static_cast<size_t>(6 - 2 * step));
    EXPECT_TRUE(opened.Action("menuRedoMove")->isEnabled());
    EXPECT_EQ(Observe(opened), Observe(played));
  }
  for (int step = 1; step <= 3; ++step) {
    SCOPED_TRACE("redo " + std::to_string(step));
    played.Trigger("menuRedoMove");
    opened.Trigger("menuRedoMove");
    EXPECT_EQ(opened.Match().TurnsMade().size(), static_cast<size_t>(2 * step));
    EXPECT_EQ(Observe(opened), Observe(played));
  }
  EXPECT_EQ(opened.Cues(), std::vector<std::string>{});
  EXPECT_EQ(opened.Beeps(), 0);
}

TEST_F(OpenedGame, MasterToMoveAnswersAsAfterAMoveOfPlayer1s) {
  Write(QStringLiteral("master.txt"),
        "Tavolen saved game, version 1\nBoard: 8x8\nOpening: modern\nFirst: Player 1\n"
        "Player 1 colour: White\nPlayer 1: person\nPlayer 2: Master Computer\n\n"
        "1 White D3\n\nResult: unfinished\n");
  WindowHarness h;
  h.Show();
  h.ComputerReplyTimer()->setInterval(1);
  ASSERT_TRUE(h.Window().SavedGames().OpenGameFrom(Path(QStringLiteral("master.txt"))));
  EXPECT_TRUE(h.Action("menuSkillMaster")->isChecked());
  EXPECT_TRUE(h.ComputerReplyTimer()->isActive());
  RunUntil([&] { return h.Match().TurnsMade().size() == 2; });
  EXPECT_EQ(h.Match().ToMove(), engine::Player1);
  // Back to before White's move, with nothing to come.
  h.Trigger("menuUndoMove");
  EXPECT_TRUE(h.Match().TurnsMade().empty());
  QTest::qWait(100);
  EXPECT_TRUE(h.Match().TurnsMade().empty());
  EXPECT_FALSE(h.Match().ComputerThinking());
}

TEST_F(OpenedGame, TheMoveListGoesToATurnAsInTheGamePlayed) {
  WindowHarness played;
  played.Show();
  PlaySixTurns(played);
  QString problem;
  ASSERT_TRUE(played.Window().SavedGames().SaveGameTo(Path("six.txt"), problem));
  WindowHarness opened;
  opened.Show();
  opened.ComputerReplyTimer()->setInterval(1);
  ASSERT_TRUE(opened.Window().SavedGames().OpenGameFrom(Path("six.txt")));
  for (WindowHarness* h : {&played, &opened}) h->Trigger("menuShowMoveList");
  ui::MoveListWindow& list = *opened.Window().MoveListSide().MoveList();
  ASSERT_EQ(list.Lines().size(), 6);
  EXPECT_EQ(list.Lines(), played.Window().MoveListSide().MoveList()->Lines());

  // Undo and redo reach the positions before Player 1's moves: a line of the computer's
  // goes there, one of Player 1's to the position after the answer to it. Nothing is played
  // or forgotten from there.
  const std::vector<std::pair<int, size_t>> steps{{1, 2}, {2, 4}, {0, 2}, {5, 6}, {3, 4}};
  for (const auto& [line, turns] : steps) {
    SCOPED_TRACE(line);
    played.Window().MoveListSide().MoveList()->ChooseLine(line);
    list.ChooseLine(line);
    QTest::qWait(50);
    EXPECT_EQ(opened.Match().TurnsMade().size(), turns);
    EXPECT_EQ(opened.Match().ToMove(), engine::Player1);
    EXPECT_EQ(list.Lines(), played.Window().MoveListSide().MoveList()->Lines());
    EXPECT_EQ(list.Lines().size(), 6);
    EXPECT_EQ(list.SelectedLine(), played.Window().MoveListSide().MoveList()->SelectedLine());
    EXPECT_EQ(Observe(opened), Observe(played));
  }
  EXPECT_EQ(list.SelectedLine(), 3);
}

TEST_F(OpenedGame, AFileThatCannotBeReadIsAMessageAndTheGameIsKept) {
  // /proc/self/mem opens as a file and fails every read with EIO, as a failing disk would.
  ASSERT_TRUE(QFile::link(QStringLiteral("/proc/self/mem"), Path("unreadable.txt")));
  // 60 MB, most of it a hole.
  Write("long.txt", "Tavolen saved game, version 1\n");
  ASSERT_TRUE(QFile(Path("long.txt")).resize(60'000'000));
  struct Case {
    const char* file;
    const char* said;
  };
  const std::vector<Case> cases{
      {"unreadable.txt", "could not be opened:\nthe file could not be read"},
      {"long.txt", "could not be opened:\nthe file is longer than 1048576 bytes"},
      {"missing.txt", "could not be opened:\nit is not a file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    WindowHarness h;
    h.Show();
    h.ClickSquare(3, 4);
    const window_tests::ObservedMatch before = Observe(h);
    ModalScript script({});
    EXPECT_FALSE(h.Window().SavedGames().OpenGameFrom(Path(QString::fromLatin1(c.file))));
    ASSERT_EQ(script.Boxes().size(), 1U);
    const QString text = script.Boxes()[0].text;
    EXPECT_TRUE(text.contains(QString::fromLatin1(c.said))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("line "))) << text.toStdString();
    EXPECT_EQ(Observe(h), before);
  }
}

TEST_F(OpenedGame, WhyAFileIsRefusedIsSaidInTheLanguageAndInEnglishAsWritten) {
  // Player 1 (White) opens; A1 is no legal first move, and f5 twice is no move list.
  Write("illegal.txt",
        "Tavolen saved game, version 1\nBoard: 8x8\nOpening: modern\nFirst: Player 1\n"
        "Player 1 colour: White\nPlayer 1: person\nPlayer 2: Poor Computer\n\n"
        "1 White A1\n\nResult: unfinished\n");
  Write("list.txt", "f5f5\n");
  Write("turn.txt",
        "Tavolen saved game, version 1\nBoard: 8x8\nOpening: modern\nFirst: Player 1\n"
        "Player 1 colour: White\nPlayer 1: person\nPlayer 2: Poor Computer\n\n"
        "1 Black F5\n\nResult: unfinished\n");
  struct Case {
    QString language;
    const char* file;
    const char* frame;  // how the window frames the reason, in English
    std::string reason;
  };
  const char* game = "%1 is not a game Tavolen can open:\n%2";
  const char* list = "%1 is not a move list Tavolen can open:\n%2";
  const std::vector<Case> cases{
      {"", "illegal.txt", game, "line 9: A1 is not a legal move for White"},
      {"C", "illegal.txt", game, "line 9: A1 is not a legal move for White"},
      {"", "list.txt", list, "move 2: f5 is not a legal move for Black"},
      {"de", "illegal.txt", game, "Zeile 9: A1 ist kein gültiger Zug für Weiß"},
      {"de", "list.txt", list, "Zug 2: f5 ist kein gültiger Zug für Schwarz"},
      {"", "turn.txt", game, "line 9: it is White's turn, not Black's"},
      {"de", "turn.txt", game, "Zeile 9: Weiß ist am Zug, nicht Schwarz"},
      {"ja", "turn.txt", game, "9 行目：黒ではなく白の番です"},
      {"ar", "illegal.txt", game, "السطر 9: A1 ليست نقلة صحيحة للون الأبيض"},
  };
  const auto english = qScopeGuard([] { ui::UseLanguage(QString()); });
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language.toStdString() + " " + c.file);
    ui::UseLanguage(ui::ChosenLanguage({c.language}, ui::TranslatedLanguages()));
    WindowHarness h;
    h.Show();
    ModalScript script({});
    const QString path = Path(QString::fromLatin1(c.file));
    EXPECT_FALSE(h.Window().SavedGames().OpenGameFrom(path));
    ASSERT_EQ(script.Boxes().size(), 1U);
    const QString frame = QCoreApplication::translate("ui::GameWindow", c.frame);
    EXPECT_EQ(script.Boxes()[0].text.toStdString(),
              frame.arg(path, QString::fromStdString(c.reason)).toStdString());
  }
}

TEST_F(OpenedGame, MessageBoxesShowFileNamesAndTheirTextAsPlainText) {
  // "<h1>X</h1>.txt": the file "h1>.txt" in the folder "<h1>X<".
  ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("<h1>X<")));
  const QString name = QStringLiteral("<h1>X</h1>.txt");
  Write(name, "Tavolen saved game, version 1\nBoard: <b>8</b>\n");
  WindowHarness h;
  h.Show();
  {
    ModalScript script({});
    EXPECT_FALSE(h.Window().SavedGames().OpenGameFrom(Path(name)));
    ASSERT_EQ(script.Boxes().size(), 1U);
    EXPECT_EQ(script.Boxes()[0].format, Qt::PlainText);
    EXPECT_TRUE(script.Boxes()[0].text.contains(name));
    EXPECT_TRUE(script.Boxes()[0].text.contains(QStringLiteral("\"<b>8</b>\" is not a board")))
        << script.Boxes()[0].text.toStdString();
  }
  {
    // A game the move list cannot hold (a random opening of paired rows): the box says why.
    Write(QStringLiteral("rows.txt"),
          "Tavolen saved game, version 1\nBoard: 8x8\nOpening: random BBWW\nFirst: Player 1\n"
          "Player 1 colour: White\nPlayer 1: person\nPlayer 2: Poor Computer\n\n"
          "Result: unfinished\n");
    ASSERT_TRUE(h.Window().SavedGames().OpenGameFrom(Path(QStringLiteral("rows.txt"))));
    ModalScript script({TypeInFileDialog(
        QStringLiteral("list"), QStringLiteral("Move lists of 8x8 games (*.txt)"), dir_.path())});
    h.Trigger("menuSaveGame");
    ASSERT_EQ(script.Boxes().size(), 1U);
    EXPECT_EQ(script.Boxes()[0].format, Qt::PlainText);
    EXPECT_TRUE(script.Boxes()[0].text.contains(QStringLiteral("The game could not be saved")))
        << script.Boxes()[0].text.toStdString();
    EXPECT_FALSE(QFile::exists(Path(QStringLiteral("list.txt"))));
  }
}

// The Save dialog starts in the documents folder, else home, then in the folder used last;
// a name typed without a suffix gets the one its file type names, and a file of the name
// with that suffix is replaced only after the dialog's question.
TEST_F(OpenedGame, TheSaveDialogsFolderSuffixAndQuestionBeforeReplacing) {
  const QByteArray home = qgetenv("HOME");
  const QByteArray config = qgetenv("XDG_CONFIG_HOME");
  qputenv("HOME", dir_.path().toLocal8Bit());
  qputenv("XDG_CONFIG_HOME", Path(QStringLiteral("config")).toLocal8Bit());
  const auto restore = qScopeGuard([&] {
    qputenv("HOME", home);
    qputenv("XDG_CONFIG_HOME", config);
  });
  WindowHarness h;
  h.Show();
  h.ClickSquare(3, 4);
  EXPECT_EQ(QDir(h.Window().SavedGames().SavedGamesFolder()), QDir(dir_.path()));
  ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("Documents")));
  EXPECT_EQ(QDir(h.Window().SavedGames().SavedGamesFolder()),
            QDir(Path(QStringLiteral("Documents"))));

  QString startedIn;
  const auto noteFolder = [&startedIn](QWidget* modal) {
    if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
      startedIn = dialog->directory().absolutePath();
    }
  };
  const auto then = [](auto first, auto second) {
    return [first, second](QWidget* modal) {
      first(modal);
      second(modal);
    };
  };
  ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("games")));
  const QString games = Path(QStringLiteral("games"));
  {
    ModalScript script(
        {then(noteFolder, TypeInFileDialog(QStringLiteral("first"), QString(), games))});
    h.Trigger("menuSaveGame");
    EXPECT_EQ(script.Handled(), 1U);
  }
  EXPECT_EQ(QDir(startedIn), QDir(Path(QStringLiteral("Documents"))));
  const QByteArray first = Read(QStringLiteral("games/first.txt"));
  EXPECT_TRUE(first.startsWith("Tavolen saved game, version 1\n")) << first.toStdString();
  EXPECT_FALSE(QFile::exists(games + QStringLiteral("/first")));

  // Next time in the folder used; the move list's type gets its own suffix.
  {
    ModalScript script(
        {then(noteFolder, TypeInFileDialog(QStringLiteral("list"),
                                           QStringLiteral("Move lists of 8x8 games (*.txt)")))});
    h.Trigger("menuSaveGame");
  }
  EXPECT_EQ(QDir(startedIn), QDir(games));
  EXPECT_EQ(Read(QStringLiteral("games/list.txt")).left(2), QByteArray("d3"));
  // All files: a name is taken as it is typed.
  {
    ModalScript script(
        {TypeInFileDialog(QStringLiteral("as-typed"), QStringLiteral("All files (*)"))});
    h.Trigger("menuSaveGame");
  }
  EXPECT_TRUE(Read(QStringLiteral("games/as-typed")).startsWith("Tavolen saved game"));
  EXPECT_FALSE(QFile::exists(games + QStringLiteral("/as-typed.txt")));
  // A name with a suffix of its own keeps it.
  {
    ModalScript script({TypeInFileDialog(QStringLiteral("notes.v2"))});
    h.Trigger("menuSaveGame");
  }
  EXPECT_TRUE(Read(QStringLiteral("games/notes.v2")).startsWith("Tavolen saved game"));

  // "first" again: first.txt exists, so the dialog asks; No keeps the file, Yes replaces it.
  Write(QStringLiteral("games/first.txt"), "kept\n");
  {
    ModalScript script(
        {TypeInFileDialog(QStringLiteral("first")), Answer(QMessageBox::No), Cancel()});
    h.Trigger("menuSaveGame");
    EXPECT_EQ(script.Handled(), 3U);
    ASSERT_GE(script.Boxes().size(), 1U);
    EXPECT_TRUE(script.Boxes()[0].text.contains(QStringLiteral("first.txt")))
        << script.Boxes()[0].text.toStdString();
  }
  EXPECT_EQ(Read(QStringLiteral("games/first.txt")), QByteArray("kept\n"));
  {
    ModalScript script({TypeInFileDialog(QStringLiteral("first")), Answer(QMessageBox::Yes)});
    h.Trigger("menuSaveGame");
    EXPECT_EQ(script.Handled(), 2U);
  }
  EXPECT_EQ(Read(QStringLiteral("games/first.txt")), first);
}

}  // namespace
