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
};

}  // namespace ui
