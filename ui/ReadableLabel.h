// SPDX-License-Identifier: GPL-3.0-or-later
// A label a screen reader reads as what it is (its accessible name) and what it says.
#pragma once

#include <QLabel>

namespace ui {

// Looks and behaves as a QLabel. Its own class lets the window's accessible interface
// (Accessibility.h) be chosen for it: a plain label's interface gives its text as its name,
// or only the name once one is set, and never both.
class ReadableLabel final : public QLabel {
  Q_OBJECT

 public:
  ReadableLabel(const QString& text, QWidget* parent);

  // Where the character at `offset` of text() is drawn, in the label's coordinates: its
  // lines laid out by the label's alignment in its contents, a line break as an empty box at
  // the end of its line. A word-wrapped line that the label breaks further is taken whole.
  QRect CharacterRect(int offset) const;
};

}  // namespace ui
