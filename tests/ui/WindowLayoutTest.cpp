// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the window's frame and layout: size, place, controls, colours, fonts, stacking.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QLabel>
#include <QMenuBar>
#include <QTest>

#include "WindowTestSupport.h"

namespace {

using window_tests::WindowHarness;

// A twip is 1/1440 inch, so at 96 dots per inch one pixel is 1440 / 96 = 15 twips.
constexpr int TwipsPerPixel = 15;
// Each of the four numbers is divided on its own, and integer division drops a remainder.
// Twips(105, 4155, 3510, 885) gives left 7, top 277, width 234, height 59.
QRect Twips(int left, int top, int width, int height) {
  return {left / TwipsPerPixel, top / TwipsPerPixel, width / TwipsPerPixel, height / TwipsPerPixel};
}

TEST(WindowFrame, HasTheCaptionIconFixedClientAreaAndFirstPlace) {
  WindowHarness h;
  ui::GameWindow& w = h.Window();
  EXPECT_EQ(w.windowTitle(), QStringLiteral("Tavolen"));
  EXPECT_FALSE(w.windowIcon().isNull());
  // Read before Show, because a shown window may be moved to lie on its screen's free area. The
  // place is (253, 120).
  EXPECT_EQ(w.pos(), QPoint(3795 / 15, 1800 / 15));
  h.Show();
  QWidget* client = w.centralWidget();
  EXPECT_EQ(client->size(), QSize(3750 / 15, 5520 / 15));
  // The client area lies right below the menu bar, which is not squeezed into two rows.
  EXPECT_EQ(client->geometry().top(), w.menuBar()->geometry().bottom() + 1);
  EXPECT_EQ(w.menuBar()->height(), w.menuBar()->sizeHint().height());
  // QWidget::size() leaves out the window system's frame, so the height is the client's 5520 / 15
  // = 368 plus the menu bar, whose height depends on the platform's font and style.
  EXPECT_EQ(w.size(), QSize(250, 368 + w.menuBar()->height()));
  // Fixed: no sizing, no maximize button, but minimize and close.
  EXPECT_EQ(w.minimumSize(), w.maximumSize());
  EXPECT_FALSE(w.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
  EXPECT_TRUE(w.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
  EXPECT_TRUE(w.windowFlags().testFlag(Qt::WindowCloseButtonHint));
}

// Each case gets a window of its own and walks it through its states in order, checking after
// every step, so a state that only goes wrong the second time is caught too.
TEST(WindowFrame, MaximizeAndFullScreenSnapBackAndMinimizeKeepsTheSize) {
  struct Case {
    const char* name;
    std::vector<Qt::WindowState> states;
  };
  const std::vector<Case> cases{
      {"maximize", {Qt::WindowMaximized}},
      {"maximize twice", {Qt::WindowMaximized, Qt::WindowMaximized}},
      {"maximize, restore, maximize",
       {Qt::WindowMaximized, Qt::WindowNoState, Qt::WindowMaximized}},
      {"minimize then restore", {Qt::WindowMinimized, Qt::WindowNoState}},
      {"minimize then maximize", {Qt::WindowMinimized, Qt::WindowMaximized}},
      {"full screen", {Qt::WindowFullScreen}},
      {"full screen, restore, full screen",
       {Qt::WindowFullScreen, Qt::WindowNoState, Qt::WindowFullScreen}},
      {"maximize then full screen", {Qt::WindowMaximized, Qt::WindowFullScreen}},
      {"minimize then full screen", {Qt::WindowMinimized, Qt::WindowFullScreen}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WindowHarness h;
    h.Show();
    ui::GameWindow& w = h.Window();
    const QSize fixed = w.size();
    // State and size are tested together because the state can be back to normal while the size is
    // still on its way. The captures are references, so every call reads the window afresh.
    const auto normalAtFixedSize = [&] {
      return w.windowState() == Qt::WindowNoState && w.size() == fixed;
    };
    for (Qt::WindowState state : c.states) {
      w.setWindowState(state);
      // Minimizing is allowed to last, so there is no normal state to wait for here; only the size
      // must hold.
      if (state == Qt::WindowMinimized) {
        WindowHarness::Settle();
        EXPECT_EQ(w.size(), fixed);
      } else {
        // The snap-back may come through later events, so the state right after setWindowState
        // proves nothing. qWaitFor handles events and asks again until the condition holds or five
        // seconds have passed.
        EXPECT_TRUE(QTest::qWaitFor(normalAtFixedSize, 5000));
      }
    }
    // Nothing undoes the snap-back later.
    QTest::qWait(20);
    // No case ends minimized, so the normal state is due here for each of them.
    EXPECT_TRUE(normalAtFixedSize());
    EXPECT_EQ(w.centralWidget()->size(), QSize(250, 368));
  }
}

TEST(WindowLayout, ControlsSitWhereTheLayoutPutsThem) {
  // Controls of fixed size: their whole rectangle; captions that size themselves: their
  // top-left corner.
  struct Fixed {
    const char* name;
    QRect twips;
  };
  const std::vector<Fixed> fixed{
      {"statusPanel", Twips(105, 4155, 3510, 885)},
      {"Board", Twips(45, 30, 3660, 3600)},
      {"feedbackStrip", Twips(90, 5010, 3555, 435)},
      {"scorePanel", Twips(45, 3660, 3660, 1830)},
  };
  // The text decides the width and height of these labels, so the table gives a corner and the
  // text expected at start-up, but no size.
  struct Caption {
    const char* name;
    QPoint twips;
    const char* text;
  };
  const std::vector<Caption> captions{
      {"player2Caption", {2040, 3945}, "(Computer)"},
      {"player1Caption", {315, 3945}, "(Human)"},
      {"player1Score", {1095, 3645}, "2"},
      {"player2Score", {2865, 3645}, "2"},
      {"player1Heading", {165, 3705}, "Player 1:"},
      {"player2Heading", {1905, 3705}, "Player 2:"},
  };
  WindowHarness h;
  h.Show();
  for (const Fixed& f : fixed) {
    SCOPED_TRACE(f.name);
    EXPECT_EQ(h.Control(f.name)->geometry(), f.twips);
  }
  for (const Caption& c : captions) {
    SCOPED_TRACE(c.name);
    QLabel* label = h.Label(c.name);
    // For player2Caption this is (2040 / 15, 3945 / 15) = (136, 263).
    EXPECT_EQ(label->pos(), QPoint(c.twips.x() / 15, c.twips.y() / 15));
    EXPECT_EQ(label->text(), QString::fromLatin1(c.text));
    // A label whose text or font changed without a new adjustment to its size hint would cut the
    // text off or leave spare room, and fails here.
    EXPECT_EQ(label->size(), label->sizeHint());
  }
  // The board's inside is what its two-pixel sunken border leaves.
  EXPECT_EQ(h.Board()->contentsRect(), h.Board()->rect().adjusted(2, 2, -2, -2));
  EXPECT_EQ(h.Board()->cursor().shape(), Qt::CrossCursor);
}

TEST(WindowLayout, ColoursAndFontsAreThoseOfTheControlsTable) {
  struct Look {
    const char* name;
    QColor text;
    // A value of -1 skips the font checks, the one for bold included.
    int pixelSize;  // at 96 dots per inch: 8.25 pt is 11 px, 9.75 pt 13 px, 24 pt 32 px
    bool bold;
    bool opaque;
    // Compared only when `opaque` is set; the empty entries are invalid colours that nothing
    // reads.
    QColor background;
  };
  const QColor cyan(0, 255, 255), yellow(255, 255, 0);
  const std::vector<Look> looks{
      {"player2Caption", yellow, 11, false, false, {}},
      {"player1Caption", cyan, 11, false, false, {}},
      {"player1Score", cyan, 32, true, false, {}},
      {"player2Score", yellow, 32, true, false, {}},
      {"player1Heading", cyan, 13, true, false, {}},
      {"player2Heading", yellow, 13, true, false, {}},
      {"feedbackStrip", QColor(192, 0, 0), 11, true, true, QColor(255, 255, 192)},
      {"scorePanel", Qt::black, -1, false, true, Qt::black},
  };
  WindowHarness h;
  for (const Look& look : looks) {
    SCOPED_TRACE(look.name);
    QLabel* label = h.Label(look.name);
    EXPECT_EQ(label->palette().color(QPalette::WindowText), look.text);
    if (look.pixelSize > 0) {
      EXPECT_EQ(label->font().pixelSize(), look.pixelSize);
      EXPECT_EQ(label->font().bold(), look.bold);
    }
    // A child widget paints its Window colour only with this flag on. Without it the parent shows
    // through, so the captions need it off to stand on the black panel.
    EXPECT_EQ(label->autoFillBackground(), look.opaque);
    if (look.opaque) {
      EXPECT_EQ(label->palette().color(QPalette::Window), look.background);
    }
  }
  EXPECT_EQ(h.Control("statusPanel")->font().pixelSize(), 11);
  EXPECT_FALSE(h.Control("statusPanel")->font().bold());
  EXPECT_EQ(h.Label("feedbackStrip")->alignment(), Qt::AlignCenter);
  EXPECT_NE(h.Label("feedbackStrip")->frameShape(), QFrame::NoFrame);
  EXPECT_NE(h.Label("scorePanel")->frameShape(), QFrame::NoFrame);
}

TEST(WindowLayout, StackingPutsThePanelLowestAndThePictureBoxesOnTop) {
  WindowHarness h;
  h.Show();
  h.Trigger("menuPass");  // shows the feedback strip, so that it can be hit
  // childAt passes over hidden widgets, so with the strip hidden the probes below would report
  // whatever lies under it.
  ASSERT_TRUE(h.Label("feedbackStrip")->isVisible());
  QWidget* client = h.Window().centralWidget();
  struct Probe {
    const char* where;
    QPoint point;
    const char* expected;
  };
  // The points follow from the layout in pixels. The status panel covers rows 277 to 335 and the
  // strip rows 334 to 362, so they share rows 334 and 335: y = 335 must hit the panel and y = 345
  // the strip. The score panel covers rows 244 to 365 and thus lies behind both. Moving a control
  // means working these points out again.
  const std::vector<Probe> probes{
      {"a caption over the black panel", h.Label("player1Heading")->geometry().center(),
       "player1Heading"},
      {"a score over the black panel", h.Label("player1Score")->geometry().center(),
       "player1Score"},
      {"the black panel between captions", {120, 250}, "scorePanel"},
      {"the strip where the status panel overlaps it", {120, 335}, "statusPanel"},
      {"the strip below the overlap", {120, 345}, "feedbackStrip"},
      {"the status panel", {120, 300}, "statusPanel"},
      {"the board", {120, 120}, "Board"},
  };
  for (const Probe& p : probes) {
    SCOPED_TRACE(p.where);
    QWidget* hit = client->childAt(p.point);
    // Ends the test before the null pointer is used; the trace names the probe that hit nothing.
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->objectName().toStdString(), p.expected);
  }
}

TEST(WindowLayout, EveryTextFitsWhereItMust) {
  WindowHarness h;
  QWidget* status = h.Control("statusPanel");
  const QFontMetrics statusFont(status->font());
  // The numbers are written with 400, the largest count, so these are the widest forms of the
  // lines.
  const std::vector<QString> statusLines{QStringLiteral("Turn #  400 "),
                                         QStringLiteral(" Your move for White"),
                                         QStringLiteral(" Your move for Black"),
                                         QStringLiteral(" (point and click on desired square)"),
                                         QStringLiteral(" Computer's move for White"),
                                         QStringLiteral(" Score Difference =  400 ")};
  for (const QString& line : statusLines) {
    SCOPED_TRACE(line.toStdString());
    EXPECT_LE(statusFont.horizontalAdvance(line), status->width());
  }
  // The panel is 59 pixels high, so four lines fit only if one is at most 14 pixels high.
  EXPECT_LE(4 * statusFont.height(), status->height());

  QLabel* strip = h.Label("feedbackStrip");
  const QFontMetrics stripFont(strip->font());
  // First and second line of each message. An empty second line has width 0 and passes.
  const std::vector<std::pair<QString, QString>> messages{
      {"Game Already Over", " Select Game, New Game"},
      {"Pass !", "You have no legal move"},
      {"Invalid move!", "Try another square"},
      {"Player2 pass !", " Move again"},
      {"You have a valid move", ""},
      {"(Game already over)", ""},
  };
  for (const auto& [first, second] : messages) {
    SCOPED_TRACE(first.toStdString());
    // contentsRect leaves out the strip's frame, so the text has to fit inside the border, not
    // just inside the label.
    EXPECT_LE(stripFont.horizontalAdvance(first), strip->contentsRect().width());
    EXPECT_LE(stripFont.horizontalAdvance(second), strip->contentsRect().width());
  }
  EXPECT_LE(2 * stripFont.height(), strip->contentsRect().height());

  // Neighbouring captions never run into each other, whatever Player 2 is and however many
  // digits the scores have (400 squares on the largest board), as the window shows them.
  h.Window().ShowScore(engine::Player1, "400");
  h.Window().ShowScore(engine::Player2, "400");
  // Without the wide texts in place, the comparisons below would pass on short scores and prove
  // nothing.
  ASSERT_EQ(h.Label("player1Score")->text(), QStringLiteral("400"));
  ASSERT_EQ(h.Label("player2Score")->text(), QStringLiteral("400"));
  const auto right = [&](const char* name) { return h.Label(name)->geometry().right(); };
  const auto left = [&](const char* name) { return h.Label(name)->geometry().left(); };
  // QRect::right() is the last column inside the rectangle, left + width - 1. Strictly less
  // therefore means that the two labels share no column.
  EXPECT_LT(right("player1Heading"), left("player1Score"));
  EXPECT_LT(right("player1Caption"), left("player1Score"));
  EXPECT_LT(right("player1Score"), left("player2Heading"));
  EXPECT_LT(right("player2Heading"), left("player2Score"));
  // Less or equal lets the caption's last column coincide with the score's first, but go no
  // further.
  EXPECT_LE(right("player2Caption"), left("player2Score"));
  EXPECT_LE(right("player2Score"), h.Label("scorePanel")->geometry().right());
}

}  // namespace
