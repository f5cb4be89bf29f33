// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the How to Play window: it opens beside the game, says everything, links soundly.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <map>
#include <memory>

#include "ui/help/BesideWindow.h"
#include "ui/help/HowToPlay.h"

namespace {

QTextBrowser* TextOf(QWidget* window) {
  return window->findChild<QTextBrowser*>(QStringLiteral("howToPlayText"));
}

// Deletes what was closed with WA_DeleteOnClose.
void Settle() {
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCoreApplication::processEvents();
}

TEST(HowToPlay, OpensBesideTheGameOnceAndClosesByButtonOrEscape) {
  QWidget game;
  game.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&game));
  QPointer<QWidget> window = help::ShowHowToPlay(&game);
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
  EXPECT_EQ(window->windowTitle(), QStringLiteral("How to Play"));
  EXPECT_TRUE(window->isVisible());
  // Not modal: the game's computer goes on answering while the window is open.
  EXPECT_FALSE(window->isModal());
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  EXPECT_EQ(window->parentWidget(), &game);
  // Asked again, the same window comes forward; a child of the game finds it too.
  QWidget child(&game);
  EXPECT_EQ(help::ShowHowToPlay(&game), window.data());
  EXPECT_EQ(help::ShowHowToPlay(&child), window.data());

  auto* close = window->findChild<QPushButton*>(QStringLiteral("howToPlayClose"));
  ASSERT_NE(close, nullptr);
  QTest::mouseClick(close, Qt::LeftButton);
  Settle();
  EXPECT_TRUE(window.isNull());

  window = help::ShowHowToPlay(&game);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
  QTest::keyClick(window, Qt::Key_Escape);
  Settle();
  EXPECT_TRUE(window.isNull());
}

TEST(HowToPlayPlace, BesideTheWindowRightElseLeftElseWhereItCoversLeast) {
  const QRect screen(0, 0, 1280, 720);
  const QSize help(500, 400);
  struct Case {
    const char* name;
    QRect owner;
    QPoint expected;
  };
  const std::vector<Case> cases{
      {"room on the right", {100, 50, 260, 420}, {368, 50}},
      {"exactly room on the right", {0, 0, 772, 420}, {780, 0}},
      {"a pixel short on the right: left", {520, 80, 253, 420}, {12, 80}},
      {"no room on the right: left", {900, 80, 260, 420}, {392, 80}},
      {"exactly room on the left", {508, 10, 300, 420}, {0, 10}},
      {"no room either side, more on the right", {200, 10, 700, 420}, {780, 10}},
      {"no room either side, more on the left", {400, 10, 800, 420}, {0, 10}},
      {"owner low on the screen: the top moves up", {100, 500, 260, 420}, {368, 320}},
      {"owner above the screen's top", {100, -40, 260, 420}, {368, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QPoint place = help::PlaceBeside(c.owner, help, screen);
    EXPECT_EQ(place, c.expected);
    const QRect shown(place, help);
    EXPECT_TRUE(screen.contains(shown));
    // Beside whenever a side has room: the two frames do not meet.
    if (c.owner.right() + help::BesideGap + help.width() < screen.right() + 1 ||
        c.owner.left() - help::BesideGap - help.width() >= screen.left()) {
      EXPECT_FALSE(shown.intersects(c.owner));
    }
  }
  // On a screen on which it cannot fit, it starts at the screen's left and top.
  EXPECT_EQ(help::PlaceBeside({10, 10, 100, 100}, {2000, 900}, screen), QPoint(0, 0));
}

// On the offscreen platform's screen, and again on a wider one (CTest) where both sides of a
// small game window have room: the window opens beside the game where it can, never over it.
TEST(HowToPlay, OpensBesideTheGameWhereTheScreenHasRoom) {
  QWidget game;
  game.setWindowFlags(Qt::Window);
  game.resize(250, 390);
  const QRect available = game.screen()->availableGeometry();
  for (const int x : {available.left() + 20, available.right() - 300}) {
    SCOPED_TRACE(x);
    game.move(x, available.top() + 30);
    game.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&game));
    QPointer<QWidget> window = help::ShowHowToPlay(&game);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    const QRect shown = window->frameGeometry();
    const QRect owner = game.frameGeometry();
    EXPECT_EQ(shown.topLeft(), help::PlaceBeside(owner, shown.size(), available));
    EXPECT_TRUE(available.contains(shown));
    const bool roomRight = owner.right() + help::BesideGap + shown.width() <= available.right();
    const bool roomLeft = owner.left() - help::BesideGap - shown.width() >= available.left();
    if (roomRight) {
      EXPECT_GT(shown.left(), owner.right());
    } else if (roomLeft) {
      EXPECT_LT(shown.right(), owner.left());
    }
    if (roomRight || roomLeft) {
      EXPECT_FALSE(shown.intersects(owner));
    }
    window->close();
    Settle();
  }
}

