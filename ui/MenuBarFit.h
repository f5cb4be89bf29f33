// SPDX-License-Identifier: GPL-3.0-or-later
// The menu bar's font, shrunk where a translation's menus would not fit in one row.
#pragma once

#include <QFont>
#include <optional>

class QMenuBar;

namespace ui {

// Qt's menu bar hides the menus that do not fit its one row behind a button of its own. In
// a translation whose captions are longer than the English ones, the bar's font is made
// smaller as far as needed for every menu to show (ui/TextFit.h), and put back where the
// row has room again. In English the bar keeps the desktop's font at every width, as it
// always has.
class MenuBarFit {
 public:
  // Fits `bar` to a row `width` pixels wide, as the window is about to lay it out.
  void Fit(QMenuBar& bar, int width);

 private:
  std::optional<QFont> own_;  // the bar's font before the first fit
  bool shrunk_ = false;
};

}  // namespace ui
