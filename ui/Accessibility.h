// SPDX-License-Identifier: GPL-3.0-or-later
// What the main window tells screen readers: its controls' names and texts, and their changes.
#pragma once

#include <QString>

class QObject;
class QWidget;

namespace ui {

class BoardView;

// Makes the board, the status panel and every ReadableLabel answer QAccessible queries:
// - each label as read-only text (QAccessibleTextInterface) under its accessible name, the
//   text being what it shows now, also given as its Value; each character has the place on
//   the screen where it is drawn, so that a reader's review of the window finds the text;
// - the status panel the same way, as the window's status bar, its lines its text; its one
//   child is the latest announcement (AnnounceThroughStatus), an invisible notification;
// - the board as a table of its squares (QAccessibleTableInterface), one cell a square,
//   row-major, each named BoardView::SquareDescription; the cursor's square is the table's
//   focused child and the board's Value is its description (empty while it is hidden).
// Safe to call more than once; QAccessible keeps the factory for the rest of the run.
void InstallAccessibleInterfaces();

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
void AnnounceBoardCursor(BoardView* board);

// Squares of the board may have changed (a disc, a legal-move mark, the board's size): once
// the present event is handled, every cell a screen reader has asked for is compared with
// what it was last told, and each cell whose name changed says so. Many calls in one event
// make one comparison.
void AnnounceBoardChange(BoardView* board);

// Has a screen reader speak `text` once, wherever the focus is: the status panel `panel`
// shows a new notification holding it, which readers speak as it shows (Orca reads a
// notification in a status bar by its text alone, without naming its kind). Nothing is sent
// while no reader listens or when `text` is empty.
void AnnounceThroughStatus(QWidget* panel, const QString& text);

}  // namespace ui
