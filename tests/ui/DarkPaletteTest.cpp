// SPDX-License-Identifier: GPL-3.0-or-later
// Tests that the menus, the dialogs, the Move List and How to Play follow a dark desktop
// palette and every text in them still reads, while the board keeps its own colours.
#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPalette>
#include <QPushButton>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "WindowTestSupport.h"
#include "ui/Contrast.h"
#include "ui/MoveListWindow.h"
#include "ui/StatisticsDialog.h"
#include "ui/about/AboutBox.h"
#include "ui/about/LinkLabel.h"
#include "ui/help/HowToPlay.h"

namespace {

using window_tests::WindowHarness;

// A dark desktop's palette, as a dark theme gives Qt.
QPalette DarkPalette() {
  QPalette p;
  const QColor window(45, 45, 48);
  const QColor base(30, 30, 32);
  const QColor text(230, 230, 230);
  for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
    p.setColor(group, QPalette::Window, window);
    p.setColor(group, QPalette::WindowText, text);
    p.setColor(group, QPalette::Base, base);
    p.setColor(group, QPalette::AlternateBase, window);
    p.setColor(group, QPalette::Text, text);
    p.setColor(group, QPalette::Button, window);
    p.setColor(group, QPalette::ButtonText, text);
    p.setColor(group, QPalette::Link, QColor(120, 170, 255));
    p.setColor(group, QPalette::Highlight, QColor(60, 110, 200));
    p.setColor(group, QPalette::HighlightedText, Qt::white);
  }
  p.setColor(QPalette::Disabled, QPalette::Window, window);
  p.setColor(QPalette::Disabled, QPalette::Base, base);
  p.setColor(QPalette::Disabled, QPalette::Text, QColor(140, 140, 140));
  p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(140, 140, 140));
  return p;
}

// The application's palette for as long as it lives.
class ScopedPalette {
 public:
  explicit ScopedPalette(const QPalette& palette) : before_(QApplication::palette()) {
    QApplication::setPalette(palette);
  }
  ~ScopedPalette() { QApplication::setPalette(before_); }
  ScopedPalette(const ScopedPalette&) = delete;
  ScopedPalette& operator=(const ScopedPalette&) = delete;

 private:
  QPalette before_;
};

// The colour a widget's text is drawn on: its own background where it fills it, else that of
// the nearest widget behind it that does, else its window's.
QColor BehindText(const QWidget* widget) {
  for (const QWidget* w = widget; w != nullptr; w = w->parentWidget()) {
    if (w->autoFillBackground() || w->isWindow()) return w->palette().color(w->backgroundRole());
  }
  return widget->palette().color(QPalette::Window);
}

// Every visible label with text whose colour does not read on what lies behind it, and every
// scroll area (lists, tables, text) whose text does not read on its base; "" when none.
std::string Unreadable(const QWidget& top) {
  std::string found;
  const auto note = [&](const QWidget* w, const QColor& ink, const QColor& ground) {
    if (ui::ContrastRatio(ink, ground) >= ui::ReadableContrast) return;
    found += (w->objectName().isEmpty() ? std::string(w->metaObject()->className())
                                        : w->objectName().toStdString()) +
             ": " + ink.name().toStdString() + " on " + ground.name().toStdString() + "; ";
  };
  for (const QLabel* label : top.findChildren<QLabel*>()) {
    if (!label->isVisibleTo(&top) || label->text().isEmpty()) continue;
    // The name over its own shadow reads on any background; it is drawn on the shadow.
    if (label->objectName() == QLatin1String("aboutCredit2")) continue;
    if (label->objectName() == QLatin1String("aboutCredit1")) continue;
    note(label, label->palette().color(label->foregroundRole()), BehindText(label));
  }
  for (const QAbstractScrollArea* area : top.findChildren<QAbstractScrollArea*>()) {
    if (!area->isVisibleTo(&top)) continue;
    const QPalette& p = area->viewport()->palette();
    note(area, p.color(QPalette::Text), p.color(QPalette::Base));
  }
  for (const QPushButton* button : top.findChildren<QPushButton*>()) {
    if (!button->isVisibleTo(&top)) continue;
    note(button, button->palette().color(QPalette::ButtonText),
         button->palette().color(QPalette::Button));
  }
  return found;
}

// How many of the picture's pixels are dark: the share a dark window shows.
double DarkShare(const QImage& image) {
  qsizetype dark = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) dark += ui::Luminance(image.pixelColor(x, y)) < 0.1;
  }
  return static_cast<double>(dark) / (static_cast<double>(image.width()) * image.height());
}

// One of the windows a person opens from the game, made for the test.
struct OpenedWindow {
  const char* name;
  std::function<QWidget*(WindowHarness&, ui::StatisticsRecorder&)> open;
};

