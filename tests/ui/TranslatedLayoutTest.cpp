// SPDX-License-Identifier: GPL-3.0-or-later
// Tests that no text a player sees is cut off or runs into another in any language: the
// status panel's lines, the strip, the score panel's captions and the menus, at the three
// fixed sizes and fitted ones, in every shipped translation and in a pseudo-translation that
// lengthens every text by 40 %.
#include <gtest/gtest.h>

#include <QAction>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <string>
#include <vector>

#include "WindowTestSupport.h"
#include "presenter/StatusText.h"
#include "ui/Language.h"
#include "ui/ScoreFit.h"
#include "ui/StatusPanel.h"

namespace {

using window_tests::WindowHarness;

struct Size {
  const char* name;
  ui::WindowSize size;
  QSize fitted;  // the window's size in Fit to Window, or empty for the fixed size
};
const std::vector<Size> Sizes{{"Normal", ui::WindowSize::Normal, {}},
                              {"Large", ui::WindowSize::Large, {}},
                              {"Largest", ui::WindowSize::Largest, {}},
                              {"fitted 330 x 520", ui::WindowSize::Normal, {330, 520}}};

// Every translation, and the pseudo-translation built beside the tests (TAVOLEN_PSEUDO_QM).
struct Translation {
  QString name;
  QString file;
};
std::vector<Translation> Translations() {
  std::vector<Translation> all{{QStringLiteral("English"), QString()},
                               {QStringLiteral("pseudo"), QStringLiteral(TAVOLEN_PSEUDO_QM)}};
  for (const QString& language : ui::TranslatedLanguages()) {
    all.push_back({language, QStringLiteral(":/i18n/tavolen_%1.qm").arg(language)});
  }
  return all;
}

class TranslatedLayout : public ::testing::Test {
 protected:
  void TearDown() override { ui::UseLanguage(QString()); }
};

void SetSize(WindowHarness& h, const Size& size) {
  ui::GameWindow& w = h.Window();
  w.Sizing().SetWindowSize(size.size);
  if (!size.fitted.isEmpty()) {
    w.Sizing().SetFitToWindow(true);
    w.resize(size.fitted);
  }
  WindowHarness::Settle();
}

// A caption's text, as a label shows it: its accelerator's '&' is not drawn.
QString Shown(QString text) {
  return text.replace(QStringLiteral("&&"), QStringLiteral("\x01"))
      .remove('&')
      .replace('\x01', '&');
}

// The status panel's lines: each as wide as the font it is drawn in measures it, inside the
// panel, and all of them one under the other inside its height.
void ExpectStatusFits(const ui::StatusPanel& panel, const std::vector<std::string>& lines) {
  int height = 0;
  for (const std::string& line : lines) {
    const QString text = QString::fromStdString(line);
    const QFontMetrics metrics(panel.LineFont(text));
    EXPECT_LE(metrics.horizontalAdvance(text), panel.width()) << line;
    height += QFontMetrics(panel.font()).height();
  }
  EXPECT_LE(height, panel.height());
}

// The strip's text, word-wrapped as the label wraps it, inside the label's contents.
void ExpectStripFits(QLabel& strip, const std::string& text) {
  const QString shown = QString::fromStdString(text);
  const QRect room = strip.contentsRect();
  const QRect needed =
      QFontMetrics(strip.font()).boundingRect(room, Qt::AlignCenter | Qt::TextWordWrap, shown);
  EXPECT_TRUE(room.contains(needed))
      << text << ": needs " << needed.width() << " x " << needed.height() << ", has "
      << room.width() << " x " << room.height();
}

// The six captions of the score panel: each text whole in its label and inside the panel's
// border, none touching another.
void ExpectCaptionsFit(WindowHarness& h) {
  const std::vector<const char*> captions{"player1Heading", "player1Caption", "player1Score",
                                          "player2Heading", "player2Caption", "player2Score"};
  QLabel* panel = h.Label("scorePanel");
  const QRect inside = panel->geometry().adjusted(panel->frameWidth(), panel->frameWidth(),
                                                  -panel->frameWidth(), -panel->frameWidth());
  for (size_t i = 0; i < captions.size(); ++i) {
    QLabel* a = h.Label(captions[i]);
    EXPECT_GE(a->width(), QFontMetrics(a->font()).horizontalAdvance(a->text())) << captions[i];
    const QRect ink = ui::TextInk(*a);
    EXPECT_TRUE(inside.contains(ink))
        << captions[i] << " " << a->text().toStdString() << " " << ink.left() << ".." << ink.right()
        << " in " << inside.left() << ".." << inside.right();
    for (size_t j = i + 1; j < captions.size(); ++j) {
      const QRect other = ui::TextInk(*h.Label(captions[j]));
      EXPECT_FALSE(ink.adjusted(-1, -1, 1, 1).intersects(other))
          << captions[i] << " " << a->text().toStdString() << " touches " << captions[j];
    }
  }
}

// Every menu of the menu bar in the bar, none over another; every item's caption whole in
// its row of the menu, and every menu on the screen.
void ExpectMenusFit(WindowHarness& h) {
  QMenuBar* bar = h.Window().menuBar();
  std::vector<QRect> taken;
  for (QAction* action : bar->actions()) {
    const QRect place = bar->actionGeometry(action);
    EXPECT_FALSE(place.isEmpty()) << action->text().toStdString();
    EXPECT_TRUE(bar->rect().contains(place))
        << action->text().toStdString() << " at " << place.left() << ".." << place.right() << " in "
        << bar->width();
    EXPECT_GE(place.width(), bar->fontMetrics().horizontalAdvance(Shown(action->text())))
        << action->text().toStdString();
    for (const QRect& other : taken) {
      EXPECT_FALSE(place.intersects(other)) << action->text().toStdString();
    }
    taken.push_back(place);
  }
  const QRect screen = h.Window().screen()->availableGeometry();
  for (QMenu* menu : h.Window().findChildren<QMenu*>()) {
    menu->ensurePolished();
    EXPECT_LE(menu->sizeHint().width(), screen.width()) << menu->title().toStdString();
    for (QAction* action : menu->actions()) {
      if (action->isSeparator()) continue;
      EXPECT_GE(menu->actionGeometry(action).width(),
                menu->fontMetrics().horizontalAdvance(Shown(action->text())))
          << action->text().toStdString();
    }
  }
}

TEST_F(TranslatedLayout, NoTextIsCutOffOrRunsIntoAnotherInAnyLanguageAtAnySize) {
  std::vector<engine::Notice> notices;
  for (int n = 0; n <= static_cast<int>(engine::Notice::GameOver); ++n) {
    notices.push_back(static_cast<engine::Notice>(n));
  }
  for (const Translation& translation : Translations()) {
    ASSERT_TRUE(ui::UseTranslationFile(translation.file, translation.name))
        << translation.file.toStdString();
    for (const Size& size : Sizes) {
      for (bool twoPeople : {false, true}) {
        SCOPED_TRACE(translation.name.toStdString() + ", " + size.name +
                     (twoPeople ? ", two people" : ""));
        WindowHarness h;
        h.Show();
        if (twoPeople) h.Trigger("menuTwoPerson");
        SetSize(h, size);
        auto* panel = h.Window().findChild<ui::StatusPanel*>(QStringLiteral("statusPanel"));
        ASSERT_NE(panel, nullptr);
        ExpectStatusFits(*panel, h.Presenter().StatusLines());
        // The computer's turn and the end of a game word the panel otherwise.
        ExpectStatusFits(*panel, engine::ScoreDifferenceLines(h.Match()));
        QLabel* strip = h.Label("feedbackStrip");
        for (engine::Notice notice : notices) {
          const std::string text = engine::NoticeText(notice);
          h.Window().ShowFeedback(text);
          ExpectStripFits(*strip, text);
        }
        h.Window().ShowFeedback("");
        for (int score : {2, 64, 400}) {
          h.Window().ShowScore(engine::Player1, std::to_string(score));
          h.Window().ShowScore(engine::Player2, std::to_string(score));
          ExpectCaptionsFit(h);
        }
        // English keeps the desktop's menu bar as it always had it (ui/GameWindow.h).
        if (!translation.file.isEmpty()) ExpectMenusFit(h);
      }
    }
  }
}

TEST_F(TranslatedLayout, TheStripsTextFollowsTheWindowSizeWhileItIsShown) {
  for (const Translation& translation : Translations()) {
    ASSERT_TRUE(ui::UseTranslationFile(translation.file, translation.name));
    SCOPED_TRACE(translation.name.toStdString());
    const std::string text = engine::NoticeText(engine::Notice::IllegalSquare);
    // The text shown at Normal, then the window made larger, against the text shown at once
    // in a window that was already at that size.
    WindowHarness grown;
    grown.Show();
    grown.Window().ShowFeedback(text);
    SetSize(grown, Sizes[2]);
    WindowHarness fixed;
    fixed.Show();
    SetSize(fixed, Sizes[2]);
    fixed.Window().ShowFeedback(text);
    EXPECT_EQ(grown.Label("feedbackStrip")->font().pixelSize(),
              fixed.Label("feedbackStrip")->font().pixelSize());
    ExpectStripFits(*grown.Label("feedbackStrip"), text);
  }
}

}  // namespace
