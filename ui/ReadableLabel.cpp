// SPDX-License-Identifier: GPL-3.0-or-later
// A label a screen reader reads as what it is (its accessible name) and what it says.
#include "ui/ReadableLabel.h"

namespace ui {

ReadableLabel::ReadableLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {}

}  // namespace ui