const std::vector<OpenedWindow> OpenedWindows{
    {"About box",
     [](WindowHarness& h, ui::StatisticsRecorder&) -> QWidget* {
       return new ui::AboutBox([](const ui::LinkOpenRequest&) { return ui::LinkOpenResult{}; },
                               &h.Window());
     }},
    {"Statistics",
     [](WindowHarness& h, ui::StatisticsRecorder& recorder) -> QWidget* {
       return new ui::StatisticsDialog(recorder, &h.Window());
     }},
    {"Move List",
     [](WindowHarness& h, ui::StatisticsRecorder&) -> QWidget* {
       h.Window().MoveListSide().SetShowMoveList(true);
       h.ClickSquare(3, 4);
       return h.Window().MoveListSide().MoveList();
     }},
    {"How to Play",
     [](WindowHarness& h, ui::StatisticsRecorder&) -> QWidget* {
       return help::ShowHowToPlay(&h.Window());
     }},
};

TEST(DarkPalette, EveryWindowOpenedFromTheGameFollowsItAndReadsOnIt) {
  for (const bool dark : {false, true}) {
    const ScopedPalette palette(dark ? DarkPalette() : QApplication::palette());
    for (const OpenedWindow& opened : OpenedWindows) {
      SCOPED_TRACE(std::string(opened.name) + (dark ? ", dark" : ", light"));
      WindowHarness h;
      h.Show();
      ui::StatisticsRecorder recorder;
      QWidget* window = opened.open(h, recorder);
      ASSERT_NE(window, nullptr);
      window->show();
      WindowHarness::Settle();
      EXPECT_EQ(Unreadable(*window), "");
      const double share = DarkShare(window->grab().toImage());
      if (dark) {
        EXPECT_GT(share, 0.6);
      } else {
        EXPECT_LT(share, 0.4);
      }
      window->close();
    }
  }
}

TEST(DarkPalette, TheMenusFollowIt) {
  const QPalette dark = DarkPalette();
  const ScopedPalette palette(dark);
  WindowHarness h;
  h.Show();
  for (const char* name : {"menuGame", "menuOptions", "menuBoardLook", "menuHelp"}) {
    SCOPED_TRACE(name);
    QMenu* menu = h.Menu(name);
    EXPECT_EQ(menu->palette().color(QPalette::Window), dark.color(QPalette::Window));
    EXPECT_EQ(menu->palette().color(QPalette::WindowText), dark.color(QPalette::WindowText));
    EXPECT_GT(DarkShare(menu->grab().toImage()), 0.6);
  }
}

// A desktop turned dark while the list is open: its lines take the new palette's colours.
TEST(DarkPalette, TheMoveListFollowsAPaletteChangedWhileItIsOpen) {
  WindowHarness h;
  h.Show();
  h.Window().MoveListSide().SetShowMoveList(true);
  h.Trigger("menuTwoPerson");
  h.ClickSquare(3, 4);
  h.ClickSquare(3, 3);
  h.Trigger("menuUndoMove");  // one line played, one undone
  auto* list =
      h.Window().MoveListSide().MoveList()->findChild<QListWidget*>(QStringLiteral("moveList"));
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->count(), 2);
  const QPalette dark = DarkPalette();
  const ScopedPalette palette(dark);
  WindowHarness::Settle();
  EXPECT_EQ(list->item(0)->foreground().color(), dark.color(QPalette::Active, QPalette::Text));
  EXPECT_EQ(list->item(1)->foreground().color(), dark.color(QPalette::Disabled, QPalette::Text));
}

// On a light desktop the About box keeps its black credits and blue links; on a dark one they
// give way to colours that read there.
TEST(DarkPalette, TheAboutBoxKeepsItsColoursWhereTheyRead) {
  for (const bool dark : {false, true}) {
    SCOPED_TRACE(dark ? "dark" : "light");
    const ScopedPalette palette(dark ? DarkPalette() : QApplication::palette());
    ui::AboutBox box([](const ui::LinkOpenRequest&) { return ui::LinkOpenResult{}; });
    const auto* link = box.findChild<QLabel*>(QStringLiteral("aboutLink0"));
    const auto* credit = box.findChild<QLabel*>(QStringLiteral("aboutCredit0"));
    ASSERT_NE(link, nullptr);
    ASSERT_NE(credit, nullptr);
    const QColor linkInk = link->palette().color(QPalette::WindowText);
    const QColor creditInk = credit->palette().color(QPalette::WindowText);
    if (dark) {
      EXPECT_EQ(linkInk, DarkPalette().color(QPalette::Link));
      EXPECT_EQ(creditInk, DarkPalette().color(QPalette::Text));
    } else {
      EXPECT_EQ(linkInk, QColor(0, 0, 255));
      EXPECT_EQ(creditInk, QColor(Qt::black));
    }
  }
}

// The board, the panel and the strip are the game's look and keep their colours.
TEST(DarkPalette, TheBoardAndThePanelKeepTheirColours) {
  for (const ui::BoardLook look : ui::AllBoardLooks) {
    QImage light;
    QImage panelLight;
    {
      WindowHarness h;
      h.Show();
      h.Window().SetBoardLook(look);
      light = h.RenderBoard();
      panelLight = h.Control("statusPanel")->grab().toImage();
    }
    const ScopedPalette palette(DarkPalette());
    WindowHarness h;
    h.Show();
    h.Window().SetBoardLook(look);
    EXPECT_EQ(h.RenderBoard(), light) << static_cast<int>(look);
    EXPECT_EQ(h.Control("statusPanel")->grab().toImage(), panelLight);
  }
}

}  // namespace
