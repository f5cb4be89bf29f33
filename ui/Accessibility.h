// SPDX-License-Identifier: GPL-3.0-or-later
// What the main window tells screen readers: its controls' names and texts, and their changes.
#pragma once

#include <QString>

class QAccessibleInterface;
class QObject;
class QRect;
class QWidget;

namespace ui {

// What the board's table (AccessibleBoard) does on the board's changes, for the
// announcements below, which find it through QAccessible.
class AccessibleBoardEvents {
 public:
  // The cursor showed or moved: its cell takes the focus.
  virtual void CursorChanged() = 0;
  // Once the present event is handled, compares every cell made so far with its name now.
  virtual void QueueComparison() = 0;

 protected:
  ~AccessibleBoardEvents() = default;
};

// A control read as text, for the factory of the window's interfaces (AccessibleInterfaces.h):
// its accessible name says what it is, its text (and Value) is what it shows now, read
// through `read` each time so that nothing cached can fall behind the game; `locate` gives
// each character's place in the widget, where it is drawn. ReadableTextInterface makes one of
// a label (StaticText); StatusBarInterface one of the status panel, read as the window's
// status bar, its one child the latest AnnounceThroughStatus.
using ShownTextReader = QString (*)(const QWidget&);
using ShownTextLocator = QRect (*)(const QWidget&, int offset);
QAccessibleInterface* ReadableTextInterface(QWidget* widget, ShownTextReader read,
                                            ShownTextLocator locate);
QAccessibleInterface* StatusBarInterface(QWidget* panel, ShownTextReader read,
                                         ShownTextLocator locate);

// A square's name as tavolen-analyze writes it: its column's letter, A on the left, then its
// row's number, 1 at the top ("D3" is row 3, column 4).
QString SquareName(int row, int col);

// Tells a screen reader that what `object`, a control read as text, shows is now `value`: a
// text update from what it was last told (the text removed, the new one inserted), once the
// present event has been handled, with the last value that event gave. Said for every event
// that calls it, even when the text is the same, as the feedback strip's repeated message is.
// When no screen reader listens, only the text is remembered, for the first update one hears.
void AnnounceValue(QObject* object, const QString& value);

// The same, only when the text `object` shows differs from what a screen reader was last told.
void AnnounceIfChanged(QObject* object);

// The board's cursor moved or showed: its square takes the focus.
void AnnounceBoardCursor(QWidget* board);

// Squares of the board may have changed (a disc, a legal-move mark, the board's size): once
// the present event is handled, every cell a screen reader has asked for is compared with
// what it was last told, and each cell whose name changed says so. Many calls in one event
// make one comparison.
void AnnounceBoardChange(QWidget* board);

// Has a screen reader speak `text` once, wherever the focus is: the status panel `panel`
// shows a new notification holding it, which readers speak as it shows (Orca reads a
// notification in a status bar by its text alone, without naming its kind). Nothing is sent
// while no reader listens or when `text` is empty.
void AnnounceThroughStatus(QWidget* panel, const QString& text);

}  // namespace ui
