// SPDX-License-Identifier: GPL-3.0-or-later
// The window's controls as screen readers see them: the factory of their QAccessible interfaces.
#pragma once

namespace ui {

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

}  // namespace ui
