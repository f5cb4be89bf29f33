// SPDX-License-Identifier: GPL-3.0-or-later
// Window test helpers: a game window with recorded cues and beeps, board pixels, modal boxes.
#pragma once

#include <QAction>
#include <QColor>
#include <QImage>
#include <QMenu>
#include <QPoint>
#include <QString>
#include <QTimer>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "match/Match.h"
#include "presenter/Presenter.h"
#include "ui/BoardView.h"
#include "ui/GameWindow.h"

class QLabel;

namespace window_tests {

// The side of one square in board units, for each board size, as the game's rules fix it.
int SquareUnits(int boardSize);

// A game window whose cues and beeps are recorded instead of heard.
class WindowHarness {
 public:
  WindowHarness();

  ui::GameWindow& Window() { return *window_; }
  const engine::Match& Match() const { return window_->match(); }
  const engine::Presenter& Presenter() const { return window_->presenter(); }
  const std::vector<std::string>& Cues() const { return *cues_; }
  int Beeps() const { return *beeps_; }

  // Shows the window and waits until it can be painted and clicked.
  void Show();

  QAction* Action(const char* name) const;
  QMenu* Menu(const char* name) const;
  QLabel* Label(const char* name) const;
  ui::BoardView* Board() const;
  QWidget* Control(const char* name) const;
  QTimer* ComputerReplyTimer() const;

  void Trigger(const char* actionName);
  // Opens a menu as the user would, so that its opening handler runs, and closes it again.
  void OpenMenu(const char* menuName);

  // The pixel of the board widget under the centre of square (row, col), computed from the
  // board's inner area and its unit system.
  QPoint SquareCentre(int row, int col) const;
  // Presses and releases a button over one pixel of the board widget.
  void ClickBoard(QPoint pixel, Qt::MouseButton button = Qt::LeftButton);
  void ClickSquare(int row, int col) { ClickBoard(SquareCentre(row, col)); }

  // The board as its paint event draws it now.
  QImage RenderBoard() const;
  // A control as it stands on the (offscreen) screen, after pending repaints ran.
  QImage OnScreen(QWidget* control);
  QImage BoardOnScreen() { return OnScreen(Board()); }

  // Lets pending events, repaints among them, run.
  static void Settle();

 private:
  std::shared_ptr<std::vector<std::string>> cues_;
  std::shared_ptr<int> beeps_;
  std::unique_ptr<ui::GameWindow> window_;
};

// Everything of the match a player or the window can observe: the position, the settings,
// the turn, the end, the history and the undo and redo depths, the computer's reply timer
// and search, and what the presenter shows (the strip, the menus, the status, the marks).
// Two observations are equal only when nothing of them differs.
struct ObservedMatch {
  engine::Position position;
  engine::MatchSettings settings;
  int16_t turnNumber = 0;
  bool over = false;
  engine::Square lastMove;
  bool colourChangeable = false;
  std::vector<engine::MatchEntry> history;
  size_t undoDepth = 0;
  size_t redoDepth = 0;
  std::vector<engine::TurnMade> turnsMade;
  bool replyTimerRunning = false;
  uint8_t replyTicks = 0;
  bool computerThinking = false;
  std::string feedbackText;
  engine::MenuState menus;
  std::vector<std::string> statusLines;
  std::vector<engine::Square> legalMoveMarks;
  engine::Square lastMoveMark;
  bool operator==(const ObservedMatch&) const = default;
};
ObservedMatch Observe(const WindowHarness& harness);
// Writes an observation out field by field, for failure messages.
void PrintTo(const ObservedMatch& observed, std::ostream* out);

// What a disc drawn at a square centre looks like: Black, White, or no disc.
char DiscAt(const QImage& board, QPoint pixel);

// Compares the discs in `board` with the game's cells; returns "" or a description of the
// first square that differs.
std::string CompareDiscs(const WindowHarness& harness, const QImage& board);

// What the status panel shows in `image` (a picture of it): which of its first `lines` text
// lines hold green ink, the rightmost green pixel, and how many pixels are neither black nor
// a shade of the green text.
struct StatusInk {
  std::vector<bool> linesInked;
  int rightmost = -1;
  int strayPixels = 0;
};
StatusInk InkOf(const QImage& image, const QWidget* panel, int lines);

// While it lives, closes every modal window the moment its loop runs, recording message
// boxes; `onBox` (for a message box) or `onOther` (for any other modal window) runs first
// while the window is still open.
class ModalCloser {
 public:
  struct Box {
    QString title;
    QString text;
    int icon = 0;
    int buttons = 0;
    int width = 0;  // the box's frame as laid out for showing
  };

  explicit ModalCloser(std::function<void(const Box&)> onBox = {},
                       std::function<void(QWidget* modal)> onOther = {});
  ModalCloser(const ModalCloser&) = delete;
  ModalCloser& operator=(const ModalCloser&) = delete;

  const std::vector<Box>& Boxes() const { return boxes_; }
  const std::vector<QString>& OtherModals() const { return otherModals_; }

 private:
  void Look();

  std::function<void(const Box&)> onBox_;
  std::function<void(QWidget*)> onOther_;
  QTimer timer_;
  std::vector<Box> boxes_;
  std::vector<QString> otherModals_;
};

}  // namespace window_tests
