// SPDX-License-Identifier: GPL-3.0-or-later
// What the main window tells screen readers: its controls' names and texts, and their changes.
#pragma once

#include <QString>

class QObject;

namespace ui {

// Makes the board, the status panel and every ReadableLabel answer QAccessible queries with
// their accessible name as Name and what they show as Value: the board its cursor square
// (BoardView::CursorDescription), the status panel its lines, a label its text. Safe to call
// more than once; QAccessible keeps the factory for the rest of the run.
void InstallAccessibleInterfaces();

// Tells a screen reader that what `object` shows is now `value` (a value-change event); it
// costs nothing when no screen reader listens.
void AnnounceValue(QObject* object, const QString& value);

}  // namespace ui