TEST(HowToPlay, GoesWithTheGameWindow) {
  auto game = std::make_unique<QWidget>();
  game->show();
  QPointer<QWidget> window = help::ShowHowToPlay(game.get());
  game.reset();
  EXPECT_TRUE(window.isNull());
  // Without a game window it still opens, on its own.
  QPointer<QWidget> alone = help::ShowHowToPlay(nullptr);
  ASSERT_NE(alone, nullptr);
  EXPECT_FALSE(TextOf(alone)->toPlainText().isEmpty());
  alone->close();
  Settle();
  EXPECT_TRUE(alone.isNull());
}

TEST(HowToPlay, NamesEverySkillAidAndMenu) {
  QWidget game;
  QWidget* window = help::ShowHowToPlay(&game);
  const QString text = TextOf(window)->toPlainText();
  const std::vector<const char*> names{
      // the skills, strongest first
      "Master Computer", "Expert Computer", "Good Computer", "Fair Computer", "Poor Computer",
      "Idiot Computer",
      // the aids
      "Undo Move", "Redo Move", "Hint", "Show Legal Moves", "Mark Last Move", "Pass Automatically",
      "Sound", "Window Size", "Board Look", "Stone", "Classic Green", "High Contrast",
      // the rules' own words and the menus they live in
      "< Pass >", "Player 2 = Human", "Game menu", "Options menu", "8 x 8", "20 x 20"};
  for (const char* name : names) {
    EXPECT_TRUE(text.contains(QString::fromLatin1(name))) << name;
  }
  // In order of strength.
  EXPECT_LT(text.indexOf(QStringLiteral("Master Computer")),
            text.indexOf(QStringLiteral("Expert Computer")));
  EXPECT_LT(text.indexOf(QStringLiteral("Poor Computer")),
            text.indexOf(QStringLiteral("Idiot Computer")));
  window->close();
  Settle();
}

// The key table of the page: each row's first cell (the keys) to its second (what they do).
std::map<QString, QString> KeyTable(QTextDocument& page) {
  std::map<QString, QString> keys;
  for (QTextFrame* frame : page.rootFrame()->childFrames()) {
    auto* table = qobject_cast<QTextTable*>(frame);
    if (table == nullptr || table->columns() != 2) continue;
    for (int row = 0; row < table->rows(); ++row) {
      auto read = [&](int column) {
        const QTextTableCell cell = table->cellAt(row, column);
        QTextCursor cursor = cell.firstCursorPosition();
        cursor.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
        return cursor.selectedText().simplified();
      };
      keys[read(0)] = read(1);
    }
  }
  return keys;
}

TEST(HowToPlay, TellsWhatEveryKeyDoes) {
  QWidget game;
  QWidget* window = help::ShowHowToPlay(&game);
  const std::map<QString, QString> keys = KeyTable(*TextOf(window)->document());
  const std::map<QString, QString> expected{
      {"Arrow keys", "show the cursor square on the board, then move it"},
      {"Home, End", "move the cursor to the start or the end of its row"},
      {"Enter, Return, Space", "play the cursor's square"},
      {"Ctrl++, Ctrl+-, Ctrl+0", "a larger window, a smaller one, the normal size"},
      {"Ctrl+N", "New Game"},
      {"Ctrl+Z", "Undo Move"},
      {"Ctrl+Shift+Z", "Redo Move"},
      {"Ctrl+H", "Hint"},
      {"Ctrl+L", "Show Legal Moves"},
      {"Ctrl+M", "Mark Last Move"},
      {"Ctrl+S, Ctrl+O", "Save Game, Open Game"},
      {"F1", "this window"},
      {"Ctrl+Q", "Quit"},
      {"Alt and a letter", "open a menu by its underlined letter"},
      {"Escape", "close the menu and give the keys back to the board"},
  };
  EXPECT_EQ(keys, expected);
  window->close();
  Settle();
}

TEST(HowToPlay, EveryLinkLeadsToASectionOfThePage) {
  QTextDocument page;
  page.setHtml(help::HowToPlayPage());
  ASSERT_FALSE(page.isEmpty());
  QStringList links;
  QSet<QString> anchors;
  for (QTextBlock block = page.begin(); block.isValid(); block = block.next()) {
    for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
      const QTextCharFormat format = fragment.fragment().charFormat();
      if (!format.anchorHref().isEmpty()) links.append(format.anchorHref());
      for (const QString& name : format.anchorNames()) anchors.insert(name);
    }
  }
  EXPECT_EQ(links, (QStringList{"#rules", "#skills", "#aids", "#keys"}));
  for (const QString& link : links) {
    EXPECT_TRUE(anchors.contains(link.mid(1))) << link.toStdString();
  }

  // Followed in the window, a link moves to its section and leaves the page as it was.
  QWidget game;
  QWidget* window = help::ShowHowToPlay(&game);
  QTextBrowser* text = TextOf(window);
  const QString before = text->toPlainText();
  text->setSource(QUrl(QStringLiteral("#keys")));
  EXPECT_EQ(text->toPlainText(), before);
  window->close();
  Settle();
}

}  // namespace
